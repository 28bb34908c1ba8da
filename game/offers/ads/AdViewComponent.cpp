/*
 * Decides how a rewarded request is paid for and keeps the game in step with the ad SDK's
 * notifications. AddStep must run first: it creates the view, whose Awake subscribes the
 * reactions, and installs it as the production model's rewarded road. Requests then come in
 * through ShowRewardedFor or ShowRewarded, and the notifications come back through the kReactions
 * table. Each reaction gathers the scene's clocks, the loop and the no-thanks counter anew and
 * acts on those it finds.
 */
#include "game/offers/ads/AdViewComponent.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/economy/BackpackComponent.h"
#include "game/economy/WindowPort.h"
#include "game/framework/EntityRef.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"
#include "game/offers/ads/RemoveAdUIAfterInterstitialComponent.h"
#include "game/offers/ads/RewardedAdRoad.h"

namespace offers {
namespace {

using ADSdkWrapper::AdAction;

// Borrowed pointers, good for one notification. Each can be null on its own, so users test them
// one by one.
struct AdParts {
    AdComponent* ad = nullptr;
    framework::TimeScaleComponent* scale = nullptr;
    AdInterstitialLoopComponent* loop = nullptr;
    AdInterstitialCounterComponent* counter = nullptr;
};

AdParts PartsOf(const AdViewComponent& self) {
    AdParts parts;
    parts.ad = self.GetParent<AdComponent>();
    // The clocks belong to the scene, while the loop and the counter hang under AdComponent; a
    // missing one does not keep the others from being found.
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        parts.scale = scene->GetComponent<framework::TimeScaleComponent>();
    if (AdInterstitialComponent* interstitial = parts.ad ? AdComponentSystem::GetAdInterstitial(*parts.ad) : nullptr) {
        parts.loop = AdInterstitialComponentSystem::GetAdInterstitialLoop(*interstitial);
        parts.counter = interstitial->noThanksAdInterCounterComponent.Get();
    }
    return parts;
}

// An ad came on screen: the game stands still.
void OnAdShown(AdViewComponent& self) {
    const AdParts parts = PartsOf(self);
    if (parts.scale) framework::TimeScaleComponentSystem::Pause(*parts.scale);
    if (parts.loop) AdInterstitialLoopComponentSystem::Stop(*parts.loop);
    if (parts.counter) AdInterstitialCounterComponentSystem::Reset(*parts.counter);
}

// An ad ended, failed or could not load (also when none was asked for): the game goes on.
void OnAdEnded(AdViewComponent& self) {
    const AdParts parts = PartsOf(self);
    if (parts.scale) framework::TimeScaleComponentSystem::Restart(*parts.scale);
    // Starts from the full duration instead of resuming: with 20 s of 60 s left when the ad
    // appeared, the player gets 60 s again. A failed load has the same effect, even if no ad was
    // on screen.
    if (parts.loop) AdInterstitialLoopComponentSystem::ReStart(*parts.loop);
    if (parts.counter) AdInterstitialCounterComponentSystem::Reset(*parts.counter);
}

void OnInterstitialClosed(AdViewComponent& self) {
    // The clocks and the loop are running again before the offer component is told. Failed
    // interstitials and rewarded ads use plain OnAdEnded and do not reach it.
    OnAdEnded(self);
    const AdParts parts = PartsOf(self);
    if (auto* offer = parts.ad ? parts.ad->GetComponent<RemoveAdUIAfterInterstitialComponent>() : nullptr)
        RemoveAdUIAfterInterstitialComponentSystem::Add(*offer);
}

// Pairs an SDK subscription with the function to run on a live view, so handling another
// notification takes one more row in the table.
struct Reaction {
    void (*subscribe)(AdAction);
    void (*react)(AdViewComponent&);
};

// In the order the handlers subscribe.
constexpr Reaction kReactions[] = {
    {&ADSdkWrapper::OnRewardShownEvent, &OnAdShown},
    {&ADSdkWrapper::OnRewardLoadFailEvent, &OnAdEnded},
    {&ADSdkWrapper::OnRewardFailedToShowEvent, &OnAdEnded},
    {&ADSdkWrapper::OnRewardCloseEvent, &OnAdEnded},
    {&ADSdkWrapper::OnInterstitialShownEvent, &OnAdShown},
    {&ADSdkWrapper::OnInterstitialLoadFailEvent, &OnAdEnded},
    {&ADSdkWrapper::OnInterstitialFailedToShowEvent, &OnAdEnded},
    {&ADSdkWrapper::OnInterstitialCloseEvent, &OnInterstitialClosed},
};

} // namespace

namespace AdViewComponentSystem {

// False does not mean failure: it covers an ad now on screen, the not-ready window and an empty
// name. failAction goes to the SDK alone and does not run in the other branches.
bool ShowRewarded(AdViewComponent& self, std::string_view eventName, AdAction successAction, AdAction failAction,
                  bool doActionIfAdRemoved, bool notAffectedByRemovingAds) {
    if (eventName.empty()) {
        framework::LogPrinter::Error("ShowRewarded eventName 不可为空!!!!!!!!!!!!!!!!!!!!!!!");
        return false;
    }
    const auto* ad = self.GetParent<AdComponent>();
    // With notAffectedByRemovingAds set, a player without rewarded ads still goes on to the ticket
    // and then to a real ad. Without a parent AdComponent, ads count as not removed.
    if (ad && !AdComponentSystem::IsRewardAdEnable(*ad) && doActionIfAdRemoved && !notAffectedByRemovingAds) {
        if (successAction) successAction();
        return true;
    }
    framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    const auto* backpack = scene ? scene->GetComponent<economy::BackpackComponent>() : nullptr;
    economy::Pocket* tickets =
        backpack ? economy::BackpackComponentSystem::GetChildByType(*backpack, config::ERewardType::AdTicket) : nullptr;
    // This test ignores notAffectedByRemovingAds, so a ticket can pay for such requests too. With
    // doActionIfAdRemoved false, both shortcuts are closed and just an ad can pay.
    if (doActionIfAdRemoved && tickets && economy::PocketSystem::CanUse(*tickets)) {
        // The ticket is spent before the action runs, so the action already sees the reduced
        // count.
        economy::PocketSystem::Use(*tickets, 1);
        if (successAction) successAction();
        return true;
    }
    if (ADSdkWrapper::IsRewardADReady()) {
        ADSdkWrapper::ShowRewardAD(eventName, std::move(successAction), std::move(failAction));
        return false;
    }
    static_cast<void>(economy::Windows::Get().ShowWindow(economy::WindowType::UIAdNotReady, nullptr));
    return false;
}

bool ShowInterstitial(AdViewComponent&) {
    // Removal of interstitials is not checked here; the no-thanks counter checks it before
    // calling, and other callers have to do the same.
    if (!ADSdkWrapper::IsInterstitialADReady()) return false;
    ADSdkWrapper::ShowInterstitialAD();
    return true;
}

void ShowRate(AdViewComponent&) {
    publisher::RatingPromptManager::ShowRate();
}

async::Task<> AddStep(framework::EntityScene& rootScene) {
    auto* ad = rootScene.GetComponent<AdComponent>();
    if (!ad) throw std::logic_error("the root scene has no AdComponent");
    auto& view = ad->AddComponent<AdViewComponent>();
    ad->AddComponent<AdInterstitialViewComponent>();
    // The road keeps hold of the view, so the view has to be created first.
    production::RewardedAds::Install(std::make_unique<RewardedAdRoad>(view));
    co_return;
}

} // namespace AdViewComponentSystem

bool ShowRewardedFor(const framework::Entity& offer, std::string_view eventName, AdAction successAction) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(offer);
    const AdComponent* ad = scene ? scene->GetComponent<AdComponent>() : nullptr;
    AdViewComponent* view = ad ? ad->GetComponent<AdViewComponent>() : nullptr;
    if (!view) {
        framework::LogPrinter::Error("no rewarded road for the offer " + std::string(eventName));
        return false;
    }
    // The result is dropped on purpose of the contract: true from this function says that a road
    // exists, not that the action has run. The defaults apply, so removed ads and tickets can pay,
    // and there is no fail action.
    AdViewComponentSystem::ShowRewarded(*view, eventName, std::move(successAction));
    return true;
}

void AdViewComponentAwakeSystem::Awake(AdViewComponent& self) {
    // The subscriptions can outlive the component, so each handler holds a reference that goes
    // empty with it and then does nothing. A raw pointer would dangle.
    const framework::EntityRef<AdViewComponent> view(self);
    for (const Reaction& reaction : kReactions) {
        reaction.subscribe([view, react = reaction.react] {
            if (AdViewComponent* live = view.Get()) react(*live);
        });
    }
}

} // namespace offers
