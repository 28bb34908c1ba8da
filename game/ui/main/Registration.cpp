/*
 * Connects the main window to the rest of the game. RegisterMainClasses runs the three narrower
 * functions on one class list: views and window handler first, then event bindings, then the
 * hosted widgets this module supplies. It goes on to fill the emoji template slot and the live
 * windows' like hook, and installs three effect and collection ports. What goes into the slots is
 * function pointers and small entries built from them, so no window has to exist yet. The two
 * callbacks that act on the window look it up each time they run.
 */
#include "game/ui/main/Registration.h"

#include <memory>
#include <string>
#include <vector>

#include "game/config/LiveConfig.h"
#include "game/framework/Root.h"
#include "game/offers/timed/FlyingObjectPorts.h"
#include "game/scene/views/RowTemplates.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/framework/windows/LiveWindows.h"
#include "game/ui/main/ESSaleBtn.h"
#include "game/ui/main/MainBindings.h"
#include "game/ui/main/SceneGainEffects.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/WorldArrows.h"

namespace ui {
namespace {

// The automatic collection of the pot, as a tap on the loaded main window's sale button; nothing before the
// window was first shown.
class MainSaleCollection final : public offers::SaleCollectionPort {
public:
    // The port's call brings no scene, so the way to the window starts at the Root singleton, and
    // a null at any step ends it quietly. The window is looked up on each call and no pointer is
    // kept, which lets this object be installed long before the window is shown.
    void OnSaleMoney() override {
        const framework::Root* root = framework::Root::Instance();
        const framework::EntityScene* scene = root ? root->Scene() : nullptr;
        if (UIMain* main = scene ? GetMainWindow(*scene) : nullptr) UIMainSystem::OnSaleMoney(*main);
    }
};

// The like panel's emoji and the rising one of every TbEmoji row.
std::vector<presentation::RowTemplateKey> EmojiTemplates(const config::Tables& tables) {
    // Two keys per row, in table order, both carrying the row's Id. A row with Id 7 gives "tbemoji
    // row 7 Emoji" and "tbemoji row 7 FlyEmoji", so the label alone tells the two apart. An empty
    // table gives an empty list.
    std::vector<presentation::RowTemplateKey> keys;
    for (const config::DocEmoji& row : tables.Get<config::TbEmoji>().DataList()) {
        const std::string name = "tbemoji row " + std::to_string(row.Id);
        keys.push_back({name + " Emoji", row.Id, row.Emoji.Str()});
        keys.push_back({name + " FlyEmoji", row.Id, row.FlyEmoji.Str()});
    }
    return keys;
}

// The live stream's likes rise as emoji over the loaded main window; nothing before its first show.
void PlayLiveLikeEffect(framework::EntityScene& rootScene, int32_t count) {
    // The caller hands over its scene here, so Root is not consulted as it is in the sale port.
    // The emoji are started and not waited for.
    if (UIMain* main = GetMainWindow(rootScene)) UIMainSystem::CreateLiveLikeEffect(*main, count);
}

} // namespace

// Touches only views and the window slot, so it can be used without the event bindings and without
// this module's own widgets. The sale button and the three arrows need their views listed here as
// well as their slots filled in FillOwnHostedWidgets.
void RegisterMainWindowClasses(framework::ClassList& classes) {
    AddView<UIMainViewComponent>(classes);
    AddView<ESSaleBtnViewComponent>(classes);
    AddView<ESPreWorldBtnViewComponent>(classes);
    AddView<ESNextWorldBtnViewComponent>(classes);
    AddView<ESNextNewWorldBtnViewComponent>(classes);
    // Pairs the window's id with a factory for its handler and the function that lists its nodes.
    // Only the address of MainWindowNodes is taken: its result covers the widgets in the hosted
    // slots, and RegisterMainClasses fills this module's slots only after this line.
    classes.Slots<WindowHandlers>().Fill(UIWindowId::UIMain, {&NewHandler<UIMainEventHandler>, &MainWindowNodes});
}

// Each binding is named by type alone and gets no window or other argument. The classes are
// appended from top to bottom, so moving a line changes the order in the list.
void RegisterMainBindings(framework::ClassList& classes) {
    classes.AddEvent<MoneyRefreshEventEventUIMainRefresh>();
    classes.AddEvent<GemRefreshEventEventUIMainRefresh>();
    classes.AddEvent<MusicalCoinRefreshEventUIMainRefresh>();
    classes.AddEvent<WorldSaleMoneyRefreshEventUIMainRefresh>();
    classes.AddEvent<ProducerUnlockEventUIMainRefresh>();
    classes.AddEvent<ProducerLevelUpEventUIMainRefresh>();
    classes.AddEvent<ProducerResetUpEventUIMainRefresh>();
    classes.AddEvent<ResearchFeatureActivateEventUIMainRefresh>();
    classes.AddEvent<ResearchUpgradeEventUIMainRefresh>();
    classes.AddEvent<AchievementActiveEventUIMainRefresh>();
    classes.AddEvent<AchievementLevelUpEventUIMainRefresh>();
    classes.AddEvent<IllustratedFeatureActivateEventUIMainRefresh>();
    classes.AddEvent<IllustratedUnlockEventUIMainRefresh>();
    classes.AddEvent<WorldUnlockEventUIMainRefresh>();
    classes.AddEvent<TouchFingerMoveEventUIMainRefresh>();
    classes.AddEvent<ProductionLineAvailableFinishEventUIMainRefresh>();
    classes.AddEvent<InGameStoreFeatureActiveEventUIMainRefresh>();
    classes.AddEvent<UIMainAdGemFeatureActiveEventUIMainRefresh>();
    classes.AddEvent<UIMainNoAdFeatureActiveEventUIMainRefresh>();
    classes.AddEvent<RemoveAdEventUIMainRefresh>();
    classes.AddEvent<StoreGemAdActionStartEventUIMainRefresh>();
    classes.AddEvent<StoreGemAdActionStopEventUIMainRefresh>();
    classes.AddEvent<StoreGemAdActionRepeatedEventUIMainRefresh>();
    classes.AddEvent<TurntableUnlockEventUIMainRefresh>();
    classes.AddEvent<ResetDailyTimesEventUIMainRefresh>();
    classes.AddEvent<DiamondBankSpawnUIMainRefresh>();
    classes.AddEvent<BattlePassGetNormalRewardEventUIMainRefresh>();
    classes.AddEvent<BattlePassGetHighRewardEventUIMainRefresh>();
    classes.AddEvent<BattlePassTaskLevelUpEventUIMainRefresh>();
    classes.AddEvent<PocketGainItemEventUIMainBackpackBtnRefresh>();
    classes.AddEvent<WorldUnlockFeatureEventUIMainRefresh>();
    classes.AddEvent<BattlePassActivateEventUIMainRefresh>();
    classes.AddEvent<BackpackFeatureActiveEventUIMainRefresh>();
    classes.AddEvent<AutoLikeActivateEventUIMainRefresh>();
    classes.AddEvent<LiveManualAvailableEventUIMainRefresh>();
    classes.AddEvent<LiveGiftComponentManualAvailableEventUIMainRefresh>();
    classes.AddEvent<LiveLikeComponentManualAvailableEventUIMainRefresh>();
    classes.AddEvent<LiveLikeUnlockEventUIMainRefresh>();
    classes.AddEvent<LiveGiftAddMoneyEventUIMainRefresh>();
    classes.AddEvent<LiveGiftClearMoneyEventUIMainRefresh>();
    classes.AddEvent<LiveAudienceAddEventUIMainRefresh>();
    classes.AddEvent<NumberOneCoolDownStartEventUIMainRefresh>();
    classes.AddEvent<NumberOneCoolDownStopEventUIMainRefresh>();
    classes.AddEvent<LiveLikeGetRewardEventUIMainRefresh>();
    classes.AddEvent<SendLiveGiftEventUIMainBackpackBtnRefresh>();
    classes.AddEvent<LiveGiftComponentUnlockEventCreatTipBtn>();
    classes.AddEvent<LiveLikeComponentUnlockEventCreatTipBtn>();
    classes.AddEvent<LiveGiftUnlockEventCreatTipBtn>();
    classes.AddEvent<SideBarInformationSpawnEventUIMainRefresh>();
    classes.AddEvent<CommonSideBarInformationSpawnEventUIMainRefresh>();
    classes.AddEvent<HideWorldEventUIMainClear>();
    classes.AddEvent<ShowWorldEventUIMainSidebarInformation>();
    classes.AddEvent<ShowWorldEventSideBarSelectiveFeature>();
    classes.AddEvent<ShowWorldEventSpecialAd>();
    classes.AddEvent<ShowWorldEventUIMainRefresh>();
    classes.AddEvent<SideBarFeatureActivateEventUIMainRefresh>();
    classes.AddEvent<SideBarAdReappearFinishEventUIMainRefresh>();
    classes.AddEvent<SideBarAdDailyTimesResetEventUIMainRefresh>();
    classes.AddEvent<SideBarAdActionStartEventUIMainRefresh>();
    classes.AddEvent<SideBarAdActionStopEventUIMainRefresh>();
    classes.AddEvent<SpecialAdActionStartEventUIMainRefresh>();
    classes.AddEvent<SpecialAdActionStopEventUIMainRefresh>();
    classes.AddEvent<SpecialAdReappearStartEventUIMainRefresh>();
    classes.AddEvent<SpecialAdSpawnEventUIMainRefresh>();
    classes.AddEvent<FlyingObjectActionStartEventUIMainRefresh>();
    classes.AddEvent<FlyingObjectActionStopEventUIMainRefresh>();
    classes.AddEvent<SideBarSelectiveFeatureActionStartEventUIMainRefresh>();
    classes.AddEvent<SideBarSelectiveFeatureActionStopEventUIMainRefresh>();
    classes.AddEvent<SideBarSelectiveFeatureStartReappearEventUIMainRefresh>();
    classes.AddEvent<SideBarSelectiveFeatureDailyTimesResetEventUIMainRefresh>();
    classes.AddEvent<SideBarSelectiveFeatureReappearFinishEventUIMainRefresh>();
    classes.AddEvent<AutoLikeLevelUpEventUIMainRefresh>();
    classes.AddEvent<TimeScalePauseEventUIMainEffects>();
    classes.AddEvent<TimeScaleRestartEventUIMainEffects>();
}

// Fills five of the 39 slots; the others are left for the families that own those widgets. The
// slot decides the node: SaleBtn has the value 7, and entry 7 of MainSlotNames is
// "Panel/Bottom/ES_SaleBtn". The order of the calls here need not follow the enum, which is why
// the sale button can come before the arrows.
void FillOwnHostedWidgets(MainHostedWidgets& hosted) {
    // Only the event registration is given. HostWidget still sets `add` and `nodes`, but leaves
    // the other operations as empty std::functions, which throw when called, so a user of the
    // entry has to test them first.
    hosted.Fill(MainSlot::SettingBtn,
                HostWidget<ESSettingBtn>({.registerUIEvent = &ESSettingBtnSystem::RegisterUIEvent}));
    // HostWidget wraps each function in a static_cast from Entity to ESSaleBtn, with no check at
    // run time. The entity passed to these operations must therefore be the one this entry's `add`
    // made.
    hosted.Fill(MainSlot::SaleBtn, HostWidget<ESSaleBtn>({.registerUIEvent = &ESSaleBtnSystem::RegisterUIEvent,
                                                          .showWindow = &ESSaleBtnSystem::ShowWindow,
                                                          .refresh = &ESSaleBtnSystem::Refresh}));
    // The compiler rejects a function that takes another widget type, but it does not check the
    // slot against the widget: an arrow filled under another MainSlot would still build and be
    // bound to the wrong node.
    hosted.Fill(MainSlot::PreWorldBtn,
                HostWidget<ESPreWorldBtn>({.registerUIEvent = &ESPreWorldBtnSystem::RegisterUIEvent,
                                           .showWindow = &ESPreWorldBtnSystem::ShowWindow,
                                           .refresh = &ESPreWorldBtnSystem::Refresh}));
    hosted.Fill(MainSlot::NextWorldBtn,
                HostWidget<ESNextWorldBtn>({.registerUIEvent = &ESNextWorldBtnSystem::RegisterUIEvent,
                                            .showWindow = &ESNextWorldBtnSystem::ShowWindow,
                                            .refresh = &ESNextWorldBtnSystem::Refresh}));
    // A widget of its own beside NextWorldBtn, with its own node path, view and system. Like the
    // sale button and the other arrows it has no setActive and no refreshPart.
    hosted.Fill(MainSlot::NextNewWorldBtn,
                HostWidget<ESNextNewWorldBtn>({.registerUIEvent = &ESNextNewWorldBtnSystem::RegisterUIEvent,
                                               .showWindow = &ESNextNewWorldBtnSystem::ShowWindow,
                                               .refresh = &ESNextNewWorldBtnSystem::Refresh}));
}

void RegisterMainClasses(framework::ClassList& classes) {
    RegisterMainWindowClasses(classes);
    RegisterMainBindings(classes);
    FillOwnHostedWidgets(classes.Slots<MainHostedWidgets>());
    // The keys are given as a function because they come from the config tables, which are not at
    // hand here; EmojiTemplates reads them when it is called with them.
    classes.Slots<presentation::RowTemplates>().Fill(presentation::RowTemplate::Emoji,
                                                     {.nodes = {}, .keys = &EmojiTemplates});
    classes.Slots<LiveWindowHooks>().Fill(LiveWindowHook::LiveLikeEffect, &PlayLiveLikeEffect);
    // Ownership of the three ports passes to their holders, which are not part of the class list.
    // The sale port has no state, while the note and audience ports each own a FloatingAmounts.
    // The limit of three amounts at one place is thus counted per port: three from notes and three
    // from listeners can float at the same spot.
    offers::SaleCollection::Install(std::make_unique<MainSaleCollection>());
    presentation::NoteEffects::Install(std::make_unique<SceneNoteEffects>());
    presentation::AudienceEffects::Install(std::make_unique<SceneAudienceEffects>());
}

} // namespace ui
