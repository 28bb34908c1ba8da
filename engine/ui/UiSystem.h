#pragma once

// The UI of one scene: what keeps its canvases, layouts and scroll rects up to date each frame, what the
// pointer goes through, and the draw list a backend draws.
//
// Sections: frame - pointer - queries - tracking.
//
// Frame. The engine loop calls Update once a frame after the behaviours: screen-space canvases take the
// screen's size, layout groups that changed are laid out, scroll rects move and the controls' looks
// follow their state. Refresh does the first two at once (the pointer and the queries call it themselves).
//
// Pointer. Down, move and up of a pointer (a finger, the mouse) at a screen point, origin bottom-left:
//   down   hit-tests the point: the top-most raycast graphic under it, in draw order, that no mask clips
//          and no canvas group lets through; the nearest button or toggle at or above it takes the press,
//          the nearest scroll rect or DragEvents the drag
//   move   once the pointer has moved DragThreshold pixels from where it went down, the drag begins and
//          the press is given up (no click); each move then drags by its delta
//   up     clicks the pressed control when the pointer is released over it and the control is
//          interactable; ends the drag
//   scroll the mouse wheel over a point scrolls the nearest scroll rect at or above what it hits
// A control shows itself pressed from the pointer's down until its up, or until its press becomes a drag.
// Inactive nodes, disabled components, non-interactable controls and covered nodes get nothing; a
// non-interactable control still covers what is behind it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/PointerSink.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/LayoutGroup.h"

namespace scene {
class Scene;
}

namespace uikit {

class Canvas;
class Graphic;
class ScrollRect;
class Selectable;

class UiSystem {
public:
    /// Loads the pixels of a sprite by key (the content library's LoadSprite); may throw.
    using SpriteSource = std::function<std::shared_ptr<const assets::Sprite>(std::string_view key)>;

    /// What a screen point hits.
    struct Hit {
        Graphic* graphic = nullptr;                // the top-most raycast graphic; null for none
        scene::SceneObject* clickTarget = nullptr; // the nearest node at or above it with a button or toggle
        scene::SceneObject* dragTarget = nullptr;  // the nearest with a scroll rect or DragEvents
        const camera::Camera* camera = nullptr;    // the camera of the graphic's canvas (null: pixels)
    };

    /// The UI of `scene`, shown on `screen` (which must outlive it). Components already live in the scene
    /// are picked up. Throws std::logic_error when the scene has a UI already.
    UiSystem(scene::Scene& scene, const camera::Screen& screen);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// The UI of a scene, or null when it has none.
    [[nodiscard]] static UiSystem* Of(const scene::Scene& scene);

    [[nodiscard]] scene::Scene& GetScene() const { return scene_; }
    [[nodiscard]] Vec2 ScreenSize() const {
        return {static_cast<float>(screen_.Width()), static_cast<float>(screen_.Height())};
    }
    /// Where images known by a sprite key alone get their pixels (none: they stay without).
    void SetSpriteSource(SpriteSource source) { spriteSource_ = std::move(source); }
    /// The pixels of a sprite key for a graphic on `user`, through the sprite source; null (logged) when
    /// the source cannot give them, or without a source.
    [[nodiscard]] std::shared_ptr<const assets::Sprite> LoadSprite(std::string_view key,
                                                                   const scene::SceneObject& user);
    /// How far a pointer moves before its press becomes a drag, in pixels.
    [[nodiscard]] float DragThreshold() const { return kDragThreshold; }

    // Frame
    void Update(float unscaledDeltaTime);
    void Refresh();

    // Pointer
    void PointerDown(int32_t pointerId, Vec2 screen);
    void PointerMove(int32_t pointerId, Vec2 screen);
    void PointerUp(int32_t pointerId, Vec2 screen);
    /// The mouse wheel at a screen point: `wheel` in notches, y away from the player, x to the right.
    void PointerScroll(Vec2 screen, Vec2 wheel);
    /// Pointers that are down.
    [[nodiscard]] size_t PointerCount() const { return pointers_.size(); }
    /// The same entry for touch input to report to (input::Touch::SetPointerSink).
    [[nodiscard]] input::PointerSink& TouchSink() { return touchSink_; }

