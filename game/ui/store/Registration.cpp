#include "game/ui/store/Registration.h"

#include <memory>

#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/widgets/ESCurrencyBar.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/main/CollectionStoreJump.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/store/ESStoreBtn.h"
#include "game/ui/store/StoreWidgets.h"
#include "game/ui/store/UIInGameStore.h"
#include "game/ui/store/UIInGameStoreSystemHelper.h"
#include "game/ui/store/offer/ESRealCurrencyBtn.h"

namespace ui {
namespace {

class StoreShortcuts final : public CurrencyBarStorePort {
public:
    void ToGem(framework::Entity& entity) override { UIInGameStoreSystemHelper::ToGem(entity); }
    void ToMusicalCoin(framework::Entity& entity) override { UIInGameStoreSystemHelper::ToMusicalCoin(entity); }
};

class StoreJumps final : public CollectionStoreJumpPort {
public:
    void ToHuaHuan(framework::Entity& entity) override { UIInGameStoreSystemHelper::ToHuaHuan(entity); }
    void ToTeShuXiaoHao(framework::Entity& entity) override { UIInGameStoreSystemHelper::ToTeShuXiaoHao(entity); }
};

} // namespace

void RegisterStoreClasses(framework::ClassList& classes) {
    AddView<UIInGameStoreViewComponent>(classes);
    AddView<ESStoreBtnViewComponent>(classes);
    AddView<ESRealCurrencyBtnViewComponent>(classes);
    AddView<ESDiscountDoubleTextViewComponent>(classes);
    classes.Slots<WindowHandlers>().Fill(
        UIWindowId::UIInGameStore, {&NewHandler<UIInGameStoreEventHandler>, &NodesOf<UIInGameStoreViewComponent>});
    classes.Slots<StoreFixedWidgets>().Fill(
        StoreFixed::CloseBtn, StoreWidgetOf<ESCloseBtn>({.registerUIEvent = &ESCloseBtnSystem::RegisterUIEvent,
                                                         .showWindow = &ESCloseBtnSystem::ShowWindow}));
    classes.Slots<MainHostedWidgets>().Fill(
        MainSlot::StoreBtn, HostWidget<ESStoreBtn>({.registerUIEvent = &ESStoreBtnSystem::RegisterUIEvent,
                                                    .showWindow = &ESStoreBtnSystem::ShowWindow,
                                                    .refresh = &ESStoreBtnSystem::Refresh}));
    CurrencyBarStore::Install(std::make_unique<StoreShortcuts>());
    CollectionStoreJump::Install(std::make_unique<StoreJumps>());
}

} // namespace ui
