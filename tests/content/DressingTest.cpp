/*
 * Plays a TestPark in many states and checks that what matters stays visible and that the guide's
 * places and words fit their surroundings. Most checks put the player or the camera somewhere, let
 * time run and then measure. Screen checks project shapes to pixels and compare rectangles. Sight
 * checks follow a segment from the camera to a point, trying a mesh's box before its triangles, so
 * that drawn things without a collider count too. Many tests also assert that the situation came
 * about at all, since a check over nothing would pass.
 */
#include <gtest/gtest.h>

#include "content/scenes/ParkLayout.h"
#include "content/templates/TicketCounter.h"
#include "content/templates/Zone.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Input.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/attractions/Attraction.h"
#include "game/attractions/AttractionTasks.h"
#include "game/attractions/rides/RideController.h"
#include "game/foundation/camera/CameraManager.h"
#include "game/foundation/widgets/ProximityPopup.h"
#include "game/gathering/nodes/HittableObject.h"
#include "game/gathering/nodes/LevelNotice.h"
#include "game/gathering/player/PlayerController.h"
#include "game/progression/tasks/NPCTaskSystem.h"
#include "game/progression/tasks/TaskIds.h"
#include "services/local/HouseAdView.h"
#include "support/ShownWhole.h"
#include "support/TestPark.h"

namespace fairgrove {
namespace {

// Names a collider for a failure message by its node, its parent and the middle of its bounds on
// the ground, as many nodes share a name.
std::string PathOf(const Collider& collider) {
    const Node& node = collider.GetNode();
    const Vec3 at = collider.WorldBounds().center;
    return fmt::format("{} of {} at {:.1f}, {:.1f}", node.name, node.Parent() ? node.Parent()->name : "",
                       at.x, at.z);
}

bool HasBuildingSite(const Node& ground) { return ground.Find("BuildingSite")->IsActive(); }

TEST(Dressing, ABuildingSiteGivesWayToWhatItStoodFor) {
    // At this level the electronics machine is out and the nuts and bolts machine is not, which
    // gives one yard of each kind.
    TestPark park({.level = 5, .counter = true, .task = "none"});
    EXPECT_FALSE(HasBuildingSite(park.Find("CounterSite")));
    EXPECT_FALSE(HasBuildingSite(*park.Find("Metal_To_Electronics").Parent()));
    EXPECT_TRUE(HasBuildingSite(*park.Find("Metal_To_NutsBolts").Parent()));
}

// Checks both reasons for him to speak: the player being near, and the camera being turned on him.
TEST(Dressing, TheGuideSpeaksWithinTheScreenWhenHeIsNearOrPointedOut) {
    TestPark park;
    Node& guide = park.Find("Guide");
    Node& panel = *guide.Find("Bubble");
    park.StandAt(guide.Position() + Vec3(-5, 0, -2), 3s);
    ASSERT_TRUE(panel.IsActive());
    // The player is 5 m to his west, so he appears right of the middle and his card has to shift
    // left to stay on the screen.
    EXPECT_LT(panel.Children()[1]->Get<RectTransform>()->anchoredPosition.x, -20);

    // Too far off for him to speak, so that the bubble seen after the preview is due to the camera
    // alone.
    park.StandAt(guide.Position() + Vec3(4, 0, 12), 1s);
    EXPECT_FALSE(panel.IsActive());
    CameraManager::instance->Preview(&guide);
    park.Run(1s);
    EXPECT_TRUE(panel.IsActive());
}

TEST(Dressing, TheGuideSpeaksWholeAtTheScreensEdgeWithTheTailUnderTheBubble) {
    TestPark park;
    Node& guide = park.Find("Guide");
    Node& panel = *guide.Find("Bubble");
    const float width = Screen::Get().size.x;
    // Offsets from the guide to the player: (-6, 0, 0) puts the guide 6 m east of the player,
    // towards the right edge. Both edges are tried, straight across and at a slant.
    for (const Vec3 away : {Vec3(-6, 0, 0), Vec3(6, 0, 0), Vec3(-5.5f, 0, -2.5f), Vec3(5.5f, 0, 2)}) {
        SCOPED_TRACE(fmt::format("{} m east of the player", -away.x));
        park.StandAt(guide.Position() + away, 3s);
        ASSERT_TRUE(panel.IsActive());
        // His feet must be on the screen, or the bubble's place would prove nothing.
        const float feet = Camera::Main()->WorldToScreen(guide.Position()).x;
        ASSERT_GT(feet, 0);
        ASSERT_LT(feet, width);
        const Rect bubble = panel.Children()[1]->Get<RectTransform>()->ScreenRect();
        EXPECT_GE(bubble.min.x, 0);
        EXPECT_LE(bubble.max.x, width);
        // Children 0 and 2 of the panel are the diamonds that form the tail; child 1 is the card.
        for (const int tail : {0, 2}) {
            const Rect diamond = panel.Children()[tail]->Get<RectTransform>()->ScreenRect();
            // The tail moves with the guide while the card is held within the screen, so near an
            // edge the tail could stick out past the card's side.
            EXPECT_GT(diamond.min.x, bubble.min.x);
            EXPECT_LT(diamond.max.x, bubble.max.x);
        }
    }
}

TEST(Dressing, TheGuidesBubbleKeepsClearOfTheTaskCardAndTheTipBar) {
    struct Case {
        Vec2 screen;
        Vec3 away;  ///< From the guide to what the camera shows.
    };
    // Two upright screens and one wide one, each with a distance that suits its view.
    for (const auto [screen, away] : {Case{{540, 960}, {0, 0, -6.4f}}, Case{{412, 915}, {1.5f, 0, -6}},
                                      Case{{1280, 720}, {0, 0, -6.2f}}}) {
        SCOPED_TRACE(fmt::format("{}x{}, {} m north of what the camera shows", screen.x, screen.y, -away.z));
        // A task whose card has a row of chips, and is the taller for it.
        TestPark park({.wood = 25,
                       .metal = 15,
                       .plot = AreaStateType::Unlocked,
                       .task = "build_boat_ride",
                       .screen = screen});
        Node& guide = park.Find("Guide");
        Node& panel = *guide.Find("Bubble");
        // The camera is pointed at a place near him, as it is when a task begins.
        CameraManager::instance->Preview(&park.app->Scene().AddChild("Spot", guide.Position() + away), 10);
        park.Run(3s);
        ASSERT_TRUE(panel.IsActive());
        const Rect bubble = panel.Children()[1]->Get<RectTransform>()->ScreenRect();
        // The task card's panel above and the banner of the HouseAdView, the two bands the bubble
        // must stay between.
        for (const Node* cover :
             {park.Find("TaskCard").Find("Panel"), FindFirst<HouseAdView>()->banner->Children()[0]}) {
            // A hidden cover would make the comparison empty.
            ASSERT_TRUE(cover->IsActiveInHierarchy());
            const Rect band = cover->Get<RectTransform>()->ScreenRect();
            // Only the heights are compared, so the bubble may not lie level with a band even
            // where it would pass beside it.
            EXPECT_FALSE(bubble.OverlapsInY(band)) << cover->name << " " << band.min.y << ".." << band.max.y
                                                   << " bubble " << bubble.min.y << ".." << bubble.max.y;
        }
    }
}

TEST(Dressing, TheGuideSpeaksWholeAtTheScreensEdgeWhenThePlaceBesideHimIsPointedOut) {
    struct Case {
        Vec2 screen;
        float east;  ///< Of what the camera shows: as far as he can be and still be seen.
    };
    for (const auto [screen, east] :
         {Case{{540, 960}, -5.8f}, Case{{540, 960}, 5.8f}, Case{{412, 915}, -4.5f}, Case{{412, 915}, 4.5f}}) {
        SCOPED_TRACE(fmt::format("{} wide, {} m east of what the camera shows", screen.x, east));
        TestPark park({.screen = screen});
        Node& guide = park.Find("Guide");
        Node& panel = *guide.Find("Bubble");
        // With `east` at -5.8 the spot lies 5.8 m to his east, so he is seen near the left edge.
        CameraManager::instance->Preview(
            &park.app->Scene().AddChild("Spot", guide.Position() - Vec3(east, 0, 0)), 10);
        park.Run(3s);
        ASSERT_TRUE(panel.IsActive());
        // Guards the distances above: were he out of sight, a bubble within the screen would say
        // nothing about the edge.
        const float feet = Camera::Main()->WorldToScreen(guide.Position()).x;
        ASSERT_GT(feet, 0);
        ASSERT_LT(feet, screen.x);
        const Rect bubble = panel.Children()[1]->Get<RectTransform>()->ScreenRect();
        EXPECT_GE(bubble.min.x, 0);
        EXPECT_LE(bubble.max.x, screen.x);
    }
}

/// The box around the player's meshes on the screen, helmet and all.
Rect BodyOnScreen(const TestPark& park) {
    // Starts inside out, so that the first corner sets both ends. With no visible part it stays
    // so.
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const MeshRenderer* part : park.Player().GetNode().GetAllInChildren<MeshRenderer>()) {
        // Parts that are switched off or have no mesh take up no room on the screen.
        if (!part->GetNode().IsActiveInHierarchy() || !part->mesh) continue;
        const Bounds box = part->mesh->BoundsAt(part->GetNode().WorldMatrix());
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the sides: corner 5, binary 101, gives (1, -1,
            // 1).
            const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            // Corners of boxes reach a little further than the meshes inside them, so the
            // rectangle is rather too large than too small, and a near miss may count as an
            // overlap.
            const Vec2 pixel = Camera::Main()->WorldToScreen(box.center + sign * box.extents);
            rect.min = glm::min(rect.min, pixel);
            rect.max = glm::max(rect.max, pixel);
        }
    }
    return rect;
}

/// The guide's bubble as the player sees it: where its card and its tail are, and how strongly it shows.
struct Bubble {
    // Card and tail together, measured even while the bubble is hidden.
    Rect rect;
    float alpha = 0;  ///< 0 when it is not shown at all.

