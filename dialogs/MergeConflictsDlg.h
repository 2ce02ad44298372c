#pragma once
// The conflicts of a merge, listed for the user to choose, one by one, which
// version to keep: this computer's, the other copy's, or both. The chosen
// button applies to the conflict selected in the list (the first one without
// a choice when the dialog opens), and the next conflict without a choice is
// selected after it. Merge (OK) ends the dialog only when every conflict has
// a choice; Cancel ends it with nothing chosen.

#include "core/DatabaseMerge.h"
#include "platform/dialogs/Dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace hb {

class CMergeConflictsDlg : public Dialog {
public:
    CMergeConflictsDlg();

    void OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

    // Handed in: what is merged, and one line for each conflict.
    std::string m_source;
    std::vector<std::string> m_conflicts;
    // Handed back after OK: one choice for each conflict.
    MergeChoices m_choices;

private:
    void Choose(MergeChoice choice);
    void ShowChoices();

    std::vector<std::optional<MergeChoice>> m_chosen;
};

} // namespace hb
