#pragma once

class UIIngame;

namespace Engine {
class Transform;
}

namespace Scenes {
class SceneBindings;
}

namespace Scenes::SceneMainRewards {

// The reward windows under the HUD's windows (daily reward, piggy bank, video and creature offers, the
// interstitial reward, the holiday gift), the HUD's task widget, and the HUD buttons that open them.
void build(Engine::Transform& inHud, Engine::Transform& inWindows, UIIngame& ui);
void require(SceneBindings& out, const UIIngame& ui);

}  // namespace Scenes::SceneMainRewards
