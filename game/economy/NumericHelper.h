#pragma once

// The wallet as the rest of the game reaches it: every grant and every payment goes through these, on the
// PlayerInfoComponent of the root scene. A paid operation asks CanCurrencyCost first and refuses when it
// fails, then calls CostCurrency; so a cost of type None is free.

#include "game/economy/CurrencyInfo.h"

namespace economy::NumericHelper {

// Each function fails with std::logic_error when the root scene has no PlayerInfoComponent.

[[nodiscard]] double GetMoney();
[[nodiscard]] int32_t GetGem();
[[nodiscard]] int32_t GetMusicalCoin();

/// Whether the balance of the amount's type covers it; true for None.
[[nodiscard]] bool CanCurrencyCost(CurrencyInfo currencyInfo);
/// Takes the amount when the balance covers it; false and no change otherwise, and for None.
bool CostCurrency(CurrencyInfo currencyInfo);
/// Adds the amount; None and unknown types do nothing.
void AddCurrency(CurrencyInfo currencyInfo);

} // namespace economy::NumericHelper
