#pragma once

// What the income formulas read of a world and that changes only when something is bought, claimed or
// reset, kept between the price and speed lookups that ask for it with every product:
// - WorldBonusSums: the bonus from one family of items (its research, its achievements), the sums of the
//   values of what was bought or claimed by item type and condition, made in one pass over the items when
//   first asked for. The family that owns the items drops the sums whenever one of them is bought or
//   claimed; a world reset or a load builds the family anew, with nothing kept.
// - KeptIncomeTerms: a world's or a line's terms, made again when the world's income inputs have changed
//   since they were made (World::incomeInputs, WorldIncome::InputsChanged).

#include <cstdint>
#include <unordered_map>

namespace production {

// -- WorldBonusSums ---------------------------------------------------------------------------------------

class WorldBonusSums {
public:
    /// The sum for `type` and `condition`, 0 when nothing of that kind counts. `fill(add)` calls
    /// `add(type, condition, value)` for every item that counts, in the family's order, so each sum adds up
    /// in single precision exactly as a walk over the items would.
    template <class Fill> [[nodiscard]] float Get(int32_t type, int32_t condition, Fill&& fill) const {
        if (!valid_) {
            sums_.clear();
            fill([this](int32_t itemType, int32_t itemCondition, float value) {
                sums_[Key(itemType, itemCondition)] += value;
            });
            valid_ = true;
        }
        const auto found = sums_.find(Key(type, condition));
        return found == sums_.end() ? 0.0f : found->second;
    }

    /// An item was bought or claimed: the next lookup sums again.
    void Invalidate() { valid_ = false; }

private:
    [[nodiscard]] static uint64_t Key(int32_t type, int32_t condition) {
        return static_cast<uint64_t>(static_cast<uint32_t>(type)) << 32 | static_cast<uint32_t>(condition);
    }

    // Looked up by key only, so its order is never seen.
    mutable std::unordered_map<uint64_t, float> sums_;
    mutable bool valid_ = false;
};

// -- KeptIncomeTerms -------------------------------------------------------------------------------------

template <class Terms> class KeptIncomeTerms {
public:
    /// The terms made by `make()`, made again when `inputs` (the world's income inputs) differs from what it
    /// was when they were last made.
    template <class Make> [[nodiscard]] const Terms& Get(uint32_t inputs, Make&& make) const {
        if (madeAt_ != inputs) {
            terms_ = make();
            madeAt_ = inputs;
        }
        return terms_;
    }

private:
    mutable uint32_t madeAt_ = 0; // the world's inputs start at 1: nothing is kept before the first lookup
    mutable Terms terms_{};
};

} // namespace production
