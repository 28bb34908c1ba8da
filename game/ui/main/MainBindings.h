/*
 * Turns published events into refreshes through types alone: a binding class names its event and
 * the functions to run as template arguments, and one of two base templates supplies the Run
 * override. The first base drops the event's payload and runs a list of functions that take only
 * the scene. The second unwraps the entity the event carries and hands it, with the binding's own
 * name, to a function of MainOfferCalls. Small function templates give the window and currency bar
 * methods the plain shape that the first base accepts. The binding classes hold no data, so
 * whatever differs between two of them is in their template arguments.
 */
#pragma once

// The main window's event bindings: how the model's, the views' and the touch input's events reach the main
// window and the currency bar. Each binding is one handler class that makes its calls in order; before each
// call it looks its window up again (the main window, or the currency bar), skips the call silently while
// that window is not loaded and goes on. None of them waits, so every effect has happened when Publish
// returns; a hidden window is loaded and refreshed like a shown one. Bindings of typed offers pick the
// widget by the offer's configured type; a type that names no widget is an error that ends the binding.
//
// Sections: the forms of a binding - the calls - the bindings, in the order the registration lists them.

#include <string_view>

#include "engine/async/Task.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/Port.h"
#include "game/economy/ViewPort.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TypeOf.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/battlepass/BattlePassEvents.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarInformation.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/offers/store/StoreEvents.h"
#include "game/offers/timed/Banks.h"
#include "game/offers/timed/FlyingObject.h"
#include "game/offers/timed/Turntable.h"
#include "game/production/achievement/Achievement.h"
#include "game/production/illustrated/Illustrated.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/research/Research.h"
#include "game/production/world/WorldEvents.h"
#include "game/ui/framework/windows/UICurrencyBar.h"
#include "game/ui/main/UIMain.h"

