#pragma once

#include <filesystem>
#include <string_view>

#include "world/data_table_pieces.h"

namespace dispatch {

// One of the four data tables as the downloads check, fill and load it.
class DataTableService {
 public:
  virtual ~DataTableService() = default;
  virtual void ReadFirstHeader() = 0;
  virtual const world::DataTablePieces& Pieces() const = 0;
  // Deletes the pieces and empties the table; the download starts at piece 1.
  virtual void MarkForDownload(int serverRecordCount) = 0;
  virtual void DeletePieces() = 0;
  virtual world::PieceOutcome StoreDownloadedPiece(int piece, std::string_view contents) = 0;
  // True when the table is loaded.
  virtual bool Load() = 0;
};

}  // namespace dispatch
