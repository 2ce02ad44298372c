#pragma once
// The array of records that each JSON import format is, with the words
// the readers share to say where a record stands and what is wrong in it.

#include "ImportReading.h"
#include "JsonValue.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hb {

// What a reader makes of one record: its session, the reason it is left
// out (the file goes on), or the reason the whole file is refused.
struct JsonRecord {
    std::optional<ImportedSession> session;
    std::string leftOut;
    std::string refusal;

    static JsonRecord Refuse(std::string why) { return {std::nullopt, {}, std::move(why)}; }
    static JsonRecord LeaveOut(std::string why) { return {std::nullopt, std::move(why), {}}; }
};

// Reads the file's JSON array record by record with readRecord, which is
// given where the record stands ("record 3 (line 12)"). A refusal refuses
// the file, naming the format the file should have been and the record.
ImportReading ReadJsonRecords(std::string_view bytes, std::string_view formatName,
                              const std::function<JsonRecord(const JsonValue& record, const std::string& where)>&
                                  readRecord);

// The text of a string member, "" when absent or null; false when it is
// there as something else.
bool OptionalText(const JsonValue& record, std::string_view name, std::string& text);

} // namespace hb
