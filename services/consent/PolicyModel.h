#pragma once

namespace Vellicor::Models {

// The consent record, saved as "/policy.json".
struct PolicyModel {
    bool accept = false;      // the player has accepted the privacy policy
    bool needRequest = true;  // consent must be asked (again)
    bool accepting = false;   // accepted on this device, not yet confirmed by the backend

    template <class V>
    void fields(V& v) {
        v("accept", accept);
        v("needRequest", needRequest);
        v("accepting", accepting);
    }
};

}  // namespace Vellicor::Models
