/*
 * Builds one Content from a folder of JSON files: each file is parsed, wrapped in a ContentField
 * and given to its loader, which checks it and adds its part. The strings of each language follow,
 * and last the ready-made JSON texts are written from the loaded values. A file that cannot be
 * read, parsed or accepted throws ContentError, so the caller never gets a half-filled Content.
 */
#include "server/content/LoadContent.h"

#include "server/content/ContentError.h"
#include "server/content/ContentLoaders.h"

#include <fstream>
#include <sstream>

namespace server {

namespace {

// Both failures carry an empty field name, so the message reads "shop.json: is not valid JSON:
// ..." with no path in it.
nlohmann::json ReadJsonFile(const std::filesystem::path& dir, const std::string& file) {
    std::ifstream in(dir / file, std::ios::binary);
    if (!in) {
        throw ContentError(file, "", "cannot be read from " + (dir / file).string());
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(file, "", std::string("is not valid JSON: ") + e.what());
    }
}

using Loader = void (*)(const ContentField&, Content&);

// Indent -1 writes everything on one line. With replace, bytes that are not valid UTF-8 become a
// replacement character instead of making dump throw.
std::string Written(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Copies what the loaders stored, so it has to run after all of them.
void WriteTexts(Content& content) {
    content.purchaseSettingsText = Written(content.purchaseSettings);
    content.heroStatsVariantsText = Written(content.heroStatsVariantsJson);
    for (const auto& [language, strings] : content.applicationStrings)
        content.applicationStringsText[language] = Written(strings);
}

} // namespace

Content LoadContent(const std::filesystem::path& dir) {
    // Heroes first: the starting heroes and the level line-ups are checked against them.
    static const std::pair<const char*, Loader> FILES[] = {
        {"heroes.json", LoadHeroes},
        {"new_player.json", LoadNewPlayer},
        {"levels.json", LoadLevels},
        {"shop.json", LoadShop},
        {"game_settings.json", LoadGameSettings},
        {"daily_rewards.json", LoadDailyRewards},
        {"quests.json", LoadQuests},
        {"wheel.json", LoadWheel},
        {"leaderboard.json", LoadLeaderboard},
    };
    Content content;
    for (const auto& [file, loader] : FILES) {
        // Must live until the loader returns, since the field only points to it; a loader has to
        // copy what it keeps.
        nlohmann::json json = ReadJsonFile(dir, file);
        loader(ContentField(file, json), content);
    }
    for (const char* language : {"EN", "IT"}) {
        // The first letter picks the file: "EN" reads strings_en.json, and a language not starting
        // with E reads strings_it.json.
        std::string file = std::string("strings_") + (language[0] == 'E' ? "en" : "it") + ".json";
        nlohmann::json json = ReadJsonFile(dir, file);
        LoadApplicationStrings(ContentField(file, json), language, content);
    }
    WriteTexts(content);
    return content;
}

// Both members must be present even when one is 0. Without required, a reward of nothing is
// accepted.
RewardContent ReadReward(const ContentField& item, bool required) {
    RewardContent reward{item["Coins"].Int(0, 1'000'000), item["Gems"].Int(0, 100'000)};
    if (required && reward.coins == 0 && reward.gems == 0) {
        item.Fail("must give coins or gems");
    }
    return reward;
}

} // namespace server
