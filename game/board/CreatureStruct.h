#pragma once

// One saved board slot.
struct CreatureStruct {
    int level = 0;  // -1 empty, 0 egg, 1 to 42 creature level
    int id = 0;     // the slot's own index

    template <class V>
    void fields(V& v) {
        v("level", level);
        v("id", id);
    }
};
