#pragma once

#include <string>

#include "platform/audio/AudioBackend.h"

namespace Engine {

// One call the headless audio back-end received.
struct AudioRequest {
    enum class Kind { Play, Pause, Resume, Stop, Volume, Loop };

    Kind kind = Kind::Play;
    AudioBackend::Voice voice = 0;
    std::string clip;
    float volume = 0.0f;
    bool loop = false;

    bool operator==(const AudioRequest&) const = default;
};

}  // namespace Engine
