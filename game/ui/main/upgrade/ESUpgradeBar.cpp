/*
 * Draws one producer's row in the upgrade window and carries out its buttons. ShowWindow binds the
 * producer and starts the avatar's load; Refresh does the drawing. It first gathers the producer's
 * state into an UpgradeBarState, turns that into a set of visible buttons by plain logic, and
 * passes the same result to the helpers that draw each part. Taps on upgrade and on the two ads
 * change the producer and then refresh. Those changes can reach the whole game and destroy the bar
 * or the producer, so the handlers hold both by EntityRef and test them before going on.
 */
#include "game/ui/main/upgrade/ESUpgradeBar.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/anim/SkeletonTrack.h"
#include "game/config/AdConfig.h"
#include "game/config/ProducerConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/StringFormat.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesComponent.h"
#include "game/scene/effects/ParticleUtil.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/widgets/UIButtonGroupHelper.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/upgrade/UpgradeRows.h"
#include "game/ui/main/windows/Portrait.h"

namespace ui {
namespace {

using economy::GameStatsType;
using production::Producer;
using production::ProducerSystem::CanLevelUp;

// Levels granted by one payout of the five-level ad.
constexpr int32_t kFiveLevels = 5;
// The amount handed to the gem flight when a level-up earns a star.
constexpr int32_t kStarGems = 5;

// The component is dereferenced without a check, so the producer passed in must carry one.
const economy::WrapLevelComponent& LevelOf(const Producer& producer) {
    return *producer.GetComponent<economy::WrapLevelComponent>();
}

/// The row of a per-reset list for `reset` resets: a producer reset more often than the list has rows (a
/// save from a longer list) keeps the last, and the log says so once a list (`told`).
size_t ResetRow(int32_t reset, size_t rows, std::string_view list, bool& told) {
    // A negative count is treated as zero. With 3 rows, resets 0 to 2 select their own row and
    // reset 3 selects row 2. `rows` must be at least 1, since `rows - 1` would wrap around for an
    // empty list; both callers return early in that case.
    const size_t wanted = static_cast<size_t>(std::max(reset, 0));
    if (wanted < rows) return wanted;
    if (!told) {
        told = true;
        framework::LogPrinter::Warning("reset " + std::to_string(reset) + " has no row in " + std::string(list) +
                                       "; the last row stands in");
    }
    return rows - 1;
}

// The first producer of world 1's first line: the one the tutorial levels, in whichever world it stands.
bool IsTutorialProducer(const ESUpgradeBar& self, const Producer& producer) {
    // Walks down from the scene to the first world, line and producer, and a gap at any step gives
    // false. The comparison is by configuration id, not by address, so another producer built from
    // the same row also matches.
    const framework::EntityScene* scene = self.Domain();
    const auto* worlds = scene ? scene->GetComponent<production::WorldComponent>() : nullptr;
    const production::World* world = worlds ? production::WorldComponentSystem::GetFirstChild(*worlds) : nullptr;
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    const production::ProductionLine* line =
        lines ? production::ProductionLineComponentSystem::GetFirstChild(*lines) : nullptr;
    const Producer* first = line ? production::ProducerComponentSystem::GetFirstChild(
                                       production::ProductionLineSystem::GetProducerComponent(*line))
                                 : nullptr;
    return first && first->DocData().Id == producer.DocData().Id;
}

void SetFlag(const framework::Entity& self, GameStatsType flag) {
    if (economy::GameStatsComponent* stats = Stats(self)) economy::GameStatsComponentSystem::SetBool(*stats, flag);
}

// Draws the level, the progress bar and the money button. `shown.gem` is false when the producer
// must be reset or is at its maximum; then there is no next level to buy, both money buttons are
// hidden and the progress is forced to full.
void RefreshLevelUp(ESUpgradeBar& self, const Producer& producer, const UpgradeBarButtons& shown) {
    ESUpgradeBarViewComponent& view = *self.View();
    if (ESLevelText* level = view.ES_LevelText())
        RichTextHelper::SetTextL10N(level->View()->E_LevelText(), "升级界面/等级",
                                    std::to_string(production::ProducerSystem::GetLevel(producer)));
    ESProgressBar* progress = view.ES_ProgressBarUpgrade();
    if (progress)
        ESProgressBarSystem::SetFillAmount(*progress, economy::WrapStarComponentSystem::GetProgressInInterval(
                                                          *producer.GetComponent<economy::WrapStarComponent>()));
    framework::ScriptBehaviourExtension::SetActive(view.E_Gem(), shown.gem);
    if (!shown.gem) {
        if (ESMoneyBtn* money = view.ES_MoneyBtn()) ESMoneyBtnSystem::SetActive(*money, false);
        if (ESMoneyGrayBtn* gray = view.ES_MoneyGrayBtn()) ESMoneyGrayBtnSystem::SetActive(*gray, false);
        // Overrides the interval progress set above, so a bar with no level to buy reads as full
        // whatever the star component reports.
        if (progress) ESProgressBarSystem::SetFillAmount(*progress, 1.0f);
        return;
    }
    // `shown.money` chooses between the normal and the gray button, and the cost is passed for
    // both cases.
    UIButtonGroupHelper::SetMoneyBtnActive(view.ES_MoneyBtn(), view.ES_MoneyGrayBtn(), shown.money,
                                           production::ProducerSystem::GetLevelUpCost(producer).doubleValue);
}

void RefreshIncome(ESUpgradeBar& self, const Producer& producer) {
    ESUpgradeBarViewComponent& view = *self.View();
    if (ESTimeText* time = view.ES_TimeText())
        RichTextHelper::SetTextL10N(time->View()->E_TimeText(), "升级界面/时间",
                                    SecondsPerProductText(production::ProducerIncome::GetAProductFinishTime(producer)));
    if (ESMoneyText* money = view.ES_MoneyText())
        ESMoneyTextSystem::SetText(*money, production::ProducerIncome::GetProducerIncome(producer));
}

// Applies the flags that do not depend on the money button. The cat ad is not among them: its
// offer is asked of the producer directly.
void RefreshButtons(ESUpgradeBar& self, const Producer& producer, const UpgradeBarButtons& shown) {
    ESUpgradeBarViewComponent& view = *self.View();
    if (ESResetBtn* reset = view.ES_ResetBtn()) ESResetBtnSystem::SetActive(*reset, shown.reset);
    if (ESMaxBtn* max = view.ES_MaxBtn()) ESMaxBtnSystem::SetActive(*max, shown.max);
    if (ESAdBtn* ad = view.ES_AdBtn()) {
        RichTextHelper::SetTextL10N(ad->View()->E_AdText(), "升级界面/广告按钮");
        ESAdBtnSystem::SetActive(*ad, shown.ad);
    }
    if (ESResetCondition* condition = view.ES_ResetCondition()) {
        ESResetConditionSystem::SetActive(*condition, shown.resetCondition);
        // A producer without a world shows 0 stars against the number its reset needs.
        const production::World* world = production::ProducerSystem::GetWorld(producer);
        ESResetConditionSystem::SetText(*condition, world ? production::WorldSystem::GetStar(*world) : 0,
                                        production::ProducerSystem::GetResetStar(producer));
    }
    if (ESCatAdBtn* catAd = view.ES_CatAdBtn())
        ESCatAdBtnSystem::SetActive(*catAd, production::ProducerSystem::IsCatAdOffered(producer));
}

void RefreshLeftInfo(ESUpgradeBar& self, const Producer& producer) {
    ESUpgradeBarViewComponent& view = *self.View();
    // The reset multiplier is shown as a percent figure: a value of 1.5 becomes 150. This text is
    // written even when the icon below cannot be.
    RichTextHelper::SetTextL10N(
        view.E_ResetEffectText(), "升级界面/增益信息",
        framework::StringFormat::Format("{0}", production::ProducerIncome::GetResetMulValue(producer) * 100.0));
    const framework::EntityScene* scene = self.Domain();
    const std::span<const config::DocProducerReset> rows =
        economy::LoadedTables().Get<config::TbProducerReset>().DataList();
    uikit::Image* icon = view.E_ResetIcon();
    if (!scene || !icon || rows.empty()) return;
    // Static, so the missing-row warning is logged once for all bars together, not once per bar or
    // refresh. The skin list has its own flag.
    static bool told = false;
    const config::DocProducerReset& row =
        rows[ResetRow(production::ProducerSystem::GetReset(producer), rows.size(), "TbProducerReset", told)];
    icon->SetSprite(presentation::ResourcesComponentSystem::LoadSprite(
        presentation::AssetManagementHelper::Road(*scene), row.ResetIconPath.Str()));
}

// Binds the avatar to the bar once its skeleton is loaded. The wait can outlive the bar or the
// graphic, so both are tested afterwards and `self` is not used past it.
async::Task<> LoadSkeleton(ESUpgradeBar& self) {
    const Producer* producer = self.data.Get();
    anim::SkeletonGraphic* graphic = self.View()->EG_ProducerIcon();
    if (!producer || !graphic) co_return;
    const config::DocProducer& row = producer->DocData();
    const framework::EntityRef<ESUpgradeBar> bar(self);
    const scene::Ref<anim::SkeletonGraphic> target(graphic);
    // The load starts with the first skin, or an empty name if the row lists none. RefreshSkeleton
    // then switches to the skin of the producer's reset count.
    const std::string skin = row.SkinList.empty() ? std::string() : row.SkinList[0].Str();
    co_await LoadPortrait(self, graphic, row.SkeletonDataPath.Str(), skin);
    ESUpgradeBar* live = bar.Get();
    if (!live || !target) co_return;
    live->skeletonGraphic = target;
    ESUpgradeBarSystem::RefreshSkeleton(*live);
}

// The reward for the five-level ad. The event is tracked before the levels are added, so it
// carries the level the producer had when the ad paid out: a producer at level 20 reports 20, not
// 25.
void RewardFiveLevels(Producer& producer) {
    const framework::EntityRef<Producer> alive(producer);
    offers::ADSdkWrapper::TrackCustomEvent(
        economy::LoadedTables().Get<config::TbDesignEventConfig>()->FiveLevelUpgradeAd,
        {producer.DocData().Id, production::ProducerSystem::GetLevel(producer)});
    // Each level is granted and counted towards the cat ad separately. Either step may destroy the
    // producer, so `alive` is tested between them, on each pass and again before the reappear
    // timer starts.
    for (int32_t i = 0; i < kFiveLevels && alive; ++i) {
        production::ProducerSystem::AdUpgradeLevel(producer);
        if (alive) production::ProducerSystem::CountLevelUpForCatAd(producer);
    }
    if (alive) production::ProducerSystem::StartFiveUpgradeReappear(producer);
}

/// The rewarded ad of `placement`; once it pays out, `reward` for the bar's producer and the bar refreshed.
/// The reward may come inside the call or once the ad has paid out: the bar or the producer may be gone.
void WatchAdFor(ESUpgradeBar& self, config::ConfigString config::DocAdEventConfig::*placement,
                void (*reward)(Producer&)) {
    Producer* producer = self.data.Get();
    if (!producer) return;
    // The placement is a pointer to a member of the configuration row, which lets both ad buttons
    // share this function and still read their own entry from the loaded table.
    const config::DocAdEventConfig& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    offers::ShowRewardedFor(
        self, placements.*placement,
        [bar = framework::EntityRef<ESUpgradeBar>(self), offer = framework::EntityRef<Producer>(*producer), reward] {
            if (Producer* live = offer.Get()) reward(*live);
            if (ESUpgradeBar* shown = bar.Get()) ESUpgradeBarSystem::Refresh(*shown);
        });
}

} // namespace

// Depends on nothing but `state`, so the rules can be read and checked without a bar. `gem` gates
// both money buttons, and exactly one of them is on while it holds. For a producer that must be
// reset and has the stars for it, but is not at its maximum, `gem` is false, both money flags are
// false and `reset` is true. Without the stars `reset` is false, and at the top level
// `resetCondition` is true instead.
UpgradeBarButtons UpgradeBarButtonsFor(const UpgradeBarState& state) {
    UpgradeBarButtons shown;
    shown.gem = !state.requiredReset && !state.isMax;
    shown.money = shown.gem && state.canLevelUp;
    shown.moneyGray = shown.gem && !state.canLevelUp;
    shown.reset = !state.isMax && state.canResetStar && state.requiredReset;
    shown.max = state.isMax;
    // The ad offer stands apart from the other rules and can be shown beside any of them.
    shown.ad = state.fiveUpgradeOffered;
    shown.resetCondition = state.levelMax && !state.canResetStar;
    return shown;
}

// `isMax` and `levelMax` differ: the first is the producer's own answer, the second that of its
// level component alone, and the button rules need both.
UpgradeBarState UpgradeBarStateOf(const Producer& producer) {
    namespace Producers = production::ProducerSystem;
    return {.isMax = Producers::IsMax(producer),
            .requiredReset = Producers::IsRequiredReset(producer),
            .canResetStar = Producers::CanResetStar(producer),
            .levelMax = economy::WrapLevelComponentSystem::IsMax(LevelOf(producer)),
            .canLevelUp = CanLevelUp(producer),
            .fiveUpgradeOffered = Producers::IsFiveUpgradeOffered(producer)};
}

std::string SecondsPerProductText(float seconds) {
    return framework::StringFormat::Format("{0}", economy::NumberUnitConversion::KeepDecimalPlace(seconds, 1));
}

// A button missing from the layout is skipped, so its action is simply not offered.
void ESUpgradeBarSystem::RegisterUIEvent(ESUpgradeBar& self) {
    ESUpgradeBarViewComponent& view = *self.View();
    if (ESMoneyBtn* money = view.ES_MoneyBtn()) ESMoneyBtnSystem::AddListener(*money, Bound(self, &OnUpgrade));
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAdFiveUpgrade));
    if (ESResetBtn* reset = view.ES_ResetBtn()) ESResetBtnSystem::AddListener(*reset, Bound(self, &OnOpenResetUI));
    if (ESCatAdBtn* catAd = view.ES_CatAdBtn()) ESCatAdBtnSystem::AddListener(*catAd, Bound(self, &OnCatAD));
}

