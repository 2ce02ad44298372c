// The dialog templates, the main menu and the help pages as data.

#include "resources/DialogTemplate.h"
#include "resources/HelpPages.h"
#include "resources/MainMenu.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace hb {
namespace {

// Dialog names are unique across all templates, and control ids are unique within one dialog,
// except kNoControlId, which any number of controls may share. Every control must have a positive
// width and height.
TEST(DialogTemplatesTest, NamesAndControlIdsAreUnique)
{
    std::set<std::string> names;
    for (const DialogTemplate& dialog : DialogTemplates()) {
        EXPECT_TRUE(names.insert(dialog.name).second) << dialog.name;
        std::set<int> ids;
        for (const ControlTemplate& control : dialog.controls) {
            if (control.id != kNoControlId) {
                EXPECT_TRUE(ids.insert(control.id).second) << dialog.name << " id " << control.id;
            }
            EXPECT_GT(control.width, 0) << dialog.name << " id " << control.id;
            EXPECT_GT(control.height, 0) << dialog.name << " id " << control.id;
        }
    }
}

// A dialog's name and its control ids in template order, leaving out kNoControlId.
struct TemplateIds {
    const char* name;
    std::vector<int> ids;
};

// The ids are compared as ordered vectors, so a control that is moved, added or dropped in a
// template fails this test, not only a missing one.
TEST(DialogTemplatesTest, EveryDialogHasTheControlsItsCodeUses)
{
    const std::vector<TemplateIds> expected = {
        {"NEWDIALOG", {kIdNewDatabaseName, kIdCancel, kIdOk}},
        {"NEWPROJECT", {kIdNewProjectLabel, kIdNewProjectName, kIdOk, kIdCancel}},
        {"SESSIONCOMMENT", {kIdSessionCommentLabel, kIdSessionComment, kIdOk, kIdCancel}},
        {"ABOUTBOX", {kIdOk}},
        {"EDITPROJECT", {kIdEditProjectNameLabel, kIdEditProjectName, kIdEditSessionGroup, kIdEditDescriptionLabel,
                         kIdEditDescription, kIdEditInDateLabel, kIdEditInDate, kIdEditInTimeLabel, kIdEditInTime,
                         kIdEditOutDateLabel, kIdEditOutDate, kIdEditOutTimeLabel, kIdEditOutTime, kIdEditNext,
                         kIdEditBack, kIdEditAddNew, kIdEditDelete, kIdOk, kIdEditHelp, kIdCancel,
                         kIdEditHintLabel, kIdEditDateHint}},
        {"REPORTPERIODDLG", {kIdPeriodStartLabel, kIdPeriodStartDate, kIdPeriodStartTime, kIdPeriodEndLabel,
                             kIdPeriodEndDate, kIdPeriodEndTime, kIdPeriodNote1, kIdPeriodNote2, kIdPeriodDateHint,
                             kIdPeriodNote3, kIdOk, kIdCancel, kIdPeriodDay, kIdPeriodWeek, kIdPeriodMonth,
                             kIdPeriodYear, kIdPeriodNow}},
        {"STATUSBOX", {kIdStatusDateLabel, kIdStatusDate, kIdStatusTimeLabel, kIdStatusTime, kIdStatusDatabaseLabel,
                       kIdStatusDatabase, kIdStatusFileLabel, kIdStatusFile, kIdStatusPunchedInLabel,
                       kIdStatusPunchedIn, kIdStatusProjectLabel, kIdStatusProject, kIdCancel}},
        {"PURGEPROJECT", {kIdPurgeSelected, kIdPurgeAll, kIdPurgeBeforeLabel, kIdPurgeDate, kIdPurgeTime, kIdOk,
                          kIdCancel, kIdPurgeHintLabel, kIdPurgeDateHint}},
        {"ICONLABELLENGTH", {kIdIconLengthLabel, kIdIconLength, kIdOk, kIdCancel}},
        {"REMINDERINTERVAL", {kIdReminderLabel, kIdReminderSeconds, kIdOk, kIdCancel}},
        {"AGGREGATEREPORT", {kIdAggregatePrint, kIdAggregateTabbed, kIdAggregateFile, kIdAggregateClipboard,
                             kIdCancel}},
        {"PROJECTREPORT", {kIdProjectPrint, kIdProjectFile, kIdProjectTabbed, kIdProjectClipboard, kIdCancel}},
        {"ALLREPORT", {kIdAllPrint, kIdAllFile, kIdAllClipboard, kIdCancel}},
        {"PRINTDLGBOX", {kIdCancel}},
        {"AWAYOPTIONS", {kIdAwayAsk, kIdAwayMinutes, kIdAwayMinutesLabel, kIdAwayPunchOutOnSleep, kIdAwayLockSource,
                         kIdAwayIdleSource, kIdOk, kIdCancel}},
        {"AWAYRETURN", {kIdReturnProject, kIdReturnSpan, kIdReturnPunchOut, kIdReturnPunchOutAndIn, kIdCancel}},
        {"MERGECONFLICTS", {kIdMergeIntro, kIdMergeConflicts, kIdMergeKeepMine, kIdMergeKeepTheirs, kIdMergeKeepBoth,
                            kIdOk, kIdCancel}},
        {"EXPORTSESSIONS", {kIdExportPeriodOnly, kIdExportPeriod, kIdExportProjectOnly, kIdExportProject, kIdOk,
                            kIdCancel}},
    };
    for (const TemplateIds& entry : expected) {
        const DialogTemplate* dialog = FindDialogTemplate(entry.name);
        // The ASSERT ends the test at the first missing template, so later entries go unchecked.
        ASSERT_NE(dialog, nullptr) << entry.name;
        std::vector<int> ids;
        for (const ControlTemplate& control : dialog->controls) {
            if (control.id != kNoControlId)
                ids.push_back(control.id);
        }
        EXPECT_EQ(ids, entry.ids) << entry.name;
    }
    // Names are unique and every listed name is found, so equal counts mean the 18 templates are
    // exactly those listed.
    EXPECT_EQ(DialogTemplates().size(), expected.size());
}

TEST(DialogTemplatesTest, TextsKeepTheirExactSpelling)
{
    // Trailing and doubled blanks and odd spellings are part of the texts.
    EXPECT_EQ(FindDialogTemplate("NEWPROJECT")->FindControl(kIdOk)->text, "&Insert New Project ");
    EXPECT_EQ(FindDialogTemplate("PROJECTREPORT")->FindControl(kIdProjectFile)->text,
              "&Write a formated  .txt File");
    EXPECT_EQ(FindDialogTemplate("NEWDIALOG")->FindControl(kIdCancel)->text, "&CANCEL");
    EXPECT_EQ(FindDialogTemplate("NEWDIALOG")->caption, "Create a New Database for Projects");
    // The version control is found by its text rather than by an id, and it must be centered.
    const ControlTemplate* version = nullptr;
    for (const ControlTemplate& control : FindDialogTemplate("ABOUTBOX")->controls) {
        if (control.text == "Hourbook Version 2.0")
            version = &control;
    }
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->align, TextAlign::Center);
}

