/*
 * Shows the current world's likes on the panel and turns screen taps into new ones. A counted tap
 * passes from OnCombo through the area check and CheckCombo to the model's AddLike, and then to
 * TapEmoji for the pictures. The emoji coroutines run detached: they borrow objects from the
 * scene's pool and hand them back after a scaled wait, testing their references again because
 * things may have gone meanwhile. The combo keeps its own clock, advanced by Update and zeroed by
 * each counted tap.
 */
#include "game/ui/live/LiveLikes.h"

#include <stdexcept>
#include <string>

#include "game/config/CommonConfig.h"
#include "game/config/LiveConfig.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/EntityScene.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/StringFormat.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/scene/assets/ScaledGameTimer.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/live/LiveSupport.h"
#include "game/ui/live/backpack/WindowSupport.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {
namespace {

namespace Pool = presentation::SceneObjectPoolContainerSystem;
using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

constexpr std::string_view kPerMinuteKey = "点赞界面/直播每分钟增加点赞";
constexpr std::string_view kTotalKey = "点赞界面/总点赞";
constexpr double kWaveIntervalMs = 200;
constexpr double kWaveEmojiShownMs = 1000;
constexpr double kTapEmojiShownMs = 700;
constexpr int32_t kHundred = 100;
// The first combo takes its start value from the initializer of hundredCount in the header and
// later ones take it from here through Reset, so the two must stay equal.
constexpr int32_t kFirstHundreds = 2;

presentation::SceneObjectPoolContainer& PoolOf(const framework::Entity& self) {
    const framework::EntityScene* scene = self.Domain();
    auto* pool = scene ? scene->GetComponent<presentation::SceneObjectPoolContainer>() : nullptr;
    if (!pool) throw std::logic_error("the like emoji need the scene's object pool");
    return *pool;
}

// An empty table throws before a row is drawn. The indexing relies on RandomNumber leaving out its
// upper bound: with 5 rows the index has to stay within 0 to 4.
std::string EmojiPath() {
    const auto rows = economy::LoadedTables().Get<config::TbEmoji>().DataList();
    if (rows.empty()) throw std::runtime_error("TbEmoji has no rows: no like emoji to show");
    return rows[static_cast<size_t>(framework::RandomGenerator::RandomNumber(0, static_cast<int32_t>(rows.size())))]
        .Emoji.Str();
}

async::Task<> Wait(double ms, async::CancellationToken token = async::CancellationToken::None()) {
    co_await framework::ScaleTimerComponentSystem::WaitAsync(presentation::ScaledGameTimer(), ms, token);
}

// The panel is dereferenced only before the first await, right after Wave has tested it. From then
// on the coroutine works with the pool, the emoji and the token alone.
async::Task<> WaveEmoji(framework::EntityRef<ESLiveLike> panel, async::CancellationToken token) {
    const uikit::Image* icon = panel->View()->E_Icon();
    if (!icon) throw std::runtime_error("the like panel has no E_liveLikeBtn/E_Icon");
    const framework::EntityRef<presentation::SceneObjectPoolContainer> pool(PoolOf(*panel));
    scene::SceneObject* fetched = co_await Pool::FetchAsync(*pool, EmojiPath(), &icon->Owner());
    const scene::ObjectRef emoji(fetched);
    co_await Wait(kWaveEmojiShownMs, token);
    if (!token.IsCancelled() && pool && emoji) Pool::Recycle(*pool, emoji.Get());
}

// WaveEmoji is not awaited, so the pictures overlap: with a count of 3 they start at about 0, 200
// and 400 ms, while each stays for 1000 ms. Token and panel are tested again on each pass because
// either can change during the wait. A count of zero or less shows nothing.
async::Task<> Wave(framework::EntityRef<ESLiveLike> panel, int32_t count, async::CancellationToken token) {
    for (int32_t i = 0; i < count && !token.IsCancelled() && panel; ++i) {
        WaveEmoji(panel, token).Forget();
        co_await Wait(kWaveIntervalMs, token);
    }
}

// The tap's emoji where the finger landed, and one rising over the main window's live area.
async::Task<> TapEmoji(framework::EntityRef<ESLikeCombo> combo, uikit::Vec2 screenPosition) {
    // This comes before the checks below, so the main window's effect still starts when one of
    // them throws.
    if (UIMain* main = GetMainWindow(*combo)) UIMainSystem::CreateLiveLikeEffect(*main, 1);
    const uikit::RectTransform* area = combo->View()->EG_ComboEmoji();
    const framework::EntityScene* scene = combo->Domain();
    if (!area || !scene) throw std::runtime_error("the tap combo has no EG_ComboEmoji");
    uikit::Vec2 local;
    if (!UIUtil::ScreenPointToLocalPointInRectangle(*scene, screenPosition, local))
        throw std::logic_error("the tap emoji needs the Normal layer");
    const framework::EntityRef<presentation::SceneObjectPoolContainer> pool(PoolOf(*combo));
    scene::SceneObject* fetched = co_await Pool::FetchAsync(*pool, EmojiPath(), &area->Owner());
    const scene::ObjectRef emoji(fetched);
    if (auto* rect = emoji ? emoji->GetTransformAs<uikit::RectTransform>() : nullptr) rect->SetAnchoredPosition(local);
    // No token is passed here, so the emoji does not depend on the combo's life: it goes back
    // after 700 ms as long as the pool and the object still exist.
    co_await Wait(kTapEmojiShownMs);
    if (pool && emoji) Pool::Recycle(*pool, emoji.Get());
}

const config::CommonConfig& Common() {
    return *economy::LoadedTables().Get<config::TbCommonConfig>();
}

void SetText(uikit::Text* text, std::string_view value) {
    if (text) text->SetText(std::string(value));
}

} // namespace

