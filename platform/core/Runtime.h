#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/DeferredWork.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/EngineSystems.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThreadCheck.h"
#include "platform/core/Prefab.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Vector3.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"

namespace Engine {

class Backend;
class Component;
class Device;
class Files;
class Http;
class Settings;
class TextAssets;

using SceneBuilder = std::function<void(Scene& scene)>;

// The engine: scenes and their objects, the frame loop, time, routines, and the platform services the
// game reaches (clock, random numbers, files, text assets). One runtime is current at a time; the
// static facades (Time, Clock::current, Random, Object, SceneManager) reach it. Everything here runs on
// the thread that created it, except where a method says otherwise.
class Runtime {
public:
    struct Options {
        std::string dataDir;             // empty: Files::defaultDataPath()
        std::string contentDir;          // empty: TextAssets::defaultDirectory()
        std::unique_ptr<Clock> clock;    // null: the system clock
        std::unique_ptr<Random> random;  // null: seeded from the clock
        int asyncLoadFrames = 5;         // frames an asynchronous load takes to reach 0.9
    };

    explicit Runtime(Options options);
    Runtime() : Runtime(Options{}) {}
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Inline: the bus and the components ask on every call.
    static Runtime& current() {
        if (!current_) [[unlikely]]
            noCurrent();
        return *current_;
    }
    static bool hasCurrent() { return current_ != nullptr; }

    // One frame, in this order (Runtime::runFrame is the one place that runs it):
    //   1. input: the back-end's events, then the systems' onInput (UI events, then 2D pointer routing)
    //   2. fixed steps (FixedUpdate), one per fixedDeltaTime of scaled time
    //   3. pending Starts
    //   4. deferred work: what was posted before the frame began (DeferredWork)
    //   5. Update, in enable order
    //   6. routines
    //   7. the systems' afterRoutines (tweens)
    //   8. LateUpdate
    //   9. deferred destroys, then scene loads that were asked for during the frame
    //  10. render
    void frame(Backend& backend);
    // The same without a back-end (no events, no render): a frame of the given unscaled length.
    void frame(double unscaledSeconds);
    void frames(int count, double unscaledSeconds = 1.0 / 60.0);

    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    void quit();
    bool quitRequested() const { return quitRequested_; }
    // True while the runtime tears its scenes down; components may skip work meant for the player.
    bool shuttingDown() const { return shuttingDown_; }

    // Scenes.
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Replaces every scene but the kept objects. Asked during a frame, it happens at the frame's end.
    void loadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    Scene* activeScene() const { return active_; }
    void dontDestroyOnLoad(GameObject& object);

    // Objects.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    GameObject& instantiate(const Prefab& prefab, Vector3 position, Transform* parent = nullptr);
    void destroy(GameObject& object, float delaySeconds = 0.0f);
    void destroy(Component& component);
    void destroyImmediate(GameObject& object);
    // Every root object of every loaded scene, kept objects last.
    std::vector<GameObject*> rootObjects() const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : rootObjects()) {
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }
    GameObject* find(std::string_view path) const;

    // Routines.
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopRoutinesOf(const Component& owner);
    std::size_t routineCount() const { return routines_.size(); }

    // Services.
    Time::State& time() { return time_; }
    const Time::State& time() const { return time_; }
    Clock& clock() { return *clock_; }
    Random& random() { return *random_; }
    Files& files() { return *files_; }
    TextAssets& assets() { return *assets_; }
    Settings& settings() { return *settings_; }
    Device& device() { return *device_; }
    // Replaces the device services (the window back-end gives desktop ones).
    void setDevice(std::unique_ptr<Device> device);
    Http& http() { return *http_; }
    Input& input() { return input_; }
    // "Run this on the main thread on a later frame", from any thread.
    DeferredWork& deferredWork() { return *deferred_; }

