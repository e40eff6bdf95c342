/*
 * Checks two sources of interface texts. ConstStrings holds texts built into the program and picks
 * the language from a code, which Global derives from the device locale. The application strings
 * come as JSON and are kept in static fields of Global, so the fixture resets them after each
 * test; an install replaces them as a whole or, on malformed input, throws and leaves them alone.
 */
#include "game/text/Global.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using nlohmann::json;

TEST(ConstStrings, EachTextInTheDeviceLanguage) {
    struct Case {
        // A pointer to the member function lets one loop call each text on objects of different
        // languages.
        std::string (ConstStrings::*text)() const;
        const char* english;
        const char* italian;
    };
    const Case cases[] = {
        {&ConstStrings::LblTapToStart, "Tap to start!", "Premi per giocare!"},
        {&ConstStrings::BtnGuest, "Guest", "Guest"},
        {&ConstStrings::TitleLogin, "Login", "Accedi"},
        {&ConstStrings::LblDontHaveAnAccount, "Don't have an account?", "Non hai un account?"},
        {&ConstStrings::DuplicateEmail, "Email already associated to another user",
         "Email già associata a un altro utente"},
        {&ConstStrings::InvalidEmailOrPassword, "Invali email or password", "Email o password non validi"},
        {&ConstStrings::LoginOrCreateGenericError, "Error executing operation. Please try again.",
         "Errore in fase di esecuzione dell'operazione. Tentare di nuovo."},
        {&ConstStrings::LoadingMessageError, "Error loading data. Check your internet connection and retry.",
         "Errore di connessione. Controlla la tua connessione e riprova."},
        {&ConstStrings::LoadingButtonRetry, "Retry", "Riprova"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((ConstStrings("EN").*c.text)(), c.english);
        EXPECT_EQ((ConstStrings("IT").*c.text)(), c.italian);
        // Codes are compared with their letter case; an unknown one gives an empty text, not the
        // English one.
        EXPECT_EQ((ConstStrings("it").*c.text)(), "");
    }
}

TEST(ConstStrings, FollowTheDeviceLocaleWithEnglishForAnyOtherLanguage) {
    const char* saved = std::getenv("LC_ALL");
    // Copied at once, because setenv below may invalidate the pointer that getenv returned.
    std::string previous = saved ? saved : "";
    const std::pair<const char*, const char*> cases[] = {{"it_IT.UTF-8", "Premi per giocare!"},
                                                         {"de_DE.UTF-8", "Tap to start!"},
                                                         {"en_GB.UTF-8", "Tap to start!"}};
    for (auto [locale, text] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(Global::ConstStrings().LblTapToStart(), text) << locale;
    }
    if (saved) {
        setenv("LC_ALL", previous.c_str(), 1);
    } else {
        // An unset variable is not the same as an empty one, so it is removed rather than set to
        // nothing.
        unsetenv("LC_ALL");
    }
}

class ApplicationStringsTest : public testing::Test {
protected:
    ~ApplicationStringsTest() override { Global::ResetApplicationStrings(); }
};

TEST_F(ApplicationStringsTest, InstalledAsAWholeWithMissingTextsEmpty) {
    EXPECT_FALSE(Global::HasApplicationStrings);
    EXPECT_EQ(Global::ApplicationStrings.Home.Shop, "");
    // Unknown keys are ignored at both levels, even Extra, whose inner value is a number and not a
    // text.
    Global::InstallApplicationStrings(json::parse(R"({
        "Home": {"Shop": "Negozio", "Unknown": "ignored"},
        "Game": {"Victory": "Vittoria!"},
        "Extra": {"Anything": 1}
    })"));
    EXPECT_TRUE(Global::HasApplicationStrings);
    EXPECT_EQ(Global::ApplicationStrings.Home.Shop, "Negozio");
    EXPECT_EQ(Global::ApplicationStrings.Home.Team, "");
    EXPECT_EQ(Global::ApplicationStrings.Game.Victory, "Vittoria!");

    // A later answer replaces the texts as a whole, not field by field.
    Global::InstallApplicationStrings(json::parse(R"({"Game": {"Defeat": "Sconfitta"}})"));
    EXPECT_EQ(Global::ApplicationStrings.Home.Shop, "");
    EXPECT_EQ(Global::ApplicationStrings.Game.Defeat, "Sconfitta");

    // A malformed answer fails and keeps what was there.
    EXPECT_THROW(Global::InstallApplicationStrings(json::parse(R"({"Home": {"Shop": ["x"]}})")),
                 RecordReadError);
    EXPECT_THROW(Global::InstallApplicationStrings(json::array()), RecordReadError);
    // Still the text of the second install, so neither failed call cleared or half-filled the
    // records.
    EXPECT_EQ(Global::ApplicationStrings.Game.Defeat, "Sconfitta");
}

// The server's texts and these records must agree field for field, or a screen shows an empty label.
TEST_F(ApplicationStringsTest, EveryFieldIsInTheServersTexts) {
    for (const char* file : {"strings_en.json", "strings_it.json"}) {
        SCOPED_TRACE(file);
        std::ifstream in(std::string(HALVANE_SOURCE_DIR) + "/content/server/" + file);
        ASSERT_TRUE(in) << file;
        json source = json::parse(in).at("ApplicationStrings");
        // Both languages can share one test because an install drops the earlier texts: a field
        // missing in Italian is not covered up by the English one.
        Global::InstallApplicationStrings(source);
        // The walk goes over the records turned back into JSON, not over the source, so a field
        // the server lacks appears here as an empty text.
        json fields = Global::ApplicationStrings;
        for (const auto& [screen, texts] : fields.items()) {
            for (const auto& [name, text] : texts.items()) {
                EXPECT_NE(text.get<std::string>(), "") << screen << "." << name;
            }
        }
    }
}

} // namespace