// The like component comes as a reference, so null here means that there is no current live
// stream. Callers have to test for it.
production::LiveLikeComponent* CurrentLiveLikes(const framework::Entity& widget) {
    const production::LiveComponent* live = CurrentLive(widget);
    return live ? &production::LiveComponentSystem::GetLiveLikeComponent(*live) : nullptr;
}

// -- The like panel --------------------------------------------------------------------------------------------

void ESLiveLikeSystem::RegisterUIEvent(ESLiveLike& self) {
    AddClick(self, self.View()->E_liveLikeBtn(), &OnLiveLike);
}

void ESLiveLikeSystem::ShowWindow(ESLiveLike& self, framework::Entity*) {
    Refresh(self);
}

void ESLiveLikeSystem::Refresh(ESLiveLike& self) {
    const production::LiveLikeComponent* likes = CurrentLiveLikes(self);
    // One pointer decides both whether the panel shows and what it shows. It is null without a
    // stream, while the likes are locked or not yet acknowledged, and when no level is collecting.
    const production::LiveLike* top =
        likes && likes->isUnlock && production::LiveLikeComponentSystem::IsManualAvailable(*likes)
            ? production::LiveLikeComponentSystem::GetTopLiveLike(*likes)
            : nullptr;
    // The visibility is set before the early return; otherwise a panel already on screen would
    // stay there with old values.
    SetActiveEx(self.View()->uiTransform, top != nullptr);
    if (!top) return;
    ESLiveLikeViewComponent& view = *self.View();
    const config::DocLiveLike& row = top->DocData();
    SetText(view.E_Level(), std::to_string(row.Id));
    if (ESProgressBar* bar = view.ES_ProgressBar_Like())
        ESProgressBarSystem::SetFillAmount(*bar, production::LiveLikeSystem::GetProgress(*top));
    RichTextHelper::SetTextL10N(view.E_PerMinLikeNum(), kPerMinuteKey,
                                std::to_string(production::LiveLikeComponentSystem::GetTotalPerMinLike(*likes)));
    RichTextHelper::SetTextL10N(
        view.E_LikeNum(), kTotalKey,
        economy::NumberUnitConversion::ToUnit(production::LiveLikeComponentSystem::GetTotalLikes(*likes), 1000, 3));
    SetText(view.E_PriseNum(), framework::StringFormat::Format("{0}", row.RewardValue));
    SetActive(view.E_RedDot(), production::LiveLikeComponentSystem::HasRedDot(*likes));
}

void ESLiveLikeSystem::OnLiveLike(ESLiveLike& self) {
    OpenWindow(self, UIWindowId::UILiveLikes, CurrentLiveLikes(self));
}

void ESLiveLikeSystem::LikeEffect(ESLiveLike& self, int32_t count) {
    // A token from None() cannot be cancelled, so the first wave swaps it for a real one. Later
    // waves share that token; a new one for each wave would put the earlier waves out of Destroy's
    // reach.
    if (!self.cancellation.CanBeCancelled()) self.cancellation = async::CancellationToken();
    Wave(self, count, self.cancellation).Forget();
}

