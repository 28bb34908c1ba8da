#pragma once

// The research window: the current world's next research items (at most four, cheapest first) in a
// recycling list, each bought with money, and under the list an option row that offers the cheapest item for
// gems while money is short for it (once the world's add-option is open). Every change of money or gems and
// every purchase rebuilds the open list from the model; leaving the window restarts the research reminder.
// Rows never offer the watch-ad purchase: every pattern they are drawn in hides it.
//
// Sections: the row - the option row - the window - the refresh handlers.

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/WalletEvents.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/research/Research.h"
#include "game/production/world/World.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/LoopVerticalScrollView.h"
#include "game/ui/framework/core/ScrollViewHelper.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// The row

/// One research row, bound to the cell it is shown in.
class Scroll_ItemResearchInfo final : public UIScrollItem<Scroll_ItemResearchInfo> {
public:
    int32_t index = 0;
    framework::EntityRef<production::ResearchItem> research;

    ENode<uikit::Image> E_ResearchIcon{this, "Panel/E_ResearchIcon"};
    ENode<uikit::Text> E_ResearchName{this, "Panel/MiddleArea/E_ResearchName"};
    ENode<uikit::Text> E_ResearchDesc{this, "Panel/MiddleArea/E_ResearchDesc"};
    ESNode<ESMoneyBtn> ES_MoneyBtn{this, "Panel/ES_MoneyBtn"};
    ESNode<ESMoneyGrayBtn> ES_MoneyGrayBtn{this, "Panel/ES_MoneyGrayBtn"};
    ESNode<ESGemBtn> ES_GemBtn{this, "Panel/ES_GemBtn"};
    ESNode<ESGemGrayBtn> ES_GemGrayBtn{this, "Panel/ES_GemGrayBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/ES_AdBtn"};
};

namespace Scroll_ItemResearchInfoSystem {
/// OnMoney and OnGem become the only listeners of the row's money and gem buttons.
void RegisterUIEvent(Scroll_ItemResearchInfo& self);
/// Shows list[index] with its money price, on the money button while money buys it, else on the gray one.
void RefreshInScrollView(Scroll_ItemResearchInfo& self, int32_t index,
                         const std::vector<framework::EntityRef<production::ResearchItem>>& list);
/// Shows the row's item with its gem price, on the gem button while gems buy it, else on the gray one.
void RefreshGemPattern(Scroll_ItemResearchInfo& self);
/// Buys the item with money; a purchase plays the upgrade sound, a refusal does nothing.
void OnMoney(Scroll_ItemResearchInfo& self);
void OnGem(Scroll_ItemResearchInfo& self);
} // namespace Scroll_ItemResearchInfoSystem

// The option row

class ESResearchItemAdditionOptionViewComponent final : public UIView {
public:
    /// The row under "bg/Item_ResearchInfo", made on first use.
    [[nodiscard]] Scroll_ItemResearchInfo* Row();

private:
    framework::EntityRef<Scroll_ItemResearchInfo> row_;
};
class ESResearchItemAdditionOption final : public UIWidget<ESResearchItemAdditionOptionViewComponent> {};

namespace ESResearchItemAdditionOptionSystem {
void RegisterUIEvent(ESResearchItemAdditionOption& self);
/// Shows the cheapest listed item for gems while the add-option is open and money cannot buy it; else hidden.
void Refresh(ESResearchItemAdditionOption& self, const production::ResearchPage* page);
void RefreshScrollItem(ESResearchItemAdditionOption& self, bool show, production::ResearchItem* item);
} // namespace ESResearchItemAdditionOptionSystem

// The window

class UIResearch final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIResearch;

    /// The row of each list index, children of the window; empty before the first fill and after hide.
    std::vector<framework::EntityRef<Scroll_ItemResearchInfo>> scrollItemResearchInfos;
    bool isShow = false;
    framework::EntityRef<production::World> world;
    config::ResearchPageType currentPageType = config::ResearchPageType::One;
};

class UIResearchViewComponent final : public UIView {
public:
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<LoopVerticalScrollView> E_LoopVerticalScrollView{this, "Panel/E_LoopVerticalScrollView"};
    ESNode<ESResearchItemAdditionOption> ES_ResearchItemAdditionOption{this, "Panel/ES_ResearchItemAdditionOption"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
};

namespace UIResearchSystem {
void RegisterUIEvent(UIResearch& self);
/// Takes the current world and page One, then RefreshItems; the context is not used.
async::Task<> ShowWindowAsync(UIResearch& self, framework::Entity* contextData);
/// Restarts the research reminder, drops the rows and the cells, forgets the world.
void HideWindow(UIResearch& self);
/// Rebuilds the list from the model, then the option row.
void RefreshItems(UIResearch& self);
/// Binds the row of `index` to `cell` and draws it.
void RenderCell(UIResearch& self, int32_t index, scene::SceneObject& cell);
[[nodiscard]] production::ResearchPage* GetCurrentPage(const UIResearch& self);
} // namespace UIResearchSystem

class UIResearchEventHandler final : public AUIEventHandler<UIResearch, UIResearchViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

// The refresh handlers: each rebuilds the list of the shown window.

template <class E> class UIResearchRefresh : public framework::AEvent<E> {
protected:
    async::Task<> Run(framework::EntityScene& scene, E a) override;
};
class GemRefreshEventUIResearchRefresh final : public UIResearchRefresh<economy::GemRefreshEvent> {};
class MoneyRefreshEventUIResearchRefresh final : public UIResearchRefresh<economy::MoneyRefreshEvent> {};
class ResearchUpgradeEventUIResearchRefresh final : public UIResearchRefresh<production::ResearchUpgradeEvent> {};

} // namespace ui
