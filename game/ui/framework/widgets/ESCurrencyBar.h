#pragma once

// The currency bar's strip: a panel each for money (with the current world's income per second), gems and
// musical coins, each with the node its flying icons land on and a button; the gem and musical-coin
// buttons open the in-game store on its goods of that currency. A panel shows only once the player has
// ever held its currency; the values are written whether their panel shows or not, so a hidden panel is
// right the moment it shows.
//
// Sections: the widget - the store's shortcuts - operations.

#include <limits>
#include <memory>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "game/economy/Port.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/core/UIView.h"
#include "game/ui/framework/widgets/TextWidgets.h"

namespace ui {

// The widget

class ESCurrencyBarViewComponent final : public UIView {
    using Targets = UIUtil::CurrencyBarFlyTargets;

public:
    ENode<uikit::Image> E_MoneyBg{this, "E_MoneyBg"};
    ESNode<ESMoneyText> ES_MoneyText{this, "E_MoneyBg/ES_MoneyText"};
    ESNode<ESTotalIncomePerSecondInfo> ES_TotalIncomePerSecondInfo{this, "E_MoneyBg/ES_TotalIncomePerSecondInfo"};
    ENode<uikit::Image> E_MoneyFlyImage{this, Targets::kMoney};
    ENode<uikit::Button> E_MoneyBtn{this, "E_MoneyBg/E_MoneyBtn"};
    ENode<uikit::Image> E_MoneyBtnImage{this, "E_MoneyBg/E_MoneyBtn"};
    ENode<uikit::Image> E_MusicalCoinBg{this, "E_MusicalCoinBg"};
    ESNode<ESMusicalCoinText> ES_MusicalCoinText{this, "E_MusicalCoinBg/ES_MusicalCoinText"};
    ENode<uikit::Image> E_MusicalCoinFlyImage{this, Targets::kMusicalCoin};
    ENode<uikit::Button> E_MusicalCoinBtn{this, "E_MusicalCoinBg/E_MusicalCoinBtn"};
    ENode<uikit::Image> E_MusicalCoinBtnImage{this, "E_MusicalCoinBg/E_MusicalCoinBtn"};
    ENode<uikit::Image> E_GemBg{this, "E_GemBg"};
    ESNode<ESGemText> ES_GemText{this, "E_GemBg/ES_GemText"};
    ENode<uikit::Image> E_GemFlyImage{this, Targets::kGem};
    ENode<uikit::Button> E_GemBtn{this, "E_GemBg/E_GemBtn"};
    ENode<uikit::Image> E_GemBtnImage{this, "E_GemBg/E_GemBtn"};
};
class ESCurrencyBar final : public UIWidget<ESCurrencyBarViewComponent> {
public:
    /// The balances last written: the strip follows every money event, and an unchanged balance is not
    /// written again. NaN until the first write of each.
    double shownMoney = std::numeric_limits<double>::quiet_NaN();
    double shownGem = std::numeric_limits<double>::quiet_NaN();
    double shownMusicalCoin = std::numeric_limits<double>::quiet_NaN();
};

// The store's shortcuts

/// Opens the in-game store on its gem or musical-coin goods; the store's windows install it.
class CurrencyBarStorePort {
public:
    virtual ~CurrencyBarStorePort() = default;
    /// Fire and forget, as the store's helper does it.
    virtual void ToGem(framework::Entity& entity) = 0;
    virtual void ToMusicalCoin(framework::Entity& entity) = 0;
};

/// Until the store is there: logs each request at information level.
class NullCurrencyBarStorePort final : public CurrencyBarStorePort {
public:
    void ToGem(framework::Entity& entity) override;
    void ToMusicalCoin(framework::Entity& entity) override;
};

using CurrencyBarStore = economy::Port<CurrencyBarStorePort, NullCurrencyBarStorePort>;

// Operations

struct ESCurrencyBarSystem {
    /// The gem and musical-coin buttons' clicks; the money button gets none.
    static void RegisterUIEvent(ESCurrencyBar& self);
    static void OnStoreToMusicalCoin(ESCurrencyBar& self);
    static void OnStoreToGem(ESCurrencyBar& self);
    /// The income line, then every panel shown as its flag allows; the context is not used.
    static void ShowWindow(ESCurrencyBar& self, framework::Entity* contextData);
    static void Refresh(ESCurrencyBar& self, bool moneyActive, bool gemActive, bool musicalCoinActive);
    /// Each shows its panel when asked and the player ever held the currency, and writes the balance's
    /// short number (no picture); the money panel also refreshes the income line.
    static void RefreshMoney(ESCurrencyBar& self, bool moneyActive);
    static void RefreshDiamond(ESCurrencyBar& self, bool gemActive);
    static void RefreshMusicalCoin(ESCurrencyBar& self, bool musicalCoinActive);
    static void RefreshPerSecondTotalIncome(ESCurrencyBar& self);
};

} // namespace ui
