// The battle screen's widget tree: arena and fighters at the top, the board below, the special
// attacks at the bottom, the overlays over everything.
#include "game/battle/screen/UIGamePanel.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtPictures.h"
#include "game/art/BattleEffects.h"
#include "game/art/OutlinedLabel.h"
#include "game/art/TimedEffect.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/battle/screen/CharactersContainersPrefabs.h"
#include "game/battle/screen/GameHeroStatPrefab.h"
#include "game/battle/screen/HeartsContainerPrefab.h"
#include "game/battle/screen/SpecialAttackBar.h"
#include "game/battle/screen/SpecialButtonPrefab.h"
#include "game/battle/screen/UIBattleVsSplashModal.h"
#include "game/battle/screen/UIGameLostModal.h"
#include "game/battle/screen/UIGamePausedModal.h"
#include "game/battle/screen/UIGameWonModal.h"
#include "game/board/BoardGeometry.h"
#include "game/shell/ui/DialogWidgets.h"
#include "game/shell/ui/ErrorRetryModal.h"
#include "game/shell/ui/ViewBuilder.h"

namespace {

using DialogWidgets::AddPanel;
using DialogWidgets::Place;

// Cells along each side of the square board, indexed 0 to 6, so cell 3 lies on the centre line.
constexpr int BOARD_CELLS = 7;

// Creates a layer that fills its parent. Layers stacked this way share one coordinate system,
// which is why the same slot position can be used for bars and damage numbers alike.
engine::Object* FullScreen(engine::Object* parent, const std::string& name) {
    engine::Object* object = parent->CreateChild(name);
    engine::EnsureRect(object)->fillParent = true;
    return object;
}

void AddScenery(engine::Object* parent, const char* picture, engine::Vec2 at, float size,
                engine::Color tint) {
    engine::Image* image = BattleEffects::AddPicture(parent, "scenery", picture, {size, size});
    image->color = tint;
    Place(image->object(), at);
}

// Builds one turn banner, hands its text label back through `label` and leaves the banner
// inactive. Children are added from back to front: tails, edge, face, shine, text.
engine::Object* AddBanner(engine::Object* parent, const std::string& name, const std::string& labelName,
                          engine::Color color, engine::Label** label) {
    engine::Object* banner = parent->CreateChild(name);
    engine::SetSize(banner, {700, 84});
    Place(banner, {0, BattleTheme::BANNER_Y});
    // Ribbon ends folded behind the banner.
    const engine::Color fold = DialogWidgets::Darker(color);
    engine::Image* tailLeft = AddPanel(banner, "tailLeft", {130, 60}, fold, 14);
    // The tail is 130 wide and centred at -290, so it reaches from -355 to -225. The edge panel
    // starts at -280, which leaves 75 units showing and tucks the rest behind it.
    Place(tailLeft->object(), {-290, -10});
    engine::Image* tailRight = AddPanel(banner, "tailRight", {130, 60}, fold, 14);
    Place(tailRight->object(), {290, -10});
    engine::Image* edge = AddPanel(banner, "edge", {560, 84}, BattleTheme::DIALOG_EDGE, 28);
    // The face is 10 smaller than the edge panel in both directions, so a rim of 5 shows all
    // round.
    engine::Image* face = AddPanel(edge->object(), "face", {550, 74}, color, 24);
    engine::Image* shine =
        AddPanel(face->object(), "shine", {516, 24}, engine::Color::Rgb(0xFFFFFF, 0x38), 12);
    Place(shine->object(), {0, 18});
    OutlinedLabel* text = BattleEffects::AddOutlinedLabel(banner, labelName, "", 52, {520, 72});
    text->outlineWidth = 5;
    *label = text;
    // The pop starts small, overshoots to 1.08 and settles at normal size, so the banner rests
    // unscaled.
    auto* pop = banner->AddComponent<TimedEffect>();
    pop->duration = 0.35f;
    pop->scaleKeys = {0.7f, 1.08f, 1.0f};
    pop->peakAt = 0.6f;
    // The banner is reused for every turn. If the effect destroyed it after the first pop, the
    // panel's pointers to it and to its label would be left dangling.
    pop->destroyAtEnd = false;
    banner->SetActive(false);
    return banner;
}

} // namespace

