#pragma once
// A small JSON reader for the files other trackers write: the whole text in,
// a tree of values out, or the line where the text stops being JSON. It is
// bounded: nesting deeper than kMaxJsonDepth is refused, and strings must be
// valid UTF-8 (a \u escape gives UTF-8, a lone surrogate is refused).

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hb {

inline constexpr std::size_t kMaxJsonDepth = 32;

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text; // a string's bytes, or a number as written
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;
    std::size_t line = 1; // where the value begins

    bool Is(Kind k) const { return kind == k; }
    // The member of an object with this name (the first), or null.
    const JsonValue* Member(std::string_view name) const;
};

struct JsonParse {
    JsonValue value;
    std::string error; // "line 3: ..." when the text is not JSON
};

JsonParse ParseJson(std::string_view text);

} // namespace hb
