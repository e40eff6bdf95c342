/*
 * Checks the object tree of a world: component lifecycle, activation, delayed destruction,
 * cloning, path lookup, reparenting and transforms. Most tests build a small tree, change it, and
 * step the world, because Start, Update and the actual destruction happen inside a frame while
 * Awake, OnEnable and OnDisable come at once. Lifecycle order is read from a shared journal that
 * components write to. Objects belong to the world, so raw pointers to destroyed ones must not be
 * followed after the Step that removes them.
 */
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::World;

// Records every lifecycle call, tagged with its object's name, into a shared journal.
class Recorder : public engine::ComponentBase<Recorder> {
public:
    // The journal is borrowed, not owned, and must outlive the component, since OnDestroy still
    // writes to it.
    explicit Recorder(std::vector<std::string>* j) : journal(j) {}
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The name is read at the time of the call, so a renamed object is logged under its new name.
    void Note(const std::string& what) { journal->push_back(object()->name() + ":" + what); }
    std::vector<std::string>* journal;
};

class ObjectTest : public ::testing::Test {
protected:
    // Declared first so it outlives the world, whose teardown still writes to it.
    std::vector<std::string> journal;
    // Members are destroyed in reverse order, so the world goes before the journal.
    World world;
};

TEST_F(ObjectTest, LifecycleRunsInOrderAndFollowsActiveFlags) {
    Object* panel = world.CreateObject("Panel");
    Object* button = panel->CreateChild("Button");
    button->AddComponent<Recorder>(&journal);
    EXPECT_EQ(journal, (std::vector<std::string>{"Button:Awake", "Button:OnEnable"}));

    journal.clear();
    // Two frames give one Start and two Updates: Start comes once, ahead of the first Update.
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Button:Start", "Button:Update", "Button:Update"}));

    journal.clear();
    // Switching off the parent disables the child's component though the child's own flag stays
    // set. The Step in between must add no Update.
    panel->SetActive(false);
    world.Step(0.1f);
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_TRUE(button->activeSelf());
    panel->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Button:OnDisable", "Button:OnEnable"}));

    journal.clear();
    // Already disabled when destroyed, so the journal shows one OnDisable and then OnDestroy, not
    // a second OnDisable.
    button->GetComponent<Recorder>()->SetEnabled(false);
    world.Step(0.1f);
    engine::Destroy(panel);
    EXPECT_EQ(world.Find("Panel"), panel) << "destroy waits for the end of the frame";
    world.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Button:OnDisable", "Button:OnDestroy"}));
    EXPECT_EQ(world.Find("Panel"), nullptr);
}

// A component added to an inactive object stays silent even through a frame; the first activation
// then runs Awake and OnEnable together.
TEST_F(ObjectTest, InactiveObjectsAwakeOnlyWhenFirstActivated) {
    Object* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(&journal);
    world.Step(0.1f);
    EXPECT_TRUE(journal.empty());
    hidden->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Hidden:Awake", "Hidden:OnEnable"}));
}

// A click handler that destroys its own button, as a "close" button does.
class SelfDestroyer : public engine::Component {
public:
    engine::Event<> onClick;
    int clicks = 0;
    void Awake() override {
        // The event is a member of this component, so the captured pointer lives as long as the
        // handler does.
        onClick.AddListener([this] {
            ++clicks;
            engine::Destroy(object());
            // The object must still be usable for the rest of this callback.
            object()->SetName(object()->name() + "!");
        });
    }
};

TEST_F(ObjectTest, DestroyingAnObjectInsideItsOwnHandlerIsSafe) {
    Object* button = world.CreateObject("Close");
    auto* c = button->AddComponent<SelfDestroyer>();
    engine::Ref<Object> ref(button);
    c->onClick.Invoke();
    // The object is doomed by now but still alive, so a second click runs too, and destroying it
    // twice does no harm.
    c->onClick.Invoke();
    EXPECT_EQ(c->clicks, 2);
    EXPECT_EQ(button->name(), "Close!!");
    world.Step(0.016f);
    // From here the button and its component are gone; only the Ref, which turns empty with its
    // object, may be asked.
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.root().childCount(), 0u);
}

