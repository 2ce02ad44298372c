/*
 * Collects one choice per merge conflict. m_chosen starts with every slot open and is filled by
 * Choose from the list selection. ShowChoices redraws the list after each change and keeps Merge
 * grayed while any slot is open. OnOK copies the slots into m_choices in conflict order only when
 * all are filled.
 */
#include "dialogs/MergeConflictsDlg.h"

#include <algorithm>

namespace hb {
namespace {

// The prefix shown on each list line; a conflict without a choice gets "[?] ".
std::string ChoiceMark(const std::optional<MergeChoice>& choice)
{
    if (!choice)
        return "[?] ";
    switch (*choice) {
    case MergeChoice::Mine: return "[this computer's] ";
    case MergeChoice::Theirs: return "[the other's] ";
    case MergeChoice::Both: return "[both] ";
    }
    return {};
}

} // namespace

CMergeConflictsDlg::CMergeConflictsDlg()
    : Dialog("MERGECONFLICTS")
{
}

void CMergeConflictsDlg::OnInitDialog()
{
    SetItemText(kIdMergeIntro, "The copies changed the same punches differently in " + m_source +
                                   ". Choose what to keep for each:");
    // Every slot is reset to open each time the dialog opens.
    m_chosen.assign(m_conflicts.size(), std::nullopt);
    ShowChoices();
}

void CMergeConflictsDlg::OnCommand(int id)
{
    switch (id) {
    case kIdMergeKeepMine: Choose(MergeChoice::Mine); break;
    case kIdMergeKeepTheirs: Choose(MergeChoice::Theirs); break;
    case kIdMergeKeepBoth: Choose(MergeChoice::Both); break;
    default: Dialog::OnCommand(id); break;
    }
}

void CMergeConflictsDlg::OnOK()
{
    // While any slot is open, OK returns and the dialog stays, so m_choices never holds a partial
    // set.
    if (std::find(m_chosen.begin(), m_chosen.end(), std::nullopt) != m_chosen.end())
        return;
    m_choices.clear();
    for (const std::optional<MergeChoice>& choice : m_chosen)
        m_choices.push_back(*choice);
    EndDialog(kIdOk);
}

void CMergeConflictsDlg::Choose(MergeChoice choice)
{
    // A negative index (no selection) or an index past the conflicts is ignored.
    const int selected = ListSelection(kIdMergeConflicts);
    if (selected < 0 || static_cast<std::size_t>(selected) >= m_chosen.size())
        return;
    m_chosen[static_cast<std::size_t>(selected)] = choice;
    ShowChoices();
}

// Lists the conflicts with their choices, selects the first one still to
// choose (or keeps the last one selected), and lets Merge go ahead once all
// are chosen.
void CMergeConflictsDlg::ShowChoices()
{
    // The selection is read before the list is rebuilt, so that it can be restored once every
    // conflict is chosen.
    const int selected = ListSelection(kIdMergeConflicts);
    ResetList(kIdMergeConflicts);
    for (std::size_t i = 0; i < m_conflicts.size(); ++i)
        AddListItem(kIdMergeConflicts, ChoiceMark(m_chosen[i]) + m_conflicts[i]);
    const auto open = std::find(m_chosen.begin(), m_chosen.end(), std::nullopt);
    const bool allChosen = open == m_chosen.end();
    // With choices [Mine, open, open], the first open slot, index 1, is selected.
    SetListSelection(kIdMergeConflicts, allChosen ? selected : static_cast<int>(open - m_chosen.begin()));
    EnableItem(kIdOk, allChosen);
}

} // namespace hb
