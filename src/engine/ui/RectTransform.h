#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace fairgrove {

class Canvas;

/// Makes its node a rectangle of a Canvas, in canvas units with +Y up. The anchors are fractions of the
/// parent's rectangle; the node sits at the pivot, and turns and scales about it. Layout sets the node's
/// local position, so move a rectangle through `anchoredPosition`. Children are drawn over their parent.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};  ///< From the anchors to the pivot.
    Vec2 sizeDelta{100};       ///< Added to the size between the anchors.

    bool ignoreLayout = false;  ///< A LayoutGroup on the parent leaves it alone.
    Vec2 preferredSize{0};      ///< For a LayoutGroup; an axis of 0 or less asks the contents instead.
    bool clipsChildren = false;

    /// Always up to date with the fields above, its own and its ancestors'.
    Vec2 Size() const;
    /// Keeps the anchors.
    void SetSize(Vec2 size);
    /// In its own node's space.
    Rect LocalRect() const;
    /// What it would like to be: `preferredSize`, else what its LayoutGroup or Text needs, else its size.
    Vec2 PreferredSize() const;
    /// Lays out this rectangle and all below it. A canvas is laid out whenever it is drawn, touched or asked
    /// for a position below, so a game without a window hardly pays for its interface.
    void RebuildLayout();

    Canvas* GetCanvas() const;
    /// The box around it on the screen, in pixels, on either kind of canvas.
    Rect ScreenRect() const;
    /// The box around it in `other`'s node's space.
    Rect RectIn(const RectTransform& other) const;
    /// A screen point in its own node's space, as last laid out; nothing when scaled away or behind the eye.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;
    bool ContainsScreenPoint(Vec2 pixel) const;

private:
    RectTransform* ParentRect() const;
    void LayOut(const Rect* parentRect);
    Rect RectWithin(const Rect* parentRect) const;
};

/// The rectangle of an interface component's node.
inline RectTransform& RectOf(const Component& component) { return *component.GetNode().Get<RectTransform>(); }
/// Where a node is on the screen: the centre of its rectangle, or its world position through the camera.
Vec2 ScreenPointOf(const Node& node);

}  // namespace fairgrove
