/*
 * Passes text to and from SDL's clipboard; SDL's returned string is copied, then freed, null
 * becoming empty.
 */
#include "platform/backend/sdl/SdlDevice.h"

#include <SDL.h>

namespace Engine {

void SdlDevice::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string SdlDevice::clipboard() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace Engine
