#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ui {

// A list page of the bottom panel as its drawing reads it: rows, each with
// its text, its bullet and its underline, seven shown from the first, and
// the scroll column's thumb and arrows.
class PanelRows {
 public:
  virtual ~PanelRows() = default;
  virtual std::size_t RowCount() const = 0;
  virtual const std::string& RowText(std::size_t row) const = 0;
  virtual bool RowBullet(std::size_t row) const = 0;
  virtual bool RowUnderlined(std::size_t row) const = 0;
  virtual std::int32_t FirstRow() const = 0;
  virtual std::int32_t Thumb() const = 0;
  virtual bool UpArrowLit() const = 0;
  virtual bool DownArrowLit() const = 0;
  virtual bool TakeRedraw() = 0;
  virtual bool TakeButtonsRedraw() = 0;
};

}  // namespace ui
