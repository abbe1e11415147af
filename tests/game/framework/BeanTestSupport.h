#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/BeanRef.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Publisher.h"

namespace BeanTest {

// What the test beans' handlers did, in order.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

// The locator is shared by the whole test program: everything a test registers leaves at its end, and
// the copies its mails queued are drained. Beans made here outlive their registration, as the
// container expects of plain objects.
class Registrations {
public:
    Registrations() { journal().clear(); }
    ~Registrations() {
        for (auto it = beans_.rbegin(); it != beans_.rend(); ++it)
            Vellicor::Managers::GrandManager::deattachBean(*it);
        Vellicor::Managers::GrandManager::Publisher().tick();
        journal().clear();
    }

    template <class T, class... A>
    T& make(A&&... args) {
        auto object = std::make_shared<T>(std::forward<A>(args)...);
        T& result = *object;
        kept_.push_back(std::move(object));
        return result;
    }
    Registrations(const Registrations&) = delete;
    Registrations& operator=(const Registrations&) = delete;

    void attach(const Vellicor::Bean::BeanRef& bean) {
        beans_.push_back(bean);
        Vellicor::Managers::GrandManager::attachBean(bean);
    }
    void detach(const Vellicor::Bean::BeanRef& bean) { Vellicor::Managers::GrandManager::deattachBean(bean); }

private:
    std::vector<std::shared_ptr<void>> kept_;
    std::vector<Vellicor::Bean::BeanRef> beans_;
};

}  // namespace BeanTest