// Stores the producer and starts the avatar, but does not call Refresh: the texts, buttons and
// fingers keep their content until the caller refreshes the bar. Any other kind of context leaves
// the bar bound as it was.
void ESUpgradeBarSystem::ShowWindow(ESUpgradeBar& self, framework::Entity* contextData) {
    auto* producer = ContextAs<Producer>(contextData);
    if (!producer) return;
    self.data = *producer;
    LoadSkeleton(self).Forget();
}

void ESUpgradeBarSystem::Refresh(ESUpgradeBar& self) {
    const Producer* producer = self.data.Get();
    if (!producer) return;
    ESUpgradeBarViewComponent& view = *self.View();
    // A producer that is not manually available hides its bar and ends here, so nothing below is
    // updated, the guide fingers included.
    if (!economy::FeatureGroup::IsManualAvailable(*producer)) {
        framework::ScriptBehaviourExtension::SetActiveEx(view.uiTransform, false);
        return;
    }
    framework::ScriptBehaviourExtension::SetActiveEx(view.uiTransform, true);
    // The state is read once and shared by the helpers, so the money button and the other buttons
    // agree within one refresh.
    const UpgradeBarButtons shown = UpgradeBarButtonsFor(UpgradeBarStateOf(*producer));
    RefreshLevelUp(self, *producer, shown);
    if (ESStarBar* stars = view.ES_StarBar())
        ESStarBarSystem::Refresh(*stars, production::ProducerSystem::GetStar(*producer));
    RefreshIncome(self, *producer);
    RefreshButtons(self, *producer, shown);
    RefreshSkeleton(self);
    RefreshLeftInfo(self, *producer);
    RefreshGuide(self);
    RefreshGuide1(self);
}

