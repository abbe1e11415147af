#pragma once

#include <map>
#include <string>
#include <vector>

#include "features/trophies/TrophyEnum.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

class TrophyRepositories;
class UITrophyWidget;
namespace Vellicor::Models {
class PersistentData;
}

// The trophies tab of the collections window: one entry per trophy, built at the first start, with the
// claim button of every trophy whose next tier is reached. Completed trophies sort last.
class UIPanelTrophy : public Vellicor::Bean::BeanComponent {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Engine::Ref<Engine::GameObject> shopContainer;  // the entries' parent
    Engine::Prefab trophyWidget;                    // one entry, with a UITrophyWidget
    std::vector<std::string> eraIcons;              // one picture per entry: the seven eras, then the rest
    std::vector<std::string> trophyIcons;           // one picture per tier
    float lastRefreshTime = 0.0f;
    std::map<TrophyEnum, Engine::Ref<UITrophyWidget>> widgets;

    void Start() override;

    // Redraws every active entry.
    void RefreshWidgets();
    // Claims the trophy's next tier, then redraws.
    void OnGetRewardClick(TrophyEnum inTrophy);
    // Where a claimed reward flies from: the entry's coin icon, else the panel.
    Engine::GameObject* getTarget(TrophyEnum inTrophy);
    // A minute of income times 4 to the era's power: coins per second x 60 x 4^era.
    float GetCoinsRewardValue(int inEra) const;

private:
    void refreshWidget(UITrophyWidget& inWidget);

    Vellicor::Bean::Inject<TrophyRepositories> _rep;
    Vellicor::Bean::Inject<Vellicor::Models::PersistentData> _data;
};
