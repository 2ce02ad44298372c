#pragma once
// The text of a private initialisation file: lines "[section]" open a section,
// lines "key=value" hold values. Section and key names are found without
// regard to case; every other line is kept byte for byte.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hb {

// The value of the key in the first section of that name, without the white
// space around it and without one pair of matching quotes enclosing it;
// nothing when the section or the key is missing.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section, std::string_view key);

// The key's value, or the default text when the section or key is missing,
// cut to fit a buffer of bufferSize bytes with its terminator.
std::string ProfileString(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view defaultText, std::size_t bufferSize);

// The key's value as a decimal number (see ProfileDecimal), or the default
// when the section or key is missing.
int ProfileInt(std::string_view text, std::string_view section, std::string_view key, int defaultValue);

// The text with the key set to the value: the key's line is replaced, or a
// line is added at the end of the section, or the section is added at the end
// of the text. New lines end like the text's first line (CR LF or LF).
std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

// Decimal conversion of a profile value: leading white space skipped, an
// optional sign, then digits up to the first other character; no digits give
// 0. Values beyond the range of int give its nearest end.
int ProfileDecimal(std::string_view text);

// The leading decimal digits of a value, with nothing allowed before them: a
// blank or a sign first gives 0, as does a value without digits. Values beyond
// the range of int give its largest.
int ProfileLeadingDigits(std::string_view text);

// The first bufferSize - 1 bytes of the text (none for a size of 0), cut
// before a UTF-8 character that would not fit whole.
std::string FitProfileBuffer(std::string_view text, std::size_t bufferSize);

} // namespace hb
