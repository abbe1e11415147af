#include "game/framework/BeanComponent.h"

#include "game/framework/GrandManager.h"

namespace Vellicor::Bean {

// A component destroyed while still registered (inactive ones are, after the board's start-up sweep)
// must not stay in the container.
BeanComponent::~BeanComponent() {
    Managers::GrandManager::deattachDestroyed(*this);
}

void BeanComponent::OnEnable() {
    Managers::GrandManager::attachBean(beanRef());
}

void BeanComponent::OnDisable() {
    Managers::GrandManager::deattachBean(beanRef());
}

}  // namespace Vellicor::Bean
