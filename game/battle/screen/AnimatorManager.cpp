/*
 * Puts a hero's figure into a container and plays its animations, and starts the battle's short
 * notices. ShowHero looks up the figure, clears what was held before, then builds the picture and
 * its animator under a child named "figure"; Figure and ExecuteAnimation find it again by that
 * name. The notice methods share no state with the figure: each picks a table entry by its reward
 * type and hands it to BattleEffects, and some then add text or move the result.
 */
#include "game/battle/screen/AnimatorManager.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/battle/screen/AdNotReady.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/data/records/CustomEnums.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"
#include "game/shell/visual/ScriptableObjectShop.h"
#include "game/text/Global.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Without a shop table this gives nullptr, the same answer as for an id the table lacks, so the
// callers need no check of their own.
const RewardNotice* Notice(const ScriptableObjectShop* shop, std::string_view id) {
    return shop != nullptr ? shop->GetRewardAnimator(id) : nullptr;
}

// The board's container has its origin at the top-left cell: a notice over the board is moved
// by the middle of what the container holds (the pieces), so it stands over the board's centre.
void CentreAmongSiblings(engine::Object* notice) {
    // The parent is used unchecked, so the notice must already stand in a container.
    engine::Object* parent = notice->parent();
    bool any = false;
    engine::Vec3 low;
    engine::Vec3 high;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        engine::Object* child = parent->GetChild(i);
        // The notice must not count towards the middle it is moved to, and pieces on their way out
        // no longer belong to the board.
        if (child == notice || child->isBeingDestroyed()) {
            continue;
        }
        const engine::Vec3 p = child->localPosition();
        // The first sibling sets both corners; starting from zero would pull the box towards the
        // origin when all pieces lie to one side of it.
        low = any ? engine::Vec3{std::min(low.x, p.x), std::min(low.y, p.y), 0} : p;
        high = any ? engine::Vec3{std::max(high.x, p.x), std::max(high.y, p.y), 0} : p;
        any = true;
    }
    if (any) {
        const engine::Vec3 at = notice->localPosition();
        // With pieces from (0, 0) to (600, -600) the notice moves by (300, -300). The shift is
        // added to its own position, so an offset it was created with is kept.
        notice->SetLocalPosition({at.x + (low.x + high.x) / 2, at.y + (low.y + high.y) / 2, at.z});
    }
}

} // namespace

void AnimatorManager::ReleaseContainer() {
    if (engine::Object* held = container.get()) {
        engine::Destroy(held);
    }
    container = {};
    // The animator belongs to a figure inside the container, so this raw pointer must not outlive
    // it.
    heroAnimator = nullptr;
}

void AnimatorManager::ShowHero(const std::string& heroCardId, engine::Object* heroContainer,
                               AnimationDirection direction, const ScriptableObjectHeroes* heroes) {
    cardId = heroCardId;
    animationDirection = direction;
    scriptableObjectHeroes = heroes;
    const HeroFigure* figure = nullptr;
    if (heroes != nullptr) {
        figure = heroes->GetHeroAnimator(heroCardId);
        if (figure == nullptr) {
            // An unknown hero falls back to the base character; figure stays null only without a
            // table or when the table lacks that entry too.
            figure = heroes->GetHeroAnimator(ScriptableObjectHeroes::BASE_CHARACTER);
        }
    }
    // A different container means the held one goes with everything in it. This runs before the
    // new one is stored, or the release would destroy the newcomer.
    if (container.get() != heroContainer) {
        ReleaseContainer();
    } else if (engine::Object* old = Figure()) {
        // The same container again (an endless enemy replaced in its slot): only the figure goes.
        engine::Destroy(old);
        // The destroyed figure can still be found under its parent for a while. Renaming it keeps
        // Find("figure") from returning it instead of the new one.
        old->SetName("figure (replaced)");
        heroAnimator = nullptr;
    }
    if (figure == nullptr) {
        if (heroContainer != nullptr) {
            // With nothing to draw, the container passed in is destroyed as well, so the caller
            // must not use it after this call.
            engine::Destroy(heroContainer);
        }
        container = {};
        return;
    }
    if (heroContainer == nullptr) {
        return;
    }
    container = heroContainer;
    // A scale of zero or less counts as 1: a scale of 1.5 gives 168 * 1.5 = 252 units, a scale of
    // 0 gives 168.
    const float size = BattleTheme::FIGURE_SIZE * (figure->Scale > 0 ? figure->Scale : 1.0f);
    engine::Object* figureObject = heroContainer->CreateChild("figure");
    engine::SetSize(figureObject, {size, size});
    figureObject->SetLocalPosition({figure->OffsetX, figure->OffsetY, 0});
    auto* picture = figureObject->AddComponent<engine::SpriteRenderer>(
        ViewBuilder::PictureSprite(figure->Picture, {size, size}));
    // Drawn looking east in an unmirrored container.
    picture->flipX = ArtPictures::LooksLeft(figure->Picture);
    heroAnimator = figureObject->AddComponent<engine::Animator>();
    // Local +x is towards the other side: the container of a west-facing figure is mirrored.
    heroAnimator->AddState(engine::AnimationClip::Attack({ATTACK_REACH, 12, 0}));
    engine::Vec3 scale = heroContainer->localScale();
    // Taking the absolute value first makes the result depend on the direction alone. A plain sign
    // change would turn a west-facing container back round each time its hero is replaced. Any
    // direction other than West leaves it unmirrored.
    scale.x = direction == AnimationDirection::West ? -std::abs(scale.x) : std::abs(scale.x);
    heroContainer->SetLocalScale(scale);
}

