#include "engine/ui/Controls.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace uikit {
namespace {

Graphic* GraphicAt(scene::SceneObject& owner, const std::string& path) {
    scene::SceneObject* node = path.empty() ? &owner : owner.Find(path);
    return node ? FindGraphic(*node) : nullptr;
}

} // namespace

Graphic* FindGraphic(const scene::SceneObject& node) {
    for (const auto& component : node.Components()) {
        const scene::ComponentType type = component->Type();
        if (type == scene::TypeOf<Image>() || type == scene::TypeOf<Text>())
            return static_cast<Graphic*>(component.get());
    }
    return nullptr;
}

Selectable::Selectable(const Selectable& other)
    : Behaviour(other), interactable_(other.interactable_), targetPath_(other.targetPath_) {}

void Selectable::ReadSelectableValues(const assets::AuthoredValues& values) {
    interactable_ = values.Bool("interactable", interactable_);
    targetPath_ = values.String("targetGraphic", "");
}

scene::ObjectRef Selectable::OwnerRef() const {
    return HasOwner() ? &Owner() : nullptr;
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsLive() && GroupsAllowInteraction(Owner());
}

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

Button::Button(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"interactable", "targetGraphic"});
    ReadSelectableValues(values);
}

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke("onClick", OwnerRef());
}

Toggle::Toggle(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"interactable", "targetGraphic", "isOn", "graphic"});
    ReadSelectableValues(values);
    isOn_ = values.Bool("isOn", false);
    graphicPath_ = values.String("graphic", "");
}

Toggle::Toggle(const Toggle& other) : ComponentOf(other), isOn_(other.isOn_), graphicPath_(other.graphicPath_) {}

Graphic* Toggle::CheckMark() const {
    if (Graphic* graphic = checkMark_.Get()) return graphic;
    if (graphicPath_.empty() || checkMarkResolved_ || !HasOwner()) return nullptr;
    checkMark_ = GraphicAt(Owner(), graphicPath_);
    checkMarkResolved_ = checkMark_.Get() != nullptr;
    return checkMark_.Get();
}

void Toggle::ShowCheckMark() const {
    if (Graphic* mark = CheckMark()) mark->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckMark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke("onValueChanged", OwnerRef(), on);
}

void Toggle::Press() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

} // namespace uikit
