/*
 * Drives the loading screen as a chain of callbacks: Init starts a new run, and each request's
 * success moves the bar and starts the next one, through user data, settings, heroes with the
 * team, levels and shop, until two routines end in the Home state. A failure only shows the error
 * box, and since nothing else starts the next step, the chain stops there. The callbacks share
 * `run` and `open`, which tell whether their answer still counts.
 */
#include "game/shell/loading/SetupManager.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/data/backend/PlayFabManager.h"
#include "game/data/records/CustomEnums.h"
#include "game/data/session/CloudResultReader.h"
#include "game/data/session/SessionDataManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/loading/UISetupPanel.h"
#include "game/shell/panels/CustomPanels.h"

#include <exception>
#include <stdexcept>

using State = GameSpecificGameSceneFSMState;
using Stage = UISetupPanel::LoadingBarPercentage;

// Null until the hub has its panels. Callers test the result, so the requests go on even without a
// view to draw on.
UISetupPanel* GameManager::SetupManager::View() const {
    return _customPanels != nullptr ? _customPanels->SetupPanel : nullptr;
}

// Copies the run number when the callback is wrapped, not when it fires. A callback wrapped in run
// 1 that arrives after the screen was closed and opened again finds `open` true but `run` at 2,
// and is dropped.
std::function<void()> GameManager::SetupManager::OfThisRun(std::function<void()> step) {
    return [this, at = run, step = std::move(step)] {
        if (open && at == run) {
            step();
        }
    };
}

// Catches only what is thrown while `start` itself runs. A callback that fires after `start` has
// returned is outside this try.
void GameManager::SetupManager::Guarded(const std::function<void()>& start) {
    try {
        // Tested here for every step, so the request lambdas use both services without checking
        // them.
        if (_sessionDataManager == nullptr || _playFabManager == nullptr) {
            throw std::runtime_error("the game scene has no backend services");
        }
        start();
    } catch (const std::exception& error) {
        engine::LogWarning(std::string("Loading: a step could not start: ") + error.what());
        ShowError();
    }
}

void GameManager::SetupManager::ShowError() {
    if (UISetupPanel* view = View()) {
        view->ShowLoadingErrorPanel();
    }
}

void GameManager::SetupManager::Init() {
    // From this point, callbacks wrapped in an earlier run no longer match.
    ++run;
    open = true;
    UISetupPanel* view = View();
    if (view != nullptr) {
        view->InitLoaderBar();
    }
    // Attached before the first request, because a request that fails to start shows the error box
    // before Init returns, and its retry button must already work.
    AttachEvents(true);
    if (view != nullptr) {
        view->UpdateLoaderBar(Stage::partOne);
    }
    InitUserInternalData();
}

void GameManager::SetupManager::InitUserInternalData() {
    Guarded([this] {
        _sessionDataManager->InitUserInternalData(OfThisRun([this] {
                                                      if (UISetupPanel* view = View()) {
                                                          view->UpdateLoaderBar(Stage::partTwo);
                                                      }
                                                      LoadGameSettings();
                                                  }),
                                                  OfThisRun([this] { ShowError(); }));
    });
}

void GameManager::SetupManager::LoadGameSettings() {
    if (UISetupPanel* view = View()) {
        // Takes the bar back to 0 before moving it to 45%, so the percentage drops once in the
        // middle of the chain.
        view->InitLoaderBar();
        view->UpdateLoaderBar(Stage::partThree);
    }
    Guarded([this] {
        _sessionDataManager->LoadGameSettings(OfThisRun([this] {
                                                  if (UISetupPanel* view = View()) {
                                                      view->UpdateLoaderBar(Stage::partFour);
                                                  }
                                                  LoadHeroesCatalog();
                                              }),
                                              OfThisRun([this] { ShowError(); }));
    });
}

