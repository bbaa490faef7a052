/*
 * Starts GStreamer once per process, after ALSA's error printing is silenced, and tells from
 * SDL_AUDIODRIVER whether sound should go to a silent sink.
 */
#include "platform/media/gst_runtime.h"
#include "platform/media/alsa_quiet.h"
#include <cstdlib>
#include <gst/gst.h>
#include <mutex>
#include <string_view>

namespace plat::media {

void ensureGStreamer()
{
    static std::once_flag once;
    std::call_once(once, [] {
        keepAlsaOffStandardError();
        gst_init(nullptr, nullptr);
    });
}

bool silentAudioWanted()
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (!driver)
        return false;
    std::string_view name(driver);
    return name == "dummy" || name == "disk";
}

} // namespace plat::media
