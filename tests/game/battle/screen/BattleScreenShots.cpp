// Renders the battle screen headless in its main situations and saves each as a PNG, to look at
// (no pixel is compared): a battle in progress with special dots, a hit and a damage number, the
// splash, the pause panel, the story and endless won panels and the lost panel.
//
//   build/<dir>/tests/game/battle/screen/battle_screen_shots OUTPUT_FOLDER
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessFrontEnd.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/art/BattleEffects.h"
#include "game/art/BoardArt.h"
#include "game/battle/screen/AnimatorManager.h"
#include "game/battle/screen/BattleTheme.h"
#include "game/battle/screen/CharactersContainersPrefabs.h"
#include "game/battle/screen/UIGamePanel.h"
#include "game/board/view/DotsBoardView.h"
#include "game/shell/visual/ScriptableObjectEffects.h"
#include "game/shell/visual/ScriptableObjectHeroes.h"
#include "game/shell/visual/ScriptableObjectShop.h"
#include "game/text/Global.h"

#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

// The index ties everything together: hero i stands in slot i, has health bar i and gives its
// picture to the dot type i places after Hero1.
const std::array<std::string, 4> TEAM{"corvo", "brina", "tobbe", "ferro"};
const std::array<std::string, 4> ENEMIES{"gorrum", "vesk", "grimhold", "ombrelia"};

// Uses the shipped English texts. The source folder comes from a macro that the build must define.
// A file that cannot be read makes the parse throw, and so does a missing "ApplicationStrings"
// key, so the run stops before any picture is made.
void LoadTexts() {
    std::ifstream in(std::string(HALVANE_SOURCE_DIR) + "/content/server/strings_en.json");
    Global::InstallApplicationStrings(nlohmann::json::parse(in).at("ApplicationStrings"));
}

// Prefers the hero's own sprite, then the picture of its figure, and gives an empty string when
// there is neither.
std::string Picture(const ScriptableObjectHeroes& heroes, const std::string& id) {
    const std::string* sprite = heroes.GetSprite(id);
    if (sprite != nullptr) {
        return *sprite;
    }
    const HeroFigure* figure = heroes.GetHeroAnimator(id);
    return figure != nullptr ? figure->Picture : "";
}

class Shots {
public:
    explicit Shots(std::filesystem::path folder) : folder(std::move(folder)) {
        // A fixed seed, set before anything else is done, so that repeated runs draw the same
        // random numbers.
        engine::Random::Seed(7);
        // The texts are in place before the panel is built further down.
        LoadTexts();
        heroes = ScriptableObjectHeroes::Load();
        shop = ScriptableObjectShop::Load();
        effects = ScriptableObjectEffects::Load();
        engine::Object* canvas = world.CreateObject("Canvas");
        engine::SetSize(canvas, {engine::CANVAS_WIDTH, engine::CANVAS_HEIGHT});
        engine::Object* panelObject = canvas->CreateChild("UIGamePanel");
        panel = panelObject->AddComponent<UIGamePanel>();
        panel->Build();
        // One object carries all the AnimatorManager components, one for each figure.
        holders = world.CreateObject("holders");
    }

