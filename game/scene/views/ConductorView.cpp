/*
 * Builds the conductor's scene objects in stages, each waiting for its asset before the next
 * begins. Load brings in the template and the music layer, binds the nodes and hands over to
 * LoadOperator, which starts PlaceCat without waiting for it; PlaceCat ends by setting the skin
 * and starting the music. A later unlock enters at LoadOperator and follows the same path. The
 * view can be disposed during an await, so code that resumes and touches it first tests an
 * EntityRef.
 */
#include "game/scene/views/ConductorView.h"

#include <utility>

#include "game/framework/EntityScene.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/views/MusicView.h"
#include "game/scene/views/PeopleView.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/ProductionLineView.h"
#include "game/scene/views/RowTemplates.h"

namespace presentation {
namespace {

using framework::EntityRef;
namespace System = ProductionLineConductorViewSystem;

// Null until LoadOperator has made a cat, so skin calls before that fall through harmlessly.
PeopleView* CatView(const ProductionLineConductorView& self) {
    const production::People* cat = self.people.Get();
    return cat ? cat->GetComponent<PeopleView>() : nullptr;
}

// Both refs are taken by value, so the coroutine frame keeps them across the await after
// LoadOperator has returned.
async::Task<> PlaceCat(EntityRef<ProductionLineConductorView> self, EntityRef<production::People> cat) {
    co_await PeopleViewSystem::Load(cat->AddComponent<PeopleView>(),
                                    &RequireNode(*self->templateObjTransform.Get(), kConductorCatPlace));
    if (!self || !cat) co_return;
    if (PeopleView* view = cat->GetComponent<PeopleView>()) PeopleViewSystem::ReloadAnim(*view);
    System::RefreshSkin(*self);
    System::PlayMusicByTime(*self);
}

async::Task<> PlayMusicAfterLoad(EntityRef<ProductionLineConductorView> self) {
    std::shared_ptr<const audio::AudioClip> clip = co_await System::GetMusicClip(*self);
    // The unlock is tested after the load, so the state at the moment the clip is ready decides. A
    // null clip, as from a row without clips, leaves the layer untouched.
    if (!self || !clip || !System::GetConductor(*self).isUnlock) co_return;
    if (auto* music = self->GetComponent<MusicViewComponent>())
        MusicViewComponentSystem::PlayMusicByTime(*music, std::move(clip));
}

} // namespace

production::ProductionLineConductor& System::GetConductor(const ProductionLineConductorView& self) {
    return *self.GetParent<production::ProductionLineConductor>();
}

async::Task<> System::Load(ProductionLineConductorView& view, scene::SceneObject* parentTransform) {
    const EntityRef<ProductionLineConductorView> self(view);
    // Taken before the first await, because a view that is gone by then can no longer name the
    // scene its instance must be released in.
    framework::EntityScene& scene = *view.Domain();
    const config::DocConductor& row = GetConductor(view).DocData();
    scene::SceneObject* instance = co_await AssetManagementHelper::InstantiateAsync(
        scene, row.PrefabPath.Str(), &RequireNode(*parentTransform, kLineParent));
    // The view's destroy system has already run here and knew nothing of this instance, so it is
    // released on the spot.
    if (!self) {
        AssetManagementHelper::ReleaseInstance(scene, instance);
        co_return;
    }
    // Stored before the music layer's await: if the view goes during that load, the destroy system
    // releases the template, and the next check can simply return.
    self->templateObjTransform = instance;
    co_await MusicViewComponentSystem::Load(self->AddComponent<MusicViewComponent>(), row.MusicPrefabPath.Str(),
                                            instance);
    if (!self) co_return;
    self->lockedTransform = &RequireNode(*instance, kConductorLocked);
    self->unlockedTransform = &RequireNode(*instance, kConductorUnlocked);
    self->upgradeStarAnimator = RequireNode(*instance, kConductorUpgradeStar).GetComponent<anim::Animator>();
    LoadOperator(*self);
}

void System::LoadOperator(ProductionLineConductorView& self) {
    // A conductor still locked at load returns here, and its unlock event calls again; a repeated
    // call finds the cat set and returns.
    if (self.people || !GetConductor(self).isUnlock) return;
    auto& cat = self.AddChild<production::People>(GetConductor(self).DocData().PeopleId);
    self.people = cat;
    PlaceCat(EntityRef<ProductionLineConductorView>(self), EntityRef<production::People>(cat)).Forget();
}

void System::RefreshSkin(ProductionLineConductorView& self) {
    SetPeopleSkin(self, production::ProductionLineConductorSystem::GetSkinName(GetConductor(self)));
}

void System::SetPeopleSkin(ProductionLineConductorView& self, std::string_view skin) {
    // A skin set without a cat is not remembered; PlaceCat works it out anew once the cat has
    // loaded.
    if (PeopleView* view = CatView(self)) PeopleViewSystem::SetSkin(*view, skin);
}

async::Task<std::shared_ptr<const audio::AudioClip>> System::GetMusicClip(ProductionLineConductorView& self) {
    const auto& clips = GetConductor(self).DocData().MusicClipList;
    // Calling front on an empty list is undefined, so a row without clips leaves first.
    if (clips.empty()) co_return nullptr;
    co_return co_await AssetManagementHelper::LoadAssetAsync<audio::AudioClip>(*self.Domain(), self.Id(),
                                                                               clips.front().Str());
}

void System::PlayMusicByTime(ProductionLineConductorView& self) {
    PlayMusicAfterLoad(EntityRef<ProductionLineConductorView>(self)).Forget();
}

void System::SetMusicMute(ProductionLineConductorView& self) {
    if (auto* music = self.GetComponent<MusicViewComponent>()) MusicViewComponentSystem::SetMusicMute(*music);
}

void System::PlayUpgradeStarParticle(ProductionLineConductorView& self) {
    // The animator stays null until Load binds it, and a level-up before that shows no star.
    if (anim::Animator* animator = self.upgradeStarAnimator.Get()) animator->SetTrigger(self.upgradeStar);
}

void System::StopSeniorConductorAction(ProductionLineConductorView& self) {
    // No earlier skin is stored; the model is asked again for the one that now applies.
    if (self.people && GetConductor(self).isUnlock) RefreshSkin(self);
}

void ProductionLineConductorViewAwakeSystem::Awake(ProductionLineConductorView& self) {
    self.upgradeStar = anim::StringToHash(kUpgradeStarTrigger);
}

void ProductionLineConductorViewDestroySystem::Destroy(ProductionLineConductorView& self) {
    if (framework::EntityScene* scene = self.Domain())
        AssetManagementHelper::ReleaseInstance(*scene, self.templateObjTransform.Get());
}

} // namespace presentation
