/*
 * The fixture starts the real program for a test. Members are built in declaration order: the
 * settings folder, then the clock, then the desktop, and app stays empty until Start. That lets a
 * test write databases and settings before the program reads them. TearDown destroys the program
 * and then delivers pending deferred deletes, so its Qt objects are gone before the settings
 * folder is removed. ReadBack and WriteDatabase use their own quiet desktops, so their messages
 * never reach the test's desktop record.
 */
#pragma once
// A started program for tests: settings in a fresh folder, the scripted
// desktop, the test clock, and database files written in the temporary folder.

#include "tests/platform/ScopedSettingsFolder.h"

#include "app/MainApp.h"
#include "app/MainWindow.h"
#include "platform/settings/Settings.h"
#include "core/Clock.h"
#include "core/DatabaseFile.h"
#include "tests/support/ScriptedDesktop.h"
#include "tests/support/QtTestApplication.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace hb::test {

class ShellFixture : public testing::Test {
protected:
    // The Qt application is made once for the whole test suite.
    static void SetUpTestSuite() { EnsureQtApplication(); }

    void TearDown() override
    {
        app.reset();
        // Objects released with deleteLater are only destroyed when their DeferredDelete events
        // are delivered. Without this they would outlive the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CMainApp& Start()
    {
        app = std::make_unique<CMainApp>(desktop);
        app->InitInstance();
        return *app;
    }

    // Valid only after Start and while the window exists; after the window is closed, MainWindow
    // returns null.
    CMainWindow& Window() { return *app->MainWindow(); }

    std::string DatabasePath(const std::string& name = "work.tim") const
    {
        return (settings.Root() / name).string();
    }

    // A database of these projects; the one named `selected` is selected and,
    // with punchedIn, has an open session that started an hour ago.
    std::string WriteDatabase(const std::vector<std::string>& names, const std::string& selected = {},
                              bool punchedIn = false, const std::string& name = "work.tim")
    {
        CDatabase database("Work");
        for (const std::string& n : names)
            database.m_projects.push_back(std::make_unique<CProject>(n));
        if (!selected.empty()) {
            database.SelectProject(selected);
            if (punchedIn) {
                auto session = std::make_unique<CSession>("started earlier");
                // The open session started 3600 seconds before the clock's current time.
                session->m_timeIn = Now() - 3600;
                // The open-session pointer is taken before the move; it stays valid because the
                // project now owns the same object.
                database.m_pSelected->m_pOpenSession = session.get();
                database.m_pSelected->AddSessionAtFront(std::move(session));
            }
        }
        const std::string path = DatabasePath(name);
        ScriptedDesktop quiet;
        EXPECT_TRUE(SaveDatabaseFile(path, database, quiet, SaveOptions{false}));
        return path;
    }

    static std::string FileBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Reads the file again from disk, apart from the window's own copy, so tests see exactly what
    // was saved.
    std::unique_ptr<CDatabase> ReadBack(const std::string& path)
    {
        ScriptedDesktop quiet;
        return OpenDatabaseFile(path, quiet).database;
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const RecordedMessage& m : desktop.messages)
            texts.push_back(m.text);
        return texts;
    }

    ScopedSettingsFolder settings;
    ScopedManualClock clock{Timestamp(1'800'000'000)};
    ScriptedDesktop desktop;
    std::unique_ptr<CMainApp> app;
};

} // namespace hb::test
