#pragma once

#include <memory>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/driver/EngineOptions.h"

namespace Engine {
class FakeClock;
class Runtime;
class ScriptDriver;
}  // namespace Engine

namespace Scenes {

class StoreCommands;

// The whole game in one object: the engine runtime with the game's scenes registered, a back-end and
// the script driver. The executable runs one; scenario tests run one in process.
class GameHost {
public:
    // Without a back-end it runs headless: fixed-length frames and a fake clock (at options.clock, else
    // the system's now). With one (the window), the system clock runs unless options.clock asks for a
    // fake one.
    explicit GameHost(const Engine::EngineOptions& options,
                      std::unique_ptr<Engine::Backend> backend = nullptr);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Installs the backend client with this engine's settings, HTTP client, device and clock, then loads
    // the first scene. Replace the runtime's device before this, not after: the client keeps it.
    void start();

    Engine::Runtime& runtime() { return *runtime_; }
    Engine::Backend& backend() { return *backend_; }
    // The fake clock, or null when the system clock runs.
    Engine::FakeClock* fakeClock() { return clock_; }
    // Runs frames until the game or the window asks to quit.
    void runUntilQuit();
    Engine::ScriptDriver& driver() { return *driver_; }

    // Runs one command line and returns its answer.
    std::string command(const std::string& line);

private:
    // The backend client of the process while this host runs.
    class BackendInstall;

    Engine::FakeClock* clock_ = nullptr;
    std::unique_ptr<Engine::Backend> backend_;  // outlives the runtime, whose audio may be the window's
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::ScriptDriver> driver_;
    std::unique_ptr<BackendInstall> backendInstall_;
    std::shared_ptr<StoreCommands> storeCommands_;
};

}  // namespace Scenes
