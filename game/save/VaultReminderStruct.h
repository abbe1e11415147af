/*
 * Keeps one shown flag per threshold, all false at first, and passes them by name and reference to
 * a visitor, which may read or set them.
 */
#pragma once

namespace Vellicor::Models {

// Which gem-vault reminders were shown.
struct VaultReminderStruct {
    bool _500 = false;
    bool _1000 = false;
    bool _1500 = false;
    bool _2000 = false;
    bool _2500 = false;
    bool _5000 = false;
    bool _10000 = false;

    template <class V>
    void fields(V& v) {
        v("_500", _500);
        v("_1000", _1000);
        v("_1500", _1500);
        v("_2000", _2000);
        v("_2500", _2500);
        v("_5000", _5000);
        v("_10000", _10000);
    }
};

}  // namespace Vellicor::Models
