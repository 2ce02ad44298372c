#pragma once
// A started program for the Edit and Options commands: the zone and the time
// locale pinned (default regional forms), the clock on a local moment, and
// databases with sessions written in the temporary folder.

#include "FileCommandsFixture.h"

#include "tests/dialogs/RegionalTestEnvironment.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hb::test {

class EditCommandsFixture : public FileCommandsFixture {
protected:
    EditCommandsFixture()
    {
        env.Set("TZ", kTestZone);
        env.Set("LC_ALL", std::nullopt);
        env.Set("LC_TIME", std::nullopt);
        env.Set("LANG", "C");
        clock.Set(MakeLocalTime(2026, 12, 12, 15, 37, 0));
    }

    // Sessions of the project, front to back, by description.
    static Texts Descriptions(const CProject& project)
    {
        Texts texts;
        for (const auto& session : project.m_sessions)
            texts.push_back(session->m_description);
        return texts;
    }

    // Appends a session at the back: on 1 December 2026 from the hour in to
    // the hour out.
    static void AddSession(CProject& project, const std::string& description, int hourIn, int hourOut)
    {
        auto session = std::make_unique<CSession>(description);
        session->SetTimeIn(MakeLocalTime(2026, 12, 1, hourIn, 0, 0));
        session->SetTimeOut(MakeLocalTime(2026, 12, 1, hourOut, 0, 0));
        project.m_sessions.push_back(std::move(session));
    }

    // Writes a database of Alpha (selected) and Beta, lets the test add
    // sessions, and starts the program on it with "Comments?" as given.
    void StartOn(const std::function<void(CProject& alpha, CProject& beta)>& fill, bool comments = false)
    {
        CDatabase database("Work");
        database.m_projects.push_back(std::make_unique<CProject>("Alpha"));
        database.m_projects.push_back(std::make_unique<CProject>("Beta"));
        database.SelectProject("Alpha");
        fill(*database.m_projects[0], *database.m_projects[1]);
        path = DatabasePath();
        ScriptedDesktop quiet;
        ASSERT_TRUE(SaveDatabaseFile(path, database, quiet, SaveOptions{false}));
        WriteCommentBoxSetting(comments);
        StartWith(path);
    }

    // Starts with a database file that cannot be read: no database is open
    // and the window's path is empty.
    void StartWithoutDatabase()
    {
        StartWith(DatabasePath("missing.tim"));
        desktop.messages.clear();
    }

    CProject& Project(const char* name) { return *Window().OpenDatabase()->FindProject(name); }

    Texts SavedDescriptions(const char* project)
    {
        const auto saved = ReadBack(path);
        EXPECT_TRUE(saved);
        return saved ? Descriptions(*saved->FindProject(project)) : Texts{};
    }

    Texts MessagesWithCaptions() const
    {
        Texts texts;
        for (const RecordedMessage& m : desktop.messages)
            texts.push_back(m.caption + ": " + m.text);
        return texts;
    }

    Texts DialogsRun() const
    {
        Texts names;
        for (const DialogRun& run : desktop.dialogs)
            names.push_back(run.templateName);
        return names;
    }

    ScopedEnvironment env;
    std::string path;
};

} // namespace hb::test
