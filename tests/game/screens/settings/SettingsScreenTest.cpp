/*
 * Drives the settings screen by taps from the home scene and checks what a switch stores, what is
 * heard afterwards and which buttons are drawn. The fixture puts a fake player behind the sound
 * effects, so a test can ask for the pop sound and count what got through, while the music is
 * watched through the state the base fixture holds. OpenSettings passes through Home, which is why
 * the track has already been started once when the first switch is touched. The other tests cover
 * the texts, the top menu and the listeners on the buttons.
 */
#include "tests/game/screens/home/HomeSceneFixture.h"

#include "engine/ui/Button.h"
#include "game/screens/settings/SettingsManager.h"
#include "game/screens/settings/UISettingsPanel.h"
#include "game/shell/services/ApplicationSettings.h"
#include "game/text/TextManager.h"

#include <string>
#include <vector>

namespace {

class SettingsScreenTest : public HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        // The player records into effects, so the fixture can read what was played after a call to
        // the audio manager.
        GameManager::_audioManager->soundEffectsManager = std::make_unique<FakeAudioPlayer>(effects);
        // One clip in the list, so a pop that is let through leaves one entry in effects.oneShots.
        GameManager::_audioManager->SoundEffects.pop = {"pop.ogg"};
    }
    // Home with the music playing, then the settings button of the top menu.
    void OpenSettings() {
        OpenHome();
        Tap("btnSettings");
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_EQ(Current(), State::Settings);
    }
    // A path that finds nothing counts as not shown, so a hidden name proves something only if it
    // is also seen shown somewhere. In the switch cases each name in a hidden list is in the shown
    // list of another row.
    bool Shown(const std::string& path) {
        engine::Object* object = world.FindUnique(path, false);
        return object != nullptr && object->activeInHierarchy();
    }
    // Goes through the audio manager and not straight to the fake player, so the stored effects
    // choice decides whether anything is recorded.
    void Pop() { GameManager::_audioManager->PlaySoundEffects(GameManager::_audioManager->SoundEffects.pop); }

    FakeAudioState effects;
};

// What one tap on a switch leaves: the stored settings, what is heard, and the switch as drawn.
struct SwitchCase {
    const char* tap;
    // Compared with the session and with the enabled state of the music player, so a choice that
    // is stored but not applied fails.
    bool musicStored;
    bool effectsStored;
    bool musicPlaying;
    // Whether a pop asked for after the tap reaches the player; it goes with effectsStored in each
    // row.
    bool popHeard;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

TEST_F(SettingsScreenTest, EachSwitchStoresItsChoiceAndTakesEffectAtOnce) {
    // The rows run in this order on one open screen, each from the state the row before has left.
    // The button that switches music on is hidden until the first row has switched it off, so rows
    // cannot be reordered freely.
    const std::vector<SwitchCase> cases = {
        {"btnSwitchMusicOff",
         false,
         true,
         false,
         true,
         {"imgMusicOff", "btnSwitchMusicOn"},
         {"imgMusicOn", "btnSwitchMusicOff"}},
        // Back on: silence until a screen that plays music opens.
        {"btnSwitchMusicOn",
         true,
         true,
         false,
         true,
         {"imgMusicOn", "btnSwitchMusicOff"},
         {"imgMusicOff", "btnSwitchMusicOn"}},
        {"btnSwitchSoundFxOff",
         true,
         false,
         false,
         false,
         {"imgSoundFxOff", "btnSwitchSoundFxOn"},
         {"imgSoundFxOn", "btnSwitchSoundFxOff"}},
        {"btnSwitchSoundFxOn",
         true,
         true,
         false,
         true,
         {"imgSoundFxOn", "btnSwitchSoundFxOff"},
         {"imgSoundFxOff", "btnSwitchSoundFxOn"}},
    };
    OpenSettings();
    // Without a playing track the first row could not show that the switch stops it.
    ASSERT_TRUE(music.playing);
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.tap);
        Tap(c.tap);
        EXPECT_EQ(Current(), State::Settings);
        EXPECT_EQ(session().IsMusicVolumeOn(), c.musicStored);
        EXPECT_EQ(session().IsSoundEffectsVolumeOn(), c.effectsStored);
        EXPECT_EQ(music.playing, c.musicPlaying);
        EXPECT_EQ(music.enabled, c.musicStored);
        // Emptied after the tap, so a sound made by the tap itself is not counted as the pop.
        effects.oneShots.clear();
        Pop();
        EXPECT_EQ(effects.oneShots.size(), c.popHeard ? 1u : 0u);
        for (const char* path : c.shown) {
            EXPECT_TRUE(Shown(path)) << path;
        }
        for (const char* path : c.hidden) {
            EXPECT_FALSE(Shown(path)) << path;
        }
    }
    EXPECT_EQ(music.started.size(), 1u) << "switching on starts nothing";
    // Music is stored as on by now, so going home starts the track a second time.
    Tap("btnClose");
    EXPECT_EQ(Current(), State::Home);
    EXPECT_EQ(music.started.size(), 2u) << "the home screen starts the track again";
    EXPECT_TRUE(music.playing);
}

