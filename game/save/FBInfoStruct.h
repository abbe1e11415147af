#pragma once

#include <string>

namespace Vellicor::Models {

// The social-login state; kept over a best-copy switch.
struct FBInfoStruct {
    bool isLoggedIn = false;
    std::string userId;
    std::string firstName;
    std::string lastName;

    template <class V>
    void fields(V& v) {
        v("isLoggedIn", isLoggedIn);
        v("userId", userId);
        v("firstName", firstName);
        v("lastName", lastName);
    }
};

}  // namespace Vellicor::Models
