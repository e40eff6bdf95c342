/*
 * Turns a window's place into one line of text and back, and decides whether that place can still
 * be reached. Load leaves every judgement of the content to Parse, so a missing file and a damaged
 * one both come back as nullopt, and only the damaged one is logged. Save writes what Text
 * produces, in the field order Parse reads.
 */
#include "engine/sdl/WindowPlacement.h"

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Smaller than this, or larger than any screen made, is a damaged file, not a window.
constexpr int MIN_SIDE = 100;
constexpr int MAX_SIDE = 32768;
// How much of the top strip must be on a display for the player to reach and drag it.
constexpr int GRAB_WIDTH = 100;
constexpr int GRAB_HEIGHT = 20;

} // namespace

std::optional<WindowPlacement> WindowPlacement::Parse(const std::string& text) {
    std::istringstream in(text);
    WindowPlacement placement;
    int maximized = 0;
    if (!(in >> placement.x >> placement.y >> placement.width >> placement.height >> maximized)) {
        return std::nullopt;
    }
    // Extraction skips whitespace, so the newline that Text ends with passes, while a sixth word
    // rejects the whole text.
    std::string rest;
    if (in >> rest) {
        return std::nullopt;
    }
    const auto sane = [](int side) { return side >= MIN_SIDE && side <= MAX_SIDE; };
    // Negative positions pass, because a display can lie to the left of the main one or above it.
    if (!sane(placement.width) || !sane(placement.height) || (maximized != 0 && maximized != 1) ||
        std::abs(placement.x) > MAX_SIDE || std::abs(placement.y) > MAX_SIDE) {
        return std::nullopt;
    }
    placement.maximized = maximized == 1;
    return placement;
}

std::string WindowPlacement::Text() const {
    std::ostringstream out;
    out << x << ' ' << y << ' ' << width << ' ' << height << ' ' << (maximized ? 1 : 0) << '\n';
    return out.str();
}

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto placement = Parse(text.str());
    if (!placement) {
        LogWarning("the window's kept size in " + file.string() + " is unreadable; opening at the default size");
    }
    return placement;
}

bool WindowPlacement::Save(const std::filesystem::path& file) const {
    std::error_code ec;
    // With an error_code this reports failure instead of throwing; the write below decides what
    // Save answers.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!WriteFileAtomically(file, Text())) {
        LogWarning("the window's size could not be kept in " + file.string());
        return false;
    }
    return true;
}

bool WindowPlacement::FitsOn(const std::vector<DisplayArea>& displays) const {
    return std::any_of(displays.begin(), displays.end(), [this](const DisplayArea& d) {
        // One display must hold the strip by itself. On a display spanning 0 to 1920, a window 540
        // wide at x = -450 shows only 90 and is refused, while at x = -440 it shows exactly 100
        // and fits.
        const int left = std::max(x, d.x);
        const int right = std::min(x + width, d.x + d.width);
        const bool topOnScreen = y >= d.y && y + GRAB_HEIGHT <= d.y + d.height;
        return topOnScreen && right - left >= GRAB_WIDTH;
    });
}

} // namespace engine