void UIGamePanel::BuildTopBar(engine::Object* root) {
    playerHeartsContainer = HeartsContainerPrefab::Create(root, "playerHeartsContainer", false);
    Place(playerHeartsContainer->object(), {-318, BattleTheme::TOP_BAR_Y});
    enemyHeartsContainer = HeartsContainerPrefab::Create(root, "enemyHeartsContainer", true);
    Place(enemyHeartsContainer->object(), {318, BattleTheme::TOP_BAR_Y});
    // Kept as a separate pointer so that ResetHeroes can switch the list along with its container.
    enemyHeartsListContainer = enemyHeartsContainer->heartsList;

    areaScore = root->CreateChild("areaScore");
    engine::SetSize(areaScore, {360, 150});
    // Lies almost exactly over the enemy's hearts, at x 330 against 318, so only one of the two
    // may be visible at a time.
    Place(areaScore, {330, BattleTheme::TOP_BAR_Y});
    AddPanel(areaScore, "strip", {340, 130}, BattleTheme::STRIP, 36);
    engine::Image* target = BattleEffects::AddPicture(areaScore, "imgScore", ArtPictures::TARGET, {90, 90});
    Place(target->object(), {-110, 0});
    lblCurrentScore = BattleEffects::AddOutlinedLabel(areaScore, "lblCurrentScore", "", 36, {200, 50});
    Place(lblCurrentScore->object(), {40, 30});
    lblCurrentScoreValue =
        BattleEffects::AddOutlinedLabel(areaScore, "lblCurrentScoreValue", "0", 56, {220, 70});
    lblCurrentScoreValue->color = BattleTheme::GOLD_TEXT;
    Place(lblCurrentScoreValue->object(), {40, -22});
    // Until ResetHeroes says which mode: the story form, the enemy's hearts in this place.
    areaScore->SetActive(false);

    btnPause = DialogWidgets::AddButton(root, "btnPause", "II", BattleTheme::BUTTON_BLUE, {110, 110}, 54);
    // Pause and speed share the middle column. Pause ends 29 below TOP_BAR_Y and the speed button
    // starts 48 below it, leaving a gap of 19; changing either height or offset eats into that.
    Place(btnPause->object(), {0, BattleTheme::TOP_BAR_Y + 26});
    btnChangeGameSpeed =
        DialogWidgets::AddButton(root, "btnChangeGameSpeed", "1x", BattleTheme::BUTTON_ORANGE, {150, 96}, 40);
    Place(btnChangeGameSpeed->object(), {0, BattleTheme::TOP_BAR_Y - 96});
    lblSpeed = BattleEffects::AddOutlinedLabel(btnChangeGameSpeed->object(), "lblSpeed", "", 24, {130, 30});
    Place(lblSpeed->object(), {0, 24});
    // The button's own caption serves as the speed value, so UpdateCurrentSpeedButton rewrites the
    // "1x" given above. It is moved down and made smaller to leave room for the word over it.
    lblCurrentSpeed = DialogWidgets::CaptionOf(btnChangeGameSpeed);
    Place(lblCurrentSpeed->object(), {0, -12});
    engine::SetSize(lblCurrentSpeed->object(), {130, 56});
}

