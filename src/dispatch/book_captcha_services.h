#pragma once

#include "core/service_ptr.h"

namespace windows {
class BookController;
class CaptchaController;
}  // namespace windows

namespace dispatch {

// The windows the book view and captcha messages fill. A missing one leaves
// its messages unhandled.
struct BookCaptchaServices {
  core::ServicePtr<windows::BookController> book{"dispatch::BookCaptchaServices::book"};
  core::ServicePtr<windows::CaptchaController> captcha{"dispatch::BookCaptchaServices::captcha"};
};

}  // namespace dispatch
