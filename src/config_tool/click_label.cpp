/*
 * A left press runs the click action and is consumed; other buttons get QLabel's handling.
 */
#include "config_tool/click_label.h"

#include <QMouseEvent>

namespace config_tool {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Click();
    event->accept();
    return;
  }
  QLabel::mousePressEvent(event);
}

}  // namespace config_tool