void UIGamePanel::BuildFightingArea(engine::Object* root) {
    using namespace BattleTheme;
    engine::Object* arena = root->CreateChild("arena");
    engine::SetSize(arena, {1080, ARENA_TOP - ARENA_BOTTOM});
    const float arenaHeight = ARENA_TOP - ARENA_BOTTOM;
    Place(arena, {0, (ARENA_TOP + ARENA_BOTTOM) / 2});
    // Children of the arena are placed from its centre, while the theme's heights are canvas
    // positions. Subtracting `mid` converts one into the other, so HORIZON_Y - mid is the horizon
    // as seen inside the arena.
    const float mid = (ARENA_TOP + ARENA_BOTTOM) / 2;
    AddPanel(arena, "sky", {1080, arenaHeight}, SKY);
    engine::Image* low = AddPanel(arena, "skyLow", {1080, 200}, SKY_LOW);
    // The band is 200 high and centred 60 above the horizon, so it runs from 40 below it to 160
    // above. The ground, added later, covers the lower 40.
    Place(low->object(), {0, HORIZON_Y - mid + 60});
    // Both mountains end 40 below the horizon (90 - 130 and 70 - 110) and the castle 5 below, so
    // the ground hides their feet. They must be added before it.
    AddScenery(arena, ArtPictures::MOUNTAIN, {-300, HORIZON_Y - mid + 90}, 260,
               engine::Color::Rgb(0xDDEEFF, 0xB0));
    AddScenery(arena, ArtPictures::MOUNTAIN, {330, HORIZON_Y - mid + 70}, 220,
               engine::Color::Rgb(0xDDEEFF, 0xB0));
    AddScenery(arena, ArtPictures::CASTLE, {40, HORIZON_Y - mid + 70}, 150,
               engine::Color::Rgb(0xFFFFFF, 0xC8));
    AddScenery(arena, ArtPictures::CLOUD, {-380, ARENA_TOP - mid - 110}, 150,
               engine::Color::Rgb(0xFFFFFF, 0xE0));
    AddScenery(arena, ArtPictures::CLOUD, {250, ARENA_TOP - mid - 60}, 120,
               engine::Color::Rgb(0xFFFFFF, 0xD0));
    const float groundHeight = HORIZON_Y - ARENA_BOTTOM;
    engine::Image* ground = AddPanel(arena, "ground", {1080, groundHeight}, GROUND);
    // Centred halfway between the horizon and the arena's bottom, which puts its upper edge
    // exactly on the horizon.
    Place(ground->object(), {0, (HORIZON_Y + ARENA_BOTTOM) / 2 - mid});
    engine::Image* edge = AddPanel(ground->object(), "edge", {1080, 14}, GROUND_EDGE);
    // Half the ground's height less half of the strip's 14 sets the strip flush with the top of
    // the ground.
    Place(edge->object(), {0, groundHeight / 2 - 7});
    engine::Image* lowGround = AddPanel(ground->object(), "low", {1080, groundHeight * 0.4f}, GROUND_LOW);
    // A panel of 0.4 of the height, centred 0.3 below the middle, covers -0.5 to -0.1 and so ends
    // flush with the bottom.
    Place(lowGround->object(), {0, -groundHeight * 0.3f});
    // The trees come after the ground because they stand in front of it, with their feet 30 and 35
    // below the horizon.
    AddScenery(arena, ArtPictures::TREE, {-500, HORIZON_Y - mid + 30}, 120, engine::Color::White());
    AddScenery(arena, ArtPictures::TREE, {505, HORIZON_Y - mid + 20}, 110, engine::Color::White());

    // Added to the root and not to the arena, so fighter positions are canvas positions and need
    // no `mid` correction.
    fightingArea = FullScreen(root, "fightingArea");
    charactersContainersPrefabs = fightingArea->AddComponent<CharactersContainersPrefabs>();

    teamHeroesHpArea = FullScreen(root, "teamHeroesHpArea");
    enemyHeroesHpArea = FullScreen(root, "enemyHeroesHpArea");
    // Comes after the fighters and the bars, so damage numbers are drawn over both.
    engine::Object* damage = FullScreen(root, "damageArea");
    // Object names count from 1 and slots from 0: slot 0 gets "TeamMember1", "Enemy1", "TeamDmg1"
    // and "EnemyDmg1".
    for (int i = 0; i < SLOTS; ++i) {
        const engine::Vec2 team = TEAM_SLOTS[i];
        const engine::Vec2 enemy = EnemySlot(i);
        teamHeroesHpBars[i] =
            GameHeroStatPrefab::Create(teamHeroesHpArea, "TeamMember" + std::to_string(i + 1), HP_TEAM);
        Place(teamHeroesHpBars[i]->object(), {team.x, team.y + HP_BAR_ABOVE});
        enemyHeroesHpBars[i] =
            GameHeroStatPrefab::Create(enemyHeroesHpArea, "Enemy" + std::to_string(i + 1), HP_ENEMY);
        Place(enemyHeroesHpBars[i]->object(), {enemy.x, enemy.y + HP_BAR_ABOVE});
        engine::Object* teamDamage = damage->CreateChild("TeamDmg" + std::to_string(i + 1));
        engine::SetSize(teamDamage, {FIGURE_SIZE, FIGURE_SIZE});
        Place(teamDamage, team);
        // Appending in slot order is what makes the vector index equal the slot. The vectors are
        // not cleared first, so this relies on Build running once.
        lstTeamDmgAnimatorContainers.push_back(teamDamage);
        engine::Object* enemyDamage = damage->CreateChild("EnemyDmg" + std::to_string(i + 1));
        engine::SetSize(enemyDamage, {FIGURE_SIZE, FIGURE_SIZE});
        Place(enemyDamage, enemy);
        lstEnemyDmgAnimatorContainers.push_back(enemyDamage);
    }
}

