/*
 * Draws one auto-like machine and lets the player level it up with gems. Showing the window stores
 * the machine in `data` and calls Refresh, which reads level, cost and intervals anew; a tap on
 * the gem button changes the machine and calls Refresh again, and so does each gem event while the
 * window is loaded. As no level or price is kept in the window, Refresh is the one place where the
 * display can change. Until a machine has been given, Refresh and OnGem do nothing.
 */
#include "game/ui/live/UIAutoMachine.h"

#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityScene.h"
#include "game/framework/StringFormat.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/live/backpack/WindowSupport.h"

namespace ui {
namespace {

using production::AutoLikeComponentSystem::CanLevelUp;

constexpr std::string_view kLevelKey = "点赞机界面/等级";
constexpr std::string_view kIntervalKey = "点赞机界面/点赞间隔";

void ShowGroup(uikit::RectTransform* group, bool shown) {
    if (group) framework::ScriptBehaviourExtension::SetActiveEx(&group->Owner(), shown);
}

void WriteLevel(uikit::Text* text, int32_t level) {
    RichTextHelper::SetTextL10N(text, kLevelKey, framework::StringFormat::Format("{0}", level));
}

// The next level's interval comes from the machine's own formula, so that at the floor the window shows the
// interval the machine will really keep.
void WriteInterval(uikit::Text* text, int32_t level) {
    const int64_t ms = economy::NumericalCalculationComponentLiveSystem::GetAutoLikeMachineInterval(
        economy::NumericalCalculationComponent::Required(), level);
    RichTextHelper::SetTextL10N(text, kIntervalKey, AutoLikeIntervalText(ms));
}

} // namespace

std::string AutoLikeIntervalText(int64_t ms) {
    // The division is done in float so that the fraction survives: 2500 gives 2.5, where a
    // whole-number division would give 2.
    return framework::StringFormat::Format("{0}", static_cast<float>(ms) / 1000.0f);
}

void UIAutoMachineSystem::RegisterUIEvent(UIAutoMachine& self) {
    UIAutoMachineViewComponent& view = *self.GetComponent<UIAutoMachineViewComponent>();
    // The window must already carry its view component here. The gray button gets no action, as it
    // stands for a level-up that cannot be paid.
    if (ESGemBtn* gem = view.ES_GemBtn()) ESGemBtnSystem::AddListener(*gem, Bound(self, &OnGem));
    AddClick(self, CloseButton(view.ES_CloseBtn()), &OnClose);
}

async::Task<> UIAutoMachineSystem::ShowWindowAsync(UIAutoMachine& self, framework::Entity* contextData) {
    if (auto* machine = ContextAs<production::AutoLikeComponent>(contextData)) {
        // Refresh draws from `data`, so this has to come first; in the other order the window
        // would show the machine of the previous show, or nothing.
        self.data = *machine;
        Refresh(self);
    }
    co_return;
}

void UIAutoMachineSystem::Refresh(UIAutoMachine& self) {
    const production::AutoLikeComponent* machine = self.data.Get();
    // A gem event can reach a loaded window that has no machine yet.
    if (!machine) return;
    UIAutoMachineViewComponent& view = *self.GetComponent<UIAutoMachineViewComponent>();
    const bool isMax = production::AutoLikeComponentSystem::IsMax(*machine);
    ShowGroup(view.EG_Upgrade(), !isMax);
    ShowGroup(view.EG_MAX(), isMax);
    // The texts and buttons below belong to the hidden upgrade group, and the maximum has no next
    // level to ask a cost or interval for.
    if (isMax) return;

    // One answer drives both buttons in opposite ways, so they never show together. Both get the
    // price, so that it stays readable while the gems are short.
    const bool canLevelUp = CanLevelUp(*machine);
    const double cost = production::AutoLikeComponentSystem::GetLevelUpCost(*machine).value;
    if (ESGemBtn* gem = view.ES_GemBtn()) {
        ESGemBtnSystem::SetActive(*gem, canLevelUp);
        ESGemBtnSystem::SetText(*gem, cost);
    }
    if (ESGemGrayBtn* gray = view.ES_GemGrayBtn()) {
        ESGemGrayBtnSystem::SetActive(*gray, !canLevelUp);
        ESGemGrayBtnSystem::SetText(*gray, cost);
    }
    const int32_t level = production::AutoLikeComponentSystem::GetLevel(*machine).level;
    WriteLevel(view.E_NowLevel(), level);
    // At level 4 the window shows 4 beside 5, each with its own interval.
    WriteLevel(view.E_NextLevel(), level + 1);
    WriteInterval(view.E_NowLike(), level);
    WriteInterval(view.E_NextLike(), level + 1);
}

void UIAutoMachineSystem::OnGem(UIAutoMachine& self) {
    production::AutoLikeComponent* machine = self.data.Get();
    // Asked again at the tap, because the button shows the state of the last redraw and not of
    // this moment.
    if (!machine || !CanLevelUp(*machine)) return;
    production::AutoLikeComponentSystem::LevelUp(*machine);
    // If this step reached the maximum, the redraw also swaps the upgrade group for the maximum
    // group.
    Refresh(self);
}

void UIAutoMachineSystem::OnClose(UIAutoMachine& self) {
    HideWindow(self, UIAutoMachine::kWindowId);
}

void UIAutoMachineEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIAutoMachine* window = uiWindow.GetComponent<UIAutoMachine>()) UIAutoMachineSystem::RegisterUIEvent(*window);
}

async::Task<> UIAutoMachineEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIAutoMachine* window = uiWindow.GetComponent<UIAutoMachine>())
        co_await UIAutoMachineSystem::ShowWindowAsync(*window, contextData);
}

async::Task<> GemRefreshEventUIAutoMachineRefresh::Run(framework::EntityScene& scene, economy::GemRefreshEvent) {
    if (const UIComponent* windows = scene.GetComponent<UIComponent>())
        if (UIAutoMachine* window = UIComponentSystem::GetWindow<UIAutoMachine>(*windows))
            UIAutoMachineSystem::Refresh(*window);
    co_return;
}

} // namespace ui
