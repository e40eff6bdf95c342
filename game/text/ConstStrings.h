#pragma once
// The few texts the game needs before the backend's screen texts arrive (login, loading error),
// built in, in Italian on an Italian device and in English on any other. The object holds only
// the language it answers in; `Global::ConstStrings()` makes a new one on every read.

#include <string>

class ConstStrings {
public:
    // The device's language ("IT" or "EN", ApplicationSettings).
    ConstStrings();
    // Any other code than "IT" and "EN" answers empty texts; the device never gives one.
    explicit ConstStrings(std::string applicationLanguage);

    std::string LblTapToStart() const;
    std::string BtnShowLoginWithEmail() const;
    std::string BtnGuest() const;
    std::string TitleLogin() const;
    std::string TitleRegister() const;
    std::string EmailDefaultText() const;
    std::string PasswordDefaultText() const;
    std::string BtnLoginUser() const;
    std::string LblAlreadyHaveAnAccount() const;
    std::string LblDontHaveAnAccount() const;
    std::string BtnRegisterUser() const;
    std::string TitleLoginError() const;
    std::string ConnectionError() const;
    std::string AccountNotFound() const;
    std::string AccountBanned() const;
    std::string InvalidEmailAddress() const;
    std::string InvalidPassword() const;
    std::string DuplicateEmail() const;
    std::string InvalidEmailOrPassword() const;
    std::string EmailGenericError() const;
    std::string PasswordGenericError() const;
    std::string LoginOrCreateGenericError() const;
    std::string LoadingMessageErrorTitle() const;
    std::string LoadingMessageError() const;
    std::string LoadingButtonRetry() const;
    // The menu screens' own notices: a price the player cannot pay, a change whose answer was lost
    // on the way (retried under the same key, so it is never applied twice), a list that did not load.
    std::string NotEnoughGems() const;
    std::string NotEnoughCoins() const;
    std::string PurchaseNotConfirmed() const;
    std::string RewardNotConfirmed() const;
    std::string ListNotLoaded() const;
    std::string Back() const;
    std::string Close() const;
    // The title of a menu screen's error box.
    std::string ErrorBoxTitle() const;
    // The caption beside the player's portrait on the top menu.
    std::string PlayerCaption() const;

private:
    std::string Pick(const char* english, const char* italian) const;

    std::string language;
};
