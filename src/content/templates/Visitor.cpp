/*
 * Builds the visitors and the VIP on a common base. AddVisitor gives the root its body, figure,
 * navigation agent, props and bubbles, and stores pointers to them in VisitorAgent; the props and
 * bubbles start switched off. Visitor wraps that in a template for a given look. VipVisitor goes
 * on to raise the dial, lay a second fill over it, add a badge and hang an offer on the root, with
 * a button and a spoken prompt.
 */
#include "content/templates/Visitor.h"

#include "content/clips/Characters.h"
#include "content/models/Treats.h"
#include "content/screens/Kit.h"
#include "content/templates/Figure.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/entrance/visitors/VIPVisitorItem.h"
#include "game/entrance/visitors/VisitorAgent.h"
#include "game/foundation/utilities/Tags.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/foundation/widgets/WorldSpaceButton.h"

namespace fairgrove {
namespace {

using namespace kit;

constexpr Vec3 kOverHead{0, 2.45f, 0};
constexpr Vec2 kBubble{68, 68};

// Switches the node off and passes it on, so that it can wrap the call that makes it.
Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

/// Each bubble is a panel of its own, so that a visitor who shows none costs nothing.
Node& AddBubble(Node& root, std::string name, Vec2 size = kBubble) {
    return Hidden(WorldPanel(root, std::move(name), kOverHead, size));
}

Node& AddEmoji(Node& root, const std::string& icon) {
    Node& bubble = AddBubble(root, icon);
    Icon(bubble, Fill(), icon);
    return bubble;
}

// The inset of 10 leaves a rim of the card showing round the fill, which starts empty.
Image& AddDialFill(Node& dial, Color color) {
    Image& fill = Patch(dial, Fill(10), color);
    fill.fill = Image::Fill::Radial;
    fill.fillAmount = 0;
    return fill;
}

// An item's place in its list is its level, so the three lists have to be filled in step, from
// level 0 up.
void AddProps(VisitorAgent& visitor, Node& hand) {
    for (int level = 0; level < kTreatLevels; ++level) {
        visitor.baloonItem.push_back(&Hidden(AddModel(hand, "Balloon", Balloon(level)).GetNode()));
        visitor.popCornItem.push_back(
            &Hidden(AddModel(hand, "Popcorn", Popcorn(level), {0, 0.05f, 0.12f}).GetNode()));
        // Three models make up an ice cream, so they share a parent that shows or hides them
        // together.
        Node& iceCream =
            *visitor.iceCreamItem.emplace_back(&Hidden(hand.AddChild("IceCream", {0, 0, 0.08f})));
        AddModel(iceCream, "Cone", IceCreamCone(level));
        AddModel(iceCream, "Scoop", IceCreamScoop(level));
        AddModel(iceCream, "Sprinkles", IceCreamSprinkles(level));
    }
}

VisitorAgent& AddVisitor(Node& root, const Look& look, Vec2 dialSize) {
    root.tag = tags::visitor;
    root.Add<Rigidbody>();
    root.Add<Collider>(CapsuleShape{0.3f, 1.6f});
    const Figure figure = AddFigure(root, look);
    AnimateAsVisitor(figure.animator);

    auto& visitor = root.Add<VisitorAgent>();
    visitor.animator = &figure.animator;
    visitor.agent = &root.Add<NavMeshAgent>();
    visitor.agent->speed = 2.6f;
    AddProps(visitor, figure.rightHand);

    visitor.happyEmoji = &AddEmoji(root, "happy");
    visitor.sadEmoji = &AddEmoji(root, "sad");
    visitor.dialBg = &AddBubble(root, "Dial", dialSize);
    Card(*visitor.dialBg, Fill(), palette::cream, kPill);
    visitor.fillBar = &AddDialFill(*visitor.dialBg, palette::go);
    return visitor;
}

/// What the VIP says to a player who comes close. It can be tapped like the button.
void AddVipPrompt(Node& offer) {
    Node& near = offer.AddChild("VipPrompt");
    near.Add<Collider>(SphereShape{2.4f}, Collider::Kind::Trigger);
    Node& panel = Hidden(WorldPanel(near, "Speech", kOverHead, kBubble));
    near.Add<VIPVisitorItem>().canvas = &panel;
    // The let-in button is centred at 146 and 130 high, so it ends at 211. This one, centred at
    // 268 and 110 high, begins at 213, just above it.
    Node& speech = TextButton(panel, "VipSpeech", At(kCenter, {0, 268}, {400, 110}), "I pay 4x!",
                              palette::purple, "coin")
                       .GetNode();
    speech.Add<WorldSpaceButton>();
    speech.Add<KeepOnScreen>(200.0f);
}

}  // namespace

// The look is captured by value, so the template stays good after this call returns.
Template Visitor(int look) {
    return [look](Node& root) {
        root.name = "Visitor";
        AddVisitor(root, VisitorLook(look), kBubble);
    };
}

void VipVisitor(Node& root) {
    root.name = "VIP";
    VisitorAgent& vip = AddVisitor(root, VipLook(), {108, 108});
    // AddVisitor places the dial at kOverHead, where the emojis are too; this lifts it half a
    // metre clear of that point.
    vip.dialBg->SetLocalPosition(kOverHead + 0.5f * kUp);
    vip.vipTimerRadial = &AddDialFill(*vip.dialBg, palette::purple);
    // A little nearer to the camera than the dial, which it is drawn over.
    vip.vipIcon = &AddEmoji(root, "vip").SetLocalPosition(kOverHead + 0.53f * kUp);

    // The button and the prompt, with its trigger, are both under this node, so while it is off a
    // player who comes close sets off neither.
    vip.AdButton = &Hidden(root.AddChild("Offer"));
    Node& panel = WorldPanel(*vip.AdButton, "Button", kOverHead, kBubble);
    Button& letIn =
        TextButton(panel, "VipAd", At(kCenter, {0, 146}, {300, 130}), "LET IN", palette::yellow, "ad");
    letIn.onClick.Add(&vip, [&vip] { vip.OnADButtonClick(); });
    // The same 200 as the speech has, though this button's half width is 150, so that the two keep
    // to the same margin.
    letIn.GetNode().Add<KeepOnScreen>(200.0f);
    AddVipPrompt(*vip.AdButton);
}

}  // namespace fairgrove
