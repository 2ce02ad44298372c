/*
 * Reads the time records of a Hamster SQLite file opened read-only. It checks for the facts,
 * activities and categories tables, then reads every fact joined to its activity and category
 * names. Each SQLite fault is sorted into notHamster, meaning the file is not a usable Hamster
 * database, or unreadable, for any other failure. A fault found while reading facts clears those
 * already read.
 */
#include "HamsterDatabase.h"

#include <sqlite3.h>

#include <array>
#include <memory>
#include <string_view>

namespace hb {
namespace {

// These deleters let unique_ptr close the connection and finalize statements on every return path.
struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Hamster holds its write lock only while it commits a change.
constexpr int kBusyWaitMs = 2000;

// The order here is also the order of the found flags and of the missing-table report.
constexpr std::array<std::string_view, 3> kTables = {"facts", "activities", "categories"};

constexpr const char* kTablesQuery =
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name IN ('facts', 'activities', 'categories')";

// The LEFT JOINs keep facts whose activity or category row is absent, and their names then read as
// empty text. Facts come out in id order.
constexpr const char* kFactsQuery =
    "SELECT f.id, f.start_time, f.end_time, a.name, c.name, f.description"
    "  FROM facts f"
    "  LEFT JOIN activities a ON a.id = f.activity_id"
    "  LEFT JOIN categories c ON c.id = a.category_id"
    " ORDER BY f.id";

// A file name SQLite cannot take for a URI, whatever its build allows:
// a relative path starts with "./".
std::string PlainFileName(const std::string& path)
{
    // An absolute path is kept as it is; any other path, including an empty one, gets "./" in
    // front, so "data.db" opens as "./data.db".
    return !path.empty() && path[0] == '/' ? path : "./" + path;
}

// The fault of an SQLite result code in the field it belongs to.
void Fail(HamsterDatabase& result, sqlite3* database, int code)
{
    // With an open handle the connection's detailed message is used; without one, only the generic
    // text of the code is available.
    const std::string message = database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    // Masking with 0xFF reduces an extended result code to its primary code, so
    // SQLITE_CORRUPT_VTAB is handled as SQLITE_CORRUPT.
    switch (code & 0xFF) {
    case SQLITE_NOTADB:
        result.notHamster = "not an SQLite database (" + message + ")";
        return;
    case SQLITE_CORRUPT:
        result.notHamster = "a damaged SQLite database (" + message + ")";
        return;
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_FORMAT:
    case SQLITE_RANGE:
        result.notHamster = "its tables are not Hamster's (" + message + ")";
        return;
    default:
        result.unreadable = message;
        return;
    }
}

std::string Text(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    // A NULL column gives an empty string. The byte count is used rather than a terminating zero,
    // so embedded zero bytes are kept.
    return text ? std::string(reinterpret_cast<const char*>(text), std::size_t(sqlite3_column_bytes(statement, column)))
                : std::string();
}

HamsterFact Fact(sqlite3_stmt* row)
{
    HamsterFact fact;
    fact.id = sqlite3_column_int64(row, 0);
    fact.start = Text(row, 1);
    // A NULL end_time leaves end as the fact was built; any other value, even an empty text, is
    // set.
    if (sqlite3_column_type(row, 2) != SQLITE_NULL)
        fact.end = Text(row, 2);
    fact.activity = Text(row, 3);
    fact.category = Text(row, 4);
    fact.description = Text(row, 5);
    return fact;
}

Statement Prepare(HamsterDatabase& result, sqlite3* database, const char* query)
{
    sqlite3_stmt* statement = nullptr;
    // On failure the fault is recorded and the returned Statement is null, which callers test
    // before stepping.
    if (const int code = sqlite3_prepare_v2(database, query, -1, &statement, nullptr); code != SQLITE_OK)
        Fail(result, database, code);
    return Statement(statement);
}

// Whether the database has Hamster's tables; the first missing one said in result.
bool HasHamsterTables(HamsterDatabase& result, sqlite3* database)
{
    const Statement statement = Prepare(result, database, kTablesQuery);
    if (!statement)
        return false;
    std::array<bool, kTables.size()> found{};
    int code = SQLITE_ROW;
    // Every row's name is compared with each table, so the order in which rows arrive does not
    // matter.
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW)
        for (std::size_t i = 0; i < kTables.size(); ++i)
            found[i] = found[i] || Text(statement.get(), 0) == kTables[i];
    if (code != SQLITE_DONE) {
        Fail(result, database, code);
        return false;
    }
    // Only the first missing table is reported; with none of the three present, the message names
    // facts.
    for (std::size_t i = 0; i < kTables.size(); ++i)
        if (!found[i]) {
            result.notHamster = "no table " + std::string(kTables[i]);
            return false;
        }
    return true;
}

void ReadFacts(HamsterDatabase& result, sqlite3* database)
{
    const Statement statement = Prepare(result, database, kFactsQuery);
    if (!statement)
        return;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW)
        result.facts.push_back(Fact(statement.get()));
    if (code != SQLITE_DONE) {
        // A step failure partway through discards the facts already read, so a result never holds
        // a partial list.
        result.facts.clear();
        Fail(result, database, code);
    }
}

} // namespace

HamsterDatabase ReadHamsterDatabase(const std::string& path)
{
    HamsterDatabase result;
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(PlainFileName(path).c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand back a handle even when the open fails, so the handle is wrapped before the
    // code is checked, and the connection is closed on every path.
    const Database database(opened);
    if (code != SQLITE_OK) {
        // The handle, if there is one, lets Fail report SQLite's detailed message for the failed
        // open.
        Fail(result, database.get(), code);
        return result;
    }
    // While another process holds the write lock, each statement retries for up to 2000 ms before
    // it reports busy.
    sqlite3_busy_timeout(database.get(), kBusyWaitMs);
    // Facts are read only when all three tables exist; otherwise the result holds a fault and no
    // facts.
    if (HasHamsterTables(result, database.get()))
        ReadFacts(result, database.get());
    return result;
}

} // namespace hb
