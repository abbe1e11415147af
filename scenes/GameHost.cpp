#include "scenes/GameHost.h"

#include <sstream>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Runtime.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/io/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "scenes/SceneRegistry.h"

namespace Scenes {

GameHost::GameHost(const Engine::EngineOptions& options, std::unique_ptr<Engine::Backend> backend)
    : backend_(std::move(backend)) {
    if (!options.timeZone.empty()) Engine::Clock::setTimeZone(options.timeZone);
    const double start = options.clock ? options.clock->UnixSeconds() : Engine::SystemClock().unixSeconds();
    Engine::Runtime::Options ro;
    ro.dataDir = options.dataDir;
    ro.random =
        std::make_unique<Engine::Random>(options.seed ? *options.seed : static_cast<std::uint32_t>(start));
    if (!backend_ || options.clock) {
        auto clock = std::make_unique<Engine::FakeClock>(start);
        clock_ = clock.get();
        ro.clock = std::move(clock);
    }
    runtime_ = std::make_unique<Engine::Runtime>(std::move(ro));
    Engine::Log::openFile(runtime_->files().persistentDataPath() + "/vellicor.log");

    if (!backend_) backend_ = std::make_unique<Engine::HeadlessBackend>();
    driver_ = std::make_unique<Engine::ScriptDriver>(*runtime_, *backend_, clock_);
    registerAll(*runtime_);
}

GameHost::~GameHost() = default;

void GameHost::start() {
    runtime_->loadScene(FirstScene);
}

void GameHost::runUntilQuit() {
    while (!runtime_->quitRequested() && !backend_->quitRequested())
        runtime_->frame(*backend_);
}

std::string GameHost::command(const std::string& line) {
    std::ostringstream out;
    driver_->execute(line, out);
    return out.str();
}

}  // namespace Scenes
