// "initUserInternalData" and "getGameSettings": what the game loads first.

#include "server/functions/Functions.h"

namespace server {

nlohmann::json InitUserInternalData(FunctionContext& ctx, const Args& args) {
    // The registry has already completed the state document; the call exists so that loading
    // stops early when the player's data cannot be read.
    return nlohmann::json::object();
}

nlohmann::json GetGameSettings(FunctionContext& ctx, const Args& args) {
    std::string language = args.Has("Language") ? args.Text("Language", 8) : "EN";
    if (language != "EN" && language != "IT") {
        throw InvalidArgument("Language", "must be \"EN\" or \"IT\"");
    }
    return {
        {"UserCurrencies", {{"Coins", Balance(ctx.state, "CO")}, {"Gems", Balance(ctx.state, "GE")}}},
        {"PurchaseSettings", ctx.content.purchaseSettings},
        {"HeroStatsVariants", ctx.content.heroStatsVariantsJson},
        {"ApplicationStrings", ctx.content.applicationStrings.at(language)},
    };
}

} // namespace server
