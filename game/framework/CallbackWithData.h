#pragma once

#include <functional>
#include <utility>

namespace Vellicor::Models {

// Data with the action to run once it has been dealt with (an offer and what follows its grant).
template <class T>
struct CallbackWithData {
    CallbackWithData(T inData, std::function<void()> inCallback)
        : data(std::move(inData)), callback(std::move(inCallback)) {}

    T data;
    std::function<void()> callback;
};

}  // namespace Vellicor::Models