void ESUpgradeBarSystem::OnUpgrade(ESUpgradeBar& self) {
    // One tap records at most one of the two flags: the first tap sets the first, the next sets
    // the second, and later taps set none. This happens before the level-up and does not depend on
    // its success, so a refused purchase still moves the guide on.
    if (!Flag(self, GameStatsType::HasClickUpgradeProducerBtn)) {
        SetFlag(self, GameStatsType::HasClickUpgradeProducerBtn);
        RefreshGuide(self);
    } else if (!Flag(self, GameStatsType::HasSecondClickUpgradeProducerBtn)) {
        SetFlag(self, GameStatsType::HasSecondClickUpgradeProducerBtn);
        RefreshGuide1(self);
    }
    Producer* producer = self.data.Get();
    if (!producer) return;
    // The level-up's events reach the whole game: the bar and the producer are checked after each step.
    const framework::EntityRef<ESUpgradeBar> bar(self);
    const framework::EntityRef<Producer> alive(*producer);
    const production::LevelUpResult result = production::ProducerSystem::LevelUp(*producer);
    // `self` and `producer` may refer to destroyed objects after the level-up, so nothing below
    // may use them before this test. A refused level-up also stops here, without effects or sound.
    if (!result.levelled || !bar || !alive) return;
    production::ProducerSystem::CountLevelUpForCatAd(*producer);
    if (!bar || !alive) return;
    Refresh(self);
    // The flight, the particles and the sound come after the redraw, and the gems fly just for a
    // level that also earned a star.
    if (result.star) FlyGem(self);
    framework::EntityScene* scene = self.Domain();
    ESMoneyBtn* money = self.View()->ES_MoneyBtn();
    if (scene && money) presentation::ParticleUtil::PlayMoneyParticle3(*scene, money->View()->UITransform());
    PlayUpgradeSound(*producer);
}

