/*
 * Resolves a level and a branch once, in the constructor, into pointers to the controller's own
 * grid, templates and areas, which prototype and area then index by level and by world. Nothing is
 * copied, so the object must not outlive the controller.
 */
#include "game/board/ArraysForCreatureOfSkinAndWorld.h"

#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/twod/BoxCollider2D.h"

ArraysForCreatureOfSkinAndWorld::ArraysForCreatureOfSkinAndWorld(GameController& inController, int inLevel,
                                                                 BranchType inBranch)
    : evoWorld(Vellicor::Utils::getIndexEvoWorldOfCreature(inLevel)), evoLevel(inLevel) {
    // Levels below BRANCH_LEVEL are shared, so a request for level 30 in war still becomes
    // science.
    branch = inLevel < GameController::BRANCH_LEVEL ? BranchType::science : inBranch;
    // A value outside the enum falls back to science too, which keeps the choices below in step
    // with one another.
    if (branch != BranchType::culture && branch != BranchType::war) branch = BranchType::science;
    if (const auto& data = inController._dataManager) {
        const SkinModel* skin = data->skins.getItem(inLevel, branch);
        // Owning the skin is not enough, it must also be visible; without a record the plain
        // templates are used.
        isSkin = skin && skin->visible && skin->value > 0;
    }
    creatures = &inController.gridOfBranch(branch);
    worldBounds = worldParent = &inController.areasOfBranch(branch);
    switch (branch) {
        case BranchType::culture:
            prototypes = isSkin ? &inController.creaturesPrototypeCulture_Skin
                                : &inController.creaturesPrototypeCulture;
            break;
        case BranchType::war:
            prototypes =
                isSkin ? &inController.creaturesPrototypeWar_Skin : &inController.creaturesPrototypeWar;
            break;
        default:
            prototypes = isSkin ? &inController.creaturesPrototype_Skin : &inController.creaturesPrototype;
            break;
    }
}

const Engine::Prefab* ArraysForCreatureOfSkinAndWorld::prototype() const {
    // The index is the level itself, with the egg at 0, so a level equal to the array's size is
    // already out of range.
    if (evoLevel < 0 || static_cast<std::size_t>(evoLevel) >= prototypes->size()) return nullptr;
    const Engine::Prefab& p = (*prototypes)[static_cast<std::size_t>(evoLevel)];
    // A slot may exist and hold an empty prefab; callers get null for that as well.
    return p ? &p : nullptr;
}

Engine::BoxCollider2D* ArraysForCreatureOfSkinAndWorld::area() const {
    if (evoWorld < 0 || static_cast<std::size_t>(evoWorld) >= worldBounds->size()) return nullptr;
    return (*worldBounds)[static_cast<std::size_t>(evoWorld)].get();
}
