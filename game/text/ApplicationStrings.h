/*
 * Holds the backend's screen texts as plain records of strings, gathered in ApplicationStrings at
 * the end. The HALVANE_RECORD_JSON line after each record names its fields for the JSON reading,
 * so a text has to stand both in the struct and in that list. The records have no logic and check
 * nothing, and a text that is missing cannot be told from one sent empty. They come before
 * ApplicationStrings because it holds them by value and needs their complete types.
 */
#pragma once
// The screen texts of the whole game after login, delivered by the backend in the player's language
// with the game settings ("getGameSettings", key "ApplicationStrings"): one record per screen.
// The values are entirely the backend's; the client keeps no copy, default or fallback, so a text
// the answer lacks reads as empty and shows as an empty label.

#include "game/data/records/JsonRead.h"

#include <string>

// These are single labels, though several share their name with a whole record of
// ApplicationStrings: in a value "texts" of that type, texts.Home.Shop is one string, while
// texts.Shop is the ShopStrings record.
struct HomeStrings {
    std::string LeaderboardReward;
    std::string Leaderboard;
    std::string WheelRewards;
    std::string DailyLoginRewards;
    std::string DailyQuests;
    std::string StoryModeBattle;
    std::string EndlessBattle;
    std::string Shop;
    std::string Catalog;
    std::string Team;
};
// A field added above but not named here is not read and stays empty, whatever the backend sends.
HALVANE_RECORD_JSON(HomeStrings, LeaderboardReward, Leaderboard, WheelRewards, DailyLoginRewards, DailyQuests,
                    StoryModeBattle, EndlessBattle, Shop, Catalog, Team)

struct CatalogStrings {
    std::string LblCatalogTitle;
    // Common to Legendary are five separate fields, not a list indexed by grade, so code that
    // shows a grade has to choose the field itself. A sixth grade would need a new field and its
    // name in the list below.
    std::string Common;
    std::string Uncommon;
    std::string Rare;
    std::string Epic;
    std::string Legendary;
    std::string Unlock;
};
HALVANE_RECORD_JSON(CatalogStrings, LblCatalogTitle, Common, Uncommon, Rare, Epic, Legendary, Unlock)

struct CustomizeStrings {
    std::string Title;
    std::string LblIncreaseTitle;
    std::string LblOwned;
    std::string NormalAtkDmgName;
    std::string Level;
    std::string Bonus;
    std::string BuyHero;
    std::string BuySkin;
    std::string SelectSkin;
    std::string CurrentSelectedSkin;
    std::string LevelUp;
    std::string Stats;
    std::string Atk;
    std::string Def;
    std::string Hp;
    std::string PrevSkin;
    std::string NextSkin;
    std::string OwnedSkins;
    // Shown when a purchase was not granted (refused, unreadable or not answered).
    std::string PurchaseFailed;
};
// PurchaseFailed is also a field of PortraitSelectionStrings; the two are filled separately, so
// one can be empty while the other has a text.
HALVANE_RECORD_JSON(CustomizeStrings, Title, LblIncreaseTitle, LblOwned, NormalAtkDmgName, Level, Bonus,
                    BuyHero, BuySkin, SelectSkin, CurrentSelectedSkin, LevelUp, Stats, Atk, Def, Hp, PrevSkin,
                    NextSkin, OwnedSkins, PurchaseFailed)

struct GameStrings {
    std::string Victory;
    std::string Defeat;
    std::string Rewards;
    std::string WatchAdsForMoreCoins;
    std::string GoToCatalog;
    std::string GamePausedTitle;
    std::string ResumeGame;
    std::string PauseCatalog;
    std::string PauseHome;
    std::string Player;
    std::string Enemy;
    // Level and LevelShort are independent texts: the short one is not cut from the long one, so
    // either can be empty alone.
    std::string Level;
    std::string LevelShort;
    std::string GameLostDescription;
    std::string ContinueQuestion;
    std::string ContinueAd;
    std::string ClaimRewardBase;
    std::string ClaimRewardBonus;
    std::string Bonus;
    std::string GiveUp;
    std::string Pause;
    std::string PlayerTurn;
    std::string PlayerAttack;
    std::string EnemyAttack;
    std::string Score;
    std::string CurrentScore;
    std::string BestScore;
    std::string CurrentRank;
    std::string Rank;
    std::string GameWonLevelSelection;
    std::string GameLostHome;
    std::string EndlessTeamMode;
    // ConstStrings::LblTapToStart is a built-in text; this one comes from the backend and is empty
    // until the settings have been read.
    std::string TapToStart;
    std::string Speed;
    std::string PlayerTeam;
    std::string EnemyTeam;
    std::string NoMovesAvailable;
};
// The 37 names match the fields above one for one and in the same order, which makes a forgotten
// one easy to spot.
HALVANE_RECORD_JSON(GameStrings, Victory, Defeat, Rewards, WatchAdsForMoreCoins, GoToCatalog, GamePausedTitle,
                    ResumeGame, PauseCatalog, PauseHome, Player, Enemy, Level, LevelShort,
                    GameLostDescription, ContinueQuestion, ContinueAd, ClaimRewardBase, ClaimRewardBonus,
                    Bonus, GiveUp, Pause, PlayerTurn, PlayerAttack, EnemyAttack, Score, CurrentScore,
                    BestScore, CurrentRank, Rank, GameWonLevelSelection, GameLostHome, EndlessTeamMode,
                    TapToStart, Speed, PlayerTeam, EnemyTeam, NoMovesAvailable)

