#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/pubfile_header.h"

namespace world {

// What tells the four tables' pieces apart.
struct PieceFormat {
  std::string_view prefix;     // letters before the piece number, "dat"
  std::string_view extension;  // "qif"
  std::string_view magic;      // the first three bytes of every piece, "QIF"
  // How many records the server puts in one piece; it sets how many pieces a
  // download waits for.
  int recordsPerDownloadPiece;
};

// What became of a piece the server sent.
enum class PieceOutcome {
  // Not awaited (no download pending, or not the next piece): left alone.
  kIgnored,
  kStored,
  // Stored, and no further piece is awaited.
  kLastStored,
  // The awaited piece is no piece of this table or could not be written;
  // the download ends.
  kRefused,
};

// The contents of piece n, or nothing when it cannot be opened.
using PieceSource = std::function<std::optional<std::string>(int piece)>;

// The numbered piece files of one data table in its folder and the table's
// state around them: the login flow's download marks, the outcome of the last
// load, the headers of the pieces it read and the first piece's header.
class DataTablePieces {
 public:
  static constexpr int kHeaderSize = 10;
  static constexpr int kMaxRecordsPerPiece = 900;
  // The largest record count the server can give: two number-coded bytes.
  static constexpr int kLargestCount = 254 + 254 * 253;

  DataTablePieces(std::filesystem::path folder, const PieceFormat& format, bool keepRaw);

  // dat001.qif for piece 1, dat012.qif for 12, dat0100.qif for 100.
  std::string PieceFileName(int piece) const;
  std::filesystem::path PiecePath(int piece) const;
  // The piece's contents, read by its exact name or else by a name that
  // differs only in case; nothing when neither exists.
  std::optional<std::string> ReadPieceFile(int piece) const;

  // Reads revision 1, revision 2 and the record count of piece 001 into the
  // first-piece fields; they become 0 when the piece is missing, cut short or
  // wrongly marked, or when the last load found the pieces unusable, so that
  // the login flow downloads the table again.
  void ReadFirstHeader();
  // Stores the contents up to their first byte 0 as piece n, through a
  // temporary file, replacing every case variant of its name. Contents that
  // are not a piece of this table (short, wrong magic) replace nothing.
  bool WritePiece(int piece, std::string_view contents);
  // Deletes pieces 001 upward, every case variant, up to the first number
  // that has no file, as far as any download may have stored.
  void DeletePieces();
  // The highest piece a download can store: 72 for 900 records a piece,
  // 259 for 250.
  int HighestDownloadPiece() const { return kLargestCount / format_.recordsPerDownloadPiece + 1; }

  // The login flow: the server's table differs from piece 001, so the pieces
  // are deleted and requested again from piece 1. The caller raises the
  // menu's busy reason and clears the records.
  void MarkForDownload(int serverRecordCount);
  // A piece the server sent. Only the awaited piece of a pending download is
  // stored and advances the next-piece number: a duplicate counted twice
  // would skip a piece and the table would never complete.
  PieceOutcome StoreDownloadedPiece(int piece, std::string_view contents);

  // Steps of the load loop (the loop itself walks the records, DataTable).
  void BeginLoad();
  // Checks a piece and appends its header; null when the piece is missing
  // (missing flag), shorter than a header or wrongly marked: the load stops.
  PubfileHeader* BeginPiece(int piece, std::optional<std::string> contents);
  // The piece ended inside a record: it was cut, so the load stops.
  void FailLoad() { piecesUnusable_ = true; }
  void FinishLoad();
  void MarkDamaged() { damaged_ = true; }
  // The piece being read (valid between BeginPiece and the next one).
  const std::string& Contents() const { return contents_; }

  void ClearHeaders() { headers_.clear(); }
  void ClearRawTexts() { rawTexts_.clear(); }

  bool Loaded() const { return loaded_; }
  bool Damaged() const { return damaged_; }
  bool Missing() const { return missing_; }
  bool DownloadPending() const { return downloadPending_; }
  std::int32_t PiecesExpected() const { return piecesExpected_; }
  std::int32_t NextPiece() const { return nextPiece_; }
  std::int32_t FirstRevision1() const { return firstRevision1_; }
  std::int32_t FirstRevision2() const { return firstRevision2_; }
  std::int32_t FirstRecordCount() const { return firstRecordCount_; }
  const std::vector<PubfileHeader>& Headers() const { return headers_; }
  // The piece the last load began last: the one it stopped on when it failed.
  int LastPiece() const { return lastPiece_; }
  const std::vector<std::string>& RawTexts() const { return rawTexts_; }

 private:
  std::filesystem::path folder_;
  PieceFormat format_;
  bool keepRaw_;

  bool downloadPending_ = false;
  std::int32_t piecesExpected_ = 0;
  std::int32_t nextPiece_ = 0;

  bool loaded_ = false;
  bool damaged_ = false;
  bool missing_ = false;
  // The last load stopped on a missing, short, wrongly marked or cut piece.
  bool piecesUnusable_ = false;

  std::int32_t firstRevision1_ = 0;
  std::int32_t firstRevision2_ = 0;
  std::int32_t firstRecordCount_ = 0;

  int lastPiece_ = 0;
  std::vector<PubfileHeader> headers_;
  std::vector<std::string> rawTexts_;
  std::string contents_;
};

}  // namespace world
