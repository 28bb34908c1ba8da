#pragma once

// The small animations that make gains visible, each started fire and forget by its caller (Forget the
// task; a failure is logged by the task library's hook): currency icons that spring out where a reward was
// earned and fly into the currency bar, battle-pass points that fly to the pass's bar, floating plus-amount
// texts over the scene, the like-combo text, short effects at a scene position. Each effect fetches its own
// objects from the scene-object pool and gives each back once, when it ends or fails, so effects overlap
// freely and nothing stays on screen.
//
// Positions: the windows live in the screen-space canvas, whose world space is screen pixels; a scene
// position reaches a window through the main camera (to a screen point) and then onto the window's plane.
//
// Sections: flights - texts and effects - mapping positions.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/RectTransform.h"
#include "game/config/SharedRecords.h"
#include "game/framework/EntityScene.h"

namespace ui::UIUtil {

/// Where the icons of each currency land: nodes of the currency bar's widget, "ES_CurrencyBar" of its window.
struct CurrencyBarFlyTargets {
    static constexpr std::string_view kWidget = "ES_CurrencyBar";
    static constexpr std::string_view kMoney = "E_MoneyBg/E_MoneyFlyImage";
    static constexpr std::string_view kGem = "E_GemBg/E_GemFlyImage";
    static constexpr std::string_view kMusicalCoin = "E_MusicalCoinBg/E_MusicalCoinFlyImage";
};

// Flights

/// `number` icons of `type` (callers pass 5, or 10 for the larger money gains) from `startPos`, a position
/// of the windows' canvas, into the currency bar: fetched one after another, each scattered by up to a world
/// unit over 0.5 s, all sent on after 500 ms of unscaled game time. Money flies on the Normal layer, the
/// other currencies on the Other layer; the target is read once, at the start. Nothing flies for None, or
/// before the currency bar was ever created.
async::Task<> FlyCurrency(framework::EntityScene& scene, scene::Vec3 startPos, int32_t number,
                          config::CurrencyType type);
/// `number` battle-pass point icons from `startPos` to `endPos`, on the Other layer, as FlyCurrency flies.
async::Task<> FlyBpPoint(framework::EntityScene& scene, scene::Vec3 startPos, scene::Vec3 endPos, int32_t number);
/// The last leg of a flight: `obj` moves to `endPos` over 0.7 s whatever the time scale, and goes back to
/// the pool 700 ms of unscaled game time later.
async::Task<> MoveToEnd(framework::EntityScene& scene, scene::SceneObject& obj, scene::Vec3 endPos);

// Texts and effects

/// A floating "+amount" at the scene position of `initTransform`: it plays its tween "0", rises 1.5 units
/// over 2 s and goes back to the pool after 2000 ms of scaled game time, or at once when `token` is
/// cancelled. Type 1 writes the amount in the money picture, 2 in the gem picture; any other type keeps the
/// template's text.
async::Task<> CreatMoneyText(framework::EntityScene& scene, const scene::Transform& initTransform, int32_t type,
                             double money, async::CancellationToken token = async::CancellationToken::None());
/// "Combo ×combo" in red under `initTransform`, at the screen point `screenPosition` of the Normal layer,
/// for the length of its floating-text animations in scaled game time.
async::Task<> PopupComboText(framework::EntityScene& scene, scene::SceneObject& initTransform, int32_t combo,
                             uikit::Vec2 screenPosition);
/// The pooled object `path` at the scene position `position`, on the shared world-space canvas, for
/// `duration` ms of scaled game time.
async::Task<> Effect(framework::EntityScene& scene, std::string path, scene::Vec3 position, int64_t duration);

// Mapping positions

/// The point of the plane of `rectTransform` over the scene position `position`, through the scene's main
/// camera; false (and `pos` unchanged) when it has none or the point cannot be mapped.
[[nodiscard]] bool ObjectPositionMapToUICoordsFromEntity(const framework::Entity& entity,
                                                         const uikit::RectTransform& rectTransform,
                                                         scene::Vec3 position, scene::Vec3& pos);
/// The same with given cameras: `camera` sees the scene position, `uiCamera` the rectangle (null for the
/// screen-space canvas).
[[nodiscard]] bool PositionMapToUICoords(const uikit::RectTransform& rectTransform, scene::Vec3 position,
                                         const camera::Camera& camera, const camera::Camera* uiCamera,
                                         scene::Vec3& pos);
/// The screen point as a local point of the Normal layer's rectangle; false without a Normal layer.
[[nodiscard]] bool ScreenPointToLocalPointInRectangle(const framework::EntityScene& scene, uikit::Vec2 screenPosition,
                                                      uikit::Vec2& localPoint);

} // namespace ui::UIUtil
