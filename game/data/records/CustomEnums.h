/*
 * Supplies fixed values only, with no state and no functions: scoped enums for the match and the
 * stages, and string views for everything named by text. The groups that derive from a BaseEnums
 * struct inherit its members, so the framework's keys and the game's are reached through one name.
 * All the texts share one type, so the compiler does not notice when a text of one group is passed
 * where another group's is expected. Renaming a constant is a local change, while editing its text
 * changes the key or id that other data has to match.
 */
#pragma once
// The game's constants: integer enumerations and groups of texts (backend keys, preference keys,
// ids of pictures and notices). Each text group extends the framework group of the same name.

#include "game/data/records/BaseEnums.h"

#include <array>
#include <string_view>

// Serves purely as a scope, so no object of it is needed. Static constexpr members are implicitly
// inline, which lets many source files include this header without duplicate definitions.
struct CustomEnums {
    // The numbers are written out, so adding or reordering an enumerator does not shift the
    // others. A new Match starts as Story.
    enum class GameType { Story = 0, Endless = 1 };
    enum class GameStatus { PlayerTurn = 0, EnemyTurn = 1, Paused = 2 };
    enum class GameSpecialAttack { Horizontal = 0, Vertical = 1, Bomb = 2, SameType = 3 };
    // The numbers start at 0 while the names start at 1: casting Stage3 to an integer gives 2. Add
    // 1 before building a text such as "Stage3" from it.
    enum class StageId { Stage1 = 0, Stage2 = 1, Stage3 = 2 };

    struct TeamMembers {
        // The value for a hero on the bench. It is left out of Slots, so a loop over Slots visits
        // real team places only.
        static constexpr std::string_view NotAssigned = "NotAssigned";
        static constexpr std::string_view TeamMember1 = "TeamMember1";
        static constexpr std::string_view TeamMember2 = "TeamMember2";
        static constexpr std::string_view TeamMember3 = "TeamMember3";
        static constexpr std::string_view TeamMember4 = "TeamMember4";
        // The four slots in order; the dot colours Hero1 .. Hero4 belong to them in this order.
        static constexpr std::array<std::string_view, 4> Slots = {TeamMember1, TeamMember2, TeamMember3,
                                                                  TeamMember4};
    };

    // A hero's rarity arrives as free text in Settings::Rarity, so code that looks it up in
    // Ordered has to cope with finding nothing. The position there serves as a rank: Common is 0,
    // Legendary is 4.
    struct HeroRarity {
        static constexpr std::string_view Common = "Common";
        static constexpr std::string_view Uncommon = "Uncommon";
        static constexpr std::string_view Rare = "Rare";
        static constexpr std::string_view Epic = "Epic";
        static constexpr std::string_view Legendary = "Legendary";
        // Lowest first: the order of the endless enemy list.
        static constexpr std::array<std::string_view, 5> Ordered = {Common, Uncommon, Rare, Epic, Legendary};
    };

    struct LevelWorld {
        static constexpr std::string_view Stage1 = "Stage1";
        static constexpr std::string_view Stage2 = "Stage2";
        static constexpr std::string_view Stage3 = "Stage3";
    };

    // These differ from the LevelWorld texts by the ending "Levels", and the two sets do not
    // compare equal.
    struct LevelType {
        static constexpr std::string_view Stage1Levels = "Stage1Levels";
        static constexpr std::string_view Stage2Levels = "Stage2Levels";
        static constexpr std::string_view Stage3Levels = "Stage3Levels";
    };

    // Adds to the inherited Email, Password and AppleTokenId. Redeclaring one of those names here
    // would hide the inherited constant, while code that uses BaseEnums directly would keep the
    // old text.
    struct User : BaseEnums::User {
        static constexpr std::string_view GameBestScore = "GameBestScore";
    };

