#pragma once
// One stretch of work on a project.

#include "Timestamp.h"

#include <string>

namespace hb {

class CSession {
public:
    // Both times are Now().
    CSession();
    explicit CSession(std::string description);

    Timestamp m_timeIn;
    Timestamp m_timeOut;
    std::string m_description;

    void SetTimeIn(Timestamp t) { m_timeIn = t; }
    void SetTimeOut(Timestamp t) { m_timeOut = t; }
    void SetDescription(std::string text) { m_description = std::move(text); }
};

} // namespace hb
