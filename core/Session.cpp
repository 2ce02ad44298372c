/*
 * Creates sessions stamped with the current time and takes their memory from a block pool sized
 * and aligned for CSession.
 */
#include "Session.h"

#include "BlockPool.h"

namespace hb {

CSession::CSession() : CSession(std::string_view()) {}

// m_timeOut copies m_timeIn instead of calling Now() again, so a new session has zero length; this
// relies on m_timeIn being declared first.
CSession::CSession(std::string_view description)
    : m_timeIn(Now()), m_timeOut(m_timeIn), m_description(description)
{
}

namespace {

using SessionBlocks = BlockPool<sizeof(CSession), alignof(CSession)>;

} // namespace

void* CSession::operator new(std::size_t)
{
    return SessionBlocks::Take();
}

void CSession::operator delete(void* session) noexcept
{
    SessionBlocks::Give(session);
}

} // namespace hb
