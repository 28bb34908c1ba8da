/*
 * Flies a gift across the pop-up layer as a component of the kind that spawned it, from loading
 * its prefab to handing that kind on. The port starts Load, which leads through SetPoints and
 * Appear to Reset; from there tween callbacks and timed waits keep the hops going, RepeatMove and
 * CoRepeatMove calling each other. The flight ends in one of two ways: a tap passes the kind to
 * the gift window, while the timeout in Update sends it back to the pool after a last path out.
 * The isRecycle flag arbitrates between hopping and leaving, and callbacks hold an EntityRef that
 * they test before use, because the view can be disposed while a tween or wait is running.
 */
#include "game/scene/views/FlyingObjectView.h"

#include <stdexcept>
#include <utility>

#include "engine/ui/RectConversions.h"
#include "engine/ui/RectTransform.h"
#include "game/config/CommonConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/Numeric.h"
#include "game/economy/feature/FeatureClock.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/scene/views/RowTemplates.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"

namespace presentation {
namespace {

using framework::EntityRef;

constexpr float kEntrySeconds = 2;
constexpr float kGatherSeconds = 1;
constexpr float kSpawnBelow = 200;
constexpr int32_t kPathPoints = 5;
constexpr int kPathResolution = 10;
// Multiplies the start height rather than adding to it, so a start at y 100 gives 120 while a
// start at y -100 gives -120, further from the centre in both cases.
constexpr float kPathLift = 1.2f;
// Draws that may land on the same column before any point of the other column is taken.
constexpr int kRandomDraws = 32;

// Tweens, time, screen and random draws here all go through this accessor, so a missing global
// object ends in a logic_error instead of a null dereference.
engine::Engine& Engine() {
    const SceneGlobal* global = SceneGlobal::Instance();
    if (!global) throw std::logic_error("the flying gift needs the global object's engine");
    return global->Engine();
}

float GameTime() {
    return Engine().Time().Time();
}

// Null before the prefab has arrived or once the object is gone, so callers test it before
// starting a tween.
scene::Transform* TransformOf(const FlyingObjectView& self) {
    scene::SceneObject* gift = self.templateObjTransform.Get();
    return gift ? &gift->GetTransform() : nullptr;
}

// The parent is dereferenced without a test: the view has to be attached to a FlyingObject, and
// callers use this before they dispose the view.
offers::FlyingObject& KindOf(const FlyingObjectView& self) {
    return *self.GetParent<offers::FlyingObject>();
}

// The kind goes back to the model's pool and the next appearance is armed.
void ReturnKind(FlyingObjectView& self) {
    offers::FlyingObject& kind = KindOf(self);
    if (offers::FlyingObjectComponent* component = offers::FlyingObjectSystem::GetComponent(kind)) {
        offers::FlyingObjectComponentSystem::AddTemp(*component, kind);
        offers::FlyingObjectComponentSystem::StartReappear(*component);
    }
}

tween::Tween FlyPath(FlyingObjectView& self, scene::Transform& transform, scene::Vec3 to) {
    // The path starts from where the gift is at this moment, not from the previous target, so it
    // also fits a gift that was stopped part of the way.
    const std::vector<scene::Vec3> path =
        FlyingObjectViewSystem::GetMovePath(self, transform.LocalPosition(), to, kPathPoints);
    return Engine().Tweens().LocalPath(transform, path, self.animTime, kPathResolution).SetEase(tween::Ease::InOutQuad);
}

async::Task<> CoRepeatMove(EntityRef<FlyingObjectView> self) {
    // The pause length is read before the wait begins; after it the view may be gone, so self is
    // tested again before anything is touched.
    co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(),
                                                             FlyingObjectViewSystem::PauseMs(*self));
    if (!self) co_return;
    // The timeout may have struck during this pause. Recycle then owns the rest of the flight, and
    // starting another hop would compete with it for the same transform.
    if (self->isRecycle) {
        FlyingObjectViewSystem::StopAnim(*self);
    } else {
        FlyingObjectViewSystem::RepeatMove(*self);
    }
}

async::Task<> Recycle(EntityRef<FlyingObjectView> self) {
    FlyingObjectViewSystem::StopAnim(*self);
    tween::Tween gather;
    // Gathers at endPos in one second. The wait below lasts one pause, so with a waitTime of 3 the
    // gift stands at the centre for about two seconds before it leaves.
    if (scene::Transform* transform = TransformOf(*self))
        gather = Engine().Tweens().LocalMove(*transform, self->endPos, kGatherSeconds);
    co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(),
                                                             FlyingObjectViewSystem::PauseMs(*self));
    if (!self) co_return;
    // A pause shorter than the gathering cuts it short.
    gather.Kill();
    FlyingObjectViewSystem::RecycleMove(*self);
}

