#pragma once

#include <SDL.h>

#include <memory>

namespace quipola {

// SDL2, loaded when the speaker is first opened rather than when the program starts: the library
// pulls in dozens of others (display servers, sound servers, codecs), and loading them before
// the first frame would hold that frame up several times over.
struct SdlLibrary {
    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_Quit) quit = nullptr;
    decltype(&::SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&::SDL_GetAudioDeviceStatus) getAudioDeviceStatus = nullptr;
    decltype(&::SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&::SDL_QueueAudio) queueAudio = nullptr;
    decltype(&::SDL_GetQueuedAudioSize) getQueuedAudioSize = nullptr;
    decltype(&::SDL_ClearQueuedAudio) clearQueuedAudio = nullptr;

    // Nothing where the library or one of its functions is missing. Once loaded, the library
    // stays for the rest of the process: SDL's threads and exit hooks may still point into it.
    static std::unique_ptr<SdlLibrary> load();
};

}  // namespace quipola
