#pragma once

#include "engine/ui/RectTransform.h"

namespace fairgrove {

/// The root of a tree of rectangles. Its node also has a RectTransform.
class Canvas : public Component {
public:
    enum class Mode {
        Screen,        ///< Covers the screen; its node's world space is screen pixels.
        World,         ///< In its node's XY plane, read from the -Z side, and hidden by what is in front.
        WorldOverlay,  ///< As World, but drawn over the whole world: for labels.
    };

    explicit Canvas(Mode mode = Mode::Screen) : mode(mode) {}

    const Mode mode;
    int sortOrder = 0;  ///< Higher is on top, within a mode. World canvases that tie sort by distance.

    // How a screen canvas is scaled.
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  ///< 0 keeps the reference width, 1 the reference height.

    /// The enabled canvases from back to front: world, then world overlay, then screen.
    static std::vector<Canvas*> InDrawOrder();

    void LayOut();
    /// A point of this canvas's world space, in pixels.
    Vec2 ToScreen(Vec3 point) const;
    /// The ray through a pixel, in this canvas's world space.
    std::optional<Ray> RayThrough(Vec2 pixel) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FitToScreen();
};

/// Fades, or takes the touch from, everything at and below its node. At alpha 0 nothing takes a touch.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace fairgrove
