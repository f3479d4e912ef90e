#include "sampledata/data_file_writer.h"

#include <string>

namespace sampledata {

void WriteDataFiles(const SampleFolder& folder, const core::FileController& files) {
  for (int n : {1, 2})
    folder.Write(files.DataFilePath(n), "Quarvel sample data file " + std::to_string(n) + "\r\n");
  // An empty word-filter list filters nothing.
  folder.Write(files.DataFilePath(3), "");
  // No captcha picture: its reader refuses a file of the wrong length.
  folder.Write(files.DataFilePath(13), "");
}

}  // namespace sampledata
