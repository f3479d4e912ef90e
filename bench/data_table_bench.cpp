// Loading a full piece of 900 item records from disk, as the client does
// before entering the game, against only reading the piece file's bytes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_lookup.h"
#include "sampledata/data_table_writer.h"
#include "world/item_values.h"

namespace {

namespace fs = std::filesystem;

// Nine hundred records whose fields follow from the index; at the last, i = 899, hp is 899 × 71 =
// 63,829 and graphic 2,697, both within uint16_t, type is 29 and weight 99.
std::vector<world::ItemValue> NineHundredItems() {
  std::vector<world::ItemValue> items(900);
  for (int i = 0; i < 900; ++i) {
    world::ItemValue& item = items[static_cast<std::size_t>(i)];
    item.name = "Sample item number " + std::to_string(i + 1);
    item.graphic = static_cast<std::uint16_t>(i * 3);
    item.type = static_cast<std::uint8_t>(i % 30);
    item.hp = static_cast<std::uint16_t>(i * 71);
    item.maxDamage = static_cast<std::uint16_t>(i * 13);
    item.specValue = i * 1009;
    item.statRequirements = {1, 2, 3, 4, 5, static_cast<std::uint16_t>(i)};
    item.weight = static_cast<std::uint8_t>(i % 200);
  }
  return items;
}

// A folder holding the item table's one piece, removed at the end.
class PieceFolder {
 public:
  // mkdtemp replaces the XXXXXX with a unique name and creates the folder; then only the first
  // piece DataTableWriter makes of the items is written, as piece 1, and kept so its size can
  // count the bytes.
  PieceFolder() {
    std::string pattern = (fs::temp_directory_path() / "quarvel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    world::ItemValues writer(path_, false);
    piece_ = sampledata::DataTableWriter::Pieces(NineHundredItems(), {}).front();
    writer.WritePiece(1, piece_);
  }
  ~PieceFolder() {
    // The error_code overload of remove_all reports failure instead of throwing, which from a
    // destructor would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }
  const std::string& Piece() const { return piece_; }

 private:
  fs::path path_;
  std::string piece_;
};

void BM_LoadItemTableFromDisk(benchmark::State& state) {
  const PieceFolder folder;
  for (auto _ : state) {
    // A new table each iteration, so every pass opens and reads the piece from disk and parses it;
    // a count other than 900 marks the run as failed.
    world::ItemValues table(folder.Path(), false);
    table.Load();
    if (table.Count() != 900) state.SkipWithError("the table did not load");
    benchmark::DoNotOptimize(table.Count());
  }
  state.SetItemsProcessed(state.iterations() * 900);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(folder.Piece().size()));
}

void BM_ParseItemTableInMemory(benchmark::State& state) {
  const PieceFolder folder;
  for (auto _ : state) {
    world::ItemValues table("unused", false);
    // The source hands back the stored piece for any number, so this times the parsing without the
    // file; the difference from the load above is the disk.
    table.LoadFrom([&](int) { return std::optional<std::string>(folder.Piece()); });
    benchmark::DoNotOptimize(table.Count());
  }
  state.SetItemsProcessed(state.iterations() * 900);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(folder.Piece().size()));
}

// The bound: reading the piece file's bytes.
void BM_ReadPieceFileOnly(benchmark::State& state) {
  const PieceFolder folder;
  for (auto _ : state)
    benchmark::DoNotOptimize(platform::ReadWholeFile(folder.Path() / "dat001.qif"));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(folder.Piece().size()));
}

BENCHMARK(BM_LoadItemTableFromDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseItemTableInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPieceFileOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
