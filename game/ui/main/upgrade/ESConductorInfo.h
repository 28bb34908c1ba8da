#pragma once

// The conductor card at the head of the upgrade window: the current world's conductor once it is
// unlocked, with its avatar, its level, the price multiplier it gives, the bonus of one more level, and,
// while the world's senior-conductor ad runs, that ad's bonus over a senior backdrop. Gems level it up.
// The ad button stays hidden: the card offers no ad level-up.

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/TextWidgets.h"

namespace ui {

class ESConductorInfoViewComponent final : public UIView {
public:
    ESNode<ESGemBtn> ES_GemBtn{this, "EG_Conductor/RightInfo/ES_GemBtn"};
    ESNode<ESGemGrayBtn> ES_GemGrayBtn{this, "EG_Conductor/RightInfo/ES_GemGrayBtn"};
    ESNode<ESMaxBtn> ES_MaxBtn{this, "EG_Conductor/RightInfo/ES_MaxBtn"};
    ESNode<ESAdBtn> ES_AdBtn{this, "EG_Conductor/RightInfo/ES_AdBtn"};
    ESNode<ESLevelText> ES_LevelText{this, "EG_Conductor/ES_LevelText"};
    /// Its value text carries the multiplier, not a sum of money.
    ESNode<ESMoneyText> ES_MoneyText{this, "EG_Conductor/ES_MoneyText"};
    ENode<uikit::RectTransform> EG_BgSenior{this, "EG_Conductor/EG_BgSenior"};
    ENode<uikit::Text> E_AddPercentText{this, "EG_Conductor/E_AddPercentText"};
    ENode<uikit::Text> E_SpecialAdText{this, "EG_Conductor/E_SpecialAdText"};
    ENode<anim::SkeletonGraphic> EG_CharacterAvatar{this, "EG_Conductor/EG_CharacterAvatar"};
};

class ESConductorInfo final : public UIWidget<ESConductorInfoViewComponent> {
public:
    framework::EntityRef<production::ProductionLineConductor> data;
    /// The avatar, once its skeleton has loaded.
    scene::Ref<anim::SkeletonGraphic> skeletonGraphic;
};

/// The multiplier's figure: 100 plus the multiplier in hundredths, the half hundredth going to the even one.
[[nodiscard]] std::string ConductorMultiplierText(float multiplier);

namespace ESConductorInfoSystem {

/// Makes OnGem the gem button's only action.
void RegisterUIEvent(ESConductorInfo& self);
/// A conductor context becomes `data`, its avatar starts loading, then Refresh; any other changes nothing.
void ShowWindow(ESConductorInfo& self, framework::Entity* contextData);
/// Hidden while the conductor is locked; else the avatar's skin, the texts, the senior look and the buttons.
void Refresh(ESConductorInfo& self);
/// The gem level-up; for a level gained the upgrade sound and Refresh, for a refusal nothing.
void OnGem(ESConductorInfo& self);
/// The skin of the conductor's state; nothing before the avatar has loaded.
void RefreshSkeleton(ESConductorInfo& self);

} // namespace ESConductorInfoSystem
} // namespace ui