    // Mixes preference keys, which are texts, with the speed factors themselves, which are floats.
    struct GameSettings : BaseEnums::GameSettings {
        static constexpr std::string_view IsFirstTimeGameWon = "IsFirstTimeGameWon";
        // Reading this with PlayerPrefsManager::GetFloat before it was ever written gives
        // ABSENT_FLOAT, a huge negative number, so check for that before using the result as a
        // speed.
        static constexpr std::string_view GameTimeScale = "GameTimeScale";
        // Set when the player turned off the move hint; absent (the default) shows hints.
        static constexpr std::string_view MoveHintOff = "MoveHintOff";
        // The three factors are powers of two and therefore exact as floats, so comparing a speed
        // with them by equality is not upset by rounding.
        static constexpr float TimeScale1x = 1.0f;
        static constexpr float TimeScale2x = 2.0f;
        static constexpr float TimeScale4x = 4.0f;
    };

    // GetBool answers false both for a flag that was never written and for one stored as false;
    // HasKey tells the two apart.
    struct TutorialSettings {
        static constexpr std::string_view HasToShowHomeTutorial = "HasToShowHomeTutorial";
        static constexpr std::string_view HasToShowGameTutorial = "HasToShowGameTutorial";
        static constexpr std::string_view HasToShowEndlessTutorial = "HasToShowEndlessTutorial";
        static constexpr std::string_view HasToShowCatalogTutorial = "HasToShowCatalogTutorial";
    };

    struct Heroes {
        // Only the beginning of a key. Two string views cannot be joined with +, so copy the
        // prefix into a std::string and append the rest.
        static constexpr std::string_view SkinPrefix = "Skin_";
    };

    struct Portraits {
        static constexpr std::string_view EquippedPortrait = "EquippedPortrait";
        // Unlike the key above, this is a value: the id of a portrait. Ids are compared with case,
        // so it has to stay in lower case.
        static constexpr std::string_view DefaultSelectedPortrait = "corvo";
    };

    struct Analytics : BaseEnums::Analytics {
        static constexpr std::string_view ExtraLife = "ExtraLife";
        static constexpr std::string_view ExtraMoneyOnGameWon = "ExtraMoneyOnGameWon";
        static constexpr std::string_view WheelPrize = "WheelPrize";
    };

    // Adds nothing of its own but passes on "CO" and "GE". Those codes are not the "Coins" and
    // "Gems" of ShopType, nor the "RewardCoins" and "RewardGems" of RewardTypeId.
    struct Currency : BaseEnums::Currency {};

    // The ad units by name, as the ads configuration lists them.
    struct Ads {
        struct Rewarded {
            static constexpr std::string_view GainExtraLife = "gainExtraLife";
            static constexpr std::string_view GainExtraCoinsGameWon = "gainExtraCoinsGameWon";
            static constexpr std::string_view GainSpinReward = "gainSpinReward";
        };
    };

    struct ShopType {
        static constexpr std::string_view Gems = "Gems";
        static constexpr std::string_view Coins = "Coins";
    };

    // The digit in the text follows the order of size, so CoinEpic is "coin4" and CoinLegendary is
    // "coin5".
    struct ShopItemType {
        static constexpr std::string_view CoinSmall = "coin1";
        static constexpr std::string_view CoinMedium = "coin2";
        static constexpr std::string_view CoinLarge = "coin3";
        static constexpr std::string_view CoinEpic = "coin4";
        static constexpr std::string_view CoinLegendary = "coin5";
    };

    struct Catalogs {
        static constexpr std::string_view HeroesCatalog = "HeroesCatalog";
    };

    struct Leaderboards {
        static constexpr std::string_view EndlessLeaderboard = "EndlessLeaderboard";
    };

    // Holds notices as well as rewards: just the first three texts begin with "Reward".
    struct RewardTypeId {
        static constexpr std::string_view Coins = "RewardCoins";
        static constexpr std::string_view Gems = "RewardGems";
        static constexpr std::string_view Double = "RewardDouble";
        static constexpr std::string_view AdNotReady = "AdNotReady";
        static constexpr std::string_view BoardNoMovesAvailable = "BoardNoMovesAvailable";
        static constexpr std::string_view HeroDamage = "HeroDamage";
    };

