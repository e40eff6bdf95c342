/*
 * Checks which panels and backgrounds are switched on after each call to the manager, reading the
 * result from the active flag of the object that owns the component. The fixture builds all the
 * objects first, and the manager collects them on its first use. Panels and backgrounds treat an
 * empty list differently: for panels it changes nothing, for backgrounds it hides them all.
 */
#include "game/shell/panels/PanelsManager.h"

#include "engine/core/World.h"
#include "game/shell/panels/BaseBackground.h"
#include "game/shell/panels/BasePanel.h"

#include <gtest/gtest.h>

namespace {

// Four panels and three backgrounds under one world, as the game scene lays them out.
class PanelsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            engine::Object* o = world.CreateObject("Panel" + std::to_string(i));
            panels[i] = o->AddComponent<BasePanel>();
        }
        for (int i = 0; i < 3; ++i) {
            engine::Object* o = world.CreateObject("Background" + std::to_string(i));
            backgrounds[i] = o->AddComponent<BaseBackground>();
        }
        panels[3]->object()->SetActive(false); // inactive panels are registered too
        switcher = world.CreateObject("PanelsManager")->AddComponent<Halvane::PanelsManager>();
    }

    bool Shown(engine::Component* c) const { return c->object()->activeSelf(); }

    engine::World world;
    BasePanel* panels[4] = {};
    BaseBackground* backgrounds[3] = {};
    Halvane::PanelsManager* switcher = nullptr;
};

TEST_F(PanelsManagerTest, ShowThesePanelsOnlyShowsExactlyTheList) {
    // Panel 3 starts inactive, so showing it proves that it was found despite that. The null entry
    // is skipped and does not spoil the rest of the list.
    switcher->ShowThesePanelsOnly({panels[1], panels[3], nullptr});
    EXPECT_FALSE(Shown(panels[0]));
    EXPECT_TRUE(Shown(panels[1]));
    EXPECT_FALSE(Shown(panels[2]));
    EXPECT_TRUE(Shown(panels[3]));
    EXPECT_EQ(switcher->RegisteredPanels().size(), 4u);
}

TEST_F(PanelsManagerTest, EmptyPanelListsChangeNothing) {
    // An empty list counts as no request, not as a request to show nothing, so the starting state
    // of 0 and 2 shown and 3 hidden must survive all three calls.
    switcher->ShowThesePanelsOnly({});
    switcher->ShowPanels({});
    switcher->HidePanels({});
    EXPECT_TRUE(Shown(panels[0]));
    EXPECT_TRUE(Shown(panels[2]));
    EXPECT_FALSE(Shown(panels[3]));
}

TEST_F(PanelsManagerTest, ShowAndHideLeaveTheOthersAsTheyWere) {
    switcher->ShowPanels({panels[3]});
    EXPECT_TRUE(Shown(panels[0]));
    EXPECT_TRUE(Shown(panels[3]));
    switcher->HidePanels({panels[0], panels[3]});
    EXPECT_FALSE(Shown(panels[0]));
    EXPECT_TRUE(Shown(panels[1]));
    EXPECT_FALSE(Shown(panels[3]));
    switcher->HideAllPanels();
    for (BasePanel* p : panels) {
        EXPECT_FALSE(Shown(p));
    }
}

TEST_F(PanelsManagerTest, BackgroundsEmptyListHidesAllAbsentListNothing) {
    // A null argument means that no list was given, and the backgrounds stay as they are.
    switcher->ShowTheseBackgroundsOnly(nullptr);
    for (BaseBackground* b : backgrounds) {
        EXPECT_TRUE(Shown(b));
    }
    switcher->ShowTheseBackgroundsOnly({backgrounds[2]});
    EXPECT_FALSE(Shown(backgrounds[0]));
    EXPECT_TRUE(Shown(backgrounds[2]));
    // The vector type is spelled out so that the argument is a list that is present but empty.
    switcher->ShowTheseBackgroundsOnly(std::vector<BaseBackground*>{});
    for (BaseBackground* b : backgrounds) {
        EXPECT_FALSE(Shown(b));
    }
}

// The registries are taken once; a panel made later is not managed.
TEST_F(PanelsManagerTest, RegistriesAreBuiltOnFirstUse) {
    // This first call fixes the registry at the four fixture panels, so it has to come before the
    // late panel is created.
    switcher->HideAllPanels();
    BasePanel* late = world.CreateObject("Late")->AddComponent<BasePanel>();
    switcher->HideAllPanels();
    EXPECT_TRUE(Shown(late));
    // Naming an unregistered panel has no effect on it: it was already shown and stays so, while
    // the registered panels remain hidden.
    switcher->ShowThesePanelsOnly({late});
    EXPECT_TRUE(Shown(late));
    EXPECT_FALSE(Shown(panels[0]));
}

} // namespace
