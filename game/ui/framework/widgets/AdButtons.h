#pragma once

// The shared ad buttons: they offer a reward, a skip or an unlock for watching a rewarded ad, and show the
// two ways around an ad. While an ad ticket can be used (the ticket is spent instead of an ad), the caption
// of an offer button reads the ticket caption and counts carry the ticket's picture; once rewarded ads are
// removed (the offer is granted at once), counts carry no picture. Each call reads both conditions afresh,
// so a holder's refresh after a ticket is bought or spent brings the button up to date. Holders write
// their own caption first, then call SetActive.
//
// Sections: offer buttons - counted buttons - the skip button.

#include <cstdint>
#include <optional>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/ButtonOperations.h"

namespace ui {

/// The caption of an offer button while a ticket can be used.
inline constexpr std::string_view kAdTicketCaptionKey = "通用/广告票按钮";

// Offer buttons

template <class W> struct ShowsOfferButton {
    /// Shows or hides the main button; then, shown or not, writes the ticket caption while a ticket can be
    /// used (otherwise the caption stays the holder's).
    static void SetActive(W& self, bool b);
};

class ESAdBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_AdButton{this, "E_AdButton"};
    ENode<uikit::Image> E_AdButtonImage{this, "E_AdButton"};
    ENode<uikit::Text> E_AdText{this, "E_AdButton/E_AdText"};
    static constexpr auto kMain = &ESAdBtnViewComponent::E_AdButton;
    static constexpr auto kCaption = &ESAdBtnViewComponent::E_AdText;
};
class ESAdBtn final : public UIWidget<ESAdBtnViewComponent> {};
struct ESAdBtnSystem : ShowsOfferButton<ESAdBtn>, ReplacesListener<ESAdBtn> {};

/// Holders add their action to its button through the view.
class ESAdCurrencyValueBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_AdCurrencyValueButton{this, "E_AdCurrencyValueButton"};
    ENode<uikit::Image> E_AdCurrencyValueButtonImage{this, "E_AdCurrencyValueButton"};
    ENode<uikit::Text> E_AdText{this, "E_AdCurrencyValueButton/E_AdText"};
    ENode<uikit::Text> E_AdRewardValue{this, "E_AdCurrencyValueButton/E_AdRewardValue"};
    ENode<uikit::Image> E_MulBg{this, "E_AdCurrencyValueButton/E_MulBg"};
    ENode<uikit::Text> E_AdMulValue{this, "E_AdCurrencyValueButton/E_MulBg/E_AdMulValue"};
    static constexpr auto kMain = &ESAdCurrencyValueBtnViewComponent::E_AdCurrencyValueButton;
    static constexpr auto kCaption = &ESAdCurrencyValueBtnViewComponent::E_AdText;
};
class ESAdCurrencyValueBtn final : public UIWidget<ESAdCurrencyValueBtnViewComponent> {};
struct ESAdCurrencyValueBtnSystem : ShowsOfferButton<ESAdCurrencyValueBtn> {
    /// The money reward in the money picture.
    static void SetText(ESAdCurrencyValueBtn& self, double v);
    /// The gem reward in the gem picture.
    static void SetGemText(ESAdCurrencyValueBtn& self, int32_t v);
    /// "x2".
    static void SetMulText(ESAdCurrencyValueBtn& self, int32_t v);
};

// Counted buttons

class ESAdCountBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_AdCountButton{this, "E_AdCountButton"};
    ENode<uikit::Image> E_AdCountButtonImage{this, "E_AdCountButton"};
    ENode<uikit::Text> E_AdCountText{this, "E_AdCountButton/E_AdCountText"};
    static constexpr auto kMain = &ESAdCountBtnViewComponent::E_AdCountButton;
};
class ESAdCountBtn final : public UIWidget<ESAdCountBtnViewComponent> {
public:
    enum class Caption : unsigned char { Plain, AdTicket, Ad };
    struct Written {
        int32_t n1;
        int32_t n2;
        Caption caption;
        bool operator==(const Written&) const = default;
    };
    /// What the count text shows, so that a refresh that changes nothing builds no text.
    std::optional<Written> written;
};
struct ESAdCountBtnSystem : ShowsMainButton<ESAdCountBtn>, AddsListener<ESAdCountBtn> {
    /// "n1/n2": plain once rewarded ads are removed, else in the ticket's picture while a ticket can be
    /// used, else in the ad's.
    static void SetText(ESAdCountBtn& self, int32_t n1, int32_t n2);
};

/// The daily-use button of the side-bar offers.
class ESAdCountBtn1ViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_AdCountButton{this, "E_AdCountButton"};
    ENode<uikit::Image> E_AdCountButtonImage{this, "E_AdCountButton"};
    ENode<uikit::Text> E_AdCountText{this, "E_AdCountButton/E_AdCountText"};
    ENode<uikit::Image> E_AdImg{this, "E_AdCountButton/E_AdImg"};
    static constexpr auto kMain = &ESAdCountBtn1ViewComponent::E_AdCountButton;
};
class ESAdCountBtn1 final : public UIWidget<ESAdCountBtn1ViewComponent> {};
struct ESAdCountBtn1System : ShowsMainButton<ESAdCountBtn1>, AddsListener<ESAdCountBtn1> {
    /// Hidden once `times` reaches the plain claims a day (TbAdConfig.RemoveAdCanWatchCount); otherwise
    /// shown, with the ad icon while rewarded ads are on, else with `times` as its count.
    static void Refresh(ESAdCountBtn1& self, int32_t times);
    static void SetAdImgActive(ESAdCountBtn1& self, bool b);
    static void SetTextActive(ESAdCountBtn1& self, bool b);
    static void SetText(ESAdCountBtn1& self, int32_t v);
};

// The skip button

class ESAdSkipBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_AdSkipBtn{this, "E_AdSkipBtn"};
    ENode<uikit::Image> E_AdSkipBtnImage{this, "E_AdSkipBtn"};
    ENode<uikit::Text> E_AdSkipDesc{this, "E_AdSkipBtn/E_AdSkipDesc"};
    static constexpr auto kMain = &ESAdSkipBtnViewComponent::E_AdSkipBtn;
};
class ESAdSkipBtn final : public UIWidget<ESAdSkipBtnViewComponent> {};
struct ESAdSkipBtnSystem : ShowsMainButton<ESAdSkipBtn>, AddsListener<ESAdSkipBtn> {};

} // namespace ui
