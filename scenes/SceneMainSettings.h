#pragma once

namespace Engine {
class Transform;
}
namespace Scenes {
class SceneBindings;
}
class UIPrivacyCCPA;
class UISettings;

namespace Scenes::SceneMainSettings {

// Builds the settings window under `inWindows`: "ToggleSound", "SliderSound", "ToggleMusic",
// "SliderMusic", the language buttons "ButtonLang_EN" ... "ButtonLang_ES", the play time, the game id
// with "ButtonCopyGameId", the social frame "FBInfoFrame" with "ButtonCopySocialId", "ButtonLogin",
// "ButtonPrivacy", the version line with the hidden "CheatsEnabler" over it, and the testers' panel
// "CheatPanel" ("ButtonDebug", "ButtonResetSave", "ButtonKillRemote").
UISettings& build(Engine::Transform& inWindows);

// Builds the privacy window: "ButtonCCPA", "ButtonPrivacyPolicy", "ButtonTerms".
UIPrivacyCCPA& privacy(Engine::Transform& inWindows);

// Lists both windows' references for the scene's binding check.
void require(SceneBindings& out, const UISettings* settings, const UIPrivacyCCPA* privacy);

}  // namespace Scenes::SceneMainSettings