    // Queries
    [[nodiscard]] Hit HitTest(Vec2 screen);
    /// Everything to draw this frame, in order (DrawList.h); valid until the next call.
    [[nodiscard]] const DrawList& BuildDrawList();
    /// The screen quad of a node's rectangle through its canvas's camera; false for a node without one.
    [[nodiscard]] bool ScreenQuadOf(const scene::SceneObject& node, Quad& quad);

    // Tracking, by the components as they go live and stop.
    void Track(Canvas& canvas);
    void Untrack(Canvas& canvas);
    void Track(LayoutGroup& group);
    void Untrack(LayoutGroup& group);
    void Track(ScrollRect& scroll);
    void Untrack(ScrollRect& scroll);
    void Track(Selectable& control);
    void Untrack(Selectable& control);

private:
    struct Record {
        Graphic* graphic;
        bool text;
        scene::Affine toWorld;
        Quad quad;
        const camera::Camera* camera;
        const camera::CameraProjection* view; // the camera's, in the canvas's entry; null for screen pixels
        bool clipped;
        Rect clip;
        float alpha;
        bool raycast;
        bool worldSpace;
        int32_t sortingOrder;
    };
    struct CanvasEntry {
        Canvas* canvas = nullptr;
        bool worldSpace = false;
        const camera::Camera* camera = nullptr;
        std::optional<camera::CameraProjection> view;
        std::vector<size_t> path;
    };
    static constexpr float kDragThreshold = 10.0f;
    struct Walk;
    struct Pointer {
        int32_t id;
        scene::ObjectRef press;
        scene::Ref<Selectable> pressed; // the control that shows itself pressed
        scene::ObjectRef drag;
        Vec2 pressPosition;
        Vec2 last;
        bool dragging;
        const camera::Camera* camera;
    };
    enum class DragPhase { Begin, Move, End };
    class Touches final : public input::PointerSink {
    public:
        explicit Touches(UiSystem& ui) : ui_(ui) {}
        void PointerDown(int pointerId, input::ScreenPoint p) override { ui_.PointerDown(pointerId, {p.x, p.y}); }
        void PointerMove(int pointerId, input::ScreenPoint p) override { ui_.PointerMove(pointerId, {p.x, p.y}); }
        void PointerUp(int pointerId, input::ScreenPoint p) override { ui_.PointerUp(pointerId, {p.x, p.y}); }

    private:
        UiSystem& ui_;
    };

    void DriveScreenCanvases();
    void BuildRecords();
    void VisitNode(scene::SceneObject& node, const scene::Affine& parentToWorld, Walk& walk, bool entryRoot);
    [[nodiscard]] Hit HitRecords(Vec2 screen) const;
    [[nodiscard]] Pointer* FindPointer(int32_t id);
    void SendDrag(const Pointer& pointer, DragPhase phase, Vec2 position, Vec2 delta);
    void Click(scene::SceneObject& target);
    void Release(Pointer& pointer);
    void AppendImage(const Record& record, DrawItem& item);
    void AppendText(const Record& record, DrawItem& item);

    scene::Scene& scene_;
    const camera::Screen& screen_;
    Touches touchSink_{*this};
    SpriteSource spriteSource_;
    std::vector<Canvas*> canvases_;
    std::vector<LayoutGroup*> groups_;
    std::vector<ScrollRect*> scrolls_;
    std::vector<Selectable*> controls_;
    std::vector<Pointer> pointers_;
    // Scratch kept between calls so that a frame allocates nothing once warm.
    std::vector<Record> records_;
    std::vector<CanvasEntry> entries_;
    std::vector<const CanvasEntry*> order_;
    std::vector<const scene::SceneObject*> ancestors_;
    std::vector<Vertex> mesh_;
    std::vector<Quad> runQuads_;
    std::vector<LayoutGroup*> groupScratch_;
    LayoutScratch layoutScratch_;
    std::vector<ScrollRect*> scrollScratch_;
    std::vector<Selectable*> controlScratch_;
    DrawList drawList_;
};

} // namespace uikit
