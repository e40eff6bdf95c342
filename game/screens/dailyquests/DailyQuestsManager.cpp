/*
 * Loads the day's quests, shows them as rows, sends reward claims and runs the clock to the next
 * reload. An answer goes into the session first, and the countdown and rows are then made from it.
 * A tap passes through ClaimDailyQuestReward to SendClaim, whose answer updates the session in
 * ApplyClaimed and then the widgets in ShowClaimed. Work wrapped in ForThisVisit belongs to the
 * open visit, while the claim handlers' session work is left unwrapped. The countdown's end calls
 * InitDailyQuestsModal again, which closes the loop.
 */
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
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsDate.h"
#include "game/shell/utils/UtilsString.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/text/Global.h"

#include <algorithm>

using Functions = CustomEnums::CloudScriptFunctions;
namespace UI = Halvane::Utils::UserInterface;
namespace Date = Halvane::Utils::Date;

namespace {

// True for exactly one item of the type. A missing list, no match or a duplicate all give false,
// and ApplyClaimed then leaves the session's quest entries untouched.
bool ListHoldsOne(const std::optional<std::vector<DailyQuestsItem>>& list, std::string_view questType) {
    return list && std::count_if(list->begin(), list->end(), [questType](const DailyQuestsItem& item) {
                       return item.Type == questType;
                   }) == 1;
}

} // namespace

MenuScreenPanel* GameManager::DailyQuestsManager::View() const {
    return _customPanels != nullptr ? _customPanels->DailyQuestsPanel : nullptr;
}

void GameManager::DailyQuestsManager::Init() {
    MenuScreenManager::Init();
    InitDailyQuestsModal();
}

// The listeners come off while the rows still lead to their buttons. unconfirmedClaims is not
// cleared, so the next ShowDailyQuestsModal on this object locks those rows again.
void GameManager::DailyQuestsManager::Dispose() {
    StopCountdown();
    RemoveClaimButtonEvent(dailyQuestsItems);
    MenuScreenManager::Dispose();
}

void GameManager::DailyQuestsManager::InitDailyQuestsModal() {
    // An old countdown left running could reach zero during the load and start a second one.
    StopCountdown();
    // Yesterday's rows go while today's are on their way: their claims would pay nothing.
    _customPanels->DailyQuestsPanel->HideModal();
    ShowLoading();
    ChangingCall::Read(
        std::string(Functions::GetDailyQuestsList), std::nullopt,
        ForThisVisit([this](const Halvane::ExecuteCloudScriptResult& result) {
            const CloudResultReader reader(result);
            const std::int32_t remainingTime = reader.ReadInt("RemainingTime");
            const auto list = reader.Read<std::vector<DailyQuestsItem>>("DailyQuestsList");
            HideLoading();
            // The session must hold the answer before the next two calls: StartCountdown takes the
            // remaining time from it and ShowDailyQuestsModal takes the list.
            _sessionDataManager->InitDailyQuestsList(remainingTime, list);
            StartCountdown();
            ShowDailyQuestsModal();
        }),
        ForThisVisit([this](const Halvane::PlayFabError&) {
            HideLoading();
            // Never an empty list that looks like the server's: the rows stay hidden.
            _customPanels->DailyQuestsPanel->HideModal();
            ShowError(Global::ConstStrings().ListNotLoaded(), [this] { InitDailyQuestsModal(); });
        }));
}

std::shared_ptr<DailyQuestListElement> GameManager::DailyQuestsManager::GetDailyQuestListElement(std::int32_t id,
                                                                                                 const DailyQuestsItem& item) {
    auto row = std::make_shared<DailyQuestListElement>();
    // Prefab is not set here, so code that needs a row's widgets tests it first. The id is the
    // item's place in the list, from 0.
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
    // Listeners are detached before the clear, because afterwards the old rows' buttons can no
    // longer be reached from here.
    RemoveClaimButtonEvent(dailyQuestsItems);
    dailyQuestsItems.clear();
    const auto& list = _sessionDataManager->GetDailyQuestsList();
    if (list) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            dailyQuestsItems.push_back(GetDailyQuestListElement(static_cast<std::int32_t>(i), (*list)[i]));
        }
    }
    UIDailyQuestsPanel* view = _customPanels->DailyQuestsPanel;
    // A vector of derived pointers does not convert to a vector of base pointers, so a new one is
    // built from the range. Both vectors point at the same row objects, so a Prefab set through
    // one is seen through the other.
    ListItemSet set(view->Fields.VerticalLayoutDailyQuests,
                    std::vector<std::shared_ptr<ListItem>>(dailyQuestsItems.begin(), dailyQuestsItems.end()));
    _listElementsManager->Init(set);
    view->ShowModal();
    // Has to follow Init of the list, since the buttons are reached through row->Prefab.
    AttachClaimButtonEvent(dailyQuestsItems);
    // A claim whose answer was lost keeps its row locked until the retry settles it.
    for (const Row& row : dailyQuestsItems) {
        if (unconfirmedClaims.count(row->QuestType) > 0 && row->Prefab) {
            UI::SetEnabled(row->Prefab->BtnClaim, false);
        }
    }
    if (!unconfirmedClaims.empty()) {
        ShowUnconfirmed();
    }
}

