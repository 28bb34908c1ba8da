#include "game/economy/income/Item.h"

#include <gtest/gtest.h>

#include "game/economy/income/NumericalCalculationComponent.h"
#include "tests/game/economy/income/IncomeHost.h"

namespace economy {
namespace {

/// Stands in for the producer and for the operator view that an item hangs under.
class Station final : public framework::Entity {};

class ItemTest : public ::testing::Test, protected testing::IncomeHost {
protected:
    /// What a producer does when its operator finishes: the item under the operator view, priced now.
    Item& Make(int32_t itemId, bool rare) {
        auto& item = operatorView.AddChild<Item>(itemId);
        if (rare) item.AddComponent<RareItemComponent>();
        item.price = NumericalCalculationComponentProducerSystem::GetIncome(calc, {scene, world, line, producer});
        item.parentProducer = framework::EntityRef<framework::Entity>(producerEntity);
        return item;
    }

    framework::Entity& producerEntity = host.Scene().AddChild<Station>();
    framework::Entity& operatorView = host.Scene().AddChild<Station>();
    SceneIncomeTerms scene;
    WorldIncomeTerms world = World(1);
    LineIncomeTerms line{true, 0, 0};
    ProducerIncomeTerms producer = Producer(1, 2);
};

TEST_F(ItemTest, AnItemKeepsThePriceItWasMadeWith) {
    scene.sideBarDoubleIncome = {true, 2.0f};
    Item& item = Make(3, false);
    EXPECT_EQ(item.configId, 3);
    EXPECT_EQ(item.DocData().Id, 3);
    EXPECT_EQ(item.parentProducer.Get(), &producerEntity);
    EXPECT_EQ(item.price, 3.5999999046325684 * 2);

    scene.sideBarDoubleIncome.running = false; // the ad ends while the note rides the conveyor
    EXPECT_EQ(item.price, 3.5999999046325684 * 2);
    EXPECT_EQ(Make(3, false).price, 3.5999999046325684);
}

TEST_F(ItemTest, OnlyARareNotePaysWhenClicked) {
    const Item& normal = Make(1, false);
    const Item& rare = Make(101, true);
    EXPECT_FALSE(ItemSystem::IsRare(normal));
    EXPECT_TRUE(ItemSystem::IsRare(rare));
    EXPECT_EQ(ItemSystem::GetRareNoteValue(normal, calc), 0);
    EXPECT_EQ(ItemSystem::GetRareNoteValue(rare, calc), 3.5999999046325684 * 10);
}

} // namespace
} // namespace economy
