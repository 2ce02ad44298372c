/*
 * Busy means a nesting count of running commands, raised and lowered by each Running's lifetime,
 * or an open modal widget.
 */
#include "WindowBusy.h"

#include <QApplication>

namespace hb {

bool WindowBusy::IsBusy() const
{
    return m_running > 0 || QApplication::activeModalWidget() != nullptr;
}

WindowBusy::Running::Running(WindowBusy& busy)
    : m_busy(busy)
{
    ++m_busy.m_running;
}

WindowBusy::Running::~Running()
{
    --m_busy.m_running;
}

} // namespace hb
