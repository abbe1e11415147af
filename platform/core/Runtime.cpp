/*
 * Drives the engine one frame at a time and owns what it acts on: scenes, components, routines,
 * queued destroys and scene loads. Components come alive through wake and enable, which enter them
 * in the live lists that the per-frame steps walk; disable takes them out again. Game hooks may
 * create, disable or destroy objects at any point, so removals leave holes, wakes and starts go
 * through queues, and most destroys and loads wait for the end of the frame. The static facades at
 * the end forward to the current runtime.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <limits>

#include "platform/backend/Backend.h"
#include "platform/config/Settings.h"
#include "platform/core/Component.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/io/Files.h"
#include "platform/io/TextAssets.h"
#include "platform/log/Log.h"
#include "platform/net/Http.h"

namespace Engine {
// Wakes of components created inside it wait until the whole hierarchy exists, as when a scene file or
// template is loaded.
class Runtime::ConstructionScope {
public:
    // Scopes nest through the depth counter. An instantiate inside a scene builder goes from 1 to
    // 2 and back to 1, so only the outermost scope, on reaching 0, flushes the wakes.
    explicit ConstructionScope(Runtime& r) : r_(r) { ++r_.constructionDepth_; }
    ~ConstructionScope() {
        if (--r_.constructionDepth_ == 0) r_.flushWakes();
    }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    Runtime& r_;
};

// Order matters here: the default random generator is seeded from the clock, and the settings are
// built on the files. The constructing thread becomes the one assertMainThread accepts.
Runtime::Runtime(Options options) : options_(std::move(options)), mainThread_(std::this_thread::get_id()) {
    if (current_) Log::error("a second Runtime was created while one is running; the newest becomes current");
    current_ = this;
    clock_ = options_.clock ? std::move(options_.clock) : std::make_unique<SystemClock>();
    random_ = options_.random ? std::move(options_.random)
                              : std::make_unique<Random>(static_cast<std::uint32_t>(clock_->unixSeconds()));
    files_ = std::make_unique<Files>(options_.dataDir.empty() ? Files::defaultDataPath() : options_.dataDir);
    settings_ = std::make_unique<Settings>(*files_);
    device_ = std::make_unique<HeadlessDevice>();
    http_ = std::make_unique<Http>();
    assets_ = std::make_unique<TextAssets>(options_.contentDir.empty() ? TextAssets::defaultDirectory()
                                                                       : options_.contentDir);
    kept_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

// The scenes go first, while the systems and the current pointer still exist, because OnDestroy
// handlers may use both. The flag is raised before that so the handlers can see that this is a
// shutdown.
Runtime::~Runtime() {
    shuttingDown_ = true;
    deferred_->close();
    for (auto& scene : scenes_)
        unloadScene(*scene);
    unloadScene(*kept_);
    routines_.clear();
    systems_.clear();
    // An older runtime destroyed after a newer one took over must leave the newer one current.
    if (current_ == this) current_ = nullptr;
}

// A null device is ignored and the present one stays, so device() can be dereferenced at any time.
void Runtime::setDevice(std::unique_ptr<Device> device) {
    if (device) device_ = std::move(device);
}

// Declared noreturn, so Log::fatal must not come back; current() would otherwise go on to
// dereference null.
void Runtime::noCurrent() {
    Log::fatal("No engine Runtime is running: create an Engine::Runtime before using the engine");
}

void Runtime::assertMainThread() const {
    MainThreadCheck::require(isMainThread(), "An engine call (objects, components, scenes, the frame)");
}

// ---- frame ---------------------------------------------------------------------------------------

void Runtime::frame(Backend& backend) {
    runFrame(&backend, 0.0);
}

void Runtime::frame(double unscaledSeconds) {
    runFrame(nullptr, unscaledSeconds);
}

// The frame order, the one place it is written (the steps are listed at Runtime::frame).
void Runtime::runFrame(Backend* backend, double unscaledSeconds) {
    assertMainThread();
    if (backend) {
        // Events are polled before beginFrame, so the systems' onInput sees them in this same
        // frame. The back-end's frame length replaces the 0.0 passed in.
        backend->pollEvents(*this);
        unscaledSeconds = backend->nextFrameSeconds();
    }
    beginFrame(unscaledSeconds);                                             // 1
    runFixedSteps();                                                         // 2
    runStarts();                                                             // 3
    deferred_->drain();                                                      // 4
    // The last argument skips components that have not started: one enabled by deferred work in
    // step 4 gets its first Update next frame, after its Start.
    runStep(UPDATE_LIVE, &Component::Update, Component::UPDATE_STEP, true);  // 5
    runRoutines();                                                           // 6
    systems_.forEach(                                                        // 7
        [this](EngineSystem& s) { s.afterRoutines(time_.deltaTime, time_.unscaledDeltaTime); });
    runStep(LATE_LIVE, &Component::LateUpdate, Component::LATE_STEP, true);  // 8
    endFrame();                                                              // 9
    if (backend) backend->render(*this);                                     // 10
}

// A quit takes effect between frames: the frame in which it was asked for still runs to its end.
void Runtime::frames(int count, double unscaledSeconds) {
    for (int i = 0; i < count && !quitRequested_; ++i)
        frame(unscaledSeconds);
}

void Runtime::beginFrame(double unscaledSeconds) {
    inFrame_ = true;
    deferred_->beginFrame();
    input_.beginFrame();
    // The time values advance below, so onInput handlers still read the previous frame's count and
    // delta.
    systems_.forEach([this](EngineSystem& s) { s.onInput(*this, input_); });
    ++time_.frameCount;
    const auto dt = static_cast<float>(std::max(0.0, unscaledSeconds));
    time_.unscaledDeltaTime = dt;
    // The cap applies before the scale, and to scaled time alone. With a maximum of 0.1 and a
    // scale of 2, a frame of 0.5 s gives a deltaTime of 0.2 and an unscaled delta of 0.5.
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.unscaledTime += dt;
    time_.time += time_.deltaTime;
    realtime_ += dt;
    clock_->onFrame(dt);
}

void Runtime::runFixedSteps() {
    // Besides skipping paused time, this keeps the loop below finite: subtracting a fixed step of
    // zero would never empty the accumulator.
    if (time_.timeScale <= 0.0f || time_.fixedDeltaTime <= 0.0f) return;
    // The remainder carries over to the next frame. With a fixed step of 0.02 and an empty
    // accumulator, a deltaTime of 0.05 runs two steps and leaves 0.01.
    time_.fixedAccumulator += time_.deltaTime;
    while (time_.fixedAccumulator >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        input_.beginFixedStep();
        // Passing false lets FixedUpdate run before Start, since the fixed steps come ahead of
        // runStarts in the frame.
        runStep(FIXED_LIVE, &Component::FixedUpdate, Component::FIXED_STEP, false);
    }
}

void Runtime::runStarts() {
    // A Start may enable further components; they start in the same pass.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& w : batch) {
            auto c = w.lock();
            // A component enabled, disabled and enabled again is queued twice; started_ lets only
            // the first entry through. One that is disabled now is dropped here and queued again
            // by its next enable.
            if (!c || c->started_ || !c->live_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

// The stepless bit is read after the call, so a hook runs at least once before its component
// leaves the list; enable() then reads the same bit and does not add it again. The component is
// still valid after a hook that destroys it, because the graveyard holds it for the length of the
// pass.
void Runtime::runStep(LiveListId list, void (Component::*hook)(), std::uint8_t steplessBit, bool afterStart) {
    forEachLive(
        [this, list, hook, steplessBit, afterStart](Component& c) {
            if (afterStart && !c.started_) return;
            (c.*hook)();
            if (c.steplessHooks_ & steplessBit) removeLive(list, c);  // the class has no such step
        },
        list);
}

// Walks by index because a hook may enable components and so reallocate the vector. A component
// disabled and enabled again during the pass loses its old slot and is appended past count, so it
// is not visited twice.
template <class F>
void Runtime::forEachLive(F&& f, LiveListId list) {
    ++passDepth_;
    const auto& entries = live_[list].entries;
    const std::size_t count = entries.size();  // components enabled during the pass wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = entries[i];
        if (c && c->live_) f(*c);
    }
    // Passes can nest, for example when a hook calls quit(). Compacting at the end of an inner
    // pass would shift entries under the outer walk, so only the outermost one does it.
    if (--passDepth_ == 0) endPass();
}

void Runtime::addLive(LiveListId list, Component& component) {
    component.liveIndex_[list] = live_[list].entries.size();
    live_[list].entries.push_back(&component);
}

void Runtime::removeLive(LiveListId list, Component& component) {
    auto& entries = live_[list].entries;
    const std::size_t at = component.liveIndex_[list];
    // disable() calls this for every list, including those the component never joined or has
    // already left, so the stored index may be stale. Only a slot that still holds this component
    // is cleared.
    if (at < entries.size() && entries[at] == &component) {
        entries[at] = nullptr;
        live_[list].holes = true;
    }
}

// Closes the holes in all lists, not just the one walked, and keeps enable order. [A, null, C]
// becomes [A, C], and C's stored index changes from 2 to 1.
void Runtime::endPass() {
    for (std::size_t list = 0; list < LIVE_LISTS; ++list) {
        if (!live_[list].holes) continue;
        auto& entries = live_[list].entries;
        std::size_t kept = 0;
        for (Component* c : entries) {
            if (!c) continue;
            c->liveIndex_[list] = kept;
            entries[kept++] = c;
        }
        entries.resize(kept);
        live_[list].holes = false;
    }
    // Moved to a local first, so destructors that run as it goes out of scope find graveyard_
    // empty and usable.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
}

void Runtime::endFrame() {
    processDestroys(false);
    // inFrame_ is still true here, so a loadScene called from a builder or an Awake is kept for
    // the end of the next frame instead of nesting inside this load.
    processSceneLoads();
    inFrame_ = false;
}

// ---- life cycle ----------------------------------------------------------------------------------

void Runtime::onComponentAttached(Component& component) {
    // Nothing is queued for an inactive object; setHierarchyActive wakes its components when it
    // becomes active.
    if (!component.gameObject().activeInHierarchy()) return;
    if (constructionDepth_ > 0) {
        pendingWakes_.push_back(component.weak_from_this());
        return;
    }
    wake(component);
}

void Runtime::flushWakes() {
    // Objects made by an Awake or OnEnable wake after the batch that made them.
    while (!pendingWakes_.empty()) {
        auto batch = std::move(pendingWakes_);
        pendingWakes_.clear();
        // The raised depth sends components attached during this batch to pendingWakes_, where the
        // outer loop picks them up, instead of waking them in the middle of the batch.
        ++constructionDepth_;
        for (auto& w : batch) {
            auto c = w.lock();
            if (c && c->gameObject().activeInHierarchy()) wake(*c);
        }
        --constructionDepth_;
    }
}

void Runtime::wake(Component& component) {
    assertMainThread();
    if (component.destroyed_) return;
    auto keep = component.shared_from_this();
    // Awake runs once, and even for a component that is switched off; only the enabling below
    // depends on enabled_.
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Checked after Awake, which may have switched the component off, deactivated its object or
    // already enabled it.
    if (component.enabled_ && !component.live_ && component.gameObject().activeInHierarchy())
        enable(component);
}

// All bookkeeping is done before OnEnable, so the hook may disable the component again and
// disable() will find it in its lists.
void Runtime::enable(Component& component) {
    component.live_ = true;
    addLive(ALL_LIVE, component);
    if (!(component.steplessHooks_ & Component::FIXED_STEP)) addLive(FIXED_LIVE, component);
    if (!(component.steplessHooks_ & Component::UPDATE_STEP)) addLive(UPDATE_LIVE, component);
    if (!(component.steplessHooks_ & Component::LATE_STEP)) addLive(LATE_LIVE, component);
    if (!component.started_) pendingStarts_.push_back(component.weak_from_this());
    component.OnEnable();
}

// Routines are stopped for good, not suspended: enabling the component later does not resume them.
void Runtime::disable(Component& component) {
    component.live_ = false;
    for (std::size_t list = 0; list < LIVE_LISTS; ++list)
        removeLive(static_cast<LiveListId>(list), component);
    stopRoutinesOf(component);
    component.OnDisable();
}

void Runtime::onEnabledChanged(Component& component) {
    if (!component.gameObject().activeInHierarchy() || component.destroyed_) return;
    auto keep = component.shared_from_this();
    if (component.enabled_) {
        // Enabling during construction waits for the whole hierarchy like any other wake, whereas
        // disabling a live component acts at once.
        if (constructionDepth_ > 0) {
            pendingWakes_.push_back(component.weak_from_this());
        } else {
            wake(component);
        }
    } else if (component.live_) {
        disable(component);
    }
}

void Runtime::onActiveChanged(GameObject& object, bool nowActive) {
    setHierarchyActive(object, nowActive);
}

// Works on copies of the component and child lists, because the hooks may change them. A child
// switched off itself is skipped with its subtree, as its effective state does not change.
void Runtime::setHierarchyActive(GameObject& object, bool active) {
    auto keep = object.shared_from_this();
    const auto components = object.components_;
    for (const auto& c : components) {
        if (active) {
            if (constructionDepth_ > 0) {
                pendingWakes_.push_back(c);
            } else {
                wake(*c);
            }
        } else if (c->live_) {
            disable(*c);
        }
    }
    const auto children = object.transform_.children_;
    for (const auto& child : children)
        if (child->activeSelf_) setHierarchyActive(*child, active);
}

void Runtime::setApplicationPaused(bool paused) {
    // Set before the callbacks so that they read the new state from applicationPaused().
    paused_ = paused;
    forEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::quit() {
    if (quitRequested_) return;
    forEachLive([](Component& c) { c.OnApplicationQuit(); });
    quitRequested_ = true;
}

// ---- objects -------------------------------------------------------------------------------------

GameObject& Runtime::createObject(std::string name, Transform* parent) {
    auto object = std::make_shared<GameObject>(GameObject::Key{}, *this, std::move(name));
    GameObject& result = *object;
    if (parent) {
        object->transform_.parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        // A root object needs a scene to own it, so one is made if none is active. Only roots get
        // scene_ set; a child is owned by its parent's list.
        if (!active_) {
            scenes_.push_back(std::make_unique<Scene>("Untitled"));
            active_ = scenes_.back().get();
        }
        result.scene_ = active_;
        active_->roots_.push_back(std::move(object));
    }
    return result;
}

// The scope ends on return. Unless an outer scope is open, the new components have then had Awake
// and OnEnable, with position and children in place; their Start comes later, in runStarts.
GameObject& Runtime::instantiate(const Prefab& prefab, Vector3 position, Transform* parent) {
    ConstructionScope scope(*this);
    GameObject& root = createObject(prefab.name, parent);
    root.transform().setPosition(position);
    if (prefab.build) prefab.build(root);
    return root;
}

// The due time is in scaled time, so a delay stands still while the time scale is 0. Asked at time
// 10 with a delay of 2.5, the object goes at the end of the first frame whose time reaches 12.5.
// Without a delay it is marked pending at once but lives until that processing.
void Runtime::destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) object.destroyPending_ = true;
    destroys_.push_back({object.weak_from_this(), {}, time_.time + std::max(0.0f, delaySeconds)});
}

void Runtime::destroy(Component& component) {
    destroys_.push_back({{}, component.weak_from_this(), time_.time});
}

void Runtime::destroyImmediate(GameObject& object) {
    destroyNow(object);
}

// Repeats until a round finds nothing due. Entries whose time has not come go back into the queue
// and do not count as progress, so they cannot keep the loop going; `all` ignores the due times.
void Runtime::processDestroys(bool all) {
    // Destroys asked for by OnDestroy handlers run in the same pass.
    for (bool progress = true; progress;) {
        progress = false;
        auto due = std::move(destroys_);
        destroys_.clear();
        for (auto& d : due) {
            if (!all && d.at > time_.time) {
                destroys_.push_back(std::move(d));
                continue;
            }
            progress = true;
            if (auto o = d.object.lock()) destroyNow(*o);
            if (auto c = d.component.lock()) destroyComponentNow(*c);
        }
    }
}

// The whole subtree is deactivated first, so the live components get OnDisable before any
// OnDestroy runs. Children are then destroyed before their parent's own components. `keep` holds
// the object once its owner's list drops it.
void Runtime::destroyNow(GameObject& object) {
    auto keep = object.shared_from_this();
    if (object.activeInHierarchy()) setHierarchyActive(object, false);
    object.destroyPending_ = true;
    const auto children = object.transform_.children_;
    for (const auto& child : children)
        destroyNow(*child);
    for (const auto& c : object.components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        stopRoutinesOf(*c);
        // A component that never woke, such as one on an object that was never active, gets no
        // OnDestroy.
        if (c->awoken_) c->OnDestroy();
    }
    if (auto* list = object.transform_.ownerList())
        std::erase_if(*list, [&](const auto& o) { return o.get() == &object; });
    // A pass up the stack may still hold a raw pointer to one of these components, so the memory
    // must outlast it.
    if (passDepth_ > 0) graveyard_.push_back(keep);
}

void Runtime::destroyComponentNow(Component& component) {
    if (component.destroyed_) return;
    auto keep = component.shared_from_this();
    if (component.live_) disable(component);
    component.destroyed_ = true;
    if (component.awoken_) component.OnDestroy();
    GameObject& owner = component.gameObject();
    std::erase_if(owner.components_, [&](const auto& c) { return c.get() == &component; });
    // Cached lookups might otherwise still lead to the removed component.
    owner.lookupCache_.clear();
    if (passDepth_ > 0) graveyard_.push_back(keep);
}

std::vector<GameObject*> Runtime::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& scene : scenes_)
        for (const auto& o : scene->roots_)
            out.push_back(o.get());
    for (const auto& o : kept_->roots_)
        out.push_back(o.get());
    return out;
}

// "HUD/Score" looks for active roots named "HUD", then for "Score" below them. Several roots may
// share a name: if one has no active match, the search goes on to the next.
GameObject* Runtime::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* root : rootObjects()) {
        if (root->name() != head || !root->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform().Find(path.substr(slash + 1)))
            if (t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

// ---- scenes --------------------------------------------------------------------------------------

void Runtime::registerScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void Runtime::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("Scene '{}' couldn't be loaded because it is not registered", name);
        return;
    }
    if (inFrame_) {
        // Only one name is held, so the last request made in a frame wins.
        pendingLoad_ = name;
    } else {
        loadSceneNow(name);
    }
}

std::shared_ptr<AsyncOperation> Runtime::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>(name);
    if (!hasScene(name)) {
        Log::error("Scene '{}' couldn't be loaded because it is not registered", name);
        // Reported as done although nothing loads, so code waiting for the operation does not wait
        // forever.
        op->done_ = true;
        return op;
    }
    asyncLoads_.push_back(op);
    return op;
}

void Runtime::processSceneLoads() {
    if (pendingLoad_) {
        const std::string name = std::exchange(pendingLoad_, std::nullopt).value();
        loadSceneNow(name);
    }
    if (asyncLoads_.empty()) return;
    auto& op = *asyncLoads_.front();
    // With 5 frames each step is 0.18, so progress climbs 0.18, 0.36 and so on up to the 0.9 cap.
    // Only the front operation advances; the others wait their turn.
    const float step = 0.9f / static_cast<float>(std::max(1, options_.asyncLoadFrames));
    op.progress_ = std::min(0.9f, op.progress_ + step);
    // At 0.9 the load is held until activation is allowed, and everything queued behind it is held
    // too.
    if (op.progress_ >= 0.9f && op.allowSceneActivation) {
        // The operation leaves the queue before the load, which itself edits asyncLoads_. It is
        // marked done only afterwards, when the new scene has been built.
        auto done = asyncLoads_.front();
        asyncLoads_.pop_front();
        loadSceneNow(done->sceneName_);
        done->progress_ = 1.0f;
        done->done_ = true;
    }
}

void Runtime::loadSceneNow(const std::string& name) {
    // Callers check hasScene first, as at() throws for an unknown name. The copy stays valid if
    // the builder registers its own name again.
    auto builder = builders_.at(name);
    // A held load belongs to the scene that is going away; left queued it would hold back every later
    // load (a loader scene loaded again preloads the game scene afresh).
    for (auto& op : asyncLoads_) {
        if (op->allowSceneActivation) continue;
        op->abandoned_ = true;
        Log::info("held load of {} abandoned", op->sceneName_);
    }
    std::erase_if(asyncLoads_, [](const auto& op) { return op->abandoned_; });
    // Taken out before the teardown, so find and rootObjects no longer return the old scenes'
    // objects to OnDestroy handlers.
    auto old = std::move(scenes_);
    scenes_.clear();
    active_ = nullptr;
    for (auto& scene : old)
        unloadScene(*scene);
    old.clear();
    // Queued destroys run whatever their due time, so none is left over when the new scene is
    // built.
    processDestroys(true);
    scenes_.push_back(std::make_unique<Scene>(name));
    active_ = scenes_.back().get();
    ConstructionScope scope(*this);
    builder(*active_);
    Log::info("scene loaded: {}", name);
}

void Runtime::unloadScene(Scene& scene) {
    // destroyNow erases each root from scene.roots_, so the loop needs its own copy.
    const auto roots = scene.roots_;
    for (const auto& root : roots)
        destroyNow(*root);
    scene.roots_.clear();
}

void Runtime::dontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Log::warning("DontDestroyOnLoad only works for root objects: {}", object.name());
        return;
    }
    Scene* from = object.scene_;
    // Objects that are already kept need no move, which makes repeated calls harmless.
    if (!from || from == kept_.get()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&](const auto& o) { return o.get() == &object; });
    if (it == from->roots_.end()) return;
    // Added to the kept list before the erase, so the object has an owner throughout.
    kept_->roots_.push_back(*it);
    from->roots_.erase(it);
    object.scene_ = kept_.get();
}

// ---- routines ------------------------------------------------------------------------------------

RoutineHandle Runtime::startRoutine(Component& owner, Routine routine) {
    if (!owner.isActiveAndEnabled()) {
        Log::warning("Coroutine couldn't be started because the game object '{}' is inactive", owner.name());
        // The empty handle has id 0 and tests false; real ids start at 1.
        return {};
    }
    const std::uint64_t id = nextRoutineId_++;
    auto r = std::make_unique<Routine>(std::move(routine));
    // Runs at once up to its first wait; an owner disabled meanwhile stops it.
    if (!r->step(std::numeric_limits<std::int64_t>::max())) return RoutineHandle(id);
    // The routine is not in routines_ yet, so stopRoutinesOf could not mark it. Returning here
    // destroys it, and the handle then matches nothing.
    if (!owner.isActiveAndEnabled()) return RoutineHandle(id);
    routines_.push_back({id, owner.weak_from_this(), std::move(r)});
    return RoutineHandle(id);
}

// Only marks the entry; the sweep in runRoutines frees it. This lets a routine stop itself while
// it is running.
void Runtime::stopRoutine(const RoutineHandle& handle) {
    for (auto& e : routines_)
        if (e.id == handle.id()) e.stopped = true;
}

void Runtime::stopRoutinesOf(const Component& owner) {
    for (auto& e : routines_) {
        auto o = e.owner.lock();
        // Entries whose owner no longer exists are marked as well.
        if (!o || o.get() == &owner) e.stopped = true;
    }
}

void Runtime::runRoutines() {
    // Entries are appended while routines run; walk by index and sweep stopped ones afterwards, so a
    // routine never has its frame destroyed while it is running.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i].stopped) continue;
        auto owner = routines_[i].owner.lock();
        if (!owner || !owner->isActiveAndEnabled()) {
            routines_[i].stopped = true;
            continue;
        }
        // The Routine lives on the heap, so this pointer survives when a routine starts another
        // and the vector grows. The entry itself may move, which is why it is looked up by index
        // again after the step.
        Routine* r = routines_[i].routine.get();
        if (!r->step(time_.frameCount)) routines_[i].stopped = true;
    }
    std::erase_if(routines_, [](const RoutineEntry& e) { return e.stopped; });
}

// ---- facades -------------------------------------------------------------------------------------

float Time::deltaTime() {
    return Runtime::current().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Runtime::current().time().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(Runtime::current().time().time);
}
float Time::unscaledTime() {
    return static_cast<float>(Runtime::current().time().unscaledTime);
}
float Time::timeScale() {
    return Runtime::current().time().timeScale;
}
void Time::setTimeScale(float scale) {
    // Negative scales become 0, so scaled time can stop but not run backwards.
    Runtime::current().time().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return Runtime::current().time().fixedDeltaTime;
}
std::int64_t Time::frameCount() {
    return Runtime::current().time().frameCount;
}
// The sum of the unscaled frame lengths, so it changes once a frame and stays constant within one.
double Time::realtimeSinceStartup() {
    return Runtime::current().realtimeSinceStartup();
}

Clock& Clock::current() {
    return Runtime::current().clock();
}
Random& Random::current() {
    return Runtime::current().random();
}
Files& Files::current() {
    return Runtime::current().files();
}

}  // namespace Engine
