/*
 * Carries the model's events to the main window and the currency bar. An offer call maps the
 * offer's configured type to a MainSlot, has the main window refresh that slot and, where earnings
 * change with the offer, calls kIncome. The ShowWorld calls walk what the current world already
 * holds, so that its widgets are bound without a new event for each offer. The type is mapped
 * before the window is looked up, so an unknown type is reported even while the main window is not
 * loaded.
 */
#include "game/ui/main/MainBindings.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "game/framework/LogPrinter.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/world/World.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"

namespace ui {
namespace {

// A type value with no widget: the binding ends, and the event system's guard logs it.
[[noreturn]] void ThrowUnknownType(std::string_view table, int32_t row, int32_t type, std::string_view binding) {
    // The text names the binding, the table, the row and the type value, so that the bad row can
    // be found from the log alone.
    throw std::out_of_range(std::string(binding) + ": " + std::string(table) + " row " + std::to_string(row) +
                            " has the type " + std::to_string(type) + ", which names no widget");
}

template <class Row>
[[noreturn]] void ThrowUnknownType(std::string_view table, const Row& row, std::string_view binding) {
    // Works for any row with an Id and an enum Type; the enum is cast to its number because an
    // unknown value has no name to print.
    ThrowUnknownType(table, row.Id, static_cast<int32_t>(row.Type), binding);
}

MainSlot SideBarAdWidget(const offers::SideBarAd& ad, std::string_view binding) {
    const config::DocSideBarAd& row = ad.DocData();
    switch (row.Type) {
    case config::ESideBarAdType::DoubleIncome:
        return MainSlot::SideBarAdDoubleIncome;
    case config::ESideBarAdType::DoubleSpeed:
        return MainSlot::SideBarAdDoubleSpeed;
    }
    // Reached when no case matched, which a value read from a table can do although the enum lists
    // its members. A new type needs its own case above, or its offers end here.
    ThrowUnknownType("tbsidebarad", row, binding);
}

MainSlot SpecialAdWidget(const offers::SpecialAd& ad, std::string_view binding) {
    const config::DocSpecialAd& row = ad.DocData();
    switch (row.Type) {
    case config::ESpecialAdType::SuperAdvertise:
        return MainSlot::SpecialAdSuperAdvertise;
    case config::ESpecialAdType::EasyLike:
        return MainSlot::SpecialAdEasyLike;
    case config::ESpecialAdType::HotLive:
        return MainSlot::SpecialAdHotLive;
    case config::ESpecialAdType::SeniorConductor:
        return MainSlot::SpecialAdConductor;
    }
    // As for the side-bar ads, a type without a case ends here instead of falling back to some
    // other ad's widget.
    ThrowUnknownType("tbspecialad", row, binding);
}

MainSlot SelectiveFeatureWidget(const offers::SideBarSelectiveFeature& feature, std::string_view binding) {
    const config::DocSideBarSelectiveFeature& row = feature.DocData();
    switch (row.Type) {
    case config::ESideBarSelectiveFeatureType::DoubleIncome:
        return MainSlot::SideBarSelectFeatureCrazy;
    case config::ESideBarSelectiveFeatureType::ReduceTimes:
        return MainSlot::SideBarSelectFeatureReduce;
    }
    ThrowUnknownType("tbsidebarselectivefeature", row, binding);
}

// Does nothing while the main window is not loaded. The caller has already worked out the slot by
// then, so this silence does not hide a bad type.
void RefreshOn(framework::EntityScene& scene, MainSlot widget) {
    if (UIMain* main = LoadedMain(scene)) UIMainSystem::RefreshHosted(*main, widget);
}

// Each offer in the current world's dictionary of `Offers`, bound to the widget of its type, in the
// dictionary's order. An offer of an unknown type is logged and passed over: one bad row must not leave
// the world's other offers unbound.
template <class Offers, class Offer>
void BindWorldOffers(framework::EntityScene& scene, economy::ConfigIdChildDictComponent& (*dictOf)(const Offers&),
                     MainSlot (*widgetOf)(const Offer&, std::string_view), std::string_view binding) {
    // A missing world, or a world without this kind of offers, is a normal case and binds nothing.
    const production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    const Offers* offers = world ? world->GetComponent<Offers>() : nullptr;
    if (!offers) return;
    for (const auto& entry : dictOf(*offers).dict) {
        framework::Entity* entity = entry.value.Get();
        // Passes over entries whose entity is gone or is of another class; the check is also what
        // makes the static_cast below valid.
        if (!entity || !framework::IsA<Offer>(*entity)) continue;
        MainSlot widget{};
        // Only the mapping stands inside the try, so an out_of_range thrown by ShowHosted is not
        // taken for a bad row and still reaches the caller.
        try {
            widget = widgetOf(static_cast<const Offer&>(*entity), binding);
        } catch (const std::out_of_range& unknown) {
            framework::LogPrinter::Error(unknown);
            continue;
        }
        // The window is looked up for each offer, and the offer itself is handed over, where the
        // refresh calls pass a slot alone.
        if (UIMain* main = LoadedMain(scene)) UIMainSystem::ShowHosted(*main, widget, entity);
    }
}

} // namespace

UIMain* LoadedMain(framework::EntityScene& scene) {
    return GetMainWindow(scene);
}

// Null both when the scene has no window component and when the bar is not among its loaded
// windows.
UICurrencyBar* LoadedCurrencyBar(framework::EntityScene& scene) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    return windows ? UIComponentSystem::GetWindow<UICurrencyBar>(*windows) : nullptr;
}