TEST_F(ObjectTest, DestroyCascadesFromOnDestroyAndSkipsUpdatesOfDoomedObjects) {
    struct Chain : engine::Component {
        Object* next = nullptr;
        int* updates = nullptr;
        void Update() override { ++*updates; }
        // The last link has no next, so this also relies on Destroy accepting null.
        void OnDestroy() override { engine::Destroy(next); }
    };
    int updates = 0;
    Object* a = world.CreateObject("A");
    Object* b = world.CreateObject("B");
    a->AddComponent<Chain>()->next = b;
    a->GetComponent<Chain>()->updates = &updates;
    b->AddComponent<Chain>()->updates = &updates;
    engine::Destroy(a);
    // One Step covers it all: B gets its Update, A is removed at the end of the frame, and A's
    // OnDestroy dooms B in time for the same clean-up.
    world.Step(0.1f);
    EXPECT_EQ(updates, 1) << "A is being destroyed and gets no Update; B still does";
    EXPECT_EQ(world.root().childCount(), 0u) << "B was destroyed by A's OnDestroy in the same frame end";
}

// A view-like component that points at one of its own children.
class Card : public engine::ComponentBase<Card> {
public:
    Object* label = nullptr;
    Object* shared = nullptr;
    // Map answers the clone of an object inside the copied tree, and gives back the same pointer
    // for one outside it. Without this call a copy's label would still point into the template.
    void RemapReferences(const engine::CloneMap& map) override {
        label = map.Map(label);
        shared = map.Map(shared);
    }
};

TEST_F(ObjectTest, InstantiateDeepCopiesAndRemapsInnerReferences) {
    Object* sharedThing = world.CreateObject("Shared");
    // Built on the stack outside the world, which makes it a detached template whose components
    // never awake.
    Object tmpl("Card");
    Object* label = tmpl.CreateChild("Label");
    label->SetLocalPosition({3, 4, 0});
    tmpl.CreateChild("Hidden")->SetActive(false);
    auto* card = tmpl.AddComponent<Card>();
    card->label = label;
    card->shared = sharedThing;

    Object* list = world.CreateObject("List");
    Object* copy = engine::Instantiate(tmpl, list);
    // Copying the copy shows that remapped pointers can be remapped again, and that a live object
    // serves as a template too.
    Object* second = engine::Instantiate(*copy, list);

    ASSERT_EQ(list->childCount(), 2u);
    EXPECT_EQ(second->GetSiblingIndex(), 1u);
    auto* copied = copy->GetComponent<Card>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->label, copy->Find("Label"));
    EXPECT_EQ(copied->shared, sharedThing) << "references outside the template stay as they were";
    EXPECT_EQ(second->GetComponent<Card>()->label, second->Find("Label"));
    EXPECT_EQ(copy->Find("Label")->localPosition(), (engine::Vec3{3, 4, 0}));
    EXPECT_FALSE(copy->Find("Hidden")->activeSelf());
    EXPECT_TRUE(copied->isActiveAndEnabled());
    EXPECT_FALSE(card->isActiveAndEnabled()) << "a detached template gets no lifecycle";
}

