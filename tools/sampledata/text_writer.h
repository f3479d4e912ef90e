#pragma once

#include <cstdint>
#include <string>

#include "core/file_controller.h"
#include "sampledata/sample_folder.h"

namespace sampledata {

// The language files of the four languages and the common texts, each line a
// placeholder of our own that names its number, in Windows-1252.
inline constexpr int kLanguageCount = 4;
inline constexpr int kTextCount = 434;
inline constexpr int kPairCount = 140;
inline constexpr int kCommonTextCount = 20;

// The texts whose line acts, as the guild window's text pages mark theirs,
// begin with "*".
inline constexpr int kMarkedTexts[] = {209, 212, 216, 236, 240, 243, 248, 251};

std::string SampleText(int language, int n);
std::string SampleCaption(int language, int n);
std::string SampleMessage(int language, int n);
std::string SampleCommonText(int n);

void WriteTexts(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
