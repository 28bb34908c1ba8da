/*
 * Carries one note through its ride: a pooled object is fetched and bound, set to its speed and
 * look, and a timed wait then sells the note. Load leads to Init, which starts the wait in
 * Recycle; a tap on a rare note cancels that wait and collects the note instead. Both endings
 * depend on the view's cancellation token, which destruction also cancels before the object goes
 * back to the pool. The production code reaches these views through the installed port, and two
 * event handlers stop and restart the engine's time.
 */
#include "game/scene/views/ItemView.h"

#include <memory>
#include <utility>

#include "game/config/LineConfig.h"
#include "game/config/ProducerConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/NumericCast.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/NoteViewPort.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/views/PeopleView.h"
#include "game/scene/views/RowTemplates.h"
#include "game/ui/framework/core/UIWidgetHelper.h"

namespace presentation {
namespace {

using framework::EntityRef;

// The ride ends a little before its animation does, so the note is sold as it reaches the speaker.
constexpr float kRideShare = 0.9f;

economy::Item* ItemOf(const ItemView& self) {
    return self.GetParent<economy::Item>();
}

// Precondition: the producer table is loaded, since the result is dereferenced without a test.
const config::DocProducerConfig& ProducerConfig() {
    return *economy::LoadedTables().Get<config::TbProducerConfig>();
}

// The producer is found through the note's parent, so a note whose parent is not a PeopleView has
// none.
const production::Producer* ProducerOf(const economy::Item& item) {
    const auto* operatorView = item.GetParent<PeopleView>();
    return operatorView ? PeopleViewProductionProcessSystem::GetProducer(*operatorView) : nullptr;
}

// False as soon as the producer, its world or the calculation component is missing, so such a note
// gets the ordinary look.
bool IsCrazy(const economy::Item& item) {
    const production::Producer* producer = ProducerOf(item);
    const production::World* world = producer ? production::WorldSystem::FindWorldOf(*producer) : nullptr;
    const economy::NumericalCalculationComponent* calculation = economy::NumericalCalculationComponent::Instance();
    return world && calculation &&
           economy::NumericalCalculationComponentProducerOperatorSystem::IsProducerCrazy(
               *calculation, production::ProducerIncome::DescribeProducer(*world, *producer));
}

// The camera line's factor of the ride: the same for every note of the world on screen.
float RideLengthMul(const framework::EntityScene& scene) {
    const production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    // The factor comes from the line the camera data names, not from the note's own line, and is 1
    // when there is no world, no lines or no such line.
    const production::ProductionLine* line =
        lines ? production::ProductionLineComponentSystem::GetCameraDataProductionLine(*lines) : nullptr;
    return line ? line->DocData().ItemAniLengthMul : 1.0f;
}

// The end of an untapped ride. An ordinary note pays its price into the current world, while a
// rare one is only taken off the world's list and adds no money here. Without a current world the
// note is still disposed. Disposal comes last because the price and the look node are read before
// it.
void Sell(ItemView& self, economy::Item& item) {
    framework::EntityScene& scene = *self.Domain();
    production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    if (ItemViewSystem::IsRareItem(self)) {
        if (world) production::WorldSystem::RemoveRareItem(*world, item);
    } else if (world) {
        production::WorldSystem::AddMoney(*world, item.price);
        if (scene::SceneObject* at = self.itemTransform.Get()) NoteEffects::Get().MoneyText(item.price, *at);
    }
    item.Dispose();
}

// Takes a handle instead of a reference because the view can be disposed during the wait. Without
// a game timer it returns at once and no sale is scheduled.
async::Task<> Recycle(EntityRef<ItemView> self) {
    framework::TimeScaleComponent* timeScale = framework::TimeScaleComponent::Instance;
    framework::ScaleTimerComponent* clock = timeScale ? timeScale->ScaleTimerComponent.Get() : nullptr;
    if (!clock) co_return;
    const double ride = static_cast<double>(ItemViewSystem::GetAnimationTime(*self));
    self->etCancellationToken1 = async::CancellationToken();
    // The copy outlives the view, so the test after the wait can still read it when the view is
    // gone.
    const async::CancellationToken token = self->etCancellationToken1;
    co_await framework::ScaleTimerComponentSystem::WaitAsync(*clock, ride, token);
    // A tap or the view's destruction cancels the token; either way the note must not be sold here
    // as well.
    if (token.IsCancelled() || !self) co_return;
    if (economy::Item* item = ItemOf(*self)) Sell(*self, *item);
}

// Can be called repeatedly: a tap cancels the ride, and the later destruction finds the token
// already cancelled and leaves it alone.
void CancelRide(ItemView& self) {
    if (self.etCancellationToken1.CanBeCancelled() && !self.etCancellationToken1.IsCancelled())
        self.etCancellationToken1.Cancel();
}

ItemView* ViewOf(const economy::Item& note) {
    return note.GetComponent<ItemView>();
}

class SceneNoteViews final : public production::NoteViewPort {
public:
    [[nodiscard]] bool HasView(const economy::Item& note) const override {
        const ItemView* view = ViewOf(note);
        // A view whose object is still being fetched counts as no view.
        return view && view->templateObjTransform;
    }
    async::Task<> Tap(economy::Item& note) override {
        if (ItemView* view = ViewOf(note)) co_await ItemViewSystem::OnRareInfo(*view);
    }
};

} // namespace

// -- ItemViewSystem ---------------------------------------------------------------------------------------------

async::Task<> ItemViewSystem::Load(ItemView& view, scene::SceneObject* parentTransform) {
    // The handle is taken before the fetch, because `view` may be gone when the coroutine resumes.
    const EntityRef<ItemView> self(view);
    framework::EntityScene& scene = *view.Domain();
    auto* pool = scene.GetComponent<SceneObjectPoolContainer>();
    const economy::Item* item = ItemOf(view);
    if (!pool || !item) co_return;
    scene::SceneObject* object =
        co_await SceneObjectPoolContainerSystem::FetchAsync(*pool, item->DocData().PrefabPath.Str(), parentTransform);
    // The note was disposed during the fetch, so nobody owns the object and it goes back. The pool
    // is looked up again because it may have gone in the meantime too.
    if (!self) {
        if (auto* live = scene.GetComponent<SceneObjectPoolContainer>())
            SceneObjectPoolContainerSystem::Recycle(*live, object);
        co_return;
    }
    self->templateObjTransform = object;
    scene::SceneObject& canvas = RequireNode(*object, kItemCanvas);
    self->wrapCanvas = &canvas;
    if (const auto* cameras = scene.GetComponent<CameraViewComponent>())
        canvas.GetComponent<uikit::Canvas>()->SetWorldCamera(cameras->mainCamera.Get());
    self->rareInfoButton = RequireNode(*object, kItemButton).GetComponent<uikit::Button>();
    self->guideTransform = &RequireNode(*object, kItemGuide);
    // The pooled button is bound afresh: a reused note keeps no listener of its last ride.
    ui::UIWidgetHelper::AddListenerAsync(self->rareInfoButton.Get(), [self]() -> async::Task<> {
        if (self) co_await OnRareInfo(*self);
    });
    self->itemTransform = &RequireNode(*object, kItemLook);
    self->crazyTransform = &RequireNode(*object, kItemCrazyLook);
    self->animator = RequireNode(*object, kItemRide).GetComponent<anim::Animator>();
    object->SetActive(true);
    // Init runs only once the nodes are bound and the object is active, since its ride time is
    // read from the animator's current state.
    Init(*self);
}

// Exactly one of the two looks is shown, and the canvas with the button only for a rare note. The
// look is chosen once, at the start of the ride.
void ItemViewSystem::Init(ItemView& self) {
    const economy::Item* item = ItemOf(self);
    if (!item) return;
    if (anim::Animator* animator = self.animator.Get()) animator->SetSpeed(GetSpeed(self));
    const bool rare = IsRareItem(self);
    if (scene::SceneObject* canvas = self.wrapCanvas.Get()) canvas->SetActive(rare);
    const bool crazy = IsCrazy(*item);
    if (scene::SceneObject* look = self.itemTransform.Get()) look->SetActive(!crazy);
    if (scene::SceneObject* look = self.crazyTransform.Get()) look->SetActive(crazy);
    Recycle(EntityRef<ItemView>(self)).Forget();
    RefreshGuide(self);
}

bool ItemViewSystem::IsRareItem(const ItemView& self) {
    const economy::Item* item = ItemOf(self);
    return item && economy::ItemSystem::IsRare(*item);
}

// The product of the base speed, the rare factor and the scene's boost, where a missing factor
// counts as 1. For example, 2 with a rare factor of 0.5 and a boost of 1.5 gives 1.5.
float ItemViewSystem::GetSpeed(const ItemView& self) {
    const config::DocProducerConfig& config = ProducerConfig();
    const float rare = IsRareItem(self) ? config.RareItemSpeedMul : 1.0f;
    const economy::NumericalCalculationComponent* calculation = economy::NumericalCalculationComponent::Instance();
    const framework::EntityScene* scene = self.Domain();
    const float boost = calculation && scene ? economy::NumericalCalculationComponentProducerSystem::GetItemSpeedMul(
                                                   *calculation, production::WorldIncome::DescribeScene(*scene))
                                             : 1.0f;
    return config.ItemSpeed * rare * boost;
}

// Milliseconds until the sale. A 2 s animation at speed 2 with a line factor of 1 gives 2000 / 2 *
// 1 * 0.9 = 900. The speed is the one Init gives the animator, so the two stay in step; the line
// factor changes only this wait, not the animation.
int64_t ItemViewSystem::GetAnimationTime(const ItemView& self) {
    const anim::Animator* animator = self.animator.Get();
    const float length = animator ? animator->CurrentStateLength() : 0.0f;
    const float ms = length * 1000.0f / GetSpeed(self) * RideLengthMul(*self.Domain()) * kRideShare;
    // A speed of 0 makes the ride endless rather than undefined.
    return framework::SaturatingCast<int64_t>(ms);
}

async::Task<> ItemViewSystem::OnRareInfo(ItemView& view) {
    economy::Item* item = ItemOf(view);
    if (!item || !IsRareItem(view) || !view.templateObjTransform) co_return;
    // Cancelled first, so that the timer cannot remove and dispose the note while it is being
    // collected.
    CancelRide(view);
    // This amount is only for the floating text, for example 50 * 3 = 150; the collection below
    // receives the note, not the amount.
    const double amount =
        item->price * static_cast<double>(economy::NumericalCalculationComponent::Required().RareItemPriceMul);
    if (scene::SceneObject* at = view.itemTransform.Get()) NoteEffects::Get().MoneyText(amount, *at);
    if (uikit::Button* button = view.rareInfoButton.Get()) NoteEffects::Get().RareNoteTapped(button->Owner());
    // Collecting comes last, after the effects have used the view's nodes; nothing of the view is
    // touched after it.
    if (production::World* world = production::WorldSystem::GetCurrentWorld(*view.Domain()))
        production::WorldSystem::CollectRareNote(*world, *item);
}

void ItemViewSystem::RefreshGuide(ItemView& self) {
    const framework::EntityScene* scene = self.Domain();
    const auto* stats = scene ? scene->GetComponent<economy::GameStatsComponent>() : nullptr;
    // The finger shows only on rare notes, and only while the stats exist and hold no earlier tap
    // on one.
    const bool show = IsRareItem(self) && stats &&
                      !economy::GameStatsComponentSystem::GetBool(*stats, economy::GameStatsType::HasClickRareItem);
    BeginnerGuideFingerViewSystem::RefreshGuide(self, self.beginnerGuideFingerView, show, self.guideTransform.Get());
}

// -- Lifecycle and handlers -------------------------------------------------------------------------------------

void ItemViewDestroySystem::Destroy(ItemView& self) {
    // The pending wait then ends at its token test without a sale.
    CancelRide(self);
    scene::SceneObject* object = self.templateObjTransform.Get();
    if (object) {
        // Tweens are stopped before the object is parked, or they would go on moving it in the
        // pool or on its next ride.
        if (const SceneGlobal* global = SceneGlobal::Instance()) global->Engine().Tweens().KillAll(*object);
    }
    // A parked note keeps no listener of its ride: the listener's handle would keep this view's memory
    // until the object is fetched again.
    if (uikit::Button* button = self.rareInfoButton.Get()) button->OnClick().RemoveAll();
    if (BeginnerGuideFingerView* finger = self.beginnerGuideFingerView.Get()) finger->Dispose();
    framework::EntityScene* scene = self.Domain();
    // `object` is null when the view goes before its fetch has finished; Load then returns the
    // late object itself.
    if (auto* pool = scene ? scene->GetComponent<SceneObjectPoolContainer>() : nullptr)
        SceneObjectPoolContainerSystem::Recycle(*pool, object);
}

namespace {

// Sets the scale of the whole engine, not only of the notes.
void SetEngineTimeScale(float scale) {
    if (const SceneGlobal* global = SceneGlobal::Instance()) global->Engine().SetTimeScale(scale);
}

} // namespace

async::Task<> TimeScalePauseEventItemRefresh::Run(framework::EntityScene&, framework::TimeScalePauseEvent) {
    SetEngineTimeScale(0);
    co_return;
}

async::Task<> TimeScaleRestartEventItemViewRefresh::Run(framework::EntityScene&, framework::TimeScaleRestartEvent) {
    // Restores 1, not whatever scale was set before the pause.
    SetEngineTimeScale(1);
    co_return;
}

void InstallNoteViews() {
    production::NoteViews::Install(std::make_unique<SceneNoteViews>());
}

} // namespace presentation
