#pragma once
// The project editor: shows one session of the selected project at a time,
// steps through the sessions with Next and Back, corrects, adds and deletes
// them, and renames the project.
//
// It walks the project's sessions from the front (newest) to the back and
// keeps a cursor: the session that the next Next or Back shows. Both buttons
// share the cursor, so the first press after a change of direction still
// moves one session the old way.

#include "dialogs/EditProjectHost.h"
#include "platform/dialogs/Dialog.h"

#include "core/Project.h"

namespace hb {

class Desktop;

class CEditProjectDlg : public Dialog {
public:
    CEditProjectDlg(Desktop& desktop, EditProjectHost& host);

    void OnInitDialog() override;
    // Button 1 "&Enter Change" (and Enter in a field) commits and saves
    // without closing the dialog.
    void OnOK() override;
    void OnCommand(int id) override;

    // What the editor works on; for the caller's and tests' inspection.
    const CProject* EditedProject() const { return m_pProject; }
    const CSession* ShownSession() const { return m_pShown; }
    // The session the cursor designates, or nullptr for none.
    const CSession* CursorSession() const;

private:
    using Position = CProject::Sessions::iterator;

    void Load();
    void Show();
    bool Commit();
    void Next();
    void Back();
    void AddNew();
    void Delete();
    void EnterChange();
    void SaveIfPossible();
    void Tell(const char* text, const char* caption);

    Desktop& m_desktop;
    EditProjectHost& m_host;
    CProject* m_pProject = nullptr;
    CSession* m_pShown = nullptr;
    Position m_cursor; // the end of m_sessions stands for none
};

} // namespace hb
