#pragma once

#include <string>

#include "content/models/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

/// The pieces that every screen and world label is made of. Each function adds a child to `parent` and
/// returns the component that a screen binds. Screens are laid out for 1080 x 1920, and the shortest canvas
/// is still 1620 high; touch targets are 130 units or more and text 30 or more.
namespace fairgrove::kit {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

inline constexpr float kOutline = 6;  ///< The ink line round cards and buttons.
inline constexpr float kPill = 999;   ///< A radius that rounds the ends off fully.

/// Where a rectangle goes in its parent.
struct Place {
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;

    RectTransform& ApplyTo(Node& node) const;
};
/// With its own `anchor` point at the parent's, moved by `offset` (+Y is up).
Place At(Vec2 anchor, Vec2 offset, Vec2 size);
/// In the middle, or wherever a layout group puts it.
inline Place Sized(float width, float height) { return At(kCenter, {0, 0}, {width, height}); }
/// Over the whole parent, less margins.
Place Fill(Padding margins);
inline Place Fill(float margin = 0) { return Fill({margin, margin, margin, margin}); }

/// Ink text, for cards.
TextStyle Plain(float size, TextStyle::Align align = TextStyle::Align::Center);
/// White text with an ink outline, for buttons and anything over the world.
TextStyle Outlined(float size, TextStyle::Align align = TextStyle::Align::Center);
TextStyle Wrapped(TextStyle style);

/// The canvas that covers the screen.
Node& ScreenCanvas(Node& parent);
/// An empty rectangle.
Node& Group(Node& parent, std::string name, Place place = Fill());
/// A full-size group that keeps clear of notches.
Node& SafeArea(Node& parent);
Node& Row(Node& parent, std::string name, Place place, float spacing);
Node& Column(Node& parent, std::string name, Place place, float spacing);

Image& Picture(Node& parent, Place place, Sprite sprite, Color tint = kWhite);
Image& Icon(Node& parent, Place place, std::string icon);
/// A flat rounded patch.
Image& Patch(Node& parent, Place place, Color color, float radius = kPill);
/// A rounded patch with the ink outline.
Sprite CardSprite(Color color, float radius = 40);
Image& Card(Node& parent, Place place, Color color = palette::cream, float radius = 40);
Text& Label(Node& parent, Place place, std::string text, TextStyle style);
/// A rounded track; returns the fill in it, which starts empty.
Image& Bar(Node& parent, Place place, Color color = palette::go, Color track = palette::sand);
/// The dot on a button's top-right corner that asks for a look.
Node& RedDot(Node& parent);

/// The glossy, chunky face of a button or a title; put its contents in the returned node.
Node& Slab(Node& parent, std::string name, Place place, Color color);
/// A slab with a caption and, before it, an optional icon. The caption is its only Text.
Node& CaptionedSlab(Node& parent, std::string name, Place place, std::string caption, Color color,
                    std::string icon = {});
Button& TextButton(Node& parent, std::string name, Place place, std::string caption,
                   Color color = palette::go, std::string icon = {});
Button& IconButton(Node& parent, std::string name, Place place, std::string icon, Color color);

/// A scroll view whose content is a column that grows with its children.
ScrollRect& ScrollColumn(Node& parent, Place place, float spacing);

/// Darkens what is behind a window and keeps touches from it.
Image& Scrim(Node& parent);
/// A scrim and a cream card under a title. Returns the card, whose top 100 units the title overlaps.
Node& Dialog(Node& window, std::string title, Vec2 size, Color titleColor = palette::red);
/// The cross on a dialog's top-right corner, named "Close".
Button& CloseButton(Node& dialog);

inline constexpr float kWorldUnit = 0.0115f;  ///< Metres a unit: about a screen's size at the play camera.
/// A canvas that floats over the world at `offset`, parallel to the screen. Scale its children, not it.
Node& WorldPanel(Node& parent, std::string name, Vec3 offset, Vec2 size);
/// As WorldPanel, but not turned to the camera: for a component that does the turning itself.
Node& WorldCanvas(Node& parent, std::string name, Vec3 offset, Vec2 size);
/// A canvas that lies on the ground, its top to the north. `size` is in metres.
Node& GroundCanvas(Node& parent, std::string name, Vec2 size);

}  // namespace fairgrove::kit
