// The match's set-up: bindings, figure holders, the teams, the board and the start of the match.
//
// Sections:
//   - Init and Dispose
//   - events and ad events
//   - animators and the board
//   - team and enemy pictures
//   - starting, loading and resetting the match
//   - the teams and the dots board
#include "game/battle/match/MatchSetup.h"

#include "game/battle/match/MatchEnd.h"
#include "game/battle/match/MatchSpecialAttacks.h"
#include "game/battle/match/MatchTurnLoop.h"
#include "game/battle/match/MyGameManager.h"
#include "game/screens/tutorial/TutorialManager.h"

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
using State = GameSpecificGameSceneFSMState;

namespace {
constexpr int SLOTS = GameManager::MyGameManager::SLOTS;
} // namespace

MatchSetup::MatchSetup(GameManager::MyGameManager& match) : match(match) {}
// Defined here because the header only forward-declares BoardTemplates, and the unique_ptr that
// owns it needs the complete type to destroy it.
MatchSetup::~MatchSetup() = default;

// Prepares the match up to the battle splash and goes no further: the holders, the board and the
// bindings exist afterwards, but both teams and the dots wait for the splash's start button.
// Without a session it returns before touching anything. With the tutorial still due it starts
// that instead and leaves the rest of the set-up undone.
void MatchSetup::Init() {
    if (GameManager::_sessionDataManager == nullptr) {
        engine::LogWarning("MyGameManager: no session data, the match cannot start");
        return;
    }
    if (GameManager::_audioManager != nullptr) {
        GameManager::_audioManager->StartMainMusic(GameManager::_sessionDataManager->IsMusicVolumeOn());
    }
    match.gameType = GameManager::_sessionDataManager->GetGameType();

    // Story has its own tutorial flag; every other game type falls under the endless one, and the
    // chapter below is picked by the same test.
    const bool tutorialFirst = match.gameType == GameType::Story
                                   ? GameManager::_sessionDataManager->HasToShowGameTutorial()
                                   : GameManager::_sessionDataManager->HasToShowEndlessTutorial();
    if (tutorialFirst && GameManager::_tutorial != nullptr && GameManager::_gameState != nullptr) {
        // The chapter clears its own flag once it is shown: leaving before that keeps it for the
        // next match. Until then there is no match, so the back key has nothing to pause.
        match.SetGameStatus(GameStatus::Paused);
        const TutorialChapterIdEnum chapter =
            match.gameType == GameType::Story ? TutorialChapterIdEnum::Game : TutorialChapterIdEnum::Endless;
        // The callback asks for the Game state when the chapter is done. It captures nothing and
        // reads the global state machine, which the condition above has found to be present.
        match.StartRoutine(GameManager::_tutorial->SetTutorialToShow(
            chapter, [] { GameManager::_gameState->ChangeState(State::Game); }));
        // Nothing is bound or created on this path, so Dispose has to cope with empty holder lists
        // and possibly no board at all.
        return;
    }

    CreateAnimators();
    match.canGetReward = false;
    match.end->Reset();
    match.turns->DropPause();
    // Nobody's turn until the splash's start button. The status from before (the match record's
    // first value, or a give-up in the player's turn) would let the back key pause a match that
    // has not started, and the pause would take the splash's place with nothing left to start.
    match.SetGameStatus(GameStatus::Paused);
    // Emptied for Story too, so that a list left by an earlier endless match does not linger in
    // the controller.
    match.endlessEnemies.clear();
    if (match.gameType == GameType::Endless) {
        match.endlessEnemies = GameManager::_sessionDataManager->GetEndlessEnemies();
    }
    EnsureBoard();
    AttachEvents(true);
    AttachAdEvents(true);

    UIGamePanel* view = match.View();
    if (view != nullptr && GameManager::_scriptableObjectHeroes != nullptr) {
        // GetSprite gives a pointer that is null for an id without a picture; the portrait on the
        // screen is then left as it was.
        if (const std::string* portrait = GameManager::_scriptableObjectHeroes->GetSprite(
                GameManager::_sessionDataManager->GetSelectedPortraitId())) {
            view->SetPlayerPortrait(*portrait);
        }
        const auto& enemies = GameManager::_sessionDataManager->GetCurrentLevel().Enemies;
        // The portrait is that of the enemy in the last slot, index 3 of four. A shorter list has
        // no such entry, so the size is tested before indexing.
        if (match.gameType == GameType::Story && enemies.size() >= SLOTS) {
            if (const std::string* portrait =
                    GameManager::_scriptableObjectHeroes->GetSprite(enemies[SLOTS - 1])) {
                view->SetEnemyPortrait(*portrait);
            }
        }
    }
    const auto enemyPictures = EnemyPictures();
    // This counts enemies, not found pictures: EnemyPictures adds an empty string for an enemy
    // without a picture. The buttons are already bound at this point, which is why
    // StartGameFromBattleVsSplash tests the number of enemies again.
    if (enemyPictures.size() < SLOTS) {
        engine::LogWarning("MyGameManager: fewer than four enemies, the match cannot start");
        return;
    }
    if (view != nullptr) {
        view->ShowBattleVsSplashPanel("", 1, 1, TeamPictures(), enemyPictures);
    }
}