TEST_F(SettingsScreenTest, TheSwitchesShowWhatIsStored) {
    // Both choices are stored before the screen opens, so the switches have to be drawn from the
    // session and not from a tap. The button left visible is the one that offers the opposite:
    // with music off it is btnSwitchMusicOn.
    session().SetIsMusicVolumeOn(false);
    session().SetIsSoundEffectsVolumeOn(false);
    OpenSettings();
    EXPECT_TRUE(Shown("btnSwitchMusicOn"));
    EXPECT_FALSE(Shown("btnSwitchMusicOff"));
    EXPECT_TRUE(Shown("btnSwitchSoundFxOn"));
    EXPECT_FALSE(Shown("btnSwitchSoundFxOff"));
    EXPECT_TRUE(Shown("lblMusic"));
    EXPECT_TRUE(Shown("lblSoundFx"));
}

TEST_F(SettingsScreenTest, TextsComeFromTheSettingsTextsAndThePlayerIdIsTheDevicesIdentifier) {
    Global::InstallApplicationStrings(
        {{"Settings",
          {{"Title", "Impostazioni"}, {"Music", "Musica"}, {"SoundFx", "Effetti"}, {"PlayerId", "ID"}}}});
    OpenSettings();
    EXPECT_EQ(TextOf("UISettingsPanel/modalArea/box/ribbon/lblTitle"), "Impostazioni");
    EXPECT_EQ(TextOf("lblMusic"), "Musica");
    EXPECT_EQ(TextOf("lblSoundFx"), "Effetti");
    EXPECT_EQ(TextOf("lblPlayerId"), "ID");
    EXPECT_EQ(TextOf("lblPlayerIdValue"), ApplicationSettings::DeviceId());
    // Two empty strings would pass the comparison above.
    EXPECT_FALSE(ApplicationSettings::DeviceId().empty());
}

TEST_F(SettingsScreenTest, CreditsAreInThePlayersLanguage) {
    TextManager::InitializeMain();
    TextManager::LoadCSVFileMain("Data/Text/LocalizedTexts");
    TextManager::SetMainLanguageMain("it");
    OpenSettings();
    const std::string credits = TextOf("lblCredits");
    EXPECT_NE(credits.find("Immagini"), std::string::npos) << credits;
    EXPECT_NE(credits.find("Caratteri"), std::string::npos) << credits;
    EXPECT_NE(credits.find("Musica"), std::string::npos) << credits;
    // The language is set through static calls and would outlast this test. The checks above are
    // EXPECTs, so a failed one still reaches this line.
    TextManager::SetMainLanguageMain("en");
}

TEST_F(SettingsScreenTest, TheTopMenuLosesItsPortraitAndSettingsButtonAndHomeGivesThemBack) {
    OpenSettings();
    EXPECT_TRUE(Shown("UITopMenuPanel"));
    EXPECT_FALSE(Shown("UIHomePanel"));
    EXPECT_FALSE(Shown("btnSettings"));
    EXPECT_FALSE(Shown("playerPortrait"));
    PressBackKey();
    EXPECT_EQ(Current(), State::Home);
    EXPECT_TRUE(Shown("btnSettings"));
}

TEST_F(SettingsScreenTest, HandlersLiveWhileTheScreenIsOpenOnePerButton) {
    OpenSettings();
    const auto& fields = scene.panels->SettingsPanel->Fields;
    // The pointers are kept across closing and reopening, so the same five buttons are counted
    // each time.
    const std::vector<engine::Button*> buttons = {fields.BtnClose, fields.BtnSwitchMusicOn,
                                                  fields.BtnSwitchMusicOff, fields.BtnSwitchSoundFxOn,
                                                  fields.BtnSwitchSoundFxOff};
    // Nothing was closed in between, so a panel that added its handlers without dropping the old
    // ones would count 2 here and run an action twice per tap.
    scene.panels->SettingsPanel->InitPanel(scene.hub, scene.panelsManager); // opened again in place
    for (engine::Button* button : buttons) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->onClick.listenerCount(), 1u) << button->object()->name();
    }
    Tap("btnClose");
    for (engine::Button* button : buttons) {
        EXPECT_EQ(button->onClick.listenerCount(), 0u) << button->object()->name();
    }
    // Closing has removed the handlers, so opening must add them again, once.
    Tap("btnSettings");
    for (engine::Button* button : buttons) {
        EXPECT_EQ(button->onClick.listenerCount(), 1u) << button->object()->name();
    }
}

} // namespace
