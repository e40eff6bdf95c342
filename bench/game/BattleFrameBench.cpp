// bench_battle_frame: one frame of the real battle screen, headless at 1080 x 1920, drawn by the
// software renderer. The whole game runs in this process with its embedded backend and a
// throwaway data folder: a new guest goes from the login screen into an endless battle (as
// tests/e2e/match_pause_enemy_turn.script does), then frames are timed on the player's turn with
// nothing moving, and while the greedy bot plays (swaps, cascades, hits, damage numbers).
//
//   bench_battle_frame [--smoke] [--screenshot-dir=FOLDER] [benchmark flags]
//
// With --screenshot-dir, each case also saves its last frame as a PNG there, to compare by eye.
// --smoke times one frame per case (bench/support/BenchRun.h).
#include "bench/support/BenchRun.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessFrontEnd.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/render/Renderer.h"
#include "game/ads/GoogleMobileAd.h"
#include "game/ads/SimulatedMobileAdsSdk.h"
#include "game/battle/match/MatchScriptCommand.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/scene/GameServices.h"
#include "game/shell/scene/GameSpecificBootstrap.h"
#include "game/shell/scene/SceneLoader.h"
#include "support/TempFolder.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::string_view INTO_BATTLE = R"(wait-state Login 30
tap btnLoginAsGuest
wait-state Home 30
wait-state Tutorial 5
tap-while-shown btnSkipParagraph 20
wait-state Home 5
tap btnEndlessBattle
wait-state Tutorial 5
tap-while-shown btnSkipParagraph 20
wait-state Game 5
tap btnStartGame
wait-for playerTurnPhase 10
wait 0.5
)";

std::string screenshotFolder;

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The game, built once for the process: its services are singletons.
class Game {
public:
    static Game& Get() {
        if (!instance)
            instance = new Game();
        return *instance;
    }
    // Closed in main(), while everything it uses is still up, as the game's own main() does.
    static void Close() {
        delete instance;
        instance = nullptr;
    }

    bool ok() const { return ready; }
    engine::FrontEnd& frontEnd() { return *front; }

    // Runs a script to its end; false (printed) when it failed.
    bool Run(const std::string& name, std::string_view source) {
        engine::ScriptHooks hooks;
        hooks.currentState = [] {
            return GameManager::_gameState != nullptr ? GameManager::_gameState->currentStateName()
                                                      : std::string();
        };
        hooks.gameCommand = [](const std::string& command) {
            return RunMatchScriptCommand(command).value_or("not a match command: " + command);
        };
        engine::ScriptRunner script(name, source, hooks);
        front->Run([&] { return script.Step(*front); });
        if (script.failed())
            std::fprintf(stderr, "%s\n", script.error().c_str());
        return !script.failed();
    }

private:
    Game() {
        engine::Random::Seed(1);
        GameLaunchOptions::Current().seed = 1u;
        engine::FrontEndOptions options;
        options.drawEveryFrame = true;
        front = std::make_unique<engine::HeadlessFrontEnd>(world, options);
        if (!front->renderer())
            return;
        GameSpecificBootstrap::s_StartAds = [](std::string_view path) {
            if (GoogleMobileAd* ads = GoogleMobileAd::Instance()) {
                engine::AdsSettings settings;
                settings.seed = 1;
                ads->UseSdk(std::make_unique<SimulatedMobileAdsSdk>(settings));
                ads->Initialize(path, nullptr);
            }
        };
        SceneLoader::LoadScene(world, "Bootstrap");
        ready = Run("into-battle", INTO_BATTLE);
    }

    // Set before anything of the game is built.
    static bool UseDataFolder(const support::TempFolder& folder) {
        setenv("XDG_DATA_HOME", folder ? folder.path.c_str() : "/tmp", 1);
        // The texts are the English ones, whatever the machine's language.
        setenv("LC_ALL", "C.UTF-8", 1);
        return true;
    }

    static inline Game* instance = nullptr;
    support::TempFolder dataFolder{"halvane-bench-battle"};
    bool dataFolderUsed = UseDataFolder(dataFolder);
    engine::World world;
    std::unique_ptr<engine::FrontEnd> front;
    bool ready = false;
};

