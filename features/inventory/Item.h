#pragma once

#include "features/inventory/ItemEnum.h"
#include "features/inventory/TypeItem.h"
#include "platform/time/Random.h"

// One stack of inventory items.
struct Item {
    TypeItem type = TypeItem::none;
    ItemEnum id = ItemEnum::none;
    int value = 0;     // items in the stack
    int evoLevel = 0;  // creature level, an egg's biome, 0 for packs

    Item() = default;  // id 1, the rest zero
    // The type follows from the id.
    Item(ItemEnum inId, int inValue) : type(typeOf(inId)), id(inId), value(inValue) {}

    static TypeItem typeOf(ItemEnum inId) {
        switch (inId) {
            case ItemEnum::BOOSTER_PACK_COMMON:
            case ItemEnum::BOOSTER_PACK_EPIC:
                return TypeItem::boosterPack;
            case ItemEnum::CREATURE:
                return TypeItem::creature;
            default:
                return TypeItem::none;
        }
    }

    // A creature item of that level.
    static Item getCreature(int inLevel, int inValue) {
        Item creature(ItemEnum::CREATURE, inValue);
        creature.evoLevel = inLevel;
        return creature;
    }

    // A booster pack item.
    static Item getBooster(ItemEnum inId, int inValue) { return Item(inId, inValue); }

    // An egg of a random biome (one of the three).
    static Item getRandomEgg(int inValue) {
        Item egg(ItemEnum::EGG, inValue);
        egg.evoLevel = Engine::Random::Range(0, 3);
        return egg;
    }

    // The same stack: type, id and level agree.
    bool match(const Item& other) const {
        return type == other.type && id == other.id && evoLevel == other.evoLevel;
    }

    template <class V>
    void fields(V& v) {
        v("type", type);
        v("id", id);
        v("value", value);
        v("evoLevel", evoLevel);
    }
};
