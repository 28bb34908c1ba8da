#pragma once

// Short texts and roundings of the numbers the windows show. An amount reads as at most three significant
// digits and a unit symbol per factor of the group size (1000): 1234567 reads "1.23M". The symbols are the
// rows of TbNumberUnit: row k is the symbol of k + 1 divisions.

#include <string>
#include <string_view>

namespace economy::NumberUnitConversion {

/// The short text of `value` with group size `g` and `maxNumCount` significant digits (every caller
/// passes 1000 and 3). Up to g it is the whole number, rounded half to even, in the culture-independent
/// form ("999", "1000", "-5"). Above it the value is divided by g once per unit, cut to `maxNumCount`
/// digits (not renormalised: 999600 reads "1000K") and written with the culture's decimal separator,
/// followed by the unit's symbol. An amount past the last unit keeps the last unit and more digits, and
/// NaN and the infinities read "NaN", "Infinity" and "-Infinity".
[[nodiscard]] std::string ToUnit(double value, int g, int maxNumCount);

/// `value` rounded half to even to `maxNumCount` significant digits, counted from its whole-number digits
/// (1.2345 gives 1.23, 12.345 gives 12.3, 999.6 gives 1000).
[[nodiscard]] double CutOffDecimal(double value, int maxNumCount);

/// The symbol of `units` divisions: row units - 1 of TbNumberUnit, empty for 0, for a count past the last
/// row and for a row the table lacks. Valid while the tables are loaded.
[[nodiscard]] std::string_view GetUnit(int units);

/// `value` truncated toward zero to `mi` decimal places: 2.79 with 1 place gives 2.7, -2.79 gives -2.7.
[[nodiscard]] double KeepDecimalPlace(double value, int mi);

/// The decimal separator of the device's culture, "." until the device reports another.
void SetDecimalSeparator(std::string separator);

} // namespace economy::NumberUnitConversion
