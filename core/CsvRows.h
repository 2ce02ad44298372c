#pragma once
// The records of an RFC 4180 CSV text (quoted fields may hold commas,
// quotes doubled and line breaks; CRLF or LF between records), each with
// the line it begins on.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

struct CsvRecord {
    std::vector<std::string> fields;
    std::size_t line = 1;
};

struct CsvRows {
    std::vector<CsvRecord> records; // blank lines left out
    std::string error;              // "line 4: ..." when the text is not CSV
};

CsvRows ParseCsv(std::string_view text);

} // namespace hb
