/*
 * Test doubles for the character drawing service, its per-player resources and speech balloons,
 * and the game controller's player menu. FakeDrawing owns one DrawingLog, and each resource and
 * balloon it creates holds a reference to that log, so the FakeDrawing must outlive them. A test
 * can read from that one log how many objects are alive, which head labels and balloons were asked
 * for, and every strip copy and face cut as a line of text. GetModule hands out the shared module
 * unless the file is listed as missing, and Sheet returns surfaces that differ in width.
 * FakeGameController only keeps the menu state a test sets, and counts how often the menu is
 * closed.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/character_drawing_service.h"
#include "world/world_services.h"

namespace world {

// Counts the drawing objects alive and what was asked of them.
struct DrawingLog {
  // Raised in the FakePlayerResources constructor and lowered in its destructor, so a count above
  // zero after teardown means a created resource is still alive.
  int liveResources = 0;
  int liveBalloons = 0;
  // Unlike liveResources, this only rises: it counts calls to CreatePlayerResources.
  int resourcesMade = 0;
  struct Label {
    std::string text;
    std::int32_t colour;
  };
  std::vector<Label> labels;
  struct BalloonArgs {
    std::string speaker;
    std::string message;
    std::int32_t colour;
  };
  std::vector<BalloonArgs> balloons;
  // Every copy into a strip, "kind strip slot x y what" (what: the bitmap
  // id, or the sheet and the cell's left and top), and every face cut.
  std::vector<std::string> copies;
  // Counts calls to ClearStrips.
  int clears = 0;
  // Copies of the body from a sheet fail while this is set.
  bool failBody = false;
};

class FakePlayerResources : public graphics::PlayerResources {
 public:
  explicit FakePlayerResources(DrawingLog& log) : log_(log) { ++log_.liveResources; }
  ~FakePlayerResources() override { --log_.liveResources; }
  void RenderHeadLabel(const std::string& text, std::int32_t colour) override {
    log_.labels.push_back({text, colour});
  }
  void ClearStrips() override { ++log_.clears; }
  platform::Size CopyPart(Strip strip, int frame, int x, int y, const platform::ResourceModule*,
                          std::int64_t bitmap) override {
    Record("part", strip, frame, x, y, std::to_string(bitmap));
    // Every part copy reports a size of 1 by 1, whatever bitmap was asked for.
    return {1, 1};
  }
  platform::Size CopyHat(Strip strip, int frame, int x, int y, const platform::ResourceModule*,
                         std::int64_t bitmap) override {
    Record("hat", strip, frame, x, y, std::to_string(bitmap));
    return {1, 1};
  }
  bool BlitBody(Strip strip, int frame, int x, int y, const platform::Surface& sheet,
                const platform::Rect& cell) override {
    // For example, a sheet 3 wide and 1 high with the cell at left 6, top 0, copied to the front
    // strip, frame 0, at 4 5, is logged as "body front 0 4 5 3x1@6,0".
    Record("body", strip, frame, x, y,
           std::to_string(sheet.Width()) + "x" + std::to_string(sheet.Height()) + "@" +
               std::to_string(cell.left) + "," + std::to_string(cell.top));
    // The copy is logged even while failBody is set; only the result changes.
    return !log_.failBody;
  }
  void ComposeFaces(const platform::Surface&, const platform::Rect& row,
                    const platform::Surface&) override {
    // Only the row's top is logged; both surfaces are ignored.
    log_.copies.push_back("faces row " + std::to_string(row.top));
  }
  // The strip value indexes the two-element array directly, so it must be 0 or 1.
  const platform::Surface& StripSurface(Strip strip) const override { return strips_[strip]; }
  const platform::Surface& FaceStrip() const override { return faces_; }
  const platform::Surface& HeadLabel() const override { return label_; }
  // Labels are only logged and never drawn, so the label area is an empty default rectangle.
  platform::Rect HeadLabelRect() const override { return {}; }

 private:
  void Record(const char* kind, Strip strip, int frame, int x, int y, const std::string& what) {
    // Any strip other than kFront is logged as "back".
    log_.copies.push_back(std::string(kind) + (strip == kFront ? " front " : " back ") +
                          std::to_string(frame) + " " + std::to_string(x) + " " +
                          std::to_string(y) + " " + what);
  }

  DrawingLog& log_;
  platform::Surface strips_[2];
  platform::Surface faces_;
  platform::Surface label_;
};

// A balloon of zero size whose Draw does nothing; it exists so the log can count live balloons.
class FakeBalloon : public graphics::Balloon {
 public:
  explicit FakeBalloon(DrawingLog& log) : log_(log) { ++log_.liveBalloons; }
  ~FakeBalloon() override { --log_.liveBalloons; }
  std::int32_t Width() const override { return 0; }
  std::int32_t Height() const override { return 0; }
  void Draw(std::int32_t, std::int32_t) override {}

 private:
  DrawingLog& log_;
};

class FakeDrawing : public graphics::CharacterDrawingService {
 public:
  std::unique_ptr<graphics::PlayerResources> CreatePlayerResources() override {
    // Each call makes a new resource that writes into this same log.
    ++log.resourcesMade;
    return std::make_unique<FakePlayerResources>(log);
  }
  std::unique_ptr<graphics::Balloon> CreateBalloon(const std::string& speaker,
                                                   const std::string& message,
                                                   std::int32_t colour) override {
    // The arguments are logged before the balloon exists, so a request is recorded even if the
    // balloon is never used.
    log.balloons.push_back({speaker, message, colour});
    return std::make_unique<FakeBalloon>(log);
  }
  // Every file gives the module set here (none at first), unless it is
  // listed as missing.
  graphics::ModuleHandle GetModule(int file) override {
    // Every request is recorded, including those for missing files.
    modulesAsked.push_back(file);
    for (int missing : missingFiles)
      if (missing == file) return nullptr;
    return module;
  }
  // Each sheet is told apart by its size.
  const platform::Surface& Sheet(int sheet) const override {
    // The index must be from 0 to 9; sheet 4, for example, is the surface 5 wide and 1 high.
    return sheets[static_cast<std::size_t>(sheet)];
  }
  // Attaching gives a non-empty 13 by 14 buffer; freeing replaces it with an empty surface, so
  // EmoteBuffer returns null again.
  void AttachEmoteBuffer() override { buffer = platform::Surface(13, 14); }
  void FreeEmoteBuffer() override { buffer = platform::Surface(); }
  bool CutIntoEmoteBuffer(int x, int y, const platform::ResourceModule*, std::int64_t bitmap,
                          bool pickedKey) override {
    // pickedKey selects the "cut hat" prefix: x 2, y 3, bitmap 40 with the key set is logged as
    // "cut hat 2 3 40".
    log.copies.push_back(std::string(pickedKey ? "cut hat " : "cut ") + std::to_string(x) + " " +
                         std::to_string(y) + " " + std::to_string(bitmap));
    return true;
  }
  const platform::Surface* EmoteBuffer() const override {
    return buffer.IsEmpty() ? nullptr : &buffer;
  }

  // Public so that tests can read the counts and set failBody.
  DrawingLog log;
  std::vector<int> modulesAsked;
  std::vector<int> missingFiles;
  graphics::ModuleHandle module;
  std::array<platform::Surface, 10> sheets = {
      platform::Surface(1, 1), platform::Surface(2, 1), platform::Surface(3, 1),
      platform::Surface(4, 1), platform::Surface(5, 1), platform::Surface(6, 1),
      platform::Surface(7, 1), platform::Surface(8, 1), platform::Surface(9, 1),
      platform::Surface(10, 1)};
  platform::Surface buffer;
};

class FakeGameController : public GameControllerService {
 public:
  bool IsPlayerMenuOpen() const override { return menuOpen; }
  std::int32_t PlayerMenuPlayerId() const override { return menuId; }
  void ClosePlayerMenu() override {
    // Closing also resets the id to -1, the same value as before any menu opened.
    menuOpen = false;
    menuId = -1;
    ++closes;
  }
  bool menuOpen = false;
  std::int32_t menuId = -1;
  int closes = 0;
};

}  // namespace world
