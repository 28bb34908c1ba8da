/*
 * Gives a reward placed in a world its visible pickup. The spawn handler attaches a view to the
 * reward and starts its load, which instantiates the template under the world's root and binds the
 * canvas and then the button; destroying the view releases the instance. The model learns whether
 * a pickup is shown from the presence of that component alone.
 */
#include "game/scene/views/RewardInEnvironmentView.h"

#include <string>

#include "game/framework/EntityScene.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/views/RowTemplates.h"
#include "game/scene/views/WorldSpacePanels.h"
#include "game/scene/views/WorldView.h"

namespace presentation {

async::Task<> RewardInEnvironmentViewSystem::Load(RewardInEnvironmentView& view, scene::SceneObject* parentTransform) {
    // The view can be disposed while its template loads. Its destroy system then has no instance
    // to release yet, so the load must hand the instance back itself, through the scene it fetched
    // before waiting.
    const framework::EntityRef<RewardInEnvironmentView> self(view);
    framework::EntityScene& scene = *view.Domain();
    const std::string path = view.GetParent<offers::RewardInEnvironment>()->DocData().PrefabPath.Str();
    scene::SceneObject* instance = co_await AssetManagementHelper::InstantiateAsync(scene, path, parentTransform);
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        co_return;
    }
    self->templateObjTransform = instance;
    self->wrapCanvas =
        self->AddChild<WrapCanvas>(RequireNode(*instance, kRewardInEnvironmentCanvas).GetComponent<uikit::Canvas>());
    co_await LoadUnlockInfo(*self);
}

async::Task<> RewardInEnvironmentViewSystem::LoadUnlockInfo(RewardInEnvironmentView& self) {
    scene::SceneObject* canvas = self.wrapCanvas ? self.wrapCanvas->trans.Get() : nullptr;
    auto* reward = self.GetParent<offers::RewardInEnvironment>();
    if (framework::Entity* button =
            WorldSpacePanels::Get().Bind(WorldSpacePanelKind::RewardInEnvironmentBtn, self,
                                         canvas ? canvas->Find(kRewardInEnvironmentBtnNode) : nullptr, reward))
        self.esRewardInEnvironmentBtn = *button;
    co_return;
}

async::Task<> RewardInEnvironmentSpawnEventView::Run(framework::EntityScene&, offers::RewardInEnvironmentSpawnEvent a) {
    production::World* world = a.world.Get();
    offers::RewardInEnvironment* reward = a.data.Get();
    const WorldView* worldView = world ? world->GetComponent<WorldView>() : nullptr;
    scene::SceneObject* root = worldView ? worldView->templateObjTransform.Get() : nullptr;
    // The component is attached before the load begins, so a second spawn event during loading
    // finds it and does not build a second pickup. The handler does not wait for the load.
    if (reward && root && !reward->GetComponent<RewardInEnvironmentView>())
        RewardInEnvironmentViewSystem::Load(reward->AddComponent<RewardInEnvironmentView>(), root).Forget();
    co_return;
}

void RewardInEnvironmentViewDestroySystem::Destroy(RewardInEnvironmentView& self) {
    if (framework::EntityScene* scene = self.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, self.templateObjTransform.Get());
}

bool RewardInEnvironmentViewsOfPickups::HasView(const offers::RewardInEnvironment& reward) const {
    return reward.GetComponent<RewardInEnvironmentView>() != nullptr;
}

} // namespace presentation