// Undoes Init when the match is left, and also works after an Init that stopped early. The board
// component is emptied but kept, and EnsureBoard finds it again next time. The time scale is
// global and the attack phases change it, so it goes back to 1 before another screen runs.
void MatchSetup::Dispose() {
    engine::Time::SetTimeScale(1.0f);
    AttachEvents(false);
    AttachAdEvents(false);
    match.end->DisarmInterstitial();
    // The routines stop first because they drive the holders and the board that are taken away
    // below. A routine stopped halfway never reaches the lines that clear its flags, so Forget has
    // to follow and reset the busy and pause flags along with the chain handles.
    match.StopAllRoutines();
    match.turns->Forget();
    DestroyAnimators();
    if (match.dotsBoard != nullptr) {
        match.dotsBoard->EmptyBoard();
    }
}

// One list serves both directions, so a button added here is bound and released alike. The
// handlers hold a pointer to the controller, not to this object, and the controller must therefore
// exist for as long as they are bound. Without a screen there is nothing to bind.
void MatchSetup::AttachEvents(bool attach) {
    UIGamePanel* view = match.View();
    if (view == nullptr) {
        return;
    }
    const auto& f = view->Fields;
    ScreenEvents::Attach(attach, f.BtnStartGame, [m = &match] { m->ShowBattleVsSplashWhileLoadingGame(); });
    ScreenEvents::Attach(attach, f.BtnPause, [m = &match] { m->PauseGame(); });
    ScreenEvents::Attach(attach, f.BtnResumeGame, [m = &match] { m->UnpauseGame(); });
    ScreenEvents::Attach(attach, f.BtnPauseHome, [m = &match] { m->GoToHome(); });
    ScreenEvents::Attach(attach, f.BtnChangeGameSpeed, [m = &match] { m->ChangeGameSpeed(); });
    ScreenEvents::Attach(attach, f.BtnSpecialAttackHorizontal,
                         [m = &match] { m->ExecuteSpecialAttackHorizontal(); });
    ScreenEvents::Attach(attach, f.BtnSpecialAttackVertical,
                         [m = &match] { m->ExecuteSpecialAttackVertical(); });
    ScreenEvents::Attach(attach, f.BtnSpecialAttackBomb, [m = &match] { m->ExecuteSpecialAttackBomb(); });
    ScreenEvents::Attach(attach, f.BtnSpecialAttackSameType,
                         [m = &match] { m->ExecuteSpecialAttackSameType(); });
    ScreenEvents::Attach(attach, f.BtnGameWonClaimRewardAd,
                         [m = &match] { m->WatchAdsForGameWonCoinsBonus(); });
    ScreenEvents::Attach(attach, f.BtnGameLevelSelection, [m = &match] { m->BackFromGameWon(); });
    ScreenEvents::Attach(attach, f.BtnGameWonHome, [m = &match] { m->GoToHome(); });
    ScreenEvents::Attach(attach, f.BtnGameLostContinueAd, [m = &match] { m->WatchAdsForExtraLife(); });
    ScreenEvents::Attach(attach, f.BtnGameLostHome, [m = &match] { m->GoToHome(); });
}

