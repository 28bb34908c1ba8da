#pragma once

// What the pay-out windows share: their common nodes, their reach into the scene (its components, the
// window manager, its pictures), the money sound of the world on show, and the icons of a pay-out flying
// from a node to the currency bar.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/SharedRecords.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityScene.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace ui {

/// The nodes every pay-out window has: its backdrop and frame, its title, and the picture and description
/// of what it pays (which the bank windows leave as the layout has them).
class PayoutWindowView : public UIView {
public:
    ENode<uikit::Image> E_BlackBG{this, "E_BlackBG"};
    ENode<uikit::Image> E_Bg2{this, "Panel/Bg/E_Bg2"};
    ENode<uikit::Image> E_TitleBg{this, "Panel/Bg/E_TitleBg"};
    ENode<uikit::Text> E_Title{this, "Panel/Bg/E_TitleBg/E_Title"};
    ENode<uikit::Image> E_BigImage{this, "Panel/MiddleArea/E_BigImage"};
    ENode<uikit::Text> E_Desc{this, "Panel/MiddleArea/E_Desc"};
};

} // namespace ui

namespace ui::Payout {

/// The component T of the scene of `any`; null outside a scene or without one.
template <class T> [[nodiscard]] T* SceneComponent(const framework::Entity& any) {
    const framework::EntityScene* scene = any.Domain();
    return scene ? scene->GetComponent<T>() : nullptr;
}

/// Opens `id` for `context`, without waiting for its show.
void OpenWindow(const framework::Entity& any, UIWindowId id, framework::Entity* context);
void HideWindow(const framework::Entity& any, UIWindowId id);
[[nodiscard]] bool IsVisible(const framework::Entity& any, UIWindowId id);

/// The money sound of the current world's view; nothing while no world is shown.
void PlayMoneySound(const framework::Entity& any);

/// The picture of `key` (a reference key) from the resources of the scene of `any`; null without one.
[[nodiscard]] std::shared_ptr<const assets::Sprite> LoadPicture(const framework::Entity& any, std::string_view key);
/// The row's title and description, localised.
void WriteTitleAndDesc(PayoutWindowView& view, std::string_view title, std::string_view desc);

/// `icons` icons of `type` fly from where `from` stands (shown or not) to the currency bar; nothing without
/// the node.
void FlyFrom(const framework::Entity& any, const scene::SceneObject* from, int32_t icons, config::CurrencyType type);

} // namespace ui::Payout
