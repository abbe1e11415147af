#pragma once

// A saved creature of the zoo: its level, counted from 1.
struct BaseCreatureModel {
    int level = 0;

    template <class V>
    void fields(V& v) {
        v("level", level);
    }
};
