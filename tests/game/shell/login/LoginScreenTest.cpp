/*
 * Checks the login screen over canned answers: the first start, the automatic login from stored
 * preferences, the e-mail dialogs and the error texts. Preferences and failing answers are set
 * before StartGame where the start itself depends on them, because an automatic login begins there
 * without a tap. After that a test taps and types, lets frames pass for the answer, and looks at
 * the state, the routes sent and what the preferences now hold. The last test calls the error text
 * function directly, without a scene.
 */
#include "tests/game/shell/login/BackendSceneFixture.h"

#include "game/shell/login/UILoginErrorModal.h"
#include "game/shell/login/UILoginPanel.h"
#include "game/shell/panels/CustomPanels.h"
#include "game/text/ConstStrings.h"

#include <vector>

namespace {

using Routes = std::vector<std::string>;
using testing_backend::Fails;

// What a guest login sends before loading begins. It is compared as the start of the list, since
// loading adds its own requests behind it.
const Routes GUEST_LOGIN = {"POST /v1/auth/device", "GET /v1/profile"};

// ---- the first start and the automatic login --------------------------------------------------

TEST_F(BackendSceneTest, AFirstStartShowsTheOptionsWithoutAppleAndTheSplashPlaysAsGuest) {
    StartGame();
    // No preference was set, so there is no login to repeat and the screen waits on its options.
    ASSERT_EQ(Current(), State::Login);
    EXPECT_TRUE(Shown("UILoginPanel/loginArea"));
    EXPECT_TRUE(Shown("btnLoginAsGuest"));
    EXPECT_TRUE(Shown("btnShowLoginWithEmail"));
    EXPECT_FALSE(Shown("btnLoginWithApple"));
    EXPECT_FALSE(Shown("UILoginPanel/modalArea"));
    EXPECT_EQ(Text("lblTapToStart"), ConstStrings().LblTapToStart());
    EXPECT_TRUE(backend->sent.empty());

    // A tap on the background panel does the same as the guest button.
    Tap("btnLoginAsGuestOnBgPanel");
    EXPECT_TRUE(Shown("UILoadingPanel")) << "the overlay covers the screen while the request runs";
    // Disabled while the request is out, so a second tap cannot start another login.
    EXPECT_FALSE(ButtonAt("btnLoginAsGuest")->enabled());
    ASSERT_TRUE(FramesUntil(State::Setup));
    // Must be an ASSERT: the next line builds a range of two elements, which would run past the
    // end of a shorter list.
    ASSERT_GE(backend->sent.size(), 2u);
    EXPECT_EQ(Routes(backend->sent.begin(), backend->sent.begin() + 2), GUEST_LOGIN);
    EXPECT_TRUE(prefs->GetBool("HasLoggedIn"));
    EXPECT_FALSE(Shown("UILoadingPanel"));
    EXPECT_TRUE(FramesUntil(State::Home));
}

// One set of stored credentials and the first request the automatic login must make with them.
struct ReturningCase {
    const char* name;
    const char* email;
    const char* password;
    const char* route;
};

class ReturningPlayer : public BackendSceneTest, public ::testing::WithParamInterface<ReturningCase> {};

TEST_P(ReturningPlayer, IsLoggedInWithoutSeeingTheOptions) {
    // Stored before StartGame, because the login is decided from these values during the start.
    prefs->SetBool("HasLoggedIn", true);
    prefs->SetString("Email", GetParam().email);
    prefs->SetString("Password", GetParam().password);
    StartGame();
    EXPECT_FALSE(Shown("UILoginPanel/loginArea"));
    EXPECT_FALSE(Shown("UILoadingPanel")) << "no overlay for the automatic login";
    ASSERT_TRUE(FramesUntil(State::Setup));
    ASSERT_FALSE(backend->sent.empty());
    // Only the first route is compared, as the profile request and loading may follow before Setup
    // is seen.
    EXPECT_EQ(backend->sent[0], GetParam().route);
}

// With HasLoggedIn set in both cases, the credentials pick the route: empty ones lead to the
// device login, an e-mail with a password to the e-mail login.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturningPlayer,
    ::testing::Values(ReturningCase{"GuestBefore", "", "", "POST /v1/auth/device"},
                      ReturningCase{"EMailAndPassword", "ada@example.org", "s3cret!", "POST /v1/auth/email"}),
    [](const auto& info) { return std::string(info.param.name); });