// The normal layer's local point under a screen point.
bool ToNormalLayer(const FlyingObjectView& self, uikit::Vec2 screen, scene::Vec3& local) {
    // On failure local is left unwritten, so callers must check the result before they use the
    // point.
    uikit::Vec2 point;
    if (!self.Domain() || !ui::UIUtil::ScreenPointToLocalPointInRectangle(*self.Domain(), screen, point)) return false;
    local = {point.x, point.y, 0};
    return true;
}

} // namespace

async::Task<> FlyingObjectViewSystem::Load(FlyingObjectView& view, std::string path) {
    // The reference is taken before the first wait, since view itself may be disposed while the
    // prefab loads.
    const EntityRef<FlyingObjectView> self(view);
    framework::EntityScene& scene = *view.Domain();
    const auto* windows = scene.GetComponent<ui::UIComponent>();
    scene::SceneObject* popUp = windows ? windows->PopUpRoot.Get() : nullptr;
    scene::SceneObject* gift = co_await AssetManagementHelper::InstantiateAsync(scene, std::move(path), popUp);
    // The view ended during loading, before it held the instance, so its destroy system had
    // nothing to release and the instance is released here.
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, gift);
        co_return;
    }
    self->templateObjTransform = gift;
    self->guideTransform = &RequireNode(*gift, kFlyingObjectGuide);
    const auto& common = *economy::LoadedTables().Get<config::TbCommonConfig>();
    // From here the table's values replace the defaults in the entity. They are set before
    // SetPoints, which starts the flight that reads them.
    self->animTime = common.FlyingObjectMoveDuration;
    self->waitTime = common.FlyingObjectWaitTime;
    self->rewardDisappearTime = common.FlyingObjectTotalTime;
    if (auto* button = gift->GetComponentInChildren<uikit::Button>()) {
        button->OnClick().Add([self] {
            if (self) OnFlyButton(*self);
        });
    }
    SetPoints(*self);
}

void FlyingObjectViewSystem::SetPoints(FlyingObjectView& self) {
    const int w = Engine().Screen().Width();
    const int h = Engine().Screen().Height();
    const float left = static_cast<float>(w) / 6.0f;
    const auto right = static_cast<float>(5 * w / 6);
    // Multiplied before dividing, in integers, so the fraction is dropped: a 1080 by 1920 screen
    // gives columns at 180 and 900 and rows at 1600, 960 and 320.
    const auto top = static_cast<float>(5 * h / 6);
    const float middle = static_cast<float>(h) / 2.0f;
    const float bottom = static_cast<float>(h) / 6.0f;
    const uikit::Vec2 points[] = {{left, top},     {right, top},   {left, middle},
                                  {right, middle}, {left, bottom}, {right, bottom}};
    // The size test below relies on the list holding just this call's points.
    self.posList.clear();
    scene::Vec3 corner;
    for (const uikit::Vec2 point : points) {
        scene::Vec3 local;
        if (!ToNormalLayer(self, point, local)) break;
        self.posList.push_back(local);
    }
    // A failed point leaves the list short, which is how the early break above is noticed; the
    // corner is mapped after the six points have succeeded.
    if (self.posList.size() != std::size(points) || !ToNormalLayer(self, {0, 0}, corner)) {
        // Nothing can fly on a screen the layer does not map: the kind may come again later.
        framework::LogPrinter::Error("the flying gift cannot map the screen onto the normal layer");
        // ReturnKind finds the kind through the view's parent, so it runs before Dispose.
        ReturnKind(self);
        self.Dispose();
        return;
    }
    // The entry lies 200 units below the mapped screen origin: a corner at (-540, -960) gives
    // (-540, -1160).
    self.spawnPos = {corner.x, corner.y - kSpawnBelow, 0};
    Appear(self);
}

void FlyingObjectViewSystem::Appear(FlyingObjectView& self) {
    scene::SceneObject* gift = self.templateObjTransform.Get();
    if (!gift) return;
    // The gift is placed before it is activated, so it does not show up at the template's own
    // position first.
    if (auto* rect = gift->GetTransformAs<uikit::RectTransform>())
        rect->SetAnchoredPosition({self.spawnPos.x, self.spawnPos.y});
    gift->SetActive(true);
    RefreshGuide(self);
    Reset(self);
}