void GameManager::SetupManager::LoadHeroesCatalog() {
    Guarded([this] {
        // OfThisRun wraps only callbacks without arguments, so the error handler below takes the
        // PlayFabError, ignores it and calls this one.
        auto failed = OfThisRun([this] { ShowError(); });
        _sessionDataManager->LoadHeroesCatalog(std::string(CustomEnums::Catalogs::HeroesCatalog),
                                               OfThisRun([this] {
                                                   // Inside the catalog's success, so a team that cannot be
                                                   // built fails the catalog.
                                                   _sessionDataManager->LoadTeamMembers();
                                                   if (UISetupPanel* view = View()) {
                                                       view->UpdateLoaderBar(Stage::partFive);
                                                   }
                                                   LoadLevels();
                                               }),
                                               [failed](const Halvane::PlayFabError&) { failed(); });
    });
}

void GameManager::SetupManager::LoadLevels() {
    Guarded([this] {
        auto failed = OfThisRun([this] { ShowError(); });
        _sessionDataManager->LoadLevels(OfThisRun([this] {
                                            if (UISetupPanel* view = View()) {
                                                view->UpdateLoaderBar(Stage::partSeven);
                                            }
                                            LoadShopCatalog();
                                        }),
                                        [failed](const Halvane::PlayFabError&) { failed(); });
    });
}

void GameManager::SetupManager::LoadShopCatalog() {
    auto failed = OfThisRun([this] { ShowError(); });
    Guarded([this, failed] {
        _playFabManager->ExecuteCloudScript(
            std::string(CustomEnums::CloudScriptFunctions::GetShopCatalog), std::nullopt,
            [this, at = run](const Halvane::ExecuteCloudScriptResult& result) {
                // The same test as in OfThisRun, written out because this callback needs the
                // result as its argument. It comes before the session data is touched, so a late
                // answer stores nothing.
                if (!open || at != run) {
                    return;
                }
                // Kept until the shop first opens, which loads them into its catalog.
                _sessionDataManager->GetLoadedShopCatalogItems() =
                    CloudResultReader(result).Read<std::vector<CatalogItem>>("ShopCatalog");
                if (UISetupPanel* view = View()) {
                    view->UpdateLoaderBar(Stage::partEight);
                }
                StartRoutine(LoadSettings());
            },
            [failed](const Halvane::PlayFabError&) { failed(); });
    });
}

// Requests nothing itself: it starts LoadMenu, which runs as a routine of its own, and finishes a
// frame later.
engine::Routine GameManager::SetupManager::LoadSettings() {
    StartRoutine(LoadMenu());
    co_await engine::NextFrame();
}

engine::Routine GameManager::SetupManager::LoadMenu() {
    // Kept in the routine before the wait, to be compared with `run` after it.
    const int at = run;
    if (UISetupPanel* view = View()) {
        view->UpdateLoaderBar(Stage::partNine);
    }
    co_await engine::WaitForSeconds(0.5f);
    // The screen may have closed during the half second at 100%. Without this test the routine
    // would then pull the player from another screen to Home.
    if (open && at == run) {
        _gameState->ChangeState(State::Home);
    }
}

void GameManager::SetupManager::AttachEvents(bool attach) {
    if (UISetupPanel* view = View()) {
        ScreenEvents::Attach(attach, view->Fields.BtnRetryLoading, [this] { RetryLoading(); });
    }
}

void GameManager::SetupManager::RetryLoading() {
    // The error box is left as it is; UISetupPanel::InitPanel hides it when the loading screen
    // next opens.
    _gameState->ChangeState(State::Login);
}

// Applies the music and sound switches held in the session data. Dispose calls it on every exit,
// so it also runs when the chain stopped early.
void GameManager::SetupManager::ManageMusic() {
    if (_audioManager == nullptr || _sessionDataManager == nullptr) {
        return;
    }
    _audioManager->EnableMusic(_sessionDataManager->IsMusicVolumeOn());
    _audioManager->EnableSoundEffects(_sessionDataManager->IsSoundEffectsVolumeOn());
}

void GameManager::SetupManager::Dispose() {
    // Cleared first, so answers still on their way are dropped. `run` stays the same until the
    // next Init.
    open = false;
    AttachEvents(false);
    ManageMusic();
}
