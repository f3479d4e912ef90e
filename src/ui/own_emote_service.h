#pragma once

namespace ui {

// The own character's emotes, as the drunk timer plays them.
class OwnEmoteService {
 public:
  virtual ~OwnEmoteService() = default;
  virtual void Emote(int emote) = 0;
};

}  // namespace ui
