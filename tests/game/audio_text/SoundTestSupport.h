#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/audio_text/Sound.h"
#include "game/audio_text/SoundList.h"
#include "game/audio_text/SoundManager.h"
#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/audio/AudioRequest.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace SoundTest {

inline Sound sound(std::string inName, float inVolume = 1.0f, float inVolumeMod = 1.0f) {
    Sound s;
    s.name = inName;
    s.clip = "clip_" + inName;
    s.volume = inVolume;
    s.volumeMod = inVolumeMod;
    return s;
}

// An engine with headless audio and a live saved record whose volumes are 0.5, as after the first board
// start. The clips are named "clip_" + the sound's name, so a test sees which entry a request came from.
class SoundWorld {
public:
    SoundWorld() : records_(std::make_unique<GameData::GameDataManager>(test_.runtime().files())) {
        data().musicVolume = 0.5f;
        data().soundVolume = 0.5f;
    }

    Vellicor::Models::PersistentData& data() { return *PersistentDataManager::Instance(); }
    TestSupport::TestRuntime& test() { return test_; }
    Engine::Runtime& runtime() { return test_.runtime(); }
    Engine::HeadlessAudio& audio() { return *runtime().system<Engine::AudioSystem>().headless(); }

    SoundManager& wake(SoundList inList) {
        return runtime().createObject("SoundManager").AddComponent<SoundManager>(std::move(inList));
    }

    // The requests of one kind since the previous take.
    std::vector<Engine::AudioRequest> take(Engine::AudioRequest::Kind inKind) {
        std::vector<Engine::AudioRequest> out;
        for (Engine::AudioRequest& r : audio().takeRequests())
            if (r.kind == inKind) out.push_back(std::move(r));
        return out;
    }
    // The clips started since the previous take of requests.
    std::vector<std::string> started() {
        std::vector<std::string> out;
        for (const auto& r : take(Engine::AudioRequest::Kind::Play))
            out.push_back(r.clip);
        return out;
    }

private:
    TestSupport::TestRuntime test_;
    std::unique_ptr<GameData::GameDataManager> records_;
};

}  // namespace SoundTest
