/*
 * Copies the server content into the given folder and raises the balances in the copy's
 * new_player.json, so the source keeps its own.
 */
#include "sim/RichNewPlayerContent.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace sim {

std::filesystem::path RichNewPlayerContent(const std::filesystem::path& content,
                                           const std::filesystem::path& folder) {
    constexpr int PLENTY = 1000000;
    const std::filesystem::path copy = folder / "content";
    std::error_code error;
    // Files already in the copy make this fail, so each folder serves one call.
    std::filesystem::copy(content, copy, std::filesystem::copy_options::recursive, error);
    if (error) {
        return {};
    }
    const std::filesystem::path file = copy / "new_player.json";
    std::ifstream in(file);
    // Parsing does not throw here; a missing or malformed file comes back discarded.
    nlohmann::json player = nlohmann::json::parse(in, nullptr, false);
    if (player.is_discarded() || !player.is_object()) {
        return {};
    }
    player["Coins"] = PLENTY;
    player["Gems"] = PLENTY;
    std::ofstream out(file, std::ios::trunc);
    out << player.dump(2);
    return out ? copy : std::filesystem::path{};
}

} // namespace sim