// The flag makes repeated calls harmless: a second attach would otherwise register the listeners
// twice and overwrite the handles needed to remove the first set. When nothing has to change, or
// there is no ads manager, the flag is just brought up to date, and it is never true without a
// manager.
void MatchSetup::AttachAdEvents(bool attach) {
    if (GameManager::_mediationAdsManager == nullptr || attach == adsAttached) {
        adsAttached = attach && GameManager::_mediationAdsManager != nullptr;
        return;
    }
    adsAttached = attach;
    if (!attach) {
        // Detaching needs the very listeners that attaching returned, which is why they are kept
        // in members between the two calls.
        GameManager::_mediationAdsManager->DetachRewardedVideoEvents(rewardedListeners);
        GameManager::_mediationAdsManager->DetachInterstitialVideoEvents(interstitialListeners);
        return;
    }
    // Fills the positions of the ad events to which the match does not react: the first for
    // rewarded videos, the first two for interstitials.
    const auto nothing = [](const std::string&, const std::string&) {};
    rewardedListeners = GameManager::_mediationAdsManager->AttachRewardedVideoEvents(
        nothing,
        [m = &match](const std::string& n, const std::string& u) {
            m->onRewardedAdUserEarnedRewardEvent(n, u);
        },
        [m = &match](const std::string& n, const std::string& u) { m->onRewardedAdClosedEvent(n, u); },
        [m = &match](const std::string& n, const std::string& u) { m->onRewardedAdFailedToShowEvent(n, u); });
    interstitialListeners = GameManager::_mediationAdsManager->AttachInterstitialVideoEvents(
        nothing, nothing,
        [m = &match](const std::string& n, const std::string& u) { m->onInterstitialAdClosedEvent(n, u); },
        [m = &match](const std::string& n, const std::string& u) {
            m->onInterstitialAdFailedToLoadEvent(n, u);
        });
}

// Gives each slot of both teams its own holder, so that index i in either list is the figure in
// slot i. Two more serve the board and damage animations and the reward. The old ones are
// destroyed first, otherwise each Init would add another set to the same object.
void MatchSetup::CreateAnimators() {
    DestroyAnimators();
    for (int i = 0; i < SLOTS; ++i) {
        match.teamMembersAnimators.push_back(match.object()->AddComponent<AnimatorManager>());
        match.enemiesAnimators.push_back(match.object()->AddComponent<AnimatorManager>());
    }
    match.otherGameEventsAnimator = match.object()->AddComponent<AnimatorManager>();
    match.rewardAnimator = match.object()->AddComponent<AnimatorManager>();
}

// The holders are components of the match's object, which lives on, so they have to be destroyed
// one by one. The lists are emptied and the pointers set to null because the turn loop tests list
// sizes and null before it uses a holder.
void MatchSetup::DestroyAnimators() {
    for (AnimatorManager* holder : match.teamMembersAnimators) {
        engine::Destroy(holder);
    }
    for (AnimatorManager* holder : match.enemiesAnimators) {
        engine::Destroy(holder);
    }
    engine::Destroy(match.otherGameEventsAnimator);
    engine::Destroy(match.rewardAnimator);
    match.teamMembersAnimators.clear();
    match.enemiesAnimators.clear();
    match.otherGameEventsAnimator = nullptr;
    match.rewardAnimator = nullptr;
}

