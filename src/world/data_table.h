#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "world/data_table_pieces.h"
#include "world/piece_reader.h"

namespace world {

// What the four data tables share: their pieces on disk and the load loop
// that reads records across them. Records carry no id in a piece: the n-th
// record read, counted across pieces in piece order, has id n, so a piece
// that ends inside a record stops the load rather than shift the ids of
// every record after it. Record supplies kFormat, an id and Visit, which walks
// its fields in piece order with a reader (or a writer) of the number code.
template <class Record>
class DataTable {
 public:
  DataTable(std::filesystem::path folder, bool keepRaw)
      : pieces_(std::move(folder), Record::kFormat, keepRaw) {}

  // Reads pieces 001, 002, ... until the table's record count (from piece
  // 001) is reached; does nothing while loaded. When a piece is missing,
  // short, wrongly marked or cut, the table stays unloaded with the records
  // read before the faulty one.
  void Load() {
    LoadFrom([this](int piece) { return pieces_.ReadPieceFile(piece); });
  }
  void LoadFrom(const PieceSource& source);

  void ReadFirstHeader() { pieces_.ReadFirstHeader(); }
  bool WritePiece(int piece, std::string_view contents) {
    return pieces_.WritePiece(piece, contents);
  }
  void DeletePieces() { pieces_.DeletePieces(); }
  // The login flow found the server's table newer than the pieces on disk.
  void MarkForDownload(int serverRecordCount) {
    pieces_.MarkForDownload(serverRecordCount);
    ClearRecords();
  }
  PieceOutcome StoreDownloadedPiece(int piece, std::string_view contents) {
    return pieces_.StoreDownloadedPiece(piece, contents);
  }

  void ClearRecords() { records_.clear(); }
  void ClearHeaders() { pieces_.ClearHeaders(); }
  void ClearRawTexts() { pieces_.ClearRawTexts(); }
  int Count() const { return static_cast<int>(records_.size()); }
  const DataTablePieces& Pieces() const { return pieces_; }

 protected:
  // The record at a 0-based index clamped into the table; a neutral empty
  // record when the table holds none.
  const Record& ClampedAt(int index) const {
    static const Record kEmpty{};
    if (records_.empty()) return kEmpty;
    return records_[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))];
  }

  std::vector<Record> records_;
  DataTablePieces pieces_;
};

template <class Record>
void DataTable<Record>::LoadFrom(const PieceSource& source) {
  if (pieces_.Loaded()) return;
  ClearRecords();
  pieces_.BeginLoad();
  int target = 0;
  for (int piece = 1;; ++piece) {
    PubfileHeader* header = pieces_.BeginPiece(piece, source(piece));
    if (header == nullptr) return;
    if (records_.empty()) {
      target = header->recordCount;
      // The count comes from the file: reserve no more than one piece holds.
      records_.reserve(
          static_cast<std::size_t>(std::min(target, DataTablePieces::kMaxRecordsPerPiece)));
    }
    PieceReader reader(pieces_.Contents(), DataTablePieces::kHeaderSize);
    while (Count() < target && header->recordsRead < DataTablePieces::kMaxRecordsPerPiece) {
      Record record;
      Record::Visit(reader, record);
      if (reader.RanOver()) {
        pieces_.FailLoad();
        return;
      }
      if (reader.TakeLongName()) {
        pieces_.MarkDamaged();
        header->status = PieceStatus::Damaged;
      }
      record.id = Count() + 1;
      records_.push_back(std::move(record));
      ++header->recordsRead;
      if (reader.AtEnd()) {
        if (header->status != PieceStatus::Damaged) header->status = PieceStatus::Complete;
        break;
      }
    }
    if (Count() >= target) break;
  }
  pieces_.FinishLoad();
}

}  // namespace world
