#pragma once
// Where other programs find the data exchange service on the session bus, and
// the topic and format they name in a conversation with it.

#include <string>

namespace hb {

inline constexpr char kExchangeBusName[] = "org.hourbook.Hourbook";
inline constexpr char kExchangeObjectPath[] = "/org/hourbook/Hourbook";
inline constexpr char kExchangeInterface[] = "org.hourbook.DataExchange";
// The error a refused request gets.
inline constexpr char kExchangeNotProcessed[] = "org.hourbook.DataExchange.Error.NotProcessed";

// The one data format: plain text.
inline constexpr char kExchangeTextFormat[] = "text/plain";
// The topic when no database path was saved.
inline constexpr char kUntitledTopic[] = "Untitled";

// The service's topic: the database path saved at start-up, or "Untitled".
inline std::string ExchangeTopic(const std::string& savedDatabasePath)
{
    return savedDatabasePath.empty() ? kUntitledTopic : savedDatabasePath;
}

} // namespace hb
