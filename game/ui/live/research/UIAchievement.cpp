/*
 * Runs the achievement button and the window behind it. Opening the window stores the current
 * world, rebuilds that world's display list and makes one row entity per entry; the scroll view
 * then asks for cells by index, and RenderCell binds the row of that index to the cell and fills
 * it. Rows and list entries are matched by index alone, so both have to be rebuilt together, as
 * RefreshItems does. A claim runs from the row's get button into the model and back into that
 * row's buttons.
 */
#include "game/ui/live/research/UIAchievement.h"

#include <string>

#include "game/economy/NumberUnitConversion.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/backpack/WindowSupport.h"
#include "game/ui/live/research/ResearchSupport.h"

namespace ui {
namespace {

using economy::GameStatsType;
using framework::ScriptBehaviourExtension::SetActive;
using production::AchievementSystem::IsMax;
using production::AchievementSystem::IsUnlock;

// The view component must already be attached to the window entity, because the result is
// dereferenced unchecked.
UIAchievementViewComponent& ViewOf(const UIAchievement& self) {
    return *self.GetComponent<UIAchievementViewComponent>();
}

} // namespace

void ESAchievementBtnSystem::RegisterUIEvent(ESAchievementBtn& self) {
    AddClick(self, self.View()->E_AchievementButton(), &OnAchievement);
}

void ESAchievementBtnSystem::ShowWindow(ESAchievementBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESAchievementBtnSystem::Refresh(ESAchievementBtn& self) {
    const production::AchievementComponent* achievements = research::CurrentAchievements(self);
    const bool active = achievements && production::AchievementComponentSystem::IsActivate(*achievements);
    // A world without achievements gives a count of 0, so the button and its dot both go off.
    const int32_t count = achievements ? production::AchievementComponentSystem::GetTotalRedDotCount(*achievements) : 0;
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, active);
    SetActive(self.View()->E_RedDot(), count > 0);
    RefreshGuide(self);
}

void ESAchievementBtnSystem::RefreshGuide(ESAchievementBtn& self) {
    // The finger is placed by the scene object that owns the guide node, not by its transform;
    // when the node is missing, null is passed on.
    uikit::RectTransform* anchor = self.View()->EG_Guide();
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView,
                               !research::Flag(self, GameStatsType::HasClickAchievementBtn),
                               anchor ? &anchor->Owner() : nullptr);
}

void ESAchievementBtnSystem::OnAchievement(ESAchievementBtn& self) {
    if (!research::Flag(self, GameStatsType::HasClickAchievementBtn)) {
        // The flag is set before RefreshGuide, which reads it back to decide on the finger; in the
        // other order the finger would stay up after the first tap.
        research::SetFlag(self, GameStatsType::HasClickAchievementBtn);
        RefreshGuide(self);
    }
    OpenWindow(self, UIWindowId::UIAchievement, nullptr);
}

// The ratio is not clamped: 30 of 120 gives 0.25, and 150 of 120 gives 1.25.
float AchievementFill(double total, double target) {
    // Written as a negated comparison so that a NaN target also takes this branch; `target <= 0`
    // would let it through to the division.
    if (!(target > 0)) return 1.0f;
    return static_cast<float>(total / target);
}