TEST_F(ObjectTest, FindByFullPathOrUniqueTail) {
    Object* login = world.CreateObject("UILoginPanel");
    Object* guest = login->CreateChild("Modal")->CreateChild("btnLoginAsGuest");
    Object* home = world.CreateObject("UIHomePanel");
    home->CreateChild("btnClose");
    // A second button of this name makes the bare name ambiguous, while a path with its panel in
    // front still finds one.
    login->CreateChild("btnClose");

    struct Case {
        const char* path;
        Object* expected;
    };
    const Case cases[] = {
        {"UILoginPanel/Modal/btnLoginAsGuest", guest},
        {"Modal/btnLoginAsGuest", guest},
        {"btnLoginAsGuest", guest},
        {"LoginPanel/Modal/btnLoginAsGuest", nullptr}, // a tail must start at a whole name
        {"btnClose", nullptr},                          // ambiguous
        {"UIHomePanel/btnClose", home->Find("btnClose")},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(world.FindUnique(c.path), c.expected) << c.path;
    }
    home->SetActive(false);
    EXPECT_EQ(world.FindUnique("btnClose"), login->Find("btnClose")) << "inactive objects do not count";
    // With false, inactive objects count again, so there are two matches and the answer is null.
    EXPECT_EQ(world.FindUnique("btnClose", false), nullptr);
    EXPECT_EQ(world.Find("UILoginPanel/Modal/btnLoginAsGuest"), guest);
    EXPECT_EQ(guest->Path(), "UILoginPanel/Modal/btnLoginAsGuest");
}

TEST_F(ObjectTest, ReparentingAndSiblingOrder) {
    Object* a = world.CreateObject("A");
    Object* b = world.CreateObject("B");
    Object* c = world.CreateObject("C");
    c->SetAsFirstSibling();
    EXPECT_EQ(world.root().GetChild(0), c);
    // The order was C, A, B; moving B under A leaves C and A at the root.
    b->SetParent(a);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(world.Find("A/B"), b);
    engine::LogCapture quiet;
    a->SetParent(b); // a cycle is refused
    EXPECT_EQ(a->parent(), &world.root());
    // An index past the end answers null instead of failing.
    EXPECT_EQ(world.root().GetChild(7), nullptr);
}

TEST_F(ObjectTest, WorldPositionComposesParentTransforms) {
    Object* parent = world.CreateObject("P");
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotation(90);
    Object* child = parent->CreateChild("C");
    child->SetLocalPosition({10, 0, 0});
    // Scale, then rotation, then offset: (10, 0) doubles to (20, 0), turns by 90 degrees to (0,
    // 20), and moves to (100, 20).
    const engine::Vec3 p = child->position();
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 20, 1e-3);
    // Setting a world position runs the same steps backwards: (-100, 0) from the parent turns back
    // to (0, 100) and halves to a local (0, 50).
    child->SetPosition({0, 0, 0});
    EXPECT_NEAR(child->position().x, 0, 1e-3);
    EXPECT_NEAR(child->position().y, 0, 1e-3);
}

TEST_F(ObjectTest, UnloadSceneKeepsPersistentObjects) {
    Object* keep = world.CreateObject("TextManager");
    keep->SetDontDestroyOnLoad(true);
    world.CreateObject("Panel");
    world.UnloadScene();
    // The unload takes effect with the frame, so the count is checked after a Step.
    world.Step(0.1f);
    ASSERT_EQ(world.root().childCount(), 1u);
    EXPECT_EQ(world.root().GetChild(0), keep);
}

TEST_F(ObjectTest, FindComponentsOfTypeCanIncludeInactive) {
    world.CreateObject("A")->AddComponent<Recorder>(&journal);
    Object* b = world.CreateObject("B");
    b->SetActive(false);
    b->AddComponent<Recorder>(&journal);
    // The plain search skips B because its object is inactive; passing true counts both.
    EXPECT_EQ(world.FindComponentsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(world.FindComponentsOfType<Recorder>(true).size(), 2u);
}

TEST(WorldTeardown, RunsOnDestroyForEverythingLeft) {
    std::vector<std::string> journal;
    {
        // The inner block ends the world while the journal is still alive. No frame was stepped,
        // so the teardown itself must call OnDestroy.
        World world;
        world.CreateObject("Service")->AddComponent<Recorder>(&journal);
    }
    EXPECT_EQ(journal.back(), "Service:OnDestroy");
}

} // namespace
