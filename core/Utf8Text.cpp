#include "core/Utf8Text.h"

#include "core/TextBytes.h"

#include <array>

namespace hb {

namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned bytes map to the C1
// controls of the same value, as the other bytes map to Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Every code point here is below U+10000: two or three bytes of UTF-8.
void AppendCodePoint(std::string& text, char16_t point)
{
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

std::string ToUtf8Text(std::string_view bytes)
{
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendCodePoint(text, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80u] : char16_t(byte));
    }
    return text;
}

std::string ToOneLineText(std::string_view bytes)
{
    const std::string text = ToUtf8Text(bytes);
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool highControl =
            byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (highControl) {
            line += ' ';
            ++i;
        } else {
            line += byte < 0x20 || byte == 0x7F ? ' ' : text[i];
        }
    }
    return line;
}

} // namespace hb
