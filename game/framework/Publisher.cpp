#include "game/framework/Publisher.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "game/framework/GrandManager.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

namespace Vellicor::Observer {

Publisher::Publisher() : mainThread(std::this_thread::get_id()) {}

void Publisher::addSub(MailEnum inMailName, std::shared_ptr<ISubcriber> inTarget) {
    assertMainThread();
    if (!inTarget) return;
    SubscriberList& list = subsribers[inMailName];
    const auto same = [&](const std::shared_ptr<ISubcriber>& s) { return s.get() == inTarget.get(); };
    if (std::any_of(list.begin(), list.end(), same)) return;
    list.push_back(std::move(inTarget));
}

void Publisher::removeSub(MailEnum inMailName, const ISubcriber* inTarget) {
    assertMainThread();
    const auto found = subsribers.find(inMailName);
    if (found == subsribers.end()) return;
    SubscriberList& list = found->second;
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == inTarget; });
    if (at != list.end()) list.erase(at);
}

void Publisher::removeAllEventMediatorOwner(const void* inOwner) {
    assertMainThread();
    for (auto name = subsribers.rbegin(); name != subsribers.rend(); ++name) {
        SubscriberList& list = name->second;
        for (std::size_t i = list.size(); i-- > 0;) {
            const auto* mediator = dynamic_cast<const SubcriberMediator*>(list[i].get());
            if (mediator && mediator->getOwner() == inOwner) list.erase(list.begin() + static_cast<long>(i));
        }
    }
}

void Publisher::sendMail(const Mail& inMail) {
    sendMailNow(inMail);
    const MailEnum copyName = inMail.name | MailEnum::AFTER_TICK;
    const std::lock_guard lock(lastTickMailsLock);
    for (const Mail& queued : lastTickMails)
        if (queued.name == copyName) return;
    lastTickMails.push_back(Mail{copyName, inMail.target, inMail.data});
}

void Publisher::sendMail(MailEnum inMailName, MailData inData, MailData inTarget) {
    sendMail(Mail{inMailName, std::move(inTarget), std::move(inData)});
}

void Publisher::sendToMainThreadMail(MailEnum inMailName, MailData inData, MailData inTarget) {
    Mail mail{inMailName, std::move(inTarget), std::move(inData)};
    const std::lock_guard lock(lastTickMailsLock);
    for (Mail& queued : lastTickMails) {
        if (queued.name == inMailName) {
            queued = std::move(mail);
            return;
        }
    }
    lastTickMails.push_back(std::move(mail));
}

void Publisher::tick() {
    assertMainThread();
    std::vector<Mail> batch;
    {
        const std::lock_guard lock(lastTickMailsLock);
        batch.swap(lastTickMails);
    }
    for (const Mail& mail : batch)
        sendMailNow(mail);
}

void Publisher::sendMailNow(const Mail& inMail) {
    assertMainThread();
    const auto found = subsribers.find(inMail.name);
    if (found == subsribers.end()) return;
    // Map nodes never move and lists are never removed, so the list outlives the loop; its length is
    // read anew each step because handlers may subscribe and unsubscribe.
    const SubscriberList& list = found->second;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<ISubcriber> running = list[i];
        deliver(running, inMail);
    }
}

void Publisher::deliver(const std::shared_ptr<ISubcriber>& inSubscriber, const Mail& inMail) const {
    // One failing handler must not cost the other subscribers their mail, nor the drain its batch.
    try {
        inSubscriber->sendMail(inMail);
    } catch (const std::exception& e) {
        Engine::Log::error("sendMail Error {}: {}", toString(inMail.name), e.what());
    } catch (...) {
        Engine::Log::error("sendMail Error {}: unknown failure", toString(inMail.name));
    }
}

bool Publisher::onMainThread() const {
    return Engine::Runtime::hasCurrent() ? Engine::Runtime::current().isMainThread()
                                         : std::this_thread::get_id() == mainThread;
}

void Publisher::assertMainThread() const {
    assert(onMainThread());
}

std::shared_ptr<Publisher::SubcriberMediator> Publisher::SubcriberMediator::create(
    Managers::MyDelegate inMethod, MailEnum inMailEnum, const void* inOwner) {
    return create(Managers::GrandManager::Publisher(), std::move(inMethod), inMailEnum, inOwner);
}

std::shared_ptr<Publisher::SubcriberMediator> Publisher::SubcriberMediator::create(
    Publisher& inBus, Managers::MyDelegate inMethod, MailEnum inMailEnum, const void* inOwner) {
    auto mediator = std::make_shared<SubcriberMediator>(Key{}, std::move(inMethod), inOwner);
    inBus.addSub(inMailEnum, mediator);
    return mediator;
}

Publisher::SubcriberMediator::SubcriberMediator(Key, Managers::MyDelegate inMethod, const void* inOwner)
    : method(std::move(inMethod)), owner(inOwner) {}

void Publisher::SubcriberMediator::sendMail(const Mail& inMail) {
    if (method) method(inMail);
}

}  // namespace Vellicor::Observer
