#pragma once

// Two of the three parts of an upgrade window row: the unlock part sells a locked producer for money; the
// preparing part covers the wait between buying a producer and putting it to work, with its countdown as a
// time text and a bar, the ways to skip it (gems, a rewarded ad) and, once it is over, the get button that
// presents the producer. Each part shows itself in its own producer states and hides in the others.

#include <string>

#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/production/producer/Producer.h"
#include "game/production/world/World.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/TextWidgets.h"

namespace ui {

/// The upgrade sound with its pulse, from the audio player of the world's view; nothing without one.
void PlayUpgradeSound(const production::World* world);
/// The same in the world the producer stands in.
void PlayUpgradeSound(const production::Producer& producer);

// The unlock part

class ESUpgradeUnlockViewComponent final : public UIView {
public:
    ESNode<ESMoneyBtn> ES_MoneyBtn{this, "ES_MoneyBtn"};
    /// Shows the price while it cannot be paid; does nothing.
    ESNode<ESMoneyGrayBtn> ES_MoneyGrayBtn{this, "ES_MoneyGrayBtn"};
    ENode<uikit::Text> E_Text{this, "E_Text"};
};

class ESUpgradeUnlock final : public UIWidget<ESUpgradeUnlockViewComponent> {
public:
    framework::EntityRef<production::Producer> data;
};

namespace ESUpgradeUnlockSystem {

/// Makes OnMoney the money button's only action.
void RegisterUIEvent(ESUpgradeUnlock& self);
/// A producer context becomes `data`; any other changes nothing.
void ShowWindow(ESUpgradeUnlock& self, framework::Entity* contextData);
/// Hidden once the producer is unlocked; else the money button with the unlock price while it can be
/// bought, the gray one with it otherwise.
void Refresh(ESUpgradeUnlock& self);
/// Buys the producer (its predecessor unlocked and the price paid) and plays the upgrade sound; a refusal
/// changes nothing and stays silent.
void OnMoney(ESUpgradeUnlock& self);

} // namespace ESUpgradeUnlockSystem

// The preparing part

class ESUpgradePreparingInfoViewComponent final : public UIView {
public:
    ESNode<ESAdBtn> ES_AdBtn{this, "BG/RightBtnArea/ES_AdBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "BG/RightBtnArea/ES_GetBtn"};
    ESNode<ESGemBtn> ES_GemBtn{this, "BG/RightBtnArea/ES_GemBtn"};
    ESNode<ESGemGrayBtn> ES_GemGrayBtn{this, "BG/RightBtnArea/ES_GemGrayBtn"};
    ESNode<ESTimeText> ES_TimeText{this, "BG/ES_TimeText"};
    ESNode<ESProgressBar> ES_ProgressBarProducerUpgrade{this, "BG/ES_ProgressBarProducerUpgrade"};
    // The template's node has a blank after "DescBG".
    ENode<uikit::Text> E_Desc{this, "BG/DescBG /E_Desc"};
};

class ESUpgradePreparingInfo final : public UIWidget<ESUpgradePreparingInfoViewComponent> {
public:
    framework::EntityRef<production::Producer> data;
    /// Seconds of the countdown passed, counted here on the scaled frame time so that the bar moves every
    /// frame (the model's rest time moves once a second); taken from the model at every show.
    float currentTime = 0;
};

/// The countdown text: minutes and seconds ("MM:SS"), with the hours in front from an hour on ("H:MM:SS").
[[nodiscard]] std::string CountdownText(double seconds);
/// The share of a countdown of `durationMs` that `passedSeconds` make, in [0, 1]; a countdown of no length
/// is full.
[[nodiscard]] float CountdownFill(float passedSeconds, int64_t durationMs);

namespace ESUpgradePreparingInfoSystem {

/// Makes OnAd, OnGet and OnGem the only actions of the ad, get and gem buttons.
void RegisterUIEvent(ESUpgradePreparingInfo& self);
/// A producer context becomes `data`, and the part of its countdown passed `currentTime`; any other
/// changes nothing.
void ShowWindow(ESUpgradePreparingInfo& self, framework::Entity* contextData);
/// Shown from the producer's unlock until it is acknowledged: the get button once the countdown is over;
/// while it runs, the gem price (gray while the wallet cannot pay it) and the ad skip while rewarded ads
/// are on, neither for the first two producers, whose waits cannot be skipped.
void Refresh(ESUpgradePreparingInfo& self);
/// Each frame while the part is on screen: the time left by the model, the bar by `currentTime`, the gem
/// prices as they fall.
void RefreshTimeText(ESUpgradePreparingInfo& self);
/// Skips the wait with a rewarded ad; the reward may come inside the call or once the ad has paid out.
void OnAd(ESUpgradePreparingInfo& self);
/// Skips the wait with gems when the wallet can pay, then refreshes either way.
void OnGem(ESUpgradePreparingInfo& self);
/// Presents the producer; closing that pop-up puts it to work.
void OnGet(ESUpgradePreparingInfo& self);

} // namespace ESUpgradePreparingInfoSystem

class ESUpgradePreparingInfoUpdateSystem final : public framework::UpdateSystem<ESUpgradePreparingInfo> {
protected:
    void Update(ESUpgradePreparingInfo& self) override { ESUpgradePreparingInfoSystem::RefreshTimeText(self); }
};

} // namespace ui