void ESLiveLikeDestroySystem::Destroy(ESLiveLike& self) {
    if (self.cancellation.CanBeCancelled() && !self.cancellation.IsCancelled()) self.cancellation.Cancel();
}

// -- The tap combo ---------------------------------------------------------------------------------------------

bool InComboBand(std::span<const float> band, float height, float y) {
    // The size is tested first so that a shorter band is not read past its end. With a band of
    // 0.25 to 0.75 and a height of 1000, y = 251 and y = 749 are inside, while 250 and 750 are
    // not.
    return band.size() == 2 && band[0] * height < y && y < band[1] * height;
}

void ESLikeComboSystem::OnCombo(ESLikeCombo& self, uikit::Vec2 screenPosition) {
    production::LiveLikeComponent* likes = CurrentLiveLikes(self);
    if (!likes || !likes->isUnlock || !ClickableArea(self, screenPosition)) return;
    // The clock already stands at 0 here, from the initializer or from Reset, so the interval runs
    // from this arming tap. With an interval of 1 second, taps at 0, 0.8 and 1.6 seconds form one
    // combo that counts two taps, since each counted tap zeroes the clock again.
    if (!self.startCombo) {
        self.startCombo = true;
        return;
    }
    self.currentTime = 0;
    CheckCombo(self, screenPosition);
    // With no collecting level the tap adds no like, yet it still counts towards the combo and
    // shows its emoji.
    if (production::LiveLike* top = production::LiveLikeComponentSystem::GetTopLiveLike(*likes))
        production::LiveLikeSystem::AddLike(*top, 1);
    TapEmoji(self, screenPosition).Forget();
}

bool ESLikeComboSystem::ClickableArea(const ESLikeCombo&, uikit::Vec2 screenPosition) {
    uikit::UiSystem& ui = presentation::SceneGlobal::Instance()->Engine().Ui();
    // A finger on a clickable control belongs to that control; without this test, pressing a
    // button inside the band would also feed the combo.
    if (ui.HitTest(screenPosition).clickTarget) return false;
    return InComboBand(Common().ComboArea, ui.ScreenSize().y, screenPosition.y);
}

void ESLikeComboSystem::CheckCombo(ESLikeCombo& self, uikit::Vec2 screenPosition) {
    ++self.comboCount;
    const auto& milestones = Common().ComboList;
    int32_t reached = 0;
    // The list is used up first, then the hundreds take over. With a list of 10 and 50, the 10th
    // and 50th counted taps pop up and index becomes 2, the list's size; the next popups come at
    // 200 and 300, because hundredCount starts at 2.
    if (static_cast<size_t>(self.index) < milestones.size()) {
        if (self.comboCount >= milestones[static_cast<size_t>(self.index)]) {
            reached = milestones[static_cast<size_t>(self.index)];
            ++self.index;
        }
    } else if (self.comboCount >= self.hundredCount * kHundred) {
        reached = self.hundredCount * kHundred;
        ++self.hundredCount;
    }
    const uikit::RectTransform* texts = self.View()->EG_ComboText();
    framework::EntityScene* scene = self.Domain();
    // The counters have already moved on by now, so a milestone that cannot be shown is passed
    // over and not tried again.
    if (reached == 0 || !texts || !scene) return;
    UIUtil::PopupComboText(*scene, texts->Owner(), reached, screenPosition).Forget();
}

// The progress fields have to be reset together: an index left behind would skip the first
// milestones of the next combo. comboInterval stays, as only Awake reads it from the
// configuration.
void ESLikeComboSystem::Reset(ESLikeCombo& self) {
    self.startCombo = false;
    self.currentTime = 0;
    self.index = 0;
    self.comboCount = 0;
    self.hundredCount = kFirstHundreds;
}

void ESLikeComboAwakeSystem::Awake(ESLikeCombo& self) {
    self.comboInterval = Common().ComboInterval;
}

// An unarmed combo has no running clock. A gap exactly as long as the interval already ends the
// combo, and the next tap then only arms a new one.
void ESLikeComboUpdateSystem::Update(ESLikeCombo& self) {
    if (!self.startCombo) return;
    self.currentTime += framework::EngineFrame::DeltaTime();
    if (self.currentTime >= self.comboInterval) ESLikeComboSystem::Reset(self);
}

} // namespace ui
