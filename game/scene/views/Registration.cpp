/*
 * Connects the scene views to the rest of the game in two phases. At start-up, RegisterViewClasses
 * fills the class list with systems, event handlers and timer invokes, then the row template
 * slots, and last hands LoadWorldViews to the game entry's steps. When that step runs, it installs
 * the ports through which the model reaches the views, and then attaches and loads the world
 * list's view. The helpers in the unnamed namespace turn configuration tables into template keys
 * and placement verdicts; they keep no state and work from the tables and template root they are
 * given.
 */
#include "game/scene/views/Registration.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/config/LineConfig.h"
#include "game/config/ProducerConfig.h"
#include "game/config/TimedOfferConfig.h"
#include "game/config/WorldConfig.h"
#include "game/framework/StartupSteps.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/timed/FlyingObjectPorts.h"
#include "game/offers/timed/RewardInEnvironment.h"
#include "game/production/Registration.h"
#include "game/production/live/LiveViewPort.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/AudienceView.h"
#include "game/scene/views/ConductorView.h"
#include "game/scene/views/ConductorViewHandlers.h"
#include "game/scene/views/FlyingObjectView.h"
#include "game/scene/views/ItemView.h"
#include "game/scene/views/LiveViews.h"
#include "game/scene/views/MusicView.h"
#include "game/scene/views/PeopleView.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/ProducerViewHandlers.h"
#include "game/scene/views/ProductionLineView.h"
#include "game/scene/views/ProductionLineViewHandlers.h"
#include "game/scene/views/RewardInEnvironmentView.h"
#include "game/scene/views/RowTemplates.h"
#include "game/scene/views/SitView.h"
#include "game/scene/views/SitViewHandlers.h"
#include "game/scene/views/WorldView.h"
#include "game/scene/views/WorldViewHandlers.h"