// RenderCell calls this on every draw of a row, so repeated calls on one button must leave a
// single listener; with two, one tap would run OnGet twice.
void Scroll_ItemAchievementInfoSystem::RegisterUIEvent(Scroll_ItemAchievementInfo& self) {
    if (ESGetBtn* get = self.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
}

void Scroll_ItemAchievementInfoSystem::RefreshInScrollView(
    Scroll_ItemAchievementInfo& self, int32_t index,
    const std::vector<framework::EntityRef<production::Achievement>>& list) {
    // An index outside the list empties the reference instead of keeping the previous achievement,
    // so a later tap on this row claims nothing. The texts already in the cell are left as they
    // are.
    self.achievement = index >= 0 && static_cast<size_t>(index) < list.size()
                           ? list[static_cast<size_t>(index)]
                           : framework::EntityRef<production::Achievement>();
    const production::Achievement* achievement = self.achievement.Get();
    if (!achievement) return;
    const config::DocAchievement& doc = achievement->DocData();
    RichTextHelper::SetTextL10N(self.E_RewardText(), doc.Title);
    RichTextHelper::SetTextL10N(self.E_DescText(), doc.Desc);
    // Read once for both the bar and the number, so the two show the same target.
    const double target = production::AchievementSystem::GetAchievementPoint(*achievement);
    if (ESProgressBar* bar = self.ES_ProgressBar())
        ESProgressBarSystem::SetFillAmount(*bar, AchievementFill(achievement->totalAchievementPoint, target));
    if (uikit::Text* need = self.E_NeedValue()) need->SetText(economy::NumberUnitConversion::ToUnit(target, 1000, 3));
    RefreshBtn(self);
}

// Exactly one of the three is on. Claimed wins over reached: an achievement that is both shows
// only the mark, one that is reached but unclaimed shows the get button, and one that is neither
// shows the gray button.
void Scroll_ItemAchievementInfoSystem::RefreshBtn(Scroll_ItemAchievementInfo& self) {
    const production::Achievement* achievement = self.achievement.Get();
    if (!achievement) return;
    const bool claimed = IsMax(*achievement);
    const bool reached = IsUnlock(*achievement);
    SetActive(self.E_Prize(), claimed);
    if (ESGetBtn* get = self.ES_GetBtn()) ESGetBtnSystem::SetActive(*get, reached && !claimed);
    if (ESGrayGetBtn* gray = self.ES_GrayGetBtn()) ESGrayGetBtnSystem::SetActive(*gray, !reached && !claimed);
}

void Scroll_ItemAchievementInfoSystem::OnGet(Scroll_ItemAchievementInfo& self) {
    production::Achievement* achievement = self.achievement.Get();
    if (!achievement || !production::AchievementSystem::LevelUp(*achievement)) return;
    if (const framework::EntityScene* scene = self.Domain()) research::PlayUpgradeSound(*scene);
    // Runs after LevelUp because it asks the model anew whether the achievement is claimed. The
    // texts and the bar keep what the last cell draw gave them.
    RefreshBtn(self);
}

void UIAchievementSystem::RegisterUIEvent(UIAchievement& self) {
    UIAchievementViewComponent& view = ViewOf(self);
    if (ESCloseBtn* close = view.ES_CloseBtn()) ESCloseBtnSystem::RegisterUIEvent(*close);
    if (LoopVerticalScrollView* list = view.E_LoopVerticalScrollView())
        list->SetRenderCellAction(
            [window = framework::EntityRef<UIAchievement>(self)](int32_t index, scene::SceneObject& cell) {
                // The callback holds a reference rather than the window itself, so a cell request
                // arriving after the window is gone does nothing.
                if (UIAchievement* live = window.Get()) RenderCell(*live, index, cell);
            });
}

async::Task<> UIAchievementSystem::ShowWindowAsync(UIAchievement& self, framework::Entity*) {
    const framework::EntityScene* scene = self.Domain();
    production::World* current = scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
    // The world is kept for as long as the window shows it: later cell draws go through this
    // reference, so a change of the current world does not mix two worlds' lists.
    self.world =
        current ? framework::EntityRef<production::World>(*current) : framework::EntityRef<production::World>();
    if (ESCloseBtn* close = ViewOf(self).ES_CloseBtn()) ESCloseBtnSystem::ShowWindow(*close, self.Parent());
    RefreshItems(self);
    co_return;
}

// The order matters. The list is populated first because the row count is its size, and the row
// entities are made before the scroll view gets that count, since RenderCell skips an index that
// has no row. Without achievements the count is 0 and the window is left with an empty list.
void UIAchievementSystem::RefreshItems(UIAchievement& self) {
    production::AchievementComponent* achievements = GetCurrentPage(self);
    if (achievements) production::AchievementComponentSystem::PopulateToUnlockList(*achievements);
    LoopVerticalScrollView* list = ViewOf(self).E_LoopVerticalScrollView();
    if (list) list->ClearCells();
    const auto rows = achievements ? static_cast<int32_t>(achievements->childToUpradeList.size()) : 0;
    ScrollViewHelper::AddUIScrollItems(self, self.ScrollItemAchievementInfos, rows);
    ScrollViewHelper::SetVisible(list, true, rows);
}

void UIAchievementSystem::RenderCell(UIAchievement& self, int32_t index, scene::SceneObject& cell) {
    if (index < 0 || static_cast<size_t>(index) >= self.ScrollItemAchievementInfos.size()) return;
    Scroll_ItemAchievementInfo* row = self.ScrollItemAchievementInfos[static_cast<size_t>(index)].Get();
    const production::AchievementComponent* achievements = GetCurrentPage(self);
    if (!row || !achievements) return;
    // Binding comes first: the next two calls reach the buttons and texts through the row's nodes,
    // which are those of the bound cell.
    row->BindTrans(&cell);
    Scroll_ItemAchievementInfoSystem::RegisterUIEvent(*row);
    Scroll_ItemAchievementInfoSystem::RefreshInScrollView(*row, index, achievements->childToUpradeList);
}

// Uses the world stored at opening, not the current one. Null when that world is gone or none was
// stored; the callers then show no rows or skip the cell.
production::AchievementComponent* UIAchievementSystem::GetCurrentPage(const UIAchievement& self) {
    const production::World* world = self.world.Get();
    return world ? world->GetComponent<production::AchievementComponent>() : nullptr;
}

void UIAchievementEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIAchievement* window = uiWindow.GetComponent<UIAchievement>()) UIAchievementSystem::RegisterUIEvent(*window);
}

async::Task<> UIAchievementEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIAchievement* window = uiWindow.GetComponent<UIAchievement>())
        co_await UIAchievementSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
