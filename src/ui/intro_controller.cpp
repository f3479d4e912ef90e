/*
 * Take-and-clear reads of the intro's two drawing requests, so each raised request is drawn once.
 */
#include "ui/intro_controller.h"

#include <utility>

namespace ui {

bool IntroController::TakeWhiteRequest() {
  return std::exchange(whiteRequest_, 0) != 0;
}

bool IntroController::TakeLogoRequest() {
  return std::exchange(logoRequest_, 0) != 0;
}

}  // namespace ui
