/*
 * Runs the main window's research button and the reminder that follows it. The button appears once
 * research is active and a first upgrade has been within reach, and its first click is recorded in
 * a flag that the reminder also needs. The reminder alternates between hidden while its timer
 * counts and visible when the timer has fired; opening research restarts the count.
 */
#include "game/ui/live/research/ResearchButtons.h"

#include <string>

#include "game/framework/EntityScene.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/research/ResearchSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/live/backpack/WindowSupport.h"
#include "game/ui/live/research/ResearchSupport.h"
#include "game/ui/main/UIMain.h"

namespace ui {
namespace {

using economy::GameStatsType;
using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

scene::SceneObject* NodeOf(uikit::Image* image) {
    return image ? &image->Owner() : nullptr;
}

} // namespace

void ESResearchBtnSystem::RegisterUIEvent(ESResearchBtn& self) {
    // The listener holds a reference that is resolved at click time, so a click after the widget
    // is gone does nothing.
    if (uikit::Button* button = self.View()->E_ResearchButton())
        button->OnClick().Add([widget = framework::EntityRef<ESResearchBtn>(self)] {
            if (ESResearchBtn* live = widget.Get()) OnResearch(*live).Forget();
        });
}

void ESResearchBtnSystem::ShowWindow(ESResearchBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESResearchBtnSystem::Refresh(ESResearchBtn& self) {
    ESResearchBtnViewComponent& view = *self.View();
    const production::ResearchComponent* research = research::CurrentResearch(self);
    // Must come first: the code below dereferences `research`, and this check is what turns away a
    // missing component.
    if (!research::IsResearchActive(research)) {
        SetActiveEx(view.uiTransform, false);
        return;
    }
    const production::ResearchPage* page =
        production::ResearchComponentSystem::GetPage(*research, static_cast<int32_t>(config::ResearchPageType::One));
    // The flag is set here and not cleared by this code, so the button stays visible after the
    // money that made the first upgrade possible is spent.
    if (page && production::ResearchPageSystem::IsFirstChildCanLevelUp(*page))
        research::SetFlag(self, GameStatsType::HasMoneyUpgradeResearch);
    if (!research::Flag(self, GameStatsType::HasMoneyUpgradeResearch)) {
        SetActiveEx(view.uiTransform, false);
        return;
    }
    SetActiveEx(view.uiTransform, true);
    const int32_t count = production::ResearchComponentSystem::GetTotalRedDotCount(*research);
    // With a count of 3 the dot shows "3"; with 0 it is hidden and its old text is left alone.
    SetActive(view.E_ResearchRedDotImage(), count > 0);
    if (uikit::Text* text = view.E_ResearchRedDotText(); text && count > 0) text->SetText(std::to_string(count));
    RefreshGuide(self);
}

// The finger points at the button until the first click. OnResearch sets the flag and then calls
// Refresh, which leads back here and takes the finger away.
void ESResearchBtnSystem::RefreshGuide(ESResearchBtn& self) {
    const bool show = !research::Flag(self, GameStatsType::HasClickResearchBtn) &&
                      research::IsResearchActive(research::CurrentResearch(self));
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView, show, NodeOf(self.View()->E_Guide()));
}

async::Task<> ESResearchBtnSystem::OnResearch(ESResearchBtn& self) {
    if (!research::Flag(self, GameStatsType::HasClickResearchBtn)) {
        research::SetFlag(self, GameStatsType::HasClickResearchBtn);
        Refresh(self);
    }
    // Opening research counts as a reminder answered, so the tip hides and waits a full period
    // again.
    RestartResearchTip(self);
    framework::EntityScene* scene = self.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        co_await UIComponentSystem::ShowWindow(*windows, UIWindowId::UIResearch, nullptr);
}

void ESResearchTipBtnSystem::RegisterUIEvent(ESResearchTipBtn& self) {
    // Start, Stop and Refresh all work on this timer, so registration has to come before
    // ShowWindow; without it no count would ever begin.
    self.timer = economy::WrapRepeatedTimerFactory::NewChild(self);
    AddClick(self, self.View()->E_ResearchTipBtn(), &OnBtn);
}

void ESResearchTipBtnSystem::ShowWindow(ESResearchTipBtn& self, framework::Entity*) {
    // Needed even though Start refreshes too, because Start returns early when there is nothing to
    // remind of, and the tip must then be hidden.
    Refresh(self);
    Start(self);
}

// The active check also guards the dereference after it. Once every research item is at its
// maximum, no reminder is started or shown.
bool ESResearchTipBtnSystem::CanStart(const ESResearchTipBtn& self) {
    const production::ResearchComponent* research = research::CurrentResearch(self);
    return research::IsResearchActive(research) &&
           !production::ResearchComponentSystem::IsAllResearchItemMax(*research);
}

void ESResearchTipBtnSystem::Refresh(ESResearchTipBtn& self) {
    const economy::WrapRepeatedTimer* timer = self.timer.Get();
    const bool counting = timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
    // All three must hold: the player has opened research before, something is left to research,
    // and no count is running.
    SetActiveEx(self.View()->uiTransform,
                research::Flag(self, economy::GameStatsType::HasClickResearchBtn) && CanStart(self) && !counting);
}

void ESResearchTipBtnSystem::Start(ESResearchTipBtn& self) {
    if (!CanStart(self)) return;
    if (economy::WrapRepeatedTimer* timer = self.timer.Get())
        economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::ESResearchTipTimer, kPeriod);
    // The timer is running now, so this refresh hides the tip until the period ends.
    Refresh(self);
}

void ESResearchTipBtnSystem::Stop(ESResearchTipBtn& self) {
    if (economy::WrapRepeatedTimer* timer = self.timer.Get()) economy::WrapRepeatedTimerSystem::Stop(*timer);
    Refresh(self);
}

void ESResearchTipBtnSystem::ReStart(ESResearchTipBtn& self) {
    if (!CanStart(self)) return;
    // Ends the current count before a new one starts. Stop may show the tip for a moment, and the
    // refresh in Start hides it again.
    Stop(self);
    Start(self);
}

void ESResearchTipBtnSystem::OnBtn(ESResearchTipBtn& self) {
    OpenWindow(self, UIWindowId::UIGuideResearch, nullptr);
}

// The timer's end is what brings the tip up: Stop leaves no timer running, and its refresh then
// finds the way free.
void ESResearchTipBtnTimer::Run(ESResearchTipBtn* self) {
    if (self) ESResearchTipBtnSystem::Stop(*self);
}

void RestartResearchTip(UIWindow& mainWindow) {
    UIMain* main = mainWindow.GetComponent<UIMain>();
    UIMainViewComponent* view = main ? main->GetComponent<UIMainViewComponent>() : nullptr;
    // The slot yields a plain entity, or null while the tip isn't hosted, so its type is checked
    // before the cast.
    framework::Entity* tip = view ? view->Hosted(MainSlot::ResearchTipBtn) : nullptr;
    if (tip && framework::IsA<ESResearchTipBtn>(*tip))
        ESResearchTipBtnSystem::ReStart(static_cast<ESResearchTipBtn&>(*tip));
}

// Finds the main window through the entity's scene, for callers that don't have it at hand. If the
// scene, its windows or the main window is missing, nothing is restarted.
void RestartResearchTip(const framework::Entity& from) {
    const framework::EntityScene* scene = from.Domain();
    const UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr;
    if (UIWindow* main = windows ? UIComponentSystem::GetWindow(*windows, UIWindowId::UIMain) : nullptr)
        RestartResearchTip(*main);
}

} // namespace ui
