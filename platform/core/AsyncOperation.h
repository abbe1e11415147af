#pragma once

#include <functional>
#include <string>

namespace Engine {

// An asynchronous scene load. Progress rises to 0.9 and stays there while activation is held; once
// allowed, the scene activates at the end of a frame and the operation is done. A held load is
// abandoned when another scene replaces the one that asked for it (it then never finishes).
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }
    bool abandoned() const { return abandoned_; }

private:
    friend class Runtime;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool abandoned_ = false;
};

}  // namespace Engine
