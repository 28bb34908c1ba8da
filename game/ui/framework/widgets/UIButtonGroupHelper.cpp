/*
 * Decides which button of a group is visible. SetGroupPattern looks up a row of eight states and
 * applies one to each button, in the order of its parameters. For Money and Gem the row leaves the
 * normal and gray button untouched, so the caller also has to call SetMoneyBtnActive or
 * SetGemBtnActive, which shows one of the two, hides the other and writes the price.
 */
#include "game/ui/framework/widgets/UIButtonGroupHelper.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace ui::UIButtonGroupHelper {
namespace {

// Off and On both lead to a SetActive call; Keep leads to none. The one-letter names let the rows
// below be read as a table.
enum class Shown : uint8_t { Off, On, Keep };
constexpr Shown O = Shown::Off;
constexpr Shown I = Shown::On;
constexpr Shown K = Shown::Keep;

// By pattern: get, money, gray money, gem, gray gem, ad, cannot-unlock, max.
using Row = std::array<Shown, 8>;

// A value outside the enum matches no case and ends in nullopt just as GemAndAd does, so the
// caller has one failure to handle.
std::optional<Row> RowOf(EUIButtonGroupPattern pattern) {
    switch (pattern) {
    case EUIButtonGroupPattern::Get:
        return Row{I, O, O, O, O, O, O, O};
    case EUIButtonGroupPattern::Money:
        // Six buttons are hidden, and a gray money button that was visible before stays so until
        // the pair is set.
        return Row{O, K, K, O, O, O, O, O};
    case EUIButtonGroupPattern::Gem:
        return Row{O, O, O, K, K, O, O, O};
    case EUIButtonGroupPattern::Ad:
        return Row{O, O, O, O, O, I, O, O};
    case EUIButtonGroupPattern::CanNotUnlock:
        return Row{O, O, O, O, O, O, I, O};
    case EUIButtonGroupPattern::Max:
        return Row{O, O, O, O, O, O, O, I};
    case EUIButtonGroupPattern::GemAndAd:
        break;
    }
    return std::nullopt;
}

template <class System, class W> void Apply(Shown shown, W* button) {
    if (button && shown != Shown::Keep) System::SetActive(*button, shown == Shown::On);
}

// Only the button being shown gets the price; the hidden one keeps its older text. With `active`
// true and a cost of 500, the normal button appears with 500 and the gray one is just hidden. If
// the button to show is null, the other is still hidden.
template <class System, class GraySystem, class W, class Gray>
void ShowPair(W* button, Gray* gray, bool active, double costValue) {
    if (button) System::SetActive(*button, active);
    if (gray) GraySystem::SetActive(*gray, !active);
    if (active && button) System::SetText(*button, costValue);
    if (!active && gray) GraySystem::SetText(*gray, costValue);
}

} // namespace

void SetGroupPattern(EUIButtonGroupPattern uiButtonGroupPattern, ESGetBtn* esGetBtn, ESMoneyBtn* esMoneyBtn,
                     ESMoneyGrayBtn* esMoneyGrayBtn, ESGemBtn* esGemBtn, ESGemGrayBtn* esGemGrayBtn, ESAdBtn* esAdBtn,
                     ESCanNotUnlockBtn* esCanNotUnlockBtn, ESMaxBtn* esMaxBtn) {
    const std::optional<Row> row = RowOf(uiButtonGroupPattern);
    // Thrown before the first Apply, so a bad pattern leaves the whole group unchanged.
    if (!row)
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter "
                                "'uiButtonGroupPattern')");
    // Each index must match the column order given at Row. The cells share one type, so the
    // compiler cannot notice two swapped indexes.
    Apply<ESGetBtnSystem>((*row)[0], esGetBtn);
    Apply<ESMoneyBtnSystem>((*row)[1], esMoneyBtn);
    Apply<ESMoneyGrayBtnSystem>((*row)[2], esMoneyGrayBtn);
    Apply<ESGemBtnSystem>((*row)[3], esGemBtn);
    Apply<ESGemGrayBtnSystem>((*row)[4], esGemGrayBtn);
    Apply<ESAdBtnSystem>((*row)[5], esAdBtn);
    Apply<ESCanNotUnlockBtnSystem>((*row)[6], esCanNotUnlockBtn);
    Apply<ESMaxBtnSystem>((*row)[7], esMaxBtn);
}

void SetMoneyBtnActive(ESMoneyBtn* esMoneyBtn, ESMoneyGrayBtn* esMoneyGrayBtn, bool active, double costValue) {
    ShowPair<ESMoneyBtnSystem, ESMoneyGrayBtnSystem>(esMoneyBtn, esMoneyGrayBtn, active, costValue);
}

void SetGemBtnActive(ESGemBtn* esGemBtn, ESGemGrayBtn* esGemGrayBtn, bool active, double costValue) {
    ShowPair<ESGemBtnSystem, ESGemGrayBtnSystem>(esGemBtn, esGemGrayBtn, active, costValue);
}

} // namespace ui::UIButtonGroupHelper
