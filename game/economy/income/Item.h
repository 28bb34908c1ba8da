#pragma once

// One note a producer's operator has just finished: it rides the conveyor and is sold. It carries which
// item it is, its price (fixed when it is made, so a boost that ends later does not change it) and the
// producer that made it. A rare note also carries a RareItemComponent; only a rare note can be clicked,
// and a click pays its price times the rare-note multiplier straight into the wallet. Items are not saved.

#include <cstdint>

#include "game/config/LineConfig.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class NumericalCalculationComponent;

class Item final : public framework::Entity {
public:
    int32_t configId = 0; // the TbItem row
    double price = 0;
    framework::EntityRef<framework::Entity> parentProducer;

    /// The TbItem row of `configId`; fails with the table's missing-key error.
    [[nodiscard]] const config::DocItem& DocData() const;
};

/// Marks its item as a rare note.
class RareItemComponent final : public framework::Entity {};

/// An item is made with its row id.
class ItemAwakeSystem final : public framework::AwakeSystem<Item, int32_t> {
protected:
    void Awake(Item& self, const int32_t& configId) override { self.configId = configId; }
};

namespace ItemSystem {

[[nodiscard]] bool IsRare(const Item& self);
/// What clicking the note pays into the wallet: its price times the rare-note multiplier; 0 for a note
/// that is not rare.
[[nodiscard]] double GetRareNoteValue(const Item& self, const NumericalCalculationComponent& calculation);

} // namespace ItemSystem

} // namespace economy
