/*
 * Turns presence reports into commands run through the window. Each return goes through the
 * absence tracker, and an absence worth asking about is parked in m_waiting until the window is
 * not busy, with a single-shot timer looking again every ten seconds. A power down punches out
 * only when that setting is on. m_asking keeps a return reported while the question runs from
 * starting a second one.
 */
#include "AwayFromDesk.h"

#include "MainWindow.h"
#include "commands/AwayCommands.h"

namespace hb {
namespace {

// How often a question that waits for the window's command or dialog to end
// looks again.
constexpr int kRetryPeriodMs = 10000;

} // namespace

AwayFromDesk::AwayFromDesk(CMainWindow& window, Desktop& desktop, std::unique_ptr<PresenceWatch> watch)
    : m_window(window)
    , m_desktop(desktop)
    , m_pWatch(std::move(watch))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryPeriodMs);
    QObject::connect(&m_retry, &QTimer::timeout, [this] { AskWaitingQuestion(); });
    if (m_pWatch)
        m_pWatch->SetListener(this);
}

AwayFromDesk::~AwayFromDesk()
{
    if (m_pWatch)
        m_pWatch->SetListener(nullptr);
}

void AwayFromDesk::ApplyOptions(const AwayOptions& options)
{
    m_options = options;
    if (!m_pWatch)
        return;
    // The watch takes seconds, so 10 minutes gives 600; 0 is passed when asking on return is off.
    m_pWatch->SetIdleThreshold(options.askOnReturn ? options.minutes * 60 : 0);
    m_pWatch->HoldPowerDownDelay(options.punchOutOnSleep);
}

PresenceSources AwayFromDesk::Sources() const
{
    return m_pWatch ? m_pWatch->Sources() : PresenceSources{};
}

void AwayFromDesk::UserLeft(AwayCause cause, Timestamp since)
{
    m_absence.Left(cause, since);
}

void AwayFromDesk::UserReturned(AwayCause cause, Timestamp at)
{
    const std::optional<AwaySpan> absence = m_absence.Returned(cause, at);
    // While a question is open, the user is plainly back at it.
    if (!absence || !m_options.askOnReturn || m_asking)
        return;
    m_waiting = absence;
    AskWaitingQuestion();
}

void AwayFromDesk::AskWaitingQuestion()
{
    if (!m_waiting || m_asking)
        return;
    if (m_window.IsBusy()) {
        // A busy window keeps the span in m_waiting; the timer comes back here after ten seconds,
        // and starting it again while it runs only pushes the retry back.
        m_retry.start();
        return;
    }
    const AwaySpan absence = *m_waiting;
    // Cleared before the database check, so a span that AbsenceToAskAbout turns down is dropped
    // rather than retried.
    m_waiting.reset();
    const std::optional<AwaySpan> asked =
        AbsenceToAskAbout(m_window.OpenDatabase(), absence, m_options.minutes * 60);
    if (!asked)
        return;
    m_asking = true;
    m_window.RunOutsideCommand([this, span = *asked](PunchTarget& target) {
        RunReturnQuestion(target, m_desktop, span);
        return TrackerOutcome{};
    });
    m_asking = false;
}

void AwayFromDesk::PoweringDown(PowerDown)
{
    if (!m_options.punchOutOnSleep)
        return;
    m_window.RunOutsideCommand([](PunchTarget& target) {
        PunchOutBeforePowerDown(target);
        return TrackerOutcome{};
    });
}

} // namespace hb
