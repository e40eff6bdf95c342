#pragma once
// What the game knows about the device it runs on: its language and a stable identifier.

#include <string>

class ApplicationSettings {
public:
    // "IT" when the system language is Italian, otherwise "EN". Read from the POSIX locale
    // variables in their order of precedence (LC_ALL, LC_MESSAGES, LANG) on every call.
    static std::string ApplicationLanguage();
    // The language only follows the device; a request to change it is ignored.
    static void SetApplicationLanguage(const std::string& language) {}
    // "it" or "en": the same choice in the lower-case form the text table is keyed by.
    static std::string SystemLanguageCode();

    // A random identifier made on the first run and kept in the game's data folder
    // ($XDG_DATA_HOME/halvane, else ~/.local/share/halvane), so it survives restarts and updates.
    // It names the guest account, so it comes from the system's secure random source and its
    // file is readable by the user only. When the folder cannot be written, the identifier still
    // holds for the whole run.
    static std::string DeviceId();

    // The folder DeviceId lives in; tests point it elsewhere. An empty path returns to the default.
    static void SetDataFolderForTesting(const std::string& folder);
    static std::string DataFolder();
};
