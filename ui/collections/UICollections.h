#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

// The skin collections.
class UICollections : public UIBaseWindow {
public:
    Engine::Ref<Engine::GameObject> icoNewEvopedia;  // new skins to look at in the encyclopaedia
};
