/*
 * Connects the world-space panels to the code that places them. RegisterMainPanelClasses adds the
 * view classes, has FillWorldPanels put each panel's hooks into the slot table held by the class
 * list, and then installs the binder. When a view later asks for a panel kind, the binder looks up
 * that slot and calls the hooks stored here.
 */
#include "game/ui/main/panels/Registration.h"

#include <memory>

#include "game/ui/main/panels/ESCatAdBtn.h"
#include "game/ui/main/panels/ESSitUnlockInfo.h"
#include "game/ui/main/panels/ESUnlockFirstChild.h"
#include "game/ui/main/panels/ESWorldResetInfo.h"

namespace ui {

// Each slot pairs a panel kind with one widget type and its three hooks. The binder runs
// registerUIEvent and then showWindow as it makes a panel, and refresh on later requests. A kind
// not filled here gets no panel from this function.
void FillWorldPanels(WorldPanelWidgets& panels) {
    using presentation::WorldSpacePanelKind;
    panels.Fill(WorldSpacePanelKind::UnlockFirstChild,
                HostWidget<ESUnlockFirstChild>({.registerUIEvent = &ESUnlockFirstChildSystem::RegisterUIEvent,
                                                .showWindow = &ESUnlockFirstChildSystem::ShowWindow,
                                                .refresh = &ESUnlockFirstChildSystem::Refresh}));
    panels.Fill(WorldSpacePanelKind::CatAdBtn,
                HostWidget<ESCatAdBtn>({.registerUIEvent = &ESCatAdBtnSystem::RegisterUIEvent,
                                        .showWindow = &ESCatAdBtnSystem::ShowWindow,
                                        .refresh = &ESCatAdBtnSystem::Refresh}));
    panels.Fill(WorldSpacePanelKind::WorldResetInfo,
                HostWidget<ESWorldResetInfo>({.registerUIEvent = &ESWorldResetInfoSystem::RegisterUIEvent,
                                              .showWindow = &ESWorldResetInfoSystem::ShowWindow,
                                              .refresh = &ESWorldResetInfoSystem::Refresh}));
    panels.Fill(WorldSpacePanelKind::SitUnlockInfo,
                HostWidget<ESSitUnlockInfo>({.registerUIEvent = &ESSitUnlockInfoSystem::RegisterUIEvent,
                                             .showWindow = &ESSitUnlockInfoSystem::ShowWindow,
                                             .refresh = &ESSitUnlockInfoSystem::Refresh}));
}

void RegisterMainPanelClasses(framework::ClassList& classes) {
    AddView<ESUnlockFirstChildViewComponent>(classes);
    AddView<ESWorldResetInfoViewComponent>(classes);
    AddView<ESSitUnlockInfoViewComponent>(classes);
    AddView<ESCatAdBtnViewComponent>(classes);
    FillWorldPanels(classes.Slots<WorldPanelWidgets>());
    // The installed port owns the binder, which holds no table of its own and looks up the slots
    // on each call.
    presentation::WorldSpacePanels::Install(std::make_unique<WorldPanelBinder>());
}

} // namespace ui