    explicit Bubble(const Node& guide) {
        const Node& panel = *guide.Find("Bubble");
        rect = panel.Children()[1]->Get<RectTransform>()->ScreenRect();
        for (const int tail : {0, 2}) {
            const Rect diamond = panel.Children()[tail]->Get<RectTransform>()->ScreenRect();
            // Grows the card's rectangle until it holds both diamonds.
            rect = {glm::min(rect.min, diamond.min), glm::max(rect.max, diamond.max)};
        }
        // A panel can be active and yet shrunk to almost nothing, which counts as hidden. One
        // without a CanvasGroup cannot be faded and counts as fully shown.
        if (panel.IsActiveInHierarchy() && panel.LocalScale().x > 0.01f)
            alpha = panel.Get<CanvasGroup>() ? panel.Get<CanvasGroup>()->alpha : 1;
    }
};

// Walks the player past the guide one fixed step at a time and looks at the bubble after each, so
// that a single bad frame is found.
TEST(Dressing, TheGuidesBubbleNeverHidesThePlayerAndSettlesWhereHeStops) {
    struct Case {
        const char* way;
        Vec3 from, to;  ///< From the guide, walked at the player's pace.
    };
    for (const auto& [way, from, to] : {Case{"behind him, to the east", {-4, 0, 2.5f}, {4, 0, 2.5f}},
                                        Case{"behind him, to the west", {4, 0, 1.5f}, {-4, 0, 1.5f}},
                                        Case{"up to him from behind", {0.4f, 0, 7}, {0.4f, 0, 1.2f}},
                                        Case{"past him to the north", {-1, 0, -3}, {-1, 0, 5}}}) {
        SCOPED_TRACE(way);
        TestPark park({.plot = AreaStateType::RideConstructed, .task = "build_ticketing_counter"});
        const Node& guide = park.Find("Guide");
        park.StandAt(guide.Position() + from, 3s);
        // At 5 m/s a way of 8 m takes 1.6 s, which is then divided into fixed steps.
        const int frames = RoundToInt(glm::distance(from, to) / 5 / Time::kFixedDelta);
        int under = 0, shown = 0, hiding = 0, turns = 0;
        float before = Bubble(guide).alpha, falling = 0;
        for (int frame = 1; frame <= frames; ++frame) {
            // No time passes in StandAt itself; the one step after it is the frame that is
            // measured.
            park.StandAt(guide.Position() + glm::mix(from, to, static_cast<float>(frame) / frames), 0s);
            park.Step();
            const Bubble bubble(guide);
            // True also while the bubble is hidden, so `under` counts the frames on which it would
            // have been in the way.
            const bool covers = bubble.rect.Overlaps(BodyOnScreen(park));
            under += covers;
            shown += bubble.alpha == 1;
            hiding += covers && bubble.alpha > 0;
            // `exchange` hands back the alpha of the frame before and keeps the new one. Frames
            // without a change are passed over.
            if (const float change = bubble.alpha - std::exchange(before, bubble.alpha); change != 0) {
                // A turn is a change in the opposite direction to the last one. For alphas 1, 0.5,
                // 0, 0, 0.5 there is one turn, at the end; the first change of all is not a turn,
                // as `falling` is still 0.
                turns += falling != 0 && (change < 0) != (falling < 0);
                falling = change;
            }
        }
        // This and the next check make sure that the way really puts the bubble to the test.
        EXPECT_GT(under, 0) << "the way never takes the player under the bubble";
        EXPECT_GT(shown, 0) << "the bubble never shows";
        EXPECT_EQ(hiding, 0) << "frames on which the bubble covers part of the player";
        // More turns would mean that it flickers as he passes.
        EXPECT_LE(turns, 2) << "it fades once out and once in";

        park.Run(1s);
        const float settled = Bubble(guide).alpha;
        // Having stopped, he must find it fully there or fully gone, not left half faded.
        EXPECT_TRUE(settled == 0 || settled == 1) << settled;
        for (int frame = 0; frame < 30; ++frame) {
            park.Step();
            // Standing at the border between hiding and showing must not make it swing to and fro.
            ASSERT_EQ(Bubble(guide).alpha, settled) << "on frame " << frame << " of standing still";
        }
    }
}

// Builds the counter by standing in its zone with enough wood and metal, then watches the bubble
// on each of 600 frames.
TEST(Dressing, TheGuidesBubbleNeverShowsUnderTheMaterialsWhileTheCameraPansToTheNextTask) {
    TestPark park(
        {.wood = 40, .metal = 30, .plot = AreaStateType::RideConstructed, .task = "build_ticketing_counter"});
    const Node& guide = park.Find("Guide");
    park.StandIn(park.Find("CounterBuildZone"), 0s);
    int shown = 0, under = 0;
    for (int frame = 0; frame < 600; ++frame) {
        park.Step();
        const Bubble bubble(guide);
        // `rect` is filled in even for a hidden bubble, so those frames have to be left out here.
        if (bubble.alpha == 0) continue;
        ++shown;
        // The holder must be shown as well, and either of the two is enough to count the frame.
        under += std::ranges::any_of(std::array{"woodHolder", "metalHolder"}, [&](const char* name) {
            const Node& holder = park.Find(name);
            return holder.IsActiveInHierarchy() &&
                   bubble.rect.Overlaps(holder.Get<RectTransform>()->ScreenRect());
        });
    }
    EXPECT_EQ(under, 0) << "frames on which the bubble shows under the wood or the metal";
    // Shows that the run got as far as the finished counter, after which the camera moves on. If
    // it had not, finding no overlap would mean little.
    EXPECT_TRUE(SavedPlayer().isTicketCounterEnabled) << "the counter is built";
    EXPECT_GT(shown, 0);
}

TEST(Dressing, TheGuideNeverStandsOnAPlaceToStand) {
    TestPark park({.level = 12, .allBuilt = true, .counter = true, .task = "none"});
    // Climbs from the guide to the top, so that the search below covers the zones of the whole
    // scene.
    const Node* root = &park.Find("Guide");
    while (root->Parent()) root = root->Parent();
    std::vector<const Node*> zones;
    for (const Collider* trigger : root->GetAllInChildren<Collider>()) {
        const Node& node = trigger->GetNode();
        // A place to stand is told from other colliders by its child named Mark.
        if (std::ranges::any_of(node.Children(), [](const Node* child) { return child->name == "Mark"; }))
            zones.push_back(&node);
    }
    // Fails when the search finds too few zones, for instance after the child is renamed, where
    // the loops would otherwise pass.
    ASSERT_GT(zones.size(), 20u);
    for (const auto& [task, point, speech] : Installer().npcSystem->tasks) {
        // Until a plot is cleared and built, none of its zones is there.
        if (task.starts_with("demolish_") || task.starts_with("build_")) continue;
        for (const Node* zone : zones) {
            // Heights are left out, as only the distance over the ground matters.
            const Vec3 apart = Flat(point->Position() - zone->Position());
            // Keeps him out of a square around the zone's middle, so enough distance along one
            // axis will do: 1.6 m east and 0 north passes, 1.4 m each way does not.
            EXPECT_TRUE(std::abs(apart.x) > 1.5f || std::abs(apart.z) > 1.5f)
                << "For " << task << " the guide stands on " << zone->name;
        }
    }
}

// Checks each task's place for him, with everything built, against all colliders that are not
// triggers.
TEST(Dressing, TheGuideStandsInTheOpen) {
    TestPark park({.level = 12, .allBuilt = true, .counter = true, .task = "none"});
    for (const auto& [task, point, speech] : Installer().npcSystem->tasks) {
        // The second value holds half sizes, so the box reaches from 0.1 m to 1.7 m above his feet
        // and does not touch the ground he stands on.
        const Bounds feet{point->Position() + Vec3(0, 0.9f, 0), {0.3f, 0.8f, 0.3f}};
        for (const Collider* solid :
             Physics::OverlapBox(feet, Quat(1, 0, 0, 0), kAllLayers, Triggers::Ignore)) {
            if (solid->GetNode().Get<Rigidbody>()) continue;  // Characters come and go.
            ADD_FAILURE() << "For " << task << " the guide stands in " << solid->GetNode().name << " of "
                          << (solid->GetNode().Parent() ? solid->GetNode().Parent()->name : "");
        }
    }
}

/// Whether the segment from `from` to `to` passes through the triangle.
bool Crosses(Vec3 from, Vec3 to, const std::array<Vec3, 3>& corner) {
    // Solves `from + t * along = corner[0] + u * ab + v * ac` by the Möller–Trumbore method. For
    // corners (0,0,0), (1,0,0), (0,1,0) and a segment from (0.25, 0.25, 1) to (0.25, 0.25, -1),
    // `det` is 2, u and v are 0.25 and t is 0.5: it passes through.
    const Vec3 along = to - from, ab = corner[1] - corner[0], ac = corner[2] - corner[0];
    const Vec3 p = glm::cross(along, ac);
    const float det = glm::dot(ab, p);
    // The segment runs along the triangle's plane, or the triangle has no area. Either counts as a
    // miss, and the divisions below stay away from zero. The sign of `det` is not looked at, so
    // both faces count.
    if (std::abs(det) < 1e-9f) return false;
    const Vec3 s = from - corner[0];
    const float u = glm::dot(s, p) / det;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(along, q) / det, t = glm::dot(ac, q) / det;
    // u and v keep the point within the three sides. t excludes both ends, so a surface that just
    // touches the camera's or the target's point does not hide it.
    return u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1;
}

using Triangle = std::array<Vec3, 3>;

/// Those of the renderer's mesh, in world space.
std::vector<Triangle> TrianglesOf(const MeshRenderer& renderer) {
    // Each call transforms the whole mesh, so callers either keep the result or try the mesh's box
    // first.
    std::vector<Triangle> triangles;
    const Mat4& world = renderer.GetNode().WorldMatrix();
    const Mesh& mesh = *renderer.mesh;
    // Three indices make a triangle; an incomplete group at the end is left out.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Triangle& corners = triangles.emplace_back();
        for (int k = 0; k < 3; ++k)
            corners[k] = Vec3(world * glm::vec4(mesh.vertices[mesh.indices[i + k]].position, 1));
    }
    return triangles;
}

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(Vec3 from, Vec3 to, const Bounds& box) {
    // The part of the segment inside the box, as fractions of its length. Each axis can only
    // narrow it. On one axis, going from 0 to 10 through a box from 4 to 6 gives 0.4 to 0.6.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], along = to[axis] - from[axis];
        const float low = box.center[axis] - box.extents[axis], high = box.center[axis] + box.extents[axis];
        // The segment does not move along this axis, so dividing by `along` is out of the
        // question: it lies between the two faces all the way or misses the box.
        if (std::abs(along) < 1e-9f) {
            if (start < low || start > high) return false;
            continue;
        }
        const float a = (low - start) / along, b = (high - start) / along;
        // Going in the negative direction it meets the high face first, hence min and max rather
        // than a fixed order.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // Equality counts as a hit, since the box of a flat mesh may have no thickness and is then
    // entered and left at the same point.
    return enter <= leave;
}

