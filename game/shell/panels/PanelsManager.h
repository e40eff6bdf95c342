#pragma once
// Shows and hides whole panels and backgrounds. The registries of every panel and background in
// the loaded scenes (active or not) are gathered on the first call and kept: the game scene
// creates all its panels before the first screen opens. Absent entries and lists are skipped.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

class BasePanel;
class BaseBackground;
class CustomPanels;
class CustomBackgrounds;

namespace Halvane {

class PanelsManager : public engine::Component {
public:
    CustomPanels* customPanels = nullptr;
    CustomBackgrounds* Backgrounds = nullptr;

    // Exactly the listed panels active, every other panel inactive; an empty list changes nothing.
    void ShowThesePanelsOnly(const std::vector<BasePanel*>& list);
    // The listed panels active, the others as they were; an empty list changes nothing.
    void ShowPanels(const std::vector<BasePanel*>& list);
    // The listed panels inactive, the others as they were; an empty list changes nothing.
    void HidePanels(const std::vector<BasePanel*>& list);
    void HideAllPanels();
    // Exactly the listed backgrounds active: an empty list hides every background, no list
    // (nullptr) changes nothing.
    void ShowTheseBackgroundsOnly(const std::vector<BaseBackground*>& list);
    void ShowTheseBackgroundsOnly(std::nullptr_t) {}

    const std::vector<engine::Ref<BasePanel>>& RegisteredPanels();
    const std::vector<engine::Ref<BaseBackground>>& RegisteredBackgrounds();

private:
    void BuildRegistries();

    bool registriesBuilt = false;
    std::vector<engine::Ref<BasePanel>> panels;
    std::vector<engine::Ref<BaseBackground>> backgrounds;
};

} // namespace Halvane
