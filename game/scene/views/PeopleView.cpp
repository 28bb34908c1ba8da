/*
 * Runs one operator on stage: it loads the prefab and skeleton, plays the animations and turns
 * frame time into notes. While isProduction is set, the update system feeds each frame's delta
 * into the production clock; a finished product becomes an item in itemList with an ItemView under
 * the note point, and the next product starts. Load has to come first, because it supplies the
 * skeleton that the animation calls need and the point where notes appear. Stopping disposes the
 * listed notes and resets the clock, while destroying releases the prefab instance.
 */
#include "game/scene/views/PeopleView.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/config/LineConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/effects/SkeletonViewComponent.h"
#include "game/scene/effects/WrapCanvas.h"
#include "game/scene/views/ItemView.h"
#include "game/scene/views/RowTemplates.h"

namespace presentation {
namespace {

using framework::EntityRef;

// Until the first product of the game is finished, every product takes this long, so a new player sees
// notes at once.
constexpr float kFirstProductSeconds = 0.6f;
// What a product takes when the producer's time per product is not a positive number.
constexpr float kShortestProductSeconds = 0.1f;
// Milliseconds between the start of the appear animation and the switch to the performance loop.
// It is a fixed wait, not read from the clip's length.
constexpr double kAppearMs = 1000;
// The most products one operator finishes in a frame.
constexpr int kMostProductsInAFrame = 8;

const config::PeopleConfig& PeopleConfig() {
    return *economy::LoadedTables().Get<config::TbPeopleConfig>();
}

economy::GameStatsComponent* Stats(const PeopleView& self) {
    framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<economy::GameStatsComponent>() : nullptr;
}

// The first-product flag belongs to the scene's stats, so one operator's finish ends the short
// time for the others too. With no stats component the producer's own time is used.
float ProductSeconds(const PeopleView& self, const production::Producer& producer) {
    const economy::GameStatsComponent* stats = Stats(self);
    if (stats && !economy::GameStatsComponentSystem::GetBool(*stats, economy::GameStatsType::FirstTimeProduction))
        return kFirstProductSeconds;
    // Zero, negative and NaN all fail the test below and fall through to the fallback, so Update
    // never divides by them.
    const float seconds = production::ProducerIncome::GetAProductFinishTime(producer);
    // An infinite time is a producer without speed: it never finishes, which the ratio handles.
    if (seconds > 0) return seconds;
    // One flag for all producers: the error is logged once per run, not on every product of every
    // operator.
    static bool logged = false;
    if (!logged) {
        logged = true;
        framework::LogPrinter::Error("producer " + std::to_string(producer.DocData().Id) + " has a product time of " +
                                     std::to_string(seconds) + " s; its products take " +
                                     std::to_string(kShortestProductSeconds) + " s");
    }
    return kShortestProductSeconds;
}

// Takes a handle rather than a reference because the view can be disposed during the wait. Without
// a game clock it returns at once, and the performance loop is not started.
async::Task<> SwitchToPerformance(EntityRef<PeopleView> self, async::CancellationToken token) {
    framework::TimeScaleComponent* timeScale = framework::TimeScaleComponent::Instance;
    framework::ScaleTimerComponent* clock = timeScale ? timeScale->ScaleTimerComponent.Get() : nullptr;
    if (!clock) co_return;
    co_await framework::ScaleTimerComponentSystem::WaitAsync(*clock, kAppearMs, token);
    // The token covers a restarted appear animation or stopped production; the handle covers a
    // view that has gone.
    if (token.IsCancelled() || !self) co_return;
    PeopleViewSystem::PlayAnim(*self, PeopleConfig().Performance.Str(), true);
}

SkeletonViewComponent* Skeleton(const PeopleView& self) {
    return self.GetComponent<SkeletonViewComponent>();
}

// Takes the null that a producer may hand back when it makes no item, so callers need not check.
void LoadNote(PeopleView& self, economy::Item* item) {
    if (!item) return;
    // Sold and tapped notes leave the list as new ones come: a handle to a disposed note would keep its
    // memory until production stops, which a world left on screen never does.
    std::erase_if(self.itemList, [](const EntityRef<economy::Item>& note) { return !note; });
    self.itemList.emplace_back(*item);
    // The note loads on its own: production does not wait for its object or its ride.
    ItemViewSystem::Load(item->AddComponent<ItemView>(), self.itemIniTransform.Get()).Forget();
}

} // namespace

// -- PeopleViewSystem ---------------------------------------------------------------------------------------

async::Task<> PeopleViewSystem::Load(PeopleView& view, scene::SceneObject* parentTransform) {
    const EntityRef<PeopleView> self(view);
    framework::EntityScene& scene = *view.Domain();
    const auto* people = view.GetParent<production::People>();
    scene::SceneObject* instance =
        co_await AssetManagementHelper::InstantiateAsync(scene, people->DocData().PrefabPath.Str(), parentTransform);
    // The view was disposed while its prefab loaded, so its destroy system had no instance to
    // release; it has to be given back here.
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        co_return;
    }
    self->templateObjTransform = instance;
    self->wrapCanvas = self->AddChild<WrapCanvas>(RequireNode(*instance, kPeopleCanvas).GetComponent<uikit::Canvas>());
    self->itemIniTransform = &RequireNode(*instance, kPeopleNotePoint);
    co_await SkeletonViewComponentSystem::Load(self->AddComponent<SkeletonViewComponent>(),
                                               RequireNode(*instance, kPeopleRoot));
}