    // The system of type T (tweens, UI events, sprites, audio ...), made on first use. Made rather
    // than installed: the core cannot name the systems over it, and a runtime that never shows UI or
    // plays a sound pays for neither. The systems that route input are made by the components they
    // route to (a Canvas, a collider) when these come alive, so no input meant for them is missed.
    // Systems outlive every scene object: OnDestroy may reach them.
    template <class T>
    T& system() {
        static_assert(std::is_base_of_v<EngineSystem, T>, "a runtime system derives from EngineSystem");
        MainThreadCheck::require(isMainThread(), "Runtime::system");
        if (T* found = systems_.find<T>()) return *found;
        if constexpr (std::is_constructible_v<T, Runtime&>) {
            return systems_.add(std::make_unique<T>(*this));
        } else {
            return systems_.add(std::make_unique<T>());
        }
    }
    double realtimeSinceStartup() const { return realtime_; }
    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }

    // Life cycle plumbing for GameObject and Component.
    void onComponentAttached(Component& component);
    void onEnabledChanged(Component& component);
    void onActiveChanged(GameObject& object, bool nowActive);

private:
    static inline Runtime* current_ = nullptr;  // the engine singleton; set for the lifetime of a Runtime
    [[noreturn]] static void noCurrent();

    // The lists of enabled components (see live_).
    enum LiveListId : std::size_t { ALL_LIVE, FIXED_LIVE, UPDATE_LIVE, LATE_LIVE, LIVE_LISTS };
    struct LiveList {
        std::vector<Component*> entries;
        bool holes = false;
    };
    struct RoutineEntry {
        std::uint64_t id;
        std::weak_ptr<Component> owner;
        std::unique_ptr<Routine> routine;
        bool stopped = false;
    };
    struct PendingDestroy {
        std::weak_ptr<GameObject> object;
        std::weak_ptr<Component> component;
        double at;
    };
    class ConstructionScope;

    void runFrame(Backend* backend, double unscaledSeconds);
    void beginFrame(double unscaledSeconds);
    void runFixedSteps();
    void runStarts();
    void runStep(LiveListId list, void (Component::*hook)(), std::uint8_t steplessBit, bool afterStart);
    void runRoutines();
    void endFrame();
    void processDestroys(bool all);
    void processSceneLoads();
    void loadSceneNow(const std::string& name);
    void unloadScene(Scene& scene);
    void wake(Component& component);
    void enable(Component& component);
    void disable(Component& component);
    void setHierarchyActive(GameObject& object, bool active);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void flushWakes();
    template <class F>
    void forEachLive(F&& f, LiveListId list = ALL_LIVE);
    void addLive(LiveListId list, Component& component);
    void removeLive(LiveListId list, Component& component);
    void endPass();
    void assertMainThread() const;

    Options options_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<TextAssets> assets_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Http> http_;
    Time::State time_;
    Input input_;
    std::shared_ptr<DeferredWork> deferred_ = std::make_shared<DeferredWork>();
    EngineSystems systems_;
    std::thread::id mainThread_;
    double realtime_ = 0.0;

    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> kept_;
    Scene* active_ = nullptr;
    std::optional<std::string> pendingLoad_;
    std::deque<std::shared_ptr<AsyncOperation>> asyncLoads_;

    // Enabled components in enable order: every one (pauses, quits), and one list per per-frame step,
    // which a component leaves once its class turns out not to have that step. A pass walks the
    // entries that existed when it began; a component disabled meanwhile leaves a hole (compacted
    // after the pass), and objects destroyed during a pass stay alive in the graveyard until it ends.
    std::array<LiveList, LIVE_LISTS> live_;
    int passDepth_ = 0;
    std::vector<std::shared_ptr<void>> graveyard_;
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    std::vector<std::weak_ptr<Component>> pendingWakes_;
    int constructionDepth_ = 0;
    std::vector<RoutineEntry> routines_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<PendingDestroy> destroys_;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

// Static facades in the style the game code is written in.
struct Object {
    static GameObject& Instantiate(const Prefab& prefab, Vector3 position, Transform* parent = nullptr) {
        return Runtime::current().instantiate(prefab, position, parent);
    }
    static void Destroy(GameObject& object, float delaySeconds = 0.0f) {
        Runtime::current().destroy(object, delaySeconds);
    }
    static void Destroy(Component& component) { Runtime::current().destroy(component); }
    static void DontDestroyOnLoad(GameObject& object) { Runtime::current().dontDestroyOnLoad(object); }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        return Runtime::current().findObjectsOfType<T>(includeInactive);
    }
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
};

struct SceneManager {
    static void LoadScene(const std::string& name) { Runtime::current().loadScene(name); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
        return Runtime::current().loadSceneAsync(name);
    }
    static Scene* GetActiveScene() { return Runtime::current().activeScene(); }
};

}  // namespace Engine
