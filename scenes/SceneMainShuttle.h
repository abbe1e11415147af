#pragma once

namespace Engine {
class Transform;
}
namespace Scenes {
class SceneBindings;
}
class UIShuttle;

namespace Scenes::SceneMainShuttle {

// Builds the shuttle window under `inWindows`. Names a script finds: the stages
// "Construction/Preparing/Stages/Stage_0" to "Stage_6", the finish buttons "ButtonFinish" and
// "ButtonFinishInstant" under "Construction/Preparing/Progress", the seats "Seat_science", "Seat_culture"
// and "Seat_war" (each with "ButtonAdd") and "ButtonLaunch" under "Construction/Preparing/Completed",
// the warps "ButtonWarpFree", "ButtonWarpVideo" and "ButtonWarpGems" under "Space/FlightProgress",
// "Space/FlightComplete/ButtonLand" and "Space/TakeCargo/ButtonTakeCargo".
UIShuttle& build(Engine::Transform& inWindows);

// Lists the window's references for the scene's binding check.
void require(SceneBindings& out, const UIShuttle* inWindow);

}  // namespace Scenes::SceneMainShuttle