/// What is drawn and stays put, such as lamps and bunting, whether or not anything solid goes with it.
struct Dressing {
    // Points into the running park, so a Dressing must not outlive it.
    const MeshRenderer* renderer;
    // In world space, like the triangles, and taken once: both hold only because the renderer does
    // not move.
    Bounds bounds;
    std::vector<Triangle> triangles;
};

// Gathers the shapes ahead of the many sight lines that are tried against them. Moving things are
// left out, as their stored triangles would soon be wrong.
std::vector<Dressing> DressingOf(const Node& root) {
    std::vector<Dressing> found;
    for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (renderer->isStatic && renderer->mesh && renderer->GetNode().IsActiveInHierarchy())
            found.push_back({renderer, renderer->mesh->BoundsAt(renderer->GetNode().WorldMatrix()),
                             TrianglesOf(*renderer)});
    }
    return found;
}

/// What is solid and not a character: scenery, attractions, machines.
std::vector<const Collider*> Scenery(std::span<Collider* const> found) {
    std::vector<const Collider*> solid;
    for (const Collider* collider : found) {
        // A Rigidbody marks a character. The ground is left out because it lies under everything
        // and would be reported everywhere.
        if (!collider->GetNode().Get<Rigidbody>() && collider->GetNode().name != "Ground")
            solid.push_back(collider);
    }
    return solid;
}

