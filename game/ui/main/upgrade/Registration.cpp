/*
 * Hooks the upgrade window and its widgets into the class list a caller passes in. Views, one
 * system and the refresh events are appended by type, while the window and four hosted widgets go
 * into slot tables reached through the same list. Nothing is shown or refreshed here: the tables
 * receive function addresses, to be called through the slots later. No state is kept outside the
 * list.
 */
#include "game/ui/main/upgrade/Registration.h"

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/main/upgrade/ESConductorInfo.h"
#include "game/ui/main/upgrade/ESUpgradeBar.h"
#include "game/ui/main/upgrade/UIUpgrade.h"
#include "game/ui/main/upgrade/UpgradeButtons.h"
#include "game/ui/main/upgrade/UpgradeParts.h"

namespace ui {

// The list is changed in place and nothing is returned. A type added to this family takes effect
// through this function only once it has its own line here.
void RegisterUpgradeClasses(framework::ClassList& classes) {
    AddView<UIUpgradeViewComponent>(classes);
    AddView<ESUpgradeItemViewComponent>(classes);
    AddView<ESUpgradeUnlockViewComponent>(classes);
    AddView<ESUpgradePreparingInfoViewComponent>(classes);
    AddView<ESUpgradeBtnViewComponent>(classes);
    AddView<ESNewProductionLineUnlockInfoViewComponent>(classes);
    AddView<ESUpgradeBarViewComponent>(classes);
    AddView<ESConductorInfoViewComponent>(classes);
    // The one system appended here; the other refresh triggers below are events.
    classes.AddSystem<ESUpgradePreparingInfoUpdateSystem>();
    // One handler type per event, so a new reason to refresh the window needs a type of its own
    // and a line in this run.
    classes.AddEvent<CatAdTimerStopEventUIUpgradeRefresh>();
    classes.AddEvent<FiveUpgradeAdTimerStopEventUIUpgradeRefresh>();
    classes.AddEvent<GemRefreshEventUIUpgradeRefresh>();
    classes.AddEvent<GetStarsSpawnEventUIUpgradeRefresh>();
    classes.AddEvent<MoneyRefreshEventUIUpgradeRefresh>();
    classes.AddEvent<PocketUseEventUIUPgradeRefresh>();
    classes.AddEvent<ProducerAvailableEventUIUpgradeRefresh>();
    classes.AddEvent<ProducerManualAvailableEventUIUpgradeRefresh>();
    classes.AddEvent<ProducerResetEventUIUpgradeRefresh>();
    classes.AddEvent<ProducerStarEventUIUpgradeRefresh>();
    classes.AddEvent<ProducerUnlockEventUIUpgradeRefresh>();
    classes.AddEvent<ProductionLineManuelAvailableEventUIUpgradeRefresh>();
    classes.AddEvent<ProductionLineAvailableFinishEventUIUpgradeRefresh>();
    classes.AddEvent<SpecialAdActionStartEventUIUpgradeRefresh>();
    classes.AddEvent<SpecialAdActionStopEventUIUpgradeRefresh>();
    classes.AddEvent<StarAdDailyTimesResetEventUIUpgradeRefresh>();
    // Both values are addresses of template instances, so no handler is constructed at this point.
    classes.Slots<WindowHandlers>().Fill(UIWindowId::UIUpgrade,
                                         {&NewHandler<UIUpgradeEventHandler>, &NodesOf<UIUpgradeViewComponent>});
    // The reference matters: plain `auto` would ask for a copy of the table, and the fills below
    // would not reach the list's own.
    auto& parts = classes.Slots<UpgradeParts>();
    // Designated initializers must follow the declaration order of the struct's fields, so these
    // three cannot be swapped freely.
    parts.Fill(UpgradePart::UpgradeBar,
               HostWidget<ESUpgradeBar>({.registerUIEvent = &ESUpgradeBarSystem::RegisterUIEvent,
                                         .showWindow = &ESUpgradeBarSystem::ShowWindow,
                                         .refresh = &ESUpgradeBarSystem::Refresh}));
    parts.Fill(UpgradePart::ConductorInfo,
               HostWidget<ESConductorInfo>({.registerUIEvent = &ESConductorInfoSystem::RegisterUIEvent,
                                            .showWindow = &ESConductorInfoSystem::ShowWindow,
                                            .refresh = &ESConductorInfoSystem::Refresh}));
    // A second table, keyed by MainSlot instead of UpgradePart.
    auto& hosted = classes.Slots<MainHostedWidgets>();
    hosted.Fill(MainSlot::UpgradeBtn, HostWidget<ESUpgradeBtn>({.registerUIEvent = &ESUpgradeBtnSystem::RegisterUIEvent,
                                                                .showWindow = &ESUpgradeBtnSystem::ShowWindow,
                                                                .refresh = &ESUpgradeBtnSystem::Refresh}));
    hosted.Fill(MainSlot::NewProductionLineUnlockInfo,
                HostWidget<ESNewProductionLineUnlockInfo>(
                    {.registerUIEvent = &ESNewProductionLineUnlockInfoSystem::RegisterUIEvent,
                     .showWindow = &ESNewProductionLineUnlockInfoSystem::ShowWindow,
                     .refresh = &ESNewProductionLineUnlockInfoSystem::Refresh}));
}

} // namespace ui
