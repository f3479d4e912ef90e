#pragma once

#include <cstdint>
#include <string>

#include "core/file_controller.h"
#include "sampledata/sample_folder.h"

namespace sampledata {

// The language files of the four languages, each line a placeholder of our
// own that names its number, in Windows-1252; the English file says in words
// what the sample world's screens show (english_texts.h). The common texts
// are the jukebox's song names, each naming the melody it plays.
inline constexpr int kLanguageCount = 4;
inline constexpr int kTextCount = 434;
inline constexpr int kPairCount = 140;
inline constexpr int kCommonTextCount = 20;

// The texts whose line acts begin with "*", as the windows' text pages mark
// their link lines: the guild's, the law office's two pages, the tutor's
// information page, the inn's question and confirmation pages and the report
// window's three links.
inline constexpr int kMarkedTexts[] = {209, 212, 216, 236, 240, 243, 248, 251,
                                       329, 332, 352, 379, 380, 381, 393, 395};

std::string SampleText(int language, int n);
std::string SampleCaption(int language, int n);
std::string SampleMessage(int language, int n);
std::string SampleCommonText(int n);

void WriteTexts(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
