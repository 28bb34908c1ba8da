#pragma once

// The player's audio and haptics settings, written by the settings window and read by the music, sound and
// haptics players. All three are on in a new game.

#include <cstdint>

#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class SettingComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 9007;

    bool musicOn = true;
    bool soundOn = true;
    bool vibrationOn = true;
    int32_t languageType = 0; // saved; nothing reads it
};

class SettingComponentAwakeSystem final : public framework::AwakeSystem<SettingComponent> {
protected:
    void Awake(SettingComponent& self) override { self.languageType = 2; }
};

} // namespace economy

template <> struct framework::SaveLayout<economy::SettingComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB,
                                               EntityMember::childrenDB,
                                               EntityMember::Id,
                                               &economy::SettingComponent::musicOn,
                                               &economy::SettingComponent::soundOn,
                                               &economy::SettingComponent::vibrationOn,
                                               &economy::SettingComponent::languageType};
};
