#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace core {

// The chat log: appends every chat line to the file named by LOGFILE while
// logging is on. The client never creates the file: a player turns logging
// on by creating it. Lines go through the stream's buffer and reach the disk
// when it fills or the log is closed.
class FFileLog {
 public:
  // The local date and time in the user's short date and long time forms.
  using TimeStamp = std::function<std::string()>;
  static std::string LocalTimeStamp();

  // Opens the log when logChat is on. fileName is relative to the working
  // folder and must stay inside it.
  FFileLog(bool logChat, std::string fileName, TimeStamp stamp = LocalTimeStamp);
  ~FFileLog() { Close(); }
  FFileLog(const FFileLog&) = delete;
  FFileLog& operator=(const FFileLog&) = delete;

  // Opens the log's own file for appending when it exists (the argument is
  // the same LOGFILE text and is not used otherwise).
  void Open(const std::string& fileName);
  void Close();
  bool IsOpen() const { return open_ != 0; }

  // Appends "date time [K] text" and CR LF; K is P (local), W (private),
  // G (group and global) or S (system) for kinds 0 to 3, nothing for others.
  // Control characters in the text become blanks, so a line from another
  // player cannot start a line of its own.
  void Write(std::int32_t kind, const std::string& text);

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::unique_ptr<std::FILE, FileCloser> file_;
  std::uint8_t open_ = 0;
  std::string fileName_;
  TimeStamp stamp_;
};

}  // namespace core
