#pragma once

#include <string>

// Plays the game's music and sound effects.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    virtual void StopAll() = 0;
    virtual void SetMusicVolume(float inVolume) = 0;
    virtual float GetMusicVolume() = 0;
    virtual void PlayMusic(const std::string& inName) = 0;
};