// The password went to a desktop secret store that this start cannot reach (another desktop, a
// remote shell): the e-mail is still known, and a guest login would open another account.
TEST_F(BackendSceneTest, AnEMailPlayerWhosePasswordCannotBeReadGetsTheLoginDialogWithTheEMailNeverAGuestLogin) {
    prefs->SetBool("HasLoggedIn", true);
    // Password is deliberately not set. The stored e-mail is all that separates this player from
    // the GuestBefore case above, which does log in as a guest.
    prefs->SetString("Email", "ada@example.org");
    StartGame();
    // Answers arrive a frame later, so three frames are enough for a login started by mistake to
    // show itself.
    Frames(3);
    EXPECT_TRUE(backend->sent.empty()) << "no login is tried without the password";
    ASSERT_EQ(Current(), State::Login);
    ASSERT_TRUE(Shown("UILoginModal"));
    EXPECT_EQ(Text("UILoginModal/inputEmail"), "ada@example.org");
    EXPECT_EQ(Text("UILoginModal/inputPassword"), "");
    EXPECT_FALSE(Shown("UILoadingPanel"));

    // Only the password is typed; the e-mail already in the field completes the login. Success
    // stores the password, so the next start can log in by itself.
    Type("UILoginModal/inputPassword", "s3cret!");
    Tap("UILoginModal/btnLoginUser");
    ASSERT_TRUE(FramesUntil(State::Setup));
    EXPECT_EQ(backend->sent.at(0), "POST /v1/auth/email");
    EXPECT_EQ(prefs->GetString("Password"), "s3cret!");
}

TEST_F(BackendSceneTest, AFailedAutomaticLoginEndsOnTheOptionsUnderTheErrorAndIsTriedAgainNextTime) {
    // Set before StartGame, since the automatic login is sent without any tap to wait for.
    backend->On("POST /v1/auth/email",
                Fails(401, R"({"code":1142,"error":"InvalidEmailOrPassword","message":"no"})"));
    prefs->SetBool("HasLoggedIn", true);
    prefs->SetString("Email", "ada@example.org");
    prefs->SetString("Password", "old-password");
    StartGame();
    // Leaves time for the refusal, which comes a frame after the request, to reach the screen.
    Frames(3);
    ASSERT_EQ(Current(), State::Login);
    EXPECT_TRUE(Shown("UILoginPanel/loginArea"));
    EXPECT_TRUE(Shown("UILoginErrorModal"));
    EXPECT_EQ(Text("UILoginErrorModal/lblError"), "Error\nInvali email or password\n") << "in English";
    // The flag survives the failure. Clearing it would make the next start treat this player as a
    // new one.
    EXPECT_TRUE(prefs->GetBool("HasLoggedIn"));

    // Closing the error empties the whole modal area and leaves the player on the options, free to
    // choose another login.
    Tap("UILoginErrorModal/btnClose");
    EXPECT_FALSE(Shown("UILoginPanel/modalArea"));
    EXPECT_TRUE(Shown("btnLoginAsGuest"));
}

// ---- the dialogs ---------------------------------------------------------------------------------

TEST_F(BackendSceneTest, AnInvalidEMailOnSignUpShowsTheErrorWithoutARequest) {
    StartGame();
    Tap("btnShowLoginWithEmail");
    Tap("UILoginModal/btnGoToSignUp");
    ASSERT_TRUE(Shown("UISignUpModal"));
    EXPECT_FALSE(Shown("UILoginModal"));
    // The address lacks the @ sign, which the screen notices by itself.
    Type("UISignUpModal/inputEmail", "ada.example.org");
    Type("UISignUpModal/inputPassword", "s3cret!");
    Tap("UISignUpModal/btnSignUpUser");

    // Checked right after the tap. No answer is involved, so no frame has to pass before the error
    // shows.
    EXPECT_TRUE(backend->sent.empty());
    // Here the dialog closes and the options lie under the error, whereas a login refused by the
    // backend keeps its dialog open.
    EXPECT_FALSE(Shown("UISignUpModal"));
    EXPECT_TRUE(Shown("UILoginErrorModal"));
    EXPECT_TRUE(Shown("UILoginPanel/loginArea"));
    EXPECT_EQ(Text("UILoginErrorModal/lblError"), "Error\nInvalid email address\n");
    EXPECT_FALSE(Shown("UILoadingPanel"));
    // The early exit must not leave the buttons disabled, as they are while a request runs.
    EXPECT_TRUE(ButtonAt("btnLoginAsGuest")->enabled());
}

