#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/service_ptr.h"
#include "dispatch/data_table_service.h"
#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"
#include "protocol/data_file_steps.h"
#include "ui/menu_renderer.h"

namespace world {
class MapController;
}

namespace dispatch {

struct DataFileDownloadServices {
  ConnectionService& client;
  MenuService& menu;
  world::MapController& map;
  // Items, NPCs, skills, classes: busy reasons 2 to 5.
  std::array<DataTableService*, 4> tables;
  core::ServicePtr<core::AnimationController> hub{"dispatch::DataFileDownloadServices::hub"};
  core::ServicePtr<protocol::PacketOperator> requests{
      "dispatch::DataFileDownloadServices::requests"};
};

// The map file and the four data tables between choosing a character and
// entering the game: the check against the server's values, the files the
// server sends, and the busy box's step that asks for the next file or
// enters. A file is taken only while it is awaited, and only whole: an
// awaited file that is refused or cannot be written, or a table that cannot
// be read, ends the download with a message that names the file, and the
// game is not entered.
class DataFileDownloads final : public protocol::DataFileSteps, public ui::DataFileRequests {
 public:
  explicit DataFileDownloads(DataFileDownloadServices services) : s_(services) {}

  // The check values of the character-chosen reply (positions 9 to 41).
  void Check(const MessageFields& fields);
  // The map file (Welcome 240).
  void StoreMap(std::string_view bytes);
  // A table piece (Welcome 241 to 244), by the table's busy reason.
  void StorePiece(int reason, int piece, std::string_view contents);

  // The busy box's step.
  void RequestDataFilesOrEnter() override;

  bool BusyReason(int reason) const override;
  std::int32_t SessionId() const override;
  std::int32_t EnterId() const override;
  std::int32_t CurrentMapId() const override;
  std::int32_t NextPiece(int reason) const override;
  void FileRequested() override;
  bool LoadTables() override;

 private:
  DataTableService* Table(int reason) const;
  // Closes the busy box and names the file that stopped the way in.
  void Stop(const std::filesystem::path& file, const char* what);

  DataFileDownloadServices s_;
};

}  // namespace dispatch
