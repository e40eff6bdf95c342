#pragma once

#include <string>

namespace engine {

// A sound by file path (WAV, OGG, ...), decoded on first play and kept for the process. An empty
// path is "no clip": playing it does nothing.
struct AudioClip {
    std::string path;

    bool Empty() const { return path.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

} // namespace engine
