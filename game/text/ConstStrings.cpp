/*
 * Supplies short interface texts built into the program in English and Italian, so they need no
 * answer from the backend. Each text method hands both wordings to Pick, which chooses by the
 * language set at construction. There is no fallback: a code other than exactly "IT" or "EN" gives
 * an empty string from every text method. A further language therefore needs a new parameter and
 * branch in Pick and a wording in each method.
 */
#include "game/text/ConstStrings.h"

#include "game/shell/services/ApplicationSettings.h"

// ApplicationSettings is asked here and not in Pick, so the application language has to be known
// before the object is built.
ConstStrings::ConstStrings() : language(ApplicationSettings::ApplicationLanguage()) {}

// Takes the code as given, without checking it or changing its case: "it" matches neither branch
// of Pick.
ConstStrings::ConstStrings(std::string applicationLanguage) : language(std::move(applicationLanguage)) {}

// Both wordings must be non-null, since the result string is built from the chosen one.
std::string ConstStrings::Pick(const char* english, const char* italian) const {
    if (language == "IT") {
        return italian;
    }
    if (language == "EN") {
        return english;
    }
    return {};
}

std::string ConstStrings::LblTapToStart() const {
    return Pick("Tap to start!", "Premi per giocare!");
}

// The word is the same in both languages, yet it goes through Pick, so another language code gives
// an empty text here too.
std::string ConstStrings::BtnShowLoginWithEmail() const {
    return Pick("Email", "Email");
}

std::string ConstStrings::BtnGuest() const {
    return Pick("Guest", "Guest");
}

std::string ConstStrings::TitleLogin() const {
    return Pick("Login", "Accedi");
}

std::string ConstStrings::TitleRegister() const {
    return Pick("Create user", "Crea utente");
}

std::string ConstStrings::EmailDefaultText() const {
    return Pick("Email", "Email");
}

std::string ConstStrings::PasswordDefaultText() const {
    return Pick("Password", "Password");
}

// Same wordings as TitleLogin, but a separate text: a change to one does not reach the other.
std::string ConstStrings::BtnLoginUser() const {
    return Pick("Login", "Accedi");
}

std::string ConstStrings::LblAlreadyHaveAnAccount() const {
    return Pick("Already have an account?", "Hai un account?");
}

std::string ConstStrings::LblDontHaveAnAccount() const {
    return Pick("Don't have an account?", "Non hai un account?");
}

std::string ConstStrings::BtnRegisterUser() const {
    return Pick("Create user", "Crea utente");
}

std::string ConstStrings::TitleLoginError() const {
    return Pick("Error", "Errore");
}

std::string ConstStrings::ConnectionError() const {
    return Pick("Connection error", "Errore di connessione");
}

std::string ConstStrings::AccountNotFound() const {
    return Pick("Account not found", "Utente non trovato");
}

std::string ConstStrings::AccountBanned() const {
    return Pick("Account banned", "Utente bannato");
}

// EmailGenericError shares this Italian wording and differs only in English, so the two cases look
// alike to an Italian player.
std::string ConstStrings::InvalidEmailAddress() const {
    return Pick("Invalid email address", "Email non valida");
}

std::string ConstStrings::InvalidPassword() const {
    return Pick("Invalid password", "Password non valida");
}

std::string ConstStrings::DuplicateEmail() const {
    return Pick("Email already associated to another user", "Email già associata a un altro utente");
}

std::string ConstStrings::InvalidEmailOrPassword() const {
    return Pick("Invali email or password", "Email o password non validi");
}

std::string ConstStrings::EmailGenericError() const {
    return Pick("Invalid email", "Email non valida");
}

// Matches InvalidPassword in both languages, so the shown text does not tell which of the two was
// chosen.
std::string ConstStrings::PasswordGenericError() const {
    return Pick("Invalid password", "Password non valida");
}

std::string ConstStrings::LoginOrCreateGenericError() const {
    return Pick("Error executing operation. Please try again.",
                "Errore in fase di esecuzione dell'operazione. Tentare di nuovo.");
}

std::string ConstStrings::LoadingMessageErrorTitle() const {
    return Pick("Network connection failed.", "Errore di rete.");
}

std::string ConstStrings::LoadingMessageError() const {
    return Pick("Error loading data. Check your internet connection and retry.",
                "Errore di connessione. Controlla la tua connessione e riprova.");
}

std::string ConstStrings::LoadingButtonRetry() const {
    return Pick("Retry", "Riprova");
}

std::string ConstStrings::NotEnoughGems() const {
    return Pick("Not enough gems", "Gemme insufficienti");
}

std::string ConstStrings::NotEnoughCoins() const {
    return Pick("Not enough coins", "Monete insufficienti");
}

// The text promises that a retry costs nothing more, so it fits only where the retry repeats the
// same purchase instead of starting a new one.
std::string ConstStrings::PurchaseNotConfirmed() const {
    return Pick("Your purchase could not be confirmed. Retry: you will never pay twice.",
                "Acquisto non confermato. Riprova: non pagherai mai due volte.");
}

std::string ConstStrings::RewardNotConfirmed() const {
    return Pick("Your reward could not be confirmed. Retry: you will get it only once.",
                "Premio non confermato. Riprova: lo riceverai una volta sola.");
}

std::string ConstStrings::Back() const {
    return Pick("Back", "Indietro");
}

std::string ConstStrings::Close() const {
    return Pick("Close", "Chiudi");
}

std::string ConstStrings::PlayerCaption() const {
    return Pick("Player", "Giocatore");
}

std::string ConstStrings::ErrorBoxTitle() const {
    return Pick("Oops!", "Ops!");
}

// Worded separately from LoadingMessageError, so a change to that text does not alter this one.
std::string ConstStrings::ListNotLoaded() const {
    return Pick("Could not load. Check your connection and retry.",
                "Caricamento non riuscito. Controlla la connessione e riprova.");
}
