/*
 * Builds the sessions in time order, hands each to a project by its index and pushes it onto that
 * project's front, then selects project 0; the punchable variant starts from that result and trims
 * the selected project.
 */
#include "FullSizeDatabase.h"

#include <cstdint>
#include <random>
#include <string>

namespace hb::bench {

std::unique_ptr<CDatabase> MakeFullSizeDatabase()
{
    auto db = std::make_unique<CDatabase>("Full size");
    for (std::size_t p = 0; p < kFullSizeProjects; ++p) {
        const std::string number = std::to_string(p);
        // Zero-pads the index to two digits, so 7 gives "Project 07".
        db->m_projects.push_back(std::make_unique<CProject>("Project " + std::string(2 - number.size(), '0') + number));
    }

    std::mt19937 random(20261212);
    // Each session gets its own slot of 315,619,199 / 32,721 = 9,645 seconds, starting i slots
    // after the start.
    const std::int32_t step = (kFullSizeEnd - kFullSizeStart) / static_cast<std::int32_t>(kFullSizeSessions);
    std::size_t others = 0;
    for (std::size_t i = 0; i < kFullSizeSessions; ++i) {
        // Even indices go to project 0 until it has its 16,000; every other index cycles through
        // projects 1 to 39.
        const bool largest = i % 2 == 0 && i / 2 < kLargestProjectSessions;
        CProject& project = *db->m_projects[largest ? 0 : 1 + others++ % (kFullSizeProjects - 1)];

        std::string description = "Task " + std::to_string(i) + " ";
        const std::size_t length = 10 + random() % 31;
        while (description.size() < length)
            description.push_back(static_cast<char>('a' + random() % 26));
        // Cuts the prefix when it is already longer than the drawn length, so length 10 turns
        // "Task 12345 " into "Task 12345".
        description.resize(length);

        auto session = std::make_unique<CSession>(std::move(description));
        session->m_timeIn = kFullSizeStart + static_cast<std::int32_t>(i) * step;
        // A session lasts from 900 to step - 1 seconds, so it ends before the next slot begins.
        session->m_timeOut = session->m_timeIn + static_cast<std::int32_t>(900 + random() % (step - 900));
        project.m_sessions.push_front(std::move(session));
    }
    db->m_nSelected = 0;
    db->m_pSelected = db->m_projects[0].get();
    return db;
}

std::unique_ptr<CDatabase> MakePunchableDatabase(int punchIns)
{
    std::unique_ptr<CDatabase> db = MakeFullSizeDatabase();
    for (int i = 0; i < punchIns; ++i)
        db->m_pSelected->m_sessions.pop_back();
    return db;
}

} // namespace hb::bench
