/*
 * Builds an operator who can be hired: a body with a figure, a trigger round it, a ground ring and
 * badge, and a price panel above. OperatorTemplate adds HelperNPC before the pieces it points to,
 * since AddPricePanel writes straight into it. The panel has a paid row and a free button in the
 * same strip of the card, so just one of the two holders should show at a time.
 */
#include "content/templates/Operator.h"

#include "content/clips/Characters.h"
#include "content/screens/Kit.h"
#include "content/templates/Figure.h"
#include "content/templates/FillBar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/attractions/operators/HelperNPC.h"
#include "game/foundation/utilities/Tags.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/foundation/widgets/WorldSpaceButton.h"

namespace fairgrove {

using namespace kit;

namespace {

Button& AddHireButton(Node& group, std::string name, Place place, std::string caption, Color color,
                      std::string icon) {
    // Read before icon is moved into TextButton, after which its content can't be relied on.
    // Whatever is not "ad" counts as a coin button.
    const bool isCoin = icon != "ad";
    Button& button = TextButton(group, std::move(name), place, std::move(caption), color, std::move(icon));
    button.GetNode().Add<WorldSpaceButton>().isCoin = isCoin;
    return button;
}

void AddPricePanel(HelperNPC& npc) {
    npc.uiCanvas = &WorldPanel(npc.GetNode(), "PricePanel", {0, 4.2f, -1}, {580, 260});
    npc.uiCanvas->Get<Canvas>()->sortOrder = 2;
    Node& card = Card(*npc.uiCanvas, Sized(580, 260)).GetNode();
    card.Add<KeepOnScreen>(290.0f);
    Label(card, At(kTop, {0, -22}, {520, 70}), "Hire an operator", Plain(46));

    // Two buttons of 260 and the gap of 14 take 534 of the 540.
    npc.adCashHolder = &Row(card, "Paid", At(kBottom, {0, 24}, {540, 130}), 14);
    npc.cointText =
        AddHireButton(*npc.adCashHolder, "HireWithCoins", Sized(260, 130), "", palette::go, "coin")
            .GetNode()
            .GetInChildren<Text>();
    AddHireButton(*npc.adCashHolder, "HireWithAd", Sized(260, 130), "FREE", palette::yellow, "ad");
    npc.freeHolder =
        &AddHireButton(card, "HireForFree", At(kBottom, {0, 24}, {380, 130}), "FREE", palette::go, "")
             .GetNode();
}

}  // namespace

void OperatorTemplate(Node& root) {
    constexpr float kGreetingRadius = 0.9f;
    root.name = "Operator";
    root.tag = tags::helper;
    root.Add<Rigidbody>();
    root.Add<Collider>(CapsuleShape{});
    AddFillBar(root);

    auto& npc = root.Add<HelperNPC>();
    npc.animator = &AddFigure(root, OperatorLook()).animator;
    AnimateAsOperator(*npc.animator);
    // This sphere, not the capsule added above, is what boxCollider points to.
    npc.boxCollider =
        &root.Add<Collider>(SphereShape{kGreetingRadius, {0, 0.8f, 0}}, Collider::Kind::Trigger);
    npc.zone = &root.AddChild("ForHire");
    // As wide as the trigger, 2 * 0.9 = 1.8, so the ring marks the ground that the trigger covers.
    Picture(GroundCanvas(*npc.zone, "Ring", Vec2(2 * kGreetingRadius)), Fill(),
            Rounded{kPill, palette::orange.WithAlpha(0.6f), 10, palette::white});
    Icon(
        Card(WorldPanel(*npc.zone, "Badge", {0, 2.6f, 0}, {76, 76}), Fill(), palette::cream, kPill).GetNode(),
        Fill(12), "helper");
    AddPricePanel(npc);
}

}  // namespace fairgrove
