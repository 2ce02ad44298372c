/*
 * Parses a whole JSON text into a JsonValue tree by recursive descent. Document skips three
 * particular leading bytes, reads one value and refuses anything after it except blanks. Value
 * looks at the next character and hands off to Object, Array, String, the literal words or Number,
 * and each of these advances one shared position through the text. SkipSpace counts line breaks as
 * it goes, so each value records its starting line. Each failure throws a JsonFault prefixed with
 * the current line, which ParseJson turns into the error field of its result.
 */
#include "JsonValue.h"

#include "TextBytes.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace hb {

// Scans members in text order, so when a name is duplicated the first one wins.
const JsonValue* JsonValue::Member(std::string_view name) const
{
    for (const auto& [key, value] : members)
        if (key == name)
            return &value;
    return nullptr;
}

namespace {

struct JsonFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    JsonValue Document()
    {
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
            m_pos = 3;
        JsonValue value = Value(0);
        SkipSpace();
        if (m_pos != m_text.size())
            Fail("text after the end of the JSON value");
        return value;
    }

    std::size_t Line() const { return m_line; }

private:
    // The line is the count of line breaks passed so far, so the message points at the line where
    // reading stopped.
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw JsonFault("line " + std::to_string(m_line) + ": " + what);
    }

    // Only space, tab, CR and LF are skipped, and only LF advances the line count, so a CRLF pair
    // counts once.
    void SkipSpace()
    {
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == '\n')
                ++m_line;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++m_pos;
        }
    }

    // Skips blanks and fails at the end of the text, so callers can read the current character
    // without their own bounds check.
    char Peek()
    {
        SkipSpace();
        if (m_pos == m_text.size())
            Fail("the text ends inside a JSON value");
        return m_text[m_pos];
    }

    void Expect(char c)
    {
        if (Peek() != c)
            Fail(std::string("expected '") + c + "'");
        ++m_pos;
    }

    JsonValue Value(std::size_t depth)
    {
        const char c = Peek();
        JsonValue value;
        // Set after Peek has skipped blanks, so it is the line of the value's first character.
        value.line = m_line;
        if (c == '{' || c == '[') {
            // The outermost container is checked at depth 0 and its children at depth 1, so 32
            // nested containers are accepted and a 33rd fails.
            if (depth >= kMaxJsonDepth)
                Fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
            c == '{' ? Object(value, depth + 1) : Array(value, depth + 1);
        } else if (c == '"') {
            value.kind = JsonValue::Kind::String;
            value.text = String();
        } else if (Word("true")) {
            value.kind = JsonValue::Kind::Bool;
            value.boolean = true;
        } else if (Word("false")) {
            value.kind = JsonValue::Kind::Bool;
        } else if (Word("null")) {
            value.kind = JsonValue::Kind::Null;
        } else {
            Number(value);
        }
        return value;
    }

    // substr clamps at the end of the text, so a short tail just fails to match.
    bool Word(std::string_view word)
    {
        if (m_text.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    void Object(JsonValue& value, std::size_t depth)
    {
        value.kind = JsonValue::Kind::Object;
        ++m_pos;
        if (Peek() == '}') {
            ++m_pos;
            return;
        }
        for (;;) {
            if (Peek() != '"')
                Fail("expected a member name in quotes");
            std::string key = String();
            Expect(':');
            value.members.emplace_back(std::move(key), Value(depth));
            if (Peek() == '}') {
                ++m_pos;
                return;
            }
            Expect(',');
        }
    }

    void Array(JsonValue& value, std::size_t depth)
    {
        value.kind = JsonValue::Kind::Array;
        ++m_pos;
        if (Peek() == ']') {
            ++m_pos;
            return;
        }
        for (;;) {
            value.items.push_back(Value(depth));
            if (Peek() == ']') {
                ++m_pos;
                return;
            }
            Expect(',');
        }
    }

    void Number(JsonValue& value)
    {
        const std::size_t start = m_pos;
        // Gathers the longest run of number characters and leaves all checking to from_chars.
        while (m_pos < m_text.size() && std::string_view("+-0123456789.eE").find(m_text[m_pos]) != std::string_view::npos)
            ++m_pos;
        const std::string_view written = m_text.substr(start, m_pos - start);
        const auto [end, fault] = std::from_chars(written.data(), written.data() + written.size(), value.number);
        // Rejects an empty run and a run that from_chars only partly reads, such as "1-2" stopping
        // after the 1. It also rejects a value outside double's range, such as 1e999, and a
        // leading plus.
        if (written.empty() || fault != std::errc() || end != written.data() + written.size() || written[0] == '+')
            Fail("not a JSON value");
        value.kind = JsonValue::Kind::Number;
        // The digits are kept exactly as written beside the parsed double.
        value.text = std::string(written);
    }

    std::uint32_t Hex4()
    {
        if (m_pos + 4 > m_text.size())
            Fail("a \\u escape needs four hex digits");
        std::uint32_t code = 0;
        // Base 16 accepts both letter cases and no sign or prefix, and all four characters must be
        // consumed.
        const auto [end, fault] = std::from_chars(m_text.data() + m_pos, m_text.data() + m_pos + 4, code, 16);
        if (fault != std::errc() || end != m_text.data() + m_pos + 4)
            Fail("a \\u escape needs four hex digits");
        m_pos += 4;
        return code;
    }

    // Encodes one code point in one to four bytes; for example 0xE9 is below 0x800 and becomes
    // 0xC3 0xA9.
    static void AppendUtf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    void Escape(std::string& out)
    {
        if (m_pos == m_text.size())
            Fail("the text ends inside a string");
        const char c = m_text[m_pos++];
        // The two views are parallel: the escape letter's index in simple picks its byte in meant,
        // so 'n' at index 5 gives a line feed.
        const std::string_view simple = "\"\\/bfnrt";
        const std::string_view meant = "\"\\/\b\f\n\r\t";
        if (const std::size_t k = simple.find(c); k != std::string_view::npos) {
            out += meant[k];
            return;
        }
        if (c != 'u')
            Fail(std::string("an unknown escape \\") + c);
        std::uint32_t code = Hex4();
        // A high surrogate must be followed directly by a low one, and the pair combines into one
        // code point. For example, D83D with DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!Word("\\u"))
                Fail("a lone surrogate in a \\u escape");
            const std::uint32_t low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF)
                Fail("a lone surrogate in a \\u escape");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            Fail("a lone surrogate in a \\u escape");
        }
        AppendUtf8(out, code);
    }

    std::string String()
    {
        ++m_pos;
        std::string out;
        for (;;) {
            // Copies runs between quote, backslash and newline in bulk. These are single ASCII
            // bytes that cannot occur inside a multi-byte sequence, so cutting there never splits
            // a character that IsValidUtf8 then checks.
            const std::size_t run = m_text.find_first_of("\"\\\n", m_pos);
            if (run == std::string_view::npos)
                Fail("the text ends inside a string");
            const std::string_view plain = m_text.substr(m_pos, run - m_pos);
            for (const char c : plain)
                if (static_cast<unsigned char>(c) < 0x20)
                    Fail("a control character inside a string");
            if (!IsValidUtf8(plain))
                Fail("a string that is not valid UTF-8");
            out += plain;
            m_pos = run + 1;
            if (m_text[run] == '"')
                return out;
            // Refusing raw line breaks inside strings means SkipSpace sees every line break, which
            // keeps the line count exact.
            if (m_text[run] == '\n')
                Fail("a line break inside a string");
            Escape(out);
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_line = 1;
};

} // namespace

JsonParse ParseJson(std::string_view text)
{
    Parser parser(text);
    try {
        // Only JsonFault is caught; on failure the value is left default and the error carries the
        // message.
        return {parser.Document(), {}};
    } catch (const JsonFault& fault) {
        return {{}, fault.what()};
    }
}

} // namespace hb
