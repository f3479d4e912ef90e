/*
 * Declares the adapter through which dispatch code reaches the chat controller only via
 * ChatService. It holds a reference, so the controller must outlive the adapter.
 */
#pragma once

#include "dispatch/game_services.h"

namespace ui {
// Declared here only by name, so this header needs no controller include; the .cpp includes it.
class ChatController;
}

namespace dispatch {

// The chat controller as the server's messages use it: only the quiet local
// line leaves its tab unmarked.
class ChatAdapter final : public ChatService {
 public:
  explicit ChatAdapter(ui::ChatController& chat) : chat_(chat) {}

  void AddSystemLine(std::int32_t icon, std::int32_t colour, const std::string& text) override;
  void AddLocalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                    const std::string& text) override;
  void AddQuietLocalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                         const std::string& text) override;
  void AddGlobalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                     const std::string& text, bool skipDuplicates) override;
  void AddGroupLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                    const std::string& text) override;
  void AddPrivateLine(std::int32_t partner, std::int32_t colour, const std::string& name,
                      const std::string& text) override;
  std::int32_t PrivateTabOf(const std::string& name) const override;
  void ClosePrivateTab(std::int32_t tab) override;
  void Invalidate() override;

 private:
  // Non-owning reference bound at construction and never reseated.
  ui::ChatController& chat_;
};

}  // namespace dispatch
