#pragma once
// Where the window stood and how large it was, kept in a small text file between starts so the
// game opens where the player left it:
//
//   auto placement = engine::WindowPlacement::Load(file);       // nullopt: none kept, or unreadable
//   if (placement && placement->FitsOn(displays)) ... open there, else centred at the default size
//   engine::WindowPlacement{x, y, w, h, false}.Save(file);
//
// The file is one line, "x y width height maximized"; anything else reads as no placement, so a
// damaged file costs the player only the default size.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DisplayArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;

    static std::optional<WindowPlacement> Parse(const std::string& text);
    std::string Text() const;

    static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
    // Writes atomically; false (logged) when the folder cannot be written.
    bool Save(const std::filesystem::path& file) const;

    // Whether enough of the window's title strip lies on one of the displays to grab it: a
    // placement from a monitor that is gone would otherwise open the window out of reach.
    bool FitsOn(const std::vector<DisplayArea>& displays) const;
};

} // namespace engine
