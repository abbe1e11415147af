#pragma once

#include "game/framework/BeanRef.h"
#include "platform/core/Component.h"

namespace Vellicor::Bean {

// A scene component that is a bean while it is enabled. Subclasses that override OnEnable or OnDisable
// call these first; each subclass gives its handle with `BeanRef beanRef() override { return
// BeanRef::of(this); }` so its own table is used.
class BeanComponent : public Engine::Component {
public:
    ~BeanComponent() override;

    void OnEnable() override;
    void OnDisable() override;

    virtual BeanRef beanRef() = 0;
};

}  // namespace Vellicor::Bean
