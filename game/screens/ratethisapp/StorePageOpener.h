#pragma once
// Opens the game's page in the platform's store. On desktop Linux that is the desktop's own
// opener, xdg-open, started directly (no shell) with the fixed page address, so nothing from
// outside ever becomes part of a command. Without an opener nothing happens but a log line.
//
//   StorePageOpener::Open();   // true when the opener was started

#include <functional>
#include <string>
#include <string_view>

class StorePageOpener {
public:
    // The game's store page; fixed here, never built from anything the game receives.
    static constexpr std::string_view STORE_PAGE_URL = "https://halvane.example.org/";

    // Answers whether an opener was started (it may still fail to show the page).
    using Opener = std::function<bool(const std::string& url)>;

    static bool Open();
    // Tests put a recorder here; an empty opener gives the desktop's back.
    static void SetOpener(Opener opener);
    // xdg-open with the address as its one argument; only https addresses are handed over.
    static bool OpenWithDesktop(const std::string& url);
};
