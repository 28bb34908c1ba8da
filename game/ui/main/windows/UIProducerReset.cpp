/*
 * Drives the window that resets one producer. Showing it stores the producer in `data`, starts the
 * portrait loads without waiting for them and calls Refresh, which reads the model anew each time
 * and keeps nothing of its own. The pay handlers act on the producer through that reference and
 * end in OnClose, which empties it and hides the window, so whatever runs later must cope with an
 * empty `data`. A change of the gem balance sends a visible window through Refresh again.
 */
#include "game/ui/main/windows/UIProducerReset.h"

#include <string>

#include "game/config/AdConfig.h"
#include "game/config/ProducerConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/StringFormat.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/framework/widgets/UIButtonGroupHelper.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/windows/Portrait.h"

namespace ui {
namespace {

namespace ProducerSystem = production::ProducerSystem;

constexpr std::string_view kStageKey = "生产者重置/当前重置等级";
constexpr std::string_view kNextStageKey = "生产者重置/下个重置等级";
constexpr std::string_view kMultiplierKey = "生产者重置/收益倍数";
constexpr std::string_view kAdCaptionKey = "生产者重置/广告按钮";

UIProducerResetViewComponent& ViewOf(const UIProducerReset& self) {
    return *self.GetComponent<UIProducerResetViewComponent>();
}

// One flag covers every kind of problem: once a missing row is logged, a missing skin in the same
// window entity stays silent. Nothing here clears the flag, so showing the window again does not
// log again.
void Report(UIProducerReset& self, const std::string& problem) {
    if (self.reportedMissingStage) return;
    self.reportedMissingStage = true;
    framework::LogPrinter::Error("producer reset window: " + problem);
}

// Content with fewer stages than the producer reaches shows its last stage rather than nothing.
const config::DocProducerReset* StageRow(UIProducerReset& self, int32_t stage) {
    const auto& rows = economy::LoadedTables().Get<config::TbProducerReset>();
    // Rows are keyed by the stage the reset leads to: a producer at stage 0 reads row 1.
    if (const config::DocProducerReset* row = rows.GetOrDefault(stage + 1)) return row;
    // Tested before the fallback below, because back() needs at least one row.
    if (rows.DataList().empty()) {
        Report(self, "no reset rows at all");
        return nullptr;
    }
    Report(self, "no reset row " + std::to_string(stage + 1) + "; the last one stands in");
    return &rows.DataList().back();
}

// Skins are indexed by the stage itself, counted from zero, unlike the reset rows. With three
// skins, stage 2 takes the last one and stage 3 is reported and takes the last one again. Without
// skins the name is empty.
std::string StageSkin(UIProducerReset& self, const config::DocProducer& row, int32_t stage) {
    if (row.SkinList.empty()) {
        Report(self, "producer " + std::to_string(row.Id) + " has no skins");
        return {};
    }
    if (stage >= 0 && static_cast<size_t>(stage) < row.SkinList.size())
        return row.SkinList[static_cast<size_t>(stage)].Str();
    Report(self, "producer " + std::to_string(row.Id) + " has no skin for stage " + std::to_string(stage) +
                     "; the last one stands in");
    return row.SkinList[row.SkinList.size() - 1].Str();
}

// The bare number, with no percent sign added here: 1.5 becomes 150.
std::string Percent(double multiplier) {
    return framework::StringFormat::Format("{0}", multiplier * 100);
}

// Needs all three: a reset possible now, stage 0, and the producer with config id 1. When one
// fails, Refresh goes on to the ad or the gems.
bool IsFreeFirstReset(const production::Producer& producer) {
    return ProducerSystem::CanReset(producer) && ProducerSystem::GetReset(producer) == 0 && producer.DocData().Id == 1;
}

// A coroutine nobody awaits, so the window may be gone when it resumes; it therefore holds an
// EntityRef and leaves `self` alone after the first wait. The portraits load one after the other,
// the current stage first.
async::Task<> LoadStages(UIProducerReset& self) {
    const framework::EntityRef<UIProducerReset> window(self);
    const production::Producer* producer = self.data.Get();
    framework::EntityScene* scene = self.Domain();
    if (!producer || !scene) co_return;
    const int32_t stage = ProducerSystem::GetReset(*producer);
    const config::DocProducer& row = producer->DocData();
    UIProducerResetViewComponent& view = ViewOf(self);
    const config::DocProducerReset* reset = StageRow(self, stage);
    // Without a reset row the icon keeps whatever it showed before.
    if (uikit::Image* icon = view.E_ResetImage(); icon && reset)
        icon->SetSprite(presentation::ResourcesComponentSystem::LoadSprite(
            presentation::AssetManagementHelper::Road(*scene), reset->ResetIconPath.View()));
    const std::string path = row.SkeletonDataPath.Str();
    co_await LoadPortrait(self, view.EG_StageIcon(), path, StageSkin(self, row, stage));
    // Window and view are both looked up again after the wait. On the last skin both portraits
    // look alike: with three skins and stage 2, the next stage 3 falls back to skin index 2.
    if (UIProducerReset* live = window.Get())
        co_await LoadPortrait(*live, ViewOf(*live).EG_NextStageIcon(), path, StageSkin(*live, row, stage + 1));
}

} // namespace

// Each button is bound only if the layout has it. The gray gem button gets no handler of this
// window, so OnGem is reached through the gem button alone.
void UIProducerResetSystem::RegisterUIEvent(UIProducerReset& self) {
    UIProducerResetViewComponent& view = ViewOf(self);
    if (ESCloseBtn* close = view.ES_CloseBtn()) ESCloseBtnSystem::RegisterUIEvent(*close);
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAd));
    if (ESGemBtn* gem = view.ES_GemBtn()) ESGemBtnSystem::AddListener(*gem, Bound(self, &OnGem));
    if (ESGemGrayBtn* gray = view.ES_GemGrayBtn()) ESGemGrayBtnSystem::RegisterUIEvent(*gray);
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
}

