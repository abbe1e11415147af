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
    gameObject().runtime().deferredWork().post(weak_from_this(), std::move(work));
}

}  // namespace Engine
