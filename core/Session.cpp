#include "Session.h"

namespace hb {

CSession::CSession() : CSession(std::string()) {}

CSession::CSession(std::string description)
    : m_timeIn(Now()), m_timeOut(m_timeIn), m_description(std::move(description))
{
}

} // namespace hb
