#pragma once

#include <QWidget>

namespace config_tool {

// Places a dialog centred over its owner window, lowered by extraTop pixels;
// the halves round toward zero.
inline void CentreOver(QWidget& dialog, const QWidget& owner, int extraTop) {
  const QRect main = owner.frameGeometry();
  dialog.move(main.left() + (main.width() - dialog.width()) / 2,
              main.top() + (main.height() - dialog.height()) / 2 + extraTop);
}

}  // namespace config_tool
