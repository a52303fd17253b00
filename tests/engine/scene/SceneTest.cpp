/*
 * Pins down the order in which the scene runs hooks, routines, delayed calls, events and scene
 * changes. Probes and lambdas write into one shared list of calls, the App is stepped by fixed
 * amounts, and the list is compared with the exact sequence expected. Other tests check that
 * transforms, component lookup and statics hold no stale values after a change.
 */
#include <gmock/gmock.h>

#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/App.h"
#include "support/LogCapture.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;

struct Scene : testing::Test {
    /// Writes each of its hooks into `calls`.
    struct Probe : Component {
        explicit Probe(std::vector<std::string>& calls) : calls(calls) {}

        // Entries read "node.hook", so a test tells probes apart by the names of their nodes.
        void Note(const std::string& hook) { calls.push_back(GetNode().name + "." + hook); }
        void OnCreate() override { Note("create"); }
        void OnEnable() override { Note("enable"); }
        void OnStart() override { Note("start"); }
        void OnUpdate() override {
            // Written before the action runs, so whatever the action causes appears after this
            // update in the list.
            Note("update");
            if (onUpdate) onUpdate();
        }
        void OnDisable() override { Note("disable"); }

        std::vector<std::string>& calls;
        Action onUpdate;
    };

    Probe& AddProbe(const std::string& name) { return app.Scene().AddChild(name).Add<Probe>(calls); }
    Component& AddPlain() { return app.Scene().AddChild("plain").Add<Component>(); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) app.Step(0.1);
    }

    // Acts first and waits afterwards, so the action has already run once when Start returns. Both
    // parameters are taken by value and live in the coroutine's own frame, but anything the action
    // captures by reference must outlast the routine.
    static Routine Every(Wait wait, Action action) {
        for (;;) {
            action();
            co_await wait;
        }
    }

    // Declared before the App so that it is destroyed after it: probes hold a reference to this
    // list and may still write to it while the App shuts down.
    std::vector<std::string> calls;
    App app;
};

