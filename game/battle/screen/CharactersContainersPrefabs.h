#pragma once
// The containers the fighters' figures stand in: four for the team (left, facing right), four for
// the enemies (right; the figure holder mirrors them), one for the hero catalog. They are
// templates, never shown themselves: the match controller places a copy of a slot's container
// in the fighting area and lets a figure holder (AnimatorManager) fill it.
//
//   engine::Object* slot = prefabs->InstantiateTeamMember(i, fields.FightingArea);

#include "engine/core/Component.h"

#include <array>
#include <memory>

namespace engine {
class Object;
} // namespace engine

class CharactersContainersPrefabs : public engine::Component {
public:
    CharactersContainersPrefabs();
    ~CharactersContainersPrefabs() override;

    std::array<std::unique_ptr<engine::Object>, 4> teamMembers;
    std::array<std::unique_ptr<engine::Object>, 4> enemies;
    std::unique_ptr<engine::Object> Catalog;

    // A copy of the slot's container as the last child of `parent`; nullptr for a slot out of
    // range or no parent.
    engine::Object* InstantiateTeamMember(int slot, engine::Object* parent) const;
    engine::Object* InstantiateEnemy(int slot, engine::Object* parent) const;
    engine::Object* InstantiateCatalog(engine::Object* parent) const;
};
