/*
 * Turns loaded rows into the forms that callers use. `DocCurrency::PostInit` converts a stored
 * amount into a wallet amount, and `TbNumberUnit` indexes its symbols once and answers lookups
 * from that index. The rows must be filled before either step runs.
 */
#include "game/config/SharedRecords.h"

#include <cmath>

namespace config {

void DocCurrency::PostInit() {
    switch (Type) {
    case CurrencyType::Gem:
        Info = {CurrencyType::Gem, 0, Value};
        break;
    case CurrencyType::Money:
        // Value 3 with ValuePower 6 gives 3 * 10^6 = 3,000,000.0; a power of 0 or less leaves
        // Value unscaled.
        Info = {CurrencyType::Money, ValuePower > 0 ? Value * std::pow(10.0, ValuePower) : static_cast<double>(Value),
                0};
        break;
    default:
        Info = {};
        break;
    }
}

void TbNumberUnit::PostInit() {
    // An empty symbol is a valid key, once.
    const auto rows = DataList();
    // Sizes the index once: 20 rows ask for 40 slots and get 64. A `Reserve` that grows also
    // empties the index, so it must come before the inserts.
    bySymbol_.Reserve(rows.size());
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (!bySymbol_.Insert(i, row.Symbol, SymbolOf())) {
            throw ConfigDuplicateKeyError("duplicate symbol \"" + row.Symbol + "\" in TbNumberUnit");
        }
    }
}

const DocNumberUnit* TbNumberUnit::GetOrDefault(std::string_view symbol) const {
    const std::uint32_t* row = bySymbol_.Find(symbol, SymbolOf());
    return row ? &DataList()[*row] : nullptr;
}

const DocNumberUnit& TbNumberUnit::Get(std::string_view symbol) const {
    if (const DocNumberUnit* row = GetOrDefault(symbol)) return *row;
    throw ConfigKeyNotFoundError("symbol \"" + std::string(symbol) + "\" not found in TbNumberUnit");
}

} // namespace config