/// Whether anything drawn and still crosses the segment, which one.
const Dressing* InTheWay(std::span<const Dressing> dressing, Vec3 from, Vec3 to) {
    // The box is a cheap first test. The triangles decide, since the box around a string of
    // bunting is mostly air. The first thing found is returned, not the nearest.
    for (const Dressing& thing : dressing) {
        if (Crosses(from, to, thing.bounds) &&
            std::ranges::any_of(thing.triangles,
                                [&](const Triangle& corners) { return Crosses(from, to, corners); }))
            return &thing;
    }
    return nullptr;
}

// For each task's place, checks first that there is room around the guide, then that he can be
// seen from each spot where the player is likely to be at that time. Colliders are tried with a
// thick ray and drawn things with thin ones.
TEST(Dressing, TheGuideIsSeenFromThePlayCameraAndStandsClearOfTheScenery) {
    TestPark park({.level = 12, .allBuilt = true, .counter = true, .task = "none"});
    const VirtualCamera& play = *park.Find("Play camera").Get<VirtualCamera>();
    Camera& camera = *Camera::Main();
    const Node& places = park.Find("TaskPoints");
    // Gathered once for all tasks, as nothing in it moves while the loop runs.
    const std::vector<Dressing> dressing = DressingOf(park.app->Root());
    const auto& tasks = Installer().npcSystem->tasks;
    // Goes by index, because the place of the task before is needed too.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::string& task = tasks[i].taskId;
        const Vec3 feet = tasks[i].point->Position();
        // Until a wreck is cleared, what will be built there is not.
        const auto unbuilt = [&task](Vec3 at) {
            // True for a point on the plot whose wreck this task clears, with 0.1 m to spare. The
            // plot's `size.y` is its depth along z.
            return std::ranges::any_of(layout::kPlots, [&](const layout::Plot& plot) {
                return AttractionTasks::Of(plot.kind).demolish == task &&
                       std::abs(at.x - plot.center.x) < plot.size.x / 2 + 0.1f &&
                       std::abs(at.z - plot.center.z) < plot.size.y / 2 + 0.1f;
            });
        };
        // A wider box than his body, 1.4 m across, so that he does not stand right up against
        // anything. It too begins 0.1 m above the ground.
        const Bounds room{feet + kUp * 0.9f, {0.7f, 0.8f, 0.7f}};
        for (const Collider* solid :
             Scenery(Physics::OverlapBox(room, kNoRotation, kAllLayers, Triggers::Ignore))) {
            if (!unbuilt(solid->WorldBounds().center))
                ADD_FAILURE() << "For " << task << " the guide stands against " << PathOf(*solid);
        }
        // The play camera over the player, who may stand over him, at the task's place, or still where the
        // task before left him.
        std::vector<Vec3> stands{feet};
        // The first task has none before it, and a task may lack a place of its own; such entries
        // are null and are skipped.
        for (const Node* place : {places.Find(task), i > 0 ? places.Find(tasks[i - 1].taskId) : nullptr}) {
            if (place) stands.push_back(Flat(place->Position()));
        }
        for (const Vec3 stand : stands) {
            const Vec3 eye = stand + play.follow.followOffset;
            // The camera is posed by hand and no step is run after it, so the projection below
            // uses exactly this view.
            camera.GetNode().SetPose({eye, LookRotation(stand + play.hardLookAt.lookAtOffset - eye)});
            const Vec3 seen = camera.WorldToScreen(feet + kUp);
            // From here he is out of the picture, behind the camera or past an edge of the 540 by
            // 960 screen, so there is nothing that could hide him.
            if (seen.z <= 0 || seen.x < 0 || seen.x > 540 || seen.y < 0 || seen.y > 960) continue;
            for (const float height : {0.6f, 1.1f, 1.6f}) {
                const Vec3 body = feet + kUp * height;
                std::array<Hit, 16> hits;
                // A ball rather than a line, so that something which hides a good part of him
                // counts even if it misses his middle. Its centre stops one radius short of the
                // body, which brings its front just up to him.
                const int count = Physics::SphereCast({eye, glm::normalize(body - eye)}, 0.3f,
                                                      glm::distance(eye, body) - 0.3f, kAllLayers, hits);
                std::vector<Collider*> found;
                // Only the first `count` entries of the array are filled.
                for (int k = 0; k < count; ++k) found.push_back(hits[k].collider);
                for (const Collider* solid : Scenery(found)) {
                    // An unseen wall keeps people off what is behind it, such as the coaster's field.
                    if (!unbuilt(solid->WorldBounds().center) && solid->GetNode().name != "Wall")
                        ADD_FAILURE() << "For " << task << " the guide is hidden at " << height << " m by "
                                      << PathOf(*solid) << " from over " << stand.x << ", " << stand.z;
                }
            }
            // Lamps, bunting and the like have no collider that reaches so high, or none at all. He is
            // about as wide as this with his arms, and his hat comes to 2 m.
            for (const Vec2 point : {Vec2(0, 0.3f), Vec2(-0.35f, 0.9f), Vec2(0.35f, 0.9f), Vec2(0, 1.2f),
                                     Vec2(-0.3f, 1.5f), Vec2(0.3f, 1.5f), Vec2(0, 2)}) {
                // The points spread only sideways and upwards, as the flat outline that the play
                // camera sees.
                if (const Dressing* thing = InTheWay(dressing, eye, feet + Vec3(point.x, point.y, 0))) {
                    ADD_FAILURE() << "For " << task << " the guide is hidden at " << point.y << " m by "
                                  << thing->renderer->GetNode().name << " at "
                                  << fmt::format("{:.1f}, {:.1f}", thing->bounds.center.x,
                                                 thing->bounds.center.z)
                                  << " from over " << stand.x << ", " << stand.z;
                    // One report for this stand is enough; the next stand is still tried.
                    break;
                }
            }
        }
    }
}

