#pragma once
// The holder of one fighter's animated figure, and of the battle's short notices.
//
//   auto* holder = controllerObject->AddComponent<AnimatorManager>();
//   holder->ShowHero("corvo", slotContainer, AnimationDirection::East, &heroes);
//   holder->ExecuteAnimation("Attack");        // "Attack", "Hit"; "Idle" plays by itself
//   holder->ShowAttackDamageAnimation(damageContainer, &shop, 120.0f);
//
// The holder owns the container it holds: showing another hero in another container destroys
// the old one, and destroying the holder destroys it with the figure.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Object;
} // namespace engine

class ScriptableObjectHeroes;
class ScriptableObjectShop;

enum class AnimationDirection { North = 0, South = 1, West = 2, East = 3 };

class AnimatorManager : public engine::Component {
public:
    // How far the figure lunges towards the other side when it attacks (canvas units).
    static constexpr float ATTACK_REACH = 90;

    std::string cardId;
    engine::Ref<engine::Object> container;
    engine::Animator* heroAnimator = nullptr;
    AnimationDirection animationDirection = AnimationDirection::East;
    const ScriptableObjectHeroes* scriptableObjectHeroes = nullptr;

    void ShowHero(const std::string& heroCardId, engine::Object* heroContainer, AnimationDirection direction,
                  const ScriptableObjectHeroes* heroes);
    void ExecuteAnimation(const std::string& animationName);
    // The figure's object, or nullptr.
    engine::Object* Figure() const;

    // Notices; each answers the notice's object, or nullptr when the table has no such notice.
    engine::Object* ShowAttackDamageAnimation(engine::Object* heroContainer, const ScriptableObjectShop* shop,
                                              double damage);
    engine::Object* ShowAdNotReadyAnimation(engine::Object* rewardContainer,
                                            const ScriptableObjectShop* shop);
    engine::Object* ShowBoardNoMovesAvailableAnimation(engine::Object* boardContainer,
                                                       const ScriptableObjectShop* shop);
    engine::Object* ShowRewardAnimation(std::int64_t gems, std::int64_t coins,
                                        engine::Object* rewardContainer, const ScriptableObjectShop* shop);

    void OnDestroy() override;

private:
    void ReleaseContainer();
};
