#include "game/scene/device/AudioViewComponent.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "game/economy/SettingComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/ScaledGameTimer.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/device/DeviceViewComponent.h"

namespace presentation {
namespace {

template <class T> T& RootComponent(const framework::Entity& entity) {
    framework::EntityScene* scene = entity.Domain();
    T* component = scene ? scene->GetComponent<T>() : nullptr;
    if (!component) throw std::logic_error("the root scene has no " + std::string(framework::TypeOf<T>().ShortName()));
    return *component;
}

void PlayWithPulse(AudioPlayerViewComponent& self, std::string_view key) {
    AudioPlayerViewComponentSystem::PlaySound(self, std::string(key)).Forget();
    if (framework::EntityScene* scene = self.Domain()) {
        if (auto* vibration = scene->GetComponent<VibrationViewComponent>())
            VibrationViewComponentSystem::Play(*vibration);
    }
}

} // namespace

async::Task<> AudioViewComponentSystem::PlaySound(AudioViewComponent& component, std::string audioPath) {
    if (audioPath.empty()) co_return;
    const framework::EntityRef<AudioViewComponent> self(component);
    const framework::EntityRef<SceneObjectPoolContainer> pool(RootComponent<SceneObjectPoolContainer>(component));
    framework::ScaleTimerComponent& timer = ScaledGameTimer();
    scene::SceneObject* sound =
        co_await SceneObjectPoolContainerSystem::FetchAsync(*pool.Get(), audioPath, component.rootTransform.Get());
    auto* source = sound->GetComponent<audio::AudioSource>();
    if (!source) {
        if (pool) SceneObjectPoolContainerSystem::Recycle(*pool.Get(), sound);
        throw std::runtime_error("the sound '" + audioPath + "' has no audio source on its root");
    }
    source->SetLoop(false);
    source->Play();
    if (self) ++self->currentAudioCount;
    const float length = source->Clip() ? source->Clip()->Length() : 0.0f;
    const scene::ObjectRef played(sound);
    co_await framework::ScaleTimerComponentSystem::WaitAsync(
        timer, static_cast<double>(length * static_cast<float>(framework::TimeScaleComponent::milliSecondUnit)));
    if (pool && played) SceneObjectPoolContainerSystem::Recycle(*pool.Get(), played.Get());
    if (self) --self->currentAudioCount;
}

void AudioViewComponentAwakeSystem::Awake(AudioViewComponent& self) {
    if (const SceneGlobal* global = SceneGlobal::Instance())
        self.rootTransform = &global->Engine().GetScene().CreateObject("AudioRoot");
}

void AudioViewComponentDestroySystem::Destroy(AudioViewComponent& self) {
    if (scene::SceneObject* root = self.rootTransform.Get()) root->GetScene().Destroy(*root);
}

async::Task<> AudioPlayerViewComponentSystem::PlaySound(AudioPlayerViewComponent& self, std::string audioPath) {
    const framework::EntityScene* scene = self.Domain();
    const auto* settings = scene ? scene->GetComponent<economy::SettingComponent>() : nullptr;
    if (!settings || !settings->soundOn || self.isMute) co_return;
    co_await AudioViewComponentSystem::PlaySound(RootComponent<AudioViewComponent>(self), std::move(audioPath));
}

void AudioPlayerViewComponentSystem::PlayMoneySound(AudioPlayerViewComponent& self) {
    PlayWithPulse(self, ResourcesPathWrap::MoneySound());
}

void AudioPlayerViewComponentSystem::PlayUpgradeSound(AudioPlayerViewComponent& self) {
    PlayWithPulse(self, ResourcesPathWrap::UpgradeSound());
}

} // namespace presentation
