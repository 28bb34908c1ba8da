/*
 * Builds a producer's station in the scene and keeps its look, cats and music in line with the
 * producer's state. Load instantiates the template, binds its nodes, then runs the button and
 * production loads together and ends with Refresh. The production load leads to LoadOperator,
 * which adds cats, starts their clocks, dresses them and asks for the clip. Later calls pass
 * through ForEachOperator to the PeopleView operations, so each cat keeps its own clock while
 * isProduction here only records that the station was started. Coroutines hold an EntityRef and
 * test it after a wait, since the view may be disposed meanwhile.
 */
#include "game/scene/views/ProducerView.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/async/WhenAll.h"
#include "game/config/LineConfig.h"
#include "game/config/ProducerConfig.h"
#include "game/economy/ViewPort.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ListComponent.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/NumericCast.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/effects/WrapCanvas.h"
#include "game/scene/views/MusicView.h"
#include "game/scene/views/PeopleView.h"
#include "game/scene/views/RowTemplates.h"
#include "game/scene/views/WorldSpacePanels.h"

namespace presentation {
namespace {

using framework::EntityRef;
using framework::ScriptBehaviourExtension::SetActiveEx;

// The entry of a list for an index: past its end the last entry, and the row is named in the log once.
template <class List>
const typename List::value_type* EntryAt(const List& list, size_t index, std::string_view what, int32_t row) {
    // With three entries, index 1 gives the second, and index 5 gives the third and logs it. Only
    // an empty list gives null, which callers take as nothing to show or play.
    if (list.empty()) return nullptr;
    if (index < list.size()) return &list[index];
    static std::set<std::string> logged;
    std::string message = std::string(what) + " of row " + std::to_string(row) + " has no entry " +
                          std::to_string(index) + "; its last one is used";
    // The message is the key, so each pairing of list, row and index is logged once, however often
    // it is asked for.
    if (logged.insert(message).second) framework::LogPrinter::Error(message);
    return &list.back();
}

// The one test for a working station: its look, its production and its music all depend on it.
bool Works(const production::Producer& producer) {
    return economy::FeatureGroup::IsManualAvailable(producer);
}

// Null when the operator has been disposed or carries no view.
PeopleView* ViewOf(const EntityRef<production::People>& people) {
    const production::People* live = people.Get();
    return live ? live->GetComponent<PeopleView>() : nullptr;
}

// Runs the action on each operator that still has a view; those that died since being listed are
// skipped, also when an earlier action of the same pass disposed them.
template <class Act> void ForEachOperator(const ProducerView& self, Act&& act) {
    // A copy: an operator's work may change the list.
    const std::vector<EntityRef<production::People>> operators = self.operatorList;
    for (const EntityRef<production::People>& people : operators) {
        if (PeopleView* view = ViewOf(people)) act(*view);
    }
}

// The music component is loaded before the operators because LoadOperator ends by asking for the
// clip, which is played through that component. The template must already be instantiated, as the
// music hangs under it.
async::Task<> LoadProductionProcess(ProducerView& view) {
    const EntityRef<ProducerView> self(view);
    co_await MusicViewComponentSystem::Load(view.AddComponent<MusicViewComponent>(),
                                            ProducerViewSystem::GetProducer(view).DocData().MusicPrefabPath.Str(),
                                            view.templateObjTransform.Get());
    if (!self) co_return;
    self->upgradeStarAnimator =
        RequireNode(*self->templateObjTransform.Get(), kProducerUpgradeStar).GetComponent<anim::Animator>();
    ProducerViewProductionProcessSystem::Load(*self);
}

async::Task<> PlayMusicByTimeAfterLoad(EntityRef<ProducerView> self) {
    std::shared_ptr<const audio::AudioClip> clip = co_await ProducerViewProductionProcessSystem::GetMusicClip(*self);
    // The clip may arrive late, so everything is tested again: the view may be gone, the row may
    // have no clip, or the producer may have stopped working, in which case it must stay silent.
    if (!self || !clip || !Works(ProducerViewSystem::GetProducer(*self))) co_return;
    if (auto* music = self->GetComponent<MusicViewComponent>())
        MusicViewComponentSystem::PlayMusicByTime(*music, std::move(clip));
}

// Waits for nothing; it is a task only so that Load can put it beside the other one in WhenAll. It
// needs wrapCanvas, which Load binds first. If Bind returns no panel, esCatAdBtn stays empty.
async::Task<> LoadCatAdBtnInfo(ProducerView& self) {
    scene::SceneObject* canvas = self.wrapCanvas ? self.wrapCanvas->trans.Get() : nullptr;
    scene::SceneObject* node = canvas ? canvas->Find(kProducerCatAdBtn) : nullptr;
    production::Producer& producer = ProducerViewSystem::GetProducer(self);
    if (framework::Entity* panel = WorldSpacePanels::Get().Bind(WorldSpacePanelKind::CatAdBtn, self, node, &producer))
        self.esCatAdBtn = *panel;
    co_return;
}

async::Task<> ProduceExtraRareItemAfterWait(EntityRef<ProducerView> self, async::CancellationToken token) {
    framework::TimeScaleComponent* timeScale = framework::TimeScaleComponent::Instance;
    framework::ScaleTimerComponent* clock = timeScale ? timeScale->ScaleTimerComponent.Get() : nullptr;
    if (!clock) co_return;
    const int32_t seconds = economy::LoadedTables().Get<config::TbProducerConfig>()->ExtraRareItemSpawnDuration;
    // Multiplied as a double because large settings do not fit in 32 bits: 3,000,000 s would be
    // 3,000,000,000 ms, above the limit of 2,147,483,647.
    const int32_t ms = framework::SaturatingCast<int32_t>(static_cast<double>(seconds) * 1000.0);
    co_await framework::ScaleTimerComponentSystem::WaitAsync(*clock, ms, token);
    // The view may have been destroyed or its operators cleared during the wait; the note is then
    // dropped. Otherwise the first cat makes it.
    if (token.IsCancelled() || !self || self->operatorList.empty()) co_return;
    if (PeopleView* first = ViewOf(self->operatorList.front()))
        PeopleViewProductionProcessSystem::ProduceExtraRareItem(*first);
}

// Lets the economy side reach the scene through the ViewPort interface. It holds no state and
// finds the view through the producer it is given.
class SceneProducerViews final : public economy::ViewPort {
public:
    void RestartProduction(framework::Entity& producer) override {
        // A producer without a view has no belt to restart, so the request is ignored.
        if (auto* view = producer.GetComponent<ProducerView>()) ProducerViewProductionProcessSystem::Restart(*view);
    }
    // The production clock runs on the engine's frame time; a speed-up acts through the time per product.
    void ResetDeltaTime(framework::Entity&) override {}
};

} // namespace

// -- ProducerViewSystem ---------------------------------------------------------------------------------------

production::Producer& ProducerViewSystem::GetProducer(const ProducerView& self) {
    return *self.GetParent<production::Producer>();
}

async::Task<> ProducerViewSystem::Load(ProducerView& view, scene::SceneObject* parentTransform) {
    const EntityRef<ProducerView> self(view);
    framework::EntityScene& scene = *view.Domain();
    scene::SceneObject* instance = co_await AssetManagementHelper::InstantiateAsync(
        scene, GetProducer(view).DocData().PrefabPath.Str(), parentTransform);
    // The figure arrived after the view was disposed, so it is released here; the view's
    // destruction could not know of it.
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        co_return;
    }
    self->templateObjTransform = instance;
    self->lockedTransform = &RequireNode(*instance, kProducerLocked);
    self->unlockedTransform = &RequireNode(*instance, kProducerUnlocked);
    self->operatorTransform = &RequireNode(*instance, kProducerOperators);
    self->availableWaitTransform = &RequireNode(*instance, kProducerAvailableWait);
    self->wrapCanvas =
        self->AddChild<WrapCanvas>(RequireNode(*instance, kProducerCanvas).GetComponent<uikit::Canvas>());
    // Found through the wrapped canvas, so wrapCanvas has to be set first; LoadCatAdBtnInfo below
    // needs it as well.
    self->uiUnlockedTransform = self->wrapCanvas->trans->Find(kProducerCanvasUnlocked);
    auto tasks = framework::ListComponent<async::Task<>>::Create();
    tasks->List.push_back(LoadCatAdBtnInfo(*self));
    tasks->List.push_back(LoadProductionProcess(*self));
    co_await async::WhenAll(std::move(tasks->List));
    // Comes last because Refresh also updates the button panel bound by the tasks.
    if (self) Refresh(*self);
}

