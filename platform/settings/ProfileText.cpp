/*
 * Parses and edits INI text in memory, byte by byte, with no file access. Each operation splits
 * the text into lines with their byte offsets, finds the section by its header and the key among
 * the lines up to the next header, both compared without regard to ASCII case, and then either
 * reads the trimmed value or splices a new entry into a copy of the text, leaving every other byte
 * as it was. Numbers are clamped to int and strings are cut to a buffer size without splitting a
 * UTF-8 sequence.
 */
#include "platform/settings/ProfileText.h"

#include <climits>
#include <cstddef>
#include <vector>

namespace hb {

namespace {

// The LF is left out, as lines are already split at it; the CR is included so a CRLF line's CR is
// trimmed away.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

// One line of the text, without its LF; a CR before the LF stays in `text`.
struct Line {
    std::size_t begin;
    std::string_view text;
};

// An empty text gives no lines, and a final LF adds no empty line: "a\nb\n" gives "a" at 0 and "b"
// at 2.
std::vector<Line> SplitLines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        lines.push_back({pos, text.substr(pos, stop - pos)});
        pos = end == std::string_view::npos ? text.size() : end + 1;
    }
    return lines;
}

// The section name of a "[name]" line, trimmed; nothing for other lines. A
// UTF-8 byte order mark before the first line is not part of the name.
std::optional<std::string_view> SectionName(const Line& line)
{
    std::string_view s = line.text;
    // A byte order mark counts only at byte 0 of the text.
    if (line.begin == 0 && s.substr(0, 3) == "\xEF\xBB\xBF")
        s.remove_prefix(3);
    s = Trim(s);
    if (s.empty() || s.front() != '[')
        return std::nullopt;
    // Text after the first "]" is ignored: "[ Main ] x" names "Main".
    const std::size_t close = s.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(s.substr(1, close - 1));
}

// The trimmed key of a "key=value" line; nothing for lines without "=".
std::optional<std::string_view> KeyName(const Line& line)
{
    // Split at the first "=", so a value may hold "=": "a = b=c" has key "a" and value "b=c".
    const std::size_t eq = line.text.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return Trim(line.text.substr(0, eq));
}

