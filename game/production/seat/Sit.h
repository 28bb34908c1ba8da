#pragma once

// The seats of a world and the people of the scene. A world's seats unlock one after the other (money,
// gems or an advertisement) once the seats feature is on; while the world is shown, a free normal seat
// gets an audience member every AudienceInterval, and a special seat one member when the world is shown.
// The walking, listening and paying of a member is its audience view's (AudienceViewPort); the seat
// decides when members come and go. People are the musical cats that the producer views put to work.
//
// Sections: SitComponent; Sit; Audience and People; events; lifecycle systems; save layouts.

#include <cstdint>
#include <vector>

#include "game/config/LineConfig.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace production {

/// The seats of a world: a component of the World, created with DocWorld.SitId.
class SitComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6081;

    framework::EntityRef<economy::WrapFeatureComponent> wrapFeatureComponent; // a child: the seats feature
};

class Audience;

/// One seat, a child of the SitComponent created with its TbSit row id.
class Sit final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6082;

    // Not saved: no member and no spawn clock after a load until the world is shown.
    framework::EntityRef<economy::WrapRepeatedTimer> repeatedTimer; // the spawn clock, a child
    std::vector<framework::EntityRef<Audience>> audiences;          // the members whose visit is not over
    bool isUsed = false;

    /// The seat's TbSit row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocSit& DocData() const;
};

/// An audience member, a child of its seat; its view walks, listens and pays. Not saved.
class Audience final : public framework::Entity {};

/// A musical cat at a producer, made by the producer's view with a TbPeople row id. Not saved.
class People final : public framework::Entity {
public:
    int32_t configId = 0;

    /// The cat's TbPeople row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocPeople& DocData() const;
};

struct SitUnlockEvent {
    framework::EntityRef<Sit> data;
};
/// The seats feature switched on.
struct SitFeatureActiveEvent {
    framework::EntityRef<SitComponent> data;
};

class SitComponentAwakeSystem final : public framework::AwakeSystem<SitComponent, int32_t> {
protected:
    void Awake(SitComponent& self, const int32_t& firstConfigId) override;
};

class SitComponentDeserializeSystem final : public framework::DeserializeSystem<SitComponent> {
protected:
    void Deserialize(SitComponent& self) override;
};

class SitAwakeSystem final : public framework::AwakeSystem<Sit, int32_t> {
protected:
    void Awake(Sit& self, const int32_t& configId) override;
};

class SitDeserializeSystem final : public framework::DeserializeSystem<Sit> {
protected:
    void Deserialize(Sit& self) override;
};

class PeopleAwakeSystem final : public framework::AwakeSystem<People, int32_t> {
protected:
    void Awake(People& self, const int32_t& configId) override { self.configId = configId; }
};

} // namespace production

template <> struct framework::SaveLayout<production::SitComponent> {
    static constexpr auto members = std::tuple{
        EntityMember::componentsDB, economy::SavedChildRef<&production::SitComponent::wrapFeatureComponent>{},
        EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<production::Sit> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
