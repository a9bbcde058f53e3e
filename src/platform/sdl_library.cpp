#include "platform/sdl_library.h"

#include <dlfcn.h>

namespace quipola {

namespace {

constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

template <typename Function>
bool bind(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

}  // namespace

std::unique_ptr<SdlLibrary> SdlLibrary::load() {
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    auto library = std::make_unique<SdlLibrary>();
    SdlLibrary& l = *library;
    const bool complete = bind(handle, "SDL_SetHint", l.setHint) &&
                          bind(handle, "SDL_InitSubSystem", l.initSubSystem) &&
                          bind(handle, "SDL_QuitSubSystem", l.quitSubSystem) &&
                          bind(handle, "SDL_Quit", l.quit) &&
                          bind(handle, "SDL_OpenAudioDevice", l.openAudioDevice) &&
                          bind(handle, "SDL_CloseAudioDevice", l.closeAudioDevice) &&
                          bind(handle, "SDL_GetAudioDeviceStatus", l.getAudioDeviceStatus) &&
                          bind(handle, "SDL_PauseAudioDevice", l.pauseAudioDevice) &&
                          bind(handle, "SDL_QueueAudio", l.queueAudio) &&
                          bind(handle, "SDL_GetQueuedAudioSize", l.getQueuedAudioSize) &&
                          bind(handle, "SDL_ClearQueuedAudio", l.clearQueuedAudio);
    if (!complete) {
        dlclose(handle);
        return nullptr;
    }
    return library;
}

}  // namespace quipola
