/*
 * Stands in for the window a punch command works on. It hands out a set database, prompts and
 * comments flag. It appends each save, icon, button and update call to steps as a string, so a
 * test can check their order. saveSucceeds chooses what SaveDatabase reports.
 */
#pragma once
// A PunchTarget that records every step the commands take, in order.

#include "core/PunchTarget.h"
#include "tests/core/ScriptedPrompts.h"

#include <string>
#include <vector>

namespace hb::test {

class FakePunchTarget : public PunchTarget {
public:
    CDatabase* database = nullptr;
    bool comments = false;
    bool saveSucceeds = true;
    ScriptedPrompts prompts;
    std::vector<std::string> steps;

    CDatabase* OpenDatabase() override { return database; }
    UserPrompts& Prompts() override { return prompts; }
    bool IsCommentsChecked() const override { return comments; }
    bool SaveDatabase() override
    {
        steps.push_back("save");
        return saveSucceeds;
    }
    void ShowPunchIcon(PunchShown state) override { steps.push_back("icon " + Name(state)); }
    void ShowPunchButtons(PunchShown state) override { steps.push_back("buttons " + Name(state)); }
    void UpdateCommandStates() override { steps.push_back("update"); }

private:
    // Any state other than PunchedIn is named "out".
    static std::string Name(PunchShown state) { return state == PunchShown::PunchedIn ? "in" : "out"; }
};

} // namespace hb::test
