#pragma once

namespace windows {
class BookController;
class CaptchaController;
}  // namespace windows

namespace dispatch {

// The windows the book view and captcha messages fill. A missing one leaves
// its messages unhandled.
struct BookCaptchaServices {
  windows::BookController* book = nullptr;
  windows::CaptchaController* captcha = nullptr;
};

}  // namespace dispatch
