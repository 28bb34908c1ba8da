/*
 * Offers a rewarded ad for a producer and pays out its reward. ShowWindow stores the producer,
 * Refresh shows the button by that producer's offer, and OnCatAD starts the ad, whose callback
 * runs RewardCatAd and then refreshes. An owner that wants its own click calls AddListener, which
 * replaces OnCatAD.
 */
#include "game/ui/main/panels/ESCatAdBtn.h"

#include <utility>

#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {

void RewardCatAd(production::Producer& producer) {
    const framework::EntityRef<production::Producer> alive(producer);
    production::ProducerSystem::FinishCatAdAction(producer);
    // `producer` is a plain reference, so the weak reference is asked after each call that might
    // have disposed of it, before it is used again.
    if (!alive) return;
    production::ProducerSystem::AdAddPeople(producer);
    if (!alive) return;
    offers::ADSdkWrapper::TrackCustomEvent(economy::LoadedTables().Get<config::TbDesignEventConfig>()->CatAddAd,
                                           {producer.DocData().Id, production::ProducerSystem::GetLevel(producer)});
}

void ESCatAdBtnSystem::RegisterUIEvent(ESCatAdBtn& self) {
    AddClick(self, self.View()->E_CatADBtn(), &OnCatAD);
}

void ESCatAdBtnSystem::ShowWindow(ESCatAdBtn& self, framework::Entity* contextData) {
    if (auto* producer = ContextAs<production::Producer>(contextData)) {
        self.data = *producer;
        Refresh(self);
    }
}

void ESCatAdBtnSystem::Refresh(ESCatAdBtn& self) {
    const production::Producer* producer = self.data.Get();
    uikit::Button* button = self.View()->E_CatADBtn();
    // Without a live producer the button is hidden, so a Refresh on a widget that was given none
    // turns its button off.
    framework::ScriptBehaviourExtension::SetActive(button,
                                                   producer && production::ProducerSystem::IsCatAdOffered(*producer));
}

void ESCatAdBtnSystem::AddListener(ESCatAdBtn& self, std::function<void()> action) {
    if (uikit::Button* button = self.View()->E_CatADBtn()) {
        // Also drops the OnCatAD that RegisterUIEvent added, so this has to run after
        // RegisterUIEvent; in the other order one click would run both actions.
        button->OnClick().RemoveAll();
        button->OnClick().Add(std::move(action));
    }
}

void ESCatAdBtnSystem::SetActive(ESCatAdBtn& self, bool active) {
    // Acts on the widget's root, while Refresh acts on the button below it. The button is seen
    // only while both are active.
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, active);
}

void ESCatAdBtnSystem::ResetCatAd(ESCatAdBtn& self) {
    // Ends the offer without a reward: no cat is added and no event is counted, unlike in
    // RewardCatAd.
    if (production::Producer* producer = self.data.Get()) production::ProducerSystem::FinishCatAdAction(*producer);
    Refresh(self);
}

void ESCatAdBtnSystem::OnCatAD(ESCatAdBtn& self) {
    production::Producer* producer = self.data.Get();
    if (!producer) return;
    const config::DocAdEventConfig& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    // The reward may come inside the call or once the ad has paid out: the button or the producer may be
    // gone by then.
    offers::ShowRewardedFor(self, placements.CatAdReward,
                            [button = framework::EntityRef<ESCatAdBtn>(self),
                             offer = framework::EntityRef<production::Producer>(*producer)] {
                                // The reward comes first so that Refresh already sees the offer
                                // ended. The two references are tested apart: a producer still
                                // gets its cat when the button is gone.
                                if (production::Producer* live = offer.Get()) RewardCatAd(*live);
                                if (ESCatAdBtn* shown = button.Get()) Refresh(*shown);
                            });
}

} // namespace ui
