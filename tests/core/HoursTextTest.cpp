#include "core/HoursText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace hb {
namespace {

TEST(FormatHours, FixedTwoDecimalsRightAlignedNeverCut)
{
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

TEST(FormatHours, DecimalPointWhateverTheNumericLocale)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not generated on this machine";
    const std::string text = FormatHours(1.5, 10);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "      1.50");
}

} // namespace
} // namespace hb
