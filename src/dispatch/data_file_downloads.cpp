/*
 * Drives the map and data-table downloads between choosing a character and entering the game.
 * Check compares the server's revisions and sizes with the local files and sets a menu busy reason
 * for each one that is out of date. StoreMap and StorePiece write what arrives, clear that reason
 * once the file is complete, and raise the busy flag so the next request follows. LoadTables reads
 * the tables in a fixed order. Stop clears every busy reason and shows an error that names the
 * file.
 */
#include "dispatch/data_file_downloads.h"

#include <string>

#include "core/animation_controller.h"
#include "protocol/packet_operator.h"
#include "world/map_controller.h"

namespace dispatch {

namespace {

using Steps = protocol::DataFileSteps;

// Positions of the check values in the character-chosen reply.
constexpr std::size_t kMapIdAt = 9;
// The map's revisions are two bytes each, at 11 and 13; the map size is three bytes, at 15.
constexpr std::size_t kMapRevision1At = 11;
constexpr std::size_t kMapRevision2At = 13;
constexpr std::size_t kMapSizeAt = 15;
constexpr std::size_t kFirstTableAt = 18;
// Each table takes six bytes from 18: revision 1, revision 2 and record count, two bytes each. The
// second table's values therefore sit at 24, 26 and 28.
constexpr std::size_t kTableValuesWidth = 6;

// Tables are loaded in this order (items, skills, NPCs, classes).
constexpr std::array<int, 4> kLoadOrder = {Steps::kItems, Steps::kSkills, Steps::kNpcs,
                                           Steps::kClasses};

}  // namespace

// The index is the offset from kItems, so kItems uses tables[0]. Reasons outside kItems to
// kClasses give null, and so do empty slots.
DataTableService* DataFileDownloads::Table(int reason) const {
  if (reason < kItems || reason > kClasses) return nullptr;
  return s_.tables[static_cast<std::size_t>(reason - kItems)];
}

void DataFileDownloads::Check(const MessageFields& fields) {
  const std::int32_t mapId = fields.Number(kMapIdAt, 2);
  const std::int32_t mapSize = fields.Number(kMapSizeAt, 3);
  s_.map.SetMapId(mapId);
  s_.map.ReadHeaderId(mapId);
  // If any one of the three values differs, the map is marked for download and the server's size
  // becomes the expected size.
  if (s_.map.LocalRevision1() != fields.Number(kMapRevision1At, 2) ||
      s_.map.LocalRevision2() != fields.Number(kMapRevision2At, 2) ||
      s_.map.LocalFileSize() != mapSize) {
    s_.map.SetExpectedSize(mapSize);
    s_.menu.SetBusyReason(kMap, true);
  }
  for (int reason = kItems; reason <= kClasses; ++reason) {
    DataTableService* table = Table(reason);
    if (!table) continue;
    const std::size_t at =
        kFirstTableAt + kTableValuesWidth * static_cast<std::size_t>(reason - kItems);
    const std::int32_t count = fields.Number(at + 4, 2);
    table->ReadFirstHeader();
    const world::DataTablePieces& pieces = table->Pieces();
    // When all three values are equal, the local table is current and nothing is awaited for it.
    if (pieces.FirstRevision1() == fields.Number(at, 2) &&
        pieces.FirstRevision2() == fields.Number(at + 2, 2) && pieces.FirstRecordCount() == count)
      continue;
    table->MarkForDownload(count);
    s_.menu.SetBusyReason(reason, true);
  }
}

void DataFileDownloads::StoreMap(std::string_view bytes) {
  // A map nobody asked for replaces nothing.
  if (!s_.menu.BusyReason(kMap)) return;
  s_.map.SetTransferBytes(std::string(bytes));
  const std::int32_t mapId = s_.map.MapId();
  // A byte count other than the size Check expected is treated the same as a failed save.
  if (static_cast<std::int64_t>(bytes.size()) != s_.map.ExpectedSize() ||
      !s_.map.SaveMapFile(mapId)) {
    Stop(s_.map.MapPath(mapId), "could not be stored");
    return;
  }
  s_.menu.SetBusyReason(kMap, false);
  s_.menu.RaiseBusyFlag();
}

void DataFileDownloads::StorePiece(int reason, int piece, std::string_view contents) {
  DataTableService* table = Table(reason);
  if (!table) return;
  // Only kStored and kLastStored raise the busy flag; an ignored piece leaves everything as it
  // was.
  switch (table->StoreDownloadedPiece(piece, contents)) {
    case world::PieceOutcome::kIgnored:
      return;
    case world::PieceOutcome::kRefused:
      // The pieces stored so far would pass the next check as current.
      table->DeletePieces();
      Stop(table->Pieces().PiecePath(piece), "could not be stored");
      return;
    case world::PieceOutcome::kLastStored:
      s_.menu.SetBusyReason(reason, false);
      break;
    case world::PieceOutcome::kStored:
      break;
  }
  s_.menu.RaiseBusyFlag();
}

void DataFileDownloads::RequestDataFilesOrEnter() {
  if (s_.requests) s_.requests->RequestDataFilesOrEnter(*this);
}

bool DataFileDownloads::BusyReason(int reason) const {
  return s_.menu.BusyReason(reason);
}

std::int32_t DataFileDownloads::SessionId() const {
  return s_.client.GetSessionId();
}

std::int32_t DataFileDownloads::EnterId() const {
  return s_.menu.EnterId();
}

std::int32_t DataFileDownloads::CurrentMapId() const {
  return s_.map.MapId();
}

std::int32_t DataFileDownloads::NextPiece(int reason) const {
  const DataTableService* table = Table(reason);
  return table ? table->Pieces().NextPiece() : 0;
}

void DataFileDownloads::FileRequested() {
  s_.menu.AwaitFile();
}

bool DataFileDownloads::LoadTables() {
  for (const int reason : kLoadOrder) {
    DataTableService* table = Table(reason);
    // A missing table is skipped. The first table that fails to load names its last piece and ends
    // the loop, so the tables after it in kLoadOrder are not loaded.
    if (!table || table->Load()) continue;
    Stop(table->Pieces().PiecePath(table->Pieces().LastPiece()), "could not be read");
    return false;
  }
  return true;
}

void DataFileDownloads::Stop(const std::filesystem::path& file, const char* what) {
  if (s_.hub) s_.hub->HideRequestProgress();
  s_.menu.CloseBusyBox();
  // Because every reason is cleared here, StoreMap drops any map that arrives afterwards.
  for (int reason = kFirstReason; reason <= kLastReason; ++reason)
    s_.menu.SetBusyReason(reason, false);
  s_.menu.ShowMessage(1, "Data file error",
                      "The file " + file.generic_string() + " " + what +
                          ". Choose the character again to download it.");
}

}  // namespace dispatch
