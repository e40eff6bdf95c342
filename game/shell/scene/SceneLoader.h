#pragma once
// The program's two scenes by name. Loading one unloads the current scene (every root object not
// marked to survive scene loads is destroyed at the end of the frame) and builds the new one.
//
//   SceneLoader::LoadScene(world, "Bootstrap");   // what main() does first

#include <string_view>

namespace engine {
class World;
} // namespace engine

class SceneLoader {
public:
    // False (logged) for a name that is not a scene of the program.
    static bool LoadScene(engine::World& world, std::string_view sceneName);
};
