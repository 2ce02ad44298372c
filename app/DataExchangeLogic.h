#pragma once
// What the data exchange service answers other programs: a project's hours in
// the reporting period, asked for by project name under the service's topic.
// Plain logic, independent of the transport that carries the conversation.

#include "core/Database.h"
#include "platform/bus/DataExchangeNames.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace hb {

enum class ExchangeTransaction {
    Connect,
    ConnectConfirm,
    WildConnect,
    Request,
    AdviseStart,
    AdviseRequest,
    AdviseStop,
    AdviseData,
    Execute,
    Poke,
    Register,
    Unregister,
    Disconnect,
    TransactionComplete,
    Error,
};

// At most this many characters of an item are taken.
inline constexpr std::size_t kExchangeItemLimit = 254;

struct ExchangeAnswer {
    // Connect and advise start: accepted. Request: answered, with the text;
    // a request that is not answered is refused to the client.
    bool accepted = false;
    std::string text;

    friend bool operator==(const ExchangeAnswer&, const ExchangeAnswer&) = default;
};

// Topics are the same without regard to letter case (ASCII letters).
bool SameTopic(std::string_view a, std::string_view b);

// Answers one transaction. serviceTopic is the topic the service was started
// with; database is the open database, or null when none is open. A request
// brings the selected project's open session up to the present.
ExchangeAnswer AnswerExchange(std::string_view serviceTopic, ExchangeTransaction transaction, std::string_view format,
                              std::string_view topic, std::string_view item, CDatabase* database);

} // namespace hb
