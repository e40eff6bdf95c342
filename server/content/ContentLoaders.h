#pragma once
// One loader per content file, called by LoadContent in an order where cross-file references
// (starting heroes, level enemies) can be checked against what is already loaded.

#include "server/content/Content.h"
#include "server/content/ContentField.h"

namespace server {

void LoadHeroes(const ContentField& root, Content& content);
void LoadNewPlayer(const ContentField& root, Content& content);
void LoadLevels(const ContentField& root, Content& content);
void LoadShop(const ContentField& root, Content& content);
void LoadGameSettings(const ContentField& root, Content& content);
void LoadDailyRewards(const ContentField& root, Content& content);
void LoadQuests(const ContentField& root, Content& content);
void LoadWheel(const ContentField& root, Content& content);
void LoadLeaderboard(const ContentField& root, Content& content);
void LoadApplicationStrings(const ContentField& root, const std::string& language, Content& content);

// Coins and gems of one reward; at least one above 0 when `required`.
RewardContent ReadReward(const ContentField& item, bool required);

} // namespace server
