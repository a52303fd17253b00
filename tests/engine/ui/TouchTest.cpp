/*
 * Feeds touches, keys and the wheel into Input, one touch event per frame, and checks which
 * control reacts. Helpers build buttons, a joystick, world canvases and a scrolling list; buttons
 * write their names into clicks, so a test can compare both who was hit and in which order.
 * Rectangles without a position sit at the middle of the screen, which is why most touches go to
 * kMiddle, while kCorner misses them.
 */
#include "CanvasFixture.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace fairgrove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Touch::Phase;

constexpr Vec2 kMiddle{270, 480};
constexpr Vec2 kCorner{80, 100};

class Tappable : public Component {
public:
    Action onTap;

private:
    void OnTap() override { onTap(); }
};

class TouchTest : public CanvasFixture {
protected:
    TouchTest() { app.Scene().AddChild("camera").Add<Camera>(); }

    Button& AddButton(Node& parent, std::string name) {
        auto& button = AddRect(parent, {200, 200}).Add<Button>();
        button.onClick.Add(&button, [this, name] { clicks.push_back(name); });
        return button;
    }
    // The scale of 0.01 makes 200 units two world units wide. The depth runs along z, and a
    // negative one puts the canvas behind the camera.
    Node& AddWorldCanvas(float depth) {
        Node& node = AddRect(app.Scene(), {200, 200}).SetLocalPosition({0, 0, depth}).SetLocalScale(0.01f);
        return node.Add<Canvas>(Canvas::Mode::WorldOverlay).GetNode();
    }
    /// Its range is 50 pixels.
    Joystick& AddJoystick() {
        Node& area = AddRect(canvas, {1080, 1920});
        // The area stays inactive until both rectangles are assigned, so the joystick never
        // becomes active without its parts. Its range is half the background: 100 units, or 50
        // pixels.
        area.SetActive(false);
        auto& stick = area.Add<Joystick>();
        stick.background = AddRect(area, {200, 200}).Get<RectTransform>();
        stick.handle = AddRect(stick.background->GetNode(), {80, 80}).Get<RectTransform>();
        area.SetActive(true);
        return stick;
    }
    ScrollRect& AddList() {
        auto& list = AddRect(canvas, {600, 600}).Add<ScrollRect>();
        list.content = AddRect(list.GetNode(), {600, 2000}).Get<RectTransform>();
        // Hung by its top edge, the content rests at y = 0 when scrolled to the top, and y grows
        // as the list scrolls down.
        list.content->anchorMin = list.content->anchorMax = list.content->pivot = {0.5f, 1};
        return list;
    }
    void Do(Touch::Phase phase, Vec2 pixel = kMiddle, int finger = 0) {
        // The step follows at once, so a press and its release reach the app in different frames.
        Input::Get().touches.push_back({phase, pixel, finger});
        Step();
    }
    void Tap(Vec2 pixel = kMiddle) {
        Do(Down, pixel);
        Do(Up, pixel);
    }

    std::vector<std::string> clicks;
};

