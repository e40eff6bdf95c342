#pragma once
// What a menu screen is, in one record its view declares: how it lies on the screen, its back
// button, what it does to the top menu, the backgrounds and the music. MenuScreenPanel builds and
// shows the screen from it, MenuScreenManager opens and closes it from it.

#include <string_view>

enum class MenuScreenLayout {
    // A full screen under the top menu strip: only the top menu and this panel are shown.
    UnderTopMenu,
    // A dialog over the screen beneath, which stays shown.
    OverScreen,
};

enum class MenuScreenBack {
    // The back button changes the state to Home.
    Home,
    // The back button closes this panel only (a panel opened inside its screen's state).
    ClosePanel,
};

struct MenuScreenLook {
    // The two back captions the kit shows in the device's language; any other caption ("X") is
    // shown as it stands.
    static constexpr std::string_view BACK = "Back";
    static constexpr std::string_view CLOSE = "Close";

    std::string_view title;
    MenuScreenLayout layout = MenuScreenLayout::UnderTopMenu;
    std::string_view backButton = "btnBack";
    std::string_view backCaption = BACK;
    MenuScreenBack back = MenuScreenBack::Home;
    // The top menu strip with its common background and without the portrait and the settings
    // button (the top menu otherwise stays as the screen before left it).
    bool plainTopMenu = false;
    // Only the game background behind the screen (otherwise the backgrounds stay as they are).
    bool gameBackgroundOnly = false;
    // Opening the screen starts the main music, as the home screen does (when the music switch is
    // on and the track is not already playing).
    bool startsMusic = false;
};
