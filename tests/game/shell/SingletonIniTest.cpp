/*
 * Covers the path from a settings file on disk to the fields of a component. IniParams loads the
 * file and answers lookups by section and key, and an IniBehaviour fills its bound fields from
 * those lookups while it is being created, so the file must be loaded before the component is
 * added. The singleton tests come first and pin down the lifetime of an instance: it is created on
 * demand, survives a scene unload, and is not recreated after its destruction until a new World
 * exists.
 */
#include "game/shell/services/IniBehaviour.h"
#include "game/shell/services/IniParams.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class Counter : public Singleton<Counter> {
public:
    int value = 0;
    static void IncrementMain() {
        // Instance returns null once the singleton has been destroyed, so the call then does
        // nothing.
        if (Counter* c = Instance()) {
            ++c->value;
        }
    }
    // Falls back to 0 without an instance, which is also the value of a new counter.
    static int ValueMain() { return Instance() ? Instance()->value : 0; }
};

TEST(Singleton, CreatesOnePersistentInstanceNamedAfterItsType) {
    engine::World world;
    Counter* first = Counter::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Counter::Instance(), first);
    EXPECT_EQ(first->object()->name(), "Counter");
    EXPECT_TRUE(first->object()->dontDestroyOnLoad());
    Counter::IncrementMain();
    EXPECT_EQ(Counter::ValueMain(), 1);

    // Destruction is deferred, so the flush is needed before the check can show that the instance
    // really survived the unload.
    world.UnloadScene();
    world.FlushDestroys();
    EXPECT_EQ(Counter::Instance(), first);
}

TEST(Singleton, FindsAComponentAlreadyInTheScene) {
    engine::World world;
    // The component sits on an object with another name, so it must be found by type and adopted,
    // not created a second time.
    Counter* placed = world.CreateObject("Placed")->AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), placed);
}

TEST(Singleton, GoneForGoodOnceDestroyedAndForwardersDoNothing) {
    engine::World world;
    Counter* instance = Counter::Instance();
    engine::Destroy(instance->object());
    world.FlushDestroys();
    EXPECT_TRUE(Counter::IsQuitting());
    EXPECT_EQ(Counter::Instance(), nullptr);
    Counter::IncrementMain();
    EXPECT_EQ(Counter::ValueMain(), 0);
    // the next world (a new run) gets a fresh instance
    engine::World next;
    // The flag was set by the destruction above, so constructing a World has cleared it, even
    // though the first world is still in scope.
    EXPECT_FALSE(Counter::IsQuitting());
    EXPECT_NE(Counter::Instance(), nullptr);
}

// The path is built from the folder, so the folder must be declared first. Both are ready before
// the constructor body runs, and the temporary stream closes at the end of its statement, so the
// file is complete before anyone reads it.
class TempIni {
public:
    explicit TempIni(const std::string& text) { std::ofstream(path) << text; }
    const support::TempFolder folder{"halvane-ini"};
    const std::filesystem::path path = folder.path / "settings.ini";
};

TEST(IniParams, EmptyOrMissingPathLeavesItUninitialised) {
    engine::World world;
    IniParams::InitializeMain("");
    EXPECT_FALSE(IniParams::isInitializedMain());
    EXPECT_EQ(IniParams::GetDataMain("SplineAnimator", "FixedSpeed"), "");
    engine::LogCapture log;
    // The capture starts after the empty-path call, so the logged path can only come from this
    // one.
    IniParams::InitializeMain("/nonexistent/settings.ini");
    EXPECT_FALSE(IniParams::isInitializedMain());
    EXPECT_TRUE(log.Contains("/nonexistent/settings.ini"));
}

TEST(IniParams, ReadsValuesBySectionAndKey) {
    engine::World world;
    TempIni file(
        "; comment\n[SplineAnimator]\nFixedSpeed = 2.5\nUseFixedSpeed=True\n[Other]\nFixedSpeed=1\n");
    // FixedSpeed appears in two sections with different values, so a lookup that ignored the
    // section would fail. Blanks around the equals sign are dropped, and values stay plain text,
    // with True keeping its capital.
    IniParams::InitializeMain(file.path.string());
    ASSERT_TRUE(IniParams::isInitializedMain());
    EXPECT_EQ(IniParams::GetDataMain("SplineAnimator", "FixedSpeed"), "2.5");
    EXPECT_EQ(IniParams::GetDataMain("SplineAnimator", "UseFixedSpeed"), "True");
    EXPECT_EQ(IniParams::GetDataMain("Other", "FixedSpeed"), "1");
    EXPECT_EQ(IniParams::GetDataMain("SplineAnimator", "Missing"), "");
}

class Follower : public IniBehaviour {
public:
    bool useFixedSpeed = false;
    float fixedSpeed = 1;
    std::vector<int> steps{1};

protected:
    void BindIniFields(IniFieldTable& table) override {
        table.Bind("Follower", "UseFixedSpeed", useFixedSpeed);
        table.Bind("Follower", "FixedSpeed", fixedSpeed);
        table.Bind("Follower", "Steps", steps);
    }
};

TEST(IniBehaviour, FieldsAreFilledWhenTheComponentIsCreated) {
    engine::World world;
    TempIni file("[Follower]\nUseFixedSpeed=true\nFixedSpeed=3.5\nSteps=4;5;6\n");
    IniParams::InitializeMain(file.path.string());
    Follower* f = world.CreateObject("Follower")->AddComponent<Follower>();
    EXPECT_TRUE(f->useFixedSpeed);
    EXPECT_FLOAT_EQ(f->fixedSpeed, 3.5f);
    EXPECT_EQ(f->steps, (std::vector<int>{4, 5, 6}));
}

TEST(IniBehaviour, WithoutASettingsFileFieldsKeepTheirValues) {
    engine::World world;
    // No file was loaded, so each lookup gives an empty text, which leaves a bound field as it is.
    Follower* f = world.CreateObject("Follower")->AddComponent<Follower>();
    EXPECT_FALSE(f->useFixedSpeed);
    EXPECT_FLOAT_EQ(f->fixedSpeed, 1);
    EXPECT_EQ(f->steps, (std::vector<int>{1}));
}

TEST(IniBehaviour, ABadValueIsLoggedAndStopsTheLaterFields) {
    engine::World world;
    TempIni file("[Follower]\nUseFixedSpeed=sometimes\nFixedSpeed=3.5\n");
    IniParams::InitializeMain(file.path.string());
    engine::LogCapture log;
    // The component is still created after the failure. FixedSpeed=3.5 would be valid, but it is
    // bound after the bad UseFixedSpeed and so keeps its 1.
    Follower* f = world.CreateObject("Follower")->AddComponent<Follower>();
    EXPECT_FALSE(f->useFixedSpeed);
    EXPECT_FLOAT_EQ(f->fixedSpeed, 1);
    EXPECT_TRUE(log.Contains("UseFixedSpeed"));
}

} // namespace
