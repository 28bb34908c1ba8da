#include "game/scene/device/CameraViewComponent.h"

#include <algorithm>
#include <stdexcept>

#include "game/config/CommonConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/ScaledGameTimer.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/scene/device/DragOffset.h"

namespace presentation {
namespace {

constexpr double kHoldAfterMs = 600;
// A drag across the whole screen pulls the view this many units.
constexpr float kDragGain = 20;
// How close to the bottom of its range the view counts as there.
constexpr float kBottomTolerance = 0.5f;

async::Task<> ShiftThenHold(CameraViewComponent& component) {
    const production::ProductionLine* line = CameraViewComponentSystem::GetLastUnlockProductionLine(component);
    if (!line) co_return;
    component.uiUpgradePanelOffset = line->DocData().UIUpgradeOffset;
    component.pendingHold.Cancel();
    const async::CancellationToken hold;
    component.pendingHold = hold;
    const framework::EntityRef<CameraViewComponent> self(component);
    co_await framework::ScaleTimerComponentSystem::WaitAsync(ScaledGameTimer(), kHoldAfterMs, hold);
    // By now the camera has glided most of the way; it stays there until the panel closes.
    if (self && !hold.IsCancelled()) self->canMove = false;
}

} // namespace

float CameraViewComponentSystem::CameraLerpMul(const CameraViewComponent&) {
    return economy::LoadedTables().Get<config::TbCommonConfig>()->CameraLerpMul;
}

production::ProductionLine* CameraViewComponentSystem::GetLastUnlockProductionLine(const CameraViewComponent& self) {
    const framework::EntityScene* scene = self.Domain();
    const production::World* world = scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    return lines ? production::ProductionLineComponentSystem::GetCameraDataProductionLine(*lines) : nullptr;
}

void CameraViewComponentSystem::RefreshCameraData(CameraViewComponent& self) {
    const production::ProductionLine* line = GetLastUnlockProductionLine(self);
    if (!line) return;
    const config::DocProductionLine& row = line->DocData();
    self.cameraPosition = {row.CameraPos.x, row.CameraPos.y, row.CameraPos.z};
    self.offsetMinRange = {row.CameraOffsetMinRange.x, row.CameraOffsetMinRange.y, row.CameraOffsetMinRange.z};
    self.cameraSize = row.CameraSize;
}

void CameraViewComponentSystem::EnableOffsetOnUpgradePanel(CameraViewComponent& self) {
    ShiftThenHold(self).Forget();
}

void CameraViewComponentSystem::DisableOffsetOnUpgradePanel(CameraViewComponent& self) {
    self.pendingHold.Cancel();
    self.uiUpgradePanelOffset = 0;
    self.canMove = true;
}

void CameraViewComponentSystem::TouchOnFingerDown(CameraViewComponent& self, const input::Finger& finger) {
    if (finger.index == 0) self.pointDownPos = finger.screenPosition;
}

void CameraViewComponentSystem::TouchOnFingerMove(CameraViewComponent& self, const input::Finger& finger) {
    const camera::Camera* view = self.mainCamera.Get();
    if (finger.index != 0 || !view) return;
    const auto drag =
        DragOffset(view->PixelWidth(), view->PixelHeight(), self.pointDownPos, finger.screenPosition, kDragGain);
    if (!drag) return;
    const float bottom = self.cameraPosition.y + self.offsetMinRange.y;
    if (drag->dy > 0 && view->Owner().GetTransform().Position().y - kBottomTolerance <= bottom) return;
    self.uiUpgradePanelOffset = ClampOffset(-drag->dy, self.offsetMinRange.y, self.offsetMaxRange.y);
}

void CameraViewComponentAwakeSystem::Awake(CameraViewComponent& self) {
    const SceneGlobal* global = SceneGlobal::Instance();
    if (!global) return;
    self.mainCamera = global->mainCam;
    self.uiCamera = global->uiCam;
    if (const scene::SceneObject* root = global->cameraMove.Get())
        self.mainCameraRootCameraMove = root->GetComponent<CameraMove>();
}

void CameraViewComponentUpdateSystem::Update(CameraViewComponent& self) {
    camera::Camera* view = self.mainCamera.Get();
    if (!view) return;
    const float t = std::clamp(CameraViewComponentSystem::CameraLerpMul(self), 0.0f, 1.0f);
    if (self.canMove) {
        scene::Transform& transform = view->Owner().GetTransform();
        const scene::Vec3 position = transform.Position();
        const scene::Vec3 target = self.cameraPosition + scene::Vec3{0, 1, 0} * self.uiUpgradePanelOffset;
        transform.SetPosition(position + (target - position) * t);
    }
    const float size = view->OrthographicSize();
    view->SetOrthographicSize(size + (self.cameraSize - size) * t);
}

async::Task<> TouchFingerDownEventCameraRefresh::Run(framework::EntityScene& scene, economy::TouchFingerDownEvent a) {
    if (auto* camera = scene.GetComponent<CameraViewComponent>())
        CameraViewComponentSystem::TouchOnFingerDown(*camera, {a.finger, {a.screenX, a.screenY}});
    co_return;
}

async::Task<> TouchFingerMoveEventCameraRefresh::Run(framework::EntityScene& scene, economy::TouchFingerMoveEvent a) {
    if (auto* camera = scene.GetComponent<CameraViewComponent>())
        CameraViewComponentSystem::TouchOnFingerMove(*camera, {a.finger, {a.screenX, a.screenY}});
    co_return;
}

} // namespace presentation
