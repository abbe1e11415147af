#pragma once

#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}
namespace Vellicor::Models {
class PersistentData;
}

// The alien DNA gathered while the game was closed, paid out with the laboratory's storage bonus.
class UIStorageDNA : public UIBaseWindow {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    Engine::Ref<Engine::Text> dnaValueText;
    Engine::Ref<Engine::GameObject> dnaObject;  // where the reward's effect starts

    // The stored alien DNA times (1 + storage bonus level / 10).
    static float amount(const Vellicor::Models::PersistentData& inData);

    void OnEnable() override;
    // Writes the amount; the laboratory calls it whenever the stored DNA may have changed.
    void RefreshValue();
    void OnGetPressed();
};