void GameManager::DailyQuestsManager::AttachClaimButtonEvent(const std::vector<Row>& list) {
    // Found before any listener is attached, so every row knows it whatever its place.
    Row completion;
    for (const Row& row : list) {
        if (row->QuestType == DailyQuestsType::CompleteQuests) {
            completion = row;
        }
    }
    for (const Row& row : list) {
        engine::Button* button = row->Prefab ? row->Prefab->BtnClaim : nullptr;
        // The listener holds the row and the completion row by shared pointer, so both stay alive
        // for it even after dailyQuestsItems is rebuilt. The button is a plain pointer.
        ScreenEvents::Attach(true, button, [this, completion, row, button] { ClaimDailyQuestReward(completion, row, button); });
    }
}

void GameManager::DailyQuestsManager::RemoveClaimButtonEvent(const std::vector<Row>& list) {
    for (const Row& row : list) {
        ScreenEvents::Attach(false, row->Prefab ? row->Prefab->BtnClaim : nullptr, {});
    }
}

void GameManager::DailyQuestsManager::ClaimDailyQuestReward(Row allQuestCompleteListElement, Row dailyQuestListElement,
                                                            engine::Button* claimButton) {
    // SendClaim disables the button at once, so a second tap during a call ends here. A type in
    // unconfirmedClaims is refused too, because a tap would send it under a new key; only
    // RetryUnconfirmedClaims may send it again.
    if (!dailyQuestListElement || claimButton == nullptr || !claimButton->enabled() ||
        unconfirmedClaims.count(dailyQuestListElement->QuestType) > 0) {
        return;
    }
    SendClaim(std::move(allQuestCompleteListElement), std::move(dailyQuestListElement), claimButton,
              Halvane::NewIdempotencyKey());
}

// Sends one claim under the given key: a new one for a tap, the kept one for a retry. The four
// callbacks made before the call touch widgets and are bound to this visit; the handlers
// themselves also run for a later answer, so a reward reaches the session even if the screen was
// closed.
void GameManager::DailyQuestsManager::SendClaim(Row completion, Row row, engine::Button* claimButton,
                                                const std::string& idempotencyKey) {
    UI::SetEnabled(claimButton, false);
    ShowLoading();
    const std::string questType = row->QuestType;
    // The completion quest does not count towards itself, and without a completion row there is no
    // progress to move.
    const bool advancesCompletion = questType != DailyQuestsType::CompleteQuests && completion != nullptr;
    auto release = ForThisVisit([this] { HideLoading(); });
    auto shown = ForThisVisit([this, completion, row](std::int32_t completed) { ShowClaimed(completion, row, completed); });
    auto enableAgain = ForThisVisit([claimButton] { UI::SetEnabled(claimButton, true); });
    auto lost = ForThisVisit([this] { ShowUnconfirmed(); });
    ChangingCall::Send(
        std::string(Functions::ClaimDailyQuestReward), nlohmann::json{{"Type", questType}}, idempotencyKey,
        [this, release, shown, enableAgain, questType, advancesCompletion](
            const Halvane::ExecuteCloudScriptResult& result) mutable {
            const auto claimed = CloudResultReader(result).Read<ClaimedQuest>("ClaimedReward");
            // An answer settles the claim whether it paid or not, so the kept key goes. If
            // HasClaimed is false, the button is enabled and the next tap starts a fresh claim
            // with a new key.
            unconfirmedClaims.erase(questType);
            const std::int32_t completed = ApplyClaimed(claimed, questType, advancesCompletion);
            release();
            if (claimed.HasClaimed) {
                shown(completed);
            } else {
                enableAgain();
            }
        },
        [this, release, enableAgain, lost, questType, idempotencyKey](const Halvane::PlayFabError& error) mutable {
            const bool answerLost = ChangingCall::AnswerWasLost(error);
            // With a lost answer the reward may or may not have been paid, so the key is kept and
            // the button stays disabled. It is stored before lost() runs and outside any visit
            // check, so it is kept even when the screen has closed.
            if (answerLost) {
                unconfirmedClaims[questType] = idempotencyKey;
            }
            release();
            if (answerLost) {
                lost();
            } else {
                enableAgain();
            }
        });
}

