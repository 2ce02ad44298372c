// The facts of a Hamster database as sessions. Hamster stores its times as
// local time without a zone ("2026-12-12 09:00:00"), read here through the
// C library's zone rules; "activity@category" names the project, as Hamster
// itself writes a fact's activity and category.

#include "ImportReaders.h"
#include "ImportTime.h"

#include "TextBytes.h"

namespace hb {
namespace {

// Why the fact cannot be a session, or "" with the session filled in.
std::string ReadFact(const HamsterFact& fact, ImportedSession& session)
{
    if (!IsValidUtf8(fact.activity) || !IsValidUtf8(fact.category) || !IsValidUtf8(fact.description))
        return "a name or description that is not valid UTF-8";
    if (fact.activity.empty())
        return "no activity to name its project";
    const std::optional<std::int64_t> start = ParseLocalTime(fact.start);
    if (!start)
        return "a start that is not a date and time as 2026-12-12 09:00:00";
    session.start = *start;
    if (fact.end) {
        session.end = ParseLocalTime(*fact.end);
        if (!session.end)
            return "an end that is not a date and time as 2026-12-12 09:00:00";
    }
    session.project = fact.category.empty() ? fact.activity : fact.activity + "@" + fact.category;
    session.description = fact.description;
    return {};
}

} // namespace

ImportReading ReadHamsterFacts(const std::vector<HamsterFact>& facts)
{
    ImportReading reading;
    reading.sessions.reserve(facts.size());
    for (const HamsterFact& fact : facts) {
        ImportedSession session;
        session.where = "fact " + std::to_string(fact.id);
        if (const std::string fault = ReadFact(fact, session); !fault.empty())
            reading.skipped.push_back(session.where + ": left out, " + fault);
        else
            reading.sessions.push_back(std::move(session));
    }
    return reading;
}

} // namespace hb
