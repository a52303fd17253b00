/*
 * Builds screens and world labels out of nodes, with one small function resting on another. A
 * `Place` from `At` or `Fill` carries the anchors and size, `Group` names a child and applies the
 * Place to it, and the pictures, labels and slabs add a component to that child. Nothing here
 * keeps state: callers hold the returned references and attach the click listeners. Later children
 * lie over earlier ones, so the order of calls inside a function is also the stacking order.
 */
#include "content/screens/Kit.h"

#include "game/foundation/hud/HiddenUnderDialogs.h"
#include "game/foundation/utilities/AdjustCanvas.h"
#include "game/foundation/utilities/SafeAreaAdjuster.h"
#include "game/foundation/widgets/FaceCamera.h"

namespace fairgrove::kit {
namespace {

constexpr float kSlabRadius = 38;
constexpr float kSlabLip = 14;  ///< The darker edge under a slab's face.

Node& AddCanvas(Node& parent, std::string name, Vec3 offset, Vec2 size, Canvas::Mode mode) {
    Node& node = parent.AddChild(std::move(name), offset).SetLocalScale(kWorldUnit);
    node.Add<RectTransform>().sizeDelta = size;
    node.Add<Canvas>(mode);
    return node;
}

Node& AddLayout(Node& parent, std::string name, Place place, LinearLayout::Direction direction,
                float spacing) {
    Node& node = Group(parent, std::move(name), place);
    node.Add<LinearLayout>(direction, spacing);
    return node;
}

}  // namespace

RectTransform& Place::ApplyTo(Node& node) const {
    auto& rect = node.GetOrAdd<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = sizeDelta;
    return rect;
}

// `offset` runs between matching anchor points and is converted to one for the centre.
// At(kTopLeft, {28, -28}, {140, 140}) adds (0.5, -0.5) * 140 and stores the position {98, -98}.
Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    // Pivoting on the centre lets anything pop, squash and spin in place.
    return {anchor, anchor, kCenter, offset + (kCenter - anchor) * size, size};
}

// The anchors span the parent, so `sizeDelta` is what the margins take off its size. Margins of 90
// left and 12 right make the rectangle 102 narrower and move its centre right by (90 - 12) / 2 =
// 39.
Place Fill(Padding m) {
    const Vec2 shift = Vec2(m.left - m.right, m.bottom - m.top) * 0.5f;
    return {kBottomLeft, kTopRight, kCenter, shift, {-m.left - m.right, -m.top - m.bottom}};
}

TextStyle Plain(float size, TextStyle::Align align) {
    return {.size = size, .color = palette::ink, .align = align};
}

TextStyle Outlined(float size, TextStyle::Align align) {
    return {.size = size,
            .color = palette::white,
            .align = align,
            .outline = 0.12f,
            .outlineColor = palette::ink};
}

TextStyle Wrapped(TextStyle style) {
    style.wrap = true;
    return style;
}

Node& ScreenCanvas(Node& parent) {
    Node& canvas = Group(parent, "Canvas", Sized(1080, 1920));
    canvas.Add<Canvas>();
    canvas.Add<AdjustCanvas>();
    return canvas;
}

Node& Group(Node& parent, std::string name, Place place) {
    return place.ApplyTo(parent.AddChild(std::move(name))).GetNode();
}

Node& SafeArea(Node& parent) { return Group(parent, "SafeArea").Add<SafeAreaAdjuster>().GetNode(); }

Node& Row(Node& parent, std::string name, Place place, float spacing) {
    return AddLayout(parent, std::move(name), place, LinearLayout::Direction::Row, spacing);
}

Node& Column(Node& parent, std::string name, Place place, float spacing) {
    return AddLayout(parent, std::move(name), place, LinearLayout::Direction::Column, spacing);
}

Image& Picture(Node& parent, Place place, Sprite sprite, Color tint) {
    return Group(parent, "Image", place).Add<Image>(std::move(sprite), tint);
}

// With an empty name the image gets an empty Sprite, so a caller such as RewardTile can keep the
// image and have it filled in later.
Image& Icon(Node& parent, Place place, std::string icon) {
    return Picture(parent, place, icon.empty() ? Sprite() : Sprite::Icon(std::move(icon)));
}

Image& Patch(Node& parent, Place place, Color color, float radius) {
    return Picture(parent, place, Rounded{radius}, color);
}

Sprite CardSprite(Color color, float radius) { return Rounded{radius, color, kOutline, palette::ink}; }

Image& Card(Node& parent, Place place, Color color, float radius) {
    return Picture(parent, place, CardSprite(color, radius));
}

Text& Label(Node& parent, Place place, std::string text, TextStyle style) {
    return Group(parent, "Label", place).Add<Text>(std::move(text), style);
}

// The track is the returned fill's parent. MachinePanel.cpp reaches it through `Parent()`, so no
// node may come between the two.
Image& Bar(Node& parent, Place place, Color color, Color track) {
    Image& fill = Patch(Patch(parent, place, track).GetNode(), Fill(), color);
    fill.fill = Image::Fill::Horizontal;
    fill.fillAmount = 0;
    return fill;
}

