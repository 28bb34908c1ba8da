#pragma once

// The script on the camera root (the main camera's object in the scene "Game"): it keeps a drag target for
// the root inside a box given by its authored data. The root does not glide to the target; it jumps there
// when the world view calls SetPositionImmediate. A drag is finger 0's, measured from where the finger went
// down, not summed over its moves.
//
// Authored values (the data of CameraMoveData, each with the default below): "startPosition" [0, 0, -10],
// "speed" 4, "offsetDelta" 10 (a drag across the whole screen moves the target by this many units),
// "xDirection" [-1, 0, 0] and "yDirection" [0, 0, -1] (the world directions of a horizontal and a vertical
// drag), "offsetMinRange" [-10, 0, -10] and "offsetMaxRange" [10, 0, 10] (the box of targets, relative to
// "startPosition").

#include "engine/assets/AuthoredValues.h"
#include "engine/camera/Screen.h"
#include "engine/input/Touch.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "game/scene/device/InputControl.h"

namespace presentation {

struct CameraMoveData {
    scene::Vec3 startPosition{0, 0, -10};
    float speed = 4;
    float offsetDelta = 10;
    scene::Vec3 xDirection{-1, 0, 0};
    scene::Vec3 yDirection{0, 0, -1};
    scene::Vec3 offsetMinRange{-10, 0, -10};
    scene::Vec3 offsetMaxRange{10, 0, 10};

    [[nodiscard]] static CameraMoveData Read(const assets::AuthoredValues& values);
};

class CameraMove final : public scene::ComponentOf<CameraMove, scene::Behaviour>, public input::FingerListener {
public:
    static constexpr const char* kTypeName = "CameraMove";

    /// `screen` (the engine's) must outlive the script.
    CameraMove(const camera::Screen& screen, const assets::AuthoredValues& values)
        : originCameraMoveData(CameraMoveData::Read(values)), screen_(&screen) {}
    CameraMove(const CameraMove& other)
        : ComponentOf(other), FingerListener(), originCameraMoveData(other.originCameraMoveData),
          screen_(other.screen_) {}

    /// Makes `data` the data in force and places the root, and its target, at its start position.
    void SetData(const CameraMoveData& data);
    /// Places the root, and its target, at `position`.
    void SetPositionImmediate(scene::Vec3 position);

    [[nodiscard]] scene::Vec3 TargetPos() const { return targetPos_; }
    [[nodiscard]] const CameraMoveData& InstanceData() const { return instanceData_; }
    [[nodiscard]] float Speed() const { return instanceData_.speed; }
    [[nodiscard]] float OffsetDelta() const { return instanceData_.offsetDelta; }

    void OnFingerDown(const input::Finger& finger) override;
    void OnFingerMove(const input::Finger& finger) override;

    /// The authored data.
    CameraMoveData originCameraMoveData;
    /// Dragging moves the target.
    bool CanMove = true;

protected:
    /// Takes a working copy of the authored data whose box is placed around its start position, puts it in
    /// force and subscribes to the global object's InputControl.
    void OnStart() override;
    void OnDestroy() override;

private:
    const camera::Screen* screen_;
    input::ScreenPoint pointDownPos_;
    scene::Vec3 targetPos_;
    scene::Vec3 currentPos_;
    CameraMoveData instanceData_;
    CameraMoveData originInstanceData_;
    scene::Ref<InputControl> inputControl_;
};

} // namespace presentation
