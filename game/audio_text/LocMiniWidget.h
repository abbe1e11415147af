#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

// Puts the localised text of a fixed key into the text on its own object, upper-cased when asked. Scene
// builders set `locString` (the key) when they build the object.
class LocMiniWidget final : public Engine::Component {
public:
    std::string locString;
    bool upperCase = false;

    void Start() override;
    // Fills the text again, in the language and font in use.
    void RefreshString();
    // Refreshes every widget that exists, on inactive objects too (after a language change).
    static void RefreshAll();
    // Upper case for the letters of the game's Latin, Greek and Cyrillic alphabets; every other
    // character, and any malformed UTF-8 byte, is kept as it is.
    static std::string ToUpper(std::string_view text);
};
