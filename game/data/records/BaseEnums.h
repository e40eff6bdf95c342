#pragma once
// The framework's groups of constants. The game's groups in CustomEnums extend the groups of the
// same name here, so `CustomEnums::User::Email` reaches the framework's key as well.

#include <string_view>

struct BaseEnums {
    struct User {
        static constexpr std::string_view Email = "Email";
        static constexpr std::string_view Password = "Password";
        static constexpr std::string_view AppleTokenId = "AppleTokenId";
    };

    struct GameSettings {
        static constexpr std::string_view HasLoggedIn = "HasLoggedIn";
        static constexpr std::string_view IsMusicVolumeOn = "IsMusicVolumeOn";
        static constexpr std::string_view IsSoundEffectsVolumeOn = "IsSoundEffectsVolumeOn";
    };

    struct Analytics {
        static constexpr std::string_view GameStarted = "GameStarted";
        static constexpr std::string_view GameWon = "GameWon";
        static constexpr std::string_view GameLost = "GameLost";
    };

    struct Currency {
        static constexpr std::string_view Coins = "CO";
        static constexpr std::string_view Gems = "GE";
    };

    struct CloudScriptFunctions {
        static constexpr std::string_view BuyProductWithCurrency = "buyProductWithCurrency";
        static constexpr std::string_view GetShopCatalog = "getShopCatalog";
    };
};
