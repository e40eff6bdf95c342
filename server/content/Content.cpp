/*
 * Finds loaded heroes, skins, coin packs and quests by their text key with a plain scan, and turns
 * a stage name into its index.
 */
#include "server/content/Content.h"

namespace server {

namespace {

// The first item whose `key` member equals `value`, or nullptr.
template <class Item>
const Item* FindBy(const std::vector<Item>& items, std::string Item::*key, const std::string& value) {
    for (const Item& item : items) {
        if (item.*key == value) {
            // Points into the content's own vector, so it holds only while that vector is alive
            // and unchanged.
            return &item;
        }
    }
    return nullptr;
}

} // namespace

const SkinContent* HeroContent::FindSkin(const std::string& skinId) const {
    return FindBy(skins, &SkinContent::id, skinId);
}

const HeroContent* Content::FindHero(const std::string& heroId) const {
    return FindBy(heroes, &HeroContent::id, heroId);
}

const CoinPackContent* Content::FindCoinPack(const std::string& productId) const {
    return FindBy(coinPacks, &CoinPackContent::id, productId);
}

const QuestContent* Content::FindQuest(const std::string& type) const {
    return FindBy(quests, &QuestContent::type, type);
}

// The index fits Content::stages because LoadLevels fills it in STAGE_NAMES order: "Stage2" gives
// 1.
int Content::StageIndex(const std::string& levelWorld) {
    for (int i = 0; i < 3; ++i) {
        if (levelWorld == STAGE_NAMES[i]) {
            return i;
        }
    }
    return -1;
}

} // namespace server
