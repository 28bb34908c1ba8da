/*
 * Turns keypad taps into a text entry and that entry into money for the wallet. Finger presses
 * flip the panel's active state; showing it runs OnEnable, which binds the keys, and hiding it
 * runs OnDisable, which unbinds them. Typing and deleting both go through SetMoneyValue, which
 * keeps the stored entry and the displayed text equal, and the add key parses the stored entry,
 * not the text on screen.
 */
#include "game/ui/framework/windows/console/GameDebugConsole.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"

namespace ui {
namespace {

constexpr double kDivision = 1000.0;

// A long run of digits stops growing at the largest amount instead of wrapping round.
double ReadDigits(std::string_view digits) {
    constexpr auto kLargest = std::numeric_limits<int64_t>::max();
    int64_t number = 0;
    for (const char digit : digits) {
        const int64_t value = digit - '0';
        // Tested before multiplying, so number * 10 + value cannot overflow. With number at
        // 922337203685477580, a 7 still passes and gives exactly the largest value,
        // 9223372036854775807; an 8 lowers the bound to 922337203685477579 and returns the largest
        // value at once.
        if (number > (kLargest - value) / 10) return static_cast<double>(kLargest);
        number = number * 10 + value;
    }
    return static_cast<double>(number);
}

std::string UnitSymbol(std::string_view rest) {
    std::string symbol(rest);
    for (char& c : symbol) {
        // The character functions are undefined for negative values, which a plain char may hold,
        // hence the unsigned cast.
        const auto letter = static_cast<unsigned char>(c);
        c = static_cast<char>(rest.size() == 1 ? std::toupper(letter) : std::tolower(letter));
    }
    return symbol;
}

} // namespace

double ConsoleMoneyAmount(std::string_view entry, const config::TbNumberUnit& units) {
    const auto digitsEnd = std::ranges::find_if_not(entry, [](unsigned char c) { return std::isdigit(c) != 0; });
    const auto count = static_cast<size_t>(digitsEnd - entry.begin());
    if (count == 0) return 0;
    const double number = ReadDigits(entry.substr(0, count));
    // For "25k" count is 2, the number is 25 and the symbol looked up is "K". A unit with Id 0
    // multiplies by 1000 to the power 1, giving 25000; one with Id 1 would give 25000000.
    const config::DocNumberUnit* unit = units.GetOrDefault(std::string_view(UnitSymbol(entry.substr(count))));
    if (!unit) return number;
    // The last units lie past the largest double; the wallet takes the largest finite amount instead.
    return std::min(number * std::pow(kDivision, unit->Id + 1), std::numeric_limits<double>::max());
}

GameDebugConsole::GameDebugConsole(input::Touch& touch, const assets::AuthoredValues& values)
    : touch_(&touch), isActive(values.Bool("isActive", false)) {}

// Only the touch source and the layout's switch are copied. The copy starts closed, with an empty
// entry and not listening, and registers itself in its own OnCreate.
GameDebugConsole::GameDebugConsole(const GameDebugConsole& other)
    : ComponentOf(other), FingerListener(), touch_(other.touch_), isActive(other.isActive) {}

void GameDebugConsole::OnCreate() {
    Owner().SetActive(false);
    if (!isActive) return;
    touch_->AddListener(*this);
    // Remembered so that OnDestroy removes the listener only if it was added, which a console that
    // is not switched on never does.
    listening_ = true;
}

void GameDebugConsole::OnDestroy() {
    if (listening_) touch_->RemoveListener(*this);
    listening_ = false;
}

void GameDebugConsole::OnFingerDown(const input::Finger&) {
    if (touch_->ActiveFingers().size() < 2) return;
    _isOpen = !_isOpen;
    Owner().SetActive(_isOpen);
}

void GameDebugConsole::OnEnable() {
    if (!isActive) return;
    // The entry outlives closing the panel, so it is written to the text again on reopening.
    SetMoneyValue(_moneyValue);
    const scene::SceneObject* keypad = Owner().Find(kKeypad);
    if (!keypad) return;
    std::vector<uikit::Button*> keys;
    keypad->GetComponentsInChildren(keys);
    for (uikit::Button* key : keys) {
        const std::string_view name = key->Owner().Name();
        if (name == kAdd) {
            key->OnClick().Add([this] { AddMoney(); });
        } else if (name == kDelete) {
            key->OnClick().Add([this] {
                if (!_moneyValue.empty()) SetMoneyValue(_moneyValue.substr(0, _moneyValue.size() - 1));
            });
        } else if (name.starts_with(kKeyPrefix)) {
            // The key's text is copied into the closure because name is only a view. "Key_7"
            // appends "7"; whatever follows the prefix is appended whole.
            key->OnClick().Add(
                [this, typed = std::string(name.substr(kKeyPrefix.size()))] { SetMoneyValue(_moneyValue + typed); });
        }
    }
}

// Clears the clicks that OnEnable added. Otherwise each reopening would add another set and a
// single tap would type its character several times.
void GameDebugConsole::OnDisable() {
    const scene::SceneObject* keypad = Owner().Find(kKeypad);
    if (!keypad) return;
    std::vector<uikit::Button*> keys;
    keypad->GetComponentsInChildren(keys, true);
    for (uikit::Button* key : keys)
        key->OnClick().RemoveAll();
}

void GameDebugConsole::SetMoneyValue(std::string value) {
    _moneyValue = std::move(value);
    const scene::SceneObject* field = Owner().Find(kValueText);
    if (auto* text = field ? field->GetComponent<uikit::Text>() : nullptr) text->SetText(_moneyValue);
}

void GameDebugConsole::AddMoney() const {
    const double amount = ConsoleMoneyAmount(_moneyValue, economy::LoadedTables().Get<config::TbNumberUnit>());
    // An empty entry, or one without leading digits, gives 0 and adds nothing. The entry is kept
    // afterwards, so a second tap adds the same amount again.
    if (amount > 0) economy::NumericHelper::AddCurrency({.type = config::CurrencyType::Money, .doubleValue = amount});
}

void RegisterDebugConsole(engine::Engine& engine) {
    assets::ComponentRegistry& registry = engine.Components();
    // A repeated registration changes nothing. The factory below keeps a reference to the engine,
    // which must therefore outlive it.
    if (registry.FindComponent(GameDebugConsole::kTypeName)) return;
    registry.Add(GameDebugConsole::kTypeName, [&engine](const assets::AuthoredValues& values) {
        return std::make_unique<GameDebugConsole>(engine.Touch(), values);
    });
}

void OpenDebugConsole(engine::Engine& engine) {
    engine.GetScene().Clone(engine.Content().LoadTemplate(GameDebugConsole::kTemplate));
}

} // namespace ui
