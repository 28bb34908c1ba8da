/*
 * Plays short effects on objects borrowed from the scene-object pool and maps scene or screen
 * positions onto window rectangles. An effect fetches its object, places it, starts its tweens and
 * waits on a game timer before the object goes back. Flights do this in two stages: Fly fetches
 * and scatters the icons, then hands them over to separate MoveToEnd tasks. Borrowed records which
 * objects a coroutine must return, and its list is emptied when another coroutine takes that duty
 * over. Scenes, layers and objects may go during a wait, so several are held by handle and checked
 * afterwards.
 */
#include "game/ui/framework/core/UIUtil.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectConversions.h"
#include "engine/ui/Text.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/framework/EntityRef.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/ScaledGameTimer.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/effects/CanvasViewComponent.h"
#include "game/scene/effects/ShowIncomeText.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"

namespace ui::UIUtil {
namespace {

using presentation::ResourcesPathWrap;
using presentation::SceneObjectPoolContainer;
namespace Pool = presentation::SceneObjectPoolContainerSystem;

// Tweens count in seconds and timers in milliseconds, so each length is written twice and the pair
// must change together: 0.5 s with 500 ms, 0.7 s with 700 ms. A shorter wait would send icons on
// before their scatter ended, or recycle them before they landed.
constexpr float kScatterSeconds = 0.5f;
constexpr int64_t kScatterMs = 500;
constexpr float kFlySeconds = 0.7f;
constexpr int64_t kFlyMs = 700;
// The scatter is drawn inside the unit circle of the scene's world units; the windows' canvas counts in
// pixels, a hundred of them to a world unit as the content is drawn.
constexpr float kPixelsPerWorldUnit = 100.0f;
constexpr float kMoneyTextRise = 1.5f;
constexpr float kMoneyTextSeconds = 2.0f;
constexpr double kMoneyTextMs = 2000;
constexpr std::string_view kMoneyTextTween = "0";

// For components an effect cannot work without: a missing one throws std::logic_error with the
// type's name, so callers use the reference unchecked.
template <class T> T& RootComponent(const framework::EntityScene& scene) {
    T* component = scene.GetComponent<T>();
    if (!component) throw std::logic_error("the root scene has no " + std::string(framework::TypeOf<T>().ShortName()));
    return *component;
}

tween::Tweens& Tweens() {
    const presentation::SceneGlobal* global = presentation::SceneGlobal::Instance();
    if (!global) throw std::logic_error("the effects need the global object's engine");
    return global->Engine().Tweens();
}

// A missing time scale component and a missing timer end in the same exception. Flights wait on
// this timer so that slowing the game does not hold them up.
framework::ScaleTimerComponent& UnscaledGameTimer() {
    const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance;
    framework::ScaleTimerComponent* timer = scale ? scale->UnscaleTimerComponent.Get() : nullptr;
    if (!timer) throw std::logic_error("the scene has no unscaled game timer to wait on");
    return *timer;
}

// What a flight fetches and where it lands.
struct Flight {
    std::string_view icon;
    UIWindowType layer;
    std::string_view target;
};

// No value means that nothing flies, which callers treat as a normal end and not as a failure.
std::optional<Flight> FlightOf(config::CurrencyType type) {
    switch (type) {
    case config::CurrencyType::None:
        return std::nullopt;
    case config::CurrencyType::Money:
        return Flight{ResourcesPathWrap::UIFlyMoney(), UIWindowType::Normal, CurrencyBarFlyTargets::kMoney};
    case config::CurrencyType::Gem:
        return Flight{ResourcesPathWrap::UIFlyGem(), UIWindowType::Other, CurrencyBarFlyTargets::kGem};
    case config::CurrencyType::MusicalCoin:
        return Flight{ResourcesPathWrap::UIFlyYueQiBi(), UIWindowType::Other, CurrencyBarFlyTargets::kMusicalCoin};
    }
    // A value outside the currencies flies money icons on the Other layer.
    return Flight{ResourcesPathWrap::UIFlyMoney(), UIWindowType::Other, CurrencyBarFlyTargets::kMoney};
}

// The world position of a fly target of the currency bar; none before the bar was created.
std::optional<scene::Vec3> CurrencyBarTarget(const UIComponent& windows, std::string_view target) {
    // A hidden bar still counts, since GetWindow finds every created window; only a bar without a
    // layout gives no target.
    const UIWindow* bar = UIComponentSystem::GetWindow(windows, UIWindowId::UICurrencyBar);
    const scene::SceneObject* layout = bar ? bar->UITransform() : nullptr;
    if (!layout) return std::nullopt;
    // The search goes through the widget first, so a node with the same path elsewhere in the
    // window cannot be taken for the target.
    const scene::SceneObject* widget = UIFindHelper::FindDeepChild(*layout, CurrencyBarFlyTargets::kWidget);
    const scene::SceneObject* node = widget ? UIFindHelper::FindDeepChild(*widget, target) : nullptr;
    // A bar that exists but lacks the node is a layout error and throws, unlike a bar not created
    // yet, which quietly gives no target.
    if (!node) throw std::runtime_error("the currency bar has no fly target '" + std::string(target) + "'");
    return node->GetTransform().Position();
}

// The objects an effect holds; whatever it still holds when it fails goes back to the pool.
class Borrowed {
public:
    // There is no destructor that returns objects, so every way out of a coroutine has to call
    // GiveBack, or Release once another owner has them.
    explicit Borrowed(SceneObjectPoolContainer& pool) : pool_(pool) {}
    void Keep(scene::SceneObject& obj) { objects_.emplace_back(&obj); }
    [[nodiscard]] const std::vector<scene::ObjectRef>& Objects() const { return objects_; }
    /// The pool takes back every object still alive.
    void GiveBack() {
        // The pool is held by reference handle because it may go during a wait; then nothing is
        // recycled and the list is just emptied.
        if (SceneObjectPoolContainer* pool = pool_.Get()) {
            for (const scene::ObjectRef& obj : objects_)
                if (obj) Pool::Recycle(*pool, obj.Get());
        }
        // Emptying the list makes a second GiveBack do nothing, so no object is recycled twice.
        objects_.clear();
    }
    // Drops the duty to return the objects without touching them.
    void Release() { objects_.clear(); }

private:
    framework::EntityRef<SceneObjectPoolContainer> pool_;
    std::vector<scene::ObjectRef> objects_;
};

// `icon` is only a view, so its text must live through all the waits here. With `number` at zero
// or below nothing is fetched, but the 500 ms wait still runs. The task ends when the icons set
// off, about 700 ms before they land.
async::Task<> Fly(framework::EntityScene& scene, std::string_view icon, scene::SceneObject* parent,
                  scene::Vec3 startPos, scene::Vec3 endPos, int32_t number) {
    const framework::EntityRef<framework::EntityScene> owner(scene);
    SceneObjectPoolContainer& pool = RootComponent<SceneObjectPoolContainer>(scene);
    const scene::ObjectRef layer(parent);
    engine::EngineRandom& random = presentation::SceneGlobal::Instance()->Engine().Random();
    Borrowed icons(pool);
    try {
        for (int32_t i = 0; i < number; ++i) {
            // Checked before each fetch because the layer may go during the previous one. A null
            // parent fails here too, and the icons fetched so far go back through the catch block.
            if (!layer) throw std::runtime_error("the layer of a flight went while its icons were fetched");
            scene::SceneObject* obj = co_await Pool::FetchAsync(pool, std::string(icon), layer.Get());
            // Kept before anything else is done with it, so that a failure in the lines below
            // still returns this icon.
            icons.Keep(*obj);
            obj->GetTransform().SetPosition(startPos);
            // The draw is an offset from `startPos`, not a position: (0.3, -0.4) moves the icon 30
            // pixels right and 40 down. Without SetRelative the icons would gather near the canvas
            // origin.
            Tweens()
                .Move(obj->GetTransform(), random.InsideUnitCircle() * kPixelsPerWorldUnit, kScatterSeconds)
                .SetRelative();
        }
        // One wait serves all icons and starts after the last fetch, so the icons fetched first
        // rest at their scattered places a little longer and all leave together.
        co_await framework::ScaleTimerComponentSystem::WaitAsync(UnscaledGameTimer(), kScatterMs);
    } catch (...) {
        icons.GiveBack();
        throw;
    }
    framework::EntityScene* live = owner.Get();
    // Each icon gets its own task, which returns it on landing. Objects destroyed during the wait
    // are skipped, and none is sent once the scene has gone.
    for (const scene::ObjectRef& obj : icons.Objects())
        if (live && obj) MoveToEnd(*live, *obj.Get(), endPos).Forget();
    // The icons now belong to the MoveToEnd tasks; giving them back here would recycle them in
    // mid-flight.
    icons.Release();
}

scene::SceneObject* Layer(const framework::EntityScene& scene, UIWindowType layer) {
    return UIComponentSystem::GetTargetRoot(RootComponent<UIComponent>(scene), layer);
}

// Gives the object back to the pool after `ms` of scaled game time, or once `token` is cancelled (at once
// when the wait fails).
async::Task<> ShowFor(SceneObjectPoolContainer& pool, scene::SceneObject& obj, double ms,
                      async::CancellationToken token = async::CancellationToken::None()) {
    Borrowed held(pool);
    held.Keep(obj);
    try {
        // A cancelled wait and a finished one both lead to the GiveBack at the end; the catch
        // block is for a wait that fails, whose error is passed on after the return.
        co_await framework::ScaleTimerComponentSystem::WaitAsync(presentation::ScaledGameTimer(), ms, std::move(token));
    } catch (...) {
        held.GiveBack();
        throw;
    }
    held.GiveBack();
}

} // namespace

async::Task<> FlyCurrency(framework::EntityScene& scene, scene::Vec3 startPos, int32_t number,
                          config::CurrencyType type) {
    const std::optional<Flight> flight = FlightOf(type);
    if (!flight) co_return;
    // Read with GetComponent and not RootComponent, so a scene without the window manager ends the
    // call quietly. The target is settled before the layer is asked for, which would throw in such
    // a scene.
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    const std::optional<scene::Vec3> target = windows ? CurrencyBarTarget(*windows, flight->target) : std::nullopt;
    if (!target) co_return;
    co_await Fly(scene, flight->icon, Layer(scene, flight->layer), startPos, *target, number);
}

async::Task<> FlyBpPoint(framework::EntityScene& scene, scene::Vec3 startPos, scene::Vec3 endPos, int32_t number) {
    // The caller supplies the end point, so this flight does not depend on the currency bar having
    // been created.
    co_await Fly(scene, ResourcesPathWrap::UIFlyBpPoint(), Layer(scene, UIWindowType::Other), startPos, endPos, number);
}

async::Task<> MoveToEnd(framework::EntityScene& scene, scene::SceneObject& obj, scene::Vec3 endPos) {
    SceneObjectPoolContainer& pool = RootComponent<SceneObjectPoolContainer>(scene);
    Borrowed icon(pool);
    icon.Keep(obj);
    try {
        // The move has no SetRelative, so `endPos` is the place itself. Ignoring the time scale
        // matches the unscaled timer below; with only one of the two unscaled, a slowed game would
        // part the landing from the recycling.
        Tweens().Move(obj.GetTransform(), endPos, kFlySeconds).SetIgnoreTimeScale();
        co_await framework::ScaleTimerComponentSystem::WaitAsync(UnscaledGameTimer(), kFlyMs);
    } catch (...) {
        icon.GiveBack();
        throw;
    }
    icon.GiveBack();
}

async::Task<> CreatMoneyText(framework::EntityScene& scene, const scene::Transform& initTransform, int32_t type,
                             double money, async::CancellationToken token) {
    SceneObjectPoolContainer& pool = RootComponent<SceneObjectPoolContainer>(scene);
    // Copied before the fetch, because the transform is the caller's and may be gone when the
    // fetch resumes.
    const scene::Vec3 position = initTransform.Position();
    const framework::EntityRef<framework::EntityScene> owner(scene);
    scene::SceneObject* obj = co_await Pool::FetchAsync(pool, std::string(ResourcesPathWrap::ItemPriceText()), nullptr);
    Borrowed text(pool);
    text.Keep(*obj);
    try {
        // A world text is seen through the scene's camera.
        const auto* cameras = owner ? owner->GetComponent<presentation::CameraViewComponent>() : nullptr;
        // Only a world-space canvas is given the camera; other render modes, or a scene without
        // the camera component, leave the canvas as it was fetched.
        if (auto* canvas = obj->GetComponent<uikit::Canvas>();
            canvas && cameras && canvas->GetRenderMode() == uikit::RenderMode::WorldSpace)
            canvas->SetWorldCamera(cameras->mainCamera.Get());
        obj->GetTransform().SetPosition(position);
        std::vector<tween::TweenAnimation*> animations;
        obj->GetComponents(animations);
        // Only animations with the id "0" are restarted; others on the object are left alone.
        // Restarting matters because a pooled object may have played its tween for an earlier
        // text.
        for (tween::TweenAnimation* animation : animations)
            if (animation->Id() == kMoneyTextTween) animation->ReStart();
        // Relative to the position just set: a text placed at height 2 ends at height 3.5.
        Tweens().Move(obj->GetTransform(), {0, kMoneyTextRise, 0}, kMoneyTextSeconds).SetRelative();
        const std::string amount = "+" + economy::NumberUnitConversion::ToUnit(money, 1000, 3);
        if (auto* label = obj->GetComponentInChildren<uikit::Text>(); label && (type == 1 || type == 2))
            label->SetText(type == 1 ? RichTextHelper::GetMoneyFormat(amount) : RichTextHelper::GetGemFormat(amount));
    } catch (...) {
        text.GiveBack();
        throw;
    }
    // ShowFor keeps the object from here on, so this list gives up its claim before the call.
    text.Release();
    // The token is used only for this wait, so a cancel during the fetch takes effect here, after
    // the text has been set up.
    co_await ShowFor(pool, *obj, kMoneyTextMs, std::move(token));
}

async::Task<> PopupComboText(framework::EntityScene& scene, scene::SceneObject& initTransform, int32_t combo,
                             uikit::Vec2 screenPosition) {
    SceneObjectPoolContainer& pool = RootComponent<SceneObjectPoolContainer>(scene);
    uikit::Vec2 local;
    // Mapped before the fetch, so that a failure throws while nothing is borrowed yet.
    if (!ScreenPointToLocalPointInRectangle(scene, screenPosition, local))
        throw std::logic_error("the combo text needs the Normal layer");
    scene::SceneObject* obj =
        co_await Pool::FetchAsync(pool, std::string(presentation::ResourcesPathWrap::LikeCombo()), &initTransform);
    Borrowed shown(pool);
    shown.Keep(*obj);
    try {
        // A pooled object can come back with the state of its last use, so activity, scale and
        // rotation are set anew before it is placed.
        obj->SetActive(true);
        obj->GetTransform().SetLocalScale({1, 1, 1});
        obj->GetTransform().SetLocalRotation({});
        if (auto* label = obj->GetComponentInChildren<uikit::Text>()) {
            label->SetColor({1, 0, 0, 1});
            label->SetText("Combo ×" + std::to_string(combo));
        }
        if (auto* rect = obj->GetTransformAs<uikit::RectTransform>()) rect->SetAnchoredPosition(local);
        auto* animations = obj->GetComponent<presentation::ShowIncomeText>();
        // Thrown inside the try block, so the object goes back to the pool before the caller sees
        // the error.
        if (!animations) throw std::runtime_error("the combo text has no ShowIncomeText");
        animations->ReStart();
        // The component may be destroyed during the wait, so it is held by handle and rewound only
        // if it still lives.
        const scene::Ref<presentation::ShowIncomeText> playing(animations);
        co_await framework::ScaleTimerComponentSystem::WaitAsync(presentation::ScaledGameTimer(),
                                                                 static_cast<double>(animations->GetLDuration()));
        // Rewound before the return, so the object does not go into the pool at the end of its
        // animation.
        if (playing) playing->ReWind();
    } catch (...) {
        shown.GiveBack();
        throw;
    }
    shown.GiveBack();
}

async::Task<> Effect(framework::EntityScene& scene, std::string path, scene::Vec3 position, int64_t duration) {
    SceneObjectPoolContainer& pool = RootComponent<SceneObjectPoolContainer>(scene);
    scene::SceneObject* canvas = RootComponent<presentation::CanvasViewComponent>(scene).threeDCanvasTrans.Get();
    // Checked before the fetch, so a scene without the canvas borrows nothing.
    if (!canvas) throw std::logic_error("the shared world-space canvas is not loaded");
    scene::SceneObject* obj = co_await Pool::FetchAsync(pool, std::move(path), canvas);
    // Set after the fetch has put the object under the canvas, so the scene position holds
    // whatever the canvas's own placement is.
    obj->GetTransform().SetPosition(position);
    co_await ShowFor(pool, *obj, static_cast<double>(duration));
}

bool ObjectPositionMapToUICoordsFromEntity(const framework::Entity& entity, const uikit::RectTransform& rectTransform,
                                           scene::Vec3 position, scene::Vec3& pos) {
    const framework::EntityScene* scene = entity.Domain();
    const auto* cameras = scene ? scene->GetComponent<presentation::CameraViewComponent>() : nullptr;
    const camera::Camera* camera = cameras ? cameras->mainCamera.Get() : nullptr;
    // The chain stops at a missing camera, before `pos` is passed on, and the rectangle's own
    // camera is worked out only when the main one exists.
    return camera && PositionMapToUICoords(rectTransform, position, *camera, uikit::CameraFor(rectTransform), pos);
}

bool PositionMapToUICoords(const uikit::RectTransform& rectTransform, scene::Vec3 position,
                           const camera::Camera& camera, const camera::Camera* uiCamera, scene::Vec3& pos) {
    // The screen point links the two cameras: the first projects the scene position to it, the
    // second casts it onto the rectangle's plane. Swapping them would misplace the result whenever
    // they differ.
    const uikit::Vec2 screen = uikit::WorldToScreenPoint(&camera, position);
    return uikit::ScreenPointToWorldPointInRectangle(rectTransform, screen, uiCamera, pos);
}

bool ScreenPointToLocalPointInRectangle(const framework::EntityScene& scene, uikit::Vec2 screenPosition,
                                        uikit::Vec2& localPoint) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    const scene::SceneObject* normal = windows ? windows->NormalRoot.Get() : nullptr;
    const auto* rect = normal ? normal->GetTransformAs<uikit::RectTransform>() : nullptr;
    // The null camera fits the screen-space canvas the windows live in, where screen pixels are
    // already world units.
    return rect && uikit::ScreenPointToLocalPointInRectangle(*rect, screenPosition, nullptr, localPoint);
}

} // namespace ui::UIUtil
