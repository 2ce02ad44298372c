#include "Session.h"

#include "BlockPool.h"

namespace hb {

CSession::CSession() : CSession(std::string()) {}

CSession::CSession(std::string description)
    : m_timeIn(Now()), m_timeOut(m_timeIn), m_description(std::move(description))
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
