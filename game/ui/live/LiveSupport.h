#pragma once

// What the live stream's widgets and windows share: the current world's stream and gifts as the main
// window's widgets read them, and the random sender of a bubble or an avatar.

#include "game/config/LiveConfig.h"
#include "game/framework/Entity.h"
#include "game/production/live/LiveComponent.h"

namespace ui {

/// The live stream of the current world of the scene `widget` belongs to; null outside one.
[[nodiscard]] production::LiveComponent* CurrentLive(const framework::Entity& widget);
/// Its gifts; null without a stream.
[[nodiscard]] production::LiveGiftComponent* CurrentLiveGifts(const framework::Entity& widget);
/// The current world's gifts are unlocked and acknowledged: the gift area, the rank panel and the Number One
/// button may show.
[[nodiscard]] bool LiveGiftsOpen(const production::LiveGiftComponent* gifts);

/// A TbGiftSender row drawn uniformly over the whole table; throws std::runtime_error for an empty table.
[[nodiscard]] const config::DocGiftSender& RandomSender();

} // namespace ui
