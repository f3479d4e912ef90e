#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/number_code.h"

namespace sampledata {

// Writes data-table pieces in the layout the client reads: a header of magic,
// two revisions, the table's record count and a further value, then records
// back to back in the number code, each record's fields walked by the same
// Visit that the client reads them with.
class DataTableWriter {
 public:
  struct Revisions {
    int revision1 = 1;
    int revision2 = 1;
  };

  static std::string Header(std::string_view magic, Revisions revisions, int recordCount,
                            int furtherValue = 0) {
    std::string header(magic);
    protocol::NumberCode::AppendNumber(header, Unsigned(revisions.revision1), 2);
    protocol::NumberCode::AppendNumber(header, Unsigned(revisions.revision2), 2);
    protocol::NumberCode::AppendNumber(header, Unsigned(recordCount), 2);
    protocol::NumberCode::AppendNumber(header, Unsigned(furtherValue), 1);
    return header;
  }

  template <class Record>
  static void AppendRecord(std::string& piece, const Record& record) {
    Encoder encoder{piece};
    Record::Visit(encoder, record);
  }

  // The whole table as pieces of at most perPiece records (the server's
  // split: Record::kFormat.recordsPerDownloadPiece); a table of no records is
  // one bare header.
  template <class Record>
  static std::vector<std::string> Pieces(const std::vector<Record>& records, Revisions revisions,
                                         int perPiece = Record::kFormat.recordsPerDownloadPiece) {
    std::vector<std::string> pieces;
    const int count = static_cast<int>(records.size());
    for (int first = 0; first < count || pieces.empty(); first += perPiece) {
      std::string piece = Header(Record::kFormat.magic, revisions, count);
      for (int i = first; i < std::min(count, first + perPiece); ++i)
        AppendRecord(piece, records[static_cast<std::size_t>(i)]);
      pieces.push_back(std::move(piece));
    }
    return pieces;
  }

 private:
  static std::uint32_t Unsigned(int value) { return static_cast<std::uint32_t>(value); }

  struct Encoder {
    std::string& out;
    void Names(const std::string& name) {
      Length(name);
      out += name;
    }
    void Names(const std::string& name, const std::string& second) {
      Length(name);
      Length(second);
      out += name;
      out += second;
    }
    template <class Field>
    void Number(const Field& field, int width) {
      protocol::NumberCode::AppendNumber(out, static_cast<std::uint32_t>(field), width);
    }
    void Length(const std::string& text) {
      protocol::NumberCode::AppendNumber(out, static_cast<std::uint32_t>(text.size()), 1);
    }
  };
};

}  // namespace sampledata