TEST_F(TouchTest, AButtonFiresOnlyWhenReleasedOnIt) {
    AddButton(canvas, "button");
    Do(Down);
    // A click needs both ends of the touch on the button: neither a release elsewhere, nor a press
    // that began elsewhere, nor a cancelled touch may fire it.
    Do(Up, kCorner);
    Do(Down, kCorner);
    Do(Up);
    Do(Down);
    Do(Cancel);
    Do(Down);
    EXPECT_THAT(clicks, IsEmpty());
    Do(Up);
    EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(TouchTest, ScreenComesBeforeWorldCanvasesThen3DButtonsThenTheJoystick) {
    Button& lower = AddButton(canvas, "lower");
    Button& upper = AddButton(canvas, "upper");
    Joystick& stick = AddJoystick();
    Button& near = AddButton(AddWorldCanvas(8), "near");
    Button& far = AddButton(AddWorldCanvas(9), "far");
    AddButton(AddWorldCanvas(-5), "behind the camera");
    // The box is nearer than both world canvases and still comes after them, so the kind of target
    // counts before the distance.
    Node& box = app.Scene().AddChild("box", {0, 0, 4});
    box.Add<Collider>(BoxShape{}, Collider::Kind::Tappable);
    box.Add<Tappable>().onTap = [this] { clicks.push_back("box"); };

    for (Node* taker : {&upper.GetNode(), &lower.GetNode(), &near.GetNode(), &far.GetNode(), &box}) {
        EXPECT_FALSE(stick.IsReachableAt(kMiddle));
        Tap();
        // Switching off whoever took the tap uncovers the next in line, and the joystick becomes
        // reachable when the last has gone.
        taker->SetActive(false);
    }
    EXPECT_THAT(clicks, ElementsAre("upper", "lower", "near", "far", "box"));
    EXPECT_TRUE(stick.IsReachableAt(kMiddle));
}

TEST_F(TouchTest, WhatCannotBeSeenLetsTheTouchThroughButWhatIsSwitchedOffKeepsIt) {
    AddButton(canvas, "below");
    auto& group = AddRect(canvas, {10, 10}).Add<CanvasGroup>();
    Button& above = AddButton(group.GetNode(), "above");

    // A button that is switched off swallows the tap, so the one below stays silent too.
    above.interactable = false;
    Tap();
    EXPECT_THAT(clicks, IsEmpty());

    above.interactable = true;
    // Alpha 0 and scale 0 both let a tap through, which gives the two clicks on the button below.
    group.alpha = 0;
    Tap();
    group.alpha = 1;
    group.GetNode().SetLocalScale(0);
    Tap();
    group.GetNode().SetLocalScale(1);
    Tap();
    EXPECT_THAT(clicks, ElementsAre("below", "below", "above"));
}

TEST_F(TouchTest, AButtonThatGoesAwayUnderTheFingerDoesNotFire) {
    AddButton(canvas, "below");
    Button& destroyed = AddButton(canvas, "destroyed");
    Button& hidden = AddButton(canvas, "hidden");
    Do(Down);
    // The touch belongs to the button that it went down on. When that button goes away, the
    // release must not pass to the one underneath, whether the button was hidden or, as in the
    // second round, destroyed.
    hidden.GetNode().SetActive(false);
    Do(Up);
    Do(Down);
    destroyed.GetNode().Destroy();
    Step();
    Do(Move, kMiddle + 1.0f);
    Do(Up);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(TouchTest, OneFingerSteersWhileAnotherTaps) {
    Joystick& stick = AddJoystick();
    AddButton(canvas, "button");
    Do(Down, kCorner);
    // The stick centres itself where the finger lands, so 25 of 50 pixels give half strength.
    Do(Move, kCorner + Vec2(25, 0));
    // The second point lies on the joystick's area away from the button; another finger there must
    // not take over the stick.
    for (const Vec2 pixel : {kMiddle, Vec2(500, 900)}) {
        Do(Down, pixel, 1);
        Do(Up, pixel, 1);
    }
    EXPECT_THAT(clicks, ElementsAre("button"));
    EXPECT_NEAR(glm::distance(stick.Direction(), {0.5f, 0}), 0, 1e-3f);

    // 400 pixels are far beyond the range, so the direction is cut to length 1.
    Do(Move, kCorner + Vec2(0, 400));
    EXPECT_NEAR(glm::distance(stick.Direction(), {0, 1}), 0, 1e-3f);
    Do(Up, kCorner);
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(TouchTest, TheFirstDragIsReportedOnceAndNotForATremble) {
    Joystick& stick = AddJoystick();
    int drags = 0;
    stick.onFirstDrag.Add(&stick, [&drags] { ++drags; });
    // A tremble of 3 pixels neither reports a drag nor uses up the one report; the first 30 pixels
    // do, and the next 30 add nothing.
    for (const auto& [pixels, expected] : {std::pair(3, 0), {30, 1}, {30, 1}}) {
        Do(Down);
        Do(Move, kMiddle + Vec2(pixels, 0));
        Do(Up);
        EXPECT_EQ(drags, expected);
    }
}

TEST_F(TouchTest, KeysPushTheStickUnlessAWindowCoversIt) {
    Joystick& stick = AddJoystick();
    // Two keys at once would give a length of about 1.41, so the diagonal has to be shortened to
    // 1.
    Input::Get().keys = {1, 1};
    EXPECT_NEAR(glm::length(stick.Direction()), 1, 1e-4f);
    AddRect(canvas, {1080, 1920}).Add<Image>().raycastTarget = true;
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(TouchTest, DraggingAListByAButtonScrollsAndCoastsInsteadOfClicking) {
    ScrollRect& list = AddList();
    Button& button = AddButton(list.content->GetNode(), "button");
    // The content's centre lies 1000 units below the list's top. Raised by 700, the button is 300
    // below it, which is the middle of the list and so under kMiddle.
    RectOf(button).anchoredPosition.y = 700;

    for (const bool interactable : {true, false}) {
        button.interactable = interactable;
        list.SetVerticalNormalizedPosition(1);
        Do(Down);
        // Five moves of 8 pixels make 80 units of finger travel. The check asks for more than 40,
        // and the 30 frames after the release must add more than 40 again.
        for (int i = 1; i <= 5; ++i) Do(Move, kMiddle + Vec2(0, 8 * i));
        const float released = list.content->anchoredPosition.y;
        EXPECT_GT(released, 40);
        Do(Up, kMiddle + Vec2(0, 40));
        Step(30);
        EXPECT_GT(list.content->anchoredPosition.y, released + 40);
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(TouchTest, TheWheelStopsAtAListsEndAndWhatIsScrolledOutTakesNoTouch) {
    ScrollRect& list = AddList();
    Button& button = AddButton(list.content->GetNode(), "button");
    // The button is on the screen but 700 units below the list's middle, while the list reaches
    // only 300 down, so it is clipped and takes no tap.
    Tap(ScreenPointOf(button.GetNode()));
    EXPECT_THAT(clicks, IsEmpty());

    Input::Get().pointer = kMiddle;
    Input::Get().wheel = -100;
    Step();
    // The scroll ends when the content's bottom meets the list's: 2000 - 600 = 1400.
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 1400);
}

TEST_F(TouchTest, ASliderFollowsTheFingerInWholeStepsUpToItsEnds) {
    auto& slider = AddRect(canvas, {400, 100}).Add<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.Add(&slider, [&values](float value) { values.push_back(value); });
    Do(Down);
    // The slider is 200 pixels wide for ten steps, so a step is 20 pixels. From 5 in the middle, 3
    // pixels change nothing and report nothing, 43 give 7.15 and so 7, and 250 either way stop at
    // the ends.
    for (const float pixels : {3, 43, 250, -250}) Do(Move, kMiddle + Vec2(pixels, 0));
    EXPECT_THAT(values, ElementsAre(5, 7, 10, 0));
}

}  // namespace
}  // namespace fairgrove
