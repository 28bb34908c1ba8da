#pragma once

// The top-gifter panel beside the live stream: three sender avatars, drawn at random and renewed every
// 30 s of engine frame time and whenever the Number One action starts or stops. While the action runs the
// number one's avatar stays, and its ring fills with the action's elapsed time over the money it sent.

#include <optional>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESLiveGiftRankViewComponent final : public UIView {
public:
    ENode<uikit::Image> E_Audiens{this, "E_Audiens"};
    ENode<uikit::Image> E_RankThree{this, "E_Audiens/E_RankThree"};
    ENode<uikit::Image> E_RankTwo{this, "E_Audiens/E_RankTwo"};
    ENode<uikit::Image> E_Icon{this, "E_Audiens/E_RankNumberOne/E_Icon"};
    ENode<uikit::Image> E_No1Circle{this, "E_Audiens/E_RankNumberOne/E_No1Circle"};
    ENode<uikit::Image> E_No1Bg{this, "E_Audiens/E_RankNumberOne/E_No1Bg"};
    ENode<uikit::Text> E_MoneyNum{this, "E_Audiens/E_RankNumberOne/E_No1Bg/E_MoneyNum"};
    ENode<uikit::Image> E_Crown{this, "E_Audiens/E_RankNumberOne/E_No1Bg/E_Crown"};
};

class ESLiveGiftRank final : public UIWidget<ESLiveGiftRankViewComponent> {
public:
    /// Seconds between two renewals; fixed.
    float randomInterval = 30.0f;
    /// Seconds since the last renewal.
    float curTime = 0;
    /// The sent money the panel shows, so that its text is formatted only when the sum changes.
    std::optional<double> shownMoney;
};

namespace ESLiveGiftRankSystem {
/// Refresh, then new avatars in all three places; the context is not used.
void ShowWindow(ESLiveGiftRank& self, framework::Entity* contextData);
/// Shown while the current world's gifts are unlocked and acknowledged, with the ring and its money only
/// while the action runs.
void Refresh(ESLiveGiftRank& self);
/// New avatars in all three places.
void RandomItem(ESLiveGiftRank& self);
/// The timed renewal: places three and two, and the number one only while no action runs.
void RefreshItem(ESLiveGiftRank& self);
/// The ring (1 - rest / duration of the action) and the money the number one sent.
void RefreshTimeText(ESLiveGiftRank& self);
/// The avatar key of a random TbGiftSender row.
[[nodiscard]] std::string_view RandomIconPath(const ESLiveGiftRank& self);
} // namespace ESLiveGiftRankSystem

/// Every frame, shown or not: the ring and money, then the renewal clock.
class ESLiveGiftRankUpdateSystem final : public framework::UpdateSystem<ESLiveGiftRank> {
protected:
    void Update(ESLiveGiftRank& self) override;
};

} // namespace ui