    struct Effects {
        static constexpr std::string_view CharacterHit = "CharacterHit";
    };

    struct Animations {
        static constexpr std::string_view Idle = "Idle";
        static constexpr std::string_view Attack = "Attack";
        static constexpr std::string_view Hit = "Hit";
    };

    // A misspelt function name still compiles, so check a new text against the backend's own
    // spelling, including its lower-case first letter.
    struct CloudScriptFunctions : BaseEnums::CloudScriptFunctions {
        static constexpr std::string_view InitUserInternalData = "initUserInternalData";
        static constexpr std::string_view GetGameSettings = "getGameSettings";
        static constexpr std::string_view GetHeroesCatalog = "getHeroesCatalog";
        static constexpr std::string_view GetLevels = "getLevels";
        static constexpr std::string_view BuyHero = "buyHero";
        static constexpr std::string_view BuySkin = "buySkin";
        static constexpr std::string_view LevelsUp = "levelsUp";
        static constexpr std::string_view BuyPortrait = "buyPortrait";
        static constexpr std::string_view EquipPortrait = "equipPortrait";
        static constexpr std::string_view GameWonStoryMode = "gameWonStoryMode";
        static constexpr std::string_view GameWonEndlessMode = "gameWonEndlessMode";
        static constexpr std::string_view AddCoinsForGameWonStoryModeBonus = "addCoinsForGameWonStoryModeBonus";
        static constexpr std::string_view AddCoinsForGameWonEndlessModeBonus =
            "addCoinsForGameWonEndlessModeBonus";
        static constexpr std::string_view GetDailyLoginRewardsList = "getDailyLoginRewardsList";
        static constexpr std::string_view RedeemDailyLoginReward = "redeemDailyLoginReward";
        static constexpr std::string_view GetDailyQuestsList = "getDailyQuestsList";
        static constexpr std::string_view ClaimDailyQuestReward = "claimDailyQuestReward";
        static constexpr std::string_view GetWheelRewardsList = "getWheelRewardsList";
        static constexpr std::string_view ObtainWheelReward = "obtainWheelReward";
        static constexpr std::string_view GetLeaderboardCompleteData = "getLeaderboardCompleteData";
        static constexpr std::string_view GetUserLeaderboardPrizeToClaim = "getUserLeaderboardPrizeToClaim";
        static constexpr std::string_view ClaimLeaderboardPrize = "claimLeaderboardPrize";
    };
};

// The constant groups of rewards data carry no namespace of their own in the backend's answers.
struct DailyRewardsType {
    static constexpr std::string_view Past = "Past";
    static constexpr std::string_view Current = "Current";
    static constexpr std::string_view Future = "Future";
};

struct DailyQuestsType {
    static constexpr std::string_view CompleteQuests = "CompleteQuests";
    static constexpr std::string_view SpinWheel = "SpinWheel";
    static constexpr std::string_view EndlessModeTotalScore = "EndlessModeTotalScore";
    static constexpr std::string_view WinStoryModeMatch = "WinStoryModeMatch";
    static constexpr std::string_view GainCoins = "GainCoins";
};

struct WheelRewardsType {
    // A C++ name cannot begin with a digit, so the number moves to the end here: Reward3 is
    // "3WheelReward". Counting starts at 1, so a zero-based index of 2 belongs to Reward3.
    static constexpr std::string_view Reward1 = "1WheelReward";
    static constexpr std::string_view Reward2 = "2WheelReward";
    static constexpr std::string_view Reward3 = "3WheelReward";
    static constexpr std::string_view Reward4 = "4WheelReward";
    static constexpr std::string_view Reward5 = "5WheelReward";
    static constexpr std::string_view Reward6 = "6WheelReward";
    static constexpr std::string_view Reward7 = "7WheelReward";
    static constexpr std::string_view Reward8 = "8WheelReward";
};