async::Task<> UIProducerResetSystem::ShowWindowAsync(UIProducerReset& self, framework::Entity* contextData) {
    // Bound before the context is looked at, so the window can be closed even when no producer
    // came with it.
    if (ESCloseBtn* close = ViewOf(self).ES_CloseBtn())
        ESCloseBtnSystem::ShowWindow(*close, self.GetParent<UIWindow>());
    auto* producer = ContextAs<production::Producer>(contextData);
    if (!producer) co_return;
    self.data = *producer;
    // Both calls read `data`, so it has to be set by now. The load is not awaited: texts and
    // buttons need not wait for the portraits.
    LoadSkeletons(self);
    Refresh(self);
}

void UIProducerResetSystem::Refresh(UIProducerReset& self) {
    const production::Producer* producer = self.data.Get();
    const production::World* world = producer ? ProducerSystem::GetWorld(*producer) : nullptr;
    if (!producer || !world) return;
    UIProducerResetViewComponent& view = ViewOf(self);
    const int32_t stage = ProducerSystem::GetReset(*producer);
    RichTextHelper::SetTextL10N(view.E_StageText(), kStageKey, std::to_string(stage));
    // Widened before the addition, so the largest int32_t stage cannot overflow.
    RichTextHelper::SetTextL10N(view.E_NextStageText(), kNextStageKey, std::to_string(int64_t{stage} + 1));
    // Both multipliers come from the same terms, so the two percentages describe the same moment.
    const economy::ProducerIncomeTerms terms = production::ProducerIncome::DescribeProducer(*world, *producer);
    const economy::NumericalCalculationComponent& numbers = economy::NumericalCalculationComponent::Required();
    RichTextHelper::SetTextL10N(
        view.E_StageEffectText(), kMultiplierKey,
        Percent(economy::NumericalCalculationComponentProducerSystem::GetProducerResetMulValue(numbers, terms)));
    RichTextHelper::SetTextL10N(
        view.E_NextStageEffectText(), kMultiplierKey,
        Percent(economy::NumericalCalculationComponentProducerSystem::GetProducerNextResetMulValue(numbers, terms)));

    // The caption first: showing the ad button puts the ticket's caption over it while a ticket can pay.
    ESAdBtn* ad = view.ES_AdBtn();
    if (ad) RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kAdCaptionKey);
    ESGetBtn* get = view.ES_GetBtn();
    ESGemBtn* gem = view.ES_GemBtn();
    ESGemGrayBtn* gray = view.ES_GemGrayBtn();
    // The arguments are positional; the nulls fill the slots for which this window hands over no
    // button.
    const auto group = [&](EUIButtonGroupPattern pattern) {
        UIButtonGroupHelper::SetGroupPattern(pattern, get, nullptr, nullptr, gem, gray, ad, nullptr, nullptr);
    };
    // The order decides. Producer 1 at stage 0 gets the free button even while ads are enabled; at
    // stage 1 it falls through to the ad, or to the gems when ads are off.
    if (IsFreeFirstReset(*producer)) {
        group(EUIButtonGroupPattern::Get);
    } else if (offers::IsRewardAdEnable(self)) {
        group(EUIButtonGroupPattern::Ad);
    } else {
        group(EUIButtonGroupPattern::Gem);
        // The gem pattern does not settle which twin shows; CanReset does, so this follows the
        // pattern.
        UIButtonGroupHelper::SetGemBtnActive(gem, gray, ProducerSystem::CanReset(*producer),
                                             ProducerSystem::GetResetCost(*producer).value);
    }
}

