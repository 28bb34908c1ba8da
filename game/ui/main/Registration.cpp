#include "game/ui/main/Registration.h"

#include <memory>

#include "game/framework/Root.h"
#include "game/offers/timed/FlyingObjectPorts.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/main/ESSaleBtn.h"
#include "game/ui/main/UIMain.h"

namespace ui {
namespace {

// The automatic collection of the pot, as a tap on the loaded main window's sale button; nothing before the
// window was first shown.
class MainSaleCollection final : public offers::SaleCollectionPort {
public:
    void OnSaleMoney() override {
        const framework::Root* root = framework::Root::Instance();
        const framework::EntityScene* scene = root ? root->Scene() : nullptr;
        if (UIMain* main = scene ? GetMainWindow(*scene) : nullptr) UIMainSystem::OnSaleMoney(*main);
    }
};

} // namespace

void RegisterMainWindowClasses(framework::ClassList& classes) {
    AddView<UIMainViewComponent>(classes);
    AddView<ESSaleBtnViewComponent>(classes);
    classes.Slots<WindowHandlers>().Fill(UIWindowId::UIMain, {&NewHandler<UIMainEventHandler>, &MainWindowNodes});
}

void FillOwnHostedWidgets(MainHostedWidgets& hosted) {
    hosted.Fill(MainSlot::SettingBtn,
                HostWidget<ESSettingBtn>({.registerUIEvent = &ESSettingBtnSystem::RegisterUIEvent}));
    hosted.Fill(MainSlot::SaleBtn, HostWidget<ESSaleBtn>({.registerUIEvent = &ESSaleBtnSystem::RegisterUIEvent,
                                                          .showWindow = &ESSaleBtnSystem::ShowWindow,
                                                          .refresh = &ESSaleBtnSystem::Refresh}));
}

void RegisterMainClasses(framework::ClassList& classes) {
    RegisterMainWindowClasses(classes);
    FillOwnHostedWidgets(classes.Slots<MainHostedWidgets>());
    offers::SaleCollection::Install(std::make_unique<MainSaleCollection>());
}

} // namespace ui
