#include "sampledata/sample_data_set.h"

#include "core/file_controller.h"
#include "platform/random_source.h"
#include "sampledata/data_file_writer.h"
#include "sampledata/graphics_writer.h"
#include "sampledata/help_writer.h"
#include "sampledata/map_writer.h"
#include "sampledata/music_writer.h"
#include "sampledata/sample_folder.h"
#include "sampledata/settings_writer.h"
#include "sampledata/sound_writer.h"
#include "sampledata/table_writer.h"
#include "sampledata/text_writer.h"
#include "sampledata/theme_writer.h"

namespace sampledata {

void WriteSampleDataSet(const std::filesystem::path& root) {
  // Paths come from the client's own locator, so the two always agree. No
  // path asked for here depends on the random source.
  platform::SeededRandom random(1);
  const core::FileController files(random);
  const SampleFolder folder(root);

  // The client checks that it finds its own program file in the working folder.
  folder.Write(core::FileController::kProgramFile,
               "Stands for the client's program file, which the client checks for at start-up.\n");
  WriteSettings(folder);
  WriteDataFiles(folder, files);
  WriteTexts(folder, files);
  WriteGraphics(folder, files);
  WriteTheme(folder);
  WriteSounds(folder, files);
  WriteMusic(folder, files);
  WriteTables(folder);
  WriteMaps(folder);
  WriteHelpPages(folder);
}

}  // namespace sampledata
