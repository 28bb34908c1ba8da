/*
 * Runs the state, look and clicks of buttons and toggles, and keeps grouped toggles exclusive.
 * Authored paths are turned into graphics and groups at first use and then cached. Going live
 * tracks a control with the UI system and registers a toggle with its group; going out of use
 * undoes both. Each transition step compares the state's tint with the last goal and starts a fade
 * when they differ. A toggle consults its group before its value moves, and lets the other members
 * go off before it notifies.
 */
#include "engine/ui/Controls.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace uikit {
namespace {

// A node at a path relative to `from`: each leading ".." steps up to the parent, the rest goes down.
scene::SceneObject* FindRelative(scene::SceneObject& from, std::string_view path) {
    // For "../../Panel/Mark" this climbs twice and then searches for "Panel/Mark"; ".." alone
    // gives the parent, and climbing past the root gives null.
    scene::SceneObject* node = &from;
    while (node && path.starts_with("..")) {
        node = node->Parent();
        path.remove_prefix(2);
        if (path.starts_with("/")) path.remove_prefix(1);
    }
    if (!node || path.empty()) return node;
    return node->Find(path);
}

Graphic* GraphicAt(scene::SceneObject& owner, const std::string& path) {
    scene::SceneObject* node = path.empty() ? &owner : FindRelative(owner, path);
    return node ? FindGraphic(*node) : nullptr;
}

Color Times(Color color, float multiplier) {
    return {color.r * multiplier, color.g * multiplier, color.b * multiplier, color.a * multiplier};
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

Graphic* FindGraphic(const scene::SceneObject& node) {
    // The type test is what makes the static_cast valid, so IsGraphicType must accept only types
    // derived from Graphic.
    for (const auto& component : node.Components())
        if (IsGraphicType(component->Type())) return static_cast<Graphic*>(component.get());
    return nullptr;
}

// ---- Selectable

Selectable::Selectable(const Selectable& other)
    : Behaviour(other), interactable_(other.interactable_), targetPath_(other.targetPath_),
      transition_(other.transition_), colors_(other.colors_) {}

void Selectable::ReadSelectableValues(const assets::AuthoredValues& values) {
    interactable_ = values.Bool("interactable", interactable_);
    targetPath_ = values.String("targetGraphic", "");
    transition_ = ReadChoice(values, "transition", kTransitionNames, transition_);
    colors_.normal = ReadColor(values, "normalColor", colors_.normal);
    colors_.pressed = ReadColor(values, "pressedColor", colors_.pressed);
    colors_.disabled = ReadColor(values, "disabledColor", colors_.disabled);
    colors_.multiplier = values.Float("colorMultiplier", colors_.multiplier);
    colors_.fadeDuration = values.Float("fadeDuration", colors_.fadeDuration);
}

scene::ObjectRef Selectable::OwnerRef() const {
    return HasOwner() ? &Owner() : nullptr;
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsLive() && GroupsAllowInteraction(Owner());
}

// The flag is set only when the lookup succeeds, so a failed one is tried again at the next call.
// Once it is set, a target that has gone, or was set to null, stays null and the path is not
// searched again.
Graphic* Selectable::TargetGraphic() const {
    if (Graphic* graphic = target_.Get()) return graphic;
    if (targetResolved_ || !HasOwner()) return nullptr;
    target_ = GraphicAt(Owner(), targetPath_);
    targetResolved_ = target_.Get() != nullptr;
    return target_.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    targetResolved_ = true;
}

void Selectable::SetPressed(bool pressed) {
    pressed_ = pressed;
    // A step of no time records the new fade's start and goal now, so a fade sets out from the
    // tint shown at the press.
    StepTransition(0.0f);
}

Color Selectable::StateTint() const {
    // Disabled outranks pressed: a held control that stops being interactable shows the disabled
    // colour.
    const Color& state = !IsInteractable() ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal;
    return Times(state, colors_.multiplier);
}

void Selectable::StepTransition(float unscaledDeltaTime) {
    if (transition_ != Transition::ColorTint) return;
    Graphic* target = TargetGraphic();
    if (!target) return;
    const Color wanted = StateTint();
    if (!(wanted == fadeTo_)) {
        // Starting from the tint on show, not from the old state's colour, keeps a change in
        // mid-fade from jumping.
        fadeFrom_ = target->Tint();
        fadeTo_ = wanted;
        fadeTime_ = 0.0f;
    }
    if (target->Tint() == fadeTo_) return;
    fadeTime_ += unscaledDeltaTime;
    const float duration = colors_.fadeDuration;
    // With the default 0.1 second fade from 1 to 0.784, 0.025 seconds in gives t = 0.25 and a tint
    // of 0.946. At the end, or with no duration, the goal itself is set, so the equality test
    // above can stop later steps.
    target->SetTint(duration > 0.0f && fadeTime_ < duration ? Lerp(fadeFrom_, fadeTo_, fadeTime_ / duration) : fadeTo_);
}

void Selectable::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(Owner().GetScene())) ui->Track(*this);
    if (transition_ != Transition::ColorTint) return;
    if (Graphic* target = TargetGraphic()) {
        // Setting the goal along with the tint keeps the first step from starting a fade.
        fadeTo_ = StateTint();
        target->SetTint(fadeTo_);
    }
}

