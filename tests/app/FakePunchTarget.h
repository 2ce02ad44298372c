/*
 * A PunchTarget whose state the test sets directly and whose calls it logs into steps. save
 * returns saveSucceeds; an icon change logs its number; a looks change logs which buttons are
 * pushed; a state update logs "update". The order of entries in steps is the order of the calls.
 */
#pragma once
// A PunchTarget that records every step the commands take, in order.

#include "app/PunchTarget.h"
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
    int punchIcon = 0;
    PunchLooks looks;

    CDatabase* OpenDatabase() override { return database; }
    UserPrompts& Prompts() override { return prompts; }
    bool IsCommentsChecked() const override { return comments; }
    bool SaveDatabase() override
    {
        steps.push_back("save");
        return saveSucceeds;
    }
    void SetPunchIcon(int icon) override
    {
        punchIcon = icon;
        steps.push_back("icon " + std::to_string(icon));
    }
    void SetPunchLooks(PunchLooks l) override
    {
        looks = l;
        // Each button adds its own marker, so a change that pushes only punch-in logs "looks in-"
        // and one that pushes neither logs "looks --".
        steps.push_back(std::string("looks ") + (l.punchInPushed ? "in" : "-") + (l.punchOutPushed ? "out" : "-"));
    }
    void UpdateCommandStates() override { steps.push_back("update"); }
};

} // namespace hb::test
