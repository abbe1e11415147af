#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}
namespace Vellicor::Models {
class PersistentData;
}
namespace GameData::Controllers {
class AGameDataController;
}

// Asks whether a copy of the game found in a remote storage, played longer than this one, should
// replace it.
class UIMessageRemoteSaveFound : public UIBaseWindow {
public:
    Engine::Ref<Engine::Text> timePlayedText, coinsValueText, gemsValueText;
    std::shared_ptr<Vellicor::Models::PersistentData> data;  // the remote copy, held while open
    std::shared_ptr<GameData::Controllers::AGameDataController> controller;  // its storage

    // Fills the popup with the copy's figures, then opens it.
    void Init(float timePlayed, float coins, float gems);
    // The copy becomes the local save and the game restarts from the loader.
    void OnYesPressed();
    // The copy can no longer win the choice of the best copy in this run.
    void OnNoPressed();
};