void UIGamePanel::BuildBoardArea(engine::Object* root) {
    using namespace BattleTheme;
    engine::Object* boardArea = root->CreateChild("boardArea");
    engine::SetSize(boardArea, {BOARD_FRAME_SIZE, BOARD_FRAME_SIZE});
    Place(boardArea, {0, BOARD_CENTER_Y});
    engine::Image* frame =
        AddPanel(boardArea, "frame", {BOARD_FRAME_SIZE, BOARD_FRAME_SIZE}, BOARD_FRAME, 44);
    AddPanel(frame->object(), "back", {BOARD_FRAME_SIZE - 24, BOARD_FRAME_SIZE - 24}, BOARD_BACK, 34);
    // Distance from the board's centre to the centre of an outer tile: (7 - 1) / 2, or three
    // cells.
    const float half = CELL_PIXELS * (BOARD_CELLS - 1) / 2.0f;
    for (int row = 0; row < BOARD_CELLS; ++row) {
        for (int col = 0; col < BOARD_CELLS; ++col) {
            // Tiles are 8 smaller than the cell spacing, which leaves a gap of 8 between
            // neighbours. The colour follows the parity of row + col, so all four corners, such as
            // 0 + 6, get TILE_A.
            engine::Image* tile = AddPanel(boardArea, "tile", {CELL_PIXELS - 8, CELL_PIXELS - 8},
                                           (row + col) % 2 == 0 ? TILE_A : TILE_B, 22);
            // Rows grow downwards while y grows upwards, so the row is subtracted: row 0 lies at
            // +half, row 3 at 0 and row 6 at -half.
            Place(tile->object(), {-half + CELL_PIXELS * col, half - CELL_PIXELS * row});
        }
    }
    // Board units to canvas pixels, with cell (0, 0) at the top-left tile.
    dotsBoardContainer = boardArea->CreateChild("dotsBoardContainer");
    // A move of CELL_SIZE board units becomes exactly one tile on screen. Tiles and pieces stay
    // aligned only while both use CELL_PIXELS.
    const float scale = CELL_PIXELS / BoardGeometry::CELL_SIZE;
    dotsBoardContainer->SetLocalScale({scale, scale, 1});
    dotsBoardContainer->SetLocalPosition({-half, half, 0});
}

void UIGamePanel::BuildBanners(engine::Object* root) {
    // All three banners share one position, so they depend on ShowOnlyBanner keeping at most one
    // of them active.
    playerTurnPhase = AddBanner(root, "playerTurnPhase", "lblPlayerTurnPhase", BattleTheme::BANNER_PLAYER,
                                &lblPlayerTurnPhase);
    playerAttackPhase = AddBanner(root, "playerAttackPhase", "lblPlayerAttackPhase",
                                  BattleTheme::BANNER_ATTACK, &lblPlayerAttackPhase);
    enemyTurnPhase =
        AddBanner(root, "enemyTurnPhase", "lblEnemyTurnPhase", BattleTheme::BANNER_ENEMY, &lblEnemyTurnPhase);
}