void Selectable::OnDisable() {
    // A control disabled while held would otherwise come back pressed.
    pressed_ = false;
    if (UiSystem* ui = UiSystem::Of(Owner().GetScene())) ui->Untrack(*this);
    if (transition_ != Transition::ColorTint) return;
    if (Graphic* target = TargetGraphic()) target->SetTint({});
    fadeTo_ = {};
}

// ---- Button

Button::Button(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"interactable", "targetGraphic", "transition", "normalColor", "pressedColor",
                                 "disabledColor", "colorMultiplier", "fadeDuration"});
    ReadSelectableValues(values);
}

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke("onClick", OwnerRef());
}

// ---- Toggle

Toggle::Toggle(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"interactable", "targetGraphic", "transition", "normalColor", "pressedColor",
                                 "disabledColor", "colorMultiplier", "fadeDuration", "isOn", "graphic", "group"});
    ReadSelectableValues(values);
    isOn_ = values.Bool("isOn", false);
    graphicPath_ = values.String("graphic", "");
    groupPath_ = values.String("group", "");
}

// Listeners, found graphics and group membership are not copied; the clone finds its own through
// the copied paths and registers when it goes live.
Toggle::Toggle(const Toggle& other)
    : ComponentOf(other), isOn_(other.isOn_), graphicPath_(other.graphicPath_), groupPath_(other.groupPath_) {}

Graphic* Toggle::CheckMark() const {
    if (Graphic* graphic = checkMark_.Get()) return graphic;
    if (graphicPath_.empty() || checkMarkResolved_ || !HasOwner()) return nullptr;
    checkMark_ = GraphicAt(Owner(), graphicPath_);
    checkMarkResolved_ = checkMark_.Get() != nullptr;
    return checkMark_.Get();
}

ToggleGroup* Toggle::Group() const {
    if (ToggleGroup* group = group_.Get()) return group;
    if (groupPath_.empty() || groupResolved_ || !HasOwner()) return nullptr;
    scene::SceneObject* node = FindRelative(Owner(), groupPath_);
    group_ = node ? node->GetComponent<ToggleGroup>() : nullptr;
    groupResolved_ = group_.Get() != nullptr;
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    // The old group must be left before group_ changes, because Group() would then return the new
    // one. A toggle that is not live joins later, in OnEnable.
    if (IsLive()) {
        if (ToggleGroup* old = Group()) old->Unregister(*this);
    }
    group_ = group;
    // Makes a null group stick: Group() will not go back to the authored path.
    groupResolved_ = true;
    if (group && IsLive()) group->Register(*this);
}

void Toggle::ShowCheckMark() const {
    if (Graphic* mark = CheckMark()) mark->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // Group rules bind only while both toggle and group are live; otherwise the value changes
    // alone.
    ToggleGroup* group = IsLive() ? Group() : nullptr;
    if (group && !group->IsLive()) group = nullptr;
    // The one member that is on stays on: only another switching on turns it off.
    if (group && !on && !group->AllowSwitchOff() && !group->AnyOtherOn(this)) return;
    // Stored before any listener runs, so the other members' listeners already see this toggle on,
    // and a nested call with the same value returns at once.
    isOn_ = on;
    ShowCheckMark();
    if (group && on) group->SwitchOthersOff(*this, notify);
    if (notify) onValueChanged_.Invoke("onValueChanged", OwnerRef(), on);
}

void Toggle::Press() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckMark();
    if (ToggleGroup* group = Group()) group->Register(*this);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = Group()) group->Unregister(*this);
    Selectable::OnDisable();
}

// ---- ToggleGroup

ToggleGroup::ToggleGroup(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"allowSwitchOff"});
    allowSwitchOff_ = values.Bool("allowSwitchOff", false);
}

bool ToggleGroup::AnyTogglesOn() const {
    // No toggle equals null, so none is left out of the search.
    return AnyOtherOn(nullptr);
}

bool ToggleGroup::AnyOtherOn(const Toggle* besides) const {
    return std::any_of(members_.begin(), members_.end(), [besides](const scene::Ref<Toggle>& member) {
        const Toggle* toggle = member.Get();
        return toggle && toggle != besides && toggle->IsOn();
    });
}

void ToggleGroup::Register(Toggle& toggle) {
    // Keeps each toggle listed once, however often it registers.
    if (std::find(members_.begin(), members_.end(), scene::Ref<Toggle>(&toggle)) == members_.end())
        members_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(members_, scene::Ref<Toggle>(&toggle));
}

void ToggleGroup::SwitchOthersOff(const Toggle& on, bool notify) {
    // A listener may change the members; the ones present now are switched.
    const std::vector<scene::Ref<Toggle>> members = members_;
    for (const scene::Ref<Toggle>& member : members) {
        Toggle* toggle = member.Get();
        // Tested at each turn, since an earlier listener may have removed a member or switched it
        // off after the copy was made.
        if (!toggle || toggle == &on || !toggle->isOn_) continue;
        // Writes the field directly, as Set would consult the group again. Value and check mark
        // are settled before this member's listener runs.
        toggle->isOn_ = false;
        toggle->ShowCheckMark();
        if (notify) toggle->onValueChanged_.Invoke("onValueChanged", toggle->OwnerRef(), false);
    }
}

} // namespace uikit