TEST_F(BackendSceneTest, SignUpSendsTheTypedCredentialsRemembersThemAndMasksThePassword) {
    StartGame();
    Tap("btnShowLoginWithEmail");
    Tap("UILoginModal/btnGoToSignUp");
    Type("UISignUpModal/inputEmail", "ada@example.org");
    Type("UISignUpModal/inputPassword", "s3cret!");
    // One star for each typed character: "s3cret!" has seven. displayText is what the player sees,
    // while the real text stays in the input.
    EXPECT_EQ(Find("UISignUpModal/inputPassword")->GetComponent<engine::TextInput>()->displayText(),
              "*******");
    Tap("UISignUpModal/btnSignUpUser");
    EXPECT_FALSE(ButtonAt("UISignUpModal/btnSignUpUser")->enabled());
    ASSERT_TRUE(FramesUntil(State::Setup));
    EXPECT_EQ(backend->sent.at(0), "POST /v1/auth/register");
    // The credentials are in the preferences once the registration succeeded, ready for the
    // automatic login of the next start.
    EXPECT_EQ(prefs->GetString("Email"), "ada@example.org");
    EXPECT_EQ(prefs->GetString("Password"), "s3cret!");
    EXPECT_TRUE(prefs->GetBool("HasLoggedIn"));
}

TEST_F(BackendSceneTest, AFingerOnAFieldFocusesItAndTheKeyboardTypesThere) {
    StartGame();
    Tap("btnShowLoginWithEmail");
    for (const char* field : {"UILoginModal/inputEmail", "UILoginModal/inputPassword"}) {
        Tap(field);
        const bool email = std::string(field).find("Email") != std::string::npos;
        // Unlike Type, which inserts into a field found by its path, this goes in as keyboard
        // input without naming a field, so it lands right only if the tap moved the focus. The
        // texts differ so that a mix-up shows.
        engine::Input::TextTyped(email ? "typed-into-email" : "typed-into-password");
        // Lets this field take its text before the next tap moves the focus away.
        Frame();
    }
    EXPECT_EQ(Text("UILoginModal/inputEmail"), "typed-into-email");
    EXPECT_EQ(Text("UILoginModal/inputPassword"), "typed-into-password");
    EXPECT_EQ(scene.panels->LoginPanel->GetInsertedUserPasswordForLogin(), "typed-into-password")
        << "the value is the typed text, not the masked one shown";
}

TEST_F(BackendSceneTest, AFailedEMailLoginKeepsTheLoginDialogUnderTheErrorAndReopensItEmpty) {
    // The details name both fields, and each name turns into one error line. The texts inside,
    // "bad" and "short", are not shown to the player.
    backend->On("POST /v1/auth/email", Fails(400, R"({"code":1000,"error":"InvalidParams","message":"bad",)"
                                                  R"("details":{"Email":["bad"],"Password":["short"]}})"));
    StartGame();
    Tap("btnShowLoginWithEmail");
    Type("UILoginModal/inputEmail", "ada@example.org");
    Type("UILoginModal/inputPassword", "x");
    Tap("UILoginModal/btnLoginUser");
    Frames(2);
    ASSERT_TRUE(Shown("UILoginErrorModal"));
    EXPECT_TRUE(Shown("UILoginModal")) << "the login dialog stays open beneath";
    EXPECT_EQ(Text("UILoginErrorModal/lblError"), "Error\nInvalid email\nInvalid password\n");
    EXPECT_TRUE(ButtonAt("UILoginModal/btnLoginUser")->enabled());
    EXPECT_TRUE(prefs->GetString("Email").empty()) << "a failed login stores nothing";

    // The dialog is opened anew after the error is closed; what was typed for the failed try must
    // not come back.
    Tap("UILoginErrorModal/btnClose");
    Tap("btnShowLoginWithEmail");
    EXPECT_EQ(Text("UILoginModal/inputEmail"), "");
    EXPECT_EQ(Text("UILoginModal/inputPassword"), "");
    Tap("UILoginModal/btnClose");
    EXPECT_FALSE(Shown("UILoginModal"));
    EXPECT_TRUE(Shown("btnLoginAsGuest"));
}

