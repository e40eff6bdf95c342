/*
 * Finds pictures by id in the hero visuals table and turns them into sprites of the requested
 * size. An id without an entry gives an empty sprite, which SkinOrHero uses as its signal to try
 * the hero's id.
 */
#include "game/screens/customize/HeroPictures.h"

#include "game/shell/hub/GameManager.h"
#include "game/shell/ui/ViewBuilder.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"

const ScriptableObjectHeroes& HeroPictures::Table() {
    if (GameManager::_scriptableObjectHeroes != nullptr) {
        return *GameManager::_scriptableObjectHeroes;
    }
    // Loaded on the first call that gets this far and kept until the program ends, so the returned
    // reference stays valid.
    static const ScriptableObjectHeroes loaded = ScriptableObjectHeroes::Load();
    return loaded;
}

engine::Sprite HeroPictures::Sprite(std::string_view id, engine::Vec2 size) {
    const std::string* reference = Table().GetSprite(id);
    return reference != nullptr ? ViewBuilder::PictureSprite(*reference, size) : engine::Sprite();
}

engine::Sprite HeroPictures::SkinOrHero(std::string_view skinId, std::string_view heroId, engine::Vec2 size) {
    engine::Sprite sprite = Sprite(skinId, size);
    return sprite.Empty() ? Sprite(heroId, size) : sprite;
}
