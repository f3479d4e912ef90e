/*
 * Manages one data table's numbered piece files on disk and the state kept around them. The load
 * loop in DataTable calls BeginLoad, then BeginPiece for each piece, and ends with FinishLoad or
 * FailLoad; this class keeps the headers, the raw texts and the piece being read. A download runs
 * MarkForDownload, which deletes the old pieces, and then StoreDownloadedPiece for each piece in
 * number order, each written through WritePiece. piecesUnusable_ links the two: a load that stops
 * on a bad piece sets it, which makes ReadFirstHeader report zeros, and a finished load or
 * DeletePieces clears it.
 */
#include "world/data_table_pieces.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/file_lookup.h"
#include "world/piece_reader.h"

namespace world {

namespace fs = std::filesystem;

DataTablePieces::DataTablePieces(fs::path folder, const PieceFormat& format, bool keepRaw)
    : folder_(std::move(folder)), format_(format), keepRaw_(keepRaw) {}

std::string DataTablePieces::PieceFileName(int piece) const {
  // Two zeros below 10, one zero otherwise: 100 becomes "0100", not "100".
  const std::string number = (piece < 10 ? "00" : "0") + std::to_string(piece);
  return std::string(format_.prefix) + number + "." + std::string(format_.extension);
}

fs::path DataTablePieces::PiecePath(int piece) const {
  return folder_ / PieceFileName(piece);
}

std::optional<std::string> DataTablePieces::ReadPieceFile(int piece) const {
  return platform::ReadWholeFile(PiecePath(piece));
}

void DataTablePieces::ReadFirstHeader() {
  // The fields are zeroed first, so each early return below leaves them at 0.
  firstRevision1_ = firstRevision2_ = firstRecordCount_ = 0;
  const std::optional<std::string> contents = ReadPieceFile(1);
  if (!contents) {
    missing_ = true;
    return;
  }
  // Values of pieces that the last load could not use must not match the
  // server's, or the table would never be downloaded again.
  if (piecesUnusable_ || contents->size() < kHeaderSize || !contents->starts_with(format_.magic))
    return;
  PieceReader reader(*contents, format_.magic.size());
  firstRevision1_ = reader.ReadNumber(2);
  firstRevision2_ = reader.ReadNumber(2);
  firstRecordCount_ = reader.ReadNumber(2);
}

bool DataTablePieces::WritePiece(int piece, std::string_view contents) {
  // The cut comes before the checks, so a zero byte inside the first ten bytes leaves the contents
  // too short, and nothing is written.
  contents = contents.substr(0, contents.find('\0'));
  if (contents.size() < kHeaderSize || !contents.starts_with(format_.magic)) return false;
  const fs::path path = PiecePath(piece);
  if (!platform::WriteFileAtomically(path, contents)) return false;
  std::error_code ignored;
  // After the atomic write, every file whose name differs from this piece's name only in case is
  // removed, so ReadPieceFile cannot pick up an older variant; removal errors are ignored.
  for (const fs::path& variant : platform::FindCaseVariants(path))
    if (variant.filename() != path.filename()) fs::remove(variant, ignored);
  return true;
}

void DataTablePieces::DeletePieces() {
  piecesUnusable_ = false;
  // The loop goes no higher than HighestDownloadPiece and stops at the first number that has no
  // file, so pieces after a gap are left in place.
  for (int piece = 1; piece <= HighestDownloadPiece(); ++piece) {
    const std::vector<fs::path> variants = platform::FindCaseVariants(PiecePath(piece));
    if (variants.empty()) return;
    std::error_code ignored;
    for (const fs::path& variant : variants) fs::remove(variant, ignored);
  }
}

void DataTablePieces::MarkForDownload(int serverRecordCount) {
  nextPiece_ = 1;
  // Example: a server count of 1000 at 900 records a piece gives 1000 / 900 + 1 = 2 awaited
  // pieces; a count of 0 still awaits one piece, the bare header.
  piecesExpected_ = serverRecordCount / format_.recordsPerDownloadPiece + 1;
  downloadPending_ = true;
  DeletePieces();
  loaded_ = false;
}

PieceOutcome DataTablePieces::StoreDownloadedPiece(int piece, std::string_view contents) {
  // Pieces are taken only while the login flow waits for them.
  if (!downloadPending_ || piece != nextPiece_) return PieceOutcome::kIgnored;
  if (!WritePiece(piece, contents)) {
    // A refused piece ends the download, so every later piece is then ignored.
    downloadPending_ = false;
    return PieceOutcome::kRefused;
  }
  ++nextPiece_;
  // With two pieces expected, piece 1 moves nextPiece_ to 2 and returns kStored, and piece 2 moves
  // it to 3 and returns kLastStored.
  if (nextPiece_ <= piecesExpected_) return PieceOutcome::kStored;
  downloadPending_ = false;
  return PieceOutcome::kLastStored;
}

void DataTablePieces::BeginLoad() {
  // Clearing here makes the headers and raw texts describe only this load.
  headers_.clear();
  rawTexts_.clear();
  contents_.clear();
}

PubfileHeader* DataTablePieces::BeginPiece(int piece, std::optional<std::string> contents) {
  lastPiece_ = piece;
  if (!contents) {
    missing_ = true;
    piecesUnusable_ = true;
    return nullptr;
  }
  // The contents stay in contents_ so that the reader the caller builds over Contents() remains
  // valid until the next BeginPiece.
  contents_ = std::move(*contents);
  // A bare header is a whole piece: a table of no records is one such piece.
  if (contents_.size() < kHeaderSize || !contents_.starts_with(format_.magic)) {
    piecesUnusable_ = true;
    return nullptr;
  }
  if (keepRaw_) rawTexts_.push_back(contents_);
  PieceReader reader(contents_, format_.magic.size());
  PubfileHeader& header = headers_.emplace_back();
  header.fileName = PieceFileName(piece);
  // The length field holds at most 0xFFFF, so a longer piece records that cap.
  header.length = static_cast<std::uint16_t>(std::min<std::size_t>(contents_.size(), 0xFFFF));
  // After the magic come revision 1, revision 2 and the record count, two number-coded bytes each,
  // then one further byte.
  header.revision1 = static_cast<std::uint16_t>(reader.ReadNumber(2));
  header.revision2 = static_cast<std::uint16_t>(reader.ReadNumber(2));
  header.recordCount = static_cast<std::uint16_t>(reader.ReadNumber(2));
  header.furtherValue = static_cast<std::uint8_t>(reader.ReadByte());
  return &header;
}

void DataTablePieces::FinishLoad() {
  contents_.clear();
  // The last piece's buffer is released once its records are built.
  contents_.shrink_to_fit();
  piecesUnusable_ = false;
  loaded_ = true;
}

}  // namespace world
