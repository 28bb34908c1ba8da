#pragma once

// The controls the pointer works: buttons and toggles, both selectables. A selectable is interactable
// when its own flag is set and no canvas group above it says otherwise; a control that is not
// interactable still takes the pointer that hits it (nothing behind it is clicked) but does nothing.
// Its target graphic is the graphic it shows itself through: by default the graphic on its own node,
// or the one at the authored relative path "targetGraphic".

#include <string>
#include <string_view>

#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Listeners.h"

namespace uikit {

class Selectable : public scene::Behaviour {
public:
    [[nodiscard]] bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Interactable, enabled on an active node, and allowed by every canvas group above.
    [[nodiscard]] bool IsInteractable() const;

    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

protected:
    explicit Selectable(scene::ComponentType type) : Behaviour(type) {}
    Selectable(const Selectable& other);
    /// Reads "interactable" and "targetGraphic".
    void ReadSelectableValues(const assets::AuthoredValues& values);
    [[nodiscard]] scene::ObjectRef OwnerRef() const;

private:
    bool interactable_ = true;
    std::string targetPath_;
    // Set by SetTargetGraphic, or found on first use; a clone finds its own.
    mutable scene::Ref<Graphic> target_;
    mutable bool targetResolved_ = false;
};

class Button : public scene::ComponentOf<Button, Selectable> {
public:
    Button() = default;
    /// Reads "interactable" and "targetGraphic".
    explicit Button(const assets::AuthoredValues& values);

    /// The click listeners: Add, RemoveAll, Count.
    [[nodiscard]] Listeners<>& OnClick() { return onClick_; }
    /// A click as the pointer gives it: the listeners run when the button is interactable.
    void Press();

private:
    Listeners<> onClick_;
};

class Toggle : public scene::ComponentOf<Toggle, Selectable> {
public:
    Toggle() = default;
    /// Reads "interactable", "targetGraphic", "isOn" and "graphic" (the relative path of the check mark,
    /// which is shown while the toggle is on).
    explicit Toggle(const assets::AuthoredValues& values);
    Toggle(const Toggle& other);

    [[nodiscard]] bool IsOn() const { return isOn_; }
    /// Sets the value; a change calls the value-changed listeners with the new value.
    void SetIsOn(bool on);
    /// Sets the value without calling the listeners.
    void SetIsOnWithoutNotify(bool on);
    [[nodiscard]] Listeners<bool>& OnValueChanged() { return onValueChanged_; }
    /// A click as the pointer gives it: flips the value when the toggle is interactable.
    void Press();

    [[nodiscard]] Graphic* CheckMark() const;

protected:
    void OnEnable() override { ShowCheckMark(); }

private:
    void ShowCheckMark() const;

    bool isOn_ = false;
    std::string graphicPath_;
    mutable scene::Ref<Graphic> checkMark_;
    mutable bool checkMarkResolved_ = false;
    Listeners<bool> onValueChanged_;
};

/// The first graphic (image or text) on `node`, or null.
[[nodiscard]] Graphic* FindGraphic(const scene::SceneObject& node);

} // namespace uikit
