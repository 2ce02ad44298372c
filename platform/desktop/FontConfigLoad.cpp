#include "platform/desktop/FontConfigLoad.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

namespace hb {
namespace {

std::future<void>& Load()
{
    static std::future<void> load;
    return load;
}

} // namespace

void StartLoadingFontConfig()
{
    std::future<void>& load = Load();
    if (load.valid())
        return;
    try {
        load = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: the configuration is loaded where the first
        // text needs it, as without this.
    }
}

void WaitForFontConfig()
{
    std::future<void>& load = Load();
    if (load.valid())
        load.get();
}

} // namespace hb
