#pragma once

// A world source for model tests: while it lives, the game has one world whose one producer (floor 1,
// level 1, one product a second) earns 3 money a second per musical cat, so the game's income per second
// is 3 x `cats`; with 0 cats the game earns nothing. The source installed before comes back when it goes.

#include <cstdint>
#include <memory>
#include <utility>

#include "game/economy/income/IncomeWorlds.h"

namespace economy::testing {

class IncomeSource {
public:
    explicit IncomeSource(int32_t cats) {
        auto worlds = std::make_unique<Worlds>();
        worlds_ = worlds.get();
        replaced_ = IncomeWorlds::Install(std::move(worlds));
        SetCats(cats);
    }
    ~IncomeSource() { IncomeWorlds::Install(std::move(replaced_)); }

    IncomeSource(const IncomeSource&) = delete;
    IncomeSource& operator=(const IncomeSource&) = delete;

    void SetCats(int32_t cats) { worlds_->producer.cats = cats; }

private:
    struct Worlds final : IIncomeWorlds {
        Worlds() {
            producer.unlocked = true;
            producer.manualAvailable = true;
        }
        GameIncome Describe(const framework::EntityScene&) override { return {{}, {world, 1}}; }

        ProducerIncomeTerms producer;
        LineIncome line{{true, 0, 0}, {&producer, 1}};
        WorldIncome world[1]{{true, {}, {&line, 1}}};
    };

    Worlds* worlds_ = nullptr;
    std::unique_ptr<IIncomeWorlds> replaced_;
};

} // namespace economy::testing
