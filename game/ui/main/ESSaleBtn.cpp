/*
 * Draws the current world's sale pot and, on a tap, empties it and plays the effects of the
 * collection. Refresh is the one path to the screen: it reads the pot and the saved tap flags
 * anew, then updates the text, both fingers and the fill picture. OnSale writes the flags and
 * clears the pot before it refreshes, because Refresh keeps no picture of the earlier state apart
 * from shownMoney.
 */
#include "game/ui/main/ESSaleBtn.h"

#include "game/config/CommonConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/achievement/Achievement.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/DomainEvents.h"
#include "game/scene/device/AudioViewComponent.h"
#include "game/scene/effects/ParticleUtil.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {
namespace {

using economy::GameStatsType;
using framework::ScriptBehaviourExtension::SetActive;

// Null while the widget belongs to no scene or the scene has no current world; the callers then
// draw an empty pot.
production::World* CurrentWorld(const ESSaleBtn& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
}

bool PotWaits(const ESSaleBtn& self) {
    const production::World* world = CurrentWorld(self);
    return world && world->saleMoney > 0;
}

scene::SceneObject* GuideAnchor(ESSaleBtn& self) {
    uikit::Image* guide = self.View()->E_Guide();
    return guide ? &guide->Owner() : nullptr;
}

} // namespace

// With the steps 1, 5 and 10, seven sales fail 1 <= 7 < 5 and pass 5 <= 7 < 10, which gives 2; no
// sales give 0 and ten give 3. The lower bound is inclusive, the upper one is not.
int SaleBtnState(int32_t saleTimes, int32_t one, int32_t two, int32_t three) {
    if (one <= saleTimes && saleTimes < two) return 1;
    if (two <= saleTimes && saleTimes < three) return 2;
    return saleTimes >= three ? 3 : 0;
}

void ESSaleBtnSystem::RegisterUIEvent(ESSaleBtn& self) {
    if (uikit::Button* button = self.View()->E_SaleButton())
        button->OnClick().Add([widget = framework::EntityRef<ESSaleBtn>(self)] {
            // The listener holds a reference that is looked up at each click, so a click that
            // comes after the widget is gone does nothing.
            if (ESSaleBtn* live = widget.Get()) OnSale(*live);
        });
}

void ESSaleBtnSystem::ShowWindow(ESSaleBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESSaleBtnSystem::Refresh(ESSaleBtn& self) {
    ESSaleBtnViewComponent& view = *self.View();
    SetActive(view.E_SaleButton(), Flag(self, GameStatsType::HasGotMoney));
    const production::World* world = CurrentWorld(self);
    const double pot = world ? world->saleMoney : 0;
    // shownMoney starts as NaN, which is unequal to every number, so the first refresh writes the
    // text even for a pot of 0. It is updated only when a text was there to take the value.
    if (ESMoneyText* text = view.ES_MoneyText(); text && pot != self.shownMoney) {
        ESMoneyTextSystem::SetText(*text, pot);
        self.shownMoney = pot;
    }
    RefreshGuide(self);
    RefreshGuide1(self);
    RefreshState(self);
}

void ESSaleBtnSystem::RefreshGuide(ESSaleBtn& self) {
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView,
                               PotWaits(self) && !Flag(self, GameStatsType::HasClickSaleBtn), GuideAnchor(self));
}

// Takes over from the first finger: the first tap sets the flag that ends that one and allows this
// one, which then waits for money in the pot.
void ESSaleBtnSystem::RefreshGuide1(ESSaleBtn& self) {
    const bool show = PotWaits(self) && Flag(self, GameStatsType::HasClickSaleBtn) &&
                      !Flag(self, GameStatsType::HasSecondClickSaleBtn);
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView1, show, GuideAnchor(self));
}

void ESSaleBtnSystem::RefreshState(ESSaleBtn& self) {
    const production::World* world = CurrentWorld(self);
    const config::CommonConfig& common = *economy::LoadedTables().Get<config::TbCommonConfig>();
    const int state = SaleBtnState(world ? world->saleTimes : 0, common.SaleBtnStateOne, common.SaleBtnStateTwo,
                                   common.SaleBtnStateThree);
    ESSaleBtnViewComponent& view = *self.View();
    SetActive(view.E_StateOne(), state == 1);
    SetActive(view.E_StateTwo(), state == 2);
    SetActive(view.E_StateThree(), state == 3);
}

void ESSaleBtnSystem::OnSale(ESSaleBtn& self) {
    if (economy::GameStatsComponent* stats = Stats(self)) {
        // The second flag must be tested before the first is set; the other way round, the first
        // tap would set both and the second finger would never show.
        if (economy::GameStatsComponentSystem::GetBool(*stats, GameStatsType::HasClickSaleBtn))
            economy::GameStatsComponentSystem::SetBool(*stats, GameStatsType::HasSecondClickSaleBtn);
        economy::GameStatsComponentSystem::SetBool(*stats, GameStatsType::HasClickSaleBtn);
    }
    // The flags are already written here, so a tap on an empty pot still counts for the fingers.
    production::World* world = CurrentWorld(self);
    if (!world) return;
    const double collected = production::WorldSystem::ClearMoney(*world);
    // Written as a negation so that a NaN amount also ends here, as 0 does.
    if (!(collected > 0)) return;
    Refresh(self);
    framework::EntityScene* scene = self.Domain();
    if (!scene) return;
    uikit::Button* button = self.View()->E_SaleButton();
    scene::SceneObject* at = button ? &button->Owner() : nullptr;
    presentation::ParticleUtil::PlayMoneyParticle1(*scene, at);
    // Without a button the coins start from a default position.
    const scene::Vec3 from = at ? at->GetTransform().Position() : scene::Vec3{};
    UIUtil::FlyCurrency(*scene, from, 5, config::CurrencyType::Money).Forget();
    if (auto* audio = scene->GetComponent<presentation::AudioPlayerViewComponent>())
        presentation::AudioPlayerViewComponentSystem::PlayMoneySound(*audio);
    presentation::PublishFrom(*scene, production::AddMoneyCheckAchievementEvent{collected});
}

} // namespace ui
