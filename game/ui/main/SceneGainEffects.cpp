/*
 * Turns gains reported by the scene's views into screen effects: each method takes the running
 * scene from the root, starts fire-and-forget UIUtil tasks on it and returns without waiting for
 * them. No state is kept between calls, and without a root or a scene a call does nothing.
 */
#include "game/ui/main/SceneGainEffects.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/framework/EntityScene.h"
#include "game/framework/Root.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/windows/UICurrencyBar.h"

namespace ui {
namespace {

constexpr int32_t kMoneyText = 1;
constexpr int32_t kGemText = 2;
constexpr int32_t kRareNoteCoins = 5;
constexpr int64_t kRareNoteBurstMs = 1000;

framework::EntityScene* RunningScene() {
    const framework::Root* root = framework::Root::Instance();
    return root ? root->Scene() : nullptr;
}

// The currency bar's money plate, where a rare note's coins start their flight; none before the bar exists.
const uikit::RectTransform* MoneyPlate(const framework::EntityScene& scene) {
    // Null at any link, from the window component to the plate image, carries through to a null
    // result, which costs the caller only the coins' flight.
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    UICurrencyBar* bar = windows ? UIComponentSystem::GetWindow<UICurrencyBar>(*windows) : nullptr;
    auto* view = bar ? bar->GetComponent<UICurrencyBarViewComponent>() : nullptr;
    ESCurrencyBar* strip = view ? view->ES_CurrencyBar() : nullptr;
    const uikit::Image* plate = strip ? strip->View()->E_MoneyBg() : nullptr;
    return plate ? plate->Owner().GetTransformAs<uikit::RectTransform>() : nullptr;
}

} // namespace

void SceneNoteEffects::MoneyText(double amount, scene::SceneObject& at) {
    if (framework::EntityScene* scene = RunningScene())
        UIUtil::CreatMoneyText(*scene, at.GetTransform(), kMoneyText, amount).Forget();
}

void SceneNoteEffects::RareNoteTapped(scene::SceneObject& button) {
    framework::EntityScene* scene = RunningScene();
    if (!scene) return;
    const scene::Vec3 position = button.GetTransform().Position();
    scene::Vec3 start;
    // The coins need both the plate and a successful mapping of the note's position into UI
    // coordinates. If either fails they are skipped, while the burst below still plays.
    if (const uikit::RectTransform* plate = MoneyPlate(*scene);
        plate && UIUtil::ObjectPositionMapToUICoordsFromEntity(*scene, *plate, position, start))
        UIUtil::FlyCurrency(*scene, start, kRareNoteCoins, config::CurrencyType::Money).Forget();
    UIUtil::Effect(*scene, std::string(presentation::ResourcesPathWrap::ItemClickParticle()), position,
                   kRareNoteBurstMs)
        .Forget();
}

// Gem takes text 2; every other currency type, not just Money, falls to text 1.
void SceneAudienceEffects::CurrencyText(config::CurrencyType type, double amount, scene::SceneObject& at) {
    if (framework::EntityScene* scene = RunningScene())
        UIUtil::CreatMoneyText(*scene, at.GetTransform(), type == config::CurrencyType::Gem ? kGemText : kMoneyText,
                               amount)
            .Forget();
}

} // namespace ui
