#pragma once

// Canvases and the components that act on a canvas's subtree.
//   Canvas       the root of a piece of UI. In screen space it covers the screen (its rectangle is the
//                screen's size over its scale factor, its world space is screen pixels); in world space it
//                is a rectangle in the scene, seen through its world camera. Root canvases draw in the
//                order of their sorting order, world space before screen space; a nested canvas draws in
//                place unless it overrides the sorting, when it draws as a root of its own in the same space.
//   CanvasGroup  multiplies the alpha of everything below it, and can make it not interactable or let the
//                pointer through; a group that ignores parent groups starts afresh.
//   RectMask2D   clips what lies below it, for drawing and for the pointer, to its rectangle.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/assets/AuthoredValues.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace uikit {

enum class RenderMode : uint8_t { ScreenSpace, WorldSpace };
inline constexpr std::array<std::string_view, 2> kRenderModeNames = {"ScreenSpace", "WorldSpace"};

class Canvas : public scene::ComponentOf<Canvas, scene::Behaviour> {
public:
    Canvas() = default;
    /// Reads "renderMode", "sortingOrder", "overrideSorting" and "scaleFactor".
    explicit Canvas(const assets::AuthoredValues& values);
    Canvas(const Canvas&) = default;

    [[nodiscard]] RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    /// The camera a world-space canvas is seen through (null once that camera is destroyed).
    [[nodiscard]] camera::Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(camera::Camera* camera) { worldCamera_ = camera; }
    [[nodiscard]] int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
    [[nodiscard]] bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides) { overrideSorting_ = overrides; }
    [[nodiscard]] float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float scale) { scaleFactor_ = scale; }

    /// No enabled canvas on an active node above this one.
    [[nodiscard]] bool IsRootCanvas() const;
    /// The root canvas this one belongs to (itself for a root).
    [[nodiscard]] const Canvas& RootCanvas() const;
    /// Draws as a root of its own: a root canvas, or a nested one that overrides the sorting.
    [[nodiscard]] bool IsSortingRoot() const { return overrideSorting_ || IsRootCanvas(); }
    /// The camera that sees this canvas: the root's world camera in world space; null, for screen pixels,
    /// in screen space or when a world-space root has no camera.
    [[nodiscard]] const camera::Camera* EventCamera() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpace;
    scene::Ref<camera::Camera> worldCamera_;
    int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

class CanvasGroup : public scene::ComponentOf<CanvasGroup, scene::Behaviour> {
public:
    CanvasGroup() = default;
    /// Reads "alpha", "interactable", "blocksRaycasts" and "ignoreParentGroups".
    explicit CanvasGroup(const assets::AuthoredValues& values);

    [[nodiscard]] float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    [[nodiscard]] bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

class RectMask2D : public scene::ComponentOf<RectMask2D, scene::Behaviour> {
public:
    RectMask2D() = default;
    /// Takes no values.
    explicit RectMask2D(const assets::AuthoredValues& values);
};

/// No enabled canvas group on `node` or above it (up to one that ignores its parents) makes it not
/// interactable.
[[nodiscard]] bool GroupsAllowInteraction(const scene::SceneObject& node);

/// The enabled canvas on `node` or the nearest active node above it, or null.
[[nodiscard]] const Canvas* CanvasOf(const scene::SceneObject& node);

} // namespace uikit