TEST(Dressing, EveryLineOfTheGuideFitsHisBubble) {
    TestPark park;
    NPCTaskSystem& guide = *Installer().npcSystem;
    Text& label = *guide.dialogueUI;
    for (const auto& [task, point, speech] : guide.tasks) {
        label.text = speech;
        // The layout is rebuilt before measuring, so that the sizes compared belong to this line
        // and not to the one before.
        RectOf(label).RebuildLayout();
        EXPECT_LE(label.PreferredSize().y, RectOf(label).Size().y) << task << ": " << speech;
    }
}

// Compares letter by letter, so the speech has to be put in lower case first, as the test below
// does.
bool Says(std::string_view speech, std::string_view words) { return speech.find(words) != speech.npos; }

/// The nearest tree or rock pile of that type that the player's level lets him take from.
std::optional<Vec3> NearestOpen(ResourceType type, Vec3 from) {
    // Stays empty when nothing of the type is open. The player's level is read from the current
    // save, so the answer is that of the park now running.
    std::optional<Vec3> nearest;
    for (const HittableObject* node : FindAll<HittableObject>()) {
        const Vec3 at = Flat(node->GetNode().Position());
        if (node->objectType != type || node->requiredPlayerLevel > SavedPlayer().xpLevel) continue;
        if (!nearest || glm::distance(at, from) < glm::distance(*nearest, from)) nearest = at;
    }
    return nearest;
}

