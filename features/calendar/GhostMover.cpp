/*
 * Sends a figure across the world's box and removes it when its time is up or it is tapped. Start
 * picks the side and begins the tween, while Update counts the age separately against the same
 * timeLife. A tap asks the event manager for the gems and passes them on as a reward.
 */
#include "features/calendar/GhostMover.h"

#include <string>

#include "features/calendar/EventManager.h"
#include "features/rewards/RewardModel.h"
#include "features/rewards/RewardsManager.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/time/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"

void GhostMover::Start() {
    const Engine::BoxCollider2D* area = worldBounds.get();
    if (!area) return;
    const Engine::Bounds b = area->bounds();
    const Engine::Vector2 size = b.size.xy();
    const auto points = Vellicor::Utils::RandomPointsOutBox(b.center.xy(), size, 0.25f * size.x);
    const bool fromRight = Engine::Random::Range(0, 2) == 1;
    const Engine::Vector2 from = fromRight ? points[1] : points[0];
    const Engine::Vector2 to = fromRight ? points[0] : points[1];
    // The depth is kept for both ends of the path, so the figure moves only in x and y.
    const float z = transform().position().z;
    transform().setPosition({from.x, from.y, z});
    Engine::Vector3 scale = transform().localScale();
    if (fromRight) scale.x = -scale.x;
    // The two mirrorings cancel out: a reversed picture coming from the right keeps its original
    // scale.
    if (isReversed) scale.x = -scale.x;
    transform().setLocalScale(scale);
    Engine::Tweens::DOMove(transform(), {to.x, to.y, z}, timeLife).SetEase(Engine::Ease::InQuad);
}

void GhostMover::Update() {
    deltaTime += Engine::Time::deltaTime();
    // Runs even if Start found no bounds and began no tween, so a figure that never moves is
    // removed too.
    if (deltaTime > timeLife) Engine::Object::Destroy(gameObject());
}

void GhostMover::OnMouseDown() {
    const GameController* board = GameController::instance;
    // While isGui is above 0 the tap is ignored and the figure lives on.
    if (board && board->isGui > 0) return;
    if (const Engine::Camera* camera = Engine::Camera::main())
        pickupPoint = camera->ScreenToWorldPoint(Engine::Runtime::current().input().mousePosition()).xy();
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(soundName);
    const float gems = Vellicor::Managers::GrandManager::EventManager().clickGhost(indexWorld);
    // The gems are whole numbers held in a float, so 0.1 separates none from one.
    if (gems > 0.1f)
        if (RewardsManager* rewards = RewardsManager::instance) {
            RewardModel reward;
            reward.type = RewardType::gems;
            reward.value = gems;
            reward.fromObj = gameObject().ref();
            rewards->GetReward(reward, "ghostclick", std::to_string(indexWorld));
        }
    Engine::Object::Destroy(gameObject());
}
