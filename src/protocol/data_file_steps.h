#pragma once

#include <cstdint>

namespace protocol {

// What the data-file step reads of the menu, the four data tables and the
// map before it asks for the next file or enters the game. The dispatcher
// implements it, as it owns the downloads.
class DataFileSteps {
 public:
  // The menu's busy reasons: a file still missing.
  enum Reason : int { kMap = 1, kItems = 2, kNpcs = 3, kSkills = 4, kClasses = 5 };
  static constexpr int kFirstReason = kMap;
  static constexpr int kLastReason = kClasses;

  virtual ~DataFileSteps() = default;
  virtual bool BusyReason(int reason) const = 0;
  virtual std::int32_t SessionId() const = 0;
  virtual std::int32_t EnterId() const = 0;
  virtual std::int32_t CurrentMapId() const = 0;
  // The number of the table's next piece (reasons 2 to 5).
  virtual std::int32_t NextPiece(int reason) const = 0;
  // A file was asked for; the answer is awaited.
  virtual void FileRequested() = 0;
  // Loads items, skills, NPCs and classes, in this order. False when one of
  // them could not be read: the game is not entered then.
  virtual bool LoadTables() = 0;
};

}  // namespace protocol