// Wherever a line tells the player to chop or mine and the nearest source is not close by, the
// line must name a landmark, and the source must lie near that landmark.
TEST(Dressing, TheGuideSaysWhereToChopAndMineWhenNoTreeOrRockIsAtHand) {
    struct Landmark {
        std::string_view words;
        Vec3 spot;
    };
    const Vec3 boat = layout::PlotOf(ObjectName::BoatRide).center;
    // Across from the boat ride is its middle mirrored over x = 0: a ride at x = -12 gives x = 12
    // at the same z. A new wording in the dialogue needs an entry here.
    const Landmark landmarks[]{{"across from the boat ride", {-boat.x, 0, boat.z}}};
    const std::pair<std::string_view, ResourceType> gathering[]{{"chop", ResourceType::Wood},
                                                                {"mine", ResourceType::Metal}};
    // Within the first distance he need not say where; the second is how far from the named
    // landmark the source may be.
    constexpr float kAtHand = 8, kNear = 6;

    struct Line {
        std::string task, speech;
        int xpBefore;
    };
    // The lines are copied out as strings, because the park they come from is gone before the next
    // one is made.
    std::vector<Line> lines;
    {
        const TestPark park;
        const auto& entries = Installer().npcSystem->tasks;
        int xp = 0;
        for (const TaskData& task : Saved().taskDataSO->playerTaskData.tasks) {
            const auto entry = std::ranges::find(entries, task.taskID, &NPCTaskSystem::TaskEntry::taskId);
            const std::string speech = entry == entries.end() ? "" : ToLower(entry->dialogue);
            // Notes the XP before this task's own points are added, which is what the player has
            // when the line is spoken.
            if (Says(speech, "chop") || Says(speech, "mine")) lines.push_back({task.taskID, speech, xp});
            xp += task.points;
        }
    }
    // Without such lines the loop below would check nothing.
    ASSERT_FALSE(lines.empty());
    for (const Line& line : lines) {
        SCOPED_TRACE(line.task + ": " + line.speech);
        // The XP of the tasks before brings the level at which this one comes up.
        const TestPark park({.task = line.task, .edit = [xp = line.xpBefore](ScriptableManager& stores) {
                                 stores.playerData->PlayerData.xp = xp;
                             }});
        const Vec3 place = Flat(park.Find(line.task).Position());
        for (const auto& [verb, type] : gathering) {
            // A line may speak of both, and then each is checked by itself.
            if (!Says(line.speech, verb)) continue;
            const std::optional<Vec3> nearest = NearestOpen(type, place);
            ASSERT_TRUE(nearest) << "Nothing to " << verb << " at level " << SavedPlayer().xpLevel << ".";
            // Close enough to be seen from where he stands.
            if (glm::distance(*nearest, place) < kAtHand) continue;
            const auto named = std::ranges::find_if(
                landmarks, [&](const Landmark& landmark) { return Says(line.speech, landmark.words); });
            ASSERT_NE(named, std::end(landmarks)) << "He does not say where to " << verb << ".";
            EXPECT_LT(glm::distance(*nearest, Flat(named->spot)), kNear)
                << "The nearest place to " << verb << " is at " << nearest->x << ", " << nearest->z << ".";
        }
    }
}

// The rides in question stand between the camera and a stall behind them. Each stall's zones are
// tried in turn, then one spot before the ride.
TEST(Dressing, ATallRideFadesWhileThePlayerStandsOnTheZonesItHidesAndNotInFrontOfIt) {
    TestPark park({.level = 12, .allBuilt = true, .task = "none"});
    // Reads the fade of the first mesh in the ride's body, where 1 is solid.
    const auto fadeOf = [](ObjectName kind) {
        for (const RideController* ride : FindAll<RideController>()) {
            if (ride->objName == kind)
                return ride->GetNode().Find("Body")->GetInChildren<MeshRenderer>()->fade;
        }
        ADD_FAILURE() << NameOf(kind) << " is missing";
        // Reached only after the failure above; the value just gives the lambda something to
        // return.
        return 0.0f;
    };
    using enum ObjectName;
    // Each pair is a tall ride and the stall it hides.
    for (const auto& [tall, behind] : {std::pair(BoatRide, BalloonStand), {FerrisWheel, IceCreamStand}}) {
        const layout::Plot& plot = layout::PlotOf(behind);
        for (const Vec3 spot : {plot.BuildZone(), plot.QueueStart(), plot.ServiceZone(), plot.CashPile(),
                                plot.UpgradeZone(), plot.SpectateZone()}) {
            // The zones are offsets from the middle of their plot. The second gives the fade time
            // to take effect.
            park.StandAt(plot.center + spot, 1s);
            EXPECT_LT(fadeOf(tall), 1)
                << NameOf(tall) << " over " << NameOf(behind) << " at " << spot.x << ", " << spot.z;
        }
        // Makes sure the fade is tied to being hidden and not merely to being near.
        park.StandAt(layout::PlotOf(tall).center + layout::PlotOf(tall).ServiceZone(), 1s);
        EXPECT_EQ(fadeOf(tall), 1) << NameOf(tall) << " seen from in front";
    }
}

