#pragma once
// A dialog: a class built on a named template whose handlers can be driven
// directly. The dialog keeps the state of its controls (text, check mark,
// enabled, list items) by control id; the real desktop mirrors that state in
// widgets and feeds the user's typing and clicks back through TypeText and
// Press, the scripted desktop of the tests calls the same two operations.

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

// Room of the buffer a text is read back into, terminator included: a text
// read back with room for 255 characters uses 256.
inline constexpr std::size_t kTextRoom = 256;

// What a desktop attaches to a dialog to hear about changes that the dialog's
// own code makes, so that it can show them.
class DialogView {
public:
    virtual ~DialogView() = default;
    virtual void ControlChanged(int id) = 0;
    virtual void DialogEnded(int result) = 0;
};

class Dialog {
public:
    // Takes the controls' initial state from the template of this name;
    // throws std::logic_error when no template has the name.
    explicit Dialog(std::string_view templateName);
    // Built on a template of its own, which must outlive the dialog.
    explicit Dialog(const DialogTemplate& dialogTemplate);
    virtual ~Dialog();

    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    const DialogTemplate& Template() const { return *m_pTemplate; }

    // Handlers. OnInitDialog runs once when the dialog opens. OnCommand gets
    // every button press (push, check and radio buttons); the default sends
    // 1 to OnOK, 2 to OnCancel and ignores other ids.
    virtual void OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnCommand(int id);

    // Ends the dialog with this result (1 OK, 2 Cancel, or another id).
    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    int Result() const { return m_result; }

    // The user's actions. Press runs the handler of a button (push, check or
    // radio) when it exists and is enabled and the dialog has not ended; a
    // check box flips its mark first, a radio button checks itself and clears
    // the other radio buttons of the dialog. Pressing anything else does
    // nothing. TypeText replaces the text of an enabled, writable field as
    // typed. Escape and the close box are Press(kIdCancel).
    void Press(int id);
    void TypeText(int id, std::string_view text);

    // Control state by id. An id that the template does not hold throws
    // std::out_of_range: it is a fault in the dialog's code.
    const std::string& ItemText(int id) const;
    // The text as read back into a buffer of `room` bytes' worth of
    // characters: at most room - 1 characters, never cut inside a character.
    std::string ReadItemText(int id, std::size_t room = kTextRoom) const;
    void SetItemText(int id, std::string_view text);

    int CheckState(int id) const;        // 0 clear, 1 checked
    void SetCheckState(int id, int state);

    bool IsItemEnabled(int id) const;
    void EnableItem(int id, bool enabled);

    // List operations on a control that is not a list box throw
    // std::invalid_argument.
    const std::vector<std::string>& ListItems(int id) const;
    void ResetList(int id);
    void AddListItem(int id, std::string_view text);
    int ListSelection(int id) const;     // -1: none
    void SetListSelection(int id, int index);

    bool HasItem(int id) const;

    // The desktop that shows the dialog attaches itself while it does.
    void AttachView(DialogView* view) { m_pView = view; }

private:
    struct ControlState {
        ControlKind kind = ControlKind::Label;
        std::string text;
        int check = 0;
        bool enabled = true;
        bool readOnly = false;
        std::vector<std::string> items;
        int selection = -1;
    };

    ControlState& State(int id);
    const ControlState& State(int id) const;
    ControlState& ListState(int id);
    const ControlState& ListState(int id) const;
    void Changed(int id);

    const DialogTemplate* m_pTemplate;
    std::map<int, ControlState> m_controls;
    DialogView* m_pView = nullptr;
    bool m_ended = false;
    int m_result = 0;
};

} // namespace hb
