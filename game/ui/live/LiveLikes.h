#pragma once

// The likes of the live stream on the main window: the like panel (the level that collects likes, its
// progress, the likes a minute and in all, its reward and a red dot while a reward waits; a wave of emoji
// each time the like generator adds likes) and the tap combo, which turns quick taps on the screen into
// likes. The first tap of a combo only arms it; each further tap within the combo interval adds one like
// to the collecting level, shows an emoji where it landed and counts towards the next "Combo ×N" popup.
//
// Sections: the like panel - the tap combo.

#include <cstdint>
#include <span>

#include "engine/async/CancellationToken.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/TypeOf.h"
#include "game/production/live/LiveComponent.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/Bars.h"

namespace ui {

/// The current world's like chain of the scene `widget` belongs to; null outside one.
[[nodiscard]] production::LiveLikeComponent* CurrentLiveLikes(const framework::Entity& widget);

// The like panel

class ESLiveLikeViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_liveLikeBtn{this, "E_liveLikeBtn"};
    ENode<uikit::Text> E_Level{this, "E_liveLikeBtn/LevelBg/E_Level"};
    ESNode<ESProgressBar> ES_ProgressBar_Like{this, "E_liveLikeBtn/ES_ProgressBar_Like"};
    ENode<uikit::Text> E_PerMinLikeNum{this, "E_liveLikeBtn/PriseBg/E_PerMinLikeNum"};
    ENode<uikit::Text> E_LikeNum{this, "E_liveLikeBtn/LevelBg/E_LikeNum"};
    ENode<uikit::Text> E_PriseNum{this, "E_liveLikeBtn/PriseBg/E_PriseNum"};
    ENode<uikit::Image> E_RedDot{this, "E_liveLikeBtn/E_RedDot"};
    ENode<uikit::Image> E_Icon{this, "E_liveLikeBtn/E_Icon"};
};

/// The waves' token, made by the first wave and cancelled when the panel goes.
class ESLiveLike final : public UIWidget<ESLiveLikeViewComponent>, public framework::IDestroy {
public:
    async::CancellationToken cancellation = async::CancellationToken::None();
};

namespace ESLiveLikeSystem {
/// The click opens the like rewards window (the main window's panel only).
void RegisterUIEvent(ESLiveLike& self);
void ShowWindow(ESLiveLike& self, framework::Entity* contextData);
/// Shown while the current world's likes are unlocked and acknowledged, from the level that collects likes.
void Refresh(ESLiveLike& self);
void OnLiveLike(ESLiveLike& self);
/// `count` emoji on the panel, the first at once and one more every 200 ms of scaled game time, each back in
/// the pool 1000 ms after it came; fire and forget.
void LikeEffect(ESLiveLike& self, int32_t count);
} // namespace ESLiveLikeSystem

/// Ends every running wave: no later emoji is fetched and none shown is handed back after the panel.
class ESLiveLikeDestroySystem final : public framework::DestroySystem<ESLiveLike> {
protected:
    void Destroy(ESLiveLike& self) override;
};

// The tap combo

class ESLikeComboViewComponent final : public UIView {
public:
    ENode<uikit::RectTransform> EG_ComboText{this, "EG_ComboText"};
    ENode<uikit::RectTransform> EG_ComboEmoji{this, "EG_ComboEmoji"};
};

class ESLikeCombo final : public UIWidget<ESLikeComboViewComponent> {
public:
    bool startCombo = false;
    /// Seconds of frame time since the last counted tap.
    float currentTime = 0;
    /// TbCommonConfig.ComboInterval, read when the combo is made.
    float comboInterval = 0;
    /// The next milestone in TbCommonConfig.ComboList.
    int32_t index = 0;
    /// Taps counted in the running combo, the arming one not among them.
    int32_t comboCount = 0;
    /// Past the list, the next milestone is hundredCount × 100.
    int32_t hundredCount = 2;
};

/// Strictly between the band's two fractions of the screen height `height`; a band that is not exactly two
/// fractions holds no point.
[[nodiscard]] bool InComboBand(std::span<const float> band, float height, float y);

namespace ESLikeComboSystem {
/// One finger-down at a screen point in pixels from the bottom left.
void OnCombo(ESLikeCombo& self, uikit::Vec2 screenPosition);
/// Inside the band of TbCommonConfig.ComboArea, and not on a control of the user interface.
[[nodiscard]] bool ClickableArea(const ESLikeCombo& self, uikit::Vec2 screenPosition);
/// Counts the tap and pops up the milestone it reaches, at most one a tap.
void CheckCombo(ESLikeCombo& self, uikit::Vec2 screenPosition);
/// The combo ends and the next one starts from nothing.
void Reset(ESLikeCombo& self);
} // namespace ESLikeComboSystem

class ESLikeComboAwakeSystem final : public framework::AwakeSystem<ESLikeCombo> {
protected:
    void Awake(ESLikeCombo& self) override;
};

/// The combo's clock on the engine's frame time: it ends the combo once the interval passes without a tap.
class ESLikeComboUpdateSystem final : public framework::UpdateSystem<ESLikeCombo> {
protected:
    void Update(ESLikeCombo& self) override;
};

} // namespace ui
