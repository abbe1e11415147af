/*
 * Assembles the runtime, back-end, script driver and commands in the constructor, and takes them
 * apart in a fixed order in the destructor. Having a back-end or not decides the device, and
 * together with the clock option decides whether time is fake. start() must come before frames are
 * of use, since it installs the backend client and loads the first scene.
 */
#include "scenes/GameHost.h"

#include <sstream>
#include <vector>

#include "core_library/backend/BackendController.h"
#include "core_library/googleplaygames/GPGService.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Runtime.h"
#include "platform/device/DesktopDevice.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/io/Files.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "scenes/AdsCommands.h"
#include "scenes/CheatCommands.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ServiceCommands.h"
#include "scenes/StoreCommands.h"
#include "services/analytics/BackendAnalyticsEvents.h"
#include "services/consent/PolicyRepositories.h"
#include "services/social/BackendGameData.h"

namespace Scenes {

using com::tamblix::backend::BackendController;

// Ties the process-wide backend client to an object's lifetime. Copying is barred because each
// copy's destructor would uninstall the client again.
class GameHost::BackendInstall {
public:
    explicit BackendInstall(Engine::Runtime& runtime) {
        const std::string dataPath = runtime.files().persistentDataPath();
        // The context takes the runtime's own services, the clock by plain pointer, so the runtime
        // must outlive this object.
        auto context = BackendController::Context::fromSettings(runtime.settings(), runtime.http(),
                                                                runtime.device(), dataPath, &runtime.clock());
        context.policy = std::make_shared<Controllers::PolicyRepositories>(dataPath);
        BackendController& client = BackendController::Install(std::move(context));
        client.setAnalytics(std::make_shared<BackendAnalyticsEvents>());
        client.setGameData(std::make_shared<BackendGameData>(runtime.clock()));
    }
    ~BackendInstall() { BackendController::Uninstall(); }
    BackendInstall(const BackendInstall&) = delete;
    BackendInstall& operator=(const BackendInstall&) = delete;
};

GameHost::GameHost(const Engine::EngineOptions& options, std::unique_ptr<Engine::Backend> backend)
    : backend_(std::move(backend)) {
    if (!options.timeZone.empty()) Engine::Clock::setTimeZone(options.timeZone);
    // Serves both as the fake clock's start and as the seed when none is given. The cast drops the
    // fraction, so a start of 1000.7 seeds with 1000, and runs with the same clock option repeat
    // their seed.
    const double start = options.clock ? options.clock->UnixSeconds() : Engine::SystemClock().unixSeconds();
    Engine::Runtime::Options ro;
    ro.dataDir = options.dataDir;
    ro.random =
        std::make_unique<Engine::Random>(options.seed ? *options.seed : static_cast<std::uint32_t>(start));
    // A null back-end still means headless here; the headless one is put in its place only further
    // down.
    if (!backend_ || options.clock) {
        auto clock = std::make_unique<Engine::FakeClock>(start);
        // The runtime takes ownership on the next line, so this pointer is valid only while the
        // runtime lives.
        clock_ = clock.get();
        ro.clock = std::move(clock);
    }
    runtime_ = std::make_unique<Engine::Runtime>(std::move(ro));
    Engine::Log::openFile(runtime_->files().persistentDataPath() + "/vellicor.log");

    // A window is a desktop; without one the runtime keeps its headless device, which tests can set.
    if (backend_) {
        runtime_->setDevice(std::make_unique<Engine::DesktopDevice>(runtime_->files().persistentDataPath()));
    } else {
        // From here backend_ is never null, which the driver's construction and backend() rely on.
        backend_ = std::make_unique<Engine::HeadlessBackend>();
    }
    driver_ = std::make_unique<Engine::ScriptDriver>(*runtime_, *backend_, clock_);
    storeCommands_ = StoreCommands::addTo(*driver_);
    ServiceCommands::addTo(*driver_);
    CheatCommands::addTo(*driver_);
    AdsCommands::addTo(*driver_);
    registerAll(*runtime_);
}

GameHost::~GameHost() {
    // The save storages' threads call the backend client until they are shut down with their objects,
    // and the client uses the runtime's HTTP client and device: objects first, then the client, then
    // the runtime.
    std::vector<Engine::Ref<Engine::GameObject>> roots;
    // Handles are gathered first because destroying one root may change the list or take another
    // root with it; a handle whose object is gone gives null and is skipped.
    for (Engine::GameObject* root : runtime_->rootObjects())
        roots.push_back(root->ref());
    for (const auto& root : roots)
        if (Engine::GameObject* object = root.get()) runtime_->destroyImmediate(*object);
    com::tamblix::googleplaygames::GPGService::Uninstall();
    backendInstall_.reset();
    // Done while the runtime still exists. The members then go in reverse order of declaration, so
    // the driver goes before the runtime and the runtime before the back-end.
    storeCommands_->detach();
}

void GameHost::start() {
    // On a second start the old client must go first. Assigning directly would install the new one
    // and then run the old destructor, which would uninstall it.
    backendInstall_.reset();
    backendInstall_ = std::make_unique<BackendInstall>(*runtime_);
    // Made again on first use, from this engine's settings.
    com::tamblix::googleplaygames::GPGService::Uninstall();
    runtime_->loadScene(FirstScene);
}

void GameHost::runUntilQuit() {
    // Both flags are tested before each frame, so a quit already requested runs no frame at all.
    while (!runtime_->quitRequested() && !backend_->quitRequested())
        runtime_->frame(*backend_);
}

std::string GameHost::command(const std::string& line) {
    std::ostringstream out;
    driver_->execute(line, out);
    return out.str();
}

}  // namespace Scenes