void ProducerViewSystem::Refresh(ProducerView& self) {
    const production::Producer& producer = GetProducer(self);
    const production::ProductionLine* line = production::ProducerSystem::GetProductionLine(producer);
    // A locked or missing line hides the whole station, so the inner nodes are left as they were;
    // they are set again on the first Refresh after the line unlocks.
    if (!line || !production::ProductionLineSystem::IsUnlock(*line)) {
        SetActiveEx(self.templateObjTransform, false);
        return;
    }
    SetActiveEx(self.templateObjTransform, true);
    RefreshPanel(WorldSpacePanelKind::CatAdBtn, self.esCatAdBtn.Get());
    // Exactly one of the locked and unlocked nodes is shown. The countdown node below follows its
    // own test and can appear beside either.
    const bool manual = Works(producer);
    SetActiveEx(self.uiUnlockedTransform, manual);
    SetActiveEx(self.lockedTransform, !manual);
    SetActiveEx(self.unlockedTransform, manual);
    const auto* available = producer.GetComponent<economy::AvailableComponent>();
    SetActiveEx(self.availableWaitTransform, available && economy::AvailableComponentSystem::HasTimer(*available));
}

void ProducerViewSystem::Start(ProducerView& self) {
    ProducerViewProductionProcessSystem::StartProduction(self);
    // Called even if production was already running, since StartProduction may return early; it
    // makes its own check that the producer works.
    ProducerViewProductionProcessSystem::PlayMusicByTime(self);
}

