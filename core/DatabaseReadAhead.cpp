#include "DatabaseReadAhead.h"

#include <cerrno>
#include <new>

namespace hb {

DatabaseReadAhead::DatabaseReadAhead(std::string path)
    : m_path(std::move(path))
{
    if (m_path.empty())
        return;
    m_result.lock = DatabaseLock::Acquire(m_path);
    if (!m_result.lock.IsHeld())
        return;
    // Taken before the read: a change during the read then shows as a
    // difference at the next check, never as the file read.
    m_result.beforeRead = IdentityOf(m_path);
    m_reader = std::thread([this] {
        // Memory running out anywhere in the read is the read's own outcome,
        // as for a read on the caller's thread; nothing escapes the thread.
        try {
            // The messages of a read are kept in their order and answered OK,
            // as every message of a read is.
            KeptMessages messages;
            m_result.opened = OpenDatabaseFile(m_path, messages);
            m_result.messages = std::move(messages.kept);
        } catch (const std::bad_alloc&) {
            m_result.opened = {};
            m_result.opened.outcome = OpenOutcome::OutOfMemory;
            m_result.opened.systemError = ENOMEM;
        }
    });
}

DatabaseReadAhead::~DatabaseReadAhead()
{
    if (m_reader.joinable())
        m_reader.join();
}

bool DatabaseReadAhead::HasReadOf(const std::string& path) const
{
    return !m_taken && m_result.lock.IsHeld() && path == m_path;
}

DatabaseReadAhead::Result DatabaseReadAhead::Take()
{
    if (m_reader.joinable())
        m_reader.join();
    m_taken = true;
    return std::move(m_result);
}

} // namespace hb
