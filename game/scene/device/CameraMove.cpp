/*
 * Turns the drag of finger 0 into a target position, leaving the root where it is. OnStart moves
 * the authored box into world coordinates, puts the data in force and subscribes to InputControl.
 * Finger down then records where the finger and the root are, and each later move recomputes the
 * target from those two points.
 */
#include "game/scene/device/CameraMove.h"

#include <cmath>

#include "game/scene/device/DragOffset.h"
#include "game/scene/device/GlobalScripts.h"

namespace presentation {
namespace {

// The direction scaled to length 1; a direction too short to have one is none.
scene::Vec3 Unit(scene::Vec3 direction) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // The threshold avoids dividing by a length near zero; a direction of zero length leaves its
    // axis of the drag without effect.
    return length > 0.00001f ? direction * (1.0f / length) : scene::Vec3{};
}

} // namespace

CameraMoveData CameraMoveData::Read(const assets::AuthoredValues& values) {
    const CameraMoveData defaults;
    CameraMoveData data;
    data.startPosition = values.Vector("startPosition", defaults.startPosition);
    data.speed = values.Float("speed", defaults.speed);
    data.offsetDelta = values.Float("offsetDelta", defaults.offsetDelta);
    data.xDirection = values.Vector("xDirection", defaults.xDirection);
    data.yDirection = values.Vector("yDirection", defaults.yDirection);
    data.offsetMinRange = values.Vector("offsetMinRange", defaults.offsetMinRange);
    data.offsetMaxRange = values.Vector("offsetMaxRange", defaults.offsetMaxRange);
    return data;
}

// The box is used as given, without adding the start position, so `data` must hold its range in
// world coordinates.
void CameraMove::SetData(const CameraMoveData& data) {
    instanceData_ = data;
    SetPositionImmediate(data.startPosition);
}

void CameraMove::SetPositionImmediate(scene::Vec3 position) {
    Owner().GetTransform().SetPosition(position);
    targetPos_ = position;
}

void CameraMove::OnFingerDown(const input::Finger& finger) {
    if (!CanMove || finger.index != 0) return;
    pointDownPos_ = finger.screenPosition;
    // The drag starts from where the root stands, not from targetPos_, so a target the root never
    // reached is dropped by the next drag.
    currentPos_ = Owner().GetTransform().Position();
}

void CameraMove::OnFingerMove(const input::Finger& finger) {
    if (!CanMove || finger.index != 0) return;
    const auto drag = DragOffset(screen_->Width(), screen_->Height(), pointDownPos_, finger.screenPosition,
                                 instanceData_.offsetDelta);
    if (!drag) return;
    // With the default data, a drag of 250 pixels to the right on a screen 1000 wide gives dx =
    // 250 / 1000 * 10 = 2.5, and x goes from 0 to -2.5.
    const scene::Vec3 target =
        currentPos_ + Unit(instanceData_.xDirection) * drag->dx + Unit(instanceData_.yDirection) * drag->dy;
    const scene::Vec3 min = instanceData_.offsetMinRange;
    const scene::Vec3 max = instanceData_.offsetMaxRange;
    targetPos_ = {ClampOffset(target.x, min.x, max.x), ClampOffset(target.y, min.y, max.y),
                  ClampOffset(target.z, min.z, max.z)};
}

void CameraMove::OnStart() {
    originInstanceData_ = originCameraMoveData;
    // With the defaults, z of the box becomes -10 + -10 = -20 up to 0 + -10 = -10. The sum goes
    // into the copy, so the authored data stays relative.
    originInstanceData_.offsetMinRange = originInstanceData_.offsetMinRange + originInstanceData_.startPosition;
    originInstanceData_.offsetMaxRange = originInstanceData_.offsetMaxRange + originInstanceData_.startPosition;
    SetData(originInstanceData_);
    InputControl& input = GlobalScript<InputControl>();
    input.Subscribe(*this);
    inputControl_ = &input;
}

void CameraMove::OnDestroy() {
    if (InputControl* input = inputControl_.Get()) input->Unsubscribe(*this);
    inputControl_ = nullptr;
}

} // namespace presentation
