/*
 * Loads SDL2 at run time with dlopen and fills a table of function pointers by looking up each
 * symbol by name. The table is built on the first call to shared and is then handed out as a const
 * pointer for the rest of the process. If the library cannot be opened, or any one symbol is
 * missing, the handle is closed and shared yields null, so callers see either a full table or
 * none. stop uses the table to quit subsystems, and then quits SDL itself once nothing else holds
 * a subsystem.
 */
#include "platform/sdl_library.h"

#include <dlfcn.h>

#include <memory>

namespace quipola {

namespace {

// This is the runtime soname, the name the dynamic loader resolves; no other name is tried.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

template <typename Function>
bool bind(void* handle, const char* name, Function& function) {
    // dlsym returns void*. The cast gives it the type of the field passed in, deduced as Function,
    // so one template binds every entry.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

// The && chain stops at the first missing symbol, and load then throws the whole table away. A
// field added to SdlLibrary needs a line here, or it stays null.
bool bindAll(void* handle, SdlLibrary& l) {
    return bind(handle, "SDL_SetHint", l.setHint) &&
           bind(handle, "SDL_InitSubSystem", l.initSubSystem) &&
           bind(handle, "SDL_QuitSubSystem", l.quitSubSystem) &&
           bind(handle, "SDL_WasInit", l.wasInit) && bind(handle, "SDL_Quit", l.quit) &&
           bind(handle, "SDL_GetError", l.getError) &&
           bind(handle, "SDL_OpenAudioDevice", l.openAudioDevice) &&
           bind(handle, "SDL_CloseAudioDevice", l.closeAudioDevice) &&
           bind(handle, "SDL_GetAudioDeviceStatus", l.getAudioDeviceStatus) &&
           bind(handle, "SDL_PauseAudioDevice", l.pauseAudioDevice) &&
           bind(handle, "SDL_QueueAudio", l.queueAudio) &&
           bind(handle, "SDL_GetQueuedAudioSize", l.getQueuedAudioSize) &&
           bind(handle, "SDL_ClearQueuedAudio", l.clearQueuedAudio) &&
           bind(handle, "SDL_GetCurrentVideoDriver", l.getCurrentVideoDriver) &&
           bind(handle, "SDL_GetDisplayUsableBounds", l.getDisplayUsableBounds) &&
           bind(handle, "SDL_CreateWindow", l.createWindow) &&
           bind(handle, "SDL_DestroyWindow", l.destroyWindow) &&
           bind(handle, "SDL_SetWindowMinimumSize", l.setWindowMinimumSize) &&
           bind(handle, "SDL_GetWindowSize", l.getWindowSize) &&
           bind(handle, "SDL_GetWindowFlags", l.getWindowFlags) &&
           bind(handle, "SDL_SetWindowFullscreen", l.setWindowFullscreen) &&
           bind(handle, "SDL_MinimizeWindow", l.minimizeWindow) &&
           bind(handle, "SDL_ShowCursor", l.showCursor) &&
           bind(handle, "SDL_StartTextInput", l.startTextInput) &&
           bind(handle, "SDL_CreateRenderer", l.createRenderer) &&
           bind(handle, "SDL_DestroyRenderer", l.destroyRenderer) &&
           bind(handle, "SDL_GetRendererOutputSize", l.getRendererOutputSize) &&
           bind(handle, "SDL_CreateTexture", l.createTexture) &&
           bind(handle, "SDL_DestroyTexture", l.destroyTexture) &&
           bind(handle, "SDL_UpdateTexture", l.updateTexture) &&
           bind(handle, "SDL_SetRenderDrawColor", l.setRenderDrawColor) &&
           bind(handle, "SDL_RenderClear", l.renderClear) &&
           bind(handle, "SDL_RenderCopy", l.renderCopy) &&
           bind(handle, "SDL_RenderPresent", l.renderPresent) &&
           bind(handle, "SDL_WaitEvent", l.waitEvent) &&
           bind(handle, "SDL_WaitEventTimeout", l.waitEventTimeout) &&
           bind(handle, "SDL_PushEvent", l.pushEvent) &&
           bind(handle, "SDL_RegisterEvents", l.registerEvents) &&
           bind(handle, "SDL_PumpEvents", l.pumpEvents) &&
           bind(handle, "SDL_FlushEvents", l.flushEvents);
}

std::unique_ptr<SdlLibrary> load() {
    // RTLD_NOW resolves the library's own references now, so a broken install fails here and not
    // at a later call. RTLD_LOCAL keeps SDL's symbols out of the global namespace.
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    auto library = std::make_unique<SdlLibrary>();
    if (!bindAll(handle, *library)) {
        dlclose(handle);
        return nullptr;
    }
    // On success the handle is kept nowhere and never passed to dlclose, so the library stays
    // mapped.
    return library;
}

}  // namespace

const SdlLibrary* SdlLibrary::shared() {
    // The function-local static is initialised once, even under concurrent first calls. A failed
    // load is kept as null and is not retried.
    static const std::unique_ptr<SdlLibrary> library = load();
    return library.get();
}

void SdlLibrary::stop(std::uint32_t subsystems) const {
    quitSubSystem(subsystems);
    // wasInit(0) gives the mask of every subsystem still initialised. Zero means neither the
    // speaker nor the window holds one, so SDL_Quit cannot cut the other off. stop(0) quits no
    // subsystem and only shuts SDL down if nothing is running.
    if (wasInit(0) == 0) quit();
}

}  // namespace quipola
