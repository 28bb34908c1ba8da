#pragma once

// The cameras of the scene as the views and windows reach them: the main camera the world is seen through,
// which frames the production line the player is working on, and the user-interface camera, both taken
// from the global object when the component is added. Every frame the main camera covers the same share of
// the way to its target (the framed line's position shifted by the view offset, and its size), whatever
// the frame's length; the player pulls the view below the line with one finger, and while the upgrade panel
// is open the view is shifted and, 600 ms later, held still.
//
// Sections: the component - its operations - the frame and the touch handlers.

#include "engine/async/CancellationToken.h"
#include "engine/camera/Camera.h"
#include "engine/input/Finger.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"
#include "game/economy/ViewPort.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/production/producer/ProductionLine.h"
#include "game/scene/device/CameraMove.h"

namespace presentation {

class CameraViewComponent final : public framework::Entity {
public:
    scene::Ref<CameraMove> mainCameraRootCameraMove;
    scene::Ref<camera::Camera> mainCamera;
    scene::Ref<camera::Camera> uiCamera;
    /// Added to the target's height: the drag's pull, or the upgrade panel's shift (whichever wrote last).
    float uiUpgradePanelOffset = 0;
    float cameraSize = 16;
    scene::Vec3 cameraPosition{0, -8, -10};
    /// Only the heights of the drag's range count; nothing changes the top, so a drag only pulls downwards.
    scene::Vec3 offsetMinRange;
    scene::Vec3 offsetMaxRange;
    input::ScreenPoint pointDownPos;
    /// The main camera follows its target position (its size always follows).
    bool canMove = true;
    /// The hold the upgrade panel asked for and that has not come yet; closing the panel cancels it.
    async::CancellationToken pendingHold = async::CancellationToken::None();
};

namespace CameraViewComponentSystem {

/// The share of the way the camera covers each frame: TbCommonConfig.CameraLerpMul.
[[nodiscard]] float CameraLerpMul(const CameraViewComponent& self);
/// The line the camera frames: the current world's last line that is unlocked with all its producers.
[[nodiscard]] production::ProductionLine* GetLastUnlockProductionLine(const CameraViewComponent& self);
/// Takes the framed line's camera position, size and drag range; nothing without a line.
void RefreshCameraData(CameraViewComponent& self);
/// Shifts the view by the framed line's UIUpgradeOffset, then holds the camera still 600 ms of scaled game
/// time later, unless the panel closed meanwhile. Fire and forget; nothing without a line.
void EnableOffsetOnUpgradePanel(CameraViewComponent& self);
/// Ends the shift and the hold, and cancels a hold still to come.
void DisableOffsetOnUpgradePanel(CameraViewComponent& self);
/// The drag of the first finger: where it went down, and the offset of each move from there.
void TouchOnFingerDown(CameraViewComponent& self, const input::Finger& finger);
void TouchOnFingerMove(CameraViewComponent& self, const input::Finger& finger);

} // namespace CameraViewComponentSystem

/// Takes the cameras and the camera root's script from the global object.
class CameraViewComponentAwakeSystem final : public framework::AwakeSystem<CameraViewComponent> {
protected:
    void Awake(CameraViewComponent& self) override;
};

/// Moves the main camera a share of the way to its target, once a frame.
class CameraViewComponentUpdateSystem final : public framework::UpdateSystem<CameraViewComponent> {
protected:
    void Update(CameraViewComponent& self) override;
};

class TouchFingerDownEventCameraRefresh final : public framework::AEvent<economy::TouchFingerDownEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::TouchFingerDownEvent a) override;
};

class TouchFingerMoveEventCameraRefresh final : public framework::AEvent<economy::TouchFingerMoveEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::TouchFingerMoveEvent a) override;
};

} // namespace presentation