enum class Redraw { Changes, Everything, EverythingFromNothing };

void TimeFrames(benchmark::State& state, const std::string& shot, Redraw redraw = Redraw::Changes) {
    Game& game = Game::Get();
    if (!game.ok()) {
        state.SkipWithError("the game did not reach a battle (see above)");
        return;
    }
    engine::FrontEnd& frontEnd = game.frontEnd();
    engine::Renderer& renderer = *frontEnd.renderer();
    double redrawn = 0, restored = 0, damagedPixels = 0, worst = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (redraw == Redraw::Everything)
            renderer.Invalidate();
        else if (redraw == Redraw::EverythingFromNothing)
            renderer.InvalidatePictures();
        frontEnd.Frame();
        worst = std::max(
            worst,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        redrawn += renderer.RedrawnLastFrame();
        restored += renderer.RestoredLastFrame();
        for (const SDL_Rect& r : renderer.DamageLastFrame())
            damagedPixels += double(r.w) * r.h;
    }
    const double frames = double(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = renderer.DrawCallsLastFrame();
    state.counters["worst_frame_ms"] = worst;
    // What the renderer drew again per frame: commands carried out, and the share of the canvas.
    state.counters["redrawn"] = redrawn / frames;
    // Commands copied back from the picture of the settled screen instead of drawn.
    state.counters["restored"] = restored / frames;
    state.counters["redrawn_canvas_pct"] =
        100 * damagedPixels / frames / (engine::CANVAS_WIDTH * engine::CANVAS_HEIGHT);
    state.counters["peak_rss_MiB"] = PeakRssMiB();
    if (!screenshotFolder.empty())
        frontEnd.Screenshot((std::filesystem::path(screenshotFolder) / shot).string());
}

// The player's turn, nobody moving: the screen as it waits for a swipe.
void BM_BattlePlayerTurnIdle(benchmark::State& state) {
    TimeFrames(state, "battle_player_turn.png");
}

// The bot plays from the first case that needs it on: swaps, falling dots, attacks, hit effects
// and damage numbers.
bool StartAutoplay(benchmark::State& state) {
    static bool started = false;
    Game& game = Game::Get();
    if (game.ok() && !started && !game.Run("autoplay", "game match autoplay on\n")) {
        state.SkipWithError("autoplay could not start");
        return false;
    }
    started = true;
    return true;
}

void BM_BattleAutoplay(benchmark::State& state) {
    if (StartAutoplay(state))
        TimeFrames(state, "battle_autoplay.png");
}

// The same with every pixel drawn again each frame, as when a screen opens or everything moves.
void BM_BattleAutoplayFullRedraw(benchmark::State& state) {
    if (StartAutoplay(state))
        TimeFrames(state, "battle_autoplay_full.png", Redraw::Everything);
}

// The same without the software renderer's picture of what stood still: each frame as the first
// of a new screen.
void BM_BattleAutoplayFullRedrawFromNothing(benchmark::State& state) {
    if (StartAutoplay(state))
        TimeFrames(state, "battle_autoplay_full_from_nothing.png", Redraw::EverythingFromNothing);
}

// Seconds of game time at 60 frames a second (5, 10, 5 and 5), the same frames on every run.
void Register() {
    benchmark::RegisterBenchmark("BM_BattlePlayerTurnIdle", BM_BattlePlayerTurnIdle)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(bench::Iterations(300));
    benchmark::RegisterBenchmark("BM_BattleAutoplay", BM_BattleAutoplay)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(bench::Iterations(600));
    benchmark::RegisterBenchmark("BM_BattleAutoplayFullRedraw", BM_BattleAutoplayFullRedraw)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(bench::Iterations(300));
    benchmark::RegisterBenchmark("BM_BattleAutoplayFullRedrawFromNothing",
                                 BM_BattleAutoplayFullRedrawFromNothing)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(bench::Iterations(300));
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    const std::string flag = "--screenshot-dir=";
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind(flag, 0) == 0)
            screenshotFolder = arg.substr(flag.size());
        else
            rest.push_back(argv[i]);
    }
    int count = int(rest.size());
    bench::Initialize(count, rest.data());
    Register();
    const int status = bench::RunAll();
    Game::Close();
    return status;
}