void ESUpgradeBarSystem::OnAdFiveUpgrade(ESUpgradeBar& self) {
    WatchAdFor(self, &config::DocAdEventConfig::ProducerUpgradeFiveLevelAdReward, &RewardFiveLevels);
}

void ESUpgradeBarSystem::OnCatAD(ESUpgradeBar& self) {
    WatchAdFor(self, &config::DocAdEventConfig::CatAdReward, &RewardCatAd);
}

// The sound plays for the tap itself, whether or not a window opens. The need for a reset is asked
// again here, because the button reflects the state at the last refresh.
void ESUpgradeBarSystem::OnOpenResetUI(ESUpgradeBar& self) {
    Producer* producer = self.data.Get();
    if (!producer) return;
    PlayUpgradeSound(*producer);
    framework::EntityScene* scene = self.Domain();
    UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr;
    if (windows && production::ProducerSystem::IsRequiredReset(*producer))
        UIComponentSystem::ShowWindow(*windows, UIWindowId::UIProducerReset, producer).Forget();
}

// Starts the flight at the bar's own gem image and does not wait for it to end. Without a scene or
// that image there is no flight.
void ESUpgradeBarSystem::FlyGem(ESUpgradeBar& self) {
    framework::EntityScene* scene = self.Domain();
    uikit::Image* gem = self.View()->E_Gem();
    if (!scene || !gem) return;
    UIUtil::FlyCurrency(*scene, gem->Owner().GetTransform().Position(), kStarGems, config::CurrencyType::Gem).Forget();
}

