#pragma once

// The controls the pointer works: buttons and toggles, both selectables, and the groups that make toggles
// exclusive. A selectable is interactable when its own flag is set and no canvas group above it says
// otherwise; a control that is not interactable still takes the pointer that hits it (nothing behind it
// is clicked) but does nothing. Its target graphic is the graphic it shows itself through: by default the
// graphic on its own node, or the one at the authored relative path "targetGraphic".
//
// Looks. With the colour tint transition (the default) a selectable tints its target graphic by the colour
// of its state: normal, pressed (while a pointer holds it down) or disabled (not interactable), times the
// multiplier, fading to a new state's colour over the fade duration (unscaled time; at once when it
// becomes live). With None it leaves the graphic alone.
//
// Toggle groups. The toggles of one group are exclusive: one switching on switches every other member off
// first (each with its notification), then tells of its own change; pressing the member that is on
// changes nothing, unless the group allows switching off. Setting a member on without notifying switches
// the others off without notifying either. A toggle names its group by the relative path of the group's
// node ("..": the parent).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Listeners.h"

namespace uikit {

enum class Transition : uint8_t { None, ColorTint };
inline constexpr std::array<std::string_view, 2> kTransitionNames = {"None", "ColorTint"};

/// The colours of a colour tint transition.
struct ColorBlock {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressed{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabled{0.784f, 0.784f, 0.784f, 0.502f};
    float multiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public scene::Behaviour {
public:
    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Interactable, enabled on an active node, and allowed by every canvas group above.
    [[nodiscard]] bool IsInteractable() const;

    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    [[nodiscard]] Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    [[nodiscard]] const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    /// Held down by a pointer (the UI system's dispatch says so).
    [[nodiscard]] bool IsPressed() const { return pressed_; }
    void SetPressed(bool pressed);
    /// One frame of the look: the target graphic's tint moves on towards its state's colour.
    void StepTransition(float unscaledDeltaTime);

protected:
    explicit Selectable(scene::ComponentType type) : Behaviour(type) {}
    Selectable(const Selectable& other);
    /// Reads "interactable", "targetGraphic", "transition", "normalColor", "pressedColor", "disabledColor",
    /// "colorMultiplier" and "fadeDuration".
    void ReadSelectableValues(const assets::AuthoredValues& values);
    [[nodiscard]] scene::ObjectRef OwnerRef() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The tint of the state the control is in now.
    [[nodiscard]] Color StateTint() const;

    bool interactable_ = true;
    std::string targetPath_;
    // Set by SetTargetGraphic, or found on first use; a clone finds its own.
    mutable scene::Ref<Graphic> target_;
    mutable bool targetResolved_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pressed_ = false;
    // The fade under way: from which tint to which, and how far it has come.
    Color fadeFrom_;
    Color fadeTo_;
    float fadeTime_ = 0.0f;
};

class Button : public scene::ComponentOf<Button, Selectable> {
public:
    Button() = default;
    /// Reads the selectable's values.
    explicit Button(const assets::AuthoredValues& values);

    /// The click listeners: Add, RemoveAll, Count.
    [[nodiscard]] Listeners<>& OnClick() { return onClick_; }
    /// A click as the pointer gives it: the listeners run when the button is interactable.
    void Press();

private:
    Listeners<> onClick_;
};

class ToggleGroup;

class Toggle : public scene::ComponentOf<Toggle, Selectable> {
public:
    Toggle() = default;
    /// Reads the selectable's values, "isOn", "graphic" (the relative path of the check mark, which is
    /// shown while the toggle is on) and "group" (the relative path of its group's node).
    explicit Toggle(const assets::AuthoredValues& values);
    Toggle(const Toggle& other);

    [[nodiscard]] bool IsOn() const { return isOn_; }
    /// Sets the value; a change calls the value-changed listeners with the new value.
    void SetIsOn(bool on) { Set(on, true); }
    /// Sets the value without calling the listeners (of this toggle or of the group's others).
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    [[nodiscard]] Listeners<bool>& OnValueChanged() { return onValueChanged_; }
    /// A click as the pointer gives it: flips the value when the toggle is interactable.
    void Press();

    [[nodiscard]] Graphic* CheckMark() const;
    /// The group the toggle belongs to, or null.
    [[nodiscard]] ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheckMark() const;

    bool isOn_ = false;
    std::string graphicPath_;
    std::string groupPath_;
    mutable scene::Ref<Graphic> checkMark_;
    mutable bool checkMarkResolved_ = false;
    mutable scene::Ref<ToggleGroup> group_;
    mutable bool groupResolved_ = false;
    Listeners<bool> onValueChanged_;
};

class ToggleGroup : public scene::ComponentOf<ToggleGroup, scene::Behaviour> {
public:
    ToggleGroup() = default;
    /// Reads "allowSwitchOff".
    explicit ToggleGroup(const assets::AuthoredValues& values);
    ToggleGroup(const ToggleGroup& other) : ComponentOf(other), allowSwitchOff_(other.allowSwitchOff_) {}

    [[nodiscard]] bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    /// A live member is on.
    [[nodiscard]] bool AnyTogglesOn() const;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    [[nodiscard]] bool AnyOtherOn(const Toggle* besides) const;
    /// Switches every live member but `on` off, each with its notification when `notify`.
    void SwitchOthersOff(const Toggle& on, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<scene::Ref<Toggle>> members_; // live members, in the order they went live
};

/// The first graphic (image, text, or another graphic type) on `node`, or null.
[[nodiscard]] Graphic* FindGraphic(const scene::SceneObject& node);

} // namespace uikit
