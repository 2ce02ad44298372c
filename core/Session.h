#pragma once
// One stretch of work on a project.

#include "PooledText.h"
#include "Timestamp.h"

#include <cstddef>
#include <string_view>

namespace hb {

class CSession final {
public:
    // Both times are Now().
    CSession();
    explicit CSession(std::string_view description);

    Timestamp m_timeIn;
    Timestamp m_timeOut;
    PooledText m_description;

    void SetTimeIn(Timestamp t) { m_timeIn = t; }
    void SetTimeOut(Timestamp t) { m_timeOut = t; }
    void SetDescription(std::string_view text) { m_description = text; }

    // Sessions are many and small: they come from a pool of blocks of their
    // size instead of one heap allocation each.
    static void* operator new(std::size_t size);
    static void operator delete(void* session) noexcept;
};

} // namespace hb
