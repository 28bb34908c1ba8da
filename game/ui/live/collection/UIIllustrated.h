#pragma once

// The collection book: one card per gift kind of the current world, in chain order, with its picture,
// price and stars and, once unlocked, its level and experience. A locked card says how the gift comes (the
// producer level for a normal gift, the store for the others) or, for a high-level gift, offers it for
// gems; an unlocked gift not yet presented offers its presentation (the new gift window). Cards and stars
// are pooled nodes, handed back when the window hides.
//
// Sections: the star - the card - the window - the refresh handlers.

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/AEvent.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/OrderedMap.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveEvents.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/WindowButtons.h"

namespace ui {

// The star

class ESStarIllustratedViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_StarRed{this, "E_StarRed"};
    ENode<uikit::Image> E_StarYellow{this, "E_StarYellow"};
};
class ESStarIllustrated final : public UIWidget<ESStarIllustratedViewComponent> {
public:
    framework::EntityRef<production::LiveGift> data;
};

namespace ESStarIllustratedSystem {
/// A gift as context becomes `data`, then SetStarColor; any other context: nothing.
void ShowWindow(ESStarIllustrated& self, framework::Entity* contextData);
/// Yellow for a yellow-star gift, red for every other.
void SetStarColor(ESStarIllustrated& self);
} // namespace ESStarIllustratedSystem

// The card

class ESIllustratedItemViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_GiftIcon{this, "Panel/MiddleArea/E_GiftIcon"};
    ENode<uikit::Text> E_GiftPriceText{this, "Panel/MiddleArea/E_GiftPriceBg/E_GiftPriceText"};
    /// The parent of the stars.
    ENode<uikit::Image> E_StarContent{this, "Panel/E_StarContent"};
    ENode<uikit::RectTransform> EG_Unlock{this, "Panel/MiddleArea/EG_Unlock"};
    ENode<uikit::Text> E_LevelText{this, "Panel/MiddleArea/EG_Unlock/E_LevelText"};
    ESNode<ESProgressBar> ES_ProgressBarIllstrated{this, "Panel/MiddleArea/EG_Unlock/ES_ProgressBarIllstrated"};
    ENode<uikit::Text> E_ExpText{this, "Panel/MiddleArea/EG_Unlock/E_ExpText"};
    /// Presents an unlocked gift that was not presented yet.
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/MiddleArea/EG_Unlock/ES_GetBtn"};
    ENode<uikit::RectTransform> EG_Lock{this, "Panel/EG_Lock"};
    ENode<uikit::Button> E_LimitUnlock{this, "Panel/EG_Lock/UnlockBtnArea/E_LimitUnlock"};
    ENode<uikit::Image> E_LimitUnlockImage{this, "Panel/EG_Lock/UnlockBtnArea/E_LimitUnlock"};
    ENode<uikit::Text> E_LimitUnlockText{this, "Panel/EG_Lock/UnlockBtnArea/E_LimitUnlock/E_LimitUnlockText"};
    ESNode<ESGemBtn> ES_GemBtn{this, "Panel/EG_Lock/UnlockBtnArea/ES_GemBtn"};
    ESNode<ESGemGrayBtn> ES_GemGrayBtn{this, "Panel/EG_Lock/UnlockBtnArea/ES_GemGrayBtn"};
};
class ESIllustratedItem final : public UIWidget<ESIllustratedItemViewComponent> {
public:
    framework::EntityRef<production::LiveGift> data;
};

namespace ESIllustratedItemSystem {
/// The gem and get buttons' clicks become OnGem and OnGet, the limit note's OnLimitBtn alone: a reused
/// card keeps no earlier gift's action.
void RegisterUIEvent(ESIllustratedItem& self);
/// A gift as context becomes `data`, then LoadStars and Refresh, not awaited; any other context: nothing.
void ShowWindow(ESIllustratedItem& self, framework::Entity* contextData);
/// One pooled star per StarLevel under the star content.
async::Task<> LoadStars(ESIllustratedItem& self);
/// The groups and buttons of the gift's state, its price, picture, level, experience and limit note.
void Refresh(ESIllustratedItem& self);
/// Unlocks a high-level gift for its gems and then presents it; the card refreshes either way.
void OnGem(ESIllustratedItem& self);
/// Presents the unlocked gift (which opens the new gift window the first time), then Refresh.
void OnGet(ESIllustratedItem& self);
/// The two gifts the store sells open the store on their goods; every other gift: nothing.
void OnLimitBtn(ESIllustratedItem& self);
} // namespace ESIllustratedItemSystem

// The window

class UIIllustrated final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = UIWindowId::UIIllustrated;

    /// The world's gift kinds by their row id, filled at show and emptied at hide.
    framework::OrderedMap<int32_t, framework::EntityRef<production::LiveGift>> dic;
    /// The cards, in the order they were made.
    std::vector<framework::EntityRef<ESIllustratedItem>> list;
    /// Counts the hides, so that a card still being fetched when the window hides goes back at once.
    int32_t listVersion = 0;
    tween::Tween scrollTween;
};

class UIIllustratedViewComponent final : public UIView {
public:
    ESNode<ESCloseBtn> ES_CloseBtn{this, "Panel/ES_CloseBtn"};
    ENode<uikit::ScrollRect> E_ScrollView{this, "Panel/E_ScrollView"};
    /// The parent of the cards.
    ENode<uikit::Image> E_Content{this, "Panel/E_ScrollView/Viewport/E_Content"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
};

namespace UIIllustratedSystem {
/// The close button hides the window.
void RegisterUIEvent(UIIllustrated& self);
/// LoadItems, then ScrollToPosition; the cards come without being waited for. The context is not used.
async::Task<> ShowWindowAsync(UIIllustrated& self, framework::Entity* contextData);
/// One card per gift kind of the current world, in chain order; a repeated id keeps its first kind.
void LoadItems(UIIllustrated& self);
async::Task<> LoadIllustratedItem(UIIllustrated& self, scene::SceneObject* content, production::LiveGift& gift);
/// Scrolls to the top in 0.3 s.
void ScrollToPosition(UIIllustrated& self);
/// Disposes every card (their nodes and stars go back to the pool) and forgets the kinds.
void ReleaseIllustratedItem(UIIllustrated& self);
/// Every card's Refresh.
void Refresh(UIIllustrated& self);
void OnClose(UIIllustrated& self);
} // namespace UIIllustratedSystem

class UIIllustratedEventHandler final : public AUIEventHandler<UIIllustrated, UIIllustratedViewComponent> {
public:
    void OnRegisterUIEvent(UIWindow& uiWindow) override;
    async::Task<> OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) override;
    void OnHideWindow(UIWindow& uiWindow) override;
};

/// Refreshes the collection's cards on the events that change a gift kind, while the window is loaded.
template <class Event> class RefreshCollectionOn : public framework::AEvent<Event> {
protected:
    async::Task<> Run(framework::EntityScene& scene, Event a) override;
};
class LiveGiftUnlockEventUIIllustratedRefresh final : public RefreshCollectionOn<production::LiveGiftUnlockEvent> {};
class NumberOneSendLiveGiftEventUIIllustratedRefresh final
    : public RefreshCollectionOn<production::NumberOneSendLiveGiftEvent> {};
class SendLiveGiftEventUIIllustratedRefresh final : public RefreshCollectionOn<production::SendLiveGiftEvent> {};

/// The collection's Refresh while it is loaded; nothing otherwise.
void RefreshCollection(framework::EntityScene& scene);

} // namespace ui
