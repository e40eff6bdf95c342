#include "game/screens/dailyquests/DailyQuestsManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/data/backend/IdempotencyKey.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/prefs/AnalyticsManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/session/CloudResultReader.h"
#include "game/data/session/SessionDataManager.h"
#include "game/screens/dailyquests/UIDailyQuestsPanel.h"
#include "game/screens/lists/DailyQuestListElementPrefab.h"
#include "game/screens/lists/ListElementsManager.h"
#include "game/screens/topmenu/TopMenuManager.h"
#include "game/shell/hub/ChangingCall.h"
#include "game/shell/hub/CommonMethods.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsDate.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <algorithm>

using State = GameSpecificGameSceneFSMState;
using Loader = GameManager::CommonMethods::Loader;
using Functions = CustomEnums::CloudScriptFunctions;
namespace UI = Halvane::Utils::UserInterface;
namespace Date = Halvane::Utils::Date;

namespace {

bool ListHoldsOne(const std::optional<std::vector<DailyQuestsItem>>& list, std::string_view questType) {
    return list && std::count_if(list->begin(), list->end(), [questType](const DailyQuestsItem& item) {
                       return item.Type == questType;
                   }) == 1;
}

} // namespace

void GameManager::DailyQuestsManager::Init() {
    visit.Begin();
    loaded = false;
    // Wired first, so the player can always leave, whatever the load does.
    AttachEvents(true);
    InitDailyQuestsModal();
}

void GameManager::DailyQuestsManager::Dispose() {
    StopCountdown();
    AttachEvents(false);
    RemoveClaimButtonEvent(dailyQuestsItems);
    visit.End();
}

void GameManager::DailyQuestsManager::Close() {
    _gameState->ChangeState(State::Home);
}

void GameManager::DailyQuestsManager::InitDailyQuestsModal() {
    StopCountdown();
    loaded = false;
    UIDailyQuestsPanel* view = _customPanels->DailyQuestsPanel;
    // Yesterday's rows go while today's are on their way: their claims would pay nothing.
    view->HideModal();
    view->HideNotice();
    Loader::ShowLoadingPanel();
    const std::uint64_t ticket = visit.Ticket();
    _playFabManager->ExecuteCloudScript(
        std::string(Functions::GetDailyQuestsList), std::nullopt,
        [this, ticket](const Halvane::ExecuteCloudScriptResult& result) {
            const CloudResultReader reader(result);
            const std::int32_t remainingTime = reader.ReadInt("RemainingTime");
            const auto list = reader.Read<std::vector<DailyQuestsItem>>("DailyQuestsList");
            Loader::HideLoadingPanel();
            if (!visit.IsCurrent(ticket)) {
                return;
            }
            _sessionDataManager->InitDailyQuestsList(remainingTime, list);
            loaded = true;
            StartCountdown();
            ShowDailyQuestsModal();
        },
        [this, ticket](const Halvane::PlayFabError&) {
            Loader::HideLoadingPanel();
            if (!visit.IsCurrent(ticket)) {
                return;
            }
            // Never an empty list that looks like the server's: the rows stay hidden.
            UIDailyQuestsPanel* view = _customPanels->DailyQuestsPanel;
            view->HideModal();
            view->ShowNotice(Global::ConstStrings().ListNotLoaded(), true);
        });
}

std::shared_ptr<DailyQuestListElement> GameManager::DailyQuestsManager::GetDailyQuestListElement(std::int32_t id,
                                                                                                 const DailyQuestsItem& item) {
    auto row = std::make_shared<DailyQuestListElement>();
    row->Id = id;
    row->QuestType = item.Type;
    row->Goal = item.Goal;
    row->CurrentProgress = item.CurrentProgress;
    row->Claimed = item.Claimed;
    row->Coins = item.Coins;
    row->Gems = item.Gems;
    return row;
}

void GameManager::DailyQuestsManager::ShowDailyQuestsModal() {
    RemoveClaimButtonEvent(dailyQuestsItems);
    dailyQuestsItems.clear();
    const auto& list = _sessionDataManager->GetDailyQuestsList();
    if (list) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            dailyQuestsItems.push_back(GetDailyQuestListElement(static_cast<std::int32_t>(i), (*list)[i]));
        }
    }
    UIDailyQuestsPanel* view = _customPanels->DailyQuestsPanel;
    ListItemSet set(view->Fields.VerticalLayoutDailyQuests,
                    std::vector<std::shared_ptr<ListItem>>(dailyQuestsItems.begin(), dailyQuestsItems.end()));
    _listElementsManager->Init(set);
    view->ShowModal();
    AttachClaimButtonEvent(dailyQuestsItems);
    // A claim whose answer was lost keeps its row locked until the retry settles it.
    for (const auto& row : dailyQuestsItems) {
        if (unconfirmedClaims.count(row->QuestType) > 0 && row->Prefab) {
            UI::SetEnabled(row->Prefab->BtnClaim, false);
        }
    }
    if (!unconfirmedClaims.empty()) {
        view->ShowNotice(Global::ConstStrings().RewardNotConfirmed(), true);
    }
}

