#pragma once

// The developer console of debug builds: a small panel over every window in which a developer types an
// amount of money, with an optional unit symbol, and adds it to the wallet. A two-finger touch opens and
// closes it; a console whose layout does not switch it on (isActive) stays hidden and deaf. The engine has
// no text field, so the panel shows the entry as a text and takes it from a keypad of buttons: the digits
// and the first unit symbols ("Key_<character>"), "DeleteBtn" and the add button "MoneyBtn".

#include <string>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/assets/AuthoredValues.h"
#include "engine/input/Touch.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "game/config/SharedRecords.h"

namespace ui {

/// The amount of money an entry stands for: its leading digits (at most the largest 64-bit amount), times
/// 1000 per division of the unit its rest names (the rest upper case when it is one character, lower case
/// otherwise; no such unit: the digits alone). An entry that does not begin with a digit stands for 0.
[[nodiscard]] double ConsoleMoneyAmount(std::string_view entry, const config::TbNumberUnit& units);

class GameDebugConsole final : public scene::ComponentOf<GameDebugConsole, scene::Behaviour>,
                               public input::FingerListener {
public:
    /// The component's type name in templates.
    static constexpr const char* kTypeName = "GameDebugConsole";
    /// The console's layout.
    static constexpr std::string_view kTemplate = "DebugConsole";
    static constexpr std::string_view kValueText = "Panel/MoneyTextField";
    static constexpr std::string_view kKeypad = "Panel/Keypad";
    static constexpr std::string_view kKeyPrefix = "Key_";
    static constexpr std::string_view kDelete = "DeleteBtn";
    static constexpr std::string_view kAdd = "MoneyBtn";

    /// Reads "isActive"; `touch` (the engine's) must outlive the script.
    GameDebugConsole(input::Touch& touch, const assets::AuthoredValues& values);
    GameDebugConsole(const GameDebugConsole& other);

    void OnFingerDown(const input::Finger& finger) override;

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    [[nodiscard]] const std::string& MoneyValue() const { return _moneyValue; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetMoneyValue(std::string value);
    void AddMoney() const;

    input::Touch* touch_;
    bool _isOpen = false;
    bool isActive = false;
    std::string _moneyValue;
    bool listening_ = false;
};

/// Registers the console's script with the engine's components.
void RegisterDebugConsole(engine::Engine& engine);
/// Puts the console's layout into the engine's scene (hidden until a two-finger touch).
void OpenDebugConsole(engine::Engine& engine);

} // namespace ui
