#pragma once
// Time away from the computer: what took the user away, the span of one
// absence, and whether the selected project ran through it long enough to ask
// about it when the user comes back.

#include "Database.h"
#include "Timestamp.h"

#include <array>
#include <optional>

namespace hb {

// The minutes away after which coming back is asked about: by default, and
// at most.
inline constexpr int kDefaultAwayMinutes = 10;
inline constexpr int kMaxAwayMinutes = 24 * 60;

// What keeps the user away: no input for a while, the screen locked, the
// computer asleep. Several can hold at once.
enum class AwayCause { Idle, Locked, Asleep };

struct AwaySpan {
    Timestamp from;
    Timestamp to;
    TimeSpan Length() const { return to - from; }
    friend bool operator==(const AwaySpan&, const AwaySpan&) = default;
};

// One absence lasts from the first cause that took the user away (the
// earliest moment any of them reports) until the last of them has ended.
class AbsenceTracker {
public:
    void Left(AwayCause cause, Timestamp since);
    // The whole absence when this ends the last cause; nothing while another
    // cause still holds the user away, or when this cause did not.
    std::optional<AwaySpan> Returned(AwayCause cause, Timestamp at);
    bool IsAway() const;

private:
    std::array<bool, 3> m_causes{};
    Timestamp m_since;
};

// The part of the absence during which the selected project was punched in
// (from its punch-in time at the latest), when that part lasts at least
// `minimum` seconds; nothing otherwise, and nothing when no project of the
// database is selected and punched in.
std::optional<AwaySpan> AbsenceToAskAbout(const CDatabase* database, AwaySpan absence, TimeSpan minimum);

} // namespace hb