void PeopleViewSystem::ReloadAnim(PeopleView& self) {
    PlayAnim(self, PeopleConfig().Appear.Str(), false);
    // Cancel the earlier switch before replacing its token; otherwise the old wait would cut into
    // the new appear animation with the performance loop.
    if (self.etCancellationToken2.CanBeCancelled()) self.etCancellationToken2.Cancel();
    self.etCancellationToken2 = async::CancellationToken();
    SwitchToPerformance(EntityRef<PeopleView>(self), self.etCancellationToken2).Forget();
}

void PeopleViewSystem::SetSkin(PeopleView& self, std::string_view skin) {
    if (SkeletonViewComponent* skeleton = Skeleton(self)) SkeletonViewComponentSystem::SetSkin(*skeleton, skin);
}

void PeopleViewSystem::PlayAnim(PeopleView& self, std::string_view animName, bool loop) {
    if (SkeletonViewComponent* skeleton = Skeleton(self))
        SkeletonViewComponentSystem::PlayAnim(*skeleton, animName, loop);
}

// -- PeopleViewProductionProcessSystem ------------------------------------------------------------------------

production::Producer* PeopleViewProductionProcessSystem::GetProducer(const PeopleView& self) {
    const auto* people = self.GetParent<production::People>();
    const framework::Entity* producerView = people ? people->Parent() : nullptr;
    return producerView ? producerView->GetParent<production::Producer>() : nullptr;
}

void PeopleViewProductionProcessSystem::StartProduction(PeopleView& self) {
    if (!self.isProduction) ProcessOnce(self);
}

// The duration is read once, as the product starts, so a change of the producer's speed takes
// effect with the next product.
void PeopleViewProductionProcessSystem::ProcessOnce(PeopleView& self) {
    const production::Producer* producer = GetProducer(self);
    if (!producer) return;
    self.needProductionTime = ProductSeconds(self, *producer);
    self.productionTime = 0;
    self.isProduction = true;
}

// Finish must run first: it clears isProduction, without which StartProduction would do nothing.
void PeopleViewProductionProcessSystem::CheckProcess(PeopleView& self) {
    Finish(self);
    StartProduction(self);
}

void PeopleViewProductionProcessSystem::Finish(PeopleView& self) {
    // Set before the next product starts, so that one already takes the producer's own time.
    if (economy::GameStatsComponent* stats = Stats(self))
        economy::GameStatsComponentSystem::SetBool(*stats, economy::GameStatsType::FirstTimeProduction);
    if (production::Producer* producer = GetProducer(self))
        LoadNote(self, production::ProducerSystem::GenProductionItem(*producer, self));
    self.isProduction = false;
    self.productionTime = 0;
}

// Notes still on the belt are disposed and so pay nothing; handles to notes already gone yield
// null and are skipped.
void PeopleViewProductionProcessSystem::StopProduction(PeopleView& self) {
    for (const EntityRef<economy::Item>& note : self.itemList) {
        if (economy::Item* item = note.Get()) item->Dispose();
    }
    if (self.etCancellationToken2.CanBeCancelled()) self.etCancellationToken2.Cancel();
    self.itemList.clear();
    self.isProduction = false;
    self.productionTime = 0;
}

// An extra note beside the running product: neither the clock nor isProduction changes.
void PeopleViewProductionProcessSystem::ProduceExtraRareItem(PeopleView& self) {
    if (production::Producer* producer = GetProducer(self))
        LoadNote(self, production::ProducerSystem::GenRareItem(*producer, self));
}

void PeopleViewProductionProcessSystem::Update(PeopleView& self, float deltaTime) {
    if (!self.isProduction) return;
    // With products of 0.5 s and a frame of 1.2 s from zero, the loop finishes one and carries
    // 0.7, finishes another and carries 0.2, then stops: two notes. An infinite duration makes the
    // ratio 0, so nothing finishes.
    self.productionTime += deltaTime;
    // The time past a finish goes into the next product, so a slow phone's long frames earn what a fast
    // one's short frames do. A stall longer than a few products' time is dropped rather than poured onto
    // the belt in one frame.
    for (int made = 0; self.isProduction && self.productionTime / self.needProductionTime >= 1.0f; ++made) {
        // Eight are done and a ninth is due: the leftover time is dropped, but the product already
        // started stays in progress from zero.
        if (made == kMostProductsInAFrame) {
            self.productionTime = 0;
            return;
        }
        // Taken before CheckProcess, which zeroes the clock and may set a different duration for
        // the next product.
        const float carried = self.productionTime - self.needProductionTime;
        self.isProduction = false;
        CheckProcess(self);
        // If no new product started, for example because the producer is gone, the leftover is
        // discarded and the loop ends.
        if (self.isProduction) self.productionTime = carried;
    }
}

// -- Lifecycle ------------------------------------------------------------------------------------------------

void PeopleViewUpdateSystem::Update(PeopleView& self) {
    PeopleViewProductionProcessSystem::Update(self, framework::EngineFrame::DeltaTime());
}

void PeopleViewDestroySystem::Destroy(PeopleView& self) {
    // No instance was bound, so there is nothing to release; Load returns one that arrives later.
    if (!self.templateObjTransform) return;
    if (self.etCancellationToken2.CanBeCancelled() && !self.etCancellationToken2.IsCancelled())
        self.etCancellationToken2.Cancel();
    if (framework::EntityScene* scene = self.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, self.templateObjTransform.Get());
}

// -- UpdatePeopleZ --------------------------------------------------------------------------------------------

void UpdatePeopleZ::OnUpdate() {
    // Copies the local height into the depth, so figures at different heights get different
    // depths: (2, -1.5, 0) becomes (2, -1.5, -1.5). Repeating it each update keeps the depth right
    // as the figure moves.
    scene::Transform& transform = Owner().GetTransform();
    const scene::Vec3 at = transform.LocalPosition();
    transform.SetLocalPosition({at.x, at.y, at.y});
}

} // namespace presentation
