// The match's set-up: bindings, figure holders, the teams, the board and the start of the match.
#include "game/battle/match/MyGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/art/BoardArt.h"
#include "game/audio/AudioManager.h"
#include "game/battle/screen/AnimatorManager.h"
#include "game/battle/screen/CharactersContainersPrefabs.h"
#include "game/battle/screen/UIGamePanel.h"
#include "game/board/view/BoardTemplates.h"
#include "game/board/view/DotsBoardView.h"
#include "game/data/prefs/AnalyticsManager.h"
#include "game/data/session/SessionDataManager.h"
#include "game/shell/hub/ScreenEvents.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/shell/utils/UtilsUserInterface.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"

using GameStatus = CustomEnums::GameStatus;
using GameType = CustomEnums::GameType;
namespace UI = Halvane::Utils::UserInterface;

// One list serves both directions: attach is passed on to every binding, so a button added here is
// also released here. The handlers hold a raw this pointer and must not outlive the manager.
// Without a screen there are no buttons and the call does nothing.
void GameManager::MyGameManager::AttachEvents(bool attach) {
    UIGamePanel* view = View();
    if (view == nullptr) {
        return;
    }
    const auto& f = view->Fields;
    ScreenEvents::Attach(attach, f.BtnStartGame, [this] { ShowBattleVsSplashWhileLoadingGame(); });
    ScreenEvents::Attach(attach, f.BtnPause, [this] { PauseGame(); });
    ScreenEvents::Attach(attach, f.BtnResumeGame, [this] { UnpauseGame(); });
    ScreenEvents::Attach(attach, f.BtnPauseHome, [this] { GoToHome(); });
    ScreenEvents::Attach(attach, f.BtnChangeGameSpeed, [this] { ChangeGameSpeed(); });
    ScreenEvents::Attach(attach, f.BtnSpecialAttackHorizontal, [this] { ExecuteSpecialAttackHorizontal(); });
    ScreenEvents::Attach(attach, f.BtnSpecialAttackVertical, [this] { ExecuteSpecialAttackVertical(); });
    ScreenEvents::Attach(attach, f.BtnSpecialAttackBomb, [this] { ExecuteSpecialAttackBomb(); });
    ScreenEvents::Attach(attach, f.BtnSpecialAttackSameType, [this] { ExecuteSpecialAttackSameType(); });
    ScreenEvents::Attach(attach, f.BtnGameWonClaimRewardAd, [this] { WatchAdsForGameWonCoinsBonus(); });
    ScreenEvents::Attach(attach, f.BtnGameLevelSelection, [this] { BackFromGameWon(); });
    ScreenEvents::Attach(attach, f.BtnGameWonHome, [this] { GoToHome(); });
    ScreenEvents::Attach(attach, f.BtnGameLostContinueAd, [this] { WatchAdsForExtraLife(); });
    ScreenEvents::Attach(attach, f.BtnGameLostHome, [this] { GoToHome(); });
}

// Keeps a single set of ad listeners. attached remembers the current state, so attaching twice
// does not register the handlers twice, which would deliver each event double, and detaching twice
// does nothing.
void GameManager::MyGameManager::AttachAdEvents(bool attach) {
    if (_mediationAdsManager == nullptr || attach == attached) {
        // Without an ads manager nothing is registered, so the flag becomes false and a later
        // attach can still go through. With one, the flag keeps its value.
        attached = attach && _mediationAdsManager != nullptr;
        return;
    }
    attached = attach;
    if (!attach) {
        // The listeners saved while attaching identify what has to be removed now.
        _mediationAdsManager->DetachRewardedVideoEvents(rewardedListeners);
        _mediationAdsManager->DetachInterstitialVideoEvents(interstitialListeners);
        return;
    }
    // Fills the callback positions the match has no use for.
    const auto nothing = [](const std::string&, const std::string&) {};
    rewardedListeners = _mediationAdsManager->AttachRewardedVideoEvents(
        nothing,
        [this](const std::string& n, const std::string& u) { onRewardedAdUserEarnedRewardEvent(n, u); },
        [this](const std::string& n, const std::string& u) { onRewardedAdClosedEvent(n, u); },
        [this](const std::string& n, const std::string& u) { onRewardedAdFailedToShowEvent(n, u); });
    interstitialListeners = _mediationAdsManager->AttachInterstitialVideoEvents(
        nothing, nothing,
        [this](const std::string& n, const std::string& u) { onInterstitialAdClosedEvent(n, u); },
        [this](const std::string& n, const std::string& u) { onInterstitialAdFailedToLoadEvent(n, u); });
}

