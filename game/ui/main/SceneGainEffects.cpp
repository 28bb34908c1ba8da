/*
 * Turns gains reported by the scene's views into floating amounts, flying coins and a burst, all
 * started without waiting. Both ports send amounts through FloatingAmounts::Show, which counts the
 * texts already near the place and starts Float if there is room. Float keeps its place in the
 * shared list until its text ends, and Clear ends the texts through their common token.
 */
#include "game/ui/main/SceneGainEffects.h"

#include <algorithm>
#include <string>
#include <utility>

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
    // Any missing link gives null, and the caller then leaves out the coins.
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    UICurrencyBar* bar = windows ? UIComponentSystem::GetWindow<UICurrencyBar>(*windows) : nullptr;
    auto* view = bar ? bar->GetComponent<UICurrencyBarViewComponent>() : nullptr;
    ESCurrencyBar* strip = view ? view->ES_CurrencyBar() : nullptr;
    const uikit::Image* plate = strip ? strip->View()->E_MoneyBg() : nullptr;
    return plate ? plate->Owner().GetTransformAs<uikit::RectTransform>() : nullptr;
}

// Compares squared distances in x and y and ignores z. The limit itself is outside: points exactly
// 1.0 apart are two places.
bool AtOnePlace(scene::Vec3 a, scene::Vec3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < FloatingAmounts::kOnePlace * FloatingAmounts::kOnePlace;
}

} // namespace

// Nearness is measured from the new amount, not by fixed groups. With texts at x = 0, 0.9 and 1.8,
// a gain at 0.9 counts three and is dropped, while one at 0 counts two and is shown.
void FloatingAmounts::Show(scene::SceneObject& at, int32_t type, double amount) {
    const scene::Vec3 place = at.GetTransform().Position();
    const auto standing = std::ranges::count_if(*places_, [&](scene::Vec3 other) { return AtOnePlace(place, other); });
    if (static_cast<size_t>(standing) >= kMostAtOnePlace) return;
    Float(places_, shown_, at, type, amount).Forget();
}

void FloatingAmounts::Clear() {
    // The waits end at once and give their texts back; the next world's amounts wait on a token of their own.
    std::exchange(shown_, async::CancellationToken()).Cancel();
}

async::Task<> FloatingAmounts::Float(std::shared_ptr<Places> places, async::CancellationToken shown,
                                     scene::SceneObject& at, int32_t type, double amount) {
    // Leaves before a place is recorded, so there is nothing to give back.
    framework::EntityScene* scene = RunningScene();
    if (!scene) co_return;
    const scene::Vec3 place = at.GetTransform().Position();
    places->push_back(place);
    // The place is free again however the text ends: in time, with its world, or failing.
    struct Leave {
        Places& places;
        scene::Vec3 place;
        ~Leave() {
            // Removes one entry only. Equal places are interchangeable, so when one of two texts
            // at the same point ends, the count there drops from two to one.
            if (const auto found = std::ranges::find(places, place); found != places.end()) places.erase(found);
        }
    } leave{*places, place};
    co_await UIUtil::CreatMoneyText(*scene, at.GetTransform(), type, amount, std::move(shown));
}

void SceneNoteEffects::MoneyText(double amount, scene::SceneObject& at) {
    amounts_.Show(at, kMoneyText, amount);
}

void SceneNoteEffects::RareNoteTapped(scene::SceneObject& button) {
    framework::EntityScene* scene = RunningScene();
    if (!scene) return;
    const scene::Vec3 position = button.GetTransform().Position();
    // Written by the mapping below; if there is no plate or the mapping fails, no coins fly but
    // the burst still plays.
    scene::Vec3 start;
    if (const uikit::RectTransform* plate = MoneyPlate(*scene);
        plate && UIUtil::ObjectPositionMapToUICoordsFromEntity(*scene, *plate, position, start))
        UIUtil::FlyCurrency(*scene, start, kRareNoteCoins, config::CurrencyType::Money).Forget();
    UIUtil::Effect(*scene, std::string(presentation::ResourcesPathWrap::ItemClickParticle()), position,
                   kRareNoteBurstMs)
        .Forget();
}

// Every currency other than Gem is shown as money.
void SceneAudienceEffects::CurrencyText(config::CurrencyType type, double amount, scene::SceneObject& at) {
    amounts_.Show(at, type == config::CurrencyType::Gem ? kGemText : kMoneyText, amount);
}

} // namespace ui
