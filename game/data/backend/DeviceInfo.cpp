/*
 * Fills the guest login's device record from uname(), keeping the caller's identifier as given and
 * falling back to fixed texts when that call fails.
 */
#include "game/data/backend/DeviceInfo.h"

#include <sys/utsname.h>

namespace Halvane {

DeviceInfo DeviceInfo::FromPlatform(std::string deviceId) {
    DeviceInfo info;
    info.DeviceId = std::move(deviceId);
    utsname name{};
    if (uname(&name) == 0) {
        info.DeviceModel = name.machine;
        info.OperatingSystem = std::string(name.sysname) + " " + name.release;
    } else {
        info.DeviceModel = "unknown";
        info.OperatingSystem = "Linux";
    }
    return info;
}

} // namespace Halvane