void GameManager::DailyQuestsManager::AttachClaimButtonEvent(const std::vector<std::shared_ptr<DailyQuestListElement>>& list) {
    std::shared_ptr<DailyQuestListElement> completion;
    for (const auto& row : list) {
        if (row->QuestType == DailyQuestsType::CompleteQuests) {
            completion = row;
        }
    }
    for (const auto& row : list) {
        engine::Button* button = row->Prefab ? row->Prefab->BtnClaim : nullptr;
        ScreenEvents::Attach(true, button, [this, completion, row, button] {
            ClaimDailyQuestReward(completion, row, button);
        });
    }
}

void GameManager::DailyQuestsManager::RemoveClaimButtonEvent(const std::vector<std::shared_ptr<DailyQuestListElement>>& list) {
    for (const auto& row : list) {
        ScreenEvents::Attach(false, row->Prefab ? row->Prefab->BtnClaim : nullptr, {});
    }
}

void GameManager::DailyQuestsManager::ClaimDailyQuestReward(std::shared_ptr<DailyQuestListElement> allQuestCompleteListElement,
                                                            std::shared_ptr<DailyQuestListElement> dailyQuestListElement,
                                                            engine::Button* claimButton) {
    if (!dailyQuestListElement || claimButton == nullptr || !claimButton->enabled()) {
        return;
    }
    SendClaim(std::move(allQuestCompleteListElement), std::move(dailyQuestListElement), claimButton,
              Halvane::NewIdempotencyKey());
}

void GameManager::DailyQuestsManager::SendClaim(std::shared_ptr<DailyQuestListElement> completion,
                                                std::shared_ptr<DailyQuestListElement> row, engine::Button* claimButton,
                                                const std::string& idempotencyKey) {
    UI::SetEnabled(claimButton, false);
    Loader::ShowLoadingPanel();
    const std::uint64_t ticket = visit.Ticket();
    const std::string questType = row->QuestType;
    ChangingCall::Send(
        std::string(Functions::ClaimDailyQuestReward), nlohmann::json{{"Type", questType}}, idempotencyKey,
        [this, completion, row, claimButton, ticket, questType](const Halvane::ExecuteCloudScriptResult& result) {
            const auto claimed = CloudResultReader(result).Read<ClaimedQuest>("ClaimedReward");
            unconfirmedClaims.erase(questType);
            Loader::HideLoadingPanel();
            OnClaimed(claimed, completion, row, claimButton, ticket);
        },
        [this, claimButton, ticket, questType, idempotencyKey](const Halvane::PlayFabError& error) {
            Loader::HideLoadingPanel();
            const bool lost = ChangingCall::AnswerWasLost(error);
            if (lost) {
                unconfirmedClaims[questType] = idempotencyKey;
            }
            if (!visit.IsCurrent(ticket)) {
                return;
            }
            if (lost) {
                _customPanels->DailyQuestsPanel->ShowNotice(Global::ConstStrings().RewardNotConfirmed(), true);
            } else {
                UI::SetEnabled(claimButton, true);
            }
        });
}

