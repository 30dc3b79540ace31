/*
 * Drives an engine by hand and checks how scene objects and their components wake, start, update,
 * run coroutines and die. Probes write their callbacks into a shared journal, which is compared
 * with the exact expected order; counters serve where only the number of calls matters. Simulate
 * runs a single frame of the given length, while Advance covers a span of time.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/objects/Time.h"
#include "engine/objects/Wait.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    Routine TickEverySecond() {
        while (true) {
            co_await Wait::Seconds(1);
            Note("tick");
        }
    }

    Task<> ReportLater() {
        co_await Wait::RealSeconds(1);
        // This line also runs after the component was destroyed, and Note then still reads name
        // and journal, so the component's memory has to last as long as the task.
        Note(Exists() ? "still here" : "gone");
    }

private:
    void Note(const std::string& what) { journal.push_back(name + " " + what); }

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& journal;
    std::string name;
};

struct Counter : Component {
    void FixedUpdate() override { ++steps; }
    void Update() override { ++frames; }

    int steps = 0;
    int frames = 0;
};

/// Notes its name on every frame, from the slot it was given.
struct SlottedProbe : Component {
    SlottedProbe(Journal& journal, std::string name, UpdateSlot slot) : journal(journal), name(std::move(name)) {
        RunInSlot(slot);
    }
    void Update() override { journal.push_back(name); }

    Journal& journal;
    std::string name;
};

class ObjectsTest : public testing::Test {
protected:
    // Runs one step so that awake, enable and start are over, then empties the journal. A second
    // call also wipes what earlier probes wrote.
    Probe& AddProbe() {
        Probe& probe = SceneObject::Create("Probe").Add<Probe>(journal, "a");
        engine.Advance(Time::Step);
        journal.clear();
        return probe;
    }

    // Declared before the engine and so destroyed after it: the probes' reference stays valid
    // while the engine is torn down.
    Journal journal;
    Engine engine;
};

TEST_F(ObjectsTest, ASceneWakesAsAWholeBeforeAnythingStarts) {
    World& world = World::Current();
    world.RegisterScene(SceneId::Menu, [&] {
        SceneObject::Create("A").Add<Probe>(journal, "a");
        SceneObject::Create("B").Add<Probe>(journal, "b");
        journal.push_back("built");
    });
    world.sceneLoaded.Subscribe([&](SceneId) { journal.push_back("loaded"); });
    world.LoadScene(SceneId::Menu);
    engine.Advance(0.1);
    // Nothing wakes while the builder runs, so "built" comes first. Subscribers to sceneLoaded see
    // components that are awake and enabled but not yet started.
    EXPECT_THAT(journal,
                ElementsAre("built", "a awake", "a enable", "b awake", "b enable", "loaded", "a start", "b start"));
}

TEST_F(ObjectsTest, OnlyPersistentObjectsOutliveTheScene) {
    const Ref<Probe> inScene = AddProbe();
    const Ref<Probe> persistent = AddProbe();
    persistent->Object().MakePersistent();
    World::Current().RegisterScene(SceneId::Game, [] {});
    World::Current().LoadSceneNow(SceneId::Game);

    // Both probes are called "a", so the journal only shows that one of them died; the references
    // tell which.
    EXPECT_FALSE(inScene);
    EXPECT_TRUE(persistent);
    EXPECT_THAT(journal, ElementsAre("a disable", "a destroy"));
}

TEST_F(ObjectsTest, PhysicsStepsKeepTheirLengthAtAnyFrameRate) {
    Counter& counter = SceneObject::Create("Counter").Add<Counter>();
    for (int frame = 0; frame < 125; ++frame) engine.Simulate(0.008);
    for (int frame = 0; frame < 10; ++frame) engine.Simulate(0.1);
    // Both loops cover one second. With steps of 0.02 that makes 50 + 50 steps, five in each long
    // frame, while Update runs once per frame: 125 + 10.
    EXPECT_EQ(counter.steps, 100);
    EXPECT_EQ(counter.frames, 135);

    counter.SetEnabled(false);
    counter.SetEnabled(true);
    engine.Advance(Time::Step);
    // Turning the component off and on must leave it registered exactly once; a doubled entry
    // would give 102.
    EXPECT_EQ(counter.steps, 101);
}

TEST_F(ObjectsTest, AFrameRunsBySlotAndWithinASlotInTheOrderOfEnabling) {
    SceneObject& root = SceneObject::Create("Root");
    auto add = [&](const char* name, UpdateSlot slot) -> SlottedProbe& {
        return root.Add<SlottedProbe>(journal, name, slot);
    };
    add("scene checks", UpdateSlot::Default);
    add("network", UpdateSlot::Network);
    add("later checks", UpdateSlot::Default);
    add("replay", UpdateSlot::Playback);
    add("gymnast", UpdateSlot::Input);
    engine.Simulate(0.01);
    EXPECT_THAT(journal, ElementsAre("gymnast", "network", "replay", "scene checks", "later checks"));

    journal.clear();
    add("newest input", UpdateSlot::Input);
    engine.Simulate(0.01);
    // A latecomer joins the end of its own slot: behind "gymnast", yet ahead of "network", which
    // was enabled earlier.
    EXPECT_THAT(journal, ElementsAre("gymnast", "newest input", "network", "replay", "scene checks", "later checks"));
}

TEST_F(ObjectsTest, ARoutineStopsWhenItsObjectIsDeactivated) {
    Probe& probe = AddProbe();
    const Routine routine = probe.StartRoutine(probe.TickEverySecond());
    engine.Advance(2.5);
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    engine.Advance(2);

    EXPECT_FALSE(routine.IsRunning());
    // The ticks fall at seconds 1 and 2. Reactivating enables the probe again but repeats no start
    // and revives no routine, so two more seconds add no tick.
    EXPECT_THAT(journal, ElementsAre("a tick", "a tick", "a disable", "a enable"));
}

TEST_F(ObjectsTest, ATaskOutlivesItsComponentSafely) {
    Probe& probe = AddProbe();
    probe.ReportLater();
    probe.Object().Destroy();
    engine.Advance(1);
    EXPECT_THAT(journal, ElementsAre("a disable", "a destroy", "a gone"));
}

TEST_F(ObjectsTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Stale : Component {
        void Update() override { target->SetActive(false); }
        Ref<SceneObject> target;
    };
    const LogCapture log;
    SceneObject& object = SceneObject::Create("Object");
    object.Add<Stale>();
    // Added after Stale, whose target is never set, so that it updates after the failure within
    // the same frame.
    const Counter& counter = object.Add<Counter>();
    engine.Advance(Time::Step);

    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("does not exist")));
    EXPECT_EQ(counter.frames, 1);
}

TEST_F(ObjectsTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.CreateChild("Child");
    child.SetLocalPosition({0, 0, 1});
    const uint32_t version = child.PoseVersion();
    parent.SetPose({1, 2, 3}, Math::Euler(0, 90, 0));
    parent.SetLocalScale(Vector3(2));
    EXPECT_NE(child.PoseVersion(), version);
    // Scale, turn, then move: (0, 0, 1) doubles to (0, 0, 2), the 90 degree turn makes it (2, 0,
    // 0), and adding (1, 2, 3) gives (3, 2, 3).
    EXPECT_LT(glm::distance(child.Position(), Vector3(3, 2, 3)), 1e-5);

    child.SetParent(nullptr);
    EXPECT_THAT(parent.Children(), IsEmpty());
    EXPECT_LT(glm::distance(child.LocalPosition(), Vector3(3, 2, 3)), 1e-5);
}

}  // namespace
