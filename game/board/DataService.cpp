/*
 * Answers which creature a reward should name by scanning the saved lists of known creatures.
 * getLastCreature fetches the live record through the injected manager and hands it to the static
 * lastCreatureOf, which works on whatever record it is given and changes nothing.
 */
#include "game/board/DataService.h"

#include <algorithm>

#include "game/board/BoardGeometry.h"
#include "game/save/IDataManager.h"
#include "game/save/PersistentData.h"

namespace {

// The branch lists may be shorter than the science list that drives the scan; an index past their
// end counts as unknown.
bool knownAt(const std::vector<bool>& inKnown, std::size_t inIndex) {
    return inIndex < inKnown.size() && inKnown[inIndex];
}

}  // namespace

DataService::DataService() = default;

const Vellicor::Bean::BeanTable& DataService::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<DataService>().provides<IDataService>().inject(
            &DataService::dataManager);
    return table;
}

CreatureModel DataService::getLastCreature(int deltaLevel) {
    const auto data = dataManager ? dataManager->getData() : nullptr;
    // With no record the count starts from level 1: deltaLevel 3 gives science level 4.
    if (!data)
        return CreatureModel(std::clamp(1 + deltaLevel, 1, BoardGeometry::LAST_SHARED_LEVEL),
                             BranchType::science);
    return lastCreatureOf(*data, deltaLevel);
}

CreatureModel DataService::lastCreatureOf(const Vellicor::Models::PersistentData& inData, int deltaLevel) {
    CreatureModel model(1, BranchType::science);
    for (std::size_t i = 0; i < inData.creaturesInvent.size(); ++i) {
        const int level = static_cast<int>(i);
        // Later hits overwrite earlier ones, so the highest known level wins.
        if (inData.creaturesInvent[i]) model = CreatureModel(level, BranchType::science);
        if (level > BoardGeometry::LAST_SHARED_LEVEL) {
            if (knownAt(inData.creaturesInventWar, i))
                model = CreatureModel(level, BranchType::war);
            else if (knownAt(inData.creaturesInventCulture, i))
                model = CreatureModel(level, BranchType::culture);
        }
    }
    // A reward asks for a creature one or more levels on; there is none above the top level.
    model.level = std::clamp(model.level + deltaLevel, 1, BoardGeometry::TOP_LEVEL);
    // A negative delta can carry a war level 31 down to 30, where only science exists.
    if (model.level <= BoardGeometry::LAST_SHARED_LEVEL) model.typeSkin = BranchType::science;
    return model;
}
