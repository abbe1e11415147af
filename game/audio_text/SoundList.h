#pragma once

#include <vector>

#include "game/audio_text/Sound.h"

// The game's clips as the content file "sounds" lists them: the music tracks and the effects.
struct SoundList {
    std::vector<Sound> music;
    std::vector<Sound> sounds;

    template <class V>
    void fields(V& v) {
        v("music", music);
        v("sounds", sounds);
    }
};
