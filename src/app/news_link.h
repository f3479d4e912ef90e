/*
 * Passes each news call straight to the newslist controller it references, holding no state of its
 * own, so the controller must outlive this link.
 */
#pragma once

#include <cstdint>
#include <string>

#include "dispatch/game_services.h"
#include "ui/newslist_controller.h"

namespace app {

// The news page as entering the game fills it.
class NewsLink final : public dispatch::NewsService {
 public:
  explicit NewsLink(ui::NewslistController& news) : news_(news) {}

  void Clear() override { news_.Clear(); }
  void SetNews(const std::string& text) override { news_.SetNews(text); }
  std::int32_t LineCount() const override { return news_.LineCount(); }
  void StartHighlight() override { news_.StartHighlight(); }
  void Invalidate() override { news_.Invalidate(); }

 private:
  ui::NewslistController& news_;
};

}  // namespace app
