#pragma once

namespace Engine {
class ScriptDriver;
}

namespace Scenes {

// The script commands of the testers' tools: "console LINE" opens the cheat console, types the line
// into it and confirms it, then prints what the console's output shows; "selftest shuttle|booster|
// booster2|utils" runs a developer self-test, which reports through the log.
class CheatCommands {
public:
    static void addTo(Engine::ScriptDriver& driver);
};

}  // namespace Scenes