TEST(Dressing, AFadedAttractionKeepsItsFloorSolid) {
    TestPark park({.level = 12, .allBuilt = true, .task = "none"});
    for (const Attraction* attraction : FindAll<Attraction>()) {
        SCOPED_TRACE(NameOf(attraction->objName));
        const Node& body = *attraction->GetNode().Find("Body");
        // The node named Behind marks a spot from which the attraction is in the way.
        park.StandAt(Flat(body.Find("Behind")->Position()), 1s);
        float solidFloor = 0;  // The widest.
        for (const MeshRenderer* renderer : body.GetAllInChildren<MeshRenderer>()) {
            if (!renderer->mesh || !renderer->GetNode().IsActiveInHierarchy()) continue;
            const Bounds bounds = renderer->mesh->BoundsAt(renderer->GetNode().WorldMatrix());
            const float top = bounds.center.y + bounds.extents.y;
            // Only what rises above 1.5 m has to fade. Parts whose top lies between 0.7 m and 1.5
            // m may do either.
            if (top > 1.5f) {
                EXPECT_LT(renderer->fade, 1) << renderer->GetNode().name << " reaches " << top << " m";
            }
            if (top < 0.7f && renderer->fade == 1)
                solidFloor = std::max(solidFloor, 2 * std::min(bounds.extents.x, bounds.extents.z));
        }
        const Vec2 plot = layout::PlotOf(attraction->objName).size;
        // On a plot of 10 by 8 m the floor must be more than 4.8 m wide.
        EXPECT_GT(solidFloor, 0.6f * std::min(plot.x, plot.y));
    }
}

/// Whether a character's, whose nodes come and go.
bool IsOnSomebody(const Node& node) {
    // The body may sit on any node above the one that is drawn, so the climb goes from the node
    // itself to the top.
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at->Get<Rigidbody>()) return true;
    }
    return false;
}

/// The first that is drawn solid, is not on a character and hides `point` from the camera.
const MeshRenderer* SolidInFront(Vec3 point) {
    // Uses the camera as it is now, so the park must have run long enough for the view to settle.
    const Vec3 eye = Camera::Main()->GetNode().Position();
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        // What is faded or tinted with some transparency lets the player show through and does not
        // count.
        if (!renderer->mesh || renderer->fade < 1 || renderer->tint.a < 1 ||
            !renderer->GetNode().IsActiveInHierarchy() || IsOnSomebody(renderer->GetNode()))
            continue;
        // Tried first, as building the triangles of each mesh in the park would be slow.
        if (!Crosses(eye, point, renderer->mesh->BoundsAt(renderer->GetNode().WorldMatrix()))) continue;
        if (std::ranges::any_of(TrianglesOf(*renderer),
                                [&](const Triangle& corners) { return Crosses(eye, point, corners); }))
            return renderer;
    }
    return nullptr;
}

TEST(Dressing, ThePlayerIsSeenWhereverHeStandsBehindTheCounterOrOnThePlaza) {
    TestPark park({.level = 12, .allBuilt = true, .counter = true, .task = "none"});
    park.Find("SecondGateZone").SetActive(false);  // Its sign would stand in front of him.
    // The plaza spots are measured from its corner with the lowest x and z, the counter spots from
    // the counter's own place.
    const Vec3 counter = layout::kTicketCounter, plaza = OnGround(layout::kPlaza.min);
    const struct {
        const char* where;
        Vec3 at;
    } kSpots[] = {
        {"where the counter was built", layout::kCounterBuildZone},
        {"behind the desk", counter + kSpeedZone},
        {"at the second gate's zone", counter + kSecondGateZone},
        {"just behind the blue kiosk", counter + Vec3(3.9f, 0, 1.5f)},
        {"further behind the blue kiosk", counter + Vec3(3.9f, 0, 2.6f)},
        {"just behind the red kiosk", counter + Vec3(-3.9f, 0, 1.5f)},
        {"further behind the red kiosk", counter + Vec3(-4.4f, 0, 2.6f)},
        {"behind the red gate", counter + Vec3(-2.05f, 0, 1.2f)},
        {"behind the blue gate", counter + Vec3(2.05f, 0, 1.2f)},
        {"behind the income stand", plaza + Vec3(3.9f, 0, 9.3f)},
        {"behind the speed stand", plaza + Vec3(7.1f, 0, 9.3f)},
        {"behind the wood barrow", plaza + Vec3(1.7f, 0, 4.6f)},
        {"behind the metal barrow", plaza + Vec3(9.3f, 0, 4.6f)},
    };
    for (const auto& [where, at] : kSpots) {
        // Time for the camera to arrive and for things in front of him to fade.
        park.StandAt(at, 1s);
        // Read back from the player after that second, so the sight lines lead to where he really
        // is.
        const Vec3 feet = park.Player().GetNode().Position();
        // Three heights up the body; lower down he may be covered.
        for (const float height : {0.9f, 1.4f, 1.75f}) {
            if (const MeshRenderer* hider = SolidInFront(feet + kUp * height))
                ADD_FAILURE() << "Standing " << where << " the player is hidden at " << height << " m by "
                              << hider->GetNode().name << " of " << hider->GetNode().Parent()->name;
        }
        // What fades keeps its footing.
        for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
            // Floors are known by name, and they must stay solid at each of the spots.
            if (renderer->GetNode().name != "Floor") continue;
            EXPECT_EQ(renderer->fade, 1)
                << "Standing " << where << ", " << renderer->GetNode().Parent()->name;
        }
    }
}