// Lookup by name is case-sensitive: the lower-case name misses even though NEWPROJECT exists. An
// unknown control id also gives null.
TEST(DialogTemplatesTest, FindControlAndFindTemplateMissOnUnknownNames)
{
    EXPECT_EQ(FindDialogTemplate("newproject"), nullptr);
    EXPECT_EQ(FindDialogTemplate("NEWPROJECT")->FindControl(999), nullptr);
}

// Every item's command must differ from all others in the whole menu, and the count check then
// means there are exactly 24 items. The grayed set must equal the 15 listed commands exactly, no
// more and no fewer.
TEST(MainMenuTest, CommandsAreUniqueAndGrayedAsBeforeTheFirstUpdate)
{
    std::set<int> commands;
    std::set<int> grayed;
    std::vector<std::string> popups;
    for (const MenuPopup& popup : MainMenu()) {
        popups.push_back(popup.text);
        for (const MenuItem& item : popup.items) {
            EXPECT_TRUE(commands.insert(item.command).second) << item.text;
            if (item.grayed)
                grayed.insert(item.command);
        }
    }
    // The five popups are compared in order, with their & mnemonics as part of the text.
    EXPECT_EQ(popups, (std::vector<std::string>{"&File", "&Edit", "&Reports", "&Options", "&Help"}));
    EXPECT_EQ(commands.size(), 24u);
    EXPECT_EQ(grayed, (std::set<int>{kCmdSaveAs, kCmdAppend, kCmdMergeCopy, kCmdExport, kCmdImport, kCmdAddProject,
                                     kCmdDeleteProject, kCmdEditProject, kCmdSortSessions, kCmdPurge, kCmdTodaysReport,
                                     kCmdDailyReport, kCmdAggregateReport, kCmdDetailedReport, kCmdDumpReport}));
    // The Help popup is last and opens with this item; the text after the tab is part of the
    // compared string.
    EXPECT_EQ(MainMenu().back().items.front().text, "&Using Hourbook\tF1");
}

// Known help contexts map to Qt resource paths, and any other context, such as 1234, falls back to
// the index page.
TEST(HelpPagesTest, ContextsOpenTheirPagesAndOthersTheIndex)
{
    EXPECT_EQ(HelpPageFor(kHelpIndex), ":/help/index.html");
    EXPECT_EQ(HelpPageFor(kHelpProjectEditor), ":/help/project-editor.html");
    EXPECT_EQ(HelpPageFor(1234), ":/help/index.html");
}

} // namespace
} // namespace hb
