// "initUserInternalData" and "getGameSettings": what the game loads first.

#include "server/functions/Functions.h"

namespace server {

nlohmann::json InitUserInternalData(FunctionContext& ctx, const Args& args) {
    // The registry has already completed the state document; the call exists so that loading
    // stops early when the player's data cannot be read.
    return nlohmann::json::object();
}

std::string GetGameSettings(const FunctionContext& ctx, const Args& args) {
    std::string language = args.Has("Language") ? args.Text("Language", 8) : "EN";
    if (language != "EN" && language != "IT") {
        throw InvalidArgument("Language", "must be \"EN\" or \"IT\"");
    }
    const Content& content = ctx.content;
    const std::string& strings = content.applicationStringsText.at(language);
    if (content.purchaseSettingsText.empty() || content.heroStatsVariantsText.empty()) {
        throw std::logic_error("the content's texts were not written at load");
    }
    // The object as a JSON value would be written: keys in order, no spaces.
    std::string text;
    text.reserve(strings.size() + content.purchaseSettingsText.size() + content.heroStatsVariantsText.size() +
                 160);
    text += R"({"ApplicationStrings":)";
    text += strings;
    text += R"(,"HeroStatsVariants":)";
    text += content.heroStatsVariantsText;
    text += R"(,"PurchaseSettings":)";
    text += content.purchaseSettingsText;
    text += R"(,"UserCurrencies":{"Coins":)";
    text += std::to_string(Balance(ctx.state, "CO"));
    text += R"(,"Gems":)";
    text += std::to_string(Balance(ctx.state, "GE"));
    text += "}}";
    return text;
}

} // namespace server
