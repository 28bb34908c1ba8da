/*
 * Keeps the gifter panel in step with the current world's live gifts. ShowWindow sets visibility
 * and draws avatars; from then on the update system writes the ring and money each frame and
 * redraws avatars when its clock runs out. Whether the action runs is read from the gifts' timer
 * at each use and not stored here, so Refresh must be called again when the action starts or stops
 * to switch the ring and money background.
 */
#include "game/ui/live/ESLiveGiftRank.h"

#include <stdexcept>

#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/ui/live/LiveSupport.h"
#include "game/ui/live/backpack/WindowSupport.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

// A timer entity alone is not enough: it may exist with nothing running on it.
bool ActionRuns(const production::LiveGiftComponent& gifts) {
    const economy::WrapRepeatedRestTimer* timer = gifts.actionTimer.Get();
    return timer && economy::WrapRepeatedRestTimerSystem::HasTimer(*timer);
}

// A failed renewal leaves the avatars it already set.
void RenewAvatars(ESLiveGiftRank& self, bool numberOne) {
    // Errors are logged and end here, so a failed avatar does not break off the frame update that
    // asked for it.
    try {
        ESLiveGiftRankViewComponent& view = *self.View();
        SetSprite(self, view.E_RankThree(), ESLiveGiftRankSystem::RandomIconPath(self));
        SetSprite(self, view.E_RankTwo(), ESLiveGiftRankSystem::RandomIconPath(self));
        if (numberOne) SetSprite(self, view.E_Icon(), ESLiveGiftRankSystem::RandomIconPath(self));
    } catch (const std::exception& e) {
        framework::LogPrinter::Error(e.what());
    }
}

} // namespace

void ESLiveGiftRankSystem::ShowWindow(ESLiveGiftRank& self, framework::Entity*) {
    Refresh(self);
    RandomItem(self);
}

void ESLiveGiftRankSystem::Refresh(ESLiveGiftRank& self) {
    const production::LiveGiftComponent* gifts = CurrentLiveGifts(self);
    const bool shown = LiveGiftsOpen(gifts);
    SetActiveEx(self.View()->uiTransform, shown);
    if (!shown) return;
    const bool running = ActionRuns(*gifts);
    SetActive(self.View()->E_No1Circle(), running);
    SetActive(self.View()->E_No1Bg(), running);
}

void ESLiveGiftRankSystem::RandomItem(ESLiveGiftRank& self) {
    RenewAvatars(self, true);
}

void ESLiveGiftRankSystem::RefreshItem(ESLiveGiftRank& self) {
    const production::LiveGiftComponent* gifts = CurrentLiveGifts(self);
    // With no gifts at hand, the action counts as not running and all three avatars change.
    RenewAvatars(self, !gifts || !ActionRuns(*gifts));
}

void ESLiveGiftRankSystem::RefreshTimeText(ESLiveGiftRank& self) {
    const production::LiveGiftComponent* gifts = CurrentLiveGifts(self);
    if (!gifts) return;
    ESLiveGiftRankViewComponent& view = *self.View();
    if (uikit::Image* ring = view.E_No1Circle()) {
        const economy::WrapRepeatedRestTimer* timer = gifts->actionTimer.Get();
        // The ring is the complement of the timer's progress: progress 0.25 fills 0.75 of it.
        // Without a timer the ring is full.
        ring->SetFillAmount(1.0f - (timer ? economy::WrapRepeatedRestTimerSystem::GetProgress(*timer) : 0.0f));
    }
    uikit::Text* money = view.E_MoneyNum();
    // shownMoney starts empty, and an empty optional equals no number, so the first pass writes
    // the text even for a sum of 0.
    if (!money || self.shownMoney == gifts->no1SendMoney) return;
    self.shownMoney = gifts->no1SendMoney;
    money->SetText(economy::NumberUnitConversion::ToUnit(gifts->no1SendMoney, 1000, 3));
}

std::string_view ESLiveGiftRankSystem::RandomIconPath(const ESLiveGiftRank&) {
    return RandomSender().SenderIconPath.View();
}

void ESLiveGiftRankUpdateSystem::Update(ESLiveGiftRank& self) {
    ESLiveGiftRankSystem::RefreshTimeText(self);
    self.curTime += framework::EngineFrame::DeltaTime();
    if (self.curTime < self.randomInterval) return;
    // Restarts from zero instead of subtracting the interval, so time beyond it is dropped: a
    // clock at 30.02 goes back to 0, not 0.02.
    self.curTime = 0;
    ESLiveGiftRankSystem::RefreshItem(self);
}

} // namespace ui
