/*
 * Carries one audience member through a visit: a figure walks to its seat, listens for a number of
 * timed rounds that each pay money or gems, then walks out. Load picks the path and figure and
 * hands over to Start; from then on the per-frame Update counts the rounds, while detached
 * coroutines do the walks and the payments. A normal seat's member leaves after its last round,
 * and any other seat's member begins a new set of rounds. The coroutines can outlive the view, so
 * they hold it by EntityRef and test it again after a wait before using it.
 */
#include "game/scene/views/AudienceView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/config/LineConfig.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/EntityScene.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/seat/AudienceViewPort.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/effects/SkeletonViewComponent.h"
#include "game/scene/effects/TweenWrap.h"
#include "game/scene/effects/WrapCanvas.h"
#include "game/scene/views/PeopleView.h"
#include "game/scene/views/RowTemplates.h"
#include "game/scene/views/SitView.h"

namespace presentation {

// The figure's draw order at a moment of the visit, from the seat's own order `s`; nullopt leaves
// the present order alone. In world 3 with `s` = 5 the figure walks in at 4, listens at 6 and
// leaves at 4, and neither last leg changes it. World 1 takes 3 on the last leg out whatever `s`
// is.
std::optional<int32_t> AudienceSortingOrder(int32_t worldId, SortMoment moment, int32_t s) {
    switch (worldId) {
    case 1:
        if (moment == SortMoment::LastLegIn) return s;
        if (moment == SortMoment::LastLegOut) return 3;
        return std::nullopt;
    case 2:
        return moment == SortMoment::ListenStart ? std::optional<int32_t>(s) : std::nullopt;
    case 3:
        if (moment == SortMoment::WalkIn || moment == SortMoment::LeaveStart) return s - 1;
        if (moment == SortMoment::ListenStart) return s + 1;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

namespace {

using framework::EntityRef;
using framework::ScriptBehaviourExtension::SetActiveEx;
namespace Listen = AudienceViewListenProcessSystem;

// A long frame ends a few rounds at most; the rest of a stall is dropped rather than paid out at once.
constexpr int kMostRoundsInAFrame = 8;

const SitView* SeatViewOf(const AudienceView& self) {
    const production::Sit* seat = self.sit.Get();
    return seat ? seat->GetComponent<SitView>() : nullptr;
}

const production::World* WorldOf(const AudienceView& self) {
    const production::Sit* seat = self.sit.Get();
    return seat ? production::WorldSystem::FindWorldOf(*seat) : nullptr;
}

bool IsNormalSeat(const AudienceView& self) {
    const production::Sit* seat = self.sit.Get();
    return seat && seat->DocData().IsNormal;
}

// Reads the seat's order afresh at each moment, and does nothing while the seat's renderer, the
// world or the figure's mesh is absent.
void Sort(AudienceView& self, SortMoment moment) {
    const SitView* seat = SeatViewOf(self);
    const render::SpriteRenderer* seatRenderer = seat ? seat->spriteRenderer.Get() : nullptr;
    const production::World* world = WorldOf(self);
    render::MeshRenderer* figure = self.meshRenderer.Get();
    if (!seatRenderer || !world || !figure) return;
    if (const auto order = AudienceSortingOrder(world->DocData().Id, moment, seatRenderer->SortingOrder()))
        figure->SetSortingOrder(*order);
}

// The path's points by index: 0 is where the figure starts, 2 is the seat, 1 lies between them,
// and 3 and 4 lead out. A point whose object is gone gives a default position.
scene::Vec3 PointAt(const AudienceView& self, size_t index) {
    const scene::SceneObject* point = self.path.at(index).Get();
    return point ? point->GetTransform().Position() : scene::Vec3{};
}

SkeletonViewComponent* Skeleton(const AudienceView& self) {
    return self.GetComponent<SkeletonViewComponent>();
}

void PlayLoop(AudienceView& self, const config::ConfigString& animation) {
    if (SkeletonViewComponent* skeleton = Skeleton(self))
        SkeletonViewComponentSystem::PlayAnim(*skeleton, animation.Str(), true);
}

const config::PeopleConfig& PeopleConfig() {
    return *economy::LoadedTables().Get<config::TbPeopleConfig>();
}

framework::ScaleTimerComponent* GameClock() {
    framework::TimeScaleComponent* timeScale = framework::TimeScaleComponent::Instance;
    return timeScale ? timeScale->ScaleTimerComponent.Get() : nullptr;
}

SceneObjectPoolContainer* Pool(const AudienceView& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<SceneObjectPoolContainer>() : nullptr;
}

void ReturnPop(const AudienceView& self, scene::SceneObject* pop) {
    if (SceneObjectPoolContainer* pool = Pool(self); pool && pop) SceneObjectPoolContainerSystem::Recycle(*pool, pop);
}

// The walk to a normal seat. With `isSitUnlock` set, Load has already put the figure at point 2,
// so the middle leg is skipped and the last one has no distance to cover.
async::Task<> ArriveAsync(EntityRef<AudienceView> self) {
    AudienceViewSystem::PlayMoveAnim(*self);
    Sort(*self, SortMoment::WalkIn);
    if (!self->isSitUnlock) {
        co_await AudienceViewSystem::Move(*self, PointAt(*self, 1));
        // The view is tested before its token, since a destroyed view has no token to read. The
        // token is the one Move made for the leg just finished.
        if (!self || self->etCancellationToken1.IsCancelled()) co_return;
    }
    Sort(*self, SortMoment::LastLegIn);
    co_await AudienceViewSystem::Move(*self, PointAt(*self, 2));
    if (!self || self->etCancellationToken1.IsCancelled()) co_return;
    Listen::StartListen(*self);
    // The overrun of the last leg counts towards the first round: a walk that ended 0.02 s late
    // starts the round at 0.02. Taking it out of `walkCarry` keeps the walk out from counting it
    // again.
    self->currentTime = std::exchange(self->walkCarry, 0.0f);
}

async::Task<> LeaveAsync(EntityRef<AudienceView> self) {
    Sort(*self, SortMoment::LeaveStart);
    // The seat is told at the start of the walk out, not when the figure has gone.
    if (production::Sit* seat = self->sit.Get()) production::SitSystem::Leave(*seat);
    AudienceViewSystem::PlayLeaveAnim(*self);
    co_await AudienceViewSystem::Move(*self, PointAt(*self, 3));
    if (!self || self->etCancellationToken1.IsCancelled()) co_return;
    Sort(*self, SortMoment::LastLegOut);
    co_await AudienceViewSystem::Move(*self, PointAt(*self, 4));
    if (!self || self->etCancellationToken1.IsCancelled()) co_return;
    // The member goes with its view, so the seat's list never holds members who have left.
    if (auto* member = self->GetParent<production::Audience>()) member->Dispose();
}

// Pays for one finished round. `info` is taken by value when the round ends, so the currency drawn
// for the next round does not alter it. A currency other than money or gems has no pop and pays
// nothing.
async::Task<> PayAsync(EntityRef<AudienceView> self, config::CurrencyInfo info) {
    const std::string_view key = info.type == config::CurrencyType::Money ? ResourcesPathWrap::PopMoney()
                                 : info.type == config::CurrencyType::Gem ? ResourcesPathWrap::PopGem()
                                                                          : std::string_view{};
    SceneObjectPoolContainer* pool = Pool(*self);
    framework::ScaleTimerComponent* clock = GameClock();
    if (key.empty() || !pool || !clock) co_return;
    // The view may go during the fetch, and the pool could not then be reached through it; this
    // reference lets the fetched pop still go back.
    const EntityRef<SceneObjectPoolContainer> pools(*pool);
    scene::SceneObject* pop = co_await SceneObjectPoolContainerSystem::FetchAsync(*pool, std::string(key), nullptr);
    if (!self) {
        if (pools && pop) SceneObjectPoolContainerSystem::Recycle(*pools, pop);
        co_return;
    }
    if (const scene::SceneObject* canvas = self->wrapCanvas ? self->wrapCanvas->trans.Get() : nullptr)
        pop->GetTransform().SetPosition(canvas->GetTransform().Position());
    async::CancellationToken token;
    // Listed before the wait begins, so that Destroy can cancel the wait and return the pop
    // itself.
    self->payments.push_back({token, pop});
    co_await framework::ScaleTimerComponentSystem::WaitAsync(*clock, kAudiencePaymentDelayMs, token);
    // A cancelled token means Destroy has already dealt with the pop; returning it here as well
    // would put it in the pool twice. The currency is not added in that case.
    if (token.IsCancelled() || !self) co_return;
    economy::NumericHelper::AddCurrency(info);
    scene::SceneObject* look = pop->Find(kPopLook);
    // Money travels in `doubleValue` and gems in `value`, as GetCurrencyInfo fills them.
    const double amount = info.type == config::CurrencyType::Money ? info.doubleValue : info.value;
    AudienceEffects::Get().CurrencyText(info.type, amount, look ? *look : *pop);
    // The entry goes before the pop does, or a later Destroy would return an object that is
    // already back in the pool.
    std::erase_if(self->payments, [&](const AudiencePayment& payment) { return payment.pop.Get() == pop; });
    ReturnPop(*self, pop);
}

// The production side's way to a view: it adds an AudienceView to the member and completes when
// the view has loaded.
class SceneAudienceViews final : public production::AudienceViewPort {
public:
    async::Task<> Load(production::Audience& audience, bool isSitUnlock) override {
        co_await AudienceViewSystem::Load(audience.AddComponent<AudienceView>(), isSitUnlock);
    }
};

} // namespace

// -- AudienceViewSystem --------------------------------------------------------------------------------------

async::Task<> AudienceViewSystem::Load(AudienceView& view, bool isSitUnlock) {
    const EntityRef<AudienceView> self(view);
    // Has to come first: it sets `sit` and `path`, which the seat lookup and the checks below
    // depend on.
    Listen::RandomPath(view);
    view.isSitUnlock = isSitUnlock;
    const SitView* seat = SeatViewOf(view);
    // Without a seat view or paths the member stays without a figure, and Start is not called, so
    // it neither listens nor pays.
    if (!seat || !seat->hasPaths || view.path.empty()) co_return;
    // Kept apart from the view so that an instance arriving after the view has gone can still be
    // released.
    framework::EntityScene& scene = *view.Domain();
    scene::SceneObject* instance =
        co_await AssetManagementHelper::InstantiateAsync(scene, RandomAudience(view), view.path[0].Get());
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        co_return;
    }
    self->templateObjTransform = instance;
    // Only a normal seat whose `isSitUnlock` is set starts at the seat point. A member of any
    // other seat is placed at point 0 and listens there, since Start does not walk it in.
    const bool atSeat = self->isSitUnlock && IsNormalSeat(*self);
    instance->GetTransform().SetPosition(PointAt(*self, atSeat ? 2 : 0));
    instance->AddComponent<UpdatePeopleZ>();
    self->wrapCanvas =
        self->AddChild<WrapCanvas>(RequireNode(*instance, kAudienceCanvas).GetComponent<uikit::Canvas>());
    scene::SceneObject& canvas = *self->wrapCanvas->trans.Get();
    self->progressBarTransform = canvas.Find(kAudienceProgressBar);
    SetActiveEx(self->progressBarTransform, false);
    const scene::SceneObject* fill = canvas.Find(kAudienceProgressFill);
    self->progress = fill ? fill->GetComponent<uikit::Image>() : nullptr;
    self->coinTransform = canvas.Find(kAudienceCoin);
    self->gemTransform = canvas.Find(kAudienceGem);
    scene::SceneObject& root = RequireNode(*instance, kAudienceRoot);
    self->meshRenderer = root.GetComponentInChildren<render::MeshRenderer>();
    // The skeleton must be found before Start, whose walking and listening animations are played
    // through it.
    co_await SkeletonViewComponentSystem::Load(self->AddComponent<SkeletonViewComponent>(), root);
    if (self) Listen::Start(*self);
}

// Walks one straight leg at the customer speed. The figure is drawn unmirrored only when the
// target lies to its right; a purely vertical leg is mirrored.
async::Task<> AudienceViewSystem::Move(AudienceView& self, scene::Vec3 endPosition) {
    scene::SceneObject* figure = self.templateObjTransform.Get();
    if (!figure) co_return;
    const float x = figure->GetTransform().Position().x;
    if (SkeletonViewComponent* skeleton = Skeleton(self))
        SkeletonViewComponentSystem::FlipX(*skeleton, endPosition.x - x > 0);
    if (SkeletonViewComponent* skeleton = Skeleton(self)) SkeletonViewComponentSystem::SetAnimSpeed(*skeleton, 1);
    // Each leg has its own token, and Destroy cancels the one of the leg under way.
    self.etCancellationToken1 = async::CancellationToken();
    // The walk takes in the time the last leg's frame ran past its end, so that a visit lasts as long at any
    // frame length; a leg that time covers already is over at once.
    const float duration = GetDuration(self, endPosition);
    // With a leg of 2 s and 0.1 s carried, the tween runs 1.9 s. With a leg of 0.5 s and 0.7 s
    // carried, `left` is -0.2: the figure is put at the end and 0.2 s passes to the next leg.
    const float left = duration - self.walkCarry;
    if (left <= 0) {
        figure->GetTransform().SetPosition(endPosition);
        self.walkCarry = -left;
        co_return;
    }
    const EntityRef<AudienceView> view(self);
    co_await TweenWrap::DoMoveWrap(figure->GetTransform(), endPosition, left, tween::Ease::Linear,
                                   self.etCancellationToken1);
    framework::ScaleTimerComponent* clock = GameClock();
    // The timer's lateness is in milliseconds and the carry in seconds, so 30 becomes 0.03.
    if (view && clock)
        view->walkCarry = static_cast<float>(framework::ScaleTimerComponentSystem::WaitLateness(*clock) / 1000.0);
}

// Seconds for the leg, measured in x and y only: an offset of 3 and 4 is a distance of 5, which
// takes 2.5 s at speed 2. A speed of zero or less gives 0, which makes the leg immediate.
float AudienceViewSystem::GetDuration(const AudienceView& self, scene::Vec3 endPosition) {
    const scene::SceneObject* figure = self.templateObjTransform.Get();
    if (!figure) return 0;
    const scene::Vec3 at = figure->GetTransform().Position();
    const float speed = GetCustomerSpeed(self);
    const float distance =
        std::sqrt((at.x - endPosition.x) * (at.x - endPosition.x) + (at.y - endPosition.y) * (at.y - endPosition.y));
    return speed > 0 ? distance / speed : 0;
}

float AudienceViewSystem::GetCustomerSpeed(const AudienceView&) {
    return economy::NumericalCalculationComponentProducerSystem::GetCustomerSpeed(
        economy::NumericalCalculationComponent::Required());
}

// Draws one of the seat row's people ids and returns that person's prefab path. The row must list
// at least one id, as there is otherwise no valid index.
std::string AudienceViewSystem::RandomAudience(const AudienceView& self) {
    const config::DocSit& row = self.sit->DocData();
    const int32_t index = framework::RandomGenerator::RandomNumber(0, static_cast<int32_t>(row.PeopleIdList.size()));
    const int32_t peopleId = row.PeopleIdList.at(static_cast<size_t>(index));
    return economy::LoadedTables().Get<config::TbPeople>().Get(peopleId).PrefabPath.Str();
}

void AudienceViewSystem::PlayMoveAnim(AudienceView& self) {
    PlayLoop(self, PeopleConfig().Walk);
}

void AudienceViewSystem::PlayListenAnim(AudienceView& self) {
    PlayLoop(self, PeopleConfig().Listen);
}

void AudienceViewSystem::PlayLeaveAnim(AudienceView& self) {
    PlayLoop(self, PeopleConfig().Leave);
}

// -- AudienceViewListenProcessSystem -------------------------------------------------------------------------

void Listen::RandomPath(AudienceView& self) {
    self.sit = self.GetParent<production::Audience>()->GetParent<production::Sit>();
    const SitView* seat = SeatViewOf(self);
    if (!seat) return;
    // A draw above 0.5 takes `path2`, and 0.5 or less takes `path1`. The same choice serves the
    // way in and the way out.
    self.path = framework::RandomGenerator::RandFloat01() > 0.5f ? seat->path2 : seat->path1;
}

void Listen::Start(AudienceView& self) {
    if (IsNormalSeat(self)) {
        Arrive(self);
    } else {
        StartListen(self);
    }
}

void Listen::Arrive(AudienceView& self) {
    ArriveAsync(EntityRef<AudienceView>(self)).Forget();
}

// Begins a set of rounds. Round length and round count are read here, so a change to them during a
// set takes effect with the next one. `isListen` is set last because Update counts nothing until
// then.
void Listen::StartListen(AudienceView& self) {
    Sort(self, SortMoment::ListenStart);
    SetItemByCurrency(self);
    SetActiveEx(self.progressBarTransform, true);
    AudienceViewSystem::PlayListenAnim(self);
    if (const framework::EntityScene* scene = self.Domain()) {
        self.finishTime = production::WorldIncome::GetAudienceListenTimeLength(*scene);
        self.maxCount = production::WorldIncome::GetAudienceMaxRound(*scene);
    }
    self.isListen = true;
}

// Ends one round. With a `maxCount` of 3, the third call still pays and then closes the set, so
// every round pays, the last included.
void Listen::CheckProcess(AudienceView& self) {
    ++self.currentCount;
    // Must precede the next line, which draws a new `type`; the other way round, the payment would
    // use the next round's currency instead of the one whose icon was showing.
    AddCurrency(self);
    SetItemByCurrency(self);
    if (self.currentCount < self.maxCount) return;
    self.isListen = false;
    self.currentTime = 0;
    self.currentCount = 0;
    SetActiveEx(self.progressBarTransform, false);
    if (IsNormalSeat(self)) {
        Leave(self);
    } else {
        StartListen(self);
    }
}

// The filled share of the bar: 1.5 s into a round of 6 s shows 0.25.
void Listen::SetProgress(AudienceView& self) {
    if (uikit::Image* fill = self.progress.Get()) fill->SetFillAmount(self.currentTime / self.finishTime);
}

config::CurrencyType Listen::RandomCurrency(AudienceView& self) {
    const float chance = economy::NumericalCalculationComponent::Required().AudienceGemPossibility();
    // Strictly under: a chance of 0 never pays gems, 1 always does.
    self.type =
        framework::RandomGenerator::RandFloat01() < chance ? config::CurrencyType::Gem : config::CurrencyType::Money;
    return self.type;
}

// Draws the currency at the start of a round and shows its icon, so the player sees beforehand
// what the round will pay.
void Listen::SetItemByCurrency(AudienceView& self) {
    const bool gem = RandomCurrency(self) == config::CurrencyType::Gem;
    SetActiveEx(self.coinTransform, !gem);
    SetActiveEx(self.gemTransform, gem);
}

// What the round just ended pays, at the rates of this moment. Money is 0 when the seat's world
// cannot be found.
config::CurrencyInfo Listen::GetCurrencyInfo(const AudienceView& self) {
    if (self.type == config::CurrencyType::Gem)
        return {config::CurrencyType::Gem, 0, economy::NumericalCalculationComponent::Required().AudienceDiamond()};
    const production::World* world = WorldOf(self);
    return {config::CurrencyType::Money, world ? production::WorldIncome::GetAudienceIncome(*world) : 0.0, 0};
}

void Listen::AddCurrency(AudienceView& self) {
    PayAsync(EntityRef<AudienceView>(self), GetCurrencyInfo(self)).Forget();
}

void Listen::Leave(AudienceView& self) {
    LeaveAsync(EntityRef<AudienceView>(self)).Forget();
}

void Listen::Update(AudienceView& self, float deltaTime) {
    if (!self.isListen) return;
    self.currentTime += deltaTime;
    // The time past a round's end goes into the next round, so a slow phone's long frames pay what a fast
    // one's short frames do.
    for (int ended = 0; self.isListen && self.currentTime / self.finishTime >= 1.0f; ++ended) {
        // Tested before the round is paid, so exactly eight are paid: with rounds of 1 s, a frame
        // of 10 s pays eight and drops the other 2 s.
        if (ended == kMostRoundsInAFrame) {
            self.currentTime = 0;
            break;
        }
        // With rounds of 2 s and 5 s on the clock, the first pass carries 3, the second carries 1,
        // and the loop stops with two rounds paid and the bar at half.
        const float carried = self.currentTime - self.finishTime;
        self.currentTime = 0;
        CheckProcess(self);
        // CheckProcess may have ended the visit, and then the rest is dropped. If it began a new
        // set instead, the rest counts towards that set's first round.
        if (self.isListen) self.currentTime = carried;
    }
    if (self.isListen) SetProgress(self);
}

// -- Lifecycle ------------------------------------------------------------------------------------------------

void AudienceViewUpdateSystem::Update(AudienceView& self) {
    Listen::Update(self, framework::EngineFrame::DeltaTime());
}

void AudienceViewDestroySystem::Destroy(AudienceView& self) {
    // A view destroyed before its first walk may hold a token that cannot be cancelled.
    if (self.etCancellationToken1.CanBeCancelled() && !self.etCancellationToken1.IsCancelled())
        self.etCancellationToken1.Cancel();
    // Moving the list out first means that code resumed by a Cancel cannot change the list being
    // walked.
    std::vector<AudiencePayment> payments = std::exchange(self.payments, {});
    for (AudiencePayment& payment : payments) {
        // Cancelled before the pop is returned, so that PayAsync sees the cancellation and leaves
        // the pop alone. A payment still in its delay is not credited.
        if (!payment.token.IsCancelled()) payment.token.Cancel();
        ReturnPop(self, payment.pop.Get());
    }
    if (framework::EntityScene* scene = self.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, self.templateObjTransform.Get());
}

void InstallAudienceViews() {
    production::AudienceViews::Install(std::make_unique<SceneAudienceViews>());
}

} // namespace presentation
