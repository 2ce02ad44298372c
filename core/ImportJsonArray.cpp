/*
 * Turns a JSON import file into an ImportReading. ReadJsonRecords parses the bytes, requires a
 * top-level array, and hands each element to the format's readRecord callback. That callback
 * decides whether the record gives a session, is left out, or refuses the file. OptionalText helps
 * such callbacks read string members.
 */
#include "ImportJsonArray.h"

namespace hb {

ImportReading ReadJsonRecords(std::string_view bytes, std::string_view formatName,
                              const std::function<JsonRecord(const JsonValue& record, const std::string& where)>&
                                  readRecord)
{
    const std::string notThe = "not " + std::string(formatName) + ": ";
    const JsonParse parse = ParseJson(bytes);
    if (!parse.error.empty())
        return ImportReading::Refuse(notThe + parse.error);
    if (!parse.value.Is(JsonValue::Kind::Array))
        return ImportReading::Refuse(notThe + "the file is not a JSON array of records");
    ImportReading reading;
    reading.sessions.reserve(parse.value.items.size());
    for (std::size_t i = 0; i < parse.value.items.size(); ++i) {
        const JsonValue& record = parse.value.items[i];
        const std::string where = "record " + std::to_string(i + 1) + " (line " + std::to_string(record.line) + ")";
        JsonRecord read = readRecord(record, where);
        // The first refusal discards every session already read, so a file is either read whole or
        // refused.
        if (!read.refusal.empty())
            return ImportReading::Refuse(notThe + where + " " + read.refusal);
        if (read.session)
            reading.sessions.push_back(std::move(*read.session));
        else
            reading.skipped.push_back(where + ": left out, " + read.leftOut);
    }
    return reading;
}

bool OptionalText(const JsonValue& record, std::string_view name, std::string& text)
{
    const JsonValue* member = record.Member(name);
    text.clear();
    if (!member || member->Is(JsonValue::Kind::Null))
        return true;
    if (!member->Is(JsonValue::Kind::String))
        return false;
    text = member->text;
    return true;
}

} // namespace hb