struct LevelSelectionStrings {
    std::string StartGame;
    std::string StageDescription;
    std::string StageSelectionTitle;
    std::string LevelSelectionTitle;
    // GameStrings has an EnemyTeam too; each screen reads its own record, so a new wording has to
    // be delivered in both.
    std::string EnemyTeam;
};
HALVANE_RECORD_JSON(LevelSelectionStrings, StartGame, StageDescription, StageSelectionTitle,
                    LevelSelectionTitle, EnemyTeam)

struct SettingsString {
    // The type name is singular, unlike the other records, and the member of ApplicationStrings
    // that holds it is Settings.
    std::string Title;
    std::string Music;
    std::string SoundFx;
    std::string PlayerId;
};
HALVANE_RECORD_JSON(SettingsString, Title, Music, SoundFx, PlayerId)

struct ShopStrings {
    // The answer also carries pack names, which no screen shows; they are not kept.
    std::string LblTitle;
};
HALVANE_RECORD_JSON(ShopStrings, LblTitle)

struct LoadingStrings {
    // Even a single text gets its own record, so it is reached as Loading.LblLoadingMessage and
    // more texts can join it without changing the shape of ApplicationStrings.
    std::string LblLoadingMessage;
};
HALVANE_RECORD_JSON(LoadingStrings, LblLoadingMessage)

struct WheelRewardsStrings {
    std::string Title;
    std::string ObtainReward;
};
HALVANE_RECORD_JSON(WheelRewardsStrings, Title, ObtainReward)

struct DailyRewardsStrings {
    std::string Title;
    std::string Day;
    std::string TodayReward;
    std::string TomorrowReward;
};
HALVANE_RECORD_JSON(DailyRewardsStrings, Title, Day, TodayReward, TomorrowReward)

struct DailyQuestsStrings {
    std::string Title;
    std::string RemainingTime;
    std::string Reward;
    std::string Claim;
    // From here on the quest wordings are fields without an id beside them, so the code that shows
    // a quest has to know which field belongs to it.
    std::string CompleteQuests;
    std::string WinStoryModeMatch;
    std::string EndlessModeTotalScore;
    std::string SpinWheel;
    std::string GainCoins;
};
HALVANE_RECORD_JSON(DailyQuestsStrings, Title, RemainingTime, Reward, Claim, CompleteQuests,
                    WinStoryModeMatch, EndlessModeTotalScore, SpinWheel, GainCoins)

struct RateThisAppStrings {
    std::string Title;
    std::string Back;
    std::string RateAppDescription;
    std::string RateAppBtn;
};
HALVANE_RECORD_JSON(RateThisAppStrings, Title, Back, RateAppDescription, RateAppBtn)

struct ActionStrings {
    std::string LblTitle;
    std::string LblQuitGame;
    std::string LblQuitGameBtn;
    // Separate from the notice with id "AdNotReady" in the shop visuals table, which has a Text of
    // its own.
    std::string LblAdNotReady;
};
HALVANE_RECORD_JSON(ActionStrings, LblTitle, LblQuitGame, LblQuitGameBtn, LblAdNotReady)

struct TeamStrings {
    std::string LblCurrentTeam;
    std::string Change;
    std::string Title;
};
HALVANE_RECORD_JSON(TeamStrings, LblCurrentTeam, Change, Title)

struct PortraitSelectionStrings {
    std::string Title;
    std::string CurrentSelectedPortrait;
    std::string SelectPortrait;
    std::string BuyPortrait;
    // Shown when a purchase or an equip was not granted.
    std::string PurchaseFailed;
    // A failed equip has its own text here, while CustomizeStrings has one for purchases only.
    std::string EquipFailed;
};
HALVANE_RECORD_JSON(PortraitSelectionStrings, Title, CurrentSelectedPortrait, SelectPortrait, BuyPortrait,
                    PurchaseFailed, EquipFailed)

struct LeaderboardStrings {
    std::string Title;
    std::string YourRank;
    std::string GlobalLeaderboard;
    std::string RewardsTitle;
    std::string Rank;
    std::string Reward;
};
HALVANE_RECORD_JSON(LeaderboardStrings, Title, YourRank, GlobalLeaderboard, RewardsTitle, Rank, Reward)

struct LeaderboardRewardStrings {
    std::string Title;
    std::string Subtitle;
    std::string Claim;
    std::string NoRewardAvailableYet;
};
HALVANE_RECORD_JSON(LeaderboardRewardStrings, Title, Subtitle, Claim, NoRewardAvailableYet)

struct ApplicationStrings {
    // Members drop the "Strings" of their types, and it is these shorter names that the list below
    // uses. A default-built value is complete, with every text empty, so a screen can read it
    // before the settings arrive.
    HomeStrings Home;
    CatalogStrings Catalog;
    CustomizeStrings Customize;
    GameStrings Game;
    LevelSelectionStrings LevelSelection;
    SettingsString Settings;
    ShopStrings Shop;
    LoadingStrings Loading;
    WheelRewardsStrings WheelRewards;
    DailyRewardsStrings DailyRewards;
    DailyQuestsStrings DailyQuests;
    RateThisAppStrings RateThisApp;
    ActionStrings Action;
    TeamStrings Team;
    PortraitSelectionStrings PortraitSelection;
    LeaderboardStrings Leaderboard;
    LeaderboardRewardStrings LeaderboardReward;
};
// Renaming a member changes the name this list hands to the JSON reading, while the backend's
// answer stays as it is.
HALVANE_RECORD_JSON(ApplicationStrings, Home, Catalog, Customize, Game, LevelSelection, Settings, Shop,
                    Loading, WheelRewards, DailyRewards, DailyQuests, RateThisApp, Action, Team,
                    PortraitSelection, Leaderboard, LeaderboardReward)
