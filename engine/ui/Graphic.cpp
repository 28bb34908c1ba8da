#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/RectTransform.h"

namespace uikit {

RectTransform* Graphic::GetRectTransform() const {
    return HasOwner() ? Owner().GetTransformAs<RectTransform>() : nullptr;
}

void Graphic::ReadGraphicValues(const assets::AuthoredValues& values) {
    color_ = ReadColor(values, "color", color_);
    raycastTarget_ = values.Bool("raycastTarget", raycastTarget_);
}

} // namespace uikit
