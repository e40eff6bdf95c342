#pragma once
// The two scenes of the program and the object tags the scenes use.

#include <array>
#include <string_view>

namespace GameSpecific {

enum class Scene : int {
    Bootstrap = 0,
    Game = 1,
};

class SceneName {
public:
    static constexpr std::array<std::string_view, 2> s_Scenes = {"Bootstrap", "Game"};

    // The scene's name, or the empty text for a value outside the table.
    static constexpr std::string_view GetSceneName(Scene scene) {
        const int index = static_cast<int>(scene);
        return index >= 0 && index < static_cast<int>(s_Scenes.size()) ? s_Scenes[index] : std::string_view();
    }
};

class Tag {
public:
    static constexpr std::string_view s_PlayerTag = "Player";
    static constexpr std::string_view s_MainCamera = "MainCamera";
};

} // namespace GameSpecific
