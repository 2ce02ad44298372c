#pragma once
// The array of records that each JSON import format is, with the words
// the readers share to say where a record stands and what is wrong in it.

#include "ImportReading.h"
#include "JsonValue.h"

#include <string>
#include <string_view>

namespace hb {

struct ImportJsonArray {
    JsonValue array;
    std::string error; // the file is not a JSON array
};

// The file as a JSON array; formatName says what the file should have been.
ImportJsonArray ReadImportJsonArray(std::string_view bytes, std::string_view formatName);

// "record 3 (line 12)" of the record at index 2.
std::string RecordWhere(const JsonValue& record, std::size_t index);

// The text of a string member, "" when absent or null; false when it is
// there as something else.
bool OptionalText(const JsonValue& record, std::string_view name, std::string& text);

} // namespace hb
