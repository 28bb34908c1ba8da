/*
 * Turns numbers into the text of small widgets. Money, gems and income pass through ShortAmount,
 * so they are shortened alike, while a duration goes through TimeFormat. The money, gem and time
 * setters ask the view for the element at each call and write nothing when it is null. The income
 * line also remembers the value it last wrote; ShowWindow forgets it, so that the Refresh that
 * follows writes again.
 */
#include "game/ui/framework/widgets/TextWidgets.h"

#include <limits>
#include <optional>
#include <string>

#include "game/economy/NumberUnitConversion.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/world/World.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/RichTextHelper.h"

namespace ui {
namespace {

constexpr std::string_view kIncomePerSecondKey = "货币栏/每秒货币";

// Every amount on screen: whole numbers up to 1000, above that three digits and a unit.
std::string ShortAmount(double v) {
    return economy::NumberUnitConversion::ToUnit(v, 1000, 3);
}

void WriteAmount(uikit::Text* text, std::string (*pattern)(std::string_view), double v) {
    if (text) text->SetText(pattern(ShortAmount(v)));
}

void ShowElement(uikit::Text* text, bool b) {
    framework::ScriptBehaviourExtension::SetActive(text, b);
}

} // namespace

void ESMoneyTextSystem::SetText(ESMoneyText& self, double v) {
    WriteAmount(self.View()->E_MoneyValueText(), &RichTextHelper::GetMoneyFormat, v);
}

void ESMoneyTextSystem::SetActive(ESMoneyText& self, bool b) {
    ShowElement(self.View()->E_MoneyValueText(), b);
}

void ESGemTextSystem::SetText(ESGemText& self, double v) {
    WriteAmount(self.View()->E_GemValueText(), &RichTextHelper::GetGemFormat, v);
}

void ESGemTextSystem::SetActive(ESGemText& self, bool b) {
    ShowElement(self.View()->E_GemValueText(), b);
}

void ESTimeTextSystem::SetText(ESTimeText& self, ETimeFormatType timeFormatType, double v) {
    // The translation runs before the element is looked up, so a style it throws on throws even
    // when there is no text element.
    const std::optional<std::string> duration = TimeFormat::Translate(timeFormatType, v);
    if (uikit::Text* text = self.View()->E_TimeText()) text->SetText(duration.value_or(std::string()));
}

void ESTimeTextSystem::SetActive(ESTimeText& self, bool b) {
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, b);
}

void ESTotalIncomePerSecondInfoSystem::ShowWindow(ESTotalIncomePerSecondInfo& self, framework::Entity*) {
    // NaN equals no number, so Refresh cannot take its early return: with 250 already written and
    // the income still 250, showing the holder again rewrites the line.
    self.shownIncome = std::numeric_limits<double>::quiet_NaN();
    Refresh(self);
}

void ESTotalIncomePerSecondInfoSystem::Refresh(ESTotalIncomePerSecondInfo& self) {
    const framework::EntityScene* scene = self.Domain();
    const auto* worlds = scene ? scene->GetComponent<production::WorldComponent>() : nullptr;
    const production::World* world = worlds ? production::WorldComponentSystem::GetCurrent(*worlds) : nullptr;
    // Without a world both the text and the remembered income stay as they were.
    if (!world) return;
    const double income = production::ProducerIncome::GetTotalIncomeInSecondPerWorld(*world);
    // Incomes of 250, 250 and 300 in a row write the line twice, not three times.
    if (income == self.shownIncome) return;
    self.shownIncome = income;
    RichTextHelper::SetTextL10N(self.View()->E_TotalIncomePerSecondText(), kIncomePerSecondKey, ShortAmount(income));
}

} // namespace ui