// Picks the first target, then opens the timeout by clearing isRecycle and stamping startTime
// together. The clock thus includes the entry flight. The first hop follows the entry directly;
// pauses come after hops.
void FlyingObjectViewSystem::Reset(FlyingObjectView& self) {
    RandomPos(self);
    self.isRecycle = false;
    self.startTime = GameTime();
    self.dir = 1;
    scene::Transform* transform = TransformOf(self);
    if (!transform) return;
    self.moveTw = Engine()
                      .Tweens()
                      .LocalMove(*transform, self.repeatPos, kEntrySeconds)
                      .SetEase(tween::Ease::InOutQuad)
                      .OnComplete([ref = EntityRef<FlyingObjectView>(self)] {
                          if (ref) RepeatMove(*ref);
                      });
}

void FlyingObjectViewSystem::RandomPos(FlyingObjectView& self) {
    const auto count = static_cast<int32_t>(self.posList.size());
    if (count == 0) return;
    // A target must differ from the current one in index and in x. With the points paired left and
    // right by row, a gift at index 2 can go to 1, 3 or 5. The entity's initial index of 99
    // matches no point, so the first draw is not held back by it.
    const auto acceptable = [&](int32_t i) {
        return i != self.randomIndex && self.posList[static_cast<size_t>(i)].x != self.repeatPos.x;
    };
    int32_t index = -1;
    for (int draw = 0; draw < kRandomDraws && index < 0; ++draw) {
        // The upper bound has to be exclusive, since the draw indexes posList directly.
        const int32_t i = Engine().Random().Range(0, count);
        if (acceptable(i)) index = i;
    }
    // Points that all share one column would never be left: then any other point will do.
    for (int32_t i = 0; i < count && index < 0; ++i)
        if (acceptable(i)) index = i;
    for (int32_t i = 0; i < count && index < 0; ++i)
        if (i != self.randomIndex) index = i;
    // Reached when the list holds a single point that is already the current one; the gift then
    // keeps it.
    if (index < 0) index = 0;
    // Index and position change together because the next draw compares against both.
    self.randomIndex = index;
    self.repeatPos = self.posList[static_cast<size_t>(index)];
}

void FlyingObjectViewSystem::RepeatMove(FlyingObjectView& self) {
    RandomPos(self);
    // Flips with every hop, so the first hop after Reset runs with -1 and the second with 1;
    // RecycleMove uses the sign to choose the side of the exit.
    self.dir = -self.dir;
    scene::Transform* transform = TransformOf(self);
    if (!transform) return;
    self.repeatTw = FlyPath(self, *transform, self.repeatPos).OnComplete([ref = EntityRef<FlyingObjectView>(self)] {
        if (ref) CoRepeatMove(ref).Forget();
    });
}

// Returns exactly number points, the last being endVec. From x -100 to 100 with five points the
// step is 40, giving x of -100, -60, -20 and 20, and the fifth, computed at 60, is replaced by the
// end. The height stays near 1.2 times the start's until the last leg, which takes up the whole
// difference. Zero or a negative number gives an empty path.
std::vector<scene::Vec3> FlyingObjectViewSystem::GetMovePath(FlyingObjectView& self, scene::Vec3 startVec,
                                                             scene::Vec3 endVec, int32_t number) {
    std::vector<scene::Vec3> path;
    if (number <= 0) return path;
    path.push_back({startVec.x, kPathLift * startVec.y, startVec.z});
    const float step = (endVec.x - startVec.x) / static_cast<float>(number);
    for (int32_t i = 1; i < number; ++i)
        path.push_back({path.back().x + step, kPathLift * startVec.y + GetRandomLength(self, i), 12});
    path.back() = endVec;
    return path;
}

// Odd points are nudged up and even ones down, which makes the zigzag.
float FlyingObjectViewSystem::GetRandomLength(FlyingObjectView&, int32_t i) {
    return i % 2 == 1 ? Engine().Random().Range(0.05f, 0.15f) : Engine().Random().Range(-0.15f, -0.05f);
}