void GameManager::DailyQuestsManager::OnClaimed(const ClaimedQuest& claimed,
                                                const std::shared_ptr<DailyQuestListElement>& completion,
                                                const std::shared_ptr<DailyQuestListElement>& row,
                                                engine::Button* claimButton, std::uint64_t ticket) {
    const bool current = visit.IsCurrent(ticket);
    if (!claimed.HasClaimed) {
        if (current) {
            UI::SetEnabled(claimButton, true);
        }
        return;
    }
    // The session follows the server whatever screen is open now; the rows only in their visit.
    if (claimed.Coins > 0) {
        _sessionDataManager->AddCoins(claimed.Coins);
    }
    if (claimed.Gems > 0) {
        _sessionDataManager->AddGems(claimed.Gems);
    }
    _topMenu->UpdateUserCurrencies();
    auto& list = _sessionDataManager->GetDailyQuestsList();
    if (ListHoldsOne(list, row->QuestType)) {
        _sessionDataManager->SetDailyQuestClaimed(row->QuestType);
    }
    const bool completionClaimed = row->QuestType == DailyQuestsType::CompleteQuests;
    std::int32_t completed = 0;
    if (!completionClaimed && completion && ListHoldsOne(list, DailyQuestsType::CompleteQuests)) {
        completed = _sessionDataManager->GetIncreasedAllQuestsCompleteCounter();
    }
    if (_analyticsManager != nullptr) {
        _analyticsManager->RegisterAnalytics(row->QuestType);
    }
    if (!current) {
        return;
    }
    row->Claimed = true;
    if (DailyQuestListElementPrefab* prefab = row->Prefab.get()) {
        UI::Show(prefab->BtnClaim, false);
        UI::Show(prefab->ImgClaimed, true);
    }
    if (completionClaimed || !completion) {
        return;
    }
    DailyQuestListElementPrefab* completionRow = completion->Prefab.get();
    completion->CurrentProgress = completed;
    if (completionRow == nullptr) {
        return;
    }
    using Halvane::Utils::String::GetDottedNumber;
    const bool done = completed == completion->Goal;
    UI::SetText(completionRow->lblProgressBar,
                done ? Global::ApplicationStrings.DailyQuests.Claim
                     : GetDottedNumber(completed) + "/" + GetDottedNumber(completion->Goal));
    if (completion->Goal > 0) {
        completionRow->SetProgress(static_cast<float>(completed) / static_cast<float>(completion->Goal));
    }
    // Only while the completion reward is still to take: once claimed its button never returns.
    if (done) {
        completionRow->ShowProgress(true, !completion->Claimed);
    }
}

void GameManager::DailyQuestsManager::RetryUnconfirmedClaims() {
    std::shared_ptr<DailyQuestListElement> completion;
    for (const auto& row : dailyQuestsItems) {
        if (row->QuestType == DailyQuestsType::CompleteQuests) {
            completion = row;
        }
    }
    _customPanels->DailyQuestsPanel->HideNotice();
    const auto claims = unconfirmedClaims;
    for (const auto& [questType, key] : claims) {
        auto found = std::find_if(dailyQuestsItems.begin(), dailyQuestsItems.end(),
                                  [&questType = questType](const auto& row) { return row->QuestType == questType; });
        if (found != dailyQuestsItems.end() && (*found)->Prefab) {
            SendClaim(completion, *found, (*found)->Prefab->BtnClaim, key);
        }
    }
}

void GameManager::DailyQuestsManager::StartCountdown() {
    StopCountdown();
    countdown = StartRoutine(CountdownCoroutine(_sessionDataManager->GetDailyQuestsRemainingTime(),
                                                engine::Time::unscaledTime()));
}

void GameManager::DailyQuestsManager::StopCountdown() {
    if (countdown.valid()) {
        StopRoutine(countdown);
    }
    countdown = {};
}

engine::Routine GameManager::DailyQuestsManager::CountdownCoroutine(std::int32_t remainingTime, double answeredAt) {
    UIDailyQuestsPanel* view = _customPanels->DailyQuestsPanel;
    while (true) {
        // From the moment of the answer, so slow frames never make the clock lag.
        const double left = remainingTime - (engine::Time::unscaledTime() - answeredAt);
        view->UpdateRemainingTime(Date::ConvertSecondsToHoursCountdown(std::max(0.0, left)),
                                  Date::ConvertSecondsToMinutesCountdown(std::max(0.0, left)));
        if (left <= 0) {
            break;
        }
        co_await engine::WaitForSecondsRealtime(std::min(1.0, left));
    }
    // The server has started the quests over: today's list replaces yesterday's claim buttons.
    // A second's grace keeps a clock a little ahead of the server's from asking too early.
    co_await engine::WaitForSecondsRealtime(1.0);
    countdown = {};
    InitDailyQuestsModal();
}

void GameManager::DailyQuestsManager::AttachEvents(bool attach) {
    const auto& fields = _customPanels->DailyQuestsPanel->Fields;
    ScreenEvents::Attach(attach, fields.BtnClose, [this] { Close(); });
    ScreenEvents::Attach(attach, fields.BtnRetry, [this] {
        if (loaded) {
            RetryUnconfirmedClaims();
        } else {
            InitDailyQuestsModal();
        }
    });
}
