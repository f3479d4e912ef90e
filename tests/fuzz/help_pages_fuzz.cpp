// Help pages over arbitrary bytes: the page file read into rows, and a press
// on each of its first rows, which follows a link row to the page it names
// (the same bytes again under that name when the name can be a page).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "support/chat_test_support.h"
#include "ui/help_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  fuzz::Folder().Write("help/start.qhf", page);
  test_support::FixedWidthMeasurer measurer;
  ui::HelpController help({&measurer, nullptr, fuzz::Folder().Path() / "help"});
  help.LoadPage("start");
  for (std::size_t row = 0; row < 7 && row < help.RowCount(); ++row) {
    const std::string link = help.Rows()[row].link;
    // The page a link names holds the same bytes, so links lead on.
    if (ui::HelpController::IsPageName(link))
      fuzz::Folder().Write("help/" + link + ui::HelpController::kExtension, page);
    help.MouseDown(ui::HelpController::kRowsLeft,
                   ui::HelpController::kRowsTop +
                       static_cast<std::int32_t>(row) * ui::HelpController::kRowHeight,
                   false);
    help.ScrollDown();
    help.Tick();
  }
  return 0;
}
