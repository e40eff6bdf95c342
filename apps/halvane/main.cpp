// halvane: the game. Opens the window (or runs without one), starts with the Bootstrap scene and
// runs until the player quits, or until an automation script ends.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessFrontEnd.h"
#include "engine/headless/ScriptRunner.h"
#include "engine/io/FileSystem.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/ui/Application.h"
#include "game/ads/AdCardPresenter.h"
#include "game/ads/AdsScriptCommand.h"
#include "game/ads/GoogleMobileAd.h"
#include "game/ads/SimulatedMobileAdsSdk.h"
#include "game/battle/match/BoardSwipeGesture.h"
#include "game/battle/match/MatchScriptCommand.h"
#include "game/data/embedded/GameBackendServices.h"
#include "game/screens/catalog/HeroScriptCommand.h"
#include "game/screens/customize/CustomizeScriptCommand.h"
#include "game/screens/wheelrewards/WheelScriptCommand.h"
#include "game/shell/hub/GameManager.h"
#include "game/shell/scene/GameServices.h"
#include "game/shell/scene/GameSpecificBootstrap.h"
#include "game/shell/scene/SceneLoader.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

// Targets of the command line flags. An empty string stands for an option not given, and
// adsFillRate is optional because 0 is a valid rate and could not mean "not given".
struct CommandLine {
    bool headless = false;
    std::string scriptFile;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    std::string serverUrl;
    std::string serverContent;
    std::string screenshotFolder;
    std::optional<float> adsFillRate;
    bool touchScreen = false;
};

// Connects the engine's script runner to the game. The runner knows only these functions, so a new
// game command has to be reached through gameWait or gameCommand.
engine::ScriptHooks GameScriptHooks() {
    engine::ScriptHooks hooks;
    // Before a game state exists the name is empty, so a script may ask at any time.
    hooks.currentState = [] {
        return GameManager::_gameState != nullptr ? GameManager::_gameState->currentStateName()
                                                  : std::string();
    };
    hooks.swipe = [](int row, int column, engine::SwipeDirection direction) {
        return std::string("no board takes swipes on this screen");
    };
    hooks.swipeGesture = BoardSwipeGesture;
    // The handlers are asked in turn and the first that returns a wait takes the command, so a
    // word known to two of them belongs to the earlier one. The wheel's answer is returned as it
    // is, even empty, which tells the runner that none of them took it.
    hooks.gameWait = [](const std::string& command) {
        if (auto wait = RunHeroScriptCommand(command)) {
            return wait;
        }
        if (auto wait = RunPurchasesScriptWait(command)) {
            return wait;
        }
        if (auto wait = RunAdsScriptCommand(command)) {
            return wait;
        }
        return RunWheelScriptCommand(command);
    };
    // Same chain for commands that answer with text: an empty optional passes the command on, and
    // any text, even an empty one, ends the search. The backend services come last and take
    // whatever is left.
    hooks.gameCommand = [](const std::string& command) {
        if (auto answer = RunMatchScriptCommand(command)) {
            return *answer;
        }
        if (auto answer = RunCustomizeScriptCommand(command)) {
            return *answer;
        }
        // Null until the game scene has been built; a script that gets here earlier receives a
        // message instead of a crash.
        GameBackendServices* services = GameBackendServices::Current();
        return services != nullptr ? services->RunScriptCommand(command) : std::string("the game scene is not built");
    };
    return hooks;
}

} // namespace

