/*
 * Keeps the state of a dialog's controls in a map by id, seeded from its template, and routes
 * presses and typing through the virtual handlers. Setters and button presses report each change
 * to the attached view, if any, through Changed; TypeText does not. Ending is one-way: the first
 * EndDialog fixes the result, and later presses do nothing.
 */
#include "platform/dialogs/Dialog.h"

#include "core/TextBytes.h"

#include <stdexcept>

namespace hb {

namespace {

bool IsButton(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultButton || kind == ControlKind::CheckBox
        || kind == ControlKind::RadioButton;
}

const DialogTemplate& NamedTemplate(std::string_view name)
{
    const DialogTemplate* found = FindDialogTemplate(name);
    if (!found)
        throw std::logic_error("no dialog template named " + std::string(name));
    return *found;
}

} // namespace

Dialog::Dialog(std::string_view templateName)
    : Dialog(NamedTemplate(templateName))
{
}

Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : m_pTemplate(&dialogTemplate)
{
    for (const ControlTemplate& control : m_pTemplate->controls) {
        // Controls without an id get no state; a duplicate id shares one entry, whose kind, text
        // and flags the later template control overwrites.
        if (control.id == kNoControlId)
            continue;
        ControlState& state = m_controls[control.id];
        state.kind = control.kind;
        state.text = control.text;
        state.enabled = !control.disabled;
        state.readOnly = control.readOnly;
    }
}

Dialog::~Dialog() = default;

void Dialog::OnInitDialog() {}

void Dialog::OnOK()
{
    EndDialog(kIdOk);
}

void Dialog::OnCancel()
{
    EndDialog(kIdCancel);
}

void Dialog::OnCommand(int id)
{
    if (id == kIdOk)
        OnOK();
    else if (id == kIdCancel)
        OnCancel();
}

void Dialog::EndDialog(int result)
{
    // A second call is ignored, so the first result stands and the view hears of the end once.
    if (m_ended)
        return;
    m_ended = true;
    m_result = result;
    if (m_pView)
        m_pView->DialogEnded(result);
}

void Dialog::Press(int id)
{
    if (m_ended)
        return;
    // Escape and the close box cancel every dialog, also one without a
    // Cancel button of its own.
    if (id == kIdCancel && !HasItem(kIdCancel)) {
        // This fallback calls OnCancel directly, so OnCommand never sees it.
        OnCancel();
        return;
    }
    const auto found = m_controls.find(id);
    // Unknown ids, disabled controls and controls that are no buttons, such as edit fields, do
    // nothing.
    if (found == m_controls.end() || !found->second.enabled || !IsButton(found->second.kind))
        return;
    ControlState& state = found->second;
    if (state.kind == ControlKind::CheckBox) {
        // Any nonzero mark, such as 2 set through SetCheckState, flips to 0.
        state.check = state.check ? 0 : 1;
        Changed(id);
    } else if (state.kind == ControlKind::RadioButton) {
        // All radio buttons of the dialog form one group, and only those whose mark changes are
        // reported: with 10 checked, Press(12) reports 10 and 12 but not 11.
        for (auto& [otherId, other] : m_controls) {
            if (other.kind == ControlKind::RadioButton && other.check != (otherId == id ? 1 : 0)) {
                other.check = otherId == id ? 1 : 0;
                Changed(otherId);
            }
        }
    }
    // The handler runs after the marks changed, so it reads the new state.
    OnCommand(id);
}

void Dialog::TypeText(int id, std::string_view text)
{
    ControlState& state = State(id);
    // A control of another kind, disabled or read-only, keeps its text silently.
    if (state.kind != ControlKind::Edit || !state.enabled || state.readOnly)
        return;
    state.text = text;
}

const std::string& Dialog::ItemText(int id) const
{
    return State(id).text;
}

std::string Dialog::ReadItemText(int id, std::size_t room) const
{
    // Room 0 gives an empty text; room 256 allows at most 255 characters.
    return LimitToCharacters(State(id).text, room == 0 ? 0 : room - 1);
}

void Dialog::SetItemText(int id, std::string_view text)
{
    State(id).text = text;
    Changed(id);
}

int Dialog::CheckState(int id) const
{
    return State(id).check;
}

void Dialog::SetCheckState(int id, int state)
{
    State(id).check = state;
    Changed(id);
}

bool Dialog::IsItemEnabled(int id) const
{
    return State(id).enabled;
}

void Dialog::EnableItem(int id, bool enabled)
{
    State(id).enabled = enabled;
    Changed(id);
}

const std::vector<std::string>& Dialog::ListItems(int id) const
{
    return ListState(id).items;
}

void Dialog::ResetList(int id)
{
    ControlState& state = ListState(id);
    state.items.clear();
    state.selection = -1;
    Changed(id);
}

void Dialog::AddListItem(int id, std::string_view text)
{
    ListState(id).items.emplace_back(text);
    Changed(id);
}

int Dialog::ListSelection(int id) const
{
    return ListState(id).selection;
}

void Dialog::SetListSelection(int id, int index)
{
    ControlState& state = ListState(id);
    // An index out of range, such as 3 in a two-item list, clears the selection instead of
    // failing.
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < state.items.size();
    state.selection = inRange ? index : -1;
    Changed(id);
}

bool Dialog::HasItem(int id) const
{
    return m_controls.count(id) != 0;
}

Dialog::ControlState& Dialog::State(int id)
{
    const auto found = m_controls.find(id);
    if (found == m_controls.end())
        throw std::out_of_range("dialog " + m_pTemplate->name + " has no control " + std::to_string(id));
    return found->second;
}

const Dialog::ControlState& Dialog::State(int id) const
{
    // The const overloads share the lookup and its exception through const_cast; the non-const
    // lookup changes nothing.
    return const_cast<Dialog*>(this)->State(id);
}

Dialog::ControlState& Dialog::ListState(int id)
{
    ControlState& state = State(id);
    if (state.kind != ControlKind::ListBox)
        throw std::invalid_argument("control " + std::to_string(id) + " of dialog " + m_pTemplate->name
                                    + " is not a list box");
    return state;
}

const Dialog::ControlState& Dialog::ListState(int id) const
{
    return const_cast<Dialog*>(this)->ListState(id);
}

void Dialog::Changed(int id)
{
    if (m_pView)
        m_pView->ControlChanged(id);
}

} // namespace hb
