// The quest popup:
//   UIMessageQuest/Name, Info              the chain title and the task text
//   UIMessageQuest/Progress/Fill, ProgressText
//   UIMessageQuest/Reward/(Coins|Gems|GemVault|GoldDNA|Booster), RewardValue
//   UIMessageQuest/Creature/Picture        a creature reward, instead of Reward
//   UIMessageQuest/ButtonGo                while the quest is open: where the task is done
//   UIMessageQuest/ButtonReward            once it is complete: takes the reward
#include "scenes/SceneMainQuests.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "ui/popups/UIMessageQuest.h"

namespace Scenes::SceneMainQuests {
namespace {

using Engine::Vector2;
using H = HudUi;

// Builds the quest popup, binds its parts to the UIMessageQuest component and lists those bindings
// for checking. popup() stacks alternatives on the same spot: five reward icons made by icon(),
// the reward line and the creature picture, and the two buttons. Which of them is seen depends on
// switching the bound objects on and off, so the fields matter as much as the layout. require()
// reads the fields popup() has set and therefore comes after it.
Engine::Ref<Engine::GameObject> icon(Engine::Transform& inPanel, const std::string& inName,
                                     const std::string& inSprite) {
    Engine::Image& image = H::image(inPanel, inName, H::centre, {-170, 0}, {110, 110}, inSprite);
    image.setRaycastTarget(false);
    return H::objectOf(image);
}

}  // namespace

UIMessageQuest& popup(Engine::Transform& inWindows) {
    auto& popup = H::window<UIMessageQuest>(inWindows, "ui_title_quest");
    auto& t = popup.transform();
    // The window helper made the title, so it is looked up by name. If it is not found,
    // captionText stays empty and require() reports it.
    if (Engine::Transform* title = t.Find("Title"))
        if (Engine::Text* caption = title->gameObject().GetComponent<Engine::Text>())
            popup.captionText = H::refOf(*caption);
    popup.nameText = H::refOf(H::label(t, "Name", H::centre, {0, 430}, {900, 90}, 48));
    popup.infoText = H::refOf(H::label(t, "Info", H::centre, {0, 300}, {900, 110}, 40));
    popup.progressImage = H::refOf(H::bar(t, "Progress", H::centre, {0, 170}, {760, 60}));
    // Same position and size as the bar, and created after it, so the text lies on top of the bar.
    popup.progressText = H::refOf(H::label(t, "ProgressText", H::centre, {0, 170}, {760, 60}, 36));
    H::caption(t, "RewardCaption", H::centre, {0, 40}, {900, 80}, "ui_reward", 40);

    auto& reward = H::node(t, "Reward", H::centre, {0, -110}, {520, 160});
    auto& r = reward.transform();
    popup.rewardPanel = H::objectOf(reward);
    // The five icons share x -170 inside the panel. An icon ends at -170 + 55 = -115 and the
    // value's box starts at 70 - 170 = -100, so any of them fits beside the number.
    popup.coinsImage = icon(r, "Coins", "fx_coin");
    popup.gemsImage = icon(r, "Gems", "fx_gem");
    popup.gemsVaultImage = icon(r, "GemVault", "ui_bubble");
    popup.goldDNAImage = icon(r, "GoldDNA", "fx_gold_dna");
    popup.boosterImage = icon(r, "Booster", "fx_booster");
    popup.rewardText = H::refOf(H::label(r, "RewardValue", H::centre, {70, 0}, {340, 110}, 56));

    // Takes the same place as the reward line and starts hidden, so the line is what shows first.
    // A creature reward needs this panel on and rewardPanel off.
    auto& creature = H::node(t, "Creature", H::centre, {0, -110}, {200, 200}, false);
    popup.creaturePanel = H::objectOf(creature);
    Engine::Image& picture =
        H::image(creature.transform(), "Picture", H::centre, {0, 0}, {180, 180}, "creature_1");
    picture.setRaycastTarget(false);
    popup.creatureImage = H::refOf(picture);

    const Vector2 size{360, 130};
    // Both buttons are built alike at the same position, so the popup has to keep one of them
    // hidden; with both on, the later one would cover this one.
    popup.okButton =
        H::objectOf(H::onClick(H::button(t, "ButtonGo", H::centre, {0, -360}, "ui_btn_go", true, size), popup,
                               &UIMessageQuest::OnGotoPressed));
    popup.rewardButton = H::objectOf(
        H::onClick(H::button(t, "ButtonReward", H::centre, {0, -360}, "ui_btn_collect", true, size), popup,
                   &UIMessageQuest::OnGetRewardPressed));
    return popup;
}

void require(SceneBindings& out, const UIMessageQuest* inPopup) {
    // Without a popup no entries are added at all, not even failed ones.
    if (!inPopup) return;
    const UIMessageQuest& p = *inPopup;
    // The pointer has been tested once above, so the references are read directly. The sixteen
    // entries match the sixteen fields popup() binds; a new binding needs its line here.
    out.require({{"UIMessageQuest.captionText", p.captionText},
                 {"UIMessageQuest.nameText", p.nameText},
                 {"UIMessageQuest.infoText", p.infoText},
                 {"UIMessageQuest.progressImage", p.progressImage},
                 {"UIMessageQuest.progressText", p.progressText},
                 {"UIMessageQuest.rewardPanel", p.rewardPanel},
                 {"UIMessageQuest.coinsImage", p.coinsImage},
                 {"UIMessageQuest.gemsImage", p.gemsImage},
                 {"UIMessageQuest.gemsVaultImage", p.gemsVaultImage},
                 {"UIMessageQuest.goldDNAImage", p.goldDNAImage},
                 {"UIMessageQuest.boosterImage", p.boosterImage},
                 {"UIMessageQuest.rewardText", p.rewardText},
                 {"UIMessageQuest.creaturePanel", p.creaturePanel},
                 {"UIMessageQuest.creatureImage", p.creatureImage},
                 {"UIMessageQuest.okButton", p.okButton},
                 {"UIMessageQuest.rewardButton", p.rewardButton}});
}

}  // namespace Scenes::SceneMainQuests