TEST_F(Scene, ATreeIsCreatedThenEnabledThenStartedInHierarchyOrder) {
    Node& root = app.Scene().Build([this](Node& node) {
        node.name = "a";
        node.Add<Probe>(calls);
        node.AddChild("b").Add<Probe>(calls);
    });
    // Build leaves the tree inactive, so no hook runs until the root is switched on.
    EXPECT_THAT(calls, ElementsAre());
    root.SetActive(true);
    Run(1);
    EXPECT_THAT(calls, ElementsAre("a.create", "b.create", "a.enable", "b.enable", "a.start", "b.start",
                                   "a.update", "b.update"));

    calls.clear();
    root.SetActive(false);
    root.SetActive(true);
    Run(1);
    // Switching off and on again repeats neither create nor start, which a component gets once.
    EXPECT_THAT(calls, ElementsAre("a.disable", "b.disable", "a.enable", "b.enable", "a.update", "b.update"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndDisablingDoesNot) {
    Probe& first = AddProbe("a");
    const Ref<Probe> doomed = &AddProbe("b");
    Probe& switchedOff = AddProbe("c");
    Run(1);
    // The first probe acts while the others still wait for their update. The destroyed one gets
    // its update and is disabled at the end of the frame, once, despite two requests. The disabled
    // one hears of it at once and misses its update.
    first.onUpdate = [&] {
        doomed->GetNode().Destroy();
        doomed->GetNode().Destroy();
        switchedOff.SetEnabled(false);
    };
    calls.clear();
    Run(1);
    EXPECT_THAT(calls, ElementsAre("a.update", "c.disable", "b.update", "b.disable"));
    EXPECT_FALSE(doomed);
}

TEST_F(Scene, AComponentThatThrowsIsLoggedAndTheFrameGoesOn) {
    const LogCapture log;
    // The throwing probe comes before the other in the hierarchy, so "b.update" proves that the
    // frame went on after the exception.
    AddProbe("a").onUpdate = [] { throw std::runtime_error("broken"); };
    AddProbe("b");
    Run(1);
    EXPECT_EQ(calls.back(), "b.update");
    EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(Scene, ARoutineStartsAtOnceAndStopsWithItsNodeButNotItsComponent) {
    Component& owner = AddPlain();
    int steps = 0;
    const RoutineHandle routine = owner.Start(Every(Seconds(0.2f), [&] { ++steps; }));
    EXPECT_EQ(steps, 1);
    owner.SetEnabled(false);
    Run(4);
    // With frames of 0.1 s the routine acts at 0, 0.2 and 0.4 s, three times in all, although its
    // component is disabled.
    EXPECT_EQ(steps, 3);
    // Switching the node off ends the routine for good, and switching it on again does not resume
    // it.
    owner.GetNode().SetActive(false);
    owner.GetNode().SetActive(true);
    Run(4);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Scene, ARoutineMayEndItselfInEveryWay) {
    using Ending = void (*)(Component&, RoutineHandle&);
    // The unary plus turns each lambda into a plain function pointer, since a braced list in a
    // range-for needs elements of one type.
    for (const Ending end : {+[](Component&, RoutineHandle&self) { self.Stop(); },
                             +[](Component&owner, RoutineHandle&) { owner.StopAllRoutines(); },
                             +[](Component&owner, RoutineHandle&) { owner.GetNode().SetActive(false); },
                             +[](Component&owner, RoutineHandle&) { owner.GetNode().Destroy(); }}) {
        Component& owner = AddPlain();
        RoutineHandle self;
        int steps = 0;
        self = owner.Start(Every(NextFrame(), [&] {
            // The first step runs inside Start, before its handle has been assigned to self, so an
            // ending can only be tried from the second. It is then called from within the routine
            // it ends, which must survive until it reaches its next wait.
            if (++steps == 2) end(owner, self);
        }));
        Run(4);
        EXPECT_EQ(steps, 2);
    }
}

Routine Nested(int depth, std::vector<std::string>& calls) {
    if (depth > 0) co_await Nested(depth - 1, calls);
    // Only depth 1 waits, and it does so after depth 0 has finished. "0" is therefore written
    // during Start, and "1" and "2" both come in the next frame, because returning to the outer
    // routine takes no frame of its own.
    if (depth == 1) co_await NextFrame();
    calls.push_back(std::to_string(depth));
}

TEST_F(Scene, ANestedRoutineCostsNoExtraFrame) {
    AddPlain().Start(Nested(2, calls));
    EXPECT_THAT(calls, ElementsAre("0"));
    Run(1);
    EXPECT_THAT(calls, ElementsAre("0", "1", "2"));
}

TEST_F(Scene, OnlyUnscaledWaitsRunWhilePlayIsPausedAndALongFrameIsCapped) {
    int scaled = 0, unscaled = 0;
    AddPlain().Start(Every(Seconds(0.2f), [&] { ++scaled; }));
    AddPlain().Start(Every(UnscaledSeconds(0.2f), [&] { ++unscaled; }));
    Time::SetScale(0);
    Run(4);
    // At scale 0 the scaled routine gets no further than its immediate first run, while the
    // unscaled one also acts at 0.2 and 0.4 s.
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 3);
    Time::SetScale(1);
    // Game time stood still until here, so the clock shows this frame alone: 60 seconds count as
    // 0.1.
    app.Step(60);
    EXPECT_NEAR(Time::Now(), 0.1, 1e-6);
}

TEST_F(Scene, ADelayedCallOutlivesDeactivationButNotItsOwner) {
    Component &hidden = AddPlain(), &destroyed = AddPlain();
    // All three calls are due after two frames. Deactivating the node does not cancel the first,
    // Stop cancels the second, and the third goes with its destroyed owner.
    hidden.Invoke(0.2f, [this] { calls.push_back("hidden"); });
    hidden.Invoke(0.2f, [this] { calls.push_back("cancelled"); }).Stop();
    destroyed.Invoke(0.2f, [this] { calls.push_back("destroyed"); });
    hidden.GetNode().SetActive(false);
    destroyed.GetNode().Destroy();
    Run(5);
    EXPECT_THAT(calls, ElementsAre("hidden"));
}

TEST_F(Scene, AnEventCallsThoseWhoListenedWhenRaisingBegan) {
    Event<> event;
    Object first, second;
    auto dying = std::make_unique<Object>();
    // During the first Raise this listener removes itself and the second, adds a new one and
    // destroys the third. The second is still called, because it was listening when the Raise
    // began, but a destroyed listener is not. The new one has to wait for the next Raise, where it
    // is alone.
    event.Add(&first, [&] {
        calls.push_back("first");
        event.Remove(&first);
        event.Remove(&second);
        event.Add(&first, [&] { calls.push_back("late"); });
        dying.reset();
    });
    event.Add(&second, [&] { calls.push_back("second"); });
    event.Add(dying.get(), [&] { calls.push_back("dead"); });
    event.Raise();
    event.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "second", "late"));
}

TEST_F(Scene, TransformsAreLeftHandedAndSurviveReparenting) {
    Node& parent =
        app.Scene().AddChild("parent", {1, 0, 0}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(2);
    Node& child = parent.AddChild("child", {0, 0, 1});
    // The child's offset of 1 along z is doubled by the scale and turned onto +x by the yaw of 90
    // degrees, which gives 1 + 2 = 3. A right-handed yaw about an upward axis gives the same sign
    // for z, so the round trip through Euler angles below adds its own check.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    parent.SetLocalPosition({1, 5, 0});
    child.SetParent(app.Scene());
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(Euler(20, -110, 35)), Vec3(20, -110, 35)), 1e-3f);
}

