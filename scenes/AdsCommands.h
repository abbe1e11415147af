#pragma once

namespace Engine {
class ScriptDriver;
}

namespace Scenes {

// The script commands of the local ad stand-ins: "ads" prints what they show now, "ads close" presses
// the shown card's close button, "ads mode fill|nofill|fail|early" sets how the mediation answers, and
// "ads credit N" completes offerwall offers worth N credits.
class AdsCommands {
public:
    static void addTo(Engine::ScriptDriver& driver);
};

}  // namespace Scenes
