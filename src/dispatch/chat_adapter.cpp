/*
 * Forwards each ChatService call to the chat controller, adding the controller's trailing flag.
 * That flag is false for every line except the quiet local line, which passes true. The global
 * line also passes the caller's skipDuplicates on unchanged. Private tab lookup, tab closing and
 * invalidation go straight through.
 */
#include "dispatch/chat_adapter.h"

#include "ui/chat_controller.h"

namespace dispatch {

void ChatAdapter::AddSystemLine(std::int32_t icon, std::int32_t colour, const std::string& text) {
  chat_.AddSystemLine(icon, colour, text, false);
}
void ChatAdapter::AddLocalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                               const std::string& text) {
  chat_.AddLocalLine(icon, colour, name, text, false);
}
// The one call that passes true as the last argument, so its line leaves the tab unmarked.
void ChatAdapter::AddQuietLocalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                                    const std::string& text) {
  chat_.AddLocalLine(icon, colour, name, text, true);
}
void ChatAdapter::AddGlobalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                                const std::string& text, bool skipDuplicates) {
  // The false fixes the controller's fifth argument; skipDuplicates is passed as the sixth.
  chat_.AddGlobalLine(icon, colour, name, text, false, skipDuplicates);
}
void ChatAdapter::AddGroupLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                               const std::string& text) {
  chat_.AddGroupLine(icon, colour, name, text, false);
}
void ChatAdapter::AddPrivateLine(std::int32_t partner, std::int32_t colour,
                                 const std::string& name, const std::string& text) {
  chat_.AddPrivateLine(partner, colour, name, text, false);
}
std::int32_t ChatAdapter::PrivateTabOf(const std::string& name) const {
  return chat_.PrivateTabOf(name);
}
void ChatAdapter::ClosePrivateTab(std::int32_t tab) { chat_.ClosePrivateTab(tab); }
void ChatAdapter::Invalidate() { chat_.Invalidate(); }

}  // namespace dispatch