namespace MainOfferCalls {

void SideBarAd(framework::EntityScene& scene, const offers::SideBarAd& ad, std::string_view binding) {
    RefreshOn(scene, SideBarAdWidget(ad, binding));
}

// The widget goes first: for an unknown type it throws, and the income line is then left as it
// was.
void SideBarAdAction(framework::EntityScene& scene, const offers::SideBarAd& ad, std::string_view binding) {
    SideBarAd(scene, ad, binding);
    kIncome(scene);
}

void SpecialAd(framework::EntityScene& scene, const offers::SpecialAd& ad, std::string_view binding) {
    RefreshOn(scene, SpecialAdWidget(ad, binding));
}

void SpecialAdSpawn(framework::EntityScene& scene, const offers::SpecialAd& ad, std::string_view binding) {
    const auto* ads = ad.GetParent<offers::SpecialAdComponent>();
    const production::World* world = ads ? ads->GetParent<production::World>() : nullptr;
    // The test for null matters: an ad without a world would otherwise equal a missing current
    // world, null against null, and be refreshed.
    if (world && world == production::WorldSystem::GetCurrentWorld(scene)) SpecialAd(scene, ad, binding);
}

void FlyingObjectAction(framework::EntityScene& scene, const offers::FlyingObject& flying, std::string_view binding) {
    const config::DocFlyingObject& row = flying.DocData();
    switch (row.Type) {
    // Free money has no countdown widget and leaves the income line alone, but it needs its own
    // case so as not to be reported as unknown.
    case config::EFlyingObjectType::FreeMoney:
        return;
    case config::EFlyingObjectType::SpeedUp:
        // Of these types, only the speed-up also redraws the income line. The same path serves
        // start and stop, so the line follows the change both ways.
        RefreshOn(scene, MainSlot::FlyingObjectSpeedUpCountDown);
        kIncome(scene);
        return;
    case config::EFlyingObjectType::AutomaticCollectionNote:
        RefreshOn(scene, MainSlot::FlyingObjectAutoBigNotesCountDown);
        return;
    case config::EFlyingObjectType::AutomaticCollection:
        RefreshOn(scene, MainSlot::FlyingObjectAutoCollectCountDown);
        return;
    }
    ThrowUnknownType("tbflyingobject", row, binding);
}

void SelectiveFeatureActionStart(framework::EntityScene& scene, const offers::SideBarSelectiveFeature& feature,
                                 std::string_view binding) {
    SelectiveFeature(scene, feature, binding);
    kIncome(scene);
}

// The slot is worked out for its exception alone and then dropped: a row of an unknown type ends
// the binding before the income call, just as it does when the action starts.
void SelectiveFeatureActionStop(framework::EntityScene& scene, const offers::SideBarSelectiveFeature& feature,
                                std::string_view binding) {
    // The widget shows its own end; only the income line changes with it.
    static_cast<void>(SelectiveFeatureWidget(feature, binding));
    kIncome(scene);
}

void SelectiveFeature(framework::EntityScene& scene, const offers::SideBarSelectiveFeature& feature,
                      std::string_view binding) {
    RefreshOn(scene, SelectiveFeatureWidget(feature, binding));
}

void SelectiveFeatureReappearFinish(framework::EntityScene& scene, const offers::SideBarSelectiveFeature& feature,
                                    std::string_view binding) {
    // Worked out once for both refreshes: first the whole widget, then its separately refreshed
    // part, then the income line.
    const MainSlot widget = SelectiveFeatureWidget(feature, binding);
    RefreshOn(scene, widget);
    if (UIMain* main = LoadedMain(scene)) UIMainSystem::RefreshHostedPart(*main, widget);
    kIncome(scene);
}

void LiveGiftTip(framework::EntityScene& scene, production::LiveGiftComponent& gifts, std::string_view) {
    if (UIMain* main = LoadedMain(scene)) UIMainSystem::CreateLiveGiftTip(*main, &gifts);
}

void LiveLikeTip(framework::EntityScene& scene, production::LiveLikeComponent& likes, std::string_view) {
    if (UIMain* main = LoadedMain(scene)) UIMainSystem::CreateLiveLikeTip(*main, &likes);
}

// Climbs from the gift through the gift component and the live component to the world. A break
// anywhere in that chain gives no tip. The test is on the gift's own world, not on the one being
// shown.
void NewGiftTip(framework::EntityScene& scene, production::LiveGift& gift, std::string_view) {
    constexpr int32_t kTippedWorldId = 1;
    const auto* gifts = gift.GetParent<production::LiveGiftComponent>();
    const auto* live = gifts ? gifts->GetParent<production::LiveComponent>() : nullptr;
    const production::World* world = live ? live->GetParent<production::World>() : nullptr;
    if (!world || world->DocData().Id != kTippedWorldId) return;
    if (UIMain* main = LoadedMain(scene)) UIMainSystem::CreateNewGiftUnlockTip(*main, &gift);
}

void SideBarInformation(framework::EntityScene& scene, offers::SideBarInformation& information, std::string_view) {
    if (UIMain* main = LoadedMain(scene)) UIMainSystem::CreateSideBarInformation(*main, &information);
}

// Takes the same kind of entity as SideBarInformation but hands it to the main window's general
// Create.
void CommonSideBarInformation(framework::EntityScene& scene, offers::SideBarInformation& information,
                              std::string_view) {
    if (UIMain* main = LoadedMain(scene)) UIMainSystem::Create(*main, &information);
}

void ShowWorldSidebarInformation(framework::EntityScene& scene) {
    const production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    const auto* spawner = scene.GetComponent<offers::SideBarInformationComponent>();
    if (!world || !spawner) return;
    // The spawner belongs to the scene and not to a world, so its rows are first picked by the
    // world's id. Each row's id then finds the live entity in a second dictionary.
    const offers::SideBarInformationRows* shown = spawner->existDict.Find(world->DocData().Id);
    const economy::ConfigIdChildDictNotSerializeComponent* live = spawner->configIdChildDictNotSerializeComponent.Get();
    if (!shown || !live) return;
    for (const config::DocSideBarInformation* row : *shown) {
        framework::Entity* information = economy::ConfigIdChildDictNotSerializeComponentSystem::Get(*live, row->Id);
        // A row can be listed without a live entity; it is skipped and the rest are still shown.
        if (!information) continue;
        if (UIMain* main = LoadedMain(scene)) UIMainSystem::CreateSideBarInformation(*main, information);
    }
}

// MainRefresh gives its calls no binding name, so the name for the error text is taken here from
// the class that makes this call.
void ShowWorldSelectiveFeatures(framework::EntityScene& scene) {
    BindWorldOffers<offers::SideBarSelectiveFeatureComponent, offers::SideBarSelectiveFeature>(
        scene, &offers::SidebarSelectiveFeatureComponentSystem::GetChildDict, &SelectiveFeatureWidget,
        framework::TypeOf<ShowWorldEventSideBarSelectiveFeature>().ShortName());
}

// Names ShowWorldEventSpecialAd for the same reason; moving this call to another binding means
// changing the name here too.
void ShowWorldSpecialAds(framework::EntityScene& scene) {
    BindWorldOffers<offers::SpecialAdComponent, offers::SpecialAd>(
        scene, &offers::SpecialAdComponentSystem::GetChildDict, &SpecialAdWidget,
        framework::TypeOf<ShowWorldEventSpecialAd>().ShortName());
}

} // namespace MainOfferCalls
} // namespace ui
