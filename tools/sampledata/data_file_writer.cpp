/*
 * Writes four data files into the sample folder at the file controller's paths, each from one
 * string built here or by the word filter and captcha writers.
 */
#include "sampledata/data_file_writer.h"

#include <string>

#include "protocol/word_filter.h"
#include "sampledata/captcha_writer.h"

namespace sampledata {

void WriteDataFiles(const SampleFolder& folder, const core::FileController& files) {
  // Each placeholder text ends in CR LF.
  for (int n : {1, 2})
    folder.Write(files.DataFilePath(n), "Quarvel sample data file " + std::to_string(n) + "\r\n");
  folder.Write(files.DataFilePath(3), protocol::WordFilter::StoreWords(kSampleFilterWords));
  folder.Write(files.DataFilePath(13), CaptchaDataFile());
}

}  // namespace sampledata
