#include "ParseDateTime.h"

#include "RegionalSettings.h"

#include <algorithm>
#include <string>

namespace hb {

namespace {

// Splits a text into tokens: runs of characters outside a separator set that
// may differ from one token to the next. Separators before a token are
// skipped; the one that ends a token is taken with it.
class Tokens {
public:
    explicit Tokens(std::string_view text) : m_rest(text) {}

    std::optional<std::string_view> Next(std::string_view separators)
    {
        const std::size_t start = m_rest.find_first_not_of(separators);
        if (start == std::string_view::npos) {
            m_rest = {};
            return std::nullopt;
        }
        m_rest.remove_prefix(start);
        const std::size_t end = m_rest.find_first_of(separators);
        const std::string_view token = m_rest.substr(0, end);
        m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
        return token;
    }

private:
    std::string_view m_rest;
};

// Leading spaces and tabs skipped, an optional sign, then the digits up to the
// first other character; none give 0. Long digit runs stop growing far beyond
// every valid field, so that no later step can overflow.
int ReadNumber(std::string_view token)
{
    constexpr long kLimit = 1'000'000'000;
    std::size_t i = 0;
    while (i < token.size() && (token[i] == ' ' || token[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        negative = token[i++] == '-';
    long value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i)
        value = std::min(kLimit, value * 10 + (token[i] - '0'));
    return static_cast<int>(negative ? -value : value);
}

std::string Upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

struct MonthDays {
    int days;
    const char* message;
};

MonthDays DaysOf(int month, int year)
{
    static constexpr MonthDays kMonths[12] = {
        {31, "January  has 31  days"},
        {28, "February has 28  days in non-leap years"},
        {31, "March  has 31  days"},
        {30, "April  has 30  days"},
        {31, "May  has 31  days"},
        {30, "June  has 30  days"},
        {31, "July  has 31  days"},
        {31, "August  has 31  days"},
        {30, "September  has 30  days"},
        {31, "October  has 31  days"},
        {30, "November  has 30  days"},
        {31, "December  has 31  days"},
    };
    if (month == 2 && year % 4 == 0)
        return {29, "February has 29  days in leap years"};
    return kMonths[month - 1];
}

std::nullopt_t Refuse(MessageSink& messages, std::string text, const char* caption)
{
    messages.ShowMessage(Message{std::move(text), caption, MessageButtons::Ok, MessageIcon::None});
    return std::nullopt;
}

} // namespace

std::optional<Timestamp> ParseDateTime(std::string_view dateText, std::string_view timeText, MessageSink& messages)
{
    const RegionalSettings s = ReadRegionalSettings();

    Tokens date(dateText);
    const std::string firstSeparators = s.sDate + " ";
    const auto first = date.Next(firstSeparators);
    const auto second = date.Next(s.sDate);
    const auto third = date.Next(s.sDate);
    if (!second || !third)
        return Refuse(messages, "Date format error.", "Error");

    int month = 0;
    int day = 0;
    int year = 0;
    const int a = ReadNumber(*first);
    const int b = ReadNumber(*second);
    const int c = ReadNumber(*third);
    switch (s.iDate) {
    case 0: month = a; day = b; year = c; break;
    case 1: day = a; month = b; year = c; break;
    case 2: year = a; month = b; day = c; break;
    default: return std::nullopt;
    }
    if (month < 1 || month > 12)
        return Refuse(messages, "Month value is out of range.", "Date Error");
    if (year < 1970)
        return Refuse(messages, "Year value is out of range.", "Date Error");
    const MonthDays limit = DaysOf(month, year);
    if (day < 1 || day > limit.days)
        return Refuse(messages, limit.message, "Date Error");

    Tokens time(timeText);
    const std::string timeSeparators = s.sTime + " ";
    const auto hourToken = time.Next(timeSeparators);
    const auto minuteToken = time.Next(timeSeparators);
    if (!minuteToken)
        return Refuse(messages, "Time contains no minutes specifier. Time format is for example, 3:55 PM", "Error");
    int hour = ReadNumber(*hourToken);
    const int minute = ReadNumber(*minuteToken);

    if (s.iTime == 0) {
        // The designator ends at a space or at a time separator other than the first.
        std::string designatorSeparators = s.sTime.empty() ? std::string(" ") : s.sTime;
        designatorSeparators[0] = ' ';
        const auto designator = time.Next(designatorSeparators);
        const std::string typed = designator ? Upper(*designator) : std::string();
        if (designator && typed == Upper(s.s2359)) {
            if (hour != 12)
                hour += 12;
        } else if (designator && typed == Upper(s.s1159)) {
            if (hour == 12)
                hour = 0;
        } else {
            return Refuse(messages,
                          "Times should look like 3" + s.sTime + "55 " + s.s1159 + " or 3" + s.sTime + "55 " + s.s2359,
                          "Error in Time Entry");
        }
    } else if (s.iTime != 1) {
        return std::nullopt;
    }
    if (minute < 0 || minute > 59)
        return Refuse(messages, "Minute value must be in the range 0 to 59.", "FYI");
    if (hour < 0 || hour > 23)
        return Refuse(messages, "Hour value is out of range.", "FYI");

    // -1 is what the conversion gives for a moment it cannot hold, such as one
    // after January 2038; stored, it would read as the last second of 1969.
    const Timestamp result = MakeLocalTime(year, month, day, hour, minute, 0);
    if (result == Timestamp(-1))
        return Refuse(messages, "Year value is out of range.", "Date Error");
    return result;
}

} // namespace hb
