#pragma once

// What the gift pop-up and its extension share: the bonus's picture, the duration texts of their clocks,
// and the way out (back into the pool, the next flight asked for, the pop-up hidden).

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/async/Task.h"
#include "game/framework/Entity.h"
#include "game/offers/timed/FlyingObject.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui::FlyingObjectPopups {

/// The localised clock text of a claimed bonus: "飞行物界面/倒计时" around the seconds in style Six.
inline constexpr std::string_view kDurationKey = "飞行物界面/倒计时";

/// The bonus's SpritePath picture from the resources folder, in the scene of `owner`; null when the scene or
/// the picture is missing.
async::Task<std::shared_ptr<const assets::Sprite>> LoadPicture(const framework::Entity& owner,
                                                               const offers::FlyingObject& bonus);
/// `seconds` in style Six: seconds below a minute, minutes from one on.
[[nodiscard]] std::string StyleSix(double seconds);
/// Asks the flying objects for their next flight.
void StartReappear(const offers::FlyingObject& bonus);
void HideWindow(const framework::Entity& window, UIWindowId windowId);
/// The bonus goes back into the spawn pool.
void BackToPool(const offers::FlyingObject& bonus);
/// Asks for the next flight, then hides the pop-up `windowId` (of which `window` is the entity) while it still
/// shows `bonus`, and not the next bonus a decline's hide brought up.
template <class W> void Close(const W& window, const offers::FlyingObject& bonus, UIWindowId windowId) {
    StartReappear(bonus);
    if (window.data.Get() == &bonus) HideWindow(window, windowId);
}

} // namespace ui::FlyingObjectPopups
