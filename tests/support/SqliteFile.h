#pragma once
// SQLite files for the tests of the Hamster import, written through SQLite
// itself, and the tables a Hamster database keeps its facts in, as Hamster
// creates them.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace hb::test {

inline constexpr const char* kHamsterTables =
    "CREATE TABLE categories (id integer primary key, name varchar2(500), color_code varchar2(50),"
    " category_order integer, search_name varchar2);"
    "CREATE TABLE activities (id integer primary key, name varchar2(500), work integer, activity_order integer,"
    " deleted integer, category_id integer, search_name varchar2);"
    "CREATE TABLE facts (id integer primary key autoincrement, activity_id integer, start_time timestamp,"
    " end_time timestamp, description varchar2);";

// Runs the statements on a new SQLite database at the absolute path.
inline void WriteSqliteFile(const std::string& path, const std::string& statements)
{
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* error = nullptr;
    const int code =
        opened == SQLITE_OK ? sqlite3_exec(database, statements.c_str(), nullptr, nullptr, &error) : opened;
    const std::string message = error ? error : sqlite3_errmsg(database);
    sqlite3_free(error);
    sqlite3_close(database);
    ASSERT_EQ(code, SQLITE_OK) << path << ": " << message;
}

} // namespace hb::test
