/*
 * Builds the credits roll's list of entries once, at construction, and resets its play state on
 * Start and Stop. Entries go into roll_.prepared in a fixed order: a single "h" heading, the
 * middle block, an optional theme block, then the closing block. Within each block a "t" entry
 * comes before its "n" entries. The fixed texts are stored through TextServices::StoredLiteral and
 * read back with UnscrambleString while the list is built.
 */
#include "ui/credits_controller.h"

#include <array>

#include "protocol/text_services.h"
#include "themes/file_themes.h"

namespace ui {

namespace {

using protocol::TextServices;

// The credits' own texts are kept in the program in their stored (scrambled)
// form, like the client's other fixed texts, and read back when the credits
// are made.
struct StoredEntry {
  // Kept as a plain pointer; the add lambda turns it into a std::string.
  const char* marker;
  std::string text;
};

std::vector<StoredEntry> MiddleEntries() {
  return {
      {"t", TextServices::UnscrambleString(TextServices::StoredLiteral("Design and programming"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("The Quarvel team"))},
      {"t", TextServices::UnscrambleString(TextServices::StoredLiteral("Pictures"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("Placeholder drawings"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("of the sample data set"))},
      {"t", TextServices::UnscrambleString(TextServices::StoredLiteral("Sound and music"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("Synthesised tones"))},
      {"t", TextServices::UnscrambleString(TextServices::StoredLiteral("Testing"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("The loopback server"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("Address sanitizer"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("Thread sanitizer"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("The fuzzers"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("Every player"))},
  };
}

std::vector<StoredEntry> LastEntries() {
  return {
      {"t", TextServices::UnscrambleString(TextServices::StoredLiteral("Made with"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("SDL, asio and Qt"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("on Debian"))},
      {"t", TextServices::UnscrambleString(TextServices::StoredLiteral("Thank you"))},
      {"n", TextServices::UnscrambleString(TextServices::StoredLiteral("for playing"))},
  };
}

}  // namespace

// The roll starts at kStartY as its bottom edge, with kTopY as its top edge.
CreditsController::CreditsController(const themes::FileThemes* theme) {
  roll_.topY = kTopY;
  roll_.bottomY = kStartY;
  auto add = [this](std::string marker, std::string text) {
    // Each entry starts with 0 in its third field.
    roll_.prepared.push_back({std::move(marker), std::move(text), 0});
  };
  add("h", "Quarvel Online");
  // The loop variable refers into the temporary vector, which lives until the loop ends, so moving
  // each text out of it is allowed.
  for (auto& entry : MiddleEntries()) add(entry.marker, std::move(entry.text));
  // The theme block appears only for a loaded theme. The author is added as given, while
  // co-authors of three characters or fewer are left out: "Ann" is skipped, "Anna" is kept.
  if (theme != nullptr && theme->IsLoaded()) {
    add("t", TextServices::UnscrambleString(TextServices::StoredLiteral("Theme")));
    add("n", theme->GetAuthor());
    for (const std::string& coAuthor : theme->GetCoAuthors())
      if (coAuthor.size() > 3) add("n", coAuthor);
  }
  for (auto& entry : LastEntries()) add(entry.marker, std::move(entry.text));
}

// Start rewinds the line and tick counters but keeps the lines already in roll_.shown.
void CreditsController::Start() {
  roll_.running = true;
  roll_.nextLine = 0;
  roll_.tickCount = 0;
}

// Stop also empties roll_.shown, so a later Start begins with no lines on screen.
void CreditsController::Stop() {
  roll_.running = false;
  roll_.nextLine = 0;
  roll_.tickCount = 0;
  roll_.shown.clear();
}

}  // namespace ui
