#pragma once

#include <QLabel>
#include <functional>
#include <utility>

namespace config_tool {

// A label that acts on a left click, like the window's clickable captions.
class ClickLabel : public QLabel {
 public:
  explicit ClickLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

  void SetOnClick(std::function<void()> onClick) {
    onClick_ = std::move(onClick);
    setCursor(onClick_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  // Runs the click action, as a click does.
  void Click() {
    if (onClick_) onClick_();
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::function<void()> onClick_;
};

}  // namespace config_tool