TEST_F(BackendSceneTest, LeavingTheScreenRemovesEveryHandlerAndAReturnAddsOneEach) {
    StartGame();
    Tap("btnLoginAsGuest");
    ASSERT_TRUE(FramesUntil(State::Home));
    // The panel and its buttons outlive the screen's visit, so handlers left on them would add up
    // with every return.
    const auto& fields = scene.panels->LoginPanel->Fields;
    for (engine::Button* button :
         {fields.BtnShowLoginWithEmail, fields.BtnLoginAsGuest, fields.BtnCloseError}) {
        EXPECT_EQ(button->onClick.listenerCount(), 0u);
    }
    // Goes back to the same panel. A count of 2 would mean the earlier handler stayed, and one tap
    // would then act twice.
    GameManager::_gameState->ChangeState(State::Login);
    Frame();
    for (engine::Button* button : {fields.BtnShowLoginWithEmail, fields.BtnLoginAsGuest, fields.BtnLoginUser,
                                   fields.BtnSignUpUser, fields.BtnCloseError}) {
        EXPECT_EQ(button->onClick.listenerCount(), 1u);
    }
}

// ---- the error lines -----------------------------------------------------------------------------

Halvane::PlayFabError ErrorWith(int code, std::vector<std::string> fields = {}) {
    // Builds an error with one detail entry per field, in the given order. The fields come by
    // value, so moving them out does not touch the caller's strings.
    Halvane::PlayFabError error;
    error.Error = code;
    for (auto& field : fields) {
        error.ErrorDetails.emplace_back(std::move(field), std::vector<std::string>{"why"});
    }
    return error;
}

// Pins the exact text for each code. Each message starts with a heading line, and each further
// line ends with a line break as well.
TEST(LoginErrorMessage, EachCodeAddsItsLinesInBothLanguages) {
    struct Case {
        Halvane::PlayFabError error;
        const char* english;
        const char* italian;
    };
    // For code 1000 the lines follow the order of the details, and unknown fields add nothing:
    // Password, DisplayName, Email gives the password line and then the e-mail line. Without
    // details only the heading is left.
    const Case cases[] = {
        {ErrorWith(2), "Error\nConnection error\n", "Errore\nErrore di connessione\n"},
        {ErrorWith(1000, {"Email", "Password"}), "Error\nInvalid email\nInvalid password\n",
         "Errore\nEmail non valida\nPassword non valida\n"},
        {ErrorWith(1000, {"Password", "DisplayName", "Email"}), "Error\nInvalid password\nInvalid email\n",
         "Errore\nPassword non valida\nEmail non valida\n"},
        {ErrorWith(1000), "Error\n", "Errore\n"},
        {ErrorWith(1001), "Error\nAccount not found\n", "Errore\nUtente non trovato\n"},
        {ErrorWith(1002), "Error\nAccount banned\n", "Errore\nUtente bannato\n"},
        {ErrorWith(1005), "Error\nInvalid email address\n", "Errore\nEmail non valida\n"},
        {ErrorWith(1008), "Error\nInvalid password\n", "Errore\nPassword non valida\n"},
        {ErrorWith(1046), "Error\nEmail already associated to another user\n",
         "Errore\nEmail già associata a un altro utente\n"},
        {ErrorWith(1142), "Error\nInvali email or password\n", "Errore\nEmail o password non validi\n"},
        {ErrorWith(1400), "Error\nError executing operation. Please try again.\n",
         "Errore\nErrore in fase di esecuzione dell'operazione. Tentare di nuovo.\n"},
    };
    for (const auto& c : cases) {
        // The language is handed in here, so the result does not depend on the device's locale.
        EXPECT_EQ(UILoginErrorModal::LoginErrorMessage(c.error, ConstStrings("EN")), c.english)
            << c.error.Error;
        EXPECT_EQ(UILoginErrorModal::LoginErrorMessage(c.error, ConstStrings("IT")), c.italian)
            << c.error.Error;
    }
}

} // namespace
