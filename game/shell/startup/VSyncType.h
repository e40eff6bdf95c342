#pragma once
// How the start-up asks the display to pace frames.

enum class VSyncType : int {
    Disabled = 0,
    HalfRate = 1,
    FullRate = 2,
};

// The count of vertical blanks per frame the engine takes: half rate waits two, full rate one,
// anything else none.
constexpr int GetVSyncCount(VSyncType type) {
    switch (type) {
    case VSyncType::HalfRate:
        return 2;
    case VSyncType::FullRate:
        return 1;
    default:
        return 0;
    }
}