engine::Object* AnimatorManager::Figure() const {
    engine::Object* held = container.get();
    if (held == nullptr) {
        return nullptr;
    }
    engine::Object* figure = held->Find("figure");
    // A figure already marked for destruction counts as none, so nobody starts an animation on it.
    return figure != nullptr && !figure->isBeingDestroyed() ? figure : nullptr;
}

void AnimatorManager::ExecuteAnimation(const std::string& animationName) {
    // heroAnimator is a plain pointer and does not notice when its object goes; Figure() looks
    // through the container and confirms that the figure is still there.
    if (heroAnimator != nullptr && Figure() != nullptr) {
        heroAnimator->Play(animationName);
    }
}

engine::Object* AnimatorManager::ShowAttackDamageAnimation(engine::Object* heroContainer,
                                                           const ScriptableObjectShop* shop, double damage) {
    // Damage is shown as a whole number, halves rounded away from zero: 119.5 reads "120".
    const std::string text = std::to_string(std::llround(damage));
    return BattleEffects::ShowNotice(Notice(shop, CustomEnums::RewardTypeId::HeroDamage), heroContainer,
                                     text);
}

engine::Object* AnimatorManager::ShowAdNotReadyAnimation(engine::Object* rewardContainer,
                                                         const ScriptableObjectShop* shop) {
    engine::Object* notice =
        BattleEffects::ShowNotice(Notice(shop, CustomEnums::RewardTypeId::AdNotReady), rewardContainer);
    // AddTo accepts a null notice, so a missing table entry needs no check here.
    AdNotReady::AddTo(notice);
    return notice;
}

engine::Object* AnimatorManager::ShowBoardNoMovesAvailableAnimation(engine::Object* boardContainer,
                                                                    const ScriptableObjectShop* shop) {
    engine::Object* notice = BattleEffects::ShowNotice(
        Notice(shop, CustomEnums::RewardTypeId::BoardNoMovesAvailable), boardContainer);
    if (notice == nullptr) {
        return nullptr;
    }
    CentreAmongSiblings(notice);
    const std::string& text = Global::ApplicationStrings.Game.NoMovesAvailable;
    // AddTo replaces an empty text with the ad-not-ready one, which would be wrong on this notice;
    // with no text set, the notice keeps its pictures alone.
    if (!text.empty()) {
        AdNotReady::AddTo(notice, text);
    }
    return notice;
}

engine::Object* AnimatorManager::ShowRewardAnimation(std::int64_t gems, std::int64_t coins,
                                                     engine::Object* rewardContainer,
                                                     const ScriptableObjectShop* shop) {
    std::string_view id;
    // The case of both rewards has to come first, or the gems branch would take it and the coins
    // would go unmentioned.
    if (gems > 0 && coins > 0) {
        id = CustomEnums::RewardTypeId::Double;
    } else if (gems > 0) {
        id = CustomEnums::RewardTypeId::Gems;
    } else if (coins > 0) {
        id = CustomEnums::RewardTypeId::Coins;
    } else {
        // Amounts of zero or below show nothing, and the table is not consulted.
        return nullptr;
    }
    return BattleEffects::ShowNotice(Notice(shop, id), rewardContainer);
}

void AnimatorManager::OnDestroy() {
    ReleaseContainer();
}
