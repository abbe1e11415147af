/*
 * Matches each decoration to one discovery flag in the save record: element 2 follows entry 15.
 * Entries past the list's end count as unknown, and without a record nothing changes.
 */
#include "ui/hud/World3Elements.h"

#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"

void World3Elements::RefreshElements() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::size_t level = 13 + i;
        const bool known = level < data->creaturesInvent.size() && data->creaturesInvent[level];
        if (Engine::GameObject* element = elements[i].get()) element->SetActive(known);
    }
}
