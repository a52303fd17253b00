/*
 * Builds the panel that floats over a machine's input zone and binds its parts to a
 * UIConverterController. The body stacks three groups: the offer with its slider and button, the
 * countdown along the top, and the ways to finish early beneath that. They overlap, so what is
 * visible has to be switched through the pointers set here. A machine whose output is Tickets
 * counts as the arcade and gets its own caption, place, scale and waiting notice.
 */
#include "content/screens/MachinePanel.h"

#include "content/screens/Icons.h"
#include "content/screens/Kit.h"
#include "engine/ui/Slider.h"
#include "game/foundation/widgets/KeepOnScreen.h"
#include "game/gathering/converters/UIConverterController.h"

namespace fairgrove {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{600, 420};
constexpr Vec3 kAboveZone{0, 3.75f, 2.85f}, kArcadeShift{-1.6f, -0.3f, 0};
constexpr float kArcadeScale = 0.8f;

// The icon spans 10 to 86 units from the left, so the text's margin of 90 clears it.
Text& AddAmount(Node& parent, Place place, ResourceType type) {
    Node& chip = Patch(parent, place, palette::sand.Lighter(0.45f), 30).GetNode();
    Icon(chip, At(kLeft, {10, 0}, {76, 76}), IconOf(type));
    return Label(chip, Fill({90, 12, 0, 0}), "", Plain(54));
}

Slider& AddSlider(Node& parent, Place place) {
    auto& slider = Group(parent, "Amount", place).Add<Slider>();
    slider.fill = &Bar(slider.GetNode(), Sized(460, 36), palette::blue);
    const Rounded knob{kPill, palette::yellow, kOutline, palette::ink};
    // The knob goes on the track, the fill's parent, and so lies over the fill. The track's 460
    // units leave 70 free at either end of the 600-wide slider, room enough for half the knob, 39.
    slider.handle = &RectOf(Picture(*slider.fill->GetNode().Parent(), Sized(78, 78), knob));
    return slider;
}

void AddOffer(Node& root, UIConverterController& panel, ResourceType input, ResourceType output) {
    const bool isArcade = output == ResourceType::Tickets;
    Node& card = *(panel.infoParent = &Card(root, Fill()).GetNode());
    panel.fromText = &AddAmount(card, At(kTopLeft, {26, -26}, {236, 100}), input);
    Icon(card, At(kTop, {0, -46}, {60, 60}), "chevron").color = palette::slate;
    panel.ToText = &AddAmount(card, At(kTopRight, {-26, -26}, {236, 100}), output);
    panel.metalSlider = &AddSlider(root, At(kTop, {0, -128}, {kPanelSize.x, 130}));

    const Place action = At(kBottom, {0, 26}, {400, 130});
    panel.convertButton = &TextButton(root, "Convert", action, isArcade ? "PLAY" : "CONVERT");
    TextStyle warning = Wrapped(Plain(52));
    warning.color = palette::red;
    const std::string shortage = "Not enough " + std::string(NameOf(input));
    // Takes 140 to 390 units below the top, the same space as the slider and the button.
    panel.NotEnoughText = &Label(root, Fill({40, 40, 140, 30}), shortage, warning).GetNode();
    if (!isArcade) return;
    // In the same place as the button and wider than its 400 units, so it covers the button while
    // shown. For other machines `notReadyText` is left unset.
    panel.notReadyText = &CaptionedSlab(root, "NoVisitor", At(kBottom, {0, 26}, {540, 130}),
                                        "Waiting for a visitor", palette::slate, "visitor");
}

/// Low and wide, along the panel's top, so that the machine can be seen at work beneath it.
void AddCountdown(Node& root, UIConverterController& panel, ResourceType output) {
    Node& card = *(panel.timerHolder = &Card(root, At(kTop, {0, 0}, {kPanelSize.x, 112})).GetNode());
    panel.timerTotalConvertValue = &AddAmount(card, At(kLeft, {16, 0}, {190, 82}), output);
    panel.timeFillImage = &Bar(card, At(kit::kRight, {-24, 0}, {356, 64}));
    // Sits on the track and not on the fill, so that it lies over the colour and is centred on the
    // whole bar.
    panel.timerText = &Label(*panel.timeFillImage->GetNode().Parent(), Fill(), "", Outlined(44));
}

void AddFinishButtons(Node& root, UIConverterController& panel) {
    Node& holder =
        *(panel.timerReduceHolder = &Group(root, "Finish", At(kTop, {0, -120}, {kPanelSize.x, 130})));
    panel.freeReduceButton =
        &TextButton(holder, "FinishFree", Sized(440, 130), "Finish FREE", palette::go, "speed");
    // Shares the holder with the free button. Its contents take 150 + 10 + 180 + 10 + 245 = 595 of
    // the 600 units, so anything wider would spill over.
    Node& paid = *(panel.speedReduceButton = &Row(holder, "Paid", Fill(), 10));
    Label(paid, Sized(150, 110), "Finish now", Wrapped(Outlined(42)));
    const std::string price = std::to_string(UIConverterController::kGemsToFinish);
    Button& gems = TextButton(paid, "FinishGems", Sized(180, 130), price, palette::go, "gem");
    gems.onClick.Add(&panel, [&panel] { panel.OnGemButtonClick(); });
    Button& advert = TextButton(paid, "FinishAd", Sized(245, 130), "FREE", palette::yellow, "ad");
    advert.onClick.Add(&panel, [&panel] { panel.OnWatchVideo(); });
}

}  // namespace

UIConverterController& AddMachinePanel(Node& parent, Vec3 inputZone, ResourceType input,
                                       ResourceType output) {
    // The arcade's cabinet stands tall just east of its zone, and a panel like the others' would hide it:
    // this one is smaller and to the west, clear of the cabinet even on a narrow screen.
    const bool isArcade = output == ResourceType::Tickets;
    Node& root =
        WorldPanel(parent, "Panel", inputZone + kAboveZone + (isArcade ? kArcadeShift : Vec3(0)), kPanelSize);
    // Replaces the scale that WorldPanel set, so kWorldUnit has to be part of it: 0.0115 * 0.8 =
    // 0.0092.
    if (isArcade) root.SetLocalScale(kWorldUnit * kArcadeScale);
    root.Get<Canvas>()->sortOrder = 1;
    auto& panel = root.Add<UIConverterController>();
    panel.canvasGroup = &root.Add<CanvasGroup>();
    // The panel starts invisible although its node is active; raising the alpha shows it.
    panel.canvasGroup->alpha = 0;
    // It slides clear of the HUD's side columns, which would otherwise cover its edge on a narrow screen.
    Node& body = Group(root, "Body", Sized(kPanelSize.x, kPanelSize.y));
    body.Add<KeepOnScreen>(kPanelSize.x / 2);
    AddOffer(body, panel, input, output);
    AddCountdown(body, panel, output);
    AddFinishButtons(body, panel);
    return panel;
}

}  // namespace fairgrove
