/*
 * Keeps the canvases, layout groups, scroll rects and controls of one scene, turns their trees
 * into a flat back-to-front list of graphics, and answers from it what to draw and what the
 * pointer hits. Drawing and hit tests both run Refresh, then BuildRecords, then read records_, so
 * they agree on order, clipping and place. The records point into the canvas entries of the same
 * build and hold only until the next one. Pointer calls follow each id from down to up and become
 * presses, clicks and drags. Handlers may change the scene, so pointer state is copied or looked
 * up again around them.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectConversions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace uikit {
namespace {

// One list for all scenes, created on the first call, so it exists however early a UI system is
// made.
std::vector<UiSystem*>& Systems() {
    static std::vector<UiSystem*> systems;
    return systems;
}

// The last item fills the gap, so removal doesn't keep the list's order. Nothing may read a
// drawing order from these lists; BuildRecords sorts the canvases itself. An item that isn't in
// the list is ignored.
template <class T> void Remove(std::vector<T*>& list, T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

// Adding twice has no effect, so TrackLive and a component's own registration can both report the
// same one.
template <class T> void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// The sibling indexes from the scene root down to a node: comparing two gives their order in the scene.
void ScenePath(const scene::SceneObject& node, std::vector<size_t>& path) {
    path.clear();
    for (const scene::SceneObject* o = &node; o; o = o->Parent())
        path.push_back(o->SiblingIndex());
    // Collected from the node upwards, then turned round, because a comparison must start at the
    // root. A parent's path is the beginning of its child's and so sorts first: {0,2} comes before
    // {0,2,1}, which comes before {0,3}.
    std::reverse(path.begin(), path.end());
}

// A canvas group on the way down: its alpha and whether it lets the pointer through.
template <class State> void ApplyGroup(const CanvasGroup& group, State& state) {
    // The reset comes before this group's own values, so the group still counts itself. With 0.5
    // from above and an own alpha of 0.5 the result is 0.25, or 0.5 when the parents are ignored.
    if (group.IgnoreParentGroups()) {
        state.alpha = 1.0f;
        state.blocksRaycasts = true;
    }
    state.alpha *= group.Alpha();
    // Blocking can only be switched off on the way down: one group that doesn't block frees
    // everything below it, until a group that ignores its parents starts afresh.
    state.blocksRaycasts = state.blocksRaycasts && group.BlocksRaycasts();
}

// A point of a node's local plane on screen, through the view of its canvas's camera (null: screen pixels).
Vec2 Project(Vec2 local, const scene::Affine& toWorld, const camera::CameraProjection* view) {
    const scene::Vec3 world = toWorld.TransformPoint({local.x, local.y, 0.0f});
    if (!view) return {world.x, world.y};
    const scene::Vec3 screen = view->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Corners go bottom-left, top-left, top-right, bottom-right. Each is projected by itself, as a
// rotated node or a perspective view gives a quad that is no upright rectangle.
Quad ProjectRect(const Rect& r, const scene::Affine& toWorld, const camera::CameraProjection* view) {
    return {{Project({r.x, r.y}, toWorld, view), Project({r.x, r.YMax()}, toWorld, view),
             Project({r.XMax(), r.YMax()}, toWorld, view), Project({r.XMax(), r.y}, toWorld, view)}};
}

template <class T> T* EnabledOn(const scene::SceneObject& node) {
    T* component = node.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

// The search starts at the node itself, so a graphic with its own handler is found before any
// parent.
scene::SceneObject* NearestWith(scene::SceneObject* node, bool (*has)(const scene::SceneObject&)) {
    for (scene::SceneObject* o = node; o; o = o->Parent())
        if (has(*o)) return o;
    return nullptr;
}

bool HasClickHandler(const scene::SceneObject& node) {
    return EnabledOn<Button>(node) || EnabledOn<Toggle>(node);
}

bool HasDragHandler(const scene::SceneObject& node) {
    return EnabledOn<ScrollRect>(node) || EnabledOn<DragEvents>(node);
}

// Registers what was live before the system existed. An inactive node ends the descent, as nothing
// below it can be active in the hierarchy either.
void TrackLive(scene::SceneObject& node, UiSystem& ui) {
    if (!node.ActiveInHierarchy()) return;
    for (const auto& component : node.Components()) {
        if (!component->IsBehaviour() || !static_cast<scene::Behaviour&>(*component).IsLive()) continue;
        const scene::ComponentType type = component->Type();
        if (type == scene::TypeOf<Canvas>()) {
            ui.Track(static_cast<Canvas&>(*component));
        } else if (type == scene::TypeOf<ScrollRect>()) {
            ui.Track(static_cast<ScrollRect&>(*component));
        } else if (type == scene::TypeOf<Button>() || type == scene::TypeOf<Toggle>()) {
            // The casts choose the Track overload: buttons and toggles share the list of controls,
            // and the three layout groups share one list as well.
            ui.Track(static_cast<Selectable&>(*component));
        } else if (type == scene::TypeOf<VerticalLayoutGroup>() || type == scene::TypeOf<HorizontalLayoutGroup>() ||
                   type == scene::TypeOf<GridLayoutGroup>()) {
            ui.Track(static_cast<LayoutGroup&>(*component));
        }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
        TrackLive(node.Child(i), ui);
}

} // namespace

// The state a walk carries down a canvas's tree.
struct UiSystem::Walk {
    // The walk is copied at each node before it is changed, so a group or mask reaches the nodes
    // below it and not its siblings. A null view means that world positions are screen pixels
    // already.
    const camera::Camera* camera = nullptr;
    const camera::CameraProjection* view = nullptr;
    bool worldSpace = false;
    int32_t sortingOrder = 0;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;
};

UiSystem::UiSystem(scene::Scene& scene, const camera::Screen& screen) : scene_(scene), screen_(screen) {
    // Checked before this system joins the list, where the search would find the system itself. Of
    // returns the first match, so a scene can have only one.
    if (Of(scene)) throw std::logic_error("the scene '" + scene.Name() + "' has a UI already");
    Systems().push_back(this);
    for (size_t i = 0; i < scene.RootCount(); ++i)
        TrackLive(scene.Root(i), *this);
}

UiSystem::~UiSystem() {
    // From here on Of no longer finds a UI for the scene.
    std::erase(Systems(), this);
}

UiSystem* UiSystem::Of(const scene::Scene& scene) {
    for (UiSystem* system : Systems())
        if (&system->scene_ == &scene) return system;
    return nullptr;
}

void UiSystem::Track(Canvas& canvas) {
    Add(canvases_, &canvas);
}
void UiSystem::Untrack(Canvas& canvas) {
    Remove(canvases_, &canvas);
}
void UiSystem::Track(LayoutGroup& group) {
    Add(groups_, &group);
}
void UiSystem::Untrack(LayoutGroup& group) {
    Remove(groups_, &group);
}
void UiSystem::Track(ScrollRect& scroll) {
    Add(scrolls_, &scroll);
}
void UiSystem::Untrack(ScrollRect& scroll) {
    Remove(scrolls_, &scroll);
}
void UiSystem::Track(Selectable& control) {
    Add(controls_, &control);
}
void UiSystem::Untrack(Selectable& control) {
    Remove(controls_, &control);
    // A control that goes away while held is dropped from the pointers too, so the later Release
    // doesn't call SetPressed on it.
    for (Pointer& pointer : pointers_)
        if (pointer.pressed.Get() == &control) pointer.pressed = nullptr;
}

// ---- Frame

void UiSystem::DriveScreenCanvases() {
    for (Canvas* canvas : canvases_) {
        // Only root canvases in screen space are driven. A nested canvas keeps the rectangle its
        // anchors give it, and a world-space one stays where the scene puts it.
        if (canvas->GetRenderMode() != RenderMode::ScreenSpace || !canvas->IsRootCanvas()) continue;
        auto* rect = canvas->Owner().GetTransformAs<RectTransform>();
        if (!rect) continue;
        const float scale = canvas->ScaleFactor();
        const Vec2 screen = ScreenSize();
        // The canvas is measured in its own units and scaled back up below. A 1920 x 1080 screen
        // with a scale factor of 1.5 gives a size of 1280 x 720 and a scale of 1.5.
        const Vec2 size{screen.x / scale, screen.y / scale};
        const Vec2 centre{0.5f, 0.5f};
        // Written only on a change, since each setter places the node again.
        if (!(rect->SizeDelta() == size) || !(rect->Pivot() == centre)) {
            rect->SetPivot(centre);
            rect->SetSizeDelta(size);
        }
        // Screen space is screen pixels, wherever the canvas hangs in the scene.
        rect->SetRotation({});
        // Set after the pivot and size: the pivot is the centre by now, so half the screen's size
        // makes the rectangle cover the screen exactly.
        rect->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
        const scene::SceneObject* parent = canvas->Owner().Parent();
        const scene::Vec3 parentScale = parent ? parent->GetTransform().LossyScale() : scene::Vec3{1, 1, 1};
        // The parent's scale is divided out so that the world scale ends up as the canvas's
        // factor: 1.5 under a parent scaled by 2 becomes a local 0.75. Under a parent scale of 0
        // the factor is left undivided, which avoids an infinite scale.
        const auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        rect->SetLocalScale({divide(scale, parentScale.x), divide(scale, parentScale.y), divide(scale, parentScale.z)});
    }
}

// Canvases come first because the layouts depend on the size of their root. Every query and
// drawing call runs this, so each sees nodes that were added or resized since the last frame.
void UiSystem::Refresh() {
    DriveScreenCanvases();
    // The rebuild gets a copy, so groups_ itself can change meanwhile without disturbing it.
    groupScratch_.assign(groups_.begin(), groups_.end());
    RebuildLayouts(groupScratch_, false, layoutScratch_);
}

void UiSystem::Update(float unscaledDeltaTime) {
    Refresh();
    // Steps run over copies of the lists, so a component that is tracked or untracked during a
    // step doesn't upset the loop.
    scrollScratch_.assign(scrolls_.begin(), scrolls_.end());
    for (ScrollRect* scroll : scrollScratch_)
        scroll->Step(unscaledDeltaTime);
    controlScratch_.assign(controls_.begin(), controls_.end());
    for (Selectable* control : controlScratch_)
        control->StepTransition(unscaledDeltaTime);
}

// ---- Walk

void UiSystem::BuildRecords() {
    records_.clear();
    // The entries keep their paths' room from frame to frame; only pointers to them are sorted, so that each
    // path stays with the same entry.
    size_t count = 0;
    for (Canvas* canvas : canvases_) {
        if (!canvas->IsSortingRoot()) continue;
        if (count == entries_.size()) entries_.emplace_back();
        CanvasEntry& entry = entries_[count++];
        entry.canvas = canvas;
        // Asked of the root canvas, as a nested canvas that sorts itself lives in the space of its
        // root.
        entry.worldSpace = canvas->RootCanvas().GetRenderMode() == RenderMode::WorldSpace;
        entry.camera = canvas->EventCamera();
        // The camera stands still while the lists are built: where it stands is found once per canvas.
        entry.view.reset();
        if (entry.camera) entry.view.emplace(*entry.camera);
        ScenePath(canvas->Owner(), entry.path);
    }
    order_.clear();
    // The pointers are taken only once all entries have been added, because adding one may move
    // the others.
    for (size_t i = 0; i < count; ++i)
        order_.push_back(&entries_[i]);
    std::sort(order_.begin(), order_.end(), [](const CanvasEntry* a, const CanvasEntry* b) {
        // The order is back to front: world-space canvases lie behind screen-space ones, a lower
        // sorting order lies behind a higher one, and equal orders fall back to the place in the
        // scene.
        if (a->worldSpace != b->worldSpace) return a->worldSpace;
        if (a->canvas->SortingOrder() != b->canvas->SortingOrder())
            return a->canvas->SortingOrder() < b->canvas->SortingOrder();
        return a->path < b->path;
    });

    // Canvases under one parent and seen by one camera (a row of notes) share what the nodes above them pass
    // down: their groups' alpha and pointer blocking, their masks, and where they place the canvas.
    const scene::SceneObject* aboveOf = nullptr;
    const camera::Camera* aboveSeenBy = nullptr;
    // Needed for the first canvas: at the scene root without a camera, its null parent and null
    // camera would match the starting values as though they had been worked out.
    bool aboveKnown = false;
    Walk above;
    scene::Affine aboveToWorld;
    for (const CanvasEntry* sorted : order_) {
        const CanvasEntry& entry = *sorted;
        scene::SceneObject& node = entry.canvas->Owner();
        const scene::SceneObject* parent = node.Parent();
        if (!aboveKnown || parent != aboveOf || entry.camera != aboveSeenBy) {
            above = Walk{};
            above.view = entry.view ? &*entry.view : nullptr;
            ancestors_.clear();
            for (const scene::SceneObject* o = parent; o; o = o->Parent())
                ancestors_.push_back(o);
            // From the outermost node inwards, so that a group ignoring its parents discards only
            // what lies above it. This is how a canvas walked as its own entry still gets the
            // fading and masks of the nodes it hangs under.
            for (auto it = ancestors_.rbegin(); it != ancestors_.rend(); ++it) {
                if (const CanvasGroup* group = EnabledOn<CanvasGroup>(**it)) ApplyGroup(*group, above);
                const auto* rect = (*it)->GetTransformAs<RectTransform>();
                if (rect && EnabledOn<RectMask2D>(**it)) {
                    // A mask clips to the upright box around its projected quad, so a rotated mask
                    // lets through more than its own shape. Nested masks leave only what lies in
                    // all of the boxes.
                    const Rect bounds = ProjectRect(rect->GetRect(), rect->LocalToWorld(), above.view).Bounds();
                    above.clip = above.clipped ? Intersect(above.clip, bounds) : bounds;
                    above.clipped = true;
                }
            }
            aboveToWorld = parent ? parent->GetTransform().LocalToWorld() : scene::Affine{};
            aboveOf = parent;
            aboveSeenBy = entry.camera;
            aboveKnown = true;
        }
        Walk walk = above;
        walk.camera = entry.camera;
        // The shared part may hold the view of an earlier entry with the same camera; each canvas
        // uses the view kept in its own entry.
        walk.view = entry.view ? &*entry.view : nullptr;
        walk.worldSpace = entry.worldSpace;
        walk.sortingOrder = entry.canvas->SortingOrder();
        // The flag marks the entry's own node. Without it, a nested canvas that overrides sorting
        // would be skipped in its own walk as well.
        VisitNode(node, aboveToWorld, walk, true);
    }
}

void UiSystem::VisitNode(scene::SceneObject& node, const scene::Affine& parentToWorld, Walk& walk, bool entryRoot) {
    if (!node.ActiveInHierarchy()) return;
    // The first canvas, group and mask on the node, in one look at its components.
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask2D* mask = nullptr;
    bool graphics = false;
    for (const auto& component : node.Components()) {
        const scene::ComponentType type = component->Type();
        if (type == scene::TypeOf<Canvas>()) {
            if (!canvas) canvas = static_cast<const Canvas*>(component.get());
        } else if (type == scene::TypeOf<CanvasGroup>()) {
            if (!group) group = static_cast<const CanvasGroup*>(component.get());
        } else if (type == scene::TypeOf<RectMask2D>()) {
            if (!mask) mask = static_cast<const RectMask2D*>(component.get());
        } else {
            graphics = graphics || IsGraphicType(type);
        }
    }
    // A nested canvas that sorts itself is walked as an entry of its own.
    if (!entryRoot && canvas && canvas->Enabled() && canvas->OverrideSorting()) return;
    // The world matrix is built up on the way down, so no node has to climb its parents again.
    const scene::Affine toWorld = parentToWorld * node.GetTransform().LocalMatrix();
    Walk inner = walk;
    const RectTransform* rect = node.GetTransformAs<RectTransform>();
    if (group && group->Enabled()) ApplyGroup(*group, inner);
    if (rect) {
        // Graphics are recorded before the children are visited, so children are drawn over their
        // parent and hit before it. A node without a rectangle records nothing, but its children
        // are still walked.
        if (graphics) {
            for (const auto& component : node.Components()) {
                const scene::ComponentType type = component->Type();
                if (!IsGraphicType(type)) continue;
                const bool text = type == scene::TypeOf<Text>();
                auto* graphic = static_cast<Graphic*>(component.get());
                if (!graphic->Enabled()) continue;
                records_.push_back({graphic, text, toWorld, ProjectRect(rect->GetRect(), toWorld, inner.view),
                                    inner.camera, inner.view, inner.clipped, inner.clip, inner.alpha,
                                    graphic->RaycastTarget() && inner.blocksRaycasts, inner.worldSpace,
                                    inner.sortingOrder});
            }
        }
        // The node's own mask is applied after its graphics were recorded, so it clips the
        // children and not the node's own image.
        if (mask && mask->Enabled()) {
            const Rect bounds = ProjectRect(rect->GetRect(), toWorld, inner.view).Bounds();
            inner.clip = inner.clipped ? Intersect(inner.clip, bounds) : bounds;
            inner.clipped = true;
        }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i)
        VisitNode(node.Child(i), toWorld, inner, false);
}

// ---- Queries

UiSystem::Hit UiSystem::HitRecords(Vec2 screen) const {
    // Read backwards, because the last record is drawn on top. The topmost graphic that takes the
    // pointer ends the search, even when it has no handler: what lies behind it is not reached.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (!it->raycast || (it->clipped && !it->clip.Contains(screen)) || !it->quad.Contains(screen)) continue;
        scene::SceneObject* node = &it->graphic->Owner();
        // The two targets are searched separately and may be different nodes. For a label on a
        // button in a scrolling list, the button is the click target and the scroll rect the drag
        // target.
        return {it->graphic, NearestWith(node, HasClickHandler), NearestWith(node, HasDragHandler), it->camera};
    }
    return {};
}

UiSystem::Hit UiSystem::HitTest(Vec2 screen) {
    Refresh();
    BuildRecords();
    return HitRecords(screen);
}

// Computed straight from the node and not from the records, so a node without a graphic has a quad
// too. On false, `quad` is left as it was.
bool UiSystem::ScreenQuadOf(const scene::SceneObject& node, Quad& quad) {
    Refresh();
    const auto* rect = node.GetTransformAs<RectTransform>();
    if (!rect) return false;
    const camera::Camera* seenBy = CameraFor(*rect);
    std::optional<camera::CameraProjection> view;
    if (seenBy) view.emplace(*seenBy);
    quad = ProjectRect(rect->GetRect(), rect->LocalToWorld(), view ? &*view : nullptr);
    return true;
}

// Returns the system's own list, which the next call clears and fills again.
const DrawList& UiSystem::BuildDrawList() {
    Refresh();
    BuildRecords();
    drawList_.Clear();
    for (const Record& record : records_) {
        DrawItem item;
        item.node = &record.graphic->Owner();
        item.worldSpace = record.worldSpace;
        item.sortingOrder = record.sortingOrder;
        item.quad = record.quad;
        item.clipped = record.clipped;
        item.clip = record.clip;
        item.color = record.graphic->DrawnColor();
        item.color.a *= record.alpha;
        // Fully transparent items are left out before any vertices or runs are added. Their
        // records stay, so such a graphic can still be hit.
        if (item.color.a <= 0.0f) continue;
        if (record.text) {
            AppendText(record, item);
        } else {
            AppendImage(record, item);
        }
        drawList_.items.push_back(item);
    }
    return drawList_;
}

std::shared_ptr<const assets::Sprite> UiSystem::LoadSprite(std::string_view key, const scene::SceneObject& user) {
    // No source, an empty key and a failed load all give null; only the failure is logged, with
    // the path of the node that wanted the sprite.
    if (!spriteSource_ || key.empty()) return nullptr;
    try {
        return spriteSource_(key);
    } catch (const std::exception& failure) {
        platform::Log(platform::LogLevel::Warning, "the image of '" + user.PathInScene() + "' has no sprite '" +
                                                       std::string(key) + "': " + failure.what());
        return nullptr;
    }
}

void UiSystem::AppendImage(const Record& record, DrawItem& item) {
    Graphic& graphic = *record.graphic;
    item.kind = DrawKind::Image;
    item.spriteData = graphic.ShownSprite();
    item.sprite = graphic.ShownSpriteKey();
    // The exact type is checked before the cast; other graphics keep the item's default image
    // settings.
    if (graphic.Type() == scene::TypeOf<Image>()) {
        const auto& image = static_cast<const Image&>(graphic);
        item.imageType = image.GetImageType();
        item.fillMethod = image.GetFillMethod();
        item.fillOrigin = image.FillOrigin();
        item.fillAmount = image.FillAmount();
    }
    mesh_.clear();
    graphic.BuildMesh(graphic.GetRectTransform()->GetRect(), mesh_);
    // Taken before the vertices are added: all items share one vertex list, and each names its own
    // stretch of it.
    item.firstVertex = static_cast<uint32_t>(drawList_.vertices.size());
    item.vertexCount = static_cast<uint32_t>(mesh_.size());
    for (const Vertex& v : mesh_)
        drawList_.vertices.push_back({Project(v.position, record.toWorld, record.view), v.uv});
}

void UiSystem::AppendText(const Record& record, DrawItem& item) {
    const auto& text = static_cast<const Text&>(*record.graphic);
    const TextLayout& layout = text.Layout();
    item.kind = DrawKind::Text;
    item.firstRun = static_cast<uint32_t>(drawList_.runs.size());
    // The screen directions of the rectangle's units: the glyphs' size and how they stand.
    const Vec2 origin = Project({0.0f, 0.0f}, record.toWorld, record.view);
    // One unit along each axis is projected to learn its screen direction and length. At a scale
    // of 1.5 without rotation, a font size of 36 gives 54 pixels, and a shadow offset of (2,-2)
    // becomes (3,-3).
    const Vec2 unitX = Project({1.0f, 0.0f}, record.toWorld, record.view) - origin;
    const Vec2 unitY = Project({0.0f, 1.0f}, record.toWorld, record.view) - origin;
    const float pixelsPerUnit = std::sqrt(unitY.x * unitY.x + unitY.y * unitY.y);
    const float acrossPerUnit = std::sqrt(unitX.x * unitX.x + unitX.y * unitX.y);
    // An axis squashed to nothing has no direction, so the plain screen axis stands in and nothing
    // is divided by zero.
    const Vec2 right = acrossPerUnit > 0.0f ? unitX * (1.0f / acrossPerUnit) : Vec2{1.0f, 0.0f};
    const Vec2 up = pixelsPerUnit > 0.0f ? unitY * (1.0f / pixelsPerUnit) : Vec2{0.0f, 1.0f};
    const Font::LineMetrics& m = layout.metrics;

    // Where this text's glyphs start in the shared list. Run indexes are shifted by it: with 100
    // glyphs there already, a run starting at 5 points to 105. This relies on the runs' glyphs
    // following each other from 0 in the layout.
    const auto firstGlyph = static_cast<uint32_t>(drawList_.glyphs.size());
    // Each run of glyphs is placed once: its outline and shadow repeat its box.
    runQuads_.clear();
    for (const TextLayoutRun& run : layout.runs) {
        for (uint32_t g = run.firstGlyph; g < run.firstGlyph + run.glyphCount; ++g) {
            const TextLayoutGlyph& glyph = layout.glyphs[g];
            drawList_.glyphs.push_back({glyph.code, Project({glyph.x, run.baseline}, record.toWorld, record.view)});
        }
        // Inline pictures get an empty quad, so that this list keeps the same indexes as the
        // layout's runs.
        runQuads_.push_back(run.kind == TextLayoutRun::Kind::Glyphs
                                ? ProjectRect({run.x, run.baseline - m.descent, run.width, m.ascent + m.descent},
                                              record.toWorld, record.view)
                                : Quad{});
    }
    const auto glyphRun = [&](size_t index, Color color, Vec2 localOffset) {
        const TextLayoutRun& run = layout.runs[index];
        TextRun out;
        out.text = run.text;
        // The item's alpha, already faded by the groups, multiplies in here, so tints, outlines
        // and shadows fade with the text: a tint at 0.5 under an item at 0.8 is drawn at 0.4.
        out.color = color.WithAlpha(color.a * item.color.a);
        out.quad = runQuads_[index];
        out.pixelSize = layout.fontSize * pixelsPerUnit;
        out.right = right;
        out.up = up;
        out.offset = unitX * localOffset.x + unitY * localOffset.y;
        out.firstGlyph = firstGlyph + run.firstGlyph;
        out.glyphCount = run.glyphCount;
        drawList_.runs.push_back(out);
    };
    // Goes over the whole text at once. Done run by run, the outline of a later run would cover
    // the glyphs of the one before it.
    const auto effect = [&](const TextEffect& look, Vec2 localOffset) {
        for (size_t r = 0; r < layout.runs.size(); ++r)
            if (layout.runs[r].glyphCount > 0) glyphRun(r, look.color, localOffset);
    };
    // Behind the text: its shadow, then its outline all round.
    if (const TextEffect& shadow = text.Shadow(); shadow.Shown()) effect(shadow, shadow.offset);
    if (const TextEffect& outline = text.Outline(); outline.Shown()) {
        // The square root of one half, which gives the diagonals the same length as the straight
        // steps. An outline 2 wide moves a diagonal copy by about 1.41 on each axis, still 2 in
        // all.
        constexpr float kDiagonal = 0.70710678f;
        const Vec2 around[8] = {{1, 0},
                                {-1, 0},
                                {0, 1},
                                {0, -1},
                                {kDiagonal, kDiagonal},
                                {-kDiagonal, kDiagonal},
                                {kDiagonal, -kDiagonal},
                                {-kDiagonal, -kDiagonal}};
        for (const Vec2 direction : around)
            effect(outline, direction * outline.width);
    }
    for (size_t r = 0; r < layout.runs.size(); ++r) {
        const TextLayoutRun& run = layout.runs[r];
        if (run.kind == TextLayoutRun::Kind::Glyphs) {
            // Untinted glyphs take the text's colour (its alpha is the item's already).
            if (run.glyphCount > 0) glyphRun(r, run.tinted ? run.tint : item.color.WithAlpha(1.0f), {});
            continue;
        }
        TextRun out;
        out.kind = TextRun::Kind::Sprite;
        out.sprite = run.text;
        // A picture takes the text's alpha but not its colour.
        out.color = Color{}.WithAlpha(item.color.a);
        // A picture is a square as high as the font size, standing on the line's descent.
        out.quad =
            ProjectRect({run.x, run.baseline - m.descent, run.width, layout.fontSize}, record.toWorld, record.view);
        drawList_.runs.push_back(out);
    }
    item.runCount = static_cast<uint32_t>(drawList_.runs.size()) - item.firstRun;
}

// ---- Pointer

UiSystem::Pointer* UiSystem::FindPointer(int32_t id) {
    for (Pointer& pointer : pointers_)
        if (pointer.id == id) return &pointer;
    return nullptr;
}

// The pointer is remembered even when it hits nothing. Non-finite positions are dropped, as no hit
// test can place them.
void UiSystem::PointerDown(int32_t pointerId, Vec2 screen) {
    if (!screen.IsFinite()) return;
    // A pointer that goes down again without coming up first lets go of what it held.
    if (FindPointer(pointerId)) PointerUp(pointerId, {std::numeric_limits<float>::quiet_NaN(), 0.0f});
    const Hit hit = HitTest(screen);
    Selectable* pressed = nullptr;
    if (hit.clickTarget) {
        // On a node with both, the button is the one shown as pressed.
        if (Button* button = EnabledOn<Button>(*hit.clickTarget)) {
            pressed = button;
        } else {
            pressed = EnabledOn<Toggle>(*hit.clickTarget);
        }
    }
    Pointer pointer{pointerId, hit.clickTarget, pressed, hit.dragTarget, screen, screen, false, hit.camera};
    pointers_.push_back(pointer);
    if (pressed) pressed->SetPressed(true);
    if (hit.dragTarget) {
        if (ScrollRect* scroll = EnabledOn<ScrollRect>(*hit.dragTarget))
            scroll->OnInitializePotentialDrag({pointerId, screen, {}, screen, hit.camera});
    }
}

void UiSystem::PointerMove(int32_t pointerId, Vec2 screen) {
    Pointer* pointer = FindPointer(pointerId);
    if (!pointer || !screen.IsFinite()) return;
    // Measured from the last event, so it must be taken before `last` is overwritten.
    const Vec2 delta = screen - pointer->last;
    pointer->last = screen;
    // Measured from the press and not from the last event, so many small moves add up to a drag.
    // With a threshold of 10, a total move of (6,8) starts one, as 36 + 64 reaches 100.
    const Vec2 moved = screen - pointer->pressPosition;
    if (!pointer->dragging && pointer->drag &&
        moved.x * moved.x + moved.y * moved.y >= kDragThreshold * kDragThreshold) {
        pointer->dragging = true;
        // A drag taken by another node cancels the press, so dragging a list by one of its buttons
        // doesn't click the button. A node that handles both keeps its press and can still be
        // clicked on release.
        if (!(pointer->press == pointer->drag)) {
            pointer->press = nullptr;
            Release(*pointer);
        }
        // Handlers get a copy, since one may add or remove pointers and so move the entry this
        // pointer refers to.
        const Pointer copy = *pointer;
        SendDrag(copy, DragPhase::Begin, screen, delta);
    }
    // Looked up again because the Begin handler may have ended this pointer. The move that starts
    // a drag is also sent as its first Move, with the same delta.
    pointer = FindPointer(pointerId);
    if (pointer && pointer->dragging && !(delta == Vec2{})) {
        const Pointer copy = *pointer;
        SendDrag(copy, DragPhase::Move, screen, delta);
    }
}

void UiSystem::PointerUp(int32_t pointerId, Vec2 screen) {
    Pointer* found = FindPointer(pointerId);
    if (!found) return;
    // The control is let go and the pointer removed before any handler runs, so a handler that
    // calls back in finds no pointer with this id.
    Release(*found);
    const Pointer pointer = *found;
    std::erase_if(pointers_, [pointerId](const Pointer& p) { return p.id == pointerId; });
    // Released where it can be placed, over the control it pressed: a click.
    if (screen.IsFinite()) {
        if (scene::SceneObject* pressed = pointer.press.Get()) {
            // The hit test is made afresh, so the control must still be the topmost click target
            // under the pointer. Sliding off and back on still clicks, as long as no drag
            // cancelled the press.
            if (HitTest(screen).clickTarget == pressed) Click(*pressed);
        }
    }
    // Sent after the click. A release without a valid position, such as one forced by a second
    // press, ends the drag at the last known point.
    if (pointer.dragging) SendDrag(pointer, DragPhase::End, screen.IsFinite() ? screen : pointer.last, {});
}

void UiSystem::Release(Pointer& pointer) {
    if (Selectable* control = pointer.pressed.Get()) control->SetPressed(false);
    pointer.pressed = nullptr;
}

void UiSystem::PointerScroll(Vec2 screen, Vec2 wheel) {
    if (!screen.IsFinite() || !wheel.IsFinite() || wheel == Vec2{}) return;
    const Hit hit = HitTest(screen);
    if (!hit.graphic) return;
    // The climb looks for a scroll rect itself, because the drag target may be a nearer node that
    // has only drag events. The nearest enabled one takes the wheel, and the ones around it don't
    // move.
    for (scene::SceneObject* node = &hit.graphic->Owner(); node; node = node->Parent()) {
        if (ScrollRect* scroll = EnabledOn<ScrollRect>(*node)) {
            scroll->OnScroll(wheel);
            return;
        }
    }
}

void UiSystem::Click(scene::SceneObject& target) {
    const scene::ObjectRef ref = &target;
    if (Button* button = EnabledOn<Button>(target)) button->Press();
    // The button's handler may have destroyed the node, so the reference is tested before the node
    // is used again.
    if (!ref) return;
    if (Toggle* toggle = EnabledOn<Toggle>(target)) toggle->Press();
}

void UiSystem::SendDrag(const Pointer& pointer, DragPhase phase, Vec2 position, Vec2 delta) {
    // The drag stays with the node found at the press, wherever the pointer is now. If that node
    // is gone, the event is dropped.
    scene::SceneObject* target = pointer.drag.Get();
    if (!target) return;
    const PointerEvent event{pointer.id, position, delta, pointer.pressPosition, pointer.camera};
    const scene::ObjectRef ref = target;
    if (ScrollRect* scroll = EnabledOn<ScrollRect>(*target)) {
        switch (phase) {
        case DragPhase::Begin:
            scroll->OnBeginDrag(event);
            break;
        case DragPhase::Move:
            scroll->OnDrag(event);
            break;
        case DragPhase::End:
            scroll->OnEndDrag(event);
            break;
        }
    }
    // The scroll rect goes first and its motion may run other code, so the node is checked again
    // before its drag events are raised.
    if (!ref) return;
    if (DragEvents* events = EnabledOn<DragEvents>(*target)) {
        switch (phase) {
        case DragPhase::Begin:
            events->OnBeginDrag().Invoke("onBeginDrag", ref, event);
            break;
        case DragPhase::Move:
            events->OnDrag().Invoke("onDrag", ref, event);
            break;
        case DragPhase::End:
            events->OnEndDrag().Invoke("onEndDrag", ref, event);
            break;
        }
    }
}

} // namespace uikit
