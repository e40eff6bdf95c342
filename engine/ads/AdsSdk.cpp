/*
 * Builds the SDK around one shared core, whose timer thread delivers the initialization answer and
 * whose mutex guards the presenter and the card on screen.
 */
#include "engine/ads/AdsSdk.h"

#include "engine/ads/AdsCore.h"

#include <atomic>

namespace engine {

AdsSdk::AdsSdk(AdsSettings settings)
    : core(std::make_shared<AdsCore>(settings)), initialized(std::make_shared<std::atomic<bool>>(false)) {}

AdsSdk::~AdsSdk() {
    // A card still held elsewhere keeps the core alive, so the thread is stopped here and not left
    // to the core's destructor.
    core->timer.Stop();
}

void AdsSdk::Initialize(std::function<void(bool)> onComplete) {
    const float delay = *initialized ? 0.0f : core->settings.initializeSeconds;
    core->timer.ScheduleAfter(delay, [flag = initialized, onComplete = std::move(onComplete)] {
        *flag = true;
        if (onComplete) {
            onComplete(true);
        }
    });
}

bool AdsSdk::isInitialized() const {
    return *initialized;
}

std::shared_ptr<SimulatedAd> AdsSdk::CreateAd(AdFormat format, std::string unitId) {
    return std::make_shared<SimulatedAd>(core, format, std::move(unitId));
}

void AdsSdk::SetPresenter(std::function<void(std::shared_ptr<AdShowing>)> presenter) {
    std::lock_guard lock(core->mutex);
    core->presenter = std::move(presenter);
}

std::shared_ptr<AdShowing> AdsSdk::onScreen() const {
    std::lock_guard lock(core->mutex);
    auto showing = core->onScreen.lock();
    // A closed card may still be held by the UI, so a live pointer alone does not mean it is on
    // screen.
    return showing && !showing->isClosed() ? showing : nullptr;
}

const AdsSettings& AdsSdk::settings() const {
    return core->settings;
}

} // namespace engine
