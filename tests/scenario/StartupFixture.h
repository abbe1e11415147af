#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/save/GameDataManager.h"
#include "game/save/PersistentDataManager.h"
#include "game/startup/GameLoader.h"
#include "platform/core/Runtime.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/driver/EngineOptions.h"
#include "platform/driver/ScriptDriver.h"
#include "platform/io/Files.h"
#include "platform/time/DateTime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiInspect.h"
#include "scenes/GameHost.h"
#include "tests/support/TempDir.h"

namespace ScenarioTest {

// The whole game headless on a fresh data folder, with a fake clock and a stand-in game scene.
class StartupFixture : public ::testing::Test {
protected:
    static constexpr double startSeconds = 1'767'225'600.0;  // 2026-01-01 00:00:00 UTC
    static constexpr double frameSeconds = 1.0 / 60.0;

    // Makes the host; settings and the device may be changed until start().
    void makeHost(double clockOffset = 0.0) {
        Engine::EngineOptions options;
        options.headless = true;
        options.dataDir = dir.path();
        options.seed = 7;
        options.clock = Engine::DateTime::FromUnixSeconds(startSeconds + clockOffset);
        host = std::make_unique<Scenes::GameHost>(options);
        host->runtime().registerScene(
            "SceneMain", [](Engine::Scene&) { Engine::Runtime::current().createObject("TestBoard"); });
    }

    // The backend client knows the player's id (5), so the backend storage asks for its copy (offline it
    // fails at once) instead of waiting for an id that never comes.
    void knownUserId() { write("user", "BQAAAAAAAAA="); }
    bool storagesAnswered() {
        const GameData::GameDataManager* c = coordinator();
        return c && c->isLoaded;
    }

    Engine::HeadlessDevice& device() {
        return dynamic_cast<Engine::HeadlessDevice&>(host->runtime().device());
    }
    Engine::Runtime& runtime() { return host->runtime(); }
    std::string scene() {
        const Engine::Scene* active = runtime().activeScene();
        return active ? active->name() : "none";
    }
    double now() { return runtime().clock().unixSeconds(); }
    GameLoader* loader() { return Engine::Object::FindObjectOfType<GameLoader>(); }
    GameData::GameDataManager* coordinator() {
        const PersistentDataManager* manager = PersistentDataManager::existing();
        return manager ? manager->coordinator() : nullptr;
    }
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(runtime().files().write(dir.file(name), text));
    }
    std::string read(const std::string& name) {
        return runtime().files().read(dir.file(name)).value_or("<none>");
    }

    // Taps a control the way the script command `click` does, for controls whose click replaces the
    // scene: that command looks at the control again after its frames, when it is already gone.
    void tapControl(const std::string& path) {
        Engine::GameObject* target = runtime().find(path);
        ASSERT_NE(target, nullptr) << path;
        const auto point = Engine::UiInspect::clickPoint(*target);
        ASSERT_TRUE(point) << path;
        const auto hits = runtime().system<Engine::EventSystem>().raycastAll(*point);
        ASSERT_FALSE(hits.empty()) << path;
        Engine::GameObject* top = hits.front().gameObject;
        ASSERT_TRUE(top == target || (top && top->transform().IsChildOf(target->transform())))
            << path << " is covered by " << (top ? top->path() : "nothing");
        const auto* selectable = target->GetComponent<Engine::Selectable>();
        ASSERT_TRUE(!selectable || selectable->IsInteractable()) << path;
        runtime().input().pointerDown(0, *point);
        frame();
        runtime().input().pointerUp(0, *point);
        frame();
    }
    // Runs one script command and expects it to work.
    void run(const std::string& line) { EXPECT_EQ(host->command(line), "ok\n") << line; }
    void frame() { host->driver().runFrames(1); }
    // Runs frames until `done` holds; false when it did not within `maxFrames`.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // Runs frames until `done` holds, with real time between them for an answer that a worker thread
    // gives (the Play Games stand-in's); false when it did not hold within `limit`.
    bool runUntilAnswered(const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (done()) return true;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool runUntilScene(const std::string& name, int maxFrames = 2000) {
        return runUntil([&] { return scene() == name; }, maxFrames);
    }
    // Waits in real time, without running frames, for what other threads do.
    static bool waitFor(const std::function<bool()>& done,
                        std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Every storage has answered; the Play Games one answers on frames, the others on their threads.
    bool settleStorages() {
        for (int i = 0; i < 4; ++i) {
            if (waitFor([this] { return storagesAnswered(); }, std::chrono::milliseconds(500))) return true;
            frame();
        }
        return storagesAnswered();
    }
    // The probe's reply comes on the HTTP thread.
    bool waitForProbe() {
        return waitFor([this] {
            const GameLoader* l = loader();
            return l && l->hasInternet() != -1;
        });
    }
    // Into the loader scene, past its first frame, with the probe back.
    void enterLoader() {
        host->start();
        ASSERT_TRUE(runUntilScene("SceneLoader"));
        frame();
        ASSERT_TRUE(waitForProbe());
    }
    bool active(const std::string& path) { return Engine::GameObject::Find(path) != nullptr; }

    TestSupport::TempDir dir;
    std::unique_ptr<Scenes::GameHost> host;
};

// An accepted and confirmed consent record, so the splash goes straight to the loader.
inline constexpr const char* acceptedPolicy = R"({"accept":true,"needRequest":false,"accepting":false})";

}  // namespace ScenarioTest