namespace ui {

// The forms of a binding

/// One call of a binding, which looks up the window it needs.
using MainCall = void (*)(framework::EntityScene& scene);

/// Makes its calls in order, whatever the event carries.
template <class T, MainCall... Calls> class MainRefresh : public framework::AEvent<T> {
protected:
    // The event parameter has no name because nothing reads it: the calls take what they show from
    // the scene and the model, so several events can share one call. The fold over the comma
    // operator runs the calls strictly left to right, in the order of the template arguments. With
    // MoneyRefreshEvent that is red dot, balances, new-line button, main refresh. An exception
    // from one call skips those after it.
    async::Task<> Run(framework::EntityScene& scene, T) override {
        (Calls(scene), ...);
        // This is the only coroutine keyword in the body. Without it Run would be an ordinary
        // function that ends without returning its Task.
        co_return;
    }
};

/// Makes the calls `Calls(scene, entity, binding's name)` for the event's entity; nothing once it is gone.
template <class Self, class T, auto Calls> class MainDataBinding : public framework::AEvent<T> {
protected:
    // The event is taken by value, so the coroutine holds its own copy of the entity reference
    // while it runs. Calls is declared auto because the entity type differs from event to event; a
    // function that does not accept the entity of T fails to compile here.
    async::Task<> Run(framework::EntityScene& scene, T a) override {
        // The reference is resolved once, and the call receives a plain reference that it should
        // not keep after it returns. Self is the binding class itself, so the name passed on tells
        // which binding an error came from, even where several bindings share one function.
        if (auto* entity = a.data.Get()) Calls(scene, *entity, framework::TypeOf<Self>().ShortName());
        // Also reached when the entity is gone, so a late event ends as a normally finished task
        // and not as an error.
        co_return;
    }
};

// The calls

/// The loaded main window and currency bar of the root scene, or null.
[[nodiscard]] UIMain* LoadedMain(framework::EntityScene& scene);
// Looked up apart from the main window, so either may be null while the other is there. A binding
// that mixes both, such as the one for AchievementLevelUpEvent, then does the half whose window is
// loaded.
[[nodiscard]] UICurrencyBar* LoadedCurrencyBar(framework::EntityScene& scene);

/// What the bindings ask of the currency bar: the bar's own refreshes, unless a test journals them instead.
class CurrencyBarRefreshes {
public:
    // Virtual so that a replacement can be destroyed through a pointer to this base.
    virtual ~CurrencyBarRefreshes() = default;
    // The base class does the real work and also serves as the port's default, as both arguments
    // of MainCurrencyBar show. A replacement that overrides just one method therefore still
    // refreshes the real bar through the other.
    virtual void Refresh(UICurrencyBar& bar) { UICurrencyBarSystem::Refresh(bar); }
    // Kept apart from Refresh so that a binding can ask for the income alone. The bindings below
    // use one or the other, and none asks for both.
    virtual void RefreshPerSecondTotalIncome(UICurrencyBar& bar) {
        UICurrencyBarSystem::RefreshPerSecondTotalIncome(bar);
    }
};
using MainCurrencyBar = economy::Port<CurrencyBarRefreshes, CurrencyBarRefreshes>;

// The method is a template argument and not a captured value, so each instantiation is a plain
// function whose address fits MainCall. A method that needs more than the window cannot be bound
// this way and needs a function of its own.
template <void (*Op)(UIMain&)> void OnMain(framework::EntityScene& scene) {
    // The pointer lives for this one call only. If an earlier call of the same binding unloads the
    // window, the next lookup finds null and not a stale pointer.
    if (UIMain* main = LoadedMain(scene)) Op(*main);
}
// Op points to a virtual method, and a call through such a pointer still dispatches on the
// object's real type. Naming the base class's method here therefore reaches the override of an
// installed replacement.
template <void (CurrencyBarRefreshes::*Op)(UICurrencyBar&)> void OnBar(framework::EntityScene& scene) {
    // The port is asked at the moment of the call and not when the binding is formed, so a
    // replacement installed later is used without touching the bindings.
    if (UICurrencyBar* bar = LoadedCurrencyBar(scene)) (MainCurrencyBar::Get().*Op)(*bar);
}
// Refreshes the one widget in the slot and leaves the rest of the window alone. The slot is fixed
// at compile time, so two slots give two distinct functions.
template <MainSlot Slot> void RefreshWidget(framework::EntityScene& scene) {
    if (UIMain* main = LoadedMain(scene)) UIMainSystem::RefreshHosted(*main, Slot);
}
// The narrower form for an event that repeats while an action runs; only
// StoreGemAdActionRepeatedEvent is bound to it. The start and stop of the same action go through
// RefreshWidget.
template <MainSlot Slot> void RefreshWidgetPart(framework::EntityScene& scene) {
    if (UIMain* main = LoadedMain(scene)) UIMainSystem::RefreshHostedPart(*main, Slot);
}

// These names must be constexpr, since they are used as template arguments of MainRefresh. This
// one is for events that change what the world earns, such as a producer's level or an
// achievement's.
constexpr MainCall kIncome = &OnBar<&CurrencyBarRefreshes::RefreshPerSecondTotalIncome>;
// For the wallet events: money, gems and musical coins all end in this same call, which is not
// told which balance changed.
constexpr MainCall kBalances = &OnBar<&CurrencyBarRefreshes::Refresh>;
// The broad refresh of the main window, for events that may show or hide a widget and not merely
// change one. Prefer a narrower call for an event that fires often.
constexpr MainCall kMainRefresh = &OnMain<&UIMainSystem::Refresh>;

/// The calls by the offer's type; each throws std::out_of_range naming the row and `binding` for a type
/// that names no widget.
namespace MainOfferCalls {

// Shared by three events: the feature's activation, the end of a reappear wait and the daily
// reset. It is not told which one happened, except through the binding's name, so it has to work
// from the ad's present state.
void SideBarAd(framework::EntityScene& scene, const offers::SideBarAd& ad, std::string_view binding);
// Bound to both the start and the stop of the ad's action without a flag to tell them apart, so
// the ad itself must say whether the action runs.
void SideBarAdAction(framework::EntityScene& scene, const offers::SideBarAd& ad, std::string_view binding);
// Serves the action's start and stop and the start of the reappear wait. A new special ad goes
// through SpecialAdSpawn, which adds the check of the world.
void SpecialAd(framework::EntityScene& scene, const offers::SpecialAd& ad, std::string_view binding);
/// Only for an ad of the current world.
void SpecialAdSpawn(framework::EntityScene& scene, const offers::SpecialAd& ad, std::string_view binding);
// Start and stop share this call, as they do for SideBarAdAction.
void FlyingObjectAction(framework::EntityScene& scene, const offers::FlyingObject& flying, std::string_view binding);
// Unlike the side-bar ad, a selective feature has separate calls for the start and the stop, so
// each knows which edge it handles. Swapping them in the bindings would still compile, because the
// signatures are the same.
void SelectiveFeatureActionStart(framework::EntityScene& scene, const offers::SideBarSelectiveFeature& feature,
                                 std::string_view binding);
// The counterpart of SelectiveFeatureActionStart, with the same arguments.
void SelectiveFeatureActionStop(framework::EntityScene& scene, const offers::SideBarSelectiveFeature& feature,
                                std::string_view binding);
// For the start of the reappear wait and for the daily reset; the end of that wait has its own
// call below.
void SelectiveFeature(framework::EntityScene& scene, const offers::SideBarSelectiveFeature& feature,
                      std::string_view binding);
// Kept apart from SelectiveFeature, whereas the side-bar ad uses its general call for the end of
// the wait too.
void SelectiveFeatureReappearFinish(framework::EntityScene& scene, const offers::SideBarSelectiveFeature& feature,
                                    std::string_view binding);

// Takes the whole gift component, since the event reports that the component was unlocked; a
// single gift goes to NewGiftTip.
void LiveGiftTip(framework::EntityScene& scene, production::LiveGiftComponent& gifts, std::string_view binding);
// The same for the like component.
void LiveLikeTip(framework::EntityScene& scene, production::LiveLikeComponent& likes, std::string_view binding);
/// Only for a gift of the world whose row id is 1.
void NewGiftTip(framework::EntityScene& scene, production::LiveGift& gift, std::string_view binding);
// Takes the same entity type as CommonSideBarInformation, so only the event a binding listens to
// decides which of the two runs. The compiler does not catch a mix-up.
void SideBarInformation(framework::EntityScene& scene, offers::SideBarInformation& information,
                        std::string_view binding);
// For entries announced by CommonSideBarInformationSpawnEvent.
void CommonSideBarInformation(framework::EntityScene& scene, offers::SideBarInformation& information,
                              std::string_view binding);

/// The current world's side-bar information entries, selective features and special ads, bound anew.
void ShowWorldSidebarInformation(framework::EntityScene& scene);
// Like its two neighbours it receives only the scene, so it fits MainCall and has no binding name
// to pass on.
void ShowWorldSelectiveFeatures(framework::EntityScene& scene);
// Complements SpecialAdSpawn, which passes over an ad of a world that is not current: such an ad
// gets its widget here once its world is shown.
void ShowWorldSpecialAds(framework::EntityScene& scene);

} // namespace MainOfferCalls

// The bindings

class MoneyRefreshEventEventUIMainRefresh final
    : public MainRefresh<economy::MoneyRefreshEvent, &OnMain<&UIMainSystem::RefreshResearchRedDot>, kBalances,
                         &OnMain<&UIMainSystem::RefreshNewProductionLineUnlock>, kMainRefresh> {};
// The auto-like machine's red dot follows the gems it costs.
class GemRefreshEventEventUIMainRefresh final
    : public MainRefresh<economy::GemRefreshEvent, &OnMain<&UIMainSystem::RefreshResearchRedDot>, kBalances,
                         &OnMain<&UIMainSystem::RefreshAutoLikeMachine>> {};
// Touches the currency bar only; no part of the main window is refreshed for this coin.
class MusicalCoinRefreshEventUIMainRefresh final : public MainRefresh<economy::MusicalCoinRefreshEvent, kBalances> {};
// Runs the broad refresh first and the sale money after it.
class WorldSaleMoneyRefreshEventUIMainRefresh final
    : public MainRefresh<production::WorldSaleMoneyRefreshEvent, kMainRefresh,
                         &OnMain<&UIMainSystem::RefreshSaleMoney>> {};
// A new producer changes the income per second, and the spending that may go with it is reported
// by the wallet's own event. The two bindings below follow the same rule.
class ProducerUnlockEventUIMainRefresh final : public MainRefresh<production::ProducerUnlockEvent, kIncome> {};
class ProducerLevelUpEventUIMainRefresh final : public MainRefresh<production::ProducerLevelUpEvent, kIncome> {};
// A reset lowers or clears what the producer gave, so the income is read again just as after a
// level-up.
class ProducerResetUpEventUIMainRefresh final : public MainRefresh<production::ProducerResetEvent, kIncome> {};
// Only the research button's widget is refreshed; the red dot has its own call and follows money,
// gems and upgrades.
class ResearchFeatureActivateEventUIMainRefresh final
    : public MainRefresh<production::ResearchFeatureActivateEvent, &RefreshWidget<MainSlot::ResearchBtn>> {};
// Refreshes the income and then the red dot, since an upgrade changes which items are next as well
// as what the world earns.
class ResearchUpgradeEventUIMainRefresh final
    : public MainRefresh<production::ResearchUpgradeEvent, kIncome, &OnMain<&UIMainSystem::RefreshResearchRedDot>> {};
// Activation refreshes the achievement display alone, while the level-up below also refreshes the
// income.
class AchievementActiveEventUIMainRefresh final
    : public MainRefresh<production::AchievementActiveEvent, &OnMain<&UIMainSystem::RefreshAchievement>> {};
// Needs both windows: the achievement display belongs to the main window, the income to the
// currency bar.
class AchievementLevelUpEventUIMainRefresh final
    : public MainRefresh<production::AchievementLevelUpEvent, &OnMain<&UIMainSystem::RefreshAchievement>, kIncome> {};
// Activation of the feature and the unlocking of an entry share one call for the button.
class IllustratedFeatureActivateEventUIMainRefresh final
    : public MainRefresh<production::IllustratedFeatureActivateEvent, &OnMain<&UIMainSystem::RefreshIllustratedBtn>> {};
class IllustratedUnlockEventUIMainRefresh final
    : public MainRefresh<production::IllustratedUnlockEvent, &OnMain<&UIMainSystem::RefreshIllustratedBtn>> {};
// An unlocked world can change both the switch button and the guide to the next world, so both are
// refreshed, the button first.
class WorldUnlockEventUIMainRefresh final
    : public MainRefresh<production::WorldUnlockEvent, &OnMain<&UIMainSystem::RefreshSwitchWorldButton>,
                         &OnMain<&UIMainSystem::RefreshNextNewWorldGuide>> {};
// Can run many times during one drag, so it is kept to a single narrow call. Adding the broad
// refresh here would repeat it for each published move.
class TouchFingerMoveEventUIMainRefresh final
    : public MainRefresh<economy::TouchFingerMoveEvent, &OnMain<&UIMainSystem::RefreshNewProductionLineUnlock>> {};
/// The new-line button waits for its line's wait.
class ProductionLineAvailableFinishEventUIMainRefresh final
    : public MainRefresh<production::ProductionLineAvailableFinishEvent,
                         &OnMain<&UIMainSystem::RefreshNewProductionLineUnlock>> {};
// This binding and the two after it belong to features that are activated separately, so each
// refreshes only its own widget.
class InGameStoreFeatureActiveEventUIMainRefresh final
    : public MainRefresh<offers::InGameStoreFeatureActiveEvent, &OnMain<&UIMainSystem::RefreshStore>> {};
class UIMainAdGemFeatureActiveEventUIMainRefresh final
    : public MainRefresh<offers::UIMainAdGemFeatureActiveEvent, &OnMain<&UIMainSystem::RefreshStoreAdGem>> {};
class UIMainNoAdFeatureActiveEventUIMainRefresh final
    : public MainRefresh<offers::UIMainNoAdFeatureActiveEvent, &OnMain<&UIMainSystem::RefreshNoAd>> {};
// Removing ads affects two places, the no-ad button and the store's gem ad, so both are refreshed
// by the one event.
class RemoveAdEventUIMainRefresh final : public MainRefresh<offers::RemoveAdEvent, &OnMain<&UIMainSystem::RefreshNoAd>,
                                                            &OnMain<&UIMainSystem::RefreshStoreAdGem>> {};
// The start and the stop both refresh the whole widget; the repeats between them refresh a part of
// it.
class StoreGemAdActionStartEventUIMainRefresh final
    : public MainRefresh<offers::StoreGemAdActionStartEvent, &RefreshWidget<MainSlot::StoreAdGem>> {};
class StoreGemAdActionStopEventUIMainRefresh final
    : public MainRefresh<offers::StoreGemAdActionStopEvent, &RefreshWidget<MainSlot::StoreAdGem>> {};
// Uses the partial refresh because the event recurs during the action and the whole widget need
// not be refreshed each time.
class StoreGemAdActionRepeatedEventUIMainRefresh final
    : public MainRefresh<offers::StoreGemAdActionRepeatedEvent, &RefreshWidgetPart<MainSlot::StoreAdGem>> {};
// The unlock and the daily reset of the turns both end in the same refresh of the turntable
// button.
class TurntableUnlockEventUIMainRefresh final
    : public MainRefresh<offers::TurntableUnlockEvent, &OnMain<&UIMainSystem::RefreshTurntableBtn>> {};
class ResetDailyTimesEventUIMainRefresh final
    : public MainRefresh<offers::TurntableResetDailyTimesEvent, &OnMain<&UIMainSystem::RefreshTurntableBtn>> {};
class DiamondBankSpawnUIMainRefresh final
    : public MainRefresh<offers::DiamondBankSpawn, &OnMain<&UIMainSystem::RefreshDiamondBankBtn>> {};
// Taking a normal reward, taking a high reward and a task's level-up refresh the battle pass
// button alone. Activation of the pass runs the broad refresh.
class BattlePassGetNormalRewardEventUIMainRefresh final
    : public MainRefresh<offers::BattlePassGetNormalRewardEvent, &RefreshWidget<MainSlot::BattlePassBtn>> {};
class BattlePassGetHighRewardEventUIMainRefresh final
    : public MainRefresh<offers::BattlePassGetHighRewardEvent, &RefreshWidget<MainSlot::BattlePassBtn>> {};
class BattlePassTaskLevelUpEventUIMainRefresh final
    : public MainRefresh<offers::BattlePassTaskLevelUpEvent, &RefreshWidget<MainSlot::BattlePassBtn>> {};
// The backpack button has two sources: an item gained, here, and a live gift sent, further below.
class PocketGainItemEventUIMainBackpackBtnRefresh final
    : public MainRefresh<economy::PocketGainItemEvent, &RefreshWidget<MainSlot::BackpackBtn>> {};
// From here to LiveGiftClearMoneyEvent the bindings run the broad refresh, mostly for features
// that become available.
class WorldUnlockFeatureEventUIMainRefresh final
    : public MainRefresh<production::WorldUnlockFeatureEvent, kMainRefresh> {};
class BattlePassActivateEventUIMainRefresh final : public MainRefresh<offers::BattlePassActivateEvent, kMainRefresh> {};
class BackpackFeatureActiveEventUIMainRefresh final
    : public MainRefresh<economy::BackpackFeatureActiveEvent, kMainRefresh> {};
class AutoLikeActivateEventUIMainRefresh final : public MainRefresh<production::AutoLikeActivateEvent, kMainRefresh> {};
class LiveManualAvailableEventUIMainRefresh final
    : public MainRefresh<production::LiveManualAvailableEvent, kMainRefresh> {};
class LiveGiftComponentManualAvailableEventUIMainRefresh final
    : public MainRefresh<production::LiveGiftComponentManualAvailableEvent, kMainRefresh> {};
class LiveLikeComponentManualAvailableEventUIMainRefresh final
    : public MainRefresh<production::LiveLikeComponentManualAvailableEvent, kMainRefresh> {};
class LiveLikeUnlockEventUIMainRefresh final : public MainRefresh<production::LiveLikeUnlockEvent, kMainRefresh> {};
// Added and cleared gift money share the broad refresh, so the window is brought up to date in
// both directions.
class LiveGiftAddMoneyEventUIMainRefresh final : public MainRefresh<production::LiveGiftAddMoneyEvent, kMainRefresh> {};
class LiveGiftClearMoneyEventUIMainRefresh final
    : public MainRefresh<production::LiveGiftClearMoneyEvent, kMainRefresh> {};
// A new audience member and both edges of the number-one cool-down refresh the live display only.
class LiveAudienceAddEventUIMainRefresh final
    : public MainRefresh<production::LiveAudienceAddEvent, &OnMain<&UIMainSystem::RefreshLive>> {};
class NumberOneCoolDownStartEventUIMainRefresh final
    : public MainRefresh<production::NumberOneCoolDownStartEvent, &OnMain<&UIMainSystem::RefreshLive>> {};
class NumberOneCoolDownStopEventUIMainRefresh final
    : public MainRefresh<production::NumberOneCoolDownStopEvent, &OnMain<&UIMainSystem::RefreshLive>> {};
// Only the like widget is refreshed when its reward is taken, whereas its unlock runs the broad
// refresh.
class LiveLikeGetRewardEventUIMainRefresh final
    : public MainRefresh<production::LiveLikeGetRewardEvent, &RefreshWidget<MainSlot::LiveLike>> {};
class SendLiveGiftEventUIMainBackpackBtnRefresh final
    : public MainRefresh<production::SendLiveGiftEvent, &RefreshWidget<MainSlot::BackpackBtn>> {};
// The class passes itself as the first argument. When copying such a binding, change that argument
// too: a wrong class there still compiles, but errors would then name another binding.
class LiveGiftComponentUnlockEventCreatTipBtn final
    : public MainDataBinding<LiveGiftComponentUnlockEventCreatTipBtn, production::LiveGiftComponentUnlockEvent,
                             &MainOfferCalls::LiveGiftTip> {};
class LiveLikeComponentUnlockEventCreatTipBtn final
    : public MainDataBinding<LiveLikeComponentUnlockEventCreatTipBtn, production::LiveLikeComponentUnlockEvent,
                             &MainOfferCalls::LiveLikeTip> {};
// Reports a single gift, so the call can look at the gift's own row before it makes a tip.
class LiveGiftUnlockEventCreatTipBtn final
    : public MainDataBinding<LiveGiftUnlockEventCreatTipBtn, production::LiveGiftUnlockEvent,
                             &MainOfferCalls::NewGiftTip> {};
class SideBarInformationSpawnEventUIMainRefresh final
    : public MainDataBinding<SideBarInformationSpawnEventUIMainRefresh, offers::SideBarInformationSpawnEvent,
                             &MainOfferCalls::SideBarInformation> {};
class CommonSideBarInformationSpawnEventUIMainRefresh final
    : public MainDataBinding<CommonSideBarInformationSpawnEventUIMainRefresh,
                             offers::CommonSideBarInformationSpawnEvent, &MainOfferCalls::CommonSideBarInformation> {};
// The opposite of the ShowWorldEvent bindings below: the window is cleared when a world is hidden,
// and they fill it again for the next one.
class HideWorldEventUIMainClear final : public MainRefresh<production::HideWorldEvent, &OnMain<&UIMainSystem::Clear>> {
};
// ShowWorldEvent has four bindings, three for the world's side-bar offers and one for the window
// itself. An unknown type ends only the calls of the binding that met it.
class ShowWorldEventUIMainSidebarInformation final
    : public MainRefresh<production::ShowWorldEvent, &MainOfferCalls::ShowWorldSidebarInformation> {};
class ShowWorldEventSideBarSelectiveFeature final
    : public MainRefresh<production::ShowWorldEvent, &MainOfferCalls::ShowWorldSelectiveFeatures> {};
class ShowWorldEventSpecialAd final
    : public MainRefresh<production::ShowWorldEvent, &MainOfferCalls::ShowWorldSpecialAds> {};
// Does the general part of showing a world: the broad refresh, then the current world, the guide
// to the next one and, on the currency bar, the income.
class ShowWorldEventUIMainRefresh final
    : public MainRefresh<production::ShowWorldEvent, kMainRefresh, &OnMain<&UIMainSystem::RefreshCurrentWorld>,
                         &OnMain<&UIMainSystem::RefreshNextNewWorldGuide>, kIncome> {};

// Three events share the SideBarAd call, so the widget is brought to the ad's present state by the
// same path whether it was activated, came back or had its daily count reset.
class SideBarFeatureActivateEventUIMainRefresh final
    : public MainDataBinding<SideBarFeatureActivateEventUIMainRefresh, offers::SideBarFeatureActivateEvent,
                             &MainOfferCalls::SideBarAd> {};
class SideBarAdReappearFinishEventUIMainRefresh final
    : public MainDataBinding<SideBarAdReappearFinishEventUIMainRefresh, offers::SideBarAdReappearFinishEvent,
                             &MainOfferCalls::SideBarAd> {};
class SideBarAdDailyTimesResetEventUIMainRefresh final
    : public MainDataBinding<SideBarAdDailyTimesResetEventUIMainRefresh, offers::SideBarAdDailyTimesResetEvent,
                             &MainOfferCalls::SideBarAd> {};
// Start and stop go to SideBarAdAction and not to the general call above.
class SideBarAdActionStartEventUIMainRefresh final
    : public MainDataBinding<SideBarAdActionStartEventUIMainRefresh, offers::SideBarAdActionStartEvent,
                             &MainOfferCalls::SideBarAdAction> {};
class SideBarAdActionStopEventUIMainRefresh final
    : public MainDataBinding<SideBarAdActionStopEventUIMainRefresh, offers::SideBarAdActionStopEvent,
                             &MainOfferCalls::SideBarAdAction> {};
class SpecialAdActionStartEventUIMainRefresh final
    : public MainDataBinding<SpecialAdActionStartEventUIMainRefresh, offers::SpecialAdActionStartEvent,
                             &MainOfferCalls::SpecialAd> {};
class SpecialAdActionStopEventUIMainRefresh final
    : public MainDataBinding<SpecialAdActionStopEventUIMainRefresh, offers::SpecialAdActionStopEvent,
                             &MainOfferCalls::SpecialAd> {};
class SpecialAdReappearStartEventUIMainRefresh final
    : public MainDataBinding<SpecialAdReappearStartEventUIMainRefresh, offers::SpecialAdReappearStartEvent,
                             &MainOfferCalls::SpecialAd> {};
// Uses the call that checks the world, because an ad can spawn for a world other than the one on
// screen.
class SpecialAdSpawnEventUIMainRefresh final
    : public MainDataBinding<SpecialAdSpawnEventUIMainRefresh, offers::SpecialAdSpawnEvent,
                             &MainOfferCalls::SpecialAdSpawn> {};
class FlyingObjectActionStartEventUIMainRefresh final
    : public MainDataBinding<FlyingObjectActionStartEventUIMainRefresh, offers::FlyingObjectActionStartEvent,
                             &MainOfferCalls::FlyingObjectAction> {};
class FlyingObjectActionStopEventUIMainRefresh final
    : public MainDataBinding<FlyingObjectActionStopEventUIMainRefresh, offers::FlyingObjectActionStopEvent,
                             &MainOfferCalls::FlyingObjectAction> {};
// Start and stop name different functions here, so keep each event with its own call.
class SideBarSelectiveFeatureActionStartEventUIMainRefresh final
    : public MainDataBinding<SideBarSelectiveFeatureActionStartEventUIMainRefresh,
                             offers::SideBarSelectiveFeatureActionStartEvent,
                             &MainOfferCalls::SelectiveFeatureActionStart> {};
class SideBarSelectiveFeatureActionStopEventUIMainRefresh final
    : public MainDataBinding<SideBarSelectiveFeatureActionStopEventUIMainRefresh,
                             offers::SideBarSelectiveFeatureActionStopEvent,
                             &MainOfferCalls::SelectiveFeatureActionStop> {};
class SideBarSelectiveFeatureStartReappearEventUIMainRefresh final
    : public MainDataBinding<SideBarSelectiveFeatureStartReappearEventUIMainRefresh,
                             offers::SideBarSelectiveFeatureStartReappearEvent, &MainOfferCalls::SelectiveFeature> {};
class SideBarSelectiveFeatureDailyTimesResetEventUIMainRefresh final
    : public MainDataBinding<SideBarSelectiveFeatureDailyTimesResetEventUIMainRefresh,
                             offers::SideBarSelectiveFeatureDailyTimesResetEvent, &MainOfferCalls::SelectiveFeature> {};
// The only user of SelectiveFeatureReappearFinish; the start of the same wait uses the general
// call.
class SideBarSelectiveFeatureReappearFinishEventUIMainRefresh final
    : public MainDataBinding<SideBarSelectiveFeatureReappearFinishEventUIMainRefresh,
                             offers::SideBarSelectiveFeatureReappearFinishEvent,
                             &MainOfferCalls::SelectiveFeatureReappearFinish> {};

// The auto-like machine's level price is in gems: its red dot follows its level as it follows the gems.
class AutoLikeLevelUpEventUIMainRefresh final
    : public MainRefresh<production::AutoLikeLevelUpEvent, &OnMain<&UIMainSystem::RefreshAutoLikeMachine>> {};

// The effects' tweens follow the game's pause (an ad), as their waits on the game clock do.
class TimeScalePauseEventUIMainEffects final
    : public MainRefresh<framework::TimeScalePauseEvent, &OnMain<&UIMainSystem::FollowTimeScale>> {};
// Pause and restart make the same call, which receives only the window, so FollowTimeScale has to
// find out for itself whether the game is paused.
class TimeScaleRestartEventUIMainEffects final
    : public MainRefresh<framework::TimeScaleRestartEvent, &OnMain<&UIMainSystem::FollowTimeScale>> {};

} // namespace ui
