#pragma once

#include <cstdint>

// What the barber reads and changes of the characters list: the own looks
// and the preview character that wears the chosen hair.
namespace windows {

class BarberPreviewService {
 public:
  virtual ~BarberPreviewService() = default;
  // Adds the preview character unless it stands there already, and gives it
  // the own character's looks but the hat; its poses are composed again.
  virtual void AddPreview() = 0;
  virtual void RemovePreview() = 0;
  // Each marks the preview's poses for composing again.
  virtual void SetPreviewHairStyle(std::int32_t style) = 0;
  virtual void SetPreviewHairColour(std::int32_t colour) = 0;
  virtual void SetPreviewDirection(std::int32_t direction) = 0;
  virtual std::int32_t OwnGender() const = 0;
  virtual std::int32_t OwnSkin() const = 0;
  virtual std::int32_t OwnHairStyle() const = 0;
  virtual std::int32_t OwnHairColour() const = 0;
};

// What the grid of styles is rendered for.
struct BarberStyleKey {
  std::int32_t gender = 0;
  std::int32_t skin = 0;
  std::int32_t colour = 0;
  std::int32_t page = 0;
  friend bool operator==(const BarberStyleKey&, const BarberStyleKey&) = default;
};

}  // namespace windows