// Creates the board once for the controller; later calls return at once, so the same component
// serves match after match. Its pieces come later, through InitDotsBoard and PopulateBoard.
void MatchSetup::EnsureBoard() {
    if (match.dotsBoard != nullptr) {
        return;
    }
    match.dotsBoard = match.object()->AddComponent<DotsBoardView>(
        DotsBoardManager::DEFAULT_ROWS, DotsBoardManager::DEFAULT_COLUMNS, match.boardRandom);
    // The templates are only for showing pieces, so a match without a screen skips them. They are
    // held in a member and so outlive this call.
    if (match.View() != nullptr) {
        boardTemplates = std::make_unique<BoardTemplates>(
            BoardArt::MakeTemplates(DotsBoardManager::DEFAULT_ROWS, DotsBoardManager::DEFAULT_COLUMNS));
        boardTemplates->ApplyTo(*match.dotsBoard);
    }
    // The audio manager is looked up at each removed cell instead of being captured, so the effect
    // falls silent if there is none at that moment.
    match.dotsBoard->onCellRemovedEffect = [] {
        if (GameManager::_audioManager != nullptr) {
            GameManager::_audioManager->PlaySoundEffects(GameManager::_audioManager->SoundEffects.pop);
        }
    };
}

// Returns one entry per team member in team order, using the skin the player has selected and not
// the hero's own id. A missing picture becomes an empty string instead of being dropped, so that
// entry i still belongs to member i.
std::vector<std::string> MatchSetup::TeamPictures() const {
    std::vector<std::string> pictures;
    for (const TeamHeroElement& member : GameManager::_sessionDataManager->GetTeamMembers()) {
        const std::string* picture = GameManager::_scriptableObjectHeroes != nullptr
                                         ? GameManager::_scriptableObjectHeroes->GetSprite(
                                               GameManager::_sessionDataManager->GetSelectedSkinId(member.Id))
                                         : nullptr;
        pictures.push_back(picture != nullptr ? *picture : std::string());
    }
    return pictures;
}

// Story gives every enemy of the level, endless at most the first four of its list. An endless
// list of two yields two pictures, and Init then refuses to start the match. Enemies have no
// selected skin, so the picture is looked up by the hero's id.
std::vector<std::string> MatchSetup::EnemyPictures() const {
    std::vector<std::string> ids;
    if (match.gameType == GameType::Story) {
        ids = GameManager::_sessionDataManager->GetCurrentLevel().Enemies;
    } else {
        for (std::size_t i = 0; i < match.endlessEnemies.size() && i < SLOTS; ++i) {
            ids.push_back(match.endlessEnemies[i].Id);
        }
    }
    std::vector<std::string> pictures;
    for (const std::string& id : ids) {
        const std::string* picture = GameManager::_scriptableObjectHeroes != nullptr
                                         ? GameManager::_scriptableObjectHeroes->GetSprite(id)
                                         : nullptr;
        pictures.push_back(picture != nullptr ? *picture : std::string());
    }
    return pictures;
}

// Ignores a second press while a turn chain runs, which would otherwise restart the match just
// begun.
void MatchSetup::StartGameFromBattleVsSplash() {
    if (GameManager::_sessionDataManager == nullptr || match.IsTurnChainRunning()) {
        return;
    }
    // The same condition under which Init gave up: the start button is bound by then and could
    // still lead here. The teams need an enemy for each of the four slots.
    if (match.gameType == GameType::Endless
            ? match.endlessEnemies.size() < SLOTS
            : GameManager::_sessionDataManager->GetCurrentLevel().Enemies.size() < SLOTS) {
        return;
    }
    LoadGame();
    if (UIGamePanel* view = match.View()) {
        view->HideBattleVsSplashPanel();
    }
}

// Records the start and then begins the match. Going straight to StartGameAfterWatchedAdIfNeeded
// restarts a match without a second analytics event and without raising the count of started
// games.
void MatchSetup::LoadGame() {
    if (GameManager::_analyticsManager != nullptr) {
        GameManager::_analyticsManager->RegisterAnalytics("GameStarted");
    }
    StartGameAfterWatchedAdIfNeeded();
    GameManager::_sessionDataManager->IncreaseGameStartedCount();
}

