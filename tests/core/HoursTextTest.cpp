/*
 * Tests FormatHours, which writes hours with exactly two decimals, padded on the left with spaces
 * to a given width but never cut when the number is wider. It is checked against fixed cases,
 * against std::to_chars over a large mix of values near and away from halves of a hundredth, and
 * under a numeric locale that uses a comma as its decimal separator.
 */
#include "core/HoursText.h"

#include <gtest/gtest.h>

#include "core/Timestamp.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace hb {
namespace {

TEST(FormatHours, FixedTwoDecimalsRightAlignedNeverCut)
{
    // The width is a minimum: 123456.0 at width 8 gives all nine characters. The sign of -0.5 goes
    // inside the padding.
    struct {
        double hours;
        std::size_t width;
        const char* text;
    } const cases[] = {
        {0.0, 8, "    0.00"},       {1.0 / 3.0, 8, "    0.33"}, {0.005, 8, "    0.01"},
        {12345.678, 8, "12345.68"}, {99999.994, 8, "99999.99"}, {123456.0, 8, "123456.00"},
        {-0.5, 8, "   -0.50"},      {-0.5, 10, "     -0.50"},   {1e7, 10, "10000000.00"},
        {0.125, 10, "      0.12"}, // ties go to even, as printf gives them
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatHours(c.hours, c.width), c.text) << c.hours;
}

// Ordinary hours are written without to_chars: they must read the same as
// to_chars rounds them, also next to halfway between two hundredths.
TEST(FormatHours, SameAsToCharsNearAndAwayFromTies)
{
    auto expected = [](double hours) {
        char text[400];
        const auto [end, error] = std::to_chars(text, text + sizeof text, hours, std::chars_format::fixed, 2);
        return std::string(text, end);
    };
    std::vector<double> values;
    // Spans stepped by 7 up to 400000 give hours in the form the program itself produces them.
    for (std::int32_t span = 0; span <= 400000; span += 7)
        values.push_back(SpanToHours(span));
    for (std::int64_t hundredths = 0; hundredths < 200000; hundredths += 37) {
        // Each tie is k + 0.5 hundredths; together with the doubles one step below and above it,
        // it tests rounding on both sides of a midpoint that binary doubles rarely hit exactly.
        const double tie = (static_cast<double>(hundredths) + 0.5) / 100.0;
        values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e9)});
    }
    // The fixed seed makes the random values the same on every run, so a failure can be repeated.
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> small(0.0, 2e6);
    std::uniform_real_distribution<double> large(0.0, 2e9);
    for (int i = 0; i < 100000; ++i)
        values.insert(values.end(), {small(random), large(random)});
    // Hand-picked values: exact binary ties, decimals not exact in binary, values near 1e9, a tiny
    // negative, and negative zero.
    values.insert(values.end(), {0.125, 0.375, 2.675, 1.005, 999999999.995, 1e9 - 0.004, 1e9, 1e9 + 0.005, -0.004, -0.0});
    for (const double hours : values)
        ASSERT_EQ(FormatHours(hours, 0), expected(hours)) << std::hexfloat << hours;
}

TEST(FormatHours, DecimalPointWhateverTheNumericLocale)
{
    // The current locale name is copied into a string, since the pointer setlocale returns can be
    // overwritten by the next call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not generated on this machine";
    const std::string text = FormatHours(1.5, 10);
    // The locale is put back before the check, so a failing expectation cannot leave later tests
    // running in it.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "      1.50");
}

} // namespace
} // namespace hb
