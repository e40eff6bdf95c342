#include "game/data/backend/ChangingFunctions.h"

#include "game/data/records/CustomEnums.h"

#include <algorithm>
#include <array>

namespace Halvane {

bool IsChangingFunction(std::string_view functionName) {
    using F = CustomEnums::CloudScriptFunctions;
    // "getWheelRewardsList" draws the next prize when none is drawn yet, but a repeat answers the
    // same prize, so it is read-only as far as a retry is concerned.
    static constexpr std::array<std::string_view, 9> READS = {
        F::GetGameSettings,          F::GetHeroesCatalog,    F::GetLevels,
        F::GetShopCatalog,           F::GetDailyLoginRewardsList, F::GetDailyQuestsList,
        F::GetWheelRewardsList,      F::GetLeaderboardCompleteData, F::GetUserLeaderboardPrizeToClaim,
    };
    return std::find(READS.begin(), READS.end(), functionName) == READS.end();
}

} // namespace Halvane
