/*
 * Reads another character's book from delimited tokens: six texts, a record of numbers, then list
 * lines. It opens the book window with those values.
 */
#include "dispatch/book_messages.h"

#include <string>

#include "protocol/text_services.h"
#include "protocol/token_reader.h"
#include "windows/book_controller.h"
#include "world/class_values.h"

namespace dispatch {

using protocol::TextServices;

void BookMessages::Book3(const DispatchServices& services, const Message& message) {
  windows::BookController* book = services.bookCaptcha.book;
  if (!book || book->IsOpen()) return;
  ReadBookView(services, message.fields.Text());
}

void BookMessages::ReadBookView(const DispatchServices& services, std::string_view fields) {
  windows::BookController* book = services.bookCaptcha.book;
  if (!book) return;
  protocol::TokenReader tokens;
  tokens.BeginRead(fields, protocol::TokenReader::kFieldDelimiter);
  std::array<std::string, kTexts> texts;
  // Each of the six tokens is capitalised, in the order they come.
  for (std::string& text : texts) text = TextServices::Capitalize(tokens.ReadToken());
  const std::string record = tokens.ReadToken();
  const MessageFields numbers(record);
  // Position 1 holds the character's id, 4 and 5 numbers the window does
  // not show.
  const std::int32_t classId = numbers.Number(3, 1);
  const std::int32_t iconKind = numbers.Number(6, 1);
  // The class id counts from 1, so id 1 looks up entry 0. Without a class table the class name is
  // empty.
  const std::string className =
      services.classTable ? TextServices::Capitalize(services.classTable->GetAt(classId - 1).name)
                          : std::string();
  // The class name goes fifth, between texts[3] and texts[4].
  book->Open({texts[0], texts[1], texts[2], texts[3], className, texts[4], texts[5]}, iconKind);
  // The list stops at the first empty token, so an empty line in the middle ends it.
  for (std::string line = tokens.ReadToken(); !line.empty(); line = tokens.ReadToken())
    book->AppendLine(line);
  if (services.raiseViewportRedraw) services.raiseViewportRedraw();
}

}  // namespace dispatch
