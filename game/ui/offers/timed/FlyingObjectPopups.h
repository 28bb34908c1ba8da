#pragma once

// What the gift pop-up and its extension share: most of their nodes, the bonus's picture, the duration
// texts of their clocks, and the way out (back into the pool, the next flight asked for, the pop-up hidden).

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Entity.h"
#include "game/offers/timed/FlyingObject.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"
#include "game/ui/framework/widgets/ActionButtons.h"
#include "game/ui/framework/widgets/AdButtons.h"
#include "game/ui/framework/widgets/Bars.h"
#include "game/ui/framework/widgets/WindowButtons.h"
#include "game/ui/offers/timed/TimedOffer.h"

namespace ui {

/// The nodes both pop-ups have; the images and the title they only declare carry what the layout gives them.
class FlyingObjectPopupView : public UIView {
public:
    ESNode<ESAdBtn> ES_AdBtn{this, "Panel/ES_AdBtn"};
    ESNode<ESGetBtn> ES_GetBtn{this, "Panel/ES_GetBtn"};
    ESNode<ESNoThanksBtn> ES_NothanksBtn{this, "Panel/ES_NothanksBtn"};
    ESNode<ESTimeImg> ES_TimeImg{this, "Panel/ES_TimeImg"};
    ENode<uikit::Image> E_BigImage{this, "Panel/MiddleArea/E_UIIfnfo/E_BigImage"};
    ENode<uikit::Text> E_Desc{this, "Panel/MiddleArea/E_UIIfnfo/E_Desc"};
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Image> E_UIIfnfo{this, "Panel/MiddleArea/E_UIIfnfo"};
};

} // namespace ui

namespace ui::FlyingObjectPopups {

/// The localised clock text of a claimed bonus: "飞行物界面/倒计时" around its duration in style Six with its unit.
inline constexpr std::string_view kDurationKey = "飞行物界面/倒计时";

/// The bonus's SpritePath picture from the resources folder, in the scene of `owner`; null when the scene or
/// the picture is missing.
async::Task<std::shared_ptr<const assets::Sprite>> LoadPicture(const framework::Entity& owner,
                                                               const offers::FlyingObject& bonus);
/// The clock's text; null while the layout lacks it.
[[nodiscard]] uikit::Text* ClockText(FlyingObjectPopupView& view);
/// `seconds` in style Six: seconds below a minute, minutes from one on.
[[nodiscard]] std::string StyleSix(double seconds);
/// Asks the flying objects for their next flight.
void StartReappear(const offers::FlyingObject& bonus);
/// The bonus goes back into the spawn pool.
void BackToPool(const offers::FlyingObject& bonus);
/// Asks for the next flight, then hides the pop-up `windowId` (of which `window` is the entity) while it still
/// shows `bonus`, and not the next bonus a decline's hide brought up.
template <class W> void Close(const W& window, const offers::FlyingObject& bonus, UIWindowId windowId) {
    StartReappear(bonus);
    if (window.data.Get() == &bonus) TimedOffer::HideWindow(window, windowId);
}

} // namespace ui::FlyingObjectPopups
