#pragma once

#include "game/board/BranchType.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
class CreatureManager;
namespace Vellicor::Models {
class PersistentData;
}

// The encyclopaedia's card of one creature level: its picture and name, its income, and, once a skin
// is owned, the skin's multiplier and the buttons that hide or show the skin on the board. A change of
// visibility reaches the board when the card closes.
class UIInfoCardWidget : public Vellicor::Bean::BeanComponent {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Engine::Ref<Engine::Image> evoImg;
    Engine::Ref<Engine::Text> nameText, incomeText, infoText;
    Engine::Ref<Engine::GameObject> counter;
    Engine::Ref<Engine::Text> counterText;
    Engine::Ref<Engine::GameObject> backEpic, counterEpic, tapeEpic;
    Engine::Ref<Engine::Text> nameTextEpic;
    Engine::Ref<Engine::GameObject> tapeSmallEpic;
    Engine::Ref<Engine::Text> multTextEpic;
    Engine::Ref<Engine::GameObject> skinHideButton, skinShowButton;
    int _evoLevel = 1;
    BranchType _branch = BranchType::science;
    bool skinInitialState = false;  // whether the skin was shown when the card opened

    void Show(int inLevel, BranchType inBranch);
    // Hands a changed skin visibility to the board, then closes the card.
    void Hide();
    void OnSkinHidePressed();
    void OnSkinShowPressed();

private:
    void refreshPicture();
    void setSkinVisible(bool inVisible);

    Vellicor::Bean::Inject<CreatureManager> _creatureManager;
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
    bool skinButtonsShown = false;  // a skin is owned, so its visibility can change
};