Node& RedDot(Node& parent) {
    const Rounded dot{kPill, palette::red, kOutline, palette::white};
    return Picture(parent, At(kTopRight, {14, 14}, {48, 48}), dot).GetNode();
}

Node& Slab(Node& parent, std::string name, Place place, Color color) {
    Node& slab = Card(parent, place, color.Darker(0.2f), kSlabRadius).GetNode();
    slab.name = std::move(name);
    // The bottom margin is 6 + 14 = 20 against 6 on the other sides, which leaves the darker card
    // showing as the lip. The radius shrinks by the outline's 6 to 32, so that the corners run
    // parallel.
    Patch(slab, Fill({kOutline, kOutline, kOutline, kOutline + kSlabLip}), color, kSlabRadius - kOutline);
    Patch(slab, {kTopLeft, kTopRight, kCenter, {0, -21}, {-48, 14}}, color.Lighter(0.38f));
    return slab;
}

Node& CaptionedSlab(Node& parent, std::string name, Place place, std::string caption, Color color,
                    std::string icon) {
    constexpr float kIconSize = 68, kMargin = 24;
    Node& slab = Slab(parent, std::move(name), place, color);
    // With an icon the caption's left margin is 24 + 68 = 92, without one 24. Icon and caption
    // both sit slightly high, because the lip puts the face's middle above the slab's.
    const float indent = icon.empty() ? 0 : kIconSize;
    if (!icon.empty()) Icon(slab, At(kLeft, {kMargin, kSlabLip / 3}, Vec2(kIconSize)), std::move(icon));
    Label(slab, Fill({kMargin + indent, kMargin, 8, 8 + kSlabLip / 2}), std::move(caption), Outlined(48));
    return slab;
}

Button& TextButton(Node& parent, std::string name, Place place, std::string caption, Color color,
                   std::string icon) {
    return CaptionedSlab(parent, std::move(name), place, std::move(caption), color, std::move(icon))
        .Add<Button>();
}

Button& IconButton(Node& parent, std::string name, Place place, std::string icon, Color color) {
    Node& slab = Slab(parent, std::move(name), place, color);
    Icon(slab, Fill({24, 24, 20, 28}), std::move(icon));
    return slab.Add<Button>();
}

// The content hangs from the top edge at the view's full width and starts with no height.
// `fitHeight` makes it grow, and the pivot at the top sends that growth downwards.
ScrollRect& ScrollColumn(Node& parent, Place place, float spacing) {
    auto& scroll = Group(parent, "Scroll", place).Add<ScrollRect>();
    Node& content = Column(scroll.GetNode(), "Content", {kTopLeft, kTopRight, kTop, {0, 0}, {0, 0}}, spacing);
    content.Get<LinearLayout>()->fitHeight = true;
    scroll.content = content.Get<RectTransform>();
    return scroll;
}

Image& Scrim(Node& parent) {
    Image& scrim = Patch(parent, Fill(), palette::ink.WithAlpha(0.72f), 0);
    scrim.GetNode().name = "Scrim";
    HiddenUnderDialogs::Backdrop(scrim);
    scrim.raycastTarget = true;
    return scrim;
}

Node& Dialog(Node& window, std::string title, Vec2 size, Color titleColor) {
    // Goes on the window and not in the safe area, so that it also darkens the strips beside
    // notches, and comes first, so that it lies behind the card.
    Scrim(window);
    Node& card = Card(SafeArea(window), At(kCenter, {0, -20}, size), palette::cream, 60).GetNode();
    // The title leaves at least 140 units free at either end. CloseButton reaches 130 - 14 = 116
    // in from the right edge, so the two stay at least 24 apart.
    Node& banner = Slab(card, "Title", At(kTop, {0, 70}, {std::min(650.0f, size.x - 280), 146}), titleColor);
    Label(banner, Fill({30, 30, 8, 16}), std::move(title), Outlined(62));
    return card;
}

Button& CloseButton(Node& dialog) {
    return IconButton(dialog, "Close", At(kTopRight, {14, 56}, {130, 130}), "close", palette::slate);
}

Node& WorldCanvas(Node& parent, std::string name, Vec3 offset, Vec2 size) {
    return AddCanvas(parent, std::move(name), offset, size, Canvas::Mode::WorldOverlay);
}

Node& WorldPanel(Node& parent, std::string name, Vec3 offset, Vec2 size) {
    return WorldCanvas(parent, std::move(name), offset, size).Add<FaceCamera>().GetNode();
}

// Dividing by kWorldUnit undoes the scale that AddCanvas sets: 2.3 m becomes 200 units. The
// quarter turn about X lays the canvas flat.
Node& GroundCanvas(Node& parent, std::string name, Vec2 size) {
    constexpr Vec3 kAbovePaving{0, 0.07f, 0};
    return AddCanvas(parent, std::move(name), kAbovePaving, size / kWorldUnit, Canvas::Mode::World)
        .SetLocalRotation(Euler(90, 0, 0));
}

}  // namespace fairgrove::kit