void FlyingObjectViewSystem::OnFlyButton(FlyingObjectView& self) {
    framework::EntityScene* scene = self.Domain();
    if (auto* stats = scene ? scene->GetComponent<economy::GameStatsComponent>() : nullptr) {
        // Recorded on the first tap alone; the refresh then sees the flag and withdraws the
        // finger.
        if (!economy::GameStatsComponentSystem::GetBool(*stats, economy::GameStatsType::HasClickFlyingObjectBtn)) {
            economy::GameStatsComponentSystem::SetBool(*stats, economy::GameStatsType::HasClickFlyingObjectBtn);
            RefreshGuide(self);
        }
    }
    // The gift is hidden and its tweens stopped before the window opens. The kind is not put back
    // in the pool here, because the window receives it; that needs the view's parent, so Dispose
    // comes last.
    Hide(self);
    self.isRecycle = true;
    if (auto* windows = scene ? scene->GetComponent<ui::UIComponent>() : nullptr)
        ui::UIComponentSystem::ShowWindow(*windows, ui::UIWindowId::UIFlyingObjectGift, &KindOf(self)).Forget();
    self.Dispose();
}

void FlyingObjectViewSystem::RefreshGuide(FlyingObjectView& self) {
    const framework::EntityScene* scene = self.Domain();
    const auto* stats = scene ? scene->GetComponent<economy::GameStatsComponent>() : nullptr;
    // Without a stats component the player counts as not having tapped, so the finger is shown.
    const bool tapped =
        stats && economy::GameStatsComponentSystem::GetBool(*stats, economy::GameStatsType::HasClickFlyingObjectBtn);
    BeginnerGuideFingerViewSystem::RefreshGuide(self, self.beginnerGuideFingerView, !tapped, self.guideTransform.Get());
}

void FlyingObjectViewSystem::RecycleMove(FlyingObjectView& self) {
    scene::Transform* transform = TransformOf(self);
    if (!transform) return;
    // The sign mirrors the exit across x 0: with a spawn x of -540, a dir of 1 leaves at -540 and
    // a dir of -1 at 540.
    const scene::Vec3 exit{self.spawnPos.x * static_cast<float>(self.dir), self.spawnPos.y, self.spawnPos.z};
    // The kind is released when the path is complete, so the next appearance is not armed while
    // this gift is still visible.
    self.repeatTw = FlyPath(self, *transform, exit).OnComplete([ref = EntityRef<FlyingObjectView>(self)] {
        if (!ref) return;
        Hide(*ref);
        ReturnKind(*ref);
        ref->Dispose();
    });
}

void FlyingObjectViewSystem::Hide(FlyingObjectView& self) {
    framework::ScriptBehaviourExtension::SetActiveEx(self.templateObjTransform, false);
    StopAnim(self);
}

// Stops both the entry and the path tween, as callers do not track which is running. Either handle
// may be one that was never started, for example when the view ends while loading.
void FlyingObjectViewSystem::StopAnim(FlyingObjectView& self) {
    self.moveTw.Kill();
    self.repeatTw.Kill();
}

double FlyingObjectViewSystem::PauseMs(const FlyingObjectView& self) {
    // Truncation happens before scaling: a waitTime of 2.9 pauses for two seconds, and 0.5 does
    // not pause.
    return static_cast<double>(economy::Numeric::TruncToInt32(self.waitTime)) *
           static_cast<double>(framework::TimeScaleComponent::milliSecondUnit);
}

void FlyingObjectViewUpdateSystem::Update(FlyingObjectView& self) {
    // isRecycle starts out true, which keeps the timeout off while the prefab loads; Reset clears
    // it.
    if (self.isRecycle || GameTime() - self.startTime < self.rewardDisappearTime) return;
    // Set before Recycle starts, so later frames do not start it a second time.
    self.isRecycle = true;
    Recycle(EntityRef<FlyingObjectView>(self)).Forget();
}

void FlyingObjectViewDestroySystem::Destroy(FlyingObjectView& self) {
    // The tweens move the instance's transform, so they stop before it is released.
    FlyingObjectViewSystem::StopAnim(self);
    if (framework::EntityScene* scene = self.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, self.templateObjTransform.Get());
}

void FlyingObjectViewsOfKinds::Load(offers::FlyingObject& bonus, std::string_view prefabPath) {
    // The component is added at once and the prefab arrives later, so HasView already reports true
    // while the gift is loading.
    FlyingObjectViewSystem::Load(bonus.AddComponent<FlyingObjectView>(), std::string(prefabPath)).Forget();
}

bool FlyingObjectViewsOfKinds::HasView(const offers::FlyingObject& bonus) const {
    return bonus.GetComponent<FlyingObjectView>() != nullptr;
}

} // namespace presentation
