#pragma once

#include "sampledata/sample_folder.h"

namespace sampledata {

// The help pages: "index", the page the help tab opens on, and "tags",
// which uses every tag a page line can carry. Lines end in CR LF.
void WriteHelpPages(const SampleFolder& folder);

}  // namespace sampledata
