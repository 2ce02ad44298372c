/*
 * A thin adapter: each override forwards to the CMainWindow it holds, and the target keeps no
 * state of its own.
 */
#pragma once
// The main window as the Edit and Options commands see it.

#include "app/commands/EditCommandTarget.h"

namespace hb {

class CMainWindow;

class WindowEditTarget : public EditCommandTarget {
public:
    explicit WindowEditTarget(CMainWindow& window) : m_window(window) {}

    CDatabase* OpenDatabase() override;
    std::string DatabasePath() const override;
    bool SaveDatabase() override;
    void FillProjectList() override;
    Desktop& GetDesktop() override;
    void RunPunchOutCommand() override;
    std::int16_t IconLabelLength() const override;
    void SetIconLabelLength(std::int16_t length) override;
    void SetReminderInterval(std::int32_t seconds) override;

private:
    // Held by reference, not owned: the window must outlive the target, which each command makes
    // as a local for one call.
    CMainWindow& m_window;
};

} // namespace hb