namespace presentation {
namespace {

// Fits tables whose rows have an Id and a PrefabPath. There is one key per row and no merging: two
// rows that share a prefab give two keys, so a message can name either row.
template <class Table> std::vector<RowTemplateKey> TemplateKeys(const config::Tables& tables) {
    std::vector<RowTemplateKey> keys;
    for (const auto& row : tables.Get<Table>().DataList())
        keys.push_back({std::string(Table::FileName) + " row " + std::to_string(row.Id), row.Id, row.PrefabPath.Str()});
    return keys;
}

// Same shape as TemplateKeys, but the key comes from SitPrefabPath, which that template does not
// read.
std::vector<RowTemplateKey> SitTemplateKeys(const config::Tables& tables) {
    std::vector<RowTemplateKey> keys;
    for (const auto& row : tables.Get<config::TbSit>().DataList())
        keys.push_back(
            {std::string(config::TbSit::FileName) + " row " + std::to_string(row.Id), row.Id, row.SitPrefabPath.Str()});
    return keys;
}

// The figures the seats draw their audience from.
std::vector<RowTemplateKey> AudienceTemplateKeys(const config::Tables& tables) {
    std::vector<RowTemplateKey> keys;
    // People already listed, since several seats may draw on the same figure.
    std::set<int32_t> seen;
    for (const auto& seat : tables.Get<config::TbSit>().DataList()) {
        for (const int32_t id : seat.PeopleIdList) {
            const config::DocPeople* row = tables.Get<config::TbPeople>().GetOrDefault(id);
            // The row is tested before the insert, so an id without a people row is skipped and
            // never enters `seen`. Seats listing {1, 2} and {2, 3} give the keys 1, 2, 3, in the
            // order first met. The message names the people row, not the seat that led to it.
            if (row && seen.insert(id).second)
                keys.push_back({std::string(config::TbPeople::FileName) + " row " + std::to_string(id), id,
                                row->PrefabPath.Str()});
        }
    }
    return keys;
}

// A seat's audience walks its paths.
std::string SitPathsWalkable(const config::Tables& tables, int32_t id, const scene::SceneObject& root) {
    // An empty answer means no problem. A missing row or path node is also answered with empty:
    // the node is an entry of kSitNodes, so its absence is a matter for the node table, and this
    // rule judges just the paths that are there.
    const config::DocSit* row = tables.Get<config::TbSit>().GetOrDefault(id);
    const scene::SceneObject* paths = FindNode(root, kSitPaths);
    return row && paths ? SitPathsProblem(*paths, row->IsNormal) : "";
}

// The camera's line data are measured from the world's origin, where the lines' parent stands.
std::string LinesAtOrigin(const config::Tables&, int32_t, const scene::SceneObject& root) {
    const scene::SceneObject* lines = FindNode(root, kLineParent);
    // Without the node there is no position to judge, so this rule has nothing to report.
    if (!lines) return {};
    const scene::Vec3 at = lines->GetTransform().LocalPosition();
    // The position is relative to the node's parent and compared without tolerance: x = 0.001
    // already gives the message.
    return at.x == 0 && at.y == 0 && at.z == 0 ? "" : "its node '生产线' does not stand at the world's origin";
}

} // namespace

async::Task<> LoadWorldViews(framework::EntityScene& rootScene) {
    // The installs all run before the first co_await, so the ports are in place when the world
    // build below starts to create views.
    production::InstallWorldIncome();
    InstallProducerViews();
    InstallNoteViews();
    InstallAudienceViews();
    production::LiveViews::Install(std::make_unique<LiveViewsOfStreams>());
    offers::FlyingObjectViews::Install(std::make_unique<FlyingObjectViewsOfKinds>());
    offers::RewardInEnvironmentViews::Install(std::make_unique<RewardInEnvironmentViewsOfPickups>());
    auto* worlds = production::WorldSystem::GetWorldComponent(rootScene);
    // Without a world list the step ends early; the ports stay installed, but no view is made.
    if (!worlds) co_return;
    // The step lasts until the first world is built and the current one shown. An exception from
    // either build leaves through this co_await and fails the step.
    co_await WorldComponentViewSystem::Load(worlds->AddComponent<WorldComponentView>());
}

void RegisterViewClasses(framework::ClassList& classes) {
    // Declaring a system or handler in its header does not add it to the list; a new one needs its
    // own line here, in the group of its view family.
    classes.AddSystem<WorldViewAwakeSystem>();
    classes.AddSystem<WorldViewDestroySystem>();
    classes.AddEvent<ShowWorldEventViewRefresh>();
    classes.AddEvent<HideWorldEventViewRefresh>();
    classes.AddEvent<MoneyRefreshEventWorldViewRefresh>();
    classes.AddEvent<ProducerLevelUpEventWorldViewRefresh>();
    classes.AddEvent<ProducerManualAvailableEventWorldViewRefresh>();
    classes.AddEvent<ProducerUnlockEventWorldViewRefresh>();
    classes.AddEvent<WorldResetEventWorldViewRefresh>();
    classes.AddEvent<SettingMusicEventMusicRefresh>();

    classes.AddSystem<ProductionLineComponentViewDestroySystem>();
    classes.AddSystem<ProductionLineViewDestroySystem>();
    classes.AddEvent<MoneyRefreshEventProductionLineViewRefresh>();
    classes.AddEvent<GemRefreshEventProductionLineViewRefresh>();
    classes.AddEvent<RemoveAdEventProductionLineViewRefresh>();
    classes.AddEvent<ProductionLineUnlockEventProductionLineViewRefresh>();
    classes.AddEvent<ProductionLineAvailableFinishEventViewRefresh>();
    classes.AddEvent<ProductionLineManuelAvailableEventViewRefresh>();
    classes.AddEvent<ProducerUnlockEventProductionLineViewRefresh>();
    // A second line handler for the money event, beside the redraw above. Without it, a next line
    // that was too dear when its predecessor was completed would stay locked after the money came
    // in.
    classes.AddEvent<MoneyRefreshEventProductionLineUnlockNext>();

    classes.AddSystem<ProducerViewAwakeSystem>();
    classes.AddSystem<ProducerViewDestroySystem>();
    classes.AddEvent<CatAdTimerStartEventProducerViewRefresh>();
    classes.AddEvent<GemRefreshEventProducerViewRefresh>();
    classes.AddEvent<MoneyRefreshEventProducerViewRefresh>();
    classes.AddEvent<RemoveAdEventProducerViewRefresh>();
    classes.AddEvent<ProducerAdAddPeopleEventProducerViewRefresh>();
    classes.AddEvent<ProducerAvailableEventViewRefresh>();
    classes.AddEvent<ProducerLevelUpEventProducerViewRefresh>();
    classes.AddEvent<ProducerManualAvailableEventViewRefresh>();
    classes.AddEvent<ProducerReplaceItemEventProducerViewRefresh>();
    classes.AddEvent<ProducerResetEventProducerViewRefresh>();
    classes.AddEvent<ProducerStarEventProducerViewRefresh>();
    classes.AddEvent<ProducerUnlockEventProducerViewRefresh>();
    classes.AddEvent<ShowWorldEventProducerViewPlayAnim>();

    classes.AddSystem<PeopleViewUpdateSystem>();
    classes.AddSystem<PeopleViewDestroySystem>();

    classes.AddSystem<MusicViewComponentDestroySystem>();

    classes.AddSystem<ProductionLineConductorViewAwakeSystem>();
    classes.AddSystem<ProductionLineConductorViewDestroySystem>();
    classes.AddEvent<ConductorUnlockEventViewRefresh>();
    classes.AddEvent<ConductorLevelUpEventPlayUpgradeParticle>();
    classes.AddEvent<ShowWorldEventConductorViewPlayAnim>();
    classes.AddEvent<SettingMusicEventConductorMusicRefresh>();
    classes.AddEvent<SpecialProductionLinePurchaseEventViewRefresh>();
    classes.AddEvent<SpecialAdActionStartEventConductorViewRefresh>();
    classes.AddEvent<SpecialAdActionStopEventConductorViewRefresh>();

    // Handlers only: SitView declares no destroy hook, and a seat's display changes through
    // refreshes.
    classes.AddEvent<GemRefreshEventSitViewRefresh>();
    classes.AddEvent<MoneyRefreshEventSitViewRefresh>();
    classes.AddEvent<PocketUseEventSitViewRefresh>();
    classes.AddEvent<PocketGainAdTicketEventSitViewRefresh>();
    classes.AddEvent<SitFeatureActiveEventSitViewRefresh>();
    classes.AddEvent<SitUnlockEventSitViewRefresh>();

    classes.AddSystem<AudienceViewUpdateSystem>();
    classes.AddSystem<AudienceViewDestroySystem>();

    classes.AddSystem<ItemViewDestroySystem>();
    classes.AddEvent<TimeScalePauseEventItemRefresh>();
    classes.AddEvent<TimeScaleRestartEventItemViewRefresh>();
    // One system template serves the three live views, but each instantiation is a class of its
    // own and has to be added separately.
    classes.AddSystem<LiveViewAwakeSystem<LiveComponentView>>();
    classes.AddSystem<LiveViewAwakeSystem<LiveLikeComponentView>>();
    classes.AddSystem<LiveViewAwakeSystem<LiveGiftComponentView>>();
    classes.AddEvent<LiveManualAvailableEventStartLiveAudienceRepeater>();
    classes.AddEvent<LiveLikeComponentManualAvailableEventStartLike>();
    classes.AddEvent<LiveGiftComponentManualAvailableEventLiveViewRefresh>();
    // Unlike an event handler, an invoke is added under a timer type; each of the three live
    // timers has its own.
    classes.AddInvoke<LiveComponentViewReappearTimer>(framework::TimerInvokeType::Live);
    classes.AddInvoke<LiveLikeComponentViewReappearTimer>(framework::TimerInvokeType::LiveLike);
    classes.AddInvoke<LiveGiftComponentViewReappearTimer>(framework::TimerInvokeType::LiveGift);

    classes.AddSystem<FlyingObjectViewUpdateSystem>();
    classes.AddSystem<FlyingObjectViewDestroySystem>();

    classes.AddSystem<RewardInEnvironmentViewDestroySystem>();
    classes.AddEvent<RewardInEnvironmentSpawnEventView>();

    // A slot takes the nodes to bind, the function that lists the row keys, and a placement rule
    // or nullptr. Just World and Sit have a rule here, and the Emoji slot is not filled by this
    // function.
    auto& templates = classes.Slots<RowTemplates>();
    templates.Fill(RowTemplate::World, {kWorldNodes, &TemplateKeys<config::TbWorld>, &LinesAtOrigin});
    templates.Fill(RowTemplate::Line, {kLineNodes, &TemplateKeys<config::TbProductionLine>, nullptr});
    templates.Fill(RowTemplate::Producer, {kProducerNodes, &TemplateKeys<config::TbProducer>, nullptr});
    templates.Fill(RowTemplate::Conductor, {kConductorNodes, &TemplateKeys<config::TbConductor>, nullptr});
    templates.Fill(RowTemplate::Sit, {kSitNodes, &SitTemplateKeys, &SitPathsWalkable});
    // Audience and People both use templates of the people table, with different demands: a row
    // that some seat lists must also satisfy kAudienceNodes, while a row no seat lists is held to
    // kPeopleNodes alone.
    templates.Fill(RowTemplate::Audience, {kAudienceNodes, &AudienceTemplateKeys, nullptr});
    templates.Fill(RowTemplate::People, {kPeopleNodes, &TemplateKeys<config::TbPeople>, nullptr});
    templates.Fill(RowTemplate::Item, {kItemNodes, &TemplateKeys<config::TbItem>, nullptr});
    templates.Fill(RowTemplate::FlyingObject, {kFlyingObjectNodes, &TemplateKeys<config::TbFlyingObject>, nullptr});
    templates.Fill(RowTemplate::RewardInEnvironment,
                   {kRewardInEnvironmentNodes, &TemplateKeys<config::TbRewardInEnvironment>, nullptr});

    // Just the function's address is stored now; no world is touched until the game entry reaches
    // this step.
    classes.Slots<framework::EnterGameSteps>().Fill(framework::EnterGameStep::LoadWorldViews, &LoadWorldViews);
}

} // namespace presentation
