#pragma once

#include <SDL.h>

#include <cstdint>

namespace quipola {

// SDL2, loaded at run time rather than linked. In a terminal it is loaded only when the speaker is
// first opened, after the first frame: the library pulls in dozens of others (display servers,
// sound servers, codecs), and loading them before that frame would hold it up several times over.
// In a window it is loaded first thing. One table serves both: the speaker and the window share
// the one loaded library and its one set of subsystems.
struct SdlLibrary {
    // Subsystems and hints.
    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_WasInit) wasInit = nullptr;
    decltype(&::SDL_Quit) quit = nullptr;
    decltype(&::SDL_GetError) getError = nullptr;

    // The speaker.
    decltype(&::SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&::SDL_GetAudioDeviceStatus) getAudioDeviceStatus = nullptr;
    decltype(&::SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&::SDL_QueueAudio) queueAudio = nullptr;
    decltype(&::SDL_GetQueuedAudioSize) getQueuedAudioSize = nullptr;
    decltype(&::SDL_ClearQueuedAudio) clearQueuedAudio = nullptr;

    // The window.
    decltype(&::SDL_GetCurrentVideoDriver) getCurrentVideoDriver = nullptr;
    decltype(&::SDL_GetDisplayUsableBounds) getDisplayUsableBounds = nullptr;
    decltype(&::SDL_CreateWindow) createWindow = nullptr;
    decltype(&::SDL_DestroyWindow) destroyWindow = nullptr;
    decltype(&::SDL_SetWindowMinimumSize) setWindowMinimumSize = nullptr;
    decltype(&::SDL_GetWindowSize) getWindowSize = nullptr;
    decltype(&::SDL_GetWindowFlags) getWindowFlags = nullptr;
    decltype(&::SDL_SetWindowFullscreen) setWindowFullscreen = nullptr;
    decltype(&::SDL_MinimizeWindow) minimizeWindow = nullptr;
    decltype(&::SDL_ShowCursor) showCursor = nullptr;
    decltype(&::SDL_StartTextInput) startTextInput = nullptr;

    // Drawing into it.
    decltype(&::SDL_CreateRenderer) createRenderer = nullptr;
    decltype(&::SDL_DestroyRenderer) destroyRenderer = nullptr;
    decltype(&::SDL_GetRendererOutputSize) getRendererOutputSize = nullptr;
    decltype(&::SDL_CreateTexture) createTexture = nullptr;
    decltype(&::SDL_DestroyTexture) destroyTexture = nullptr;
    decltype(&::SDL_UpdateTexture) updateTexture = nullptr;
    decltype(&::SDL_SetRenderDrawColor) setRenderDrawColor = nullptr;
    decltype(&::SDL_RenderClear) renderClear = nullptr;
    decltype(&::SDL_RenderCopy) renderCopy = nullptr;
    decltype(&::SDL_RenderPresent) renderPresent = nullptr;

    // Its events.
    decltype(&::SDL_WaitEvent) waitEvent = nullptr;
    decltype(&::SDL_WaitEventTimeout) waitEventTimeout = nullptr;
    decltype(&::SDL_PushEvent) pushEvent = nullptr;
    decltype(&::SDL_RegisterEvents) registerEvents = nullptr;
    decltype(&::SDL_PumpEvents) pumpEvents = nullptr;
    decltype(&::SDL_FlushEvents) flushEvents = nullptr;

    // The library, loaded on the first call; every later call gets the same table. Nothing where
    // the library or one of its functions is missing. Once loaded, the library stays for the rest
    // of the process: SDL's threads and exit hooks may still point into it.
    static const SdlLibrary* shared();

    // Quits the given subsystems, and SDL as a whole once none of its subsystems is left in use
    // (the speaker's and the window's may still be).
    void stop(std::uint32_t subsystems) const;
};

}  // namespace quipola