std::string_view ValueOf(const Line& line)
{
    // Only called for lines KeyName accepted, so find always finds the "=" here.
    std::string_view v = Trim(line.text.substr(line.text.find('=') + 1));
    // One pair of matching quotes is stripped: 'x' gives x, while 'x" stays whole.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// Index of the first line of the named section's body and one past its last
// line; nothing when the section is missing.
struct SectionRange {
    std::size_t first;
    std::size_t end;
};

std::optional<SectionRange> FindSection(const std::vector<Line>& lines, std::string_view section)
{
    // The first matching header wins; a section of the same name later in the text is never read
    // or written.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name || !EqualNoCase(*name, section))
            continue;
        std::size_t end = i + 1;
        // The body runs to the next header of any name, or to the end of the text.
        while (end < lines.size() && !SectionName(lines[end]))
            ++end;
        return SectionRange{i + 1, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<Line>& lines, SectionRange range, std::string_view key)
{
    for (std::size_t i = range.first; i < range.end; ++i) {
        const auto name = KeyName(lines[i]);
        // The first matching key wins, as for sections.
        if (name && EqualNoCase(*name, key))
            return i;
    }
    return std::nullopt;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t SequenceLength(unsigned char lead)
{
    // UTF-8 lead bytes: 110xxxxx starts 2 bytes, 1110xxxx 3, 11110xxx 4; any other byte counts as
    // 1.
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// The digits at the start of the text, as a number kept just past the range
// of int once it goes beyond it.
long long DigitsValue(std::string_view text)
{
    long long value = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Accumulation stops once the value passes INT_MAX + 1, so "-2147483648" still comes out
        // exact and later digits, though read, cannot overflow long long.
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section, std::string_view key)
{
    const std::vector<Line> lines = SplitLines(text);
    const auto range = FindSection(lines, section);
    if (!range)
        return std::nullopt;
    const auto index = FindKey(lines, *range, key);
    if (!index)
        return std::nullopt;
    return std::string(ValueOf(lines[*index]));
}

std::string ProfileString(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view defaultText, std::size_t bufferSize)
{
    const std::optional<std::string> value = FindProfileValue(text, section, key);
    return FitProfileBuffer(value ? std::string_view(*value) : defaultText, bufferSize);
}

int ProfileInt(std::string_view text, std::string_view section, std::string_view key, int defaultValue)
{
    const std::optional<std::string> value = FindProfileValue(text, section, key);
    return value ? ProfileDecimal(*value) : defaultValue;
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    const std::vector<Line> lines = SplitLines(text);
    // CRLF is chosen only when the first line ends in CR and an LF follows it; a text without any
    // LF is written with plain LF.
    const bool crlf = !lines.empty() && !lines.front().text.empty() && lines.front().text.back() == '\r'
        && lines.front().begin + lines.front().text.size() < text.size();
    const std::string eol = crlf ? "\r\n" : "\n";
    const std::string entry = std::string(key) + "=" + std::string(value);

    std::string out(text);
    const auto range = FindSection(lines, section);
    if (!range) {
        // A missing section goes at the end, after closing an unterminated last line: "[A]\nx=1"
        // with B, y, 2 becomes "[A]\nx=1\n[B]\ny=2\n".
        if (!out.empty() && out.back() != '\n')
            out += eol;
        out += '[';
        out += section;
        out += ']';
        out += eol;
        out += entry;
        out += eol;
        return out;
    }
    if (const auto index = FindKey(lines, *range, key)) {
        const Line& line = lines[*index];
        const bool hadCr = !line.text.empty() && line.text.back() == '\r';
        // Only the bytes before a CR are replaced, so a CRLF line keeps its CR, while its old
        // spacing and quotes are replaced by "key=value".
        const std::size_t length = line.text.size() - (hadCr ? 1 : 0);
        out.replace(line.begin, length, entry);
        return out;
    }
    // A new key goes after the last non-blank line of the section, so that the
    // blank lines that set the next section apart stay where they are.
    std::size_t after = range->first - 1;
    for (std::size_t i = range->first; i < range->end; ++i) {
        if (!Trim(lines[i].text).empty())
            after = i;
    }
    const Line& anchor = lines[after];
    std::size_t insertAt = anchor.begin + anchor.text.size();
    // The anchor has an LF after it unless it is the text's last line.
    if (insertAt < out.size()) {
        ++insertAt; // past the LF
        out.insert(insertAt, entry + eol);
    } else {
        // The last line has no LF, so one is added before the entry.
        out += eol + entry + eol;
    }
    return out;
}

int ProfileDecimal(std::string_view text)
{
    std::size_t i = 0;
    // Leading space and \t through \r are skipped, the same set strtol treats as white space.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Text after the digits is ignored, and no digits give 0: " 42abc" gives 42, "x" gives 0.
    long long value = DigitsValue(text.substr(i));
    if (negative)
        value = -value;
    // Clamped: "99999999999" gives INT_MAX and "-99999999999" gives INT_MIN.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int ProfileLeadingDigits(std::string_view text)
{
    // No white space or sign is skipped here, so "-5" gives 0.
    const long long value = DigitsValue(text);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::string FitProfileBuffer(std::string_view text, std::size_t bufferSize)
{
    // A zero-size buffer has no room even for the terminator.
    if (bufferSize == 0)
        return {};
    std::size_t cut = bufferSize - 1;
    if (cut >= text.size())
        return std::string(text);
    // A cut inside a UTF-8 sequence drops the whole sequence: "a" then 0xC3 0xA9 with bufferSize 3
    // gives cut 2 on 0xA9, the lead found at 1, and just "a".
    if (IsContinuation(static_cast<unsigned char>(text[cut]))) {
        std::size_t lead = cut;
        // Looks back over at most three continuation bytes, the most any sequence has.
        while (lead > 0 && cut - lead < 3 && IsContinuation(static_cast<unsigned char>(text[lead - 1])))
            --lead;
        if (lead > 0) {
            --lead;
            const std::size_t length = SequenceLength(static_cast<unsigned char>(text[lead]));
            // The cut moves only for a well-formed sequence that it really splits; stray
            // continuation bytes are cut where they fall.
            bool whole = length > 1 && lead + length <= text.size() && lead + length > cut;
            for (std::size_t k = lead + 1; whole && k < lead + length; ++k)
                whole = IsContinuation(static_cast<unsigned char>(text[k]));
            if (whole)
                cut = lead;
        }
    }
    return std::string(text.substr(0, cut));
}

} // namespace hb