// The order matters: launch options are stored first, then the world and its front end are made,
// then the ads hook is set, and only then is the first scene loaded.
int main(int argc, char** argv) {
    CLI::App app("halvane: Halvane Heroes, a match-3 battle game");
    CommandLine options;
    app.add_flag("--headless", options.headless, "Run without a window (for automation scripts and tests)");
    app.add_option("--script", options.scriptFile, "Run this UI automation script, then exit with its result")
        ->check(CLI::ExistingFile);
    // The option object is kept so that its count can tell "--seed 0" from no seed at all; the
    // value is 0 in both cases.
    auto* seedOption = app.add_option("--seed", options.seed, "Seed the random generator (replays, tests)");
    app.add_option(
        "--server", options.serverUrl,
        "Backend base URL (for example https://halvane.example.org); default: the embedded backend");
    app.add_option("--server-content", options.serverContent,
                   "Content folder of the embedded backend (default: the game's content/server); for "
                   "test scripts that need other designed data")
        ->check(CLI::ExistingDirectory);
    app.add_option("--screenshot-dir", options.screenshotFolder,
                   "Folder for screenshots (F12 in the window, and relative script screenshot paths)");
    app.add_option("--ads-fill-rate", options.adsFillRate,
                   "Chance, 0 to 1, that the simulated ads network fills a load (default: its usual "
                   "rate; 1 for scripts that must always get their ad)")
        ->check(CLI::Range(0.0f, 1.0f));
    app.add_flag("--touch-screen", options.touchScreen,
                 "The screen is touched, not clicked: the game may hide the mouse pointer, as on a phone");
    // The macro returns from main by itself when parsing throws, which includes --help, so nothing
    // below runs in that case.
    CLI11_PARSE(app, argc, argv);

    if (seedOption->count() > 0) {
        // Seeds the generator before the world and the scene exist, so that their draws already
        // follow the seed.
        engine::Random::Seed(options.seed);
        // Kept as well for code that seeds a generator of its own, as the ads hook below does;
        // without --seed it is left untouched.
        GameLaunchOptions::Current().seed = options.seed;
    }
    GameLaunchOptions::Current().serverUrl = options.serverUrl;
    GameLaunchOptions::Current().serverContent = options.serverContent;

    // Declared before the front end, so it is destroyed after it; the front end works on this
    // world until its own end.
    engine::World world;
    engine::FrontEndOptions frontEndOptions;
    frontEndOptions.screenshotFolder = options.screenshotFolder;
    frontEndOptions.touchScreen = options.touchScreen;
    frontEndOptions.windowPlacementFile = (engine::DefaultDataFolder() / "window-placement.txt").string();
    std::unique_ptr<engine::FrontEnd> frontEnd = options.headless
                                                     ? engine::CreateHeadlessFrontEnd(world, frontEndOptions)
                                                     : engine::CreateSdlFrontEnd(world, frontEndOptions);
    if (!frontEnd) {
        engine::LogWarning("halvane: no front end could start (see above); try --headless");
        return 1;
    }

    // The simulated ads network fills by its own seeded draws: the same seed, the same fills.
    // In the window the ad is drawn as a card the player closes; headless, it closes by itself.
    GameSpecificBootstrap::s_StartAds = [&world, headless = options.headless, fillRate = options.adsFillRate,
                                         seed = GameLaunchOptions::Current().seed](std::string_view path) {
        // Without an ads object in place the hook does nothing. The seed and the fill rate were
        // copied when the hook was made, so changing the launch options later has no effect on it.
        if (GoogleMobileAd* ads = GoogleMobileAd::Instance()) {
            engine::AdsSettings settings;
            // value_or keeps the settings' own default when the option was not given:
            // "--ads-fill-rate 0" sets 0, while leaving it out keeps the usual rate.
            settings.seed = seed.value_or(settings.seed);
            settings.fillRate = fillRate.value_or(settings.fillRate);
            auto sdk = std::make_unique<SimulatedMobileAdsSdk>(settings);
            if (!headless) {
                // Has to come before the move below, after which sdk is null and could no longer
                // be asked for its inner object.
                AdCardPresenter::Create(world, sdk->sdk());
            }
            // Hands over ownership of the simulated network, and does so before Initialize, which
            // is thus called with the network already in place.
            ads->UseSdk(std::move(sdk));
            ads->Initialize(path, nullptr);
        }
    };
    // The ads hook is set by now, so it is there for whatever the scene starts.
    SceneLoader::LoadScene(world, "Bootstrap");
    if (options.scriptFile.empty()) {
        frontEnd->Run();
        return engine::Application::exitCode();
    }
    engine::ScriptOptions scriptOptions;
    scriptOptions.outputFolder = options.screenshotFolder;
    // Outlives the Run call below, whose callback refers to it, and afterwards still holds the
    // result.
    engine::ScriptRunner script =
        engine::ScriptRunner::FromFile(options.scriptFile, GameScriptHooks(), scriptOptions);
    // The front end calls the script through this function while it runs, so the script steps
    // along with the game and not ahead of it.
    frontEnd->Run([&] { return script.Step(*frontEnd); });
    // With a script the exit code is the script's result, not the application's, so a calling test
    // can read success or failure from it.
    return script.exitCode();
}
