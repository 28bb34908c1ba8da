#pragma once

// The live stream on the main window: the panel with the audience, the gift area and its bubbles. Each
// gift the audience sends becomes a bubble with a random sender: a normal one stays 3000 ms of scaled game
// time, then the gift view fades it and it rises; a high one runs a bar for the configured time and, when
// tapped, opens the high gift window for its gift. The gift view of the world's gifts keeps the queue of
// the normal bubbles and fades them (LiveViews.h); a bubble only tells it when it joins or is done.
//
// Sections: the live panel - the gift area - one bubble.

#include <cstdint>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/TypeOf.h"
#include "game/production/live/LiveComponent.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

// The live panel

class ESLiveViewComponent final : public UIView {
public:
    ENode<uikit::Text> E_AudienceNum{this, "E_Live/E_AudienceNum"};
    ENode<uikit::Text> E_AudiencePerMin{this, "E_Live/E_AudiencePerMin"};
    ENode<uikit::Image> E_Arrow{this, "E_Live/E_Arrow"};
    ENode<uikit::Image> E_Icon{this, "E_Live/E_Icon"};
};
class ESLive final : public UIWidget<ESLiveViewComponent> {};

namespace ESLiveSystem {
/// Shown with the audience and its growth a minute while the current world's stream is unlocked and
/// acknowledged; hidden otherwise.
void Refresh(ESLive& self);
void ShowWindow(ESLive& self, framework::Entity* contextData);
} // namespace ESLiveSystem

// The gift area

class ESLiveGiftViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_HighLevelGift{this, "E_HighLevelGift"};
    ENode<uikit::Image> E_LiveNormalGift{this, "E_LiveNormalGift"};
    ENode<uikit::Image> E_PopMoney{this, "E_LiveNormalGift/E_PopMoney"};
};
class ESLiveGift final : public UIWidget<ESLiveGiftViewComponent> {};

class ESGiftItem;

namespace ESLiveGiftSystem {
/// Shown while the current world's gifts are unlocked and acknowledged; hidden otherwise.
void Refresh(ESLiveGift& self);
void ShowWindow(ESLiveGift& self, framework::Entity* contextData);
/// A bubble for `count` gifts of `data`, a child of the area, under the high or the normal place.
ESGiftItem& CreateGiftItem(ESLiveGift& self, production::LiveGift& data, int32_t count);
} // namespace ESLiveGiftSystem

// One bubble

class ESGiftItemViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_BGButton{this, "E_BGButton"};
    ENode<uikit::Image> E_BGButtonImage{this, "E_BGButton"};
    ENode<uikit::Image> E_ProgressBar{this, "E_BGButton/E_ProgressBar"};
    ENode<uikit::Image> E_Avatar{this, "E_Avatar"};
    ENode<uikit::Text> E_CharacterName{this, "E_CharacterName"};
    ENode<uikit::Image> E_GiftImage{this, "E_GiftImage"};
    ENode<uikit::Text> E_CharacterContent{this, "E_CharacterContent"};
    ENode<uikit::Text> E_GiftCount{this, "E_GiftCount"};
};

/// Its view is added once its scene object has come from the pool.
class ESGiftItem final : public UIWidget<ESGiftItemViewComponent>, public framework::IDestroy {
public:
    /// The scene object lent by the pool; it goes back when the bubble is destroyed.
    scene::ObjectRef obj;
    framework::EntityRef<production::LiveGift> data;
    /// Seconds on the high gift's bar.
    float currentTime = 0;
    bool startTimer = false;
    /// The pending wait of a normal bubble; destroying the bubble cancels it.
    async::CancellationToken cancellation = async::CancellationToken::None();
    int32_t giftCount = 0;
};

namespace ESGiftItemSystem {
/// TbLiveConfig.ESGiftItemDuration: the seconds a high gift's bar runs.
[[nodiscard]] float Duration();
/// Every type but Normal makes a high bubble.
[[nodiscard]] bool IsHigh(const production::LiveGift& gift);
/// Fetches the bubble's object for the template `path` under `parent`, then shows and fills it; fire and
/// forget.
async::Task<> Load(ESGiftItem& self, production::LiveGift& liveGift, std::string path, scene::SceneObject* parent,
                   int32_t count);
void RegisterUIEvent(ESGiftItem& self);
/// A random sender, the gift and its count; then the high bar starts, or a normal bubble joins the gift
/// view's queue, waits 3000 ms of scaled game time and fades.
async::Task<> Refresh(ESGiftItem& self);
/// A high bubble opens the high gift window for its gift (queued while the window shows another), lets the
/// next high gift come and goes at once; a normal bubble ignores taps.
void OnGiftBtn(ESGiftItem& self);
} // namespace ESGiftItemSystem

/// The high bar, on the scaled frame time; at its end the next high gift may come and the bubble fades.
class ESGiftItemUpdateSystem final : public framework::UpdateSystem<ESGiftItem> {
protected:
    void Update(ESGiftItem& self) override;
};

/// The object back to the pool, and the pending wait cancelled, so that a gone bubble never fades or moves.
class ESGiftItemDestroySystem final : public framework::DestroySystem<ESGiftItem> {
protected:
    void Destroy(ESGiftItem& self) override;
};

} // namespace ui
