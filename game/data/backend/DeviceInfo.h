#pragma once

#include <string>

namespace Halvane {

// What the guest login tells the backend about this device.
struct DeviceInfo {
    std::string DeviceId; // the per-install identifier (ApplicationSettings.DeviceId)
    std::string DeviceModel;
    std::string OperatingSystem;

    // Model and operating system texts of this machine, with the given identifier.
    static DeviceInfo FromPlatform(std::string deviceId);
};

} // namespace Halvane
