#pragma once

// A producer, one station of a production line worked by musical cats, and the producer list of a line.
// A producer goes locked -> unlocked and waiting -> available -> acknowledged; only an acknowledged one
// produces. Its stages, level, resets, stars, cats and chosen item are saved components; the rare-note and
// speed-up parts and the two ad-offer timers are rebuilt at every start.
//
// Sections: Producer; ProducerComponent; their parts (cats, production list, rare notes, speed-up);
// lifecycle systems; save layouts.

#include <cstdint>

#include "game/config/ProducerConfig.h"
#include "game/economy/ProbabilityHelper.h"
#include "game/economy/feature/WrapCoolDownComponent.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace production {

// -- Producer ---------------------------------------------------------------------------------------------

/// A child of its line's ProducerComponent, created with its TbProducer row id.
class Producer final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6062;

    // Not saved: the ad offers start closed after every load.
    int32_t totalLevelUp = 0; // level-ups counted towards the cat-ad offer
    framework::EntityRef<economy::WrapRepeatedTimer> fiveUpgradeAdTimer;
    framework::EntityRef<economy::WrapRepeatedTimer> catAdTimer;

    /// The producer's TbProducer row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocProducer& DocData() const;
};

// -- ProducerComponent ----------------------------------------------------------------------------------

/// The producers of one line: a component of the ProductionLine, created with its FirstChildId.
class ProducerComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6061;

    // Children, bound again after a load.
    framework::EntityRef<economy::WrapFeatureComponent> producerRareItemFeatureComponent;
    framework::EntityRef<economy::WrapFeatureComponent> producerCatAdFeatureComponent;
};

// -- Parts ------------------------------------------------------------------------------------------------

/// The musical cats working at the station.
class ProducerPeopleComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6064;

    int32_t count = 1;
    int32_t maxPeople = 0; // the entries of DocProducer.PeopleIdList; not saved
};

/// The producer's chosen item and the price multiplier its replacements have earned; added at unlock.
class ProductionListComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6063;

    int32_t itemId = 0;
    float chosenItemPriceIncrease = 0;
    int32_t replaceTimes = 0;
    float itemReplacePriceIncrease = 1;
    float addValue = 0.2f; // not saved
};

/// What normal items and rare notes are drawn from, and the rare-note cool-down. Not saved.
class ProducerRareItemComponent final : public framework::Entity {
public:
    framework::EntityRef<economy::WrapCoolDownComponent> coolDownComponent;
    framework::EntityRef<economy::WrapRandomChooseList> itemRandomChooseList;
    framework::EntityRef<economy::WrapRandomChooseList> rareItemRandomChooseList;
    int64_t coolDownDuration = 0;
};

/// A timed production speed-up of the station's operators. Not saved.
class ProducerProductionSpeedUpComponent final : public framework::Entity {
public:
    float speedUpMulValue = 0;
    float productionSpeedUpDuration = 0; // seconds
    bool alreadySpeedUp = false;
    float speedUpTime = 0; // seconds run
};

// -- Lifecycle ----------------------------------------------------------------------------------------------

class ProducerAwakeSystem final : public framework::AwakeSystem<Producer, int32_t> {
protected:
    void Awake(Producer& self, const int32_t& configId) override;
};

class ProducerDeserializeSystem final : public framework::DeserializeSystem<Producer> {
protected:
    void Deserialize(Producer& self) override;
};

class ProducerComponentAwakeSystem final : public framework::AwakeSystem<ProducerComponent, int32_t> {
protected:
    void Awake(ProducerComponent& self, const int32_t& firstConfigId) override;
};

class ProducerComponentDeserializeSystem final : public framework::DeserializeSystem<ProducerComponent> {
protected:
    void Deserialize(ProducerComponent& self) override;
};

/// Created with the item id.
class ProductionListComponentAwakeSystem final : public framework::AwakeSystem<ProductionListComponent, int32_t> {
protected:
    void Awake(ProductionListComponent& self, const int32_t& itemId) override;
};

class ProducerRareItemComponentAwakeSystem final : public framework::AwakeSystem<ProducerRareItemComponent> {
protected:
    void Awake(ProducerRareItemComponent& self) override;
};

class ProducerProductionSpeedUpComponentAwakeSystem final
    : public framework::AwakeSystem<ProducerProductionSpeedUpComponent> {
protected:
    void Awake(ProducerProductionSpeedUpComponent& self) override;
};

class ProducerProductionSpeedUpComponentUpdateSystem final
    : public framework::UpdateSystem<ProducerProductionSpeedUpComponent> {
protected:
    void Update(ProducerProductionSpeedUpComponent& self) override;
};

} // namespace production

/// A producer's row, and the speed row of its level, which its station's clock reads.
template <> struct framework::SavedRows<production::Producer> {
    static void Resolve(const production::Producer& producer);
};

// -- Save layouts ---------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<production::Producer> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<production::ProducerComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<production::ProducerPeopleComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &production::ProducerPeopleComponent::count,
                                               EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<production::ProductionListComponent> {
    using P = production::ProductionListComponent;
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB,  &P::itemId,       EntityMember::childrenDB,    EntityMember::Id,
                   &P::chosenItemPriceIncrease, &P::replaceTimes, &P::itemReplacePriceIncrease};
};