TEST(Dressing, AComingMachinesSignIsSeenWholeOrNotAtAllFromTheHireStation) {
    for (const Vec2 screen : {Vec2(540, 960), Vec2(412, 915)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        // At this level some machines are still to come, so their signs are up.
        TestPark park({.level = 4, .task = "none", .screen = screen});
        park.StandIn(park.Find("HireStation"), 3s);
        int seen = 0;
        for (const MeshRenderer* sign : FindAll<MeshRenderer>()) {
            if (sign->GetNode().name != "Sign" || !sign->GetNode().IsActiveInHierarchy()) continue;
            const Bounds box = sign->mesh->BoundsAt(sign->GetNode().WorldMatrix());
            int inside = 0, corners = 0;
            for (const float x : {-1.0f, 1.0f}) {
                for (const float y : {-1.0f, 1.0f}) {
                    // The sign is taken as a flat board facing along z, so four corners at the
                    // middle of its depth describe it.
                    const Vec3 at = Camera::Main()->WorldToScreen(box.center + box.extents * Vec3(x, y, 0));
                    ++corners;
                    // A corner behind the camera can still project to a point within the screen,
                    // hence the test of z.
                    inside += at.z > 0 && at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y;
                }
            }
            seen += inside == corners;
            // Anything between none and all four corners means that an edge of the screen cuts the
            // sign.
            EXPECT_TRUE(inside == 0 || inside == corners)
                << "The sign at " << box.center.x << ", " << box.center.z << " shows " << inside
                << " corners";
        }
        // At least one sign must be seen whole, or the test would pass with all of them out of
        // view.
        EXPECT_GT(seen, 0);
    }
}

// Gathers the world labels once for each screen, then moves the player about and compares each
// label with the screen's edges and the pieces of the HUD.
TEST(Dressing, EveryWorldLabelShowsWholeOrNotAtAll) {
    // Where a new player saw one cut; the player stands on a grid round each place, 2 m apart.
    struct Case {
        const char* where;
        Vec3 center;
    };
    const Case cases[] = {
        {"south of the electronics yard, whose sign comes under the tickets counter", {7.5f, 0, 28}},
        {"by the coaster's wreck, where the next yard's sign meets the edge and the wood counter",
         {-6, 0, 38}},
        {"south of the coaster, where that sign comes up beside the task card", {-4, 0, 31}},
        {"on the plaza, by the wood offer and under the booster stands' signs", {5, 0, 23}},
        {"in the field south of the plaza, whence the booster stands' signs come up by the wallet counters",
         {8, 0, 13.5f}},
    };
    for (const Vec2 screen : {Vec2(540, 960), Vec2(412, 915)}) {
        TestPark park({.level = 4, .wood = 128, .metal = 64, .task = "none", .screen = screen});
        std::vector<std::pair<std::string, const Node*>> labels;
        for (const Canvas* face : FindAll<Canvas>()) {
            const Node& node = face->GetNode();
            // A coming sign is a canvas named Face on a node named Sign.
            if (node.name == "Face" && node.Parent()->name == "Sign")
                labels.emplace_back("a coming sign", &node);
        }
        ASSERT_EQ(labels.size(), 4u);
        for (const ProximityPopup* stand : FindAll<ProximityPopup>()) {
            if (stand->popupBack) labels.emplace_back(stand->GetNode().name + "'s sign", stand->popupBack);
        }
        // Inactive notices are gathered too, since they may come up later as the player moves.
        for (const LevelNotice* notice : FindAll<LevelNotice>(Inactive::Include))
            labels.emplace_back("a level notice", &notice->GetNode());
        for (const auto& [where, center] : cases) {
            // Five steps each way from -4 to 4 make 25 stands for a place; with five places and
            // two screens that is 250 stands.
            for (float east = -4; east <= 4; east += 2) {
                for (float north = -4; north <= 4; north += 2) {
                    const Vec3 at = center + Vec3(east, 0, north);
                    park.StandAt(at, 0.6s);
                    // Measured anew at each stand, because what the HUD shows can change with
                    // where the player is.
                    const std::vector<Rect> hud = HudPieces();
                    for (const auto& [label, node] : labels) {
                        // Empty when the label cannot be read at all, which is allowed. Otherwise
                        // CutOf must find nothing, and its text tells what cuts the label.
                        const std::optional<Rect> seen = ReadableAt(*node);
                        EXPECT_EQ(seen ? CutOf(*seen, screen, hud) : "", "")
                            << label << ", at " << screen.x << "x" << screen.y << " " << where
                            << ", the player at " << at.x << ", " << at.z;
                    }
                }
            }
        }
    }
}

// Samples the second gate's zone on a grid and counts the points that the counter covers.
TEST(Dressing, TheCounterLeavesTheSecondGatesZoneInSight) {
    TestPark park({.level = 6, .counter = true, .task = TaskIds::UpgradeTicketingCounter});
    const Vec3 eyeOffset = park.Find("Play camera").Get<VirtualCamera>()->follow.followOffset;
    Node& zone = park.Find("SecondGateZone");
    ASSERT_TRUE(zone.IsActiveInHierarchy());
    // Gathered once, as each of the 100 sample points is tried against all of them.
    std::vector<Triangle> triangles;
    for (const MeshRenderer* renderer : park.Find("TicketCounter").GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->GetNode().IsActiveInHierarchy()) continue;
        std::ranges::copy(TrianglesOf(*renderer), std::back_inserter(triangles));
    }
    constexpr int kSteps = 10;
    int hidden = 0;
    for (int row = 0; row < kSteps; ++row) {
        for (int column = 0; column < kSteps; ++column) {
            // The middle of each cell as a share of the zone, from -0.45 to 0.45: column 0 gives
            // 0.5 / 10 - 0.5 = -0.45.
            const Vec2 share = (Vec2(column, row) + 0.5f) / float(kSteps) - 0.5f;
            // Slightly above the ground, about where the zone's mark would be seen.
            const Vec3 ground = zone.Position() + OnGround(share * kZoneSize) + kUp * 0.06f;
            // The eye is set at the play camera's offset from each point, as though the camera
            // were following someone who stands right there.
            hidden += std::ranges::any_of(
                triangles, [&](const auto& corners) { return Crosses(ground + eyeOffset, ground, corners); });
        }
    }
    // A tenth of the zone, 10 points of 100, may be covered.
    EXPECT_LE(hidden, kSteps * kSteps / 10);
}

}  // namespace
}  // namespace fairgrove