    // Has to run before the other steps: it enters the panel and creates the holders, figures and
    // board that they go on using. It sets up the figures first, then the board, then bars and
    // hearts, and last starts an attack to be caught halfway.
    void Battle() {
        panel->InitPanel(nullptr, nullptr);
        panel->ShowGame();
        panel->ResetHeroes(CustomEnums::GameType::Story);
        panel->SetPlayerPortrait("twemoji/1f9d9");
        panel->SetEnemyPortrait(Picture(heroes, ENEMIES[3]));
        const auto& fields = panel->Fields;
        for (int i = 0; i < 4; ++i) {
            auto* team = holders->AddComponent<AnimatorManager>();
            team->ShowHero(TEAM[i],
                           fields.CharactersContainersPrefabs->InstantiateTeamMember(i, fields.FightingArea),
                           AnimationDirection::East, &heroes);
            teamHolders[i] = team;
            auto* enemy = holders->AddComponent<AnimatorManager>();
            enemy->ShowHero(ENEMIES[i],
                            fields.CharactersContainersPrefabs->InstantiateEnemy(i, fields.FightingArea),
                            AnimationDirection::West, &heroes);
            enemyHolders[i] = enemy;
            // Gives the team levels 5, 8, 11 and 14, so one- and two-digit numbers both appear,
            // while the enemies are all level 8.
            panel->UpdateHeroLevel(i, true, 5 + i * 3);
            panel->UpdateHeroLevel(i, false, 8);
        }
        board = world.CreateObject("board")->AddComponent<DotsBoardView>();
        // Kept in a member so that the templates outlive this method, as the board does.
        templates = std::make_unique<BoardTemplates>(BoardArt::MakeTemplates(7, 7));
        templates->ApplyTo(*board);
        std::vector<DotsBoardView::DotSprite> sprites;
        for (int i = 0; i < 4; ++i) {
            // The cast counts on the four hero dot types having consecutive values starting at
            // Hero1.
            sprites.push_back({static_cast<DotType>(static_cast<int>(DotType::Hero1) + i),
                               BoardArt::DotSprite(Picture(heroes, TEAM[i]))});
        }
        board->Init(fields.DotsBoardContainer, sprites);
        board->EmptyBoard();
        board->PopulateBoard();
        board->Rules().ExecuteSpecialAttackBomb();
        board->Rules().ExecuteSpecialAttackHorizontal();
        frontEnd.Frame();
        // Health is a fraction from 0 to 1. The values are spread out to show bars from nearly
        // full down to empty, and the slots not named here keep what they had.
        panel->UpdateHeroHpBar(0, true, 0.8f);
        panel->UpdateHeroHpBar(1, true, 0.45f);
        panel->UpdateHeroHpBar(3, true, 0.2f);
        panel->UpdateHeroHpBar(0, false, 0.6f);
        panel->UpdateHeroHpBar(2, false, 0.0f);
        panel->UpdateRemainingHearts(3, true);
        panel->UpdateRemainingHearts(4, false);
        panel->UpdatePlayerHeroSpecialAttackBar(0.6f);
        // As the controller does: only what the mana pays for can be pressed.
        fields.BtnSpecialAttackBomb->interactable = false;
        fields.BtnSpecialAttackSameType->interactable = false;
        panel->UpdateCurrentSpeedButton(2);
        panel->ShowPlayerAttackPhase();
        teamHolders[1]->ExecuteAnimation("Attack");
        enemyHolders[1]->ExecuteAnimation("Hit");
        // Enemy 1 plays the hit, so the effect, the slot position and the damage container all
        // have to use the same index.
        const engine::Vec2 at = BattleTheme::EnemySlot(1);
        BattleEffects::ShowEffect(effects.GetEffect("CharacterHit"), fields.FightingArea, {at.x, at.y, 2});
        enemyHolders[1]->ShowAttackDamageAnimation(fields.LstEnemyDmgAnimatorContainers[1], &shop, 137);
        // Short enough to catch the attack, the effect and the number while they are still moving.
        Step(0.12f);
        Save("battle.png");
        Step(1.5f);
        panel->ShowPlayerTurnPhase();
        Step(0.5f);
        Save("battle_player_turn.png");
    }

