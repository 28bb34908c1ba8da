/*
 * Drives the main window through a table of hosted-widget operations: a call names a slot, Run
 * looks up its entry and the wanted operation, gets the widget from the view and invokes it.
 * Hosted makes a widget on first demand and remembers it, so registering, showing and refreshing
 * reach the same entity while it lives. Showing binds widgets to entities of the scene or of the
 * current world and ends with a full refresh. A slot without an entry, or an entry without the
 * operation, is passed over, so the window also works with only part of its widgets.
 */
#include "game/ui/main/UIMain.h"

#include <string>

#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/offers/timed/Banks.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/offers/timed/Turntable.h"
#include "game/production/live/AutoLikeComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/ESSaleBtn.h"
#include "game/ui/main/Registration.h"

namespace ui {
namespace {

using S = MainSlot;

// The order in which the hosted widgets bind their controls, once per run.
constexpr std::array kRegisterOrder{
    S::SettingBtn,
    S::NewProductionLineUnlockInfo,
    S::StoreBtn,
    S::SaleBtn,
    S::ResearchBtn,
    S::PreWorldBtn,
    S::NextWorldBtn,
    S::NextNewWorldBtn,
    S::NoAdBtn,
    S::StoreAdGem,
    S::SideBarAdDoubleSpeed,
    S::SideBarAdDoubleIncome,
    S::SpecialAdConductor,
    S::SpecialAdEasyLike,
    S::SpecialAdHotLive,
    S::SpecialAdSuperAdvertise,
    S::AchievementBtn,
    S::SideBarSelectFeatureCrazy,
    S::SideBarSelectFeatureReduce,
    S::IllustratedBtn,
    S::UpgradeBtn,
    S::Live,
    S::LiveLike,
    S::LiveGift,
    S::NumberOneBtn,
    S::LiveGiftRank,
    S::SlewingBtn,
    S::TurnTableTipBtn,
    S::ResearchTipBtn,
    S::LikeCombo,
    S::PiggyBankBtn,
    S::DiamondPigBtn,
    S::BattlePassBtn,
    S::BackpackBtn,
    S::AutoLikeMachineBtn,
};

// The widgets shown without a model entity, in three runs around the bound ones.
constexpr std::array kShownFirst{S::NewProductionLineUnlockInfo,
                                 S::StoreBtn,
                                 S::SaleBtn,
                                 S::ResearchBtn,
                                 S::PreWorldBtn,
                                 S::NextWorldBtn,
                                 S::NextNewWorldBtn,
                                 S::NoAdBtn,
                                 S::StoreAdGem};
// The piggy bank and diamond pig buttons come between this run and the last one; they are shown
// separately because they take a model entity.
constexpr std::array kShownSecond{S::AchievementBtn,  S::IllustratedBtn, S::UpgradeBtn,   S::Live,
                                  S::LiveLike,        S::LiveGift,       S::NumberOneBtn, S::LiveGiftRank,
                                  S::TurnTableTipBtn, S::ResearchTipBtn, S::LikeCombo};
// SettingBtn and SlewingBtn are in none of the three runs, so showing the window sends them no
// showWindow; RefreshTurntableBtn switches SlewingBtn on and off instead.
constexpr std::array kShownLast{S::BattlePassBtn, S::BackpackBtn, S::AutoLikeMachineBtn};

// Requires the event system's instance to exist, since every slot operation goes through this one
// table.
const MainHostedWidgets& Table() {
    return framework::EntityEventSystem::Instance()->Slots<MainHostedWidgets>();
}

UIMainViewComponent* ViewOf(const UIMain& self) {
    return self.GetComponent<UIMainViewComponent>();
}

// The slot's operation `op` on its widget, when the slot is filled with one.
template <class Op, class... A> void Run(UIMain& self, MainSlot slot, Op HostedWidget::*op, A... args) {
    const HostedWidget* entry = Table().Find(slot);
    // Tested before the view is asked for the widget, because Hosted would make it: an operation
    // the entry lacks must not create a widget as a side effect.
    if (!entry || !(entry->*op)) return;
    UIMainViewComponent* view = ViewOf(self);
    if (framework::Entity* widget = view ? view->Hosted(slot) : nullptr) (entry->*op)(*widget, args...);
}

// A null context is passed on, not treated as a reason to skip: the widget's showWindow still runs
// and receives null.
void Show(UIMain& self, MainSlot slot, framework::Entity* context) {
    Run(self, slot, &HostedWidget::showWindow, context);
}

void RefreshSlot(UIMain& self, MainSlot slot) {
    Run(self, slot, &HostedWidget::refresh);
}

template <class T> T* SceneComponent(const UIMain& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<T>() : nullptr;
}

// The current world is looked up on each call and not kept, so the first show after a world switch
// already reads the new world's components.
template <class T> T* WorldComponent(const UIMain& self) {
    const production::World* world = UIMainSystem::GetCurrentWorld(self);
    return world ? world->GetComponent<T>() : nullptr;
}

void LogEmptySlots(UIMain& self) {
    if (self.emptySlotsLogged) return;
    // Set before the table is walked and even when no slot turns out empty, so later shows of this
    // window skip the walk altogether.
    self.emptySlotsLogged = true;
    std::string empty;
    Table().ForEach([&](MainSlot slot, const HostedWidget* entry) {
        if (entry) return;
        if (!empty.empty()) empty += ", ";
        empty += MainHostedWidgets::Name(slot);
    });
    if (!empty.empty()) framework::LogPrinter::Info("UIMain: no widget in this build at " + empty);
}

// Side-bar ads and flying objects are looked up on the scene, special ads and selective features
// on the current world, so the latter two need binding again when the world changes. Each lookup
// gives null if its component is missing, and the widget is then shown with a null context.
void ShowBoundWidgets(UIMain& self) {
    using config::ESideBarAdType;
    using config::ESpecialAdType;
    const auto* sideBarAds = SceneComponent<offers::SideBarAdComponent>(self);
    const auto sideBarAd = [&](ESideBarAdType type) -> framework::Entity* {
        return sideBarAds ? offers::SideBarAdComponentSystem::GetChild(*sideBarAds, type) : nullptr;
    };
    Show(self, S::SideBarAdDoubleSpeed, sideBarAd(ESideBarAdType::DoubleSpeed));
    Show(self, S::SideBarAdDoubleIncome, sideBarAd(ESideBarAdType::DoubleIncome));

    const auto* specialAds = WorldComponent<offers::SpecialAdComponent>(self);
    const auto specialAd = [&](ESpecialAdType type) -> framework::Entity* {
        return specialAds ? offers::SpecialAdComponentSystem::GetChildByType(*specialAds, type) : nullptr;
    };
    Show(self, S::SpecialAdConductor, specialAd(ESpecialAdType::SeniorConductor));
    Show(self, S::SpecialAdEasyLike, specialAd(ESpecialAdType::EasyLike));
    Show(self, S::SpecialAdHotLive, specialAd(ESpecialAdType::HotLive));
    Show(self, S::SpecialAdSuperAdvertise, specialAd(ESpecialAdType::SuperAdvertise));

    const auto* features = WorldComponent<offers::SideBarSelectiveFeatureComponent>(self);
    const auto feature = [&](config::ESideBarSelectiveFeatureType type) -> framework::Entity* {
        return features ? offers::SidebarSelectiveFeatureComponentSystem::GetChild(*features, type) : nullptr;
    };
    Show(self, S::SideBarSelectFeatureCrazy, feature(config::ESideBarSelectiveFeatureType::DoubleIncome));
    Show(self, S::SideBarSelectFeatureReduce, feature(config::ESideBarSelectiveFeatureType::ReduceTimes));

    const auto* flying = SceneComponent<offers::FlyingObjectComponent>(self);
    const auto flyingObject = [&](config::EFlyingObjectType type) -> framework::Entity* {
        return flying ? offers::FlyingObjectComponentSystem::GetChild(*flying, type) : nullptr;
    };
    Show(self, S::FlyingObjectSpeedUpCountDown, flyingObject(config::EFlyingObjectType::SpeedUp));
    Show(self, S::FlyingObjectAutoCollectCountDown, flyingObject(config::EFlyingObjectType::AutomaticCollection));
    Show(self, S::FlyingObjectAutoBigNotesCountDown, flyingObject(config::EFlyingObjectType::AutomaticCollectionNote));
}

template <size_t N> void ShowUnbound(UIMain& self, const std::array<MainSlot, N>& slots) {
    for (const MainSlot slot : slots)
        Show(self, slot, nullptr);
}

} // namespace

framework::Entity* UIMainViewComponent::Hosted(MainSlot slot) {
    // The root is tested before the kept widgets, so a view without its node yields null even for
    // a slot whose widget was made earlier.
    scene::SceneObject* root = UITransform();
    if (!root) {
        framework::LogPrinter::Error("uiTransform is null.");
        return nullptr;
    }
    // The slot's numeric value is its index in hosted_, which has MainHostedWidgets::kSize places;
    // a slot must therefore stay below that size.
    const auto index = static_cast<size_t>(slot);
    // The reference reads null once its entity is disposed, in which case the widget is made anew
    // below and takes the same place.
    if (framework::Entity* made = hosted_[index].Get()) return made;
    const HostedWidget* entry = Table().Find(slot);
    if (!entry) return nullptr;
    framework::Entity& made = entry->add(*this, UIFindHelper::FindDeepChild(*root, MainHostedWidgets::Name(slot)));
    hosted_[index] = made;
    return &made;
}

// Nodes

namespace {

// The widgets of this module and the shared ones it hosts, for the check of the layout.
const ViewNodes& NoNodes() {
    // Static because callers receive a reference, which has to outlive the call.
    static const ViewNodes none;
    return none;
}

} // namespace

const ViewNodes& MainWindowNodes() {
    // Built on the first call and kept. It fills a table of its own rather than reading the
    // registered one, so the result does not depend on which other modules have registered and
    // needs no event system.
    static const ViewNodes nodes = [] {
        MainHostedWidgets own;
        FillOwnHostedWidgets(own);
        ViewNodes described = NodesOf<UIMainViewComponent>();
        own.ForEach([&](MainSlot slot, const HostedWidget* entry) {
            // An empty slot is listed as well, with NoNodes in place of its widget's nodes, so its
            // path stays part of the description.
            described.widgets.push_back({MainHostedWidgets::Name(slot), entry ? entry->nodes : &NoNodes});
        });
        return described;
    }();
    return nodes;
}

// Systems

void UIMainSystem::RegisterUIEvent(UIMain& self) {
    // Run makes each widget on the way, so this order is also the order in which widgets not yet
    // made are created. The three FlyingObject countdowns and AutoLikeMachine are not in the list
    // and get no registerUIEvent from here.
    for (const MainSlot slot : kRegisterOrder)
        Run(self, slot, &HostedWidget::registerUIEvent);
}

// Binding comes before refreshing: after a world reset, a refresh run first would reach widgets
// still bound to the previous world's entities. A new widget that needs a model entity belongs in
// ShowBoundWidgets or beside the bank buttons, one without in the run that matches its place.
async::Task<> UIMainSystem::ShowWindowAsync(UIMain& self, framework::Entity*) {
    LogEmptySlots(self);
    ShowUnbound(self, kShownFirst);
    ShowBoundWidgets(self);
    // Started without waiting, so the remaining widgets are shown whether or not the currency bar
    // has finished opening.
    if (auto* windows = SceneComponent<UIComponent>(self))
        UIComponentSystem::ShowWindow(*windows, UIWindowId::UICurrencyBar).Forget();
    ShowUnbound(self, kShownSecond);
    // Both banks belong to the scene, not to the world; a missing component reaches its button as
    // null.
    Show(self, S::PiggyBankBtn, SceneComponent<offers::PiggyBankComponent>(self));
    Show(self, S::DiamondPigBtn, SceneComponent<offers::DiamondBankComponent>(self));
    ShowUnbound(self, kShownLast);
    CheckLive(self);
    Refresh(self);
    co_return;
}

// The live stream hangs on the current world and the auto-like on the scene. They are checked
// apart, so that one missing does not keep the other from starting.
void UIMainSystem::CheckLive(UIMain& self) {
    if (auto* live = WorldComponent<production::LiveComponent>(self))
        production::LiveComponentSystem::CheckManual(*live);
    if (auto* autoLike = SceneComponent<production::AutoLikeComponent>(self))
        production::AutoLikeComponentSystem::StartSpawn(*autoLike);
}

// Null without a scene, and callers must also expect null from the world system itself, as
// WorldComponent does.
production::World* UIMainSystem::GetCurrentWorld(const UIMain& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
}

void UIMainSystem::RefreshSaleMoney(UIMain& self) {
    RefreshSlot(self, S::SaleBtn);
}
void UIMainSystem::RefreshResearchRedDot(UIMain& self) {
    RefreshSlot(self, S::ResearchBtn);
}
// Leaves out NextNewWorldBtn, which RefreshNextNewWorldGuide handles.
void UIMainSystem::RefreshSwitchWorldButton(UIMain& self) {
    RefreshSlot(self, S::PreWorldBtn);
    RefreshSlot(self, S::NextWorldBtn);
}
void UIMainSystem::RefreshNewProductionLineUnlock(UIMain& self) {
    RefreshSlot(self, S::NewProductionLineUnlockInfo);
}
void UIMainSystem::RefreshNextNewWorldGuide(UIMain& self) {
    RefreshSlot(self, S::NextNewWorldBtn);
}
void UIMainSystem::RefreshStore(UIMain& self) {
    RefreshSlot(self, S::StoreBtn);
}
void UIMainSystem::RefreshStoreAdGem(UIMain& self) {
    RefreshSlot(self, S::StoreAdGem);
}
void UIMainSystem::RefreshNoAd(UIMain& self) {
    RefreshSlot(self, S::NoAdBtn);
}
void UIMainSystem::RefreshAchievement(UIMain& self) {
    RefreshSlot(self, S::AchievementBtn);
}
void UIMainSystem::RefreshSideBarSelectiveFeatureDoubleIncome(UIMain& self) {
    RefreshSlot(self, S::SideBarSelectFeatureCrazy);
}
void UIMainSystem::RefreshSideBarSelectiveFeatureReduceTimes(UIMain& self) {
    RefreshSlot(self, S::SideBarSelectFeatureReduce);
}
void UIMainSystem::RefreshIllustratedBtn(UIMain& self) {
    RefreshSlot(self, S::IllustratedBtn);
}
void UIMainSystem::RefreshLive(UIMain& self) {
    // One call covers the live panel, its likes, gifts and both ranking slots; LikeCombo is not
    // among them.
    for (const MainSlot slot : {S::Live, S::NumberOneBtn, S::LiveLike, S::LiveGift, S::LiveGiftRank})
        RefreshSlot(self, slot);
}

void UIMainSystem::RefreshTurntableBtn(UIMain& self) {
    const auto* turntable = SceneComponent<offers::TurntableComponent>(self);
    // With a daily maximum of 5, a count of 4 shows the button and a count of 5 hides it. A locked
    // turntable or a scene without one hides it whatever the count.
    const bool spinsLeft = turntable && turntable->hasUnlock &&
                           turntable->dailyTimes < offers::TurntableComponentSystem::DailyMaxTimes(*turntable);
    // The refresh that follows runs in both cases, so a button just hidden is brought up to date
    // too.
    Run(self, S::SlewingBtn, &HostedWidget::setActive, spinsLeft);
    RefreshSlot(self, S::SlewingBtn);
}

void UIMainSystem::RefreshUpgradeBtn(UIMain& self) {
    RefreshSlot(self, S::UpgradeBtn);
}
void UIMainSystem::RefreshTurnTableTipBtn(UIMain& self) {
    RefreshSlot(self, S::TurnTableTipBtn);
}
void UIMainSystem::RefreshResearchTipBtn(UIMain& self) {
    RefreshSlot(self, S::ResearchTipBtn);
}
void UIMainSystem::RefreshPiggyBankBtn(UIMain& self) {
    RefreshSlot(self, S::PiggyBankBtn);
}
void UIMainSystem::RefreshDiamondBankBtn(UIMain& self) {
    RefreshSlot(self, S::DiamondPigBtn);
}
void UIMainSystem::RefreshBattlePassBtn(UIMain& self) {
    RefreshSlot(self, S::BattlePassBtn);
}
void UIMainSystem::RefreshBackpackBtn(UIMain& self) {
    RefreshSlot(self, S::BackpackBtn);
}
void UIMainSystem::RefreshAutoLikeMachine(UIMain& self) {
    // AutoLikeMachine is in neither the register order nor the shown runs, so this refresh can be
    // the call that first makes its widget.
    RefreshSlot(self, S::AutoLikeMachine);
    RefreshSlot(self, S::AutoLikeMachineBtn);
}

// Passes no context to the widgets, so it does not rebind them: after a world switch the selective
// features must get the new world's offers through ShowHosted or a new show of the window.
void UIMainSystem::RefreshCurrentWorld(UIMain& self) {
    RefreshSaleMoney(self);
    RefreshResearchRedDot(self);
    RefreshSwitchWorldButton(self);
    RefreshSideBarSelectiveFeatureReduceTimes(self);
    RefreshSideBarSelectiveFeatureDoubleIncome(self);
}

// Runs at the end of each show and on each window refresh, so every step has to bear repetition. A
// new slot's refresh must be added here, or neither of these will reach it.
void UIMainSystem::Refresh(UIMain& self) {
    RefreshSaleMoney(self);
    RefreshResearchRedDot(self);
    RefreshSwitchWorldButton(self);
    RefreshNewProductionLineUnlock(self);
    RefreshNextNewWorldGuide(self);
    RefreshStore(self);
    RefreshStoreAdGem(self);
    RefreshNoAd(self);
    RefreshAchievement(self);
    RefreshSideBarSelectiveFeatureReduceTimes(self);
    RefreshSideBarSelectiveFeatureDoubleIncome(self);
    RefreshIllustratedBtn(self);
    RefreshLive(self);
    RefreshTurntableBtn(self);
    RefreshUpgradeBtn(self);
    RefreshTurnTableTipBtn(self);
    RefreshResearchTipBtn(self);
    RefreshPiggyBankBtn(self);
    RefreshDiamondBankBtn(self);
    RefreshBattlePassBtn(self);
    RefreshBackpackBtn(self);
    RefreshAutoLikeMachine(self);
}

void UIMainSystem::RefreshHosted(UIMain& self, MainSlot slot) {
    RefreshSlot(self, slot);
}
void UIMainSystem::RefreshHostedPart(UIMain& self, MainSlot slot) {
    // There is no fallback to the full refresh: for an entry without refreshPart the call does
    // nothing.
    Run(self, slot, &HostedWidget::refreshPart);
}

void UIMainSystem::ShowHosted(UIMain& self, MainSlot slot, framework::Entity* context) {
    Show(self, slot, context);
}

void UIMainSystem::OnSaleMoney(UIMain& self) {
    UIMainViewComponent* view = ViewOf(self);
    framework::Entity* sale = view ? view->Hosted(S::SaleBtn) : nullptr;
    // Collecting is not among the table's operations, so the sale widget is called directly. The
    // type is tested first because the slot can be filled with a different entity, on which the
    // cast would be undefined behaviour.
    if (sale && framework::IsA<ESSaleBtn>(*sale)) ESSaleBtnSystem::OnSale(static_cast<ESSaleBtn&>(*sale));
}

UIMain* GetMainWindow(const framework::Entity& self) {
    const framework::EntityScene* scene = self.Domain();
    const UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr;
    return windows ? UIComponentSystem::GetWindow<UIMain>(*windows) : nullptr;
}

// Handler

void UIMainEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    // All four handler methods dereference the UIMain component directly, so the window must carry
    // it before any of these events arrives.
    UIMainSystem::RegisterUIEvent(*uiWindow.GetComponent<UIMain>());
}

async::Task<> UIMainEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    co_await UIMainSystem::ShowWindowAsync(*uiWindow.GetComponent<UIMain>(), contextData);
}

void UIMainEventHandler::OnHideWindow(UIWindow& uiWindow) {
    // Clears the side-bar entries and tips only. The hosted widgets stay in the view, and the next
    // show binds them again instead of making new ones.
    UIMainSystem::Clear(*uiWindow.GetComponent<UIMain>());
}

void UIMainEventHandler::OnRefreshWindow(UIWindow& uiWindow) {
    UIMainSystem::Refresh(*uiWindow.GetComponent<UIMain>());
}

} // namespace ui