void ProducerViewSystem::Stop(ProducerView& self) {
    ProducerViewProductionProcessSystem::StopProduction(self);
}

// -- ProducerViewProductionProcessSystem ----------------------------------------------------------------------

void ProducerViewProductionProcessSystem::Load(ProducerView& self) {
    const production::Producer& producer = ProducerViewSystem::GetProducer(self);
    // The count is compared first because LoadOperator replays the appear animation of every cat,
    // even when none is missing.
    if (Works(producer) && std::ssize(self.operatorList) < production::ProducerSystem::GetPeopleCount(producer))
        LoadOperator(self);
}

// Unlike Load, this does not ask whether the producer works, so the caller has to know that.
void ProducerViewProductionProcessSystem::ReloadOperator(ProducerView& self) {
    const production::Producer& producer = ProducerViewSystem::GetProducer(self);
    if (std::ssize(self.operatorList) < production::ProducerSystem::GetPeopleCount(producer)) LoadOperator(self);
}

void ProducerViewProductionProcessSystem::LoadOperator(ProducerView& self) {
    const production::Producer& producer = ProducerViewSystem::GetProducer(self);
    const config::DocProducer& row = producer.DocData();
    const int32_t count = production::ProducerSystem::GetPeopleCount(producer);
    // Starts after the cats already there: with two present and a count of four, it adds those for
    // entries 2 and 3. If the row lists fewer ids than cats, the last id is used again.
    for (auto i = static_cast<int32_t>(self.operatorList.size()); i < count; ++i) {
        const int32_t* peopleId = EntryAt(row.PeopleIdList, static_cast<size_t>(i), "PeopleIdList", row.Id);
        // Happens only with an empty id list, so no later index could succeed either.
        if (!peopleId) break;
        auto& people = self.AddChild<production::People>(*peopleId);
        self.operatorList.emplace_back(people);
        // The resources road instantiates at once, so the figure stands before the lines below touch it.
        PeopleViewSystem::Load(people.AddComponent<PeopleView>(), self.operatorTransform.Get()).Forget();
    }
    // Covers the old cats as well as the new. Their animations start over, but a product in the
    // making goes on, because a cat's StartProduction does nothing while one is under way.
    ForEachOperator(self, [](PeopleView& view) {
        PeopleViewSystem::ReloadAnim(view);
        PeopleViewProductionProcessSystem::StartProduction(view);
    });
    // Has to follow the loading above, since a skin can only be set on a cat that has its
    // skeleton.
    SetPeopleSkin(self);
    PlayMusicByTime(self);
}

void ProducerViewProductionProcessSystem::ClearOperator(ProducerView& self) {
    // The list is emptied before anything is disposed, so an extra rare note still waiting finds
    // no operator. The station's isProduction is not changed; LoadOperator starts new cats by
    // itself.
    const std::vector<EntityRef<production::People>> operators = std::exchange(self.operatorList, {});
    for (const EntityRef<production::People>& people : operators) {
        // Stopped before the cat is disposed, while its view can still reach its notes and its
        // pending animation switch.
        if (PeopleView* view = ViewOf(people)) PeopleViewProductionProcessSystem::StopProduction(*view);
        if (production::People* live = people.Get()) live->Dispose();
    }
}

