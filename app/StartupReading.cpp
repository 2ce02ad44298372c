/*
 * Members start in declaration order: settings, then the path, then the read-ahead that uses it.
 */
#include "StartupReading.h"

#include "platform/settings/Settings.h"

namespace hb {

StartupReading::StartupReading()
    : m_settings(kSettingsReadName)
    , m_path(ReadDatabaseFileSetting())
    , m_readAhead(m_path)
{
}

} // namespace hb