// Removes the old holders first, so a second call replaces them instead of adding another set.
// Entry i of either list belongs to slot i, which is how InitTeams and ShowAttack find a figure.
void GameManager::MyGameManager::CreateAnimators() {
    DestroyAnimators();
    for (int i = 0; i < SLOTS; ++i) {
        teamMembersAnimators.push_back(object()->AddComponent<AnimatorManager>());
        enemiesAnimators.push_back(object()->AddComponent<AnimatorManager>());
    }
    otherGameEventsAnimator = object()->AddComponent<AnimatorManager>();
    rewardAnimator = object()->AddComponent<AnimatorManager>();
}

void GameManager::MyGameManager::DestroyAnimators() {
    for (AnimatorManager* holder : teamMembersAnimators) {
        engine::Destroy(holder);
    }
    for (AnimatorManager* holder : enemiesAnimators) {
        engine::Destroy(holder);
    }
    engine::Destroy(otherGameEventsAnimator);
    engine::Destroy(rewardAnimator);
    // Destroying the components is not enough: other methods test the list sizes or compare with
    // null before they use a holder, and those tests would still pass on a destroyed one.
    teamMembersAnimators.clear();
    enemiesAnimators.clear();
    otherGameEventsAnimator = nullptr;
    rewardAnimator = nullptr;
}

// Must run before InitDotsBoard, which uses dotsBoard without a check. A board that is already
// there is kept and ownsBoard is left as it was, so this method raises the flag only for a board
// it creates itself.
void GameManager::MyGameManager::EnsureBoard() {
    if (dotsBoard != nullptr) {
        return;
    }
    dotsBoard = object()->AddComponent<DotsBoardView>(DotsBoardManager::DEFAULT_ROWS,
                                                      DotsBoardManager::DEFAULT_COLUMNS, boardRandom);
    ownsBoard = true;
    // The templates are made only when there is a screen; a match without one plays on the bare
    // board.
    if (View() != nullptr) {
        boardTemplates = std::make_unique<BoardTemplates>(
            BoardArt::MakeTemplates(DotsBoardManager::DEFAULT_ROWS, DotsBoardManager::DEFAULT_COLUMNS));
        boardTemplates->ApplyTo(*dotsBoard);
    }
    // Captures nothing and looks the audio manager up at each removal, so there is simply no sound
    // while there is none.
    dotsBoard->onCellRemovedEffect = [] {
        if (_audioManager != nullptr) {
            _audioManager->PlaySoundEffects(_audioManager->SoundEffects.pop);
        }
    };
}

// Gives one entry per team member, in team order, with the picture of the skin selected for that
// hero. A missing picture becomes an empty string rather than a shorter list, so the position
// still tells the member.
std::vector<std::string> GameManager::MyGameManager::TeamPictures() const {
    std::vector<std::string> pictures;
    for (const TeamHeroElement& member : _sessionDataManager->GetTeamMembers()) {
        const std::string* picture =
            _scriptableObjectHeroes != nullptr
                ? _scriptableObjectHeroes->GetSprite(_sessionDataManager->GetSelectedSkinId(member.Id))
                : nullptr;
        pictures.push_back(picture != nullptr ? *picture : std::string());
    }
    return pictures;
}

// Story takes all the enemies of the level, Endless only the first SLOTS of its list, because
// those are the ones who open the match. Enemies are looked up by their own id and not by a
// selected skin.
std::vector<std::string> GameManager::MyGameManager::EnemyPictures() const {
    std::vector<std::string> ids;
    if (gameType == GameType::Story) {
        ids = _sessionDataManager->GetCurrentLevel().Enemies;
    } else {
        for (std::size_t i = 0; i < endlessEnemies.size() && i < SLOTS; ++i) {
            ids.push_back(endlessEnemies[i].Id);
        }
    }
    std::vector<std::string> pictures;
    for (const std::string& id : ids) {
        const std::string* picture =
            _scriptableObjectHeroes != nullptr ? _scriptableObjectHeroes->GetSprite(id) : nullptr;
        pictures.push_back(picture != nullptr ? *picture : std::string());
    }
    return pictures;
}

void GameManager::MyGameManager::ShowBattleVsSplashWhileLoadingGame() {
    StartGameFromBattleVsSplash();
}