void ESUpgradeBarSystem::RefreshSkeleton(ESUpgradeBar& self) {
    anim::SkeletonGraphic* graphic = self.skeletonGraphic.Get();
    const Producer* producer = self.data.Get();
    if (!graphic || !producer) return;
    const auto& skins = producer->DocData().SkinList;
    // With no skins listed the avatar keeps what it was loaded with, and ResetRow is spared an
    // empty list.
    if (skins.empty()) return;
    static bool told = false;
    // With two skins, a producer reset once gets the second, and one reset three times keeps the
    // second.
    graphic->Track().SetSkin(
        skins[ResetRow(production::ProducerSystem::GetReset(*producer), skins.size(), "the skin list", told)].Str());
}

// The finger for the first upgrade: shown on the tutorial's producer while the button has not been
// pressed and a level can be bought. It goes away while the player cannot afford or take the
// level, and comes back on a later refresh.
void ESUpgradeBarSystem::RefreshGuide(ESUpgradeBar& self) {
    const Producer* producer = self.data.Get();
    uikit::RectTransform* anchor = self.View()->EG_Guide();
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView,
                               producer && IsTutorialProducer(self, *producer) &&
                                   !Flag(self, GameStatsType::HasClickUpgradeProducerBtn) && CanLevelUp(*producer),
                               anchor ? &anchor->Owner() : nullptr);
}

// The finger for the second upgrade, which also waits until the player has closed the upgrade
// window once. It needs the first-press flag set where RefreshGuide needs it clear, so the two
// fingers, which share one anchor, are not wanted at the same time.
void ESUpgradeBarSystem::RefreshGuide1(ESUpgradeBar& self) {
    const Producer* producer = self.data.Get();
    uikit::RectTransform* anchor = self.View()->EG_Guide();
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView1,
                               producer && IsTutorialProducer(self, *producer) &&
                                   Flag(self, GameStatsType::HasClickUpgradeProducerBtn) && CanLevelUp(*producer) &&
                                   !Flag(self, GameStatsType::HasSecondClickUpgradeProducerBtn) &&
                                   Flag(self, GameStatsType::HasClickCloseUpgradeBtn),
                               anchor ? &anchor->Owner() : nullptr);
}

} // namespace ui