void UIGamePanel::BuildSpecialAttackBar(engine::Object* root) {
    specialAttackBar = SpecialAttackBar::Create(root);
    Place(specialAttackBar->object(), {0, BattleTheme::SPECIAL_BAR_Y});
}

// The modals are attached to the member modalArea, so Build has to set it before this call.
void UIGamePanel::BuildModals(engine::Object* root) {
    gameBattleVsSplashModal = UIBattleVsSplashModal::Create(modalArea);
    gameBattleVsSplashModal->object()->SetActive(false);
    gamePausedModal = UIGamePausedModal::Create(modalArea);
    gameWonModal = UIGameWonModal::Create(modalArea);
    gameLostModal = UIGameLostModal::Create(modalArea);
    // Added last, so the error lies above the other modals.
    winReportError = ErrorRetryModal::AddTo(modalArea);
}

// Builds the tree from back to front and then publishes the pointers that the match controller
// needs. Later siblings are drawn over earlier ones, so the order of these calls is also the
// layering.
void UIGamePanel::Build() {
    engine::Object* root = object();
    ViewBuilder::FillWith(root, BattleTheme::FLOOR);
    gamePanelDefault = FullScreen(root, "gamePanelDefault");
    gameArea = FullScreen(gamePanelDefault, "gameArea");
    BuildFightingArea(gameArea);
    BuildBoardArea(gameArea);
    BuildBanners(gameArea);
    // The attack bar and the top bar belong to gamePanelDefault and not to gameArea, so hiding the
    // game area alone leaves them in place.
    BuildSpecialAttackBar(gamePanelDefault);
    BuildTopBar(gamePanelDefault);
    // A sibling created after gamePanelDefault, so the overlays cover the board and both bars.
    modalArea = FullScreen(root, "modalArea");
    BuildModals(modalArea);
    // The layer stays off until an opener switches it on; showing a modal alone would not make it
    // visible.
    modalArea->SetActive(false);

    // Filled in only after every builder has run, because many entries are read out of the
    // finished modals and the attack bar. These are plain pointers to widgets in the tree and own
    // nothing.
    Fields = {};
    Fields.GameArea = gameArea;
    Fields.ModalArea = modalArea;
    Fields.DotsBoardContainer = dotsBoardContainer;
    Fields.BtnPause = btnPause;
    Fields.CharactersContainersPrefabs = charactersContainersPrefabs;
    Fields.FightingArea = fightingArea;
    Fields.BtnStartGame = gameBattleVsSplashModal->btnStartGame;
    Fields.BtnGameWonHome = gameWonModal->btnGameWonHome;
    Fields.BtnGameLevelSelection = gameWonModal->btnLevelSelection;
    Fields.BtnGameWonClaimRewardAd = gameWonModal->btnClaimRewardAd;
    Fields.BtnGameLostHome = gameLostModal->btnHome;
    Fields.BtnGameLostContinueAd = gameLostModal->btnContinueAd;
    Fields.BtnResumeGame = gamePausedModal->btnResumeGame;
    // The pause modal's give-up button is published as the pause screen's Home.
    Fields.BtnPauseHome = gamePausedModal->btnGiveUp;
    Fields.BtnSpecialAttackHorizontal =
        specialAttackBar->specialAttackHorizontalButtonPrefab->btnSpecialAttack;
    Fields.BtnSpecialAttackVertical = specialAttackBar->specialAttackVerticalButtonPrefab->btnSpecialAttack;
    Fields.BtnSpecialAttackBomb = specialAttackBar->specialAttackBombButtonPrefab->btnSpecialAttack;
    Fields.BtnSpecialAttackSameType = specialAttackBar->specialAttackSameTypeButtonPrefab->btnSpecialAttack;
    Fields.BtnChangeGameSpeed = btnChangeGameSpeed;
    // The vectors are copied, so a container added to the private ones afterwards would not appear
    // in Fields.
    Fields.LstTeamDmgAnimatorContainers = lstTeamDmgAnimatorContainers;
    Fields.LstEnemyDmgAnimatorContainers = lstEnemyDmgAnimatorContainers;
}
