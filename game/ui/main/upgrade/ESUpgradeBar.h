#pragma once

// The level-up bar of a working producer's row in the upgrade window: the money button that levels it up,
// what it earns, how far its next star is, its stars, its reset bonus and its avatar. Around the level-up
// stand the producer's offers: five free levels for a rewarded ad (then a cool-down), a cat for an ad after
// a number of level-ups, the reset once the level is full and the world holds the stars, and the max marker
// once nothing is left to buy. Its fingers teach the first two level-ups of the tutorial producer.

#include <cstdint>
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/producer/Producer.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/TextWidgets.h"
#include "game/ui/main/GuideFinger.h"
#include "game/ui/main/panels/ESCatAdBtn.h"

namespace ui {

class ESUpgradeBarViewComponent final : public UIView {
public:
    ESNode<ESMoneyBtn> ES_MoneyBtn{this, "RightBtnArea/ES_MoneyBtn"};
    ESNode<ESMoneyGrayBtn> ES_MoneyGrayBtn{this, "RightBtnArea/ES_MoneyGrayBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "RightBtnArea/ES_AdBtn"};
    ESNode<ESResetBtn> ES_ResetBtn{this, "RightBtnArea/ES_ResetBtn"};
    ESNode<ESMaxBtn> ES_MaxBtn{this, "RightBtnArea/ES_MaxBtn"};
    ESNode<ESResetCondition> ES_ResetCondition{this, "RightBtnArea/ES_ResetCondition"};
    ENode<uikit::RectTransform> EG_Guide{this, "RightBtnArea/EG_Guide"};
    ESNode<ESCatAdBtn> ES_CatAdBtn{this, "ES_CatAdBtn"};
    ESNode<ESLevelText> ES_LevelText{this, "MiddleArea/ES_LevelText"};
    ESNode<ESProgressBar> ES_ProgressBarUpgrade{this, "MiddleArea/ES_ProgressBarUpgrade"};
    /// Marks the star's gem reward; the gems fly from it.
    ENode<uikit::Image> E_Gem{this, "MiddleArea/E_Gem"};
    ESNode<ESStarBar> ES_StarBar{this, "MiddleArea/ES_StarBar"};
    ESNode<ESTimeText> ES_TimeText{this, "MiddleArea/属性底/ES_TimeText"};
    ESNode<ESMoneyText> ES_MoneyText{this, "MiddleArea/属性底/ES_MoneyText"};
    /// Inside the avatar's frame under "LeftArea".
    ENode<anim::SkeletonGraphic> EG_ProducerIcon{this, "EG_ProducerIcon"};
    ENode<uikit::Text> E_ResetEffectText{this, "LeftArea/重置加成底/E_ResetEffectText"};
    ENode<uikit::Image> E_ResetIcon{this, "LeftArea/重置加成底/E_ResetIcon"};
};

class ESUpgradeBar final : public UIWidget<ESUpgradeBarViewComponent> {
public:
    framework::EntityRef<production::Producer> data;
    /// The avatar, once its skeleton has loaded.
    scene::Ref<anim::SkeletonGraphic> skeletonGraphic;
    GuideFinger beginnerGuideFingerView;  // the first level-up
    GuideFinger beginnerGuideFingerView1; // the second level-up, after the window was closed once
};

/// What the bar shows of one producer, from the rules of its state.
struct UpgradeBarState {
    bool isMax = false;         // resets used up and level full
    bool requiredReset = false; // level full with a reset left
    bool canResetStar = false;  // the world holds the stars of the next reset
    bool levelMax = false;      // the level is full, resets or not
    bool canLevelUp = false;    // the wallet pays the next level
    bool fiveUpgradeOffered = false;
};

struct UpgradeBarButtons {
    bool money = false;
    bool moneyGray = false;
    bool ad = false;
    bool reset = false;
    bool resetCondition = false;
    bool max = false;
    bool gem = false; // the star's gem mark; the bar shows full while it is hidden

    friend bool operator==(const UpgradeBarButtons&, const UpgradeBarButtons&) = default;
};

[[nodiscard]] UpgradeBarButtons UpgradeBarButtonsFor(const UpgradeBarState& state);
/// The state of `producer` now.
[[nodiscard]] UpgradeBarState UpgradeBarStateOf(const production::Producer& producer);

/// Seconds per product as the bar writes them: cut to one decimal toward zero.
[[nodiscard]] std::string SecondsPerProductText(float seconds);

namespace ESUpgradeBarSystem {

/// Makes OnUpgrade, OnAdFiveUpgrade, OnOpenResetUI and OnCatAD the only actions of their buttons.
void RegisterUIEvent(ESUpgradeBar& self);
/// A producer context becomes `data` and its avatar starts loading; any other changes nothing. The row
/// refreshes the bar once all its parts are bound.
void ShowWindow(ESUpgradeBar& self, framework::Entity* contextData);
/// Hidden while the producer is not at work; else every part, in the order the buttons depend on.
void Refresh(ESUpgradeBar& self);
/// The tutorial's flags, whatever follows; then the paid level-up, and for a level gained the cat-ad
/// count, Refresh, the star's gems, the money burst at the button and the upgrade sound.
void OnUpgrade(ESUpgradeBar& self);
/// Five free levels for a rewarded ad, each counted for the cat-ad offer, then the offer's cool-down.
void OnAdFiveUpgrade(ESUpgradeBar& self);
/// A cat for a rewarded ad.
void OnCatAD(ESUpgradeBar& self);
/// The upgrade sound; then the reset window while the producer needs its reset.
void OnOpenResetUI(ESUpgradeBar& self);
/// Five gems fly from the star's gem mark into the currency bar.
void FlyGem(ESUpgradeBar& self);
/// The skin of the producer's reset count; nothing before the avatar has loaded.
void RefreshSkeleton(ESUpgradeBar& self);
void RefreshGuide(ESUpgradeBar& self);
void RefreshGuide1(ESUpgradeBar& self);

} // namespace ESUpgradeBarSystem
} // namespace ui