// Does nothing while a turn chain runs or while the enemy line-up is short. With three enemies for
// the four slots, for example, the match does not start and the splash stays up.
void GameManager::MyGameManager::StartGameFromBattleVsSplash() {
    if (_sessionDataManager == nullptr || IsTurnChainRunning()) {
        return;
    }
    if (gameType == GameType::Endless ? endlessEnemies.size() < SLOTS
                                      : _sessionDataManager->GetCurrentLevel().Enemies.size() < SLOTS) {
        return;
    }
    LoadGame();
    if (UIGamePanel* view = View()) {
        view->HideBattleVsSplashPanel();
    }
}

void GameManager::MyGameManager::LoadGame() {
    if (_analyticsManager != nullptr) {
        _analyticsManager->RegisterAnalytics("GameStarted");
    }
    StartGameAfterWatchedAdIfNeeded();
    _sessionDataManager->IncreaseGameStartedCount();
}

// The order counts. Routines stop before the flags are reset, so an attack still in progress
// cannot change them afterwards, and InitTeams follows ResetGame because it fills the match record
// and the hero display that ResetGame has just cleared.
void GameManager::MyGameManager::StartGameAfterWatchedAdIfNeeded() {
    // A restart drops whatever the match was doing.
    StopAllRoutines();
    turnChain = {};
    engine::Time::SetTimeScale(1.0f);
    // A close or failed-load event that arrives late must not restart the match that begins here.
    interstitialGuard.Disarm();
    pausedByPlayer = false;
    boardBusy = false;
    matchEnded = false;
    winReportInFlight = false;
    // winReported and bonusClaimed each let one reward through per match; left set, they would
    // block the report and the bonus of the new one.
    winReported = false;
    bonusClaimed = false;
    bonusClaimInFlight = false;
    canGetReward = false;
    SetGameStatus(GameStatus::Paused);
    ResetGame();
    InitTeams();
    startChain = StartRoutine(StartGameAfterSomeSeconds());
}

// Clears the match record, the screen and the board but puts nothing back: InitTeams restores the
// teams and StartGameAfterSomeSeconds the dots.
void GameManager::MyGameManager::ResetGame() {
    _sessionDataManager->ResetCurrentMatch();
    if (UIGamePanel* view = View()) {
        view->ShowGame();
        view->ResetHeroes(gameType);
        view->HideAllModals();
    }
    if (dotsBoard != nullptr) {
        dotsBoard->EmptyBoard();
    }
}

// Builds match copies of the level's enemies from their base heroes. An unknown id is logged and
// left out, so the result can be shorter than the level's list.
std::vector<TeamHeroElement> GameManager::MyGameManager::StoryEnemyLineUp() const {
    const LevelListItemElement& level = _sessionDataManager->GetCurrentLevel();
    std::vector<TeamHeroElement> lineUp;
    for (std::size_t i = 0; i < level.Enemies.size(); ++i) {
        const auto base = _sessionDataManager->GetBaseHero(level.Enemies[i]);
        if (!base) {
            engine::LogWarning("MyGameManager: unknown enemy " + level.Enemies[i]);
            continue;
        }
        TeamHeroElement enemy;
        enemy.Id = level.Enemies[i];
        enemy.Name = base->Name;
        enemy.Settings = base->Settings;
        // A new object, because the level is written to it next; on shared stats that write would
        // change the base hero as well.
        enemy.Stats = std::make_shared<::Stats>(*base->Stats);
        enemy.Stats->Level = level.EnemyLevel;
        // Protects the Slots table: an enemy past the last slot stays in the list without a
        // TeamIndex.
        if (i < SLOTS) {
            enemy.TeamIndex = std::string(CustomEnums::TeamMembers::Slots[i]);
        }
        lineUp.push_back(enemy);
    }
    return lineUp;
}

