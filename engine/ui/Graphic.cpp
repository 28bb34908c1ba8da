/*
 * Lets a UI node's graphic find its sprite and turn its rectangle into triangles. SpriteSlot keeps
 * a key, the pixels and a flag saying whether they were asked for: SetKey clears the flag, Load
 * asks the scene's UI system once, and SetSprite fills the slot without asking. PushRect hands its
 * corners to PushQuad, which appends six vertices. The graphic types sit in one list shared by the
 * whole process.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace uikit {
namespace {

std::vector<scene::ComponentType>& GraphicTypes() {
    // Built on the first call, so a type can be registered even while other static objects are
    // still being constructed.
    static std::vector<scene::ComponentType> types = {scene::TypeOf<Image>(), scene::TypeOf<Text>()};
    return types;
}

} // namespace

void SpriteSlot::SetKey(std::string_view key) {
    // Setting the same key again after a failed load does not retry it, because requested_ is
    // still true.
    if (key == key_ && requested_) return;
    key_ = key;
    sprite_.reset();
    requested_ = false;
}

void SpriteSlot::SetSprite(std::shared_ptr<const assets::Sprite> sprite) {
    key_ = sprite ? sprite->name : std::string();
    sprite_ = std::move(sprite);
    requested_ = true;
}

const assets::Sprite* SpriteSlot::Load(const scene::SceneObject& user) {
    if (!requested_ && !key_.empty()) {
        // Without a UI system the request stays open and a later call tries again. With one, the
        // flag is set even if no pixels come back, so a missing sprite is not looked up at each
        // draw.
        if (UiSystem* ui = UiSystem::Of(user.GetScene())) {
            requested_ = true;
            sprite_ = ui->LoadSprite(key_, user);
        }
    }
    return sprite_.get();
}

RectTransform* Graphic::GetRectTransform() const {
    return HasOwner() ? Owner().GetTransformAs<RectTransform>() : nullptr;
}

void Graphic::ReadGraphicValues(const assets::AuthoredValues& values) {
    color_ = ReadColor(values, "color", color_);
    raycastTarget_ = values.Bool("raycastTarget", raycastTarget_);
}

const std::string& Graphic::ShownSpriteKey() const {
    static const std::string kNone;
    return kNone;
}

void Graphic::BuildMesh(const Rect& area, std::vector<Vertex>& out) const {
    PushRect(area, out);
}

void PushQuad(std::vector<Vertex>& out, Vertex bottomLeft, Vertex topLeft, Vertex topRight, Vertex bottomRight) {
    out.insert(out.end(), {bottomLeft, topLeft, bottomRight, topLeft, topRight, bottomRight});
}

void PushRect(const Rect& area, std::vector<Vertex>& out, bool mirrorX) {
    if (area.width == 0.0f || area.height == 0.0f) return;
    const float u0 = mirrorX ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    PushQuad(out, {{area.x, area.y}, {u0, 1.0f}}, {{area.x, area.YMax()}, {u0, 0.0f}},
             {{area.XMax(), area.YMax()}, {u1, 0.0f}}, {{area.XMax(), area.y}, {u1, 1.0f}});
}

void AddGraphicType(scene::ComponentType type) {
    std::vector<scene::ComponentType>& types = GraphicTypes();
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
}

bool IsGraphicType(scene::ComponentType type) {
    const std::vector<scene::ComponentType>& types = GraphicTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace uikit
