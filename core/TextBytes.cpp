/*
 * Checks and walks UTF-8 one sequence at a time: SequenceLength measures the well-formed sequence
 * at the front, IsValidUtf8 steps through the whole text with it, and LimitToCharacters counts
 * characters with the same steps, falling back to bytes when the text is not UTF-8.
 */
#include "core/TextBytes.h"

namespace hb {

namespace {

// Length of the well-formed UTF-8 sequence at the start of text, 0 if none.
std::size_t SequenceLength(std::string_view text)
{
    // The text must hold at least one byte; both callers only call with non-empty text.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // overlong
        if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;  // overlong
        if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    // Only the second byte has a narrowed range: E0 80 80 fails because 80 is below A0.
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

bool IsValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string LimitToCharacters(std::string_view text, std::size_t maxChars)
{
    if (!IsValidUtf8(text))
        return std::string(text.substr(0, maxChars));
    std::size_t end = 0;
    for (std::size_t count = 0; count < maxChars && end < text.size(); ++count)
        end += SequenceLength(text.substr(end));
    return std::string(text.substr(0, end));
}

} // namespace hb