std::int32_t GameManager::DailyQuestsManager::ApplyClaimed(const ClaimedQuest& claimed, const std::string& questType,
                                                           bool advancesCompletion) {
    if (!claimed.HasClaimed) {
        return 0;
    }
    // Both balances change before the top menu is refreshed, otherwise it would show the old sums.
    if (claimed.Coins > 0) {
        _sessionDataManager->AddCoins(claimed.Coins);
    }
    if (claimed.Gems > 0) {
        _sessionDataManager->AddGems(claimed.Gems);
    }
    _topMenu->UpdateUserCurrencies();
    const auto& list = _sessionDataManager->GetDailyQuestsList();
    if (ListHoldsOne(list, questType)) {
        _sessionDataManager->SetDailyQuestClaimed(questType);
    }
    // Stays 0 when the claim was for the completion quest itself or there is no single completion
    // quest in the session's list.
    std::int32_t completed = 0;
    if (advancesCompletion && ListHoldsOne(list, DailyQuestsType::CompleteQuests)) {
        completed = _sessionDataManager->GetIncreasedAllQuestsCompleteCounter();
    }
    if (_analyticsManager != nullptr) {
        _analyticsManager->RegisterAnalytics(questType);
    }
    return completed;
}

// Turns the claimed row's button into its tick, then moves the completion row on. With a goal of
// 5, a count of 3 shows "3/5" and a bar at 0.6; a count of 5 shows the claim text, a full bar and,
// if still unclaimed, the button.
void GameManager::DailyQuestsManager::ShowClaimed(const Row& completion, const Row& row, std::int32_t completed) {
    row->Claimed = true;
    if (DailyQuestListElementPrefab* prefab = row->Prefab.get()) {
        UI::Show(prefab->BtnClaim, false);
        UI::Show(prefab->ImgClaimed, true);
    }
    // When the completion quest was the one claimed, its own row is already up to date.
    if (!completion || row == completion) {
        return;
    }
    // Set before the widget check, so the row's record is right even when it has no prefab.
    completion->CurrentProgress = completed;
    DailyQuestListElementPrefab* completionRow = completion->Prefab.get();
    if (completionRow == nullptr) {
        return;
    }
    using Halvane::Utils::String::GetDottedNumber;
    const bool done = completed == completion->Goal;
    UI::SetText(completionRow->lblProgressBar, done ? Global::ApplicationStrings.DailyQuests.Claim
                                                    : GetDottedNumber(completed) + "/" + GetDottedNumber(completion->Goal));
    // A goal of 0 would divide by zero, so the bar is then left as it is.
    if (completion->Goal > 0) {
        completionRow->SetProgress(static_cast<float>(completed) / static_cast<float>(completion->Goal));
    }
    // Only while the completion reward is still to take: once claimed its button never returns.
    if (done) {
        completionRow->ShowProgress(true, !completion->Claimed);
    }
}

void GameManager::DailyQuestsManager::ShowUnconfirmed() {
    ShowError(Global::ConstStrings().RewardNotConfirmed(), [this] { RetryUnconfirmedClaims(); });
}

// Calls SendClaim directly, since ClaimDailyQuestReward turns away unconfirmed types and would
// make a new key. The same key lets the server recognise the claim as one it may already have
// paid.
void GameManager::DailyQuestsManager::RetryUnconfirmedClaims() {
    Row completion;
    for (const Row& row : dailyQuestsItems) {
        if (row->QuestType == DailyQuestsType::CompleteQuests) {
            completion = row;
        }
    }
    // The loop runs over a copy because the claim handlers erase from and write to
    // unconfirmedClaims, which could break an iteration over the map itself.
    const auto claims = unconfirmedClaims;
    for (const auto& [questType, key] : claims) {
        auto found = std::find_if(dailyQuestsItems.begin(), dailyQuestsItems.end(),
                                  [&type = questType](const Row& row) { return row->QuestType == type; });
        // A claim whose quest has no row on screen is not sent, and its key stays in the map.
        if (found != dailyQuestsItems.end() && (*found)->Prefab) {
            SendClaim(completion, *found, (*found)->Prefab->BtnClaim, key);
        }
    }
}

void GameManager::DailyQuestsManager::StartCountdown() {
    StopCountdown();
    // The current time stands for the moment of the answer, so this has to be called as soon as
    // the remaining time is stored.
    countdown = StartRoutine(
        CountdownCoroutine(_sessionDataManager->GetDailyQuestsRemainingTime(), engine::Time::unscaledTime()));
}

void GameManager::DailyQuestsManager::StopCountdown() {
    if (countdown.valid()) {
        StopRoutine(countdown);
    }
    countdown = {};
}

// Works out the time left afresh on each pass instead of counting down. With 90 seconds answered
// at 10.0 and the clock at 40.5, left is 90 - 30.5 = 59.5.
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
        // The last wait is cut to what remains: with 0.4 seconds left it waits 0.4, not a whole
        // second past the end.
        co_await engine::WaitForSecondsRealtime(std::min(1.0, left));
    }
    // The server has started the quests over: today's list replaces yesterday's claim buttons.
    // A second's grace keeps a clock a little ahead of the server's from asking too early.
    co_await engine::WaitForSecondsRealtime(1.0);
    // InitDailyQuestsModal begins with StopCountdown. Clearing the handle first keeps it from
    // stopping the very routine that is making the call.
    countdown = {};
    InitDailyQuestsModal();
}
