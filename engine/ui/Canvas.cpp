/*
 * Reads the settings of canvases, canvas groups and rect masks, and answers questions about the
 * hierarchy by walking parent links upwards. Enabled canvases register with their scene's UI
 * system and leave it when disabled. The canvas walks share one test, so a disabled canvas is
 * passed over as if it were not there. Nothing is cached: each question walks the tree again and
 * follows reparenting at once.
 */
#include "engine/ui/Canvas.h"

#include <cstdint>

#include "engine/assets/ContentError.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/UiSystem.h"

namespace uikit {
namespace {

const Canvas* EnabledCanvasOn(const scene::SceneObject& node) {
    const auto* canvas = node.GetComponent<Canvas>();
    return canvas && canvas->Enabled() ? canvas : nullptr;
}

} // namespace

Canvas::Canvas(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"renderMode", "sortingOrder", "overrideSorting", "scaleFactor"});
    renderMode_ = ReadChoice(values, "renderMode", kRenderModeNames, renderMode_);
    const int64_t order = values.Int("sortingOrder", 0);
    // Checked while still 64 bits wide, since the narrowing below would otherwise turn a large
    // order into a different one.
    if (order < INT32_MIN || order > INT32_MAX) throw assets::ContentError("the value 'sortingOrder' is out of range");
    sortingOrder_ = static_cast<int32_t>(order);
    overrideSorting_ = values.Bool("overrideSorting", false);
    scaleFactor_ = values.Float("scaleFactor", 1.0f);
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    if (!(scaleFactor_ > 0.0f)) throw assets::ContentError("the value 'scaleFactor' is not above 0");
}

void Canvas::OnEnable() {
    // A scene may have no UI system, in which case there is nothing to register with.
    if (UiSystem* ui = UiSystem::Of(Owner().GetScene())) ui->Track(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Of(Owner().GetScene())) ui->Untrack(*this);
}

bool Canvas::IsRootCanvas() const {
    for (const scene::SceneObject* node = Owner().Parent(); node; node = node->Parent())
        if (EnabledCanvasOn(*node)) return false;
    return true;
}

// The walk does not stop at the first canvas found: each higher one replaces the last, so with A
// above B above C, asking C gives A.
const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const scene::SceneObject* node = Owner().Parent(); node; node = node->Parent())
        if (const Canvas* canvas = EnabledCanvasOn(*node)) root = canvas;
    return *root;
}

// The mode and camera come from the root alone; those set on a nested canvas have no effect here.
const camera::Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    return root.renderMode_ == RenderMode::WorldSpace ? root.worldCamera_.Get() : nullptr;
}

CanvasGroup::CanvasGroup(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"});
    alpha_ = values.Float("alpha", alpha_);
    interactable_ = values.Bool("interactable", interactable_);
    blocksRaycasts_ = values.Bool("blocksRaycasts", blocksRaycasts_);
    ignoreParentGroups_ = values.Bool("ignoreParentGroups", ignoreParentGroups_);
}

RectMask2D::RectMask2D(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {});
}

// Starts at the node itself and stops at the first refusal. A group's own refusal is tested before
// its ignore flag, so a group that ignores its parents can still block. A disabled group counts
// for neither.
bool GroupsAllowInteraction(const scene::SceneObject& node) {
    for (const scene::SceneObject* o = &node; o; o = o->Parent()) {
        const auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        if (!group->Interactable()) return false;
        if (group->IgnoreParentGroups()) break;
    }
    return true;
}

// Unlike RootCanvas, this includes the node itself and stops at the nearest enabled canvas, which
// may be a nested one.
const Canvas* CanvasOf(const scene::SceneObject& node) {
    for (const scene::SceneObject* o = &node; o; o = o->Parent())
        if (const Canvas* canvas = EnabledCanvasOn(*o)) return canvas;
    return nullptr;
}

} // namespace uikit
