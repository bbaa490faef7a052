#include "platform/media/alsa_quiet.h"

#include <dlfcn.h>
#include <mutex>

namespace plat::media {

namespace {

// snd_lib_error_handler_t of <alsa/error.h>.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void sayNothing(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void keepAlsaOffStandardError()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The library SDL and GStreamer load for ALSA, loaded here first and kept, so that the
        // handler set is the one they use. Without it there is nothing to quiet.
        void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa)
            return;
        if (auto set = reinterpret_cast<SetAlsaErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
            set(&sayNothing);
    });
}

} // namespace plat::media
