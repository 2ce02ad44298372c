#include "ImportJsonArray.h"

namespace hb {

ImportJsonArray ReadImportJsonArray(std::string_view bytes, std::string_view formatName)
{
    JsonParse parse = ParseJson(bytes);
    if (!parse.error.empty())
        return {{}, "not " + std::string(formatName) + ": " + parse.error};
    if (!parse.value.Is(JsonValue::Kind::Array))
        return {{}, "not " + std::string(formatName) + ": the file is not a JSON array of records"};
    return {std::move(parse.value), {}};
}

std::string RecordWhere(const JsonValue& record, std::size_t index)
{
    return "record " + std::to_string(index + 1) + " (line " + std::to_string(record.line) + ")";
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
