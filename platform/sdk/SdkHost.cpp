#include "platform/sdk/SdkHost.h"

#include <utility>

#include "platform/config/Settings.h"
#include "platform/core/Runtime.h"
#include "platform/sdk/LocalPublisherSdk.h"

namespace Engine {

SdkHost& SdkHost::ensure() {
    if (auto* found = Object::FindObjectOfType<SdkHost>(true)) return *found;
    Runtime& runtime = Runtime::current();
    GameObject& object = runtime.createObject(OBJECT_NAME);
    runtime.dontDestroyOnLoad(object);
    return object.AddComponent<SdkHost>();
}

PublisherSdk& SdkHost::publisher() {
    if (!publisher_) {
        const auto mode =
            LocalPublisherSdk::modeOf(Runtime::current().settings().get(LocalPublisherSdk::MODE_SETTING));
        // The stand-in lives in this host, so its answers cannot outlive it.
        publisher_ = std::make_unique<LocalPublisherSdk>(
            mode, [this](std::function<void()> work) { later(std::move(work)); });
    }
    return *publisher_;
}

void SdkHost::setPublisher(std::unique_ptr<PublisherSdk> publisher) {
    publisher_ = std::move(publisher);
}

LocalPublisherSdk* SdkHost::localPublisher() {
    return dynamic_cast<LocalPublisherSdk*>(&publisher());
}

void SdkHost::later(std::function<void()> work) {
    pending_.push_back({Runtime::current().time().frameCount, std::move(work)});
}

void SdkHost::Update() {
    const std::int64_t frame = Runtime::current().time().frameCount;
    // An answer may ask for more; those wait for their own later frame.
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    for (Pending& p : pending_)
        (p.askedInFrame < frame ? due : waiting).push_back(std::move(p));
    pending_ = std::move(waiting);
    for (Pending& p : due)
        p.work();
}

}  // namespace Engine
