/*
 * Adapts any table type that has the same six calls so it can serve as a DataTableService. Each
 * call is forwarded unchanged, except Load, which reports success through the pieces' Loaded flag
 * after the load.
 */
#pragma once

#include "dispatch/data_table_service.h"

namespace dispatch {

// Any of the four data tables (ItemValues, NpcValues, SkillValues,
// ClassValues) as a DataTableService.
template <class Table>
class DataTableAdapter final : public DataTableService {
 public:
  explicit DataTableAdapter(Table& table) : table_(table) {}

  void ReadFirstHeader() override { table_.ReadFirstHeader(); }
  const world::DataTablePieces& Pieces() const override { return table_.Pieces(); }
  void MarkForDownload(int serverRecordCount) override {
    table_.MarkForDownload(serverRecordCount);
  }
  void DeletePieces() override { table_.DeletePieces(); }
  world::PieceOutcome StoreDownloadedPiece(int piece, std::string_view contents) override {
    return table_.StoreDownloadedPiece(piece, contents);
  }
  bool Load() override {
    table_.Load();
    return table_.Pieces().Loaded();
  }

 private:
  // This is only a reference, so the table must outlive the adapter.
  Table& table_;
};

}  // namespace dispatch
