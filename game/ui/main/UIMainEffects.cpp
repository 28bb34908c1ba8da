// The main window's effects: the like emoji rising over the live area and the backpack button's trip to
// the pop-up layer. Each is a fire-and-forget task on the scaled game clock that holds only handles, so it
// stands still while an ad pauses the game and stops once its window or node is gone.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "game/config/LiveConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/scene/assets/ScaledGameTimer.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/effects/TweenWrap.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/main/UIMain.h"

namespace ui {
namespace {

namespace Pool = presentation::SceneObjectPoolContainerSystem;
using presentation::SceneObjectPoolContainer;

constexpr double kEmojiIntervalMs = 200;
constexpr int32_t kEmojiMinX = -40;
// Excluded by the range, so an emoji's x runs from -40 to 39.
constexpr int32_t kEmojiMaxXExcluded = 40;
constexpr float kEmojiRise = 400.0f;
constexpr float kEmojiRiseSeconds = 1.0f;
constexpr float kEmojiRiseDelaySeconds = 0.3f;
// The delay and the rise together, 0.3 s + 1.0 s: the emoji is recycled as it reaches the top. The
// three values must change together, or it vanishes midway or lingers.
constexpr double kEmojiShownMs = 1300;

// The punch lands as the reward flying to the backpack arrives.
constexpr double kPunchAfterMs = 700;
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;
// As long as the 0.3 s punch, so the button goes back when the punch is over, 700 + 300 = 1000 ms
// after the trip began.
constexpr double kPunchHeldMs = 300;

async::Task<> Wait(double ms) {
    co_await framework::ScaleTimerComponentSystem::WaitAsync(presentation::ScaledGameTimer(), ms);
}

// Without a time scale component the game counts as running.
bool GamePaused() {
    const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance;
    return scale && scale->isTimePause;
}

// The tweens run on the engine's frame time, which a pause of the game does not stop: the window holds
// them still itself.
void Keep(UIMain& self, tween::Tween tween) {
    // Finished tweens are dropped whenever a new one is added, which keeps the list from growing
    // over the run.
    std::erase_if(self.effectTweens, [](const tween::Tween& kept) { return !kept.IsActive(); });
    // FollowTimeScale reaches only tweens already in the list, so one created during a pause has
    // to be stopped here.
    tween.SetTimeScale(GamePaused() ? 0.0f : 1.0f);
    self.effectTweens.push_back(tween);
}

SceneObjectPoolContainer& PoolOf(const UIMain& self) {
    const framework::EntityScene* scene = self.Domain();
    auto* pool = scene ? scene->GetComponent<SceneObjectPoolContainer>() : nullptr;
    if (!pool) throw std::logic_error("the like emoji need the scene's object pool");
    return *pool;
}

const config::DocEmoji& PickEmoji() {
    const auto rows = economy::LoadedTables().Get<config::TbEmoji>().DataList();
    // Tested before the draw, since an empty table has no valid index. The upper bound is
    // excluded: 3 rows give indexes 0 to 2.
    if (rows.empty()) throw std::runtime_error("TbEmoji has no rows: no like emoji to show");
    return rows[static_cast<size_t>(
        presentation::SceneGlobal::Instance()->Engine().Random().Range(0, static_cast<int32_t>(rows.size())))];
}

async::Task<> RiseEmoji(framework::EntityRef<UIMain> main) {
    const config::DocEmoji& row = PickEmoji();
    UIMainViewComponent* view = main->GetComponent<UIMainViewComponent>();
    const uikit::Image* area = view ? view->E_AutoLikeEffect() : nullptr;
    if (!area) throw std::runtime_error("the main window has no Panel/EG_Live/E_AutoLikeEffect");
    // The area and the pool are held by handles across the waits, because either may be gone when
    // the task resumes.
    const scene::ObjectRef parent(&area->Owner());
    const framework::EntityRef<SceneObjectPoolContainer> pool(PoolOf(*main));
    scene::SceneObject* fetched = co_await Pool::FetchAsync(*pool, row.FlyEmoji.Str(), parent.Get());
    const scene::ObjectRef emoji(fetched);
    // If the window or the area went away during the fetch, the emoji is handed back to the pool,
    // provided that still exists, and nothing is animated.
    if (!main || !parent) {
        if (pool && emoji) Pool::Recycle(*pool, emoji.Get());
        co_return;
    }
    const float x = static_cast<float>(
        presentation::SceneGlobal::Instance()->Engine().Random().Range(kEmojiMinX, kEmojiMaxXExcluded));
    scene::Transform& transform = emoji->GetTransform();
    // Sets y to 0 again, since a pooled emoji may still have the height of 400 from its last rise.
    transform.SetLocalPosition({x, 0, 0});
    Keep(*main, presentation::TweenWrap::Tweens()
                    .LocalMoveY(transform, kEmojiRise, kEmojiRiseSeconds)
                    .SetDelay(kEmojiRiseDelaySeconds));
    co_await Wait(kEmojiShownMs);
    // The window is not needed any more: an emoji outliving it is still returned.
    if (pool && emoji) Pool::Recycle(*pool, emoji.Get());
}

async::Task<> LikeEffect(framework::EntityRef<UIMain> main, int32_t count) {
    // A count of 3 starts emoji at 0, 200 and 400 ms. The window is tested before each one, so
    // closing it ends the series.
    for (int32_t i = 0; i < count && main; ++i) {
        UIMainSystem::GenerateEffect(*main);
        co_await Wait(kEmojiIntervalMs);
    }
}

// The backpack button's root: found in the bar once, then kept, since a trip takes it out of the bar.
scene::SceneObject* BackpackButton(UIMain& self) {
    // The handle reads null once the button is destroyed, and the search below then starts again
    // from the view's root.
    if (scene::SceneObject* kept = self.backpackBtn.Get()) return kept;
    const UIMainViewComponent* view = self.GetComponent<UIMainViewComponent>();
    scene::SceneObject* root = view ? view->UITransform() : nullptr;
    self.backpackBtn =
        root ? UIFindHelper::FindDeepChild(*root, MainHostedWidgets::Name(MainSlot::BackpackBtn)) : nullptr;
    return self.backpackBtn.Get();
}

async::Task<> Punch(framework::EntityRef<UIMain> main, scene::ObjectRef button) {
    co_await Wait(kPunchAfterMs);
    // Either may have gone during the wait; the later step tests only the window, because
    // SetEgAsParent looks up and tests the button itself.
    if (!main || !button) co_return;
    Keep(*main, presentation::TweenWrap::Tweens().PunchScale(button->GetTransform(), main->scale, kPunchSeconds,
                                                             kPunchVibrato, kPunchElasticity));
    co_await Wait(kPunchHeldMs);
    if (main) UIMainSystem::SetEgAsParent(*main);
}

} // namespace

void UIMainSystem::CreateLiveLikeEffect(UIMain& self, int32_t count) {
    if (count <= 0) return;
    LikeEffect(self, count).Forget();
}

void UIMainSystem::GenerateEffect(UIMain& self) {
    RiseEmoji(self).Forget();
}

void UIMainSystem::SetOtherRootAsParent(UIMain& self, scene::Vec3 pos) {
    scene::SceneObject* button = BackpackButton(self);
    const framework::EntityScene* scene = self.Domain();
    const UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr;
    // Everything the move needs is tested before the button is touched, so a failed call leaves it
    // in its bar.
    if (!button || !windows || !windows->PopUpRoot) return;
    button->SetParent(windows->PopUpRoot.Get(), true);
    // Placed after the change of parent, so that `pos` decides where the button ends up whatever
    // that change did to its transform.
    button->GetTransform().SetPosition(pos);
    Punch(self, button).Forget();
}

// To be called at each pause and each resume, since a tween otherwise keeps the scale it was given
// when it started.
void UIMainSystem::FollowTimeScale(UIMain& self) {
    const float scale = GamePaused() ? 0.0f : 1.0f;
    for (tween::Tween& tween : self.effectTweens)
        tween.SetTimeScale(scale);
}

void UIMainSystem::SetEgAsParent(UIMain& self) {
    scene::SceneObject* button = BackpackButton(self);
    UIMainViewComponent* view = self.GetComponent<UIMainViewComponent>();
    const uikit::RectTransform* bar = view ? view->EG_RightUpperBar() : nullptr;
    // Without the bar the button keeps its present parent.
    if (!button || !bar) return;
    button->SetParent(&bar->Owner(), true);
    button->SetAsLastSibling();
}

} // namespace ui
