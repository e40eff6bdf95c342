// strings_en.json and strings_it.json: the screen texts the game receives with its settings.

#include "server/content/ContentLoaders.h"

#include <utility>
#include <vector>

namespace server {

namespace {

// Every text field the game's screens read; a missing one would show as an empty label.
const std::vector<std::pair<const char*, std::vector<const char*>>>& ScreenFields() {
    // Built on the first call and then shared by each language that is loaded, so the returned
    // reference stays valid until the program ends. A name added here becomes required in every
    // language file; one added only to a file is not checked.
    static const std::vector<std::pair<const char*, std::vector<const char*>>> FIELDS = {
        {"Home",
         {"LeaderboardReward", "Leaderboard", "WheelRewards", "DailyLoginRewards", "DailyQuests",
          "StoryModeBattle", "EndlessBattle", "Shop", "Catalog", "Team"}},
        {"Catalog", {"LblCatalogTitle", "Common", "Uncommon", "Rare", "Epic", "Legendary", "Unlock"}},
        {"Customize",
         {"Title", "LblIncreaseTitle", "LblOwned", "NormalAtkDmgName", "Level", "Bonus", "BuyHero", "BuySkin",
          "SelectSkin", "CurrentSelectedSkin", "LevelUp", "Stats", "Atk", "Def", "Hp", "PrevSkin", "NextSkin",
          "OwnedSkins"}},
        {"Game",
         {"Victory",
          "Defeat",
          "Rewards",
          "WatchAdsForMoreCoins",
          "GoToCatalog",
          "GamePausedTitle",
          "ResumeGame",
          "PauseCatalog",
          "PauseHome",
          "Player",
          "Enemy",
          "Level",
          "LevelShort",
          "GameLostDescription",
          "ContinueQuestion",
          "ContinueAd",
          "ClaimRewardBase",
          "ClaimRewardBonus",
          "Bonus",
          "GiveUp",
          "Pause",
          "PlayerTurn",
          "PlayerAttack",
          "EnemyAttack",
          "Score",
          "CurrentScore",
          "BestScore",
          "CurrentRank",
          "Rank",
          "GameWonLevelSelection",
          "GameLostHome",
          "EndlessTeamMode",
          "TapToStart",
          "Speed",
          "PlayerTeam",
          "EnemyTeam",
          "NoMovesAvailable"}},
        {"LevelSelection",
         {"StartGame", "StageDescription", "StageSelectionTitle", "LevelSelectionTitle", "EnemyTeam"}},
        {"Settings", {"Title", "Music", "SoundFx", "PlayerId"}},
        {"Shop", {"LblTitle"}},
        {"Loading", {"LblLoadingMessage"}},
        {"WheelRewards", {"Title", "ObtainReward"}},
        {"DailyRewards", {"Title", "Day", "TodayReward", "TomorrowReward"}},
        {"DailyQuests",
         {"Title", "RemainingTime", "Reward", "Claim", "CompleteQuests", "WinStoryModeMatch",
          "EndlessModeTotalScore", "SpinWheel", "GainCoins"}},
        {"RateThisApp", {"Title", "Back", "RateAppDescription", "RateAppBtn"}},
        {"Action", {"LblTitle", "LblQuitGame", "LblQuitGameBtn", "LblAdNotReady"}},
        {"Team", {"LblCurrentTeam", "Change", "Title"}},
        {"PortraitSelection", {"Title", "CurrentSelectedPortrait", "SelectPortrait", "BuyPortrait"}},
        {"Leaderboard", {"Title", "YourRank", "GlobalLeaderboard", "RewardsTitle", "Rank", "Reward"}},
        {"LeaderboardReward", {"Title", "Subtitle", "Claim", "NoRewardAvailableYet"}},
    };
    return FIELDS;
}

// Must name the same types that `LoadQuests` accepts: a type missing here would have its title
// loaded without the placeholder check. The parameter is a `std::string` so that `==` compares the
// characters; with two `const char*` it would compare addresses.
bool IsQuestType(const std::string& field) {
    for (const char* type :
         {"CompleteQuests", "WinStoryModeMatch", "EndlessModeTotalScore", "SpinWheel", "GainCoins"}) {
        if (field == type) {
            return true;
        }
    }
    // Other fields of the `DailyQuests` screen, such as "Title", "RemainingTime" or "Claim", end
    // up here and need no placeholder.
    return false;
}

} // namespace

// Checks one language's texts against the required list and then stores them under that language.
// The same list serves each language, so a text present in one file and absent from another is
// reported when the second is loaded.
void LoadApplicationStrings(const ContentField& root, const std::string& language, Content& content) {
    ContentField strings = root["ApplicationStrings"];
    // The walk follows the required list rather than the file, which is how a missing screen or
    // field is noticed; extra entries in the file go unseen.
    for (const auto& [screen, fields] : ScreenFields()) {
        ContentField record = strings[screen];
        for (const char* field : fields) {
            // Each field is read even though only quest titles use the text afterwards, because
            // the read itself is the check.
            std::string text = record[field].Text();
            // A quest title shows its goal in the first placeholder.
            bool questTitle = std::string(screen) == "DailyQuests" && IsQuestType(field);
            // Only the presence of the placeholder is tested, not its place or how often it
            // appears. "Win {0} matches" passes, while "Win 3 matches" fails, as it would keep
            // showing 3 after the goal in quests.json changed.
            if (questTitle && text.find("{0}") == std::string::npos) {
                record[field].Fail("must hold \"{0}\" where the goal is shown");
            }
        }
    }
    // Reached only when every required text has been accepted. It stores the section itself rather
    // than the texts gathered above, and loading the same language again replaces the earlier
    // value.
    content.applicationStrings[language] = strings.Json();
}

} // namespace server