// Sets up both sides in the session and on the screen. The drawing steps have their own checks, so
// a match without a screen still gets its teams in the session.
void GameManager::MyGameManager::InitTeams() {
    UIGamePanel* view = View();
    const auto& members = _sessionDataManager->GetTeamMembers();
    _sessionDataManager->InitPlayerTeam(members);
    for (std::size_t i = 0; i < members.size() && i < SLOTS; ++i) {
        if (view != nullptr && view->Fields.CharactersContainersPrefabs != nullptr &&
            i < teamMembersAnimators.size()) {
            engine::Object* slot = view->Fields.CharactersContainersPrefabs->InstantiateTeamMember(
                static_cast<int>(i), view->Fields.FightingArea);
            teamMembersAnimators[i]->ShowHero(_sessionDataManager->GetSelectedSkinId(members[i].Id), slot,
                                              AnimationDirection::East, _scriptableObjectHeroes);
        }
        if (view != nullptr) {
            view->UpdateHeroLevel(static_cast<int>(i), true, members[i].Stats->Level);
        }
    }

    std::vector<TeamHeroElement> enemies;
    int enemyLevel = 1;
    if (gameType == GameType::Story) {
        enemies = StoryEnemyLineUp();
        enemyLevel = _sessionDataManager->GetCurrentLevel().EnemyLevel;
    } else {
        // The loop below reads SLOTS entries without a check. StartGameFromBattleVsSplash already
        // refuses a shorter list, and returning here leaves the enemy team uninitialised.
        if (endlessEnemies.size() < SLOTS) {
            return;
        }
        for (std::size_t i = 0; i < SLOTS; ++i) {
            const auto base = _sessionDataManager->GetBaseHero(endlessEnemies[i].Id);
            TeamHeroElement enemy;
            enemy.Id = endlessEnemies[i].Id;
            enemy.Name = endlessEnemies[i].Name;
            enemy.Settings = endlessEnemies[i].Settings;
            // Prefers the base hero's stats and falls back on the entry's own when there is no
            // base hero. Either way it is a copy, so the match does not write to its source.
            enemy.Stats = std::make_shared<::Stats>(base ? *base->Stats : *endlessEnemies[i].Stats);
            // Has to agree with the initial value of enemyLevel above, which is what the screen
            // shows for Endless enemies.
            enemy.Stats->Level = 1;
            enemy.TeamIndex = std::string(CustomEnums::TeamMembers::Slots[i]);
            enemies.push_back(enemy);
        }
    }
    for (std::size_t i = 0; i < enemies.size() && i < SLOTS; ++i) {
        if (view != nullptr && view->Fields.CharactersContainersPrefabs != nullptr &&
            i < enemiesAnimators.size()) {
            engine::Object* slot = view->Fields.CharactersContainersPrefabs->InstantiateEnemy(
                static_cast<int>(i), view->Fields.FightingArea);
            enemiesAnimators[i]->ShowHero(enemies[i].Id, slot, AnimationDirection::West,
                                          _scriptableObjectHeroes);
        }
        if (view != nullptr) {
            view->UpdateHeroLevel(static_cast<int>(i), false, enemyLevel);
        }
    }
    _sessionDataManager->InitEnemyTeam(enemies);
}

void GameManager::MyGameManager::InitDotsBoard() {
    UIGamePanel* view = View();
    engine::Object* container = view != nullptr ? view->Fields.DotsBoardContainer : nullptr;
    if (container == nullptr) {
        // A match without a screen still needs a parent for the pieces.
        container = object()->Find("DotsBoardContainer");
        // Searched for before it is created, so a restart finds the container of the first start
        // and does not add another.
        if (container == nullptr) {
            container = engine::World::Current()->CreateObject("DotsBoardContainer", object());
        }
    }
    std::vector<DotsBoardView::DotSprite> sprites;
    const auto& members = _sessionDataManager->GetTeamMembers();
    // Colour i belongs to team slot i. ManagePlayerHeroesAttack relies on the same order when it
    // turns removed dots into attacks, so the two lists must change together.
    const DotType colours[SLOTS] = {DotType::Hero1, DotType::Hero2, DotType::Hero3, DotType::Hero4};
    for (std::size_t i = 0; i < SLOTS; ++i) {
        const std::string* picture =
            i < members.size() && _scriptableObjectHeroes != nullptr
                ? _scriptableObjectHeroes->GetSprite(_sessionDataManager->GetSelectedSkinId(members[i].Id))
                : nullptr;
        // An empty sprite stands in for a missing member or picture and for a match without a
        // screen, so the board receives SLOTS entries in every case.
        sprites.push_back({colours[i], picture != nullptr && view != nullptr ? BoardArt::DotSprite(*picture)
                                                                             : engine::Sprite{}});
    }
    dotsBoard->Init(container, std::move(sprites));
}

// The flag says who attacked, not whose hearts are shown: GetExtraLife passes false together with
// the player team's remaining lives.
void GameManager::MyGameManager::ShowHearts(int lives, bool attackerIsPlayer) {
    if (UIGamePanel* view = View()) {
        view->UpdateRemainingHearts(lives, attackerIsPlayer);
    }
}
