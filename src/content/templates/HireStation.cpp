/*
 * Sets up the yard where the player hires gatherers: a hut, a zone with the station on it, a
 * pop-up of offers and three workers at their homes. The buttons only report to the station, which
 * holds the pointers to the pop-up's parts and to the workers. The shared manager receives the
 * list of workers once it is complete.
 */
#include "content/templates/HireStation.h"

#include "content/clips/Characters.h"
#include "content/models/HireHut.h"
#include "content/screens/Kit.h"
#include "content/templates/Worker.h"
#include "content/templates/WorldButton.h"
#include "content/templates/Zone.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/foundation/utilities/Tags.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/gathering/helpers/HelperAgent.h"
#include "game/gathering/helpers/HelperTimerUI.h"
#include "game/gathering/helpers/ResourceHelperHanlder.h"
#include "game/monetisation/offers/DualOfferSwap.h"

namespace fairgrove {

using namespace kit;

namespace {

constexpr int kUnlockLevel = 4;
constexpr Vec3 kHut{0, 0, 2.4f};
/// Anything that leaves the zone shuts the pop-up, so it lies west of the gatherers' way to the grove.
constexpr Vec3 kZone{-1.3f, 0, -2.4f};
// Homes and trades are matched by index, so the lists must have the same length: the second
// gatherer stands at x = 0.9 and collects every kind. The pop-up's text states the number three
// separately.
constexpr Vec3 kHomes[] = {{-0.2f, 0, -0.1f}, {0.9f, 0, -0.3f}, {2, 0, -0.1f}};
constexpr CollectibleKind kTrades[] = {CollectibleKind::Wood, CollectibleKind::All, CollectibleKind::Metal};
constexpr Vec2 kButton{205, 130};

HelperAgent& AddGatherer(Node& home) {
    Node& character = home.AddChild("Gatherer");
    const Figure figure = AddWorker(character, GathererLook(), Rigidbody::Kind::Kinematic);
    AnimateAsGatherer(figure.animator);
    character.Add<NavMeshAgent>();
    auto& gatherer = character.Add<HelperAgent>();
    gatherer.hammer = &AddHammer(figure, 2);
    // The swing's animation decides when a hit lands: its "PerformHit" event, matched by name,
    // calls the gatherer.
    figure.animator.On("PerformHit").Add(&gatherer, [&gatherer] { gatherer.PerformHit(); });

    Node& panel = WorldPanel(character, "Countdown", {0, 2.35f, 0}, {220, 50});
    panel.Add<HelperTimerUI>().label = &Label(panel, Fill(), "", Outlined(38));
    return gatherer;
}

/// One face takes a ticket, the other is the store's endless hire.
void AddPaidChoices(Node& row, ResourceHelperHanlder& station) {
    // The group is 420 wide, two buttons of 205 and a gap of 10. The centres at 107.5 either side
    // of the middle leave 5 on each side of it.
    Node& faces = Group(row, "Faces", Sized(2 * kButton.x + 10, kButton.y));
    auto& offer = faces.Add<DualOfferSwap>();
    offer.useFrontCenter = false;
    offer.rightPos = {kButton.x / 2 + 5, 0};
    offer.leftPos = -offer.rightPos;
    offer.currentFront = DualOfferSwap::Face::Ad;
    offer.cashMode = DualOfferSwap::CashMode::IAP;
    offer.iapProductId = "gatherers_unlimited";
    offer.adBtn =
        &TextButton(faces, "HireForTicket", Sized(kButton.x, kButton.y), "1", palette::teal, "ticket");
    offer.cashBtn = &TextButton(faces, "HireNonstop", Sized(kButton.x, kButton.y), "Nonstop", palette::blue);
    // The advert has a button of its own, so this face asks for a ticket whether or not the player has one.
    for (Event<>* taken : {&offer.onAdExecute, &offer.onTicketExecute}) {
        taken->Add(&station, [&station] { station.OnTicketButtonPressed(); });
    }
    // A completed purchase reaches the station by a different call from the ticket, so the two
    // kinds of hire stay apart.
    offer.onIAPComplete.Add(&station, [&station] { station.OnIAPPurchasedButtonPressed(); });
}

void AddPopup(ResourceHelperHanlder& station) {
    constexpr Vec2 kPopupSize{685, 290};
    Node& panel = WorldPanel(station.GetNode(), "Panel", {-0.55f, 3.2f, 2.6f}, kPopupSize);
    panel.Get<Canvas>()->sortOrder = 1;
    // At scale zero the pop-up is there but cannot be seen until something scales it up.
    station.canvasObj = &Group(panel, "Popup", Sized(kPopupSize.x, kPopupSize.y)).SetLocalScale(0);
    station.canvasObj->Add<KeepOnScreen>(kPopupSize.x / 2);

    Node& card = Card(*station.canvasObj, Fill()).GetNode();
    Label(card, At(kTop, {0, -28}, {630, 80}), "Hire 3 gatherers for 2 minutes", Plain(40));
    Node& row = Row(card, "Buttons", At(kBottom, {0, 26}, {650, kButton.y}), 10);
    // This button, the gap of 10 and the pair of faces take 205 + 10 + 420 = 635 of the row's 650,
    // so a wider button needs a wider card.
    WorldAdButton(row, Sized(kButton.x, kButton.y));
    AddPaidChoices(row, station);
    station.canvasButtonsHolder = &card;

    // The notice is a sibling of the card, not its child, so the station can show one without the
    // other. Its text uses the same constant as the station's unlock level.
    Node& notice = Card(*station.canvasObj, At(kBottom, {0, 0}, {560, 110}), palette::cream, kPill).GetNode();
    Icon(notice, At(kLeft, {26, 0}, {70, 70}), "lock");
    Label(notice, Fill({104, 30, 0, 0}), "Gatherers at level " + std::to_string(kUnlockLevel), Plain(42));
    station.levelObject = &notice;
}

}  // namespace

void AddHireStation(Node& parent, Vec3 position, ResourceHelperManager& manager) {
    Node& yard = parent.AddChild("HireYard", position);
    MeshRenderer& hut = AddModel(yard, "Hut", HireHut(), kHut);
    hut.GetNode().layer = layers::obstruction;
    // The collider is larger than the hut, by 0.4 across and 1 in height, and the hut's layer is
    // the one for things that block the view.
    hut.GetNode().Add<Collider>(BoxShape{kHireHutSize + Vec3(0.4f, 1, 0.4f), {0, 1.6f, 0}});

    auto& station = AddZone(yard, "HireStation", kZone, "helper", palette::orange.Darker(0.25f))
                        .node.Add<ResourceHelperHanlder>();
    station.Manager = &manager;
    station.unlockLevel = kUnlockLevel;
    station.ticket = {{ResourceType::Tickets, 1}};
    AddPopup(station);

    for (std::size_t i = 0; i < std::size(kHomes); ++i) {
        // The half turn makes the gatherers face south, toward the zone and away from the hut.
        Node& home = yard.AddChild("Home", kHomes[i]).SetLocalRotation(Euler(0, 180, 0));
        station.helpers.push_back(
            {"gatherer_" + std::to_string(i + 1), &AddGatherer(home), &home, kTrades[i]});
    }
    // This must follow the loop, since it hands over the list as it then stands. It replaces
    // whatever list the manager had.
    manager.helpers = station.helpers;
}

}  // namespace fairgrove
