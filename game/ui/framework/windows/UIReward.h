#pragma once

// The reward pop-ups on the Other layer: UIReward lists the rewards of a granted set, one cell after the
// other, and UIRandomGiftReward shows the one gift the random-gift good drew. Both are dismissed only by
// their close button, and announce it through Wait_UIRewardHide, which a caller may await (one at a time)
// to go on once the player has seen the rewards. The records and cells of one show go when it is hidden.
// A granted set goes through ShowGranted, which queues the sets granted while the pop-up is up, so that
// every grant is seen once, and disposes each set's record once its pop-up hides.
//
// Sections: the hide wait - the windows and their view - the queue of granted sets - systems - handlers.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/WindowPort.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/RewardItems.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

/// Notified on the root scene's ObjectWait when a reward pop-up was hidden (Error 0).
struct Wait_UIRewardHide {
    int32_t Error = 0;
};

/// The nodes both reward pop-ups bind.
class RewardPopUpViewNodes : public UIView {
public:
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/TitleWithStar/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/TitleWithStar/E_TitleBg/E_Title"};
    ENode<uikit::Image> E_Bg2{this, "Panel/RewardBg/Bg/E_Bg2"};
    ENode<uikit::RectTransform> EG_RewardGroup{this, "Panel/RewardBg/EG_RewardGroup"};
    ESNode<ESCloseBtn2> ES_CloseBtn2{this, "Panel/RewardBg/ES_CloseBtn2"};
};

class UIRewardViewComponent final : public RewardPopUpViewNodes {};

class UIReward final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIReward;

    framework::EntityRef<UIRewardImportData> importData;
    /// The cells of the current show, in list order.
    std::vector<framework::EntityRef<ESRewardItem1>> esRewardItemList;
    /// The cells' records of the current show.
    std::vector<framework::EntityRef<ESRewardItem1ImportData>> records;
};

class UIRandomGiftRewardViewComponent final : public RewardPopUpViewNodes {};

class UIRandomGiftReward final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIRandomGiftReward;

    framework::EntityRef<UIRandomRewardImportData> importData;
    framework::EntityRef<ESRewardItem1> esRewardItem1;
};

/// The granted sets on their way to UIReward, a component of the window manager: the one shown now and
/// those granted while it is up, in the order they were granted.
class UIRewardQueue final : public framework::Entity {
public:
    framework::EntityRef<UIRewardImportData> shown;
    std::deque<framework::EntityRef<UIRewardImportData>> waiting;
};

// Systems

namespace UIRewardSystem {

/// Shows a granted set's record in UIReward, at once or, while the pop-up is up, once the sets granted
/// before it were dismissed; the record is disposed when its pop-up hides, or at once when the pop-up cannot
/// be shown. A record whose granter went before its turn is not shown.
void ShowGranted(UIComponent& windows, UIRewardImportData& record);

/// The close button's own hide.
void RegisterUIEvent(UIReward& self);
/// Binds the close button, then, for a UIRewardImportData, shows its cells one after the other (the group
/// hidden for an empty set); the close button takes no tap until the last cell is there. Any other context
/// shows the empty frame.
async::Task<> ShowWindowAsync(UIReward& self, framework::Entity* contextData);
/// Disposes the cells and the records of the show, then releases the waiter of Wait_UIRewardHide.
void HideWindow(UIReward& self);

} // namespace UIRewardSystem

namespace UIRandomGiftRewardSystem {

void RegisterUIEvent(UIRandomGiftReward& self);
/// Binds the close button and, for a UIRandomRewardImportData, starts its cell without awaiting it.
async::Task<> ShowWindowAsync(UIRandomGiftReward& self, framework::Entity* contextData);
void Refresh(UIRandomGiftReward& self);
/// Disposes the cell (a cell still loading hands its node back as it arrives) and the record, then
/// releases the waiter of Wait_UIRewardHide.
void HideWindow(UIRandomGiftReward& self);

} // namespace UIRandomGiftRewardSystem

/// Releases the caller awaiting Wait_UIRewardHide on the root scene, if any.
void NotifyRewardHide(framework::Entity& window);

// Handlers

class UIRewardEventHandler final : public AUIEventHandler<UIReward, UIRewardViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

/// When UIReward hides, the record it showed through ShowGranted goes and the next granted set is shown.
class HideWindowEventUIRewardShowNext final : public framework::AEvent<economy::HideWindowEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::HideWindowEvent a) override;
};

class UIRandomGiftRewardEventHandler final
    : public AUIEventHandler<UIRandomGiftReward, UIRandomGiftRewardViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

} // namespace ui
