#pragma once
// Where other programs find the data exchange service on the session bus.

namespace hb {

inline constexpr char kExchangeBusName[] = "org.hourbook.Hourbook";
inline constexpr char kExchangeObjectPath[] = "/org/hourbook/Hourbook";
inline constexpr char kExchangeInterface[] = "org.hourbook.DataExchange";
// The error a refused request gets.
inline constexpr char kExchangeNotProcessed[] = "org.hourbook.DataExchange.Error.NotProcessed";

} // namespace hb
