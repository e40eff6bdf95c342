/*
 * Switches whole panels and backgrounds on and off by walking a registry and testing each entry
 * against the caller's list. The public calls reach the registries through RegisteredPanels and
 * RegisteredBackgrounds, which fill them on first use. A listed pointer that is not registered is
 * therefore passed over without effect.
 */
#include "game/shell/panels/PanelsManager.h"

#include "engine/core/World.h"
#include "game/shell/panels/BaseBackground.h"
#include "game/shell/panels/BasePanel.h"

#include <algorithm>

namespace Halvane {

namespace {

template <class T> bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Tolerates a null component and one without an object, so the loops below need no checks of their
// own.
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr && component->object() != nullptr) {
        component->object()->SetActive(active);
    }
}

} // namespace

void PanelsManager::BuildRegistries() {
    if (registriesBuilt) {
        return;
    }
    // Set before the search, so the world is searched once at most; panels created later do not
    // join the registry.
    registriesBuilt = true;
    engine::World* world = engine::World::Current();
    if (world == nullptr) {
        return;
    }
    // The true argument takes in inactive objects. AddPanel leaves its panels inactive, so without
    // it they could not be found and shown.
    for (BasePanel* panel : world->FindComponentsOfType<BasePanel>(true)) {
        panels.emplace_back(panel);
    }
    for (BaseBackground* background : world->FindComponentsOfType<BaseBackground>(true)) {
        backgrounds.emplace_back(background);
    }
}

const std::vector<engine::Ref<BasePanel>>& PanelsManager::RegisteredPanels() {
    BuildRegistries();
    return panels;
}

const std::vector<engine::Ref<BaseBackground>>& PanelsManager::RegisteredBackgrounds() {
    BuildRegistries();
    return backgrounds;
}

void PanelsManager::ShowThesePanelsOnly(const std::vector<BasePanel*>& list) {
    if (list.empty()) {
        return;
    }
    for (const auto& panel : RegisteredPanels()) {
        // With A, B and C registered and B listed, B goes on while A and C go off in the same
        // pass.
        SetActive(panel.get(), Contains(list, panel.get()));
    }
}

void PanelsManager::ShowPanels(const std::vector<BasePanel*>& list) {
    if (list.empty()) {
        return;
    }
    for (const auto& panel : RegisteredPanels()) {
        if (Contains(list, panel.get())) {
            SetActive(panel.get(), true);
        }
    }
}

void PanelsManager::HidePanels(const std::vector<BasePanel*>& list) {
    if (list.empty()) {
        return;
    }
    for (const auto& panel : RegisteredPanels()) {
        if (Contains(list, panel.get())) {
            SetActive(panel.get(), false);
        }
    }
}

void PanelsManager::HideAllPanels() {
    for (const auto& panel : RegisteredPanels()) {
        SetActive(panel.get(), false);
    }
}

void PanelsManager::ShowTheseBackgroundsOnly(const std::vector<BaseBackground*>& list) {
    // No early return for an empty list, unlike the panel calls: Contains is then false for each
    // entry and all backgrounds go off.
    for (const auto& background : RegisteredBackgrounds()) {
        SetActive(background.get(), Contains(list, background.get()));
    }
}

} // namespace Halvane
