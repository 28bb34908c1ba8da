#pragma once

// A graphic: something a UI node draws (an image or a text) in its rect transform's rectangle, in a
// colour with alpha. A graphic is also what the pointer hits: one that is a raycast target stops the
// pointer for the controls on its node and above it, even when fully transparent.

#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Geometry.h"

namespace uikit {

class RectTransform;

class Graphic : public scene::Behaviour {
public:
    [[nodiscard]] Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// The node's rect transform; null on a node with a plain transform, which draws nothing.
    [[nodiscard]] RectTransform* GetRectTransform() const;

protected:
    explicit Graphic(scene::ComponentType type) : Behaviour(type) {}
    Graphic(const Graphic&) = default;
    /// Reads "color" ("#RRGGBBAA") and "raycastTarget".
    void ReadGraphicValues(const assets::AuthoredValues& values);

private:
    Color color_;
    bool raycastTarget_ = true;
};

} // namespace uikit
