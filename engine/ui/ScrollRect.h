#pragma once

// A scroll rect: moves its content (a rect transform, usually the child of its viewport) under the
// viewport as the pointer drags it, along the axes it allows.
//   Elastic    the content can be pulled past an end, less and less the further it goes, and springs
//              back (in `elasticity` seconds, roughly) once let go
//   Clamped    the content stops at the ends
//   Unrestricted   no ends
// With inertia, content let go keeps the speed of the drag and slows by `decelerationRate` per second.
// The mouse wheel moves the content `scrollSensitivity` units a notch (towards the start for a notch away
// from the player); a rect that scrolls along one axis alone takes either wheel for it.
// The normalized positions say where the view is over the content: vertically 1 at the top and 0 at the
// bottom, horizontally 0 at the left and 1 at the right. Motion advances once a frame on unscaled time,
// after the layouts (UiSystem::Update).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/PointerEvent.h"

namespace uikit {

class RectTransform;

enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };
inline constexpr std::array<std::string_view, 3> kMovementTypeNames = {"Unrestricted", "Elastic", "Clamped"};

class ScrollRect : public scene::ComponentOf<ScrollRect, scene::Behaviour> {
public:
    ScrollRect() = default;
    /// Reads "content" and "viewport" (relative paths from this node; the viewport is this node when
    /// absent), "horizontal", "vertical", "movementType", "elasticity", "inertia", "decelerationRate" and
    /// "scrollSensitivity".
    explicit ScrollRect(const assets::AuthoredValues& values);
    ScrollRect(const ScrollRect& other);

    [[nodiscard]] RectTransform* Content() const;
    [[nodiscard]] RectTransform* Viewport() const;
    void SetContent(RectTransform* content);
    [[nodiscard]] MovementType GetMovementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    [[nodiscard]] bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }

    [[nodiscard]] Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }

    /// Lays out the content first, so that rows added this frame count.
    [[nodiscard]] float VerticalNormalizedPosition() { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    [[nodiscard]] float HorizontalNormalizedPosition() { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }

    // The pointer, from the UI system's dispatch.
    void OnInitializePotentialDrag(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    /// The mouse wheel, in notches: y away from the player, x to the right.
    void OnScroll(Vec2 wheel);

    /// One frame of motion: the spring back past an end, inertia, and the speed of a drag.
    void Step(float unscaledDeltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min;
        Vec2 max;
        [[nodiscard]] Vec2 Size() const { return max - min; }
    };
    /// The viewport's and the content's bounds in the viewport's space; false without both.
    bool UpdateBounds();
    /// How far the content moved by `delta` lies past the ends, as the move back that would undo it.
    [[nodiscard]] Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 position);
    bool PointerInViewport(const PointerEvent& event, Vec2& local) const;
    /// Along an axis (0 x, 1 y): how far the view has come over the hidden part of the content.
    [[nodiscard]] float NormalizedPosition(int axis);
    void SetNormalizedPosition(int axis, float position);

    std::string contentPath_;
    std::string viewportPath_;
    // The nodes the paths lead to, found on first use; a clone finds its own.
    mutable scene::ObjectRef content_;
    mutable scene::ObjectRef viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 60.0f;

    Bounds view_;
    Bounds contentBounds_;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
};

} // namespace uikit