void UIProducerResetSystem::LoadSkeletons(UIProducerReset& self) {
    LoadStages(self).Forget();
}

// Makes the same Reset call as OnGem and passes no kind of payment, so what the reset costs is
// settled in the model and not by the button tapped.
void UIProducerResetSystem::OnGet(UIProducerReset& self) {
    if (production::Producer* producer = self.data.Get()) ProducerSystem::Reset(*producer);
    OnClose(self);
}

void UIProducerResetSystem::OnGem(UIProducerReset& self) {
    if (production::Producer* producer = self.data.Get()) ProducerSystem::Reset(*producer);
    OnClose(self);
}

// The reset is left to the callback. It captures the producer itself and does not read `data`,
// which may be empty or hold another producer by the time the ad ends.
void UIProducerResetSystem::OnAd(UIProducerReset& self) {
    production::Producer* producer = self.data.Get();
    if (!producer) return;
    const config::DocAdEventConfig& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    // The reward may come inside the call or once the ad is over; the reset itself has no checks, so a
    // window left open past the producer's last reset, or a reset paid otherwise meanwhile, resets nothing.
    offers::ShowRewardedFor(self, placements.ProducerResetReward.View(),
                            [window = framework::EntityRef<UIProducerReset>(self),
                             target = framework::EntityRef<production::Producer>(*producer)] {
                                // Producer and window are resolved separately: the reset still
                                // happens when the window is gone, and the window still closes
                                // when the reset is not due.
                                production::Producer* live = target.Get();
                                if (live && ProducerSystem::IsRequiredReset(*live)) ProducerSystem::DoReset(*live);
                                if (UIProducerReset* shown = window.Get()) OnClose(*shown);
                            });
}

// `data` is emptied first, even without a scene to hide the window in, so a second tap on a pay
// button finds no producer and resets nothing.
void UIProducerResetSystem::OnClose(UIProducerReset& self) {
    self.data = {};
    framework::EntityScene* scene = self.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::HideWindow(*windows, UIProducerReset::kWindowId);
}

void UIProducerResetEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIProducerReset>()) UIProducerResetSystem::RegisterUIEvent(*window);
}

async::Task<> UIProducerResetEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (auto* window = uiWindow.GetComponent<UIProducerReset>())
        co_await UIProducerResetSystem::ShowWindowAsync(*window, contextData);
}

async::Task<> DiamondRefreshEventUIProducerResetRefresh::Run(framework::EntityScene& scene, economy::GemRefreshEvent) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    // The close button hides the window with `data` still set, so visibility has to be asked for
    // here; `data` alone would let a hidden window refresh.
    if (windows && UIComponentSystem::IsWindowInVisible(*windows, UIProducerReset::kWindowId))
        if (auto* window = UIComponentSystem::GetWindow<UIProducerReset>(*windows))
            UIProducerResetSystem::Refresh(*window);
    co_return;
}

} // namespace ui