    // Frames of the battle in progress, each stepped and drawn by the software renderer.
    void Measure(int frames) {
        // Wall time and processor time are taken side by side, because they differ when the
        // process waits or uses several threads.
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        for (int i = 0; i < frames; ++i) {
            frontEnd.Frame(1.0f / 60);
            // Drawing is called explicitly so that its cost is part of the measurement.
            frontEnd.scene().Draw(*frontEnd.renderer());
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        // For example, 120 frames in 0.6 seconds print as 5.00 ms per frame and 200 fps. The frame
        // count is a divisor, so it must be above zero.
        std::printf("battle screen, headless software renderer: %.2f ms per frame (%.0f fps), %.2f ms CPU\n",
                    1000 * wall / frames, frames / wall, 1000 * cpu / frames);
    }

    void Endless() {
        panel->ResetHeroes(CustomEnums::GameType::Endless);
        panel->UpdateCurrentScore(1250);
        panel->ShowEnemyAttackPhase();
        Step(0.5f);
        Save("battle_endless.png");
        // Goes back to the story layout, so the pictures taken after this one do not inherit the
        // endless one.
        panel->ResetHeroes(CustomEnums::GameType::Story);
    }

    // Goes through the overlays in one run. Apart from the splash, each is opened straight over
    // the one before, and the panel swaps them.
    void Overlays() {
        std::vector<std::string> team;
        std::vector<std::string> enemies;
        for (int i = 0; i < 4; ++i) {
            team.push_back(Picture(heroes, TEAM[i]));
            enemies.push_back(Picture(heroes, ENEMIES[i]));
        }
        panel->ShowBattleVsSplashPanel("", 1, 1, team, enemies);
        Step(0.3f);
        Save("splash.png");
        panel->HideBattleVsSplashPanel();
        panel->ShowGamePausedPanel();
        Step(0.3f);
        Save("paused.png");
        // The four amounts of experience give rows at different stages, the last being a hero at
        // the highest level with a full bar.
        panel->ShowGameWonPanelStoryMode(1250, team, {"Corvo", "Brina", "Tobbe", "Ferro"},
                                         {22, 150, 800, 980299});
        // Longer than the half second for which the end panels keep their buttons off, so the
        // picture shows them ready to press.
        Step(0.6f);
        Save("won_story.png");
        panel->UpdateGameWonModalAfterAdsPerExtraCoins(500);
        Step(0.3f);
        Save("won_story_bonus.png");
        panel->ShowGameWonPanelEndlessMode(320, 1850, 2400, 12);
        Step(0.6f);
        Save("won_endless.png");
        panel->ShowGameLostPanel(true);
        Step(0.6f);
        Save("lost.png");
        // The notice goes into the container passed in, so it does not matter which of the eight
        // components on this object is found.
        holders->GetComponent<AnimatorManager>()->ShowAdNotReadyAnimation(panel->Fields.ModalArea, &shop);
        Step(0.4f);
        Save("lost_ad_not_ready.png");
        panel->HideAllModals();
        Step(2.0f);
        // Replaces the loaded text for the rest of the run, and has to come before the notice is
        // made.
        Global::ApplicationStrings.Game.NoMovesAvailable = "No moves left: shuffling the board";
        holders->GetComponent<AnimatorManager>()->ShowBoardNoMovesAvailableAnimation(
            panel->Fields.DotsBoardContainer, &shop);
        Step(0.4f);
        Save("no_moves.png");
    }

private:
    // Runs whole frames of 1/30 second and so rounds the time up: 0.12 seconds takes four frames,
    // about 0.133.
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            frontEnd.Frame(1.0f / 30);
        }
    }
    // The screenshot is taken before the earlier result is looked at, so one failed picture does
    // not stop the later ones from being written, and the failure is still remembered.
    void Save(const std::string& name) {
        const std::string path = (folder / name).string();
        // The front end logs where each picture went.
        failed = !frontEnd.Screenshot(path) || failed;
    }

    std::filesystem::path folder;
    // Must stay ahead of the front end, which takes a reference to it when it is constructed.
    engine::World world;
    engine::HeadlessFrontEnd frontEnd{world};
    ScriptableObjectHeroes heroes;
    ScriptableObjectShop shop;
    ScriptableObjectEffects effects;
    UIGamePanel* panel = nullptr;
    engine::Object* holders = nullptr;
    std::array<AnimatorManager*, 4> teamHolders{};
    std::array<AnimatorManager*, 4> enemyHolders{};
    DotsBoardView* board = nullptr;
    std::unique_ptr<BoardTemplates> templates;

public:
    // Once true it stays true; main turns it into the exit code.
    bool failed = false;
};

} // namespace

int main(int argc, char** argv) {
    // Without an argument the pictures go to a folder under the current directory.
    const std::filesystem::path folder = argc > 1 ? argv[1] : "battle-screenshots";
    // Creates missing parent folders as well and accepts a folder that already exists; any other
    // failure throws.
    std::filesystem::create_directories(folder);
    Shots shots(folder);
    shots.Battle();
    // Measured while the battle is still on screen, before the endless layout and the overlays
    // change what is drawn.
    shots.Measure(120);
    shots.Endless();
    shots.Overlays();
    return shots.failed ? 1 : 0;
}
