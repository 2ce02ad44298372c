/*
 * Decides the answer to each data exchange transaction from the service topic, the format and the
 * item. Connect needs only a matching topic, Request also returns the project's hours as text, and
 * AdviseStart only checks that the project exists. Every other transaction gets an empty, refused
 * answer.
 */
#include "DataExchangeLogic.h"

#include "core/HoursText.h"
#include "core/PeriodTotals.h"
#include "core/TextBytes.h"

#include <algorithm>

namespace hb {
namespace {

// ASCII only: bytes outside A to Z, including the bytes of non-ASCII UTF-8 characters, are left as
// they are.
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the conversation names this service's topic and the text format.
bool ServesTopicAndFormat(std::string_view serviceTopic, std::string_view topic, std::string_view format)
{
    return SameTopic(topic, serviceTopic) && format == kExchangeTextFormat;
}

ExchangeAnswer Request(std::string_view serviceTopic, std::string_view format, std::string_view topic,
                       std::string_view item, CDatabase* database)
{
    if (!ServesTopicAndFormat(serviceTopic, topic, format))
        return {};
    // With no open database the request answers 0 hours; the item is cut to kExchangeItemLimit
    // characters before lookup, and a negative total is refused.
    const double hours = database ? ProjectHoursByName(*database, LimitToCharacters(item, kExchangeItemLimit)) : 0.0;
    if (hours < 0.0)
        return {};
    return {true, FormatHours(hours, 8)};
}

ExchangeAnswer AdviseStart(std::string_view serviceTopic, std::string_view format, std::string_view topic,
                           std::string_view item, const CDatabase* database)
{
    if (!ServesTopicAndFormat(serviceTopic, topic, format) || !database)
        return {};
    return {database->FindProject(LimitToCharacters(item, kExchangeItemLimit)) != nullptr, {}};
}

} // namespace

bool SameTopic(std::string_view a, std::string_view b)
{
    // ranges::equal also requires equal lengths, so a topic that is only a prefix of the other
    // does not match.
    return std::ranges::equal(a, b, [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

ExchangeAnswer AnswerExchange(std::string_view serviceTopic, ExchangeTransaction transaction, std::string_view format,
                              std::string_view topic, std::string_view item, CDatabase* database)
{
    switch (transaction) {
    case ExchangeTransaction::Connect:
        return {SameTopic(topic, serviceTopic), {}};
    case ExchangeTransaction::Request:
        return Request(serviceTopic, format, topic, item, database);
    case ExchangeTransaction::AdviseStart:
        return AdviseStart(serviceTopic, format, topic, item, database);
    case ExchangeTransaction::WildConnect: // clients must name the service and the topic
    default:
        return {};
    }
}

} // namespace hb
