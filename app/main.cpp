/*
 * Starts the game headless or in an SDL window, then lets a script or the window's own loop drive
 * it. Sound, movies, the device and the shot command are attached to the host before start is
 * called. The exit code is 1 when the window cannot be made or a script file's run reports
 * failure, and 2 for bad arguments or an unreadable script.
 */
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/backend/sdl/SdlDevice.h"
#include "platform/core/Runtime.h"
#include "platform/driver/EngineOptions.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/io/Files.h"
#include "platform/video/VideoSystem.h"
#include "scenes/GameHost.h"

namespace {

// The window: SDL drawing, sound and movies, and the `shot FILE` script command.
std::unique_ptr<Scenes::GameHost> openWindow(const Engine::EngineOptions& options) {
    std::string error;
    Engine::SdlBackend::Options windowOptions;
    auto window = Engine::SdlBackend::create(windowOptions, error);
    if (!window) {
        std::cerr << "vellicor: " << error << "\n";
        return nullptr;
    }
    // Taken before the move on the next line leaves window empty; the wiring below and the shot
    // command still need the backend.
    Engine::SdlBackend* sdl = window.get();
    auto host = std::make_unique<Scenes::GameHost>(options, std::move(window));
    // Without an audio backend the audio system is left as it is and the window still opens.
    if (auto audio = sdl->createAudio())
        host->runtime().system<Engine::AudioSystem>().setBackend(std::move(audio));
    host->runtime().system<Engine::VideoSystem>().setBackend(sdl->createVideo());
    host->runtime().setDevice(
        std::make_unique<Engine::SdlDevice>(host->runtime().files().persistentDataPath()));
    host->driver().addCommand(
        "shot", [sdl](Engine::ScriptDriver& d, const Engine::ScriptDriver::Args& a, std::ostream&) {
            if (a.size() != 1) throw Engine::ScriptError("usage: shot FILE");
            sdl->requestScreenshot(a[0]);
            // One frame runs between the request and the check, so that the result read below
            // follows a drawn frame.
            d.runFrames(1);
            if (!sdl->lastScreenshotOk()) throw Engine::ScriptError("cannot write the screenshot " + a[0]);
        });
    return host;
}

// Standard input returns 0 whatever the run reports; for a file, the run's result chooses between
// 0 and 1.
int runScript(Scenes::GameHost& host, const std::string& script) {
    if (script == "-") {
        host.driver().run(std::cin, std::cout, false);
        return 0;
    }
    std::ifstream file(script);
    if (!file) {
        std::cerr << "vellicor: cannot read the script " << script << "\n";
        return 2;
    }
    return host.driver().run(file, std::cout, true) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Engine::EngineOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "vellicor: " << options.error << "\n" << Engine::EngineOptions::usage();
        return 2;
    }
    if (options.help) {
        std::cout << Engine::EngineOptions::usage();
        return 0;
    }
    std::unique_ptr<Scenes::GameHost> host;
    if (options.headless) {
        host = std::make_unique<Scenes::GameHost>(options);
    } else {
        host = openWindow(options);
        if (!host) return 1;
    }
    host->start();
    // Headless there is no window loop to fall back on, so an empty script name becomes "-",
    // standard input.
    if (options.headless) return runScript(*host, options.script.empty() ? "-" : options.script);
    if (!options.script.empty()) return runScript(*host, options.script);
    host->runUntilQuit();
    return 0;
}
