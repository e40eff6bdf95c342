/*
 * Builds one container template per battle slot and one for the catalog in the constructor, each
 * with a shadow, and hands out copies on request. The templates stay owned by this component and
 * have no parent; a copy is made under the parent the caller gives.
 */
#include "game/battle/screen/CharactersContainersPrefabs.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/screen/BattleTheme.h"

namespace {

std::unique_ptr<engine::Object> MakeContainer(const std::string& name, engine::Vec2 position) {
    auto container = std::make_unique<engine::Object>(name);
    engine::SetSize(container.get(), {BattleTheme::FIGURE_SIZE, BattleTheme::FIGURE_SIZE});
    engine::SetPosition(container.get(), position);
    // The figure's shadow on the ground.
    engine::Object* shadow = container->CreateChild("shadow");
    engine::SetSize(shadow, {BattleTheme::FIGURE_SIZE * 0.8f, 34});
    // The centre lies at 40 - 168 * 0.46 = -37.28, just above the lower edge of a figure of normal
    // size lifted by 40, which is at 40 - 84 = -44.
    engine::SetPosition(shadow, {0, BattleTheme::FIGURE_LIFT - BattleTheme::FIGURE_SIZE * 0.46f});
    auto* image = shadow->AddComponent<engine::Image>(BattleTheme::SHADOW);
    // Half the shadow's height of 34, which rounds its ends fully.
    image->cornerRadius = 17;
    image->raycastTarget = false;
    return container;
}

engine::Object* Copy(const std::unique_ptr<engine::Object>& source, engine::Object* parent) {
    if (source == nullptr || parent == nullptr) {
        return nullptr;
    }
    return engine::Instantiate(*source, parent);
}

} // namespace

CharactersContainersPrefabs::CharactersContainersPrefabs() {
    for (int i = 0; i < 4; ++i) {
        // Slots count from 0 but names from 1: slot 0 becomes "TeamMember1" at (-392, 566), and
        // its counterpart "Enemy1" stands at (392, 566).
        teamMembers[i] = MakeContainer("TeamMember" + std::to_string(i + 1), BattleTheme::TEAM_SLOTS[i]);
        enemies[i] = MakeContainer("Enemy" + std::to_string(i + 1), BattleTheme::EnemySlot(i));
    }
    Catalog = MakeContainer("Catalog", {0, 0});
}

CharactersContainersPrefabs::~CharactersContainersPrefabs() = default;

engine::Object* CharactersContainersPrefabs::InstantiateTeamMember(int slot, engine::Object* parent) const {
    // The range is checked before the array is indexed; a null parent is left to Copy.
    return slot >= 0 && slot < 4 ? Copy(teamMembers[slot], parent) : nullptr;
}

engine::Object* CharactersContainersPrefabs::InstantiateEnemy(int slot, engine::Object* parent) const {
    return slot >= 0 && slot < 4 ? Copy(enemies[slot], parent) : nullptr;
}

engine::Object* CharactersContainersPrefabs::InstantiateCatalog(engine::Object* parent) const {
    return Copy(Catalog, parent);
}