// Begins a match from nothing, whatever state the previous one is in. The order matters: the
// routines stop before their data is cleared, the session's match is reset before InitTeams fills
// it, and the turn loop starts last because its first step builds the board from the team's
// pictures.
void MatchSetup::StartGameAfterWatchedAdIfNeeded() {
    // A restart drops whatever the match was doing.
    match.StopAllRoutines();
    match.turns->Forget();
    engine::Time::SetTimeScale(1.0f);
    match.end->DisarmInterstitial();
    match.end->Reset();
    match.canGetReward = false;
    // The status stays Paused until StartPlayerTurn hands the turn over at the end of the start
    // chain.
    match.SetGameStatus(GameStatus::Paused);
    ResetGame();
    InitTeams();
    match.turns->StartMatch();
}

// Clears the session's record of the match, the screen and the board. The board stays empty until
// the start chain populates it.
void MatchSetup::ResetGame() {
    GameManager::_sessionDataManager->ResetCurrentMatch();
    if (UIGamePanel* view = match.View()) {
        view->ShowGame();
        view->ResetHeroes(match.gameType);
        view->HideAllModals();
    }
    if (match.dotsBoard != nullptr) {
        match.dotsBoard->EmptyBoard();
    }
}

// Builds the level's enemies as team records from the catalogue's base heroes, all at the one
// level that the story level prescribes.
std::vector<TeamHeroElement> MatchSetup::StoryEnemyLineUp() const {
    const LevelListItemElement& level = GameManager::_sessionDataManager->GetCurrentLevel();
    std::vector<TeamHeroElement> lineUp;
    for (std::size_t i = 0; i < level.Enemies.size(); ++i) {
        const auto base = GameManager::_sessionDataManager->GetBaseHero(level.Enemies[i]);
        if (!base) {
            engine::LogWarning("MyGameManager: unknown enemy " + level.Enemies[i]);
            continue;
        }
        TeamHeroElement enemy;
        enemy.Id = level.Enemies[i];
        enemy.Name = base->Name;
        enemy.Settings = base->Settings;
        // The stats are copied because the record holds them through a shared pointer: setting the
        // level on the base hero's own object would change that hero for every other user.
        enemy.Stats = std::make_shared<::Stats>(*base->Stats);
        enemy.Stats->Level = level.EnemyLevel;
        // Enemies past the fourth stay in the list without a slot name, and InitTeams draws no
        // figure for them.
        if (i < SLOTS) {
            enemy.TeamIndex = std::string(CustomEnums::TeamMembers::Slots[i]);
        }
        lineUp.push_back(enemy);
    }
    return lineUp;
}

