#pragma once

// Opens the in-game store on a chosen page and scroll position: from the currency bar's gem and
// musical-coin buttons and from the collection cards of two live gifts. Each entry point takes any entity of
// the scene (to find its window manager), shows the store (a visible store is not shown again) and then
// applies its own page and scroll; it runs on by itself, and a failure is logged.

#include "game/framework/Entity.h"

namespace ui::UIInGameStoreSystemHelper {

/// The diamond page, scrolled to the bottom (the musical-coin offers) over 1 s.
void ToMusicalCoin(framework::Entity& entity);
/// The diamond page, scrolled to the top (the gem offers) over 1 s.
void ToGem(framework::Entity& entity);
/// The musical-coin props page, at the top.
void ToHuaHuan(framework::Entity& entity);
/// The page the store shows, scrolled to the bottom over 1 s.
void ToTeShuXiaoHao(framework::Entity& entity);

} // namespace ui::UIInGameStoreSystemHelper