TEST_F(Scene, AWorldRotationAndScaleFollowEveryChangeAboveThem) {
    Node &top = app.Scene().AddChild("top"), &middle = top.AddChild("middle"),
         &other = app.Scene().AddChild("other");
    Node& child = middle.AddChild("child");
    other.SetLocalRotation(Euler(10, 0, 0)).SetLocalScale(Vec3(1, 1, 3));
    // The changes build on one another and depend on their order: the last one turns the node that
    // the child joined in the step before.
    const std::vector<std::pair<std::string, Action>> changes{
        {"top turns", [&] { top.SetLocalRotation(Euler(0, 90, 0)); }},
        {"top grows", [&] { top.SetLocalScale(Vec3(2, 1, 1)); }},
        {"middle turns and shrinks", [&] { middle.SetLocalRotation(Euler(0, 0, 30)).SetLocalScale(0.5f); }},
        {"child turns", [&] { child.SetLocalRotation(Euler(45, 0, 0)); }},
        {"child moves house", [&] { child.SetParent(other, false); }},
        {"its new parent turns", [&] { other.SetLocalRotation(Euler(0, -60, 0)); }},
    };
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        (void)child.Rotation(), (void)child.Scale();  // Whatever these remember must not outlive the change.
        apply();
        Quat rotation = kNoRotation;
        Vec3 scale(1);
        // Works out the expected values from local ones alone, climbing to the root, so nothing
        // that a node remembers can hide a stale result. Each parent's rotation goes on the left,
        // and scales multiply component by component without regard to rotation.
        for (const Node* node = &child; node; node = node->Parent()) {
            rotation = node->LocalRotation() * rotation;
            scale *= node->LocalScale();
        }
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // ignored.
        EXPECT_GT(std::abs(glm::dot(child.Rotation(), rotation)), 1 - 1e-6f);
        EXPECT_EQ(child.Scale(), scale);
    }
}

TEST_F(Scene, GetFindsAComponentByItsClassABaseOrAnInterfaceAsOftenAsAsked) {
    // Not a Component itself, so finding it means casting across from the component to another of
    // its bases.
    struct Marked {
        virtual ~Marked() = default;
    };
    struct Plain : Component {};
    struct Tagged : Component, Marked {};
    struct Special : Tagged {};

    Node &both = app.Scene().AddChild("both"), &plain = app.Scene().AddChild("plain"),
         &special = app.Scene().AddChild("special");
    Plain& plainOfBoth = both.Add<Plain>();
    Tagged& tagged = both.Add<Tagged>();
    Plain& onlyPlain = plain.Add<Plain>();
    Special& onlySpecial = special.Add<Special>();

    struct Row {
        const Node* node;
        const Plain* plain;
        const Tagged* tagged;
        const Special* special;
        const Marked* marked;
    };
    // Special derives from Tagged, so a search for Tagged or Marked must find it too, while a
    // search for Special must not return a mere Tagged.
    const std::vector<Row> rows{
        {&both, &plainOfBoth, &tagged, nullptr, &tagged},
        {&plain, &onlyPlain, nullptr, nullptr, nullptr},
        {&special, nullptr, &onlySpecial, &onlySpecial, &onlySpecial},
    };
    // The second round asks again of classes that did not match the first time.
    for (int round = 0; round < 2; ++round) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.node->name + " in round " + std::to_string(round));
            EXPECT_EQ(row.node->Get<Plain>(), row.plain);
            EXPECT_EQ(row.node->Get<Tagged>(), row.tagged);
            EXPECT_EQ(row.node->Get<Special>(), row.special);
            EXPECT_EQ(row.node->Get<Marked>(), row.marked);
        }
        EXPECT_THAT(app.Scene().GetAllInChildren<Marked>(),
                    ElementsAre(static_cast<Marked*>(&tagged), static_cast<Marked*>(&onlySpecial)));
    }
}

TEST_F(Scene, AHeldSceneReplacesTheOldOneOnlyWhenAllowedAndKeepsWhatAsked) {
    const auto scene = [this](const char* name) {
        return [this, name](Node& root) { root.AddChild(name).Add<Probe>(calls); };
    };
    app.SetScenes({scene("boot"), scene("game")});
    const Ref<Node> boot = app.Scene().Find("boot"), kept = &app.Scene().AddChild("kept");
    kept->KeepAcrossScenes();
    SceneLoad& load = app.LoadSceneAsync(1);
    load.allowActivation = false;
    Run(3);
    // The load halts at 0.9 for as long as activation is withheld, and no node of the new scene is
    // created.
    EXPECT_FLOAT_EQ(load.progress, 0.9f);
    EXPECT_THAT(calls, testing::Not(testing::Contains("game.create")));

    load.allowActivation = true;
    Run(1);
    // Once allowed, the new scene is created and gets its first update within a single frame. The
    // old one is gone by then, except for the node that asked to be kept.
    EXPECT_EQ(calls.back(), "game.update");
    EXPECT_FALSE(boot);
    EXPECT_TRUE(kept);
}

TEST(AppEnd, ResetsStaticsAndClocks) {
    // Being static, the variable outlives both Apps. The first run leaves 8 in it, so the second
    // finds 7 only if the value was reset in between.
    static AppStatic<int> value{7};
    for (int run = 0; run < 2; ++run) {
        App app;
        EXPECT_EQ(std::exchange(*value, 8), 7);
        EXPECT_EQ(Time::Frame(), 0);
        app.Step(0.1);
    }
}

}  // namespace
}  // namespace fairgrove