void ProducerViewProductionProcessSystem::SetPeopleSkin(ProducerView& self) {
    // The reset count is the index of the skin: no reset gives the first, and more resets than
    // skins keep the last. A negative count is raised to 0, as it would otherwise turn into a huge
    // unsigned index.
    const auto reset =
        static_cast<size_t>(std::max(0, production::ProducerSystem::GetReset(ProducerViewSystem::GetProducer(self))));
    ForEachOperator(self, [&](PeopleView& view) {
        const config::DocPeople& row = view.GetParent<production::People>()->DocData();
        if (const config::ConfigString* skin = EntryAt(row.SkinList, reset, "SkinList", row.Id))
            PeopleViewSystem::SetSkin(view, skin->Str());
    });
}

void ProducerViewProductionProcessSystem::StartProduction(ProducerView& self) {
    // If the producer does not work, the flag stays false, so a later call can still start it.
    if (self.isProduction || !Works(ProducerViewSystem::GetProducer(self))) return;
    self.isProduction = true;
    // Cats that LoadOperator already started are not disturbed by this.
    ForEachOperator(self, [](PeopleView& view) { PeopleViewProductionProcessSystem::StartProduction(view); });
}

void ProducerViewProductionProcessSystem::StopProduction(ProducerView& self) {
    ForEachOperator(self, [](PeopleView& view) { PeopleViewProductionProcessSystem::StopProduction(view); });
    self.isProduction = false;
}

void ProducerViewProductionProcessSystem::Restart(ProducerView& self) {
    // The stop is needed first: StartProduction returns at once while isProduction is set. A
    // producer that no longer works stays stopped.
    StopProduction(self);
    StartProduction(self);
}

void ProducerViewProductionProcessSystem::PlayUpgradeStarParticle(ProducerView& self) {
    // Nothing plays until the production load has bound the animator.
    if (anim::Animator* animator = self.upgradeStarAnimator.Get()) animator->SetTrigger(self.upgradeStar);
}

// The two lists are checked separately, so any listed id goes with any listed level. With ids 3
// and 5 and levels 10 and 25, producer 5 at level 10 gets a note, at level 11 none.
void ProducerViewProductionProcessSystem::CheckProduceExtraRareItem(ProducerView& self, int32_t id, int32_t level) {
    const config::DocProducerConfig& config = *economy::LoadedTables().Get<config::TbProducerConfig>();
    const auto listed = [](const auto& list, int32_t value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    if (listed(config.ProduceExtraItemId, id) && listed(config.ProduceExtraItemLevel, level))
        ProduceExtraRareItem(self);
}

void ProducerViewProductionProcessSystem::ProduceExtraRareItem(ProducerView& self) {
    // Each call starts its own wait, so two calls close together give two notes.
    ProduceExtraRareItemAfterWait(EntityRef<ProducerView>(self), self.etCancellationToken1).Forget();
}

// The clip depends on how many cats there are: three cats take the entry at index 2. The view is
// not used after the asset load, so it may be disposed during it; the caller checks that.
async::Task<std::shared_ptr<const audio::AudioClip>>
ProducerViewProductionProcessSystem::GetMusicClip(ProducerView& self) {
    const production::Producer& producer = ProducerViewSystem::GetProducer(self);
    const config::DocProducer& row = producer.DocData();
    const auto cats = static_cast<size_t>(production::ProducerSystem::GetPeopleCount(producer));
    const config::ConfigString* path = EntryAt(row.MusicClipList, cats - 1, "MusicClipList", row.Id);
    if (!path) co_return nullptr;
    co_return co_await AssetManagementHelper::LoadAssetAsync<audio::AudioClip>(*self.Domain(), self.Id(), path->Str());
}

void ProducerViewProductionProcessSystem::PlayMusicByTime(ProducerView& self) {
    PlayMusicByTimeAfterLoad(EntityRef<ProducerView>(self)).Forget();
}

void ProducerViewProductionProcessSystem::SetMusicMute(ProducerView& self) {
    if (auto* music = self.GetComponent<MusicViewComponent>()) MusicViewComponentSystem::SetMusicMute(*music);
}

// -- Lifecycle ------------------------------------------------------------------------------------------------

void ProducerViewAwakeSystem::Awake(ProducerView& self) {
    // Hashed once here, so that PlayUpgradeStarParticle can use the number each time.
    self.upgradeStar = anim::StringToHash(kUpgradeStarTrigger);
}

void ProducerViewDestroySystem::Destroy(ProducerView& self) {
    if (!self.etCancellationToken1.IsCancelled()) self.etCancellationToken1.Cancel();
    if (framework::EntityScene* scene = self.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, self.templateObjTransform.Get());
}

// Until this has run, restart requests from the economy side do not reach these views. Ownership
// of the port passes to Views.
void InstallProducerViews() {
    economy::Views::Install(std::make_unique<SceneProducerViews>());
}

} // namespace presentation
