// The program's dialog templates. Controls are listed in creation order, which
// is also the order the Tab key moves through them. Positions and sizes are in
// dialog units.

#include "resources/DialogTemplate.h"
#include "resources/ResourceIds.h"

namespace hb {

namespace {

using K = ControlKind;
// Short names for the two non-default alignments the labels below use.
constexpr TextAlign kRight = TextAlign::Right;
constexpr TextAlign kCenter = TextAlign::Center;

// The brace order follows ControlTemplate's fields: id, kind, text, x, y, width, height, align;
// readOnly and disabled stay false.
ControlTemplate Label(int id, std::string text, int x, int y, int w, int h, TextAlign align = TextAlign::Left)
{
    return {id, K::Label, std::move(text), x, y, w, h, align};
}

// An edit field starts with no text.
ControlTemplate Edit(int id, int x, int y, int w, int h)
{
    return {id, K::Edit, {}, x, y, w, h};
}

// Sets only readOnly; every value field of the status box is one of these.
ControlTemplate ReadOnlyEdit(int id, int x, int y, int w, int h)
{
    ControlTemplate control = Edit(id, x, y, w, h);
    control.readOnly = true;
    return control;
}

// Sets only disabled, so the field is grayed when the dialog opens; each date-format hint uses
// one.
ControlTemplate DisabledEdit(int id, int x, int y, int w, int h)
{
    ControlTemplate control = Edit(id, x, y, w, h);
    control.disabled = true;
    return control;
}

// This and the helpers below differ only in kind; none sets alignment, so their align stays Left.
ControlTemplate Button(int id, std::string text, int x, int y, int w, int h)
{
    return {id, K::PushButton, std::move(text), x, y, w, h};
}

ControlTemplate DefaultButton(int id, std::string text, int x, int y, int w, int h)
{
    return {id, K::DefaultButton, std::move(text), x, y, w, h};
}

ControlTemplate Check(int id, std::string text, int x, int y, int w, int h)
{
    return {id, K::CheckBox, std::move(text), x, y, w, h};
}

ControlTemplate Radio(int id, std::string text, int x, int y, int w, int h)
{
    return {id, K::RadioButton, std::move(text), x, y, w, h};
}

ControlTemplate Group(int id, std::string text, int x, int y, int w, int h)
{
    return {id, K::GroupBox, std::move(text), x, y, w, h};
}

// Sets name, caption, position, size and controls. The font stays 8-point MS Sans Serif and the
// dialog stays modal unless the caller changes the result, as the about and printing boxes do.
DialogTemplate Modal(std::string name, std::string caption, int x, int y, int w, int h,
                     std::vector<ControlTemplate> controls)
{
    DialogTemplate dialog;
    dialog.name = std::move(name);
    dialog.caption = std::move(caption);
    dialog.x = x;
    dialog.y = y;
    dialog.width = w;
    dialog.height = h;
    dialog.controls = std::move(controls);
    return dialog;
}

// Builds the templates in this order; FindDialogTemplate returns the first one with a given name,
// so a repeated name here would hide the later template.
std::vector<DialogTemplate> BuildTemplates()
{
    std::vector<DialogTemplate> all;

    // The edit comes first, so it leads the Tab order although its label sits to its left; OK is
    // listed after Cancel although it is placed to the left of it.
    all.push_back(Modal("NEWDIALOG", "Create a New Database for Projects", 6, 18, 168, 75, {
        Edit(kIdNewDatabaseName, 75, 15, 89, 12),
        Label(kNoControlId, "Database Name", 5, 16, 62, 12),
        Button(kIdCancel, "&CANCEL", 103, 45, 40, 18),
        DefaultButton(kIdOk, "&OK", 26, 45, 40, 17),
    }));

    // The label is right-aligned in a 50-unit box ending at x 50, eight units before the edit at
    // 58.
    all.push_back(Modal("NEWPROJECT", "Enter New Project Name", 6, 18, 160, 96, {
        Label(kIdNewProjectLabel, "Project Name", 0, 15, 50, 8, kRight),
        Edit(kIdNewProjectName, 58, 14, 94, 12),
        DefaultButton(kIdOk, "&Insert New Project ", 39, 39, 80, 14),
        Button(kIdCancel, "&Cancel", 57, 65, 40, 14),
    }));

    // Enter in the comment field presses the default OK button.
    all.push_back(Modal("SESSIONCOMMENT", "Comment on Work Session", 6, 18, 160, 71, {
        Label(kIdSessionCommentLabel, "Enter a short description of the work session.", 7, 10, 150, 8),
        Edit(kIdSessionComment, 8, 24, 143, 14),
        DefaultButton(kIdOk, "&OK", 21, 46, 40, 14),
        Button(kIdCancel, "Cancel", 95, 46, 40, 14),
    }));

    // Three centered labels share one 180-unit column at x 5; with the 190-unit width this leaves
    // 5 units on each side.
    DialogTemplate about = Modal("ABOUTBOX", "About Hourbook", 34, 22, 190, 69, {
        Label(kNoControlId, "A personal time logger", 5, 6, 180, 8, kCenter),
        Label(kNoControlId, "Hourbook Version 2.0", 5, 18, 180, 8, kCenter),
        Label(kNoControlId, "Punch in, punch out, and see where the hours went.", 5, 30, 180, 8, kCenter),
        DefaultButton(kIdOk, "&OK", 79, 45, 32, 14),
    });
    // Only the font name changes; fontPoints stays 8.
    about.fontName = "System";
    all.push_back(std::move(about));

    // A project name field, then a group box from y 34 to 140 that holds the session fields and
    // the four navigation buttons at y 112, then the change, help and done buttons below it. Done
    // carries kIdCancel rather than an id of its own.
    all.push_back(Modal("EDITPROJECT", "Edit Project", 7, 19, 311, 210, {
        Label(kIdEditProjectNameLabel, "Project Name", 29, 15, 53, 8, kRight),
        Edit(kIdEditProjectName, 86, 14, 169, 12),
        Group(kIdEditSessionGroup, "Session", 19, 34, 271, 106),
        Label(kIdEditDescriptionLabel, "Short Description", 25, 59, 57, 8, kRight),
        Edit(kIdEditDescription, 87, 56, 195, 12),
        Label(kIdEditInDateLabel, "Punch In Date", 26, 74, 56, 8, kRight),
        Edit(kIdEditInDate, 87, 72, 76, 12),
        Label(kIdEditInTimeLabel, "Punch in Time", 170, 75, 53, 8, kRight),
        Edit(kIdEditInTime, 231, 72, 50, 12),
        Label(kIdEditOutDateLabel, "Punch Out Date", 30, 90, 53, 8),
        Edit(kIdEditOutDate, 87, 88, 76, 12),
        Label(kIdEditOutTimeLabel, "Punch Out Time", 169, 90, 55, 8, kRight),
        Edit(kIdEditOutTime, 231, 88, 50, 12),
        Button(kIdEditNext, "&Next", 43, 112, 40, 14),
        Button(kIdEditBack, "&Back", 96, 112, 40, 14),
        Button(kIdEditAddNew, "&Add New", 150, 112, 40, 14),
        Button(kIdEditDelete, "&Delete", 206, 112, 40, 14),
        DefaultButton(kIdOk, "&Enter Change", 79, 151, 51, 14),
        Button(kIdEditHelp, "&Help", 136, 151, 40, 14),
        Button(kIdCancel, "&Done", 182, 151, 40, 14),
        Label(kIdEditHintLabel, "Note that the date format is:", 63, 184, 103, 8, kRight),
        DisabledEdit(kIdEditDateHint, 175, 182, 65, 12),
    }));

    // The seven buttons stand in one column at x 249, 18 units apart from y 5 to 113; the last
    // ends at 127, inside the 133-unit height.
    all.push_back(Modal("REPORTPERIODDLG", "Redefine Reporting Period", 6, 18, 303, 133, {
        Label(kIdPeriodStartLabel, "All time logged after", 7, 6, 74, 8),
        Edit(kIdPeriodStartDate, 90, 5, 87, 12),
        Edit(kIdPeriodStartTime, 187, 5, 44, 12),
        Label(kIdPeriodEndLabel, "and logged before", 6, 30, 69, 8),
        Edit(kIdPeriodEndDate, 90, 29, 87, 12),
        Edit(kIdPeriodEndTime, 187, 29, 44, 12),
        Label(kIdPeriodNote1, "will be used to generate reports and DDE messages. Edit the dates and", 5, 55, 238, 8),
        Label(kIdPeriodNote2, "times in the boxes if desired. Date format is:", 5, 78, 147, 8),
        DisabledEdit(kIdPeriodDateHint, 153, 77, 58, 12),
        Label(kIdPeriodNote3, "Any values you enter will remain valid until you quit Hourbook.", 6, 101, 232, 8),
        DefaultButton(kIdOk, "&OK", 249, 5, 40, 14),
        Button(kIdCancel, "&Cancel", 249, 23, 40, 14),
        Button(kIdPeriodDay, "&Day", 249, 41, 40, 14),
        Button(kIdPeriodWeek, "&Week", 249, 59, 40, 14),
        Button(kIdPeriodMonth, "&Month", 249, 77, 40, 14),
        Button(kIdPeriodYear, "&Year", 249, 95, 40, 14),
        Button(kIdPeriodNow, "&Now", 249, 113, 40, 14),
    }));

    // Read-only fields and a single Cancel button only, so the dialog shows values and has nothing
    // to accept.
    all.push_back(Modal("STATUSBOX", "Status", 19, 19, 236, 116, {
        Label(kIdStatusDateLabel, "Date:", 10, 7, 49, 12, kRight),
        ReadOnlyEdit(kIdStatusDate, 66, 4, 161, 12),
        Label(kIdStatusTimeLabel, "Time:", 9, 21, 50, 12, kRight),
        ReadOnlyEdit(kIdStatusTime, 66, 18, 161, 12),
        Label(kIdStatusDatabaseLabel, "Open Database:", 0, 35, 59, 12, kRight),
        ReadOnlyEdit(kIdStatusDatabase, 66, 32, 161, 12),
        Label(kIdStatusFileLabel, "File Name:", 8, 49, 51, 12, kRight),
        ReadOnlyEdit(kIdStatusFile, 66, 46, 161, 12),
        Label(kIdStatusPunchedInLabel, "Punched in at:", 0, 63, 59, 12, kRight),
        ReadOnlyEdit(kIdStatusPunchedIn, 66, 60, 161, 12),
        Label(kIdStatusProjectLabel, "Active Project:", 1, 77, 58, 12, kRight),
        ReadOnlyEdit(kIdStatusProject, 66, 74, 161, 12),
        Button(kIdCancel, "&Cancel", 104, 97, 40, 14),
    }));

    // Two radio buttons choose the scope; the cutoff is a date field and a time field side by
    // side.
    all.push_back(Modal("PURGEPROJECT", "Purge Database", 13, 21, 272, 107, {
        Radio(kIdPurgeSelected, "Purge only the selected project.", 13, 12, 122, 10),
        Radio(kIdPurgeAll, "Purge all projects in the database.", 137, 12, 129, 10),
        Label(kIdPurgeBeforeLabel, "Purge all time logged before", 15, 30, 100, 8, kRight),
        Edit(kIdPurgeDate, 125, 29, 67, 12),
        Edit(kIdPurgeTime, 211, 29, 45, 12),
        DefaultButton(kIdOk, "&OK", 79, 54, 40, 14),
        Button(kIdCancel, "&Cancel", 161, 54, 40, 14),
        Label(kIdPurgeHintLabel, "Note that the date format is:", 44, 86, 101, 8, kRight),
        DisabledEdit(kIdPurgeDateHint, 148, 84, 56, 12),
    }));

    // The 29-unit number field sits at x 133, just right of its 130-unit label.
    all.push_back(Modal("ICONLABELLENGTH", "Icon Label Length", 6, 18, 168, 59, {
        Label(kIdIconLengthLabel, "Enter maximum number of characters", 2, 11, 130, 8),
        Edit(kIdIconLength, 133, 10, 29, 12),
        DefaultButton(kIdOk, "OK", 26, 34, 40, 14),
        Button(kIdCancel, "Cancel", 98, 34, 40, 14),
    }));

    all.push_back(Modal("REMINDERINTERVAL", "Enter Reminder Interval", 6, 18, 220, 55, {
        Label(kIdReminderLabel, "Seconds until Hourbook comes to the top", 13, 9, 137, 8),
        Edit(kIdReminderSeconds, 154, 7, 50, 12),
        DefaultButton(kIdOk, "&OK", 49, 31, 40, 14),
        Button(kIdCancel, "&Cancel", 129, 31, 40, 14),
    }));

    // Buttons only, one per destination plus Cancel, all 140 units wide and stacked 20 units
    // apart.
    all.push_back(Modal("AGGREGATEREPORT", "Report Destination", 88, 25, 154, 105, {
        Button(kIdAggregatePrint, "&Send to Printer", 7, 5, 140, 15),
        Button(kIdAggregateTabbed, "Write a &tab separated simple .txt file.", 7, 25, 140, 15),
        Button(kIdAggregateFile, "&Write to a formated .txt File", 7, 45, 140, 15),
        Button(kIdAggregateClipboard, "&Post to Clipboard", 7, 65, 140, 15),
        Button(kIdCancel, "&Cancel", 6, 85, 140, 15),
    }));

    all.push_back(Modal("PROJECTREPORT", "Selected Project Report", 100, 30, 141, 105, {
        Button(kIdProjectPrint, "&Send to Printer", 8, 5, 127, 15),
        Button(kIdProjectFile, "&Write a formated  .txt File", 8, 25, 127, 15),
        Button(kIdProjectTabbed, "Write a tab separated simple .txt file", 8, 45, 127, 15),
        Button(kIdProjectClipboard, "&Post to the Clipboard", 8, 65, 127, 15),
        Button(kIdCancel, "&Cancel", 7, 85, 127, 15),
    }));

    // Four buttons 24 units apart, with no tab-separated choice, unlike the two destination
    // dialogs above.
    all.push_back(Modal("ALLREPORT", "Report Destination", 90, 42, 120, 118, {
        Button(kIdAllPrint, "&Send to the Printer", 23, 15, 75, 14),
        Button(kIdAllFile, "&Write to a .txt File", 23, 39, 75, 14),
        Button(kIdAllClipboard, "&Post to Clipboard", 23, 63, 75, 14),
        Button(kIdCancel, "&Cancel", 23, 87, 75, 14),
    }));

    // Its only button is Cancel, and it is the default, so Enter presses Cancel.
    DialogTemplate printing = Modal("PRINTDLGBOX", "Hourbook", 40, 40, 120, 40, {
        Label(kNoControlId, "Printing report.", 4, 6, 120, 12, kCenter),
        DefaultButton(kIdCancel, "Cancel", 44, 22, 32, 14),
    });
    // Zero points with an empty font name selects the system font.
    printing.fontPoints = 0;
    printing.fontName.clear();
    printing.modal = false;
    all.push_back(std::move(printing));

    // The two source labels start with empty text.
    all.push_back(Modal("AWAYOPTIONS", "Time Away", 6, 18, 244, 100, {
        Check(kIdAwayAsk, "&Ask when I come back after", 8, 9, 104, 10),
        Edit(kIdAwayMinutes, 114, 8, 20, 12),
        Label(kIdAwayMinutesLabel, "minutes away while punched in", 138, 10, 100, 8),
        Check(kIdAwayPunchOutOnSleep, "&Punch out when the computer sleeps or shuts down", 8, 27, 228, 10),
        Label(kIdAwayLockSource, "", 8, 46, 228, 8),
        Label(kIdAwayIdleSource, "", 8, 58, 228, 8),
        DefaultButton(kIdOk, "&OK", 62, 78, 40, 14),
        Button(kIdCancel, "&Cancel", 142, 78, 40, 14),
    }));

    // The default button, Keep the time, carries kIdCancel, so Enter gives the same id as
    // cancelling the dialog.
    all.push_back(Modal("AWAYRETURN", "Welcome Back", 6, 18, 244, 96, {
        Label(kIdReturnProject, "", 8, 8, 228, 8),
        Label(kIdReturnSpan, "", 8, 20, 228, 8),
        Button(kIdReturnPunchOut, "Punch &out at the time I left", 8, 36, 228, 14),
        Button(kIdReturnPunchOutAndIn, "Punch out at the time I left and &in again now", 8, 54, 228, 14),
        DefaultButton(kIdCancel, "&Keep the time", 8, 72, 228, 14),
    }));

    // The list box has no helper, so it is written as a brace list: id, kind, empty text, then
    // position and size.
    all.push_back(Modal("MERGECONFLICTS", "Merge Copy", 6, 18, 320, 148, {
        Label(kIdMergeIntro, "", 8, 6, 304, 16),
        {kIdMergeConflicts, K::ListBox, {}, 8, 26, 304, 72},
        Button(kIdMergeKeepMine, "Keep &this computer's", 8, 104, 98, 14),
        Button(kIdMergeKeepTheirs, "Keep the &other's", 111, 104, 98, 14),
        Button(kIdMergeKeepBoth, "Keep &both", 214, 104, 98, 14),
        DefaultButton(kIdOk, "&Merge", 111, 126, 48, 14),
        Button(kIdCancel, "&Cancel", 165, 126, 48, 14),
    }));

    // Each check box is followed by an empty label indented 12 units further, at x 20.
    all.push_back(Modal("EXPORTSESSIONS", "Export Sessions", 6, 18, 244, 92, {
        Check(kIdExportPeriodOnly, "Only the sessions of the &reporting period", 8, 8, 228, 10),
        Label(kIdExportPeriod, "", 20, 20, 216, 8),
        Check(kIdExportProjectOnly, "Only the sessions of the &selected project", 8, 36, 228, 10),
        Label(kIdExportProject, "", 20, 48, 216, 8),
        DefaultButton(kIdOk, "&Export...", 62, 70, 48, 14),
        Button(kIdCancel, "&Cancel", 134, 70, 48, 14),
    }));

    return all;
}

} // namespace

// Linear search that returns the first match; every unaddressed label shares kNoControlId, so
// asking for that id finds only the first of them.
const ControlTemplate* DialogTemplate::FindControl(int id) const
{
    for (const ControlTemplate& control : controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

const std::vector<DialogTemplate>& DialogTemplates()
{
    // Built on the first call and kept for the life of the program, so pointers from FindControl
    // and FindDialogTemplate stay valid; C++ runs this initialization once, even across threads.
    static const std::vector<DialogTemplate> all = BuildTemplates();
    return all;
}

const DialogTemplate* FindDialogTemplate(std::string_view name)
{
    // Exact, case-sensitive comparison of the resource name; null when nothing matches.
    for (const DialogTemplate& dialog : DialogTemplates()) {
        if (dialog.name == name)
            return &dialog;
    }
    return nullptr;
}

} // namespace hb
