#include "game/economy/NumberUnitConversion.h"

#include <cmath>
#include <utility>

#include "game/config/SharedRecords.h"
#include "game/economy/Numeric.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/StringFormat.h"

namespace economy::NumberUnitConversion {
namespace {

std::string& DecimalSeparator() {
    static std::string separator = ".";
    return separator;
}

// The general form: at most 15 significant digits, an exponent past them, never "-0".
std::string Invariant(double value) {
    return framework::StringFormat::Format("{0}", value);
}

std::string InCulture(double value) {
    std::string text = Invariant(value);
    const std::string& separator = DecimalSeparator();
    if (separator != ".") {
        if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
    }
    return text;
}

// The characters before the decimal point of the plain text: the whole-number digits and the sign.
int WholeDigits(double value) {
    int count = value < 0 ? 2 : 1;
    for (double bound = 10, magnitude = std::fabs(value); magnitude >= bound && std::isfinite(bound); bound *= 10)
        ++count;
    return count;
}

const config::TbNumberUnit& Units() {
    return LoadedTables().Get<config::TbNumberUnit>();
}

} // namespace

std::string ToUnit(double value, int g, int maxNumCount) {
    if (!std::isfinite(value)) return Invariant(value);
    if (value <= g) return Invariant(Numeric::RoundHalfEven(value));
    // Division stops at the last unit, so a huge amount still shows the unit it is counted in.
    const auto last = static_cast<int>(Units().DataList().size());
    int units = 0;
    while (value >= g && units < last) {
        ++units;
        value /= g;
    }
    std::string text = InCulture(CutOffDecimal(value, maxNumCount));
    text += GetUnit(units);
    return text;
}

double CutOffDecimal(double value, int maxNumCount) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, maxNumCount - WholeDigits(value));
    return Numeric::RoundHalfEven(value * scale) / scale;
}

std::string_view GetUnit(int units) {
    if (units <= 0) return {};
    const config::DocNumberUnit* row = Units().GetOrDefault(units - 1);
    return row ? std::string_view(row->Symbol) : std::string_view();
}

double KeepDecimalPlace(double value, int mi) {
    const double p = std::pow(10.0, mi);
    return std::trunc(value * p) / p;
}

void SetDecimalSeparator(std::string separator) {
    DecimalSeparator() = std::move(separator);
}

} // namespace economy::NumberUnitConversion
