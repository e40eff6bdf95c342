#pragma once

#include <filesystem>
#include <string>

namespace support {

// A fresh folder of its own, made when the object is and removed with everything in it when the
// object goes. Tests, the simulator and the benchmarks keep their throwaway files here.
//
//   support::TempFolder folder("halvane-sim", support::TempFolder::Place::Memory);
//   if (!folder) ...            // the folder could not be made
//   Open(folder.path / "player");
class TempFolder {
public:
    enum class Place {
        // $TMPDIR, or the system's temp folder.
        System,
        // Memory-backed /dev/shm where there is one and $TMPDIR is not set: for files that are
        // synced on every change (preferences, databases), so the disk does not set the pace.
        Memory,
    };

    explicit TempFolder(const std::string& prefix = "halvane", Place place = Place::System);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // False when no folder could be made; `path` is empty then.
    explicit operator bool() const { return !path.empty(); }

    static std::filesystem::path Root(Place place);

    const std::filesystem::path path;
};

} // namespace support
