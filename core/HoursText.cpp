#include "HoursText.h"

#include <charconv>
#include <system_error>

namespace hb {

std::string FormatHours(double hours, std::size_t width)
{
    char digits[400]; // the longest fixed-point double with two decimals fits
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, hours, std::chars_format::fixed, 2);
    std::string text(digits, error == std::errc() ? end : digits);
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace hb