// Loads both teams into the session and puts their figures and levels on the screen, the player's
// side first. Without a screen the session still gets its teams, so a match can run unseen. The
// figures go into the holders made by CreateAnimators, so those must exist before this runs.
void MatchSetup::InitTeams() {
    UIGamePanel* view = match.View();
    const auto& members = GameManager::_sessionDataManager->GetTeamMembers();
    GameManager::_sessionDataManager->InitPlayerTeam(members);
    for (std::size_t i = 0; i < members.size() && i < SLOTS; ++i) {
        if (view != nullptr && view->Fields.CharactersContainersPrefabs != nullptr &&
            i < match.teamMembersAnimators.size()) {
            engine::Object* slot = view->Fields.CharactersContainersPrefabs->InstantiateTeamMember(
                static_cast<int>(i), view->Fields.FightingArea);
            // The figure wears the selected skin, as its picture on the dots does. The player's
            // heroes face east and the enemies west, towards each other.
            match.teamMembersAnimators[i]->ShowHero(
                GameManager::_sessionDataManager->GetSelectedSkinId(members[i].Id), slot,
                AnimationDirection::East, GameManager::_scriptableObjectHeroes);
        }
        if (view != nullptr) {
            view->UpdateHeroLevel(static_cast<int>(i), true, members[i].Stats->Level);
        }
    }

    std::vector<TeamHeroElement> enemies;
    // Stays 1 for endless, in line with the level set on each endless enemy's stats below.
    int enemyLevel = 1;
    if (match.gameType == GameType::Story) {
        enemies = StoryEnemyLineUp();
        enemyLevel = GameManager::_sessionDataManager->GetCurrentLevel().EnemyLevel;
    } else {
        if (match.endlessEnemies.size() < SLOTS) {
            return;
        }
        for (std::size_t i = 0; i < SLOTS; ++i) {
            const auto base = GameManager::_sessionDataManager->GetBaseHero(match.endlessEnemies[i].Id);
            TeamHeroElement enemy;
            enemy.Id = match.endlessEnemies[i].Id;
            enemy.Name = match.endlessEnemies[i].Name;
            enemy.Settings = match.endlessEnemies[i].Settings;
            // Prefers the base hero's stats and falls back to those in the endless list when the
            // id has no base hero. Either way it is a copy, so setting the level leaves the source
            // untouched.
            enemy.Stats = std::make_shared<::Stats>(base ? *base->Stats : *match.endlessEnemies[i].Stats);
            enemy.Stats->Level = 1;
            enemy.TeamIndex = std::string(CustomEnums::TeamMembers::Slots[i]);
            enemies.push_back(enemy);
        }
    }
    for (std::size_t i = 0; i < enemies.size() && i < SLOTS; ++i) {
        if (view != nullptr && view->Fields.CharactersContainersPrefabs != nullptr &&
            i < match.enemiesAnimators.size()) {
            engine::Object* slot = view->Fields.CharactersContainersPrefabs->InstantiateEnemy(
                static_cast<int>(i), view->Fields.FightingArea);
            match.enemiesAnimators[i]->ShowHero(enemies[i].Id, slot, AnimationDirection::West,
                                                GameManager::_scriptableObjectHeroes);
        }
        if (view != nullptr) {
            view->UpdateHeroLevel(static_cast<int>(i), false, enemyLevel);
        }
    }
    GameManager::_sessionDataManager->InitEnemyTeam(enemies);
}

// Called by the turn loop at the start of a match, when the team is known. Init must already have
// created the board, because it is used here without a test.
void MatchSetup::InitDotsBoard() {
    UIGamePanel* view = match.View();
    engine::Object* container = view != nullptr ? view->Fields.DotsBoardContainer : nullptr;
    if (container == nullptr) {
        // A match without a screen still needs a parent for the pieces.
        container = match.object()->Find("DotsBoardContainer");
        if (container == nullptr) {
            container = engine::World::Current()->CreateObject("DotsBoardContainer", match.object());
        }
    }
    std::vector<DotsBoardView::DotSprite> sprites;
    const auto& members = GameManager::_sessionDataManager->GetTeamMembers();
    // Colour i belongs to team slot i, in the same order as the turn loop's own table. Dots of
    // Hero2 thus carry the second member's picture, and removing them makes the second member
    // attack.
    const DotType colours[SLOTS] = {DotType::Hero1, DotType::Hero2, DotType::Hero3, DotType::Hero4};
    for (std::size_t i = 0; i < SLOTS; ++i) {
        const std::string* picture =
            i < members.size() && GameManager::_scriptableObjectHeroes != nullptr
                ? GameManager::_scriptableObjectHeroes->GetSprite(
                      GameManager::_sessionDataManager->GetSelectedSkinId(members[i].Id))
                : nullptr;
        // All four colours get an entry even when the team is shorter, a picture is missing or
        // there is no screen; the sprite is then an empty one.
        sprites.push_back({colours[i], picture != nullptr && view != nullptr ? BoardArt::DotSprite(*picture)
                                                                             : engine::Sprite{}});
    }
    match.dotsBoard->Init(container, std::move(sprites));
}
