#pragma once
// Time away from the computer while punched in: hears from the presence
// watch when the user leaves and comes back and when the computer goes down,
// and runs the return question or the punch out with the user's settings, as
// commands of the window: never while the window is busy.

#include "AwaySettings.h"

#include "core/Absence.h"
#include "platform/presence/PresenceWatch.h"

#include <QTimer>

#include <memory>
#include <optional>

namespace hb {

class CMainWindow;
class Desktop;

class AwayFromDesk : public PresenceListener {
public:
    // Without a watch nothing is reported and the settings say so.
    AwayFromDesk(CMainWindow& window, Desktop& desktop, std::unique_ptr<PresenceWatch> watch);
    ~AwayFromDesk() override;

    AwayFromDesk(const AwayFromDesk&) = delete;
    AwayFromDesk& operator=(const AwayFromDesk&) = delete;

    // Puts the settings in force: the idle threshold and the delay lock.
    void ApplyOptions(const AwayOptions& options);
    const AwayOptions& Options() const { return m_options; }
    PresenceSources Sources() const;

    // PresenceListener
    void UserLeft(AwayCause cause, Timestamp since) override;
    void UserReturned(AwayCause cause, Timestamp at) override;
    void PoweringDown(PowerDown what) override;

    // Whether the user is away now, by any cause.
    bool IsAway() const { return m_absence.IsAway(); }
    bool IsQuestionWaiting() const { return m_waiting.has_value(); }
    // Asks the waiting question now unless the window is still busy; a
    // question that comes while it is waits until it is not, and a power
    // down then punches nothing, so that no session changes under a dialog
    // that shows it.
    void AskWaitingQuestion();

private:
    CMainWindow& m_window;
    Desktop& m_desktop;
    std::unique_ptr<PresenceWatch> m_pWatch;
    AwayOptions m_options;
    AbsenceTracker m_absence;
    std::optional<AwaySpan> m_waiting;
    bool m_asking = false;
    QTimer m_retry;
};

} // namespace hb
