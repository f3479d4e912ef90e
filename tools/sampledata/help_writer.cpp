/*
 * Writes two sample help pages as fixed strings through SampleFolder::Write. Each line starts with
 * a tag in angle brackets and then its text, and the index page links to the tags page.
 */
#include "sampledata/help_writer.h"

#include <string>

namespace sampledata {

void WriteHelpPages(const SampleFolder& folder) {
  // No page is written under the name "missing", so that link of the index has no page here.
  folder.Write("help/index.qhf",
               "<bold>Sample help index\r\n"
               "<text>This page stands for the help that comes with the game.\r\n"
               "<newline>\r\n"
               "<link tags>Every tag a help page knows\r\n"
               "<link missing>A page that does not exist\r\n");
  // The last link of this page names "index", the page written above.
  folder.Write("help/tags.qhf",
               "<title>\r\n"
               "<bold>A bold row with a bullet\r\n"
               "<text>A plain row with a bullet\r\n"
               "<text noicon>A plain row without a bullet\r\n"
               "<bold noicon>A tag with a value is not bold\r\n"
               "<newline>\r\n"
               "<text>A long row that runs on past the width of the help page, so that the "
               "page cuts it at a blank and shows the rest on the row below it.\r\n"
               "Lines without a tag show nothing\r\n"
               "<link index>Back to the index\r\n");
}

}  // namespace sampledata
