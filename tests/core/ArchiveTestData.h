#pragma once
// Byte strings and databases shared by the archive and database file tests.

#include "core/Database.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace hb::test {

// "FF FF 00 00" -> the four bytes.
inline std::string Hex(const std::string& text)
{
    std::istringstream in(text);
    std::string bytes;
    unsigned value = 0;
    while (in >> std::hex >> value)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// For the test programs that are given the folder of the data files.
#ifdef HOURBOOK_TEST_DATA_DIR
inline std::string DataFile(const std::string& name) { return std::string(HOURBOOK_TEST_DATA_DIR) + "/" + name; }
#endif

inline std::unique_ptr<CSession> MakeSession(std::int32_t in, std::int32_t out, std::string description)
{
    auto session = std::make_unique<CSession>(std::move(description));
    session->m_timeIn = Timestamp(in);
    session->m_timeOut = Timestamp(out);
    return session;
}

// The database of worked-example.tim: "Home" with Alpha (two sessions) and
// Beta (one open session), Beta selected.
inline std::unique_ptr<CDatabase> MakeWorkedExample()
{
    auto db = std::make_unique<CDatabase>("Home");
    auto alpha = std::make_unique<CProject>("Alpha");
    alpha->m_sessions.push_back(MakeSession(0x2B900000, 0x2B900E10, "Docs"));
    alpha->m_sessions.push_back(MakeSession(0x2B8F0000, 0x2B8F1C20, ""));
    auto beta = std::make_unique<CProject>("Beta");
    beta->m_sessions.push_back(MakeSession(0x2B910000, 0x2B910000, ""));
    beta->m_pOpenSession = beta->m_sessions.front().get();
    db->m_projects.push_back(std::move(alpha));
    db->m_projects.push_back(std::move(beta));
    db->m_nSelected = 1;
    db->m_pSelected = db->m_projects[1].get();
    return db;
}

} // namespace hb::test
