// Sessions exported to each of the program's formats that it also reads come
// back the same when the file is imported into an empty database, and so do
// the reports of them: sessions of winter and summer, across both clock
// changes, and the open one.

#include "core/Clock.h"
#include "core/DatabaseMerge.h"
#include "core/ExportFormat.h"
#include "core/ExportSelection.h"
#include "core/ImportFormat.h"
#include "core/ImportPlan.h"
#include "reports/TextReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace hb {
namespace {

// Project, punch-in, punch-out (-1 while open), description.
using SessionFacts = std::tuple<std::string, std::int32_t, std::int32_t, std::string>;

std::vector<SessionFacts> FactsOf(const CDatabase& database)
{
    std::vector<SessionFacts> facts;
    for (const auto& project : database.m_projects)
        for (const auto& session : project->m_sessions)
            facts.emplace_back(project->m_name, session->m_timeIn.Count(),
                               session.get() == project->m_pOpenSession ? -1 : session->m_timeOut.Count(),
                               std::string(session->m_description));
    std::sort(facts.begin(), facts.end());
    return facts;
}

CDatabase Logged()
{
    CDatabase database("Work");
    const struct {
        const char* project;
        std::int32_t in;
        std::int32_t hours;
        const char* description;
    } sessions[] = {
        {"Alpha", 1'796'112'000, 8, "plain"},
        {"Alpha", 1'796'198'400, 2, "commas, \"quotes\" and\na new line"},
        {"Beta, Inc.", 1'796'284'800, 1, ""},
        {"Beta, Inc.", 1'811'836'800, 3, "after the clocks changed"},
        {"Alpha", 1'806'193'800, 2, "across the spring change; 01:30 to 04:30"},
        {"Beta, Inc.", 1'824'942'600, 2, "across the autumn change; 02:30 to 03:30"},
        {"Gamma", 1'825'056'000, 0, "still running"},
    };
    for (const auto& s : sessions) {
        CProject* project = database.FindProject(s.project);
        if (!project) {
            database.m_projects.push_back(std::make_unique<CProject>(s.project));
            project = database.m_projects.back().get();
        }
        auto session = std::make_unique<CSession>(s.description);
        session->m_timeIn = Timestamp(s.in);
        session->m_timeOut = Timestamp(s.in + s.hours * 3600);
        CSession* added = session.get();
        project->AddSessionAtFront(std::move(session));
        if (s.hours == 0)
            project->m_pOpenSession = added;
    }
    database.SelectProject("Gamma"); // the punched-in project is the selected one
    return database;
}

// The formatted file reports that cover every project: aggregate, daily and
// dump. The punched-in project's session counts up to the clock's now.
std::string Reports(CDatabase& database)
{
    StringSink sink;
    ReportText out(sink, TextMedium::File);
    KeptMessages messages;
    WriteAggregateReport(database, out, messages);
    WriteDailyReport(database, out, messages);
    WriteDumpReport(database, out, messages);
    return sink.Text();
}

struct RoundTrip {
    const char* name;
    ExportFormat written;
    ImportFormat read;
};

class ExportImportRoundTripTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(ExportImportRoundTripTest, ImportedSessionsAreTheExportedOnes)
{
    const ScopedManualClock clock(Timestamp(1'825'070'400)); // three and a half hours into Gamma's session
    CDatabase logged = Logged();
    const std::string bytes = WriteExport(GetParam().written, SelectExportedSessions(logged, {}), Timestamp(1'800'000'000));
    ImportReading reading = ReadImport(bytes, GetParam().read);
    ASSERT_FALSE(reading.Refused()) << reading.error;
    EXPECT_EQ(DetectImportFormat(bytes), GetParam().read);
    ImportedDatabase imported = ToImportedDatabase(std::move(reading));
    ASSERT_TRUE(imported.database) << imported.error;
    EXPECT_TRUE(imported.skipped.empty());

    CDatabase empty("Work");
    ImportPlan plan = PlanImport(empty, imported);
    ASSERT_FALSE(plan.merge.HasConflicts());
    ASSERT_EQ(ApplyMerge(empty, plan.merge), MergeOutcome::Merged);
    EXPECT_EQ(FactsOf(empty), FactsOf(logged));
    EXPECT_EQ(Reports(empty), Reports(logged));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportImportRoundTripTest,
                         testing::Values(RoundTrip{"Csv", ExportFormat::Csv, ImportFormat::Csv},
                                         RoundTrip{"Json", ExportFormat::Json, ImportFormat::HourbookJson},
                                         RoundTrip{"Timew", ExportFormat::Timew, ImportFormat::Timew},
                                         RoundTrip{"ICalendar", ExportFormat::ICalendar, ImportFormat::ICalendar}),
                         [](const testing::TestParamInfo<RoundTrip>& trip) { return std::string(trip.param.name); });

} // namespace
} // namespace hb
