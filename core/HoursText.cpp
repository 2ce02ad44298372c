#include "HoursText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace hb {

namespace {

// Below a billion hours every halfway point between two hundredths is a
// double, and the product with 100 rounds monotonically: it lies on the same
// side of each halfway point as the exact product, or on the point itself.
constexpr double kQuickLimit = 1e9;

// The text of a count of hundredths: "12.34", "0.05".
std::size_t WriteHundredths(std::uint64_t hundredths, char* out)
{
    char reversed[24];
    std::size_t n = 0;
    reversed[n++] = static_cast<char>('0' + hundredths % 10);
    reversed[n++] = static_cast<char>('0' + hundredths / 10 % 10);
    reversed[n++] = '.';
    std::uint64_t whole = hundredths / 100;
    do {
        reversed[n++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = reversed[n - 1 - i];
    return n;
}

} // namespace

std::string FormatHours(double hours, std::size_t width)
{
    char digits[400]; // the longest fixed-point double with two decimals fits
    std::size_t length = 0;
    const double scaled = hours * 100.0;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    if (!std::signbit(hours) && hours < kQuickLimit && fraction != 0.5) {
        length = WriteHundredths(static_cast<std::uint64_t>(below) + (fraction > 0.5 ? 1 : 0), digits);
    } else {
        // Negative hours, ties and large values: to_chars rounds the exact
        // value as printf does.
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, hours, std::chars_format::fixed, 2);
        length = error == std::errc() ? static_cast<std::size_t>(end - digits) : 0;
    }
    std::string text(digits, length);
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace hb
