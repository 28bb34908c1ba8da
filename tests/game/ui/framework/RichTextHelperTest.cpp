/*
 * Checks the helpers that put text on screen: the inline picture formats, the plain patterns, and
 * localised text set from code or by a label component. The localisation tests replace one table
 * of the shipped configuration with four entries of their own and install it into the host's
 * scene. A text is then looked up by key in the current language and its placeholders are filled
 * with the values given. The language is set on the table component before each lookup, so a test
 * chooses it first.
 */
#include "game/ui/framework/RichTextHelper.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/config/Registration.h"
#include "game/framework/StringFormat.h"
#include "game/ui/framework/TextFormat.h"
#include "game/ui/framework/TextL10NScript.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/support/ConfigTables.h"

namespace ui {
namespace {

using config::LanguageType;

TEST(RichTextHelper, EachInlinePictureBeforeItsValueWithABlankOnEitherSide) {
    // A function pointer and its full output, so that the helpers of the same signature share one
    // loop.
    struct Case {
        std::string (*format)(std::string_view);
        const char* expected;
    };
    const Case cases[] = {
        {&RichTextHelper::GetMoneyFormat, "<sprite name=T_钱> 1.23K "},
        {&RichTextHelper::GetGemFormat, "<sprite name=T_钻石> 1.23K "},
        {&RichTextHelper::GetYueQiBiFormat, "<sprite name=T_乐器币> 1.23K "},
        {&RichTextHelper::GetAdFormat, "<sprite name=T_广告> 1.23K "},
        {&RichTextHelper::GetAdTicketFormat, "<sprite name=T_广告票> 1.23K "},
        {&RichTextHelper::GetTimeFormat, "<sprite name=T_时间> 1.23K "},
        {&RichTextHelper::GetAdMoneyFormat, "<sprite name=T_钱> 1.23K "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format("1.23K"), c.expected);
    // The braces must come out as they went in, which would fail if the finished text were
    // formatted a second time.
    EXPECT_EQ(RichTextHelper::GetMoneyFormat("{0}"), "<sprite name=T_钱> {0} ") << "a value is not a pattern";
}

TEST(TextFormat, ThePlainPatterns) {
    EXPECT_EQ(TextFormat::TwoVarSplash("3", "5"), "3/5");
    // The numbers are padded to two digits, so 5 and 7 give "05:07".
    EXPECT_EQ(framework::StringFormat::Format(TextFormat::colonFormat, 5, 7), "05:07");
    EXPECT_EQ(framework::StringFormat::Format(TextFormat::mulFormat, "2"), "x2");
    EXPECT_EQ(framework::StringFormat::Format(TextFormat::secFormat, "1.5"), "1.5s");
}

// The shipped tables with a localisation table of the test's own.
class LocalisedText : public ::testing::Test {
protected:
    LocalisedText() {
        testsupport::ConfigSources sources = testsupport::ShippedConfigSources();
        // Builds one table entry. The original text and the Chinese column get the same string, so
        // only the English one differs.
        const auto row = [](const char* key, const char* cn, const char* en) {
            return testsupport::Json{{"Key", key}, {"OriginText", cn}, {"TextCn", cn}, {"TextEn", en}};
        };
        // The entries cover no, one and two placeholders, and braces that are not placeholders.
        // The two languages put {0} at different places, which shows that the values go by index
        // and not by a fixed position.
        sources["tbl10n"] = testsupport::Json::array({
            row("测试/标题", "标题", "Title"),
            row("测试/一个值", "每秒{0}", "{0}/s"),
            row("测试/两个值", "{0}级，还差{1}", "Level {0}, {1} to go"),
            row("测试/括号", "{x}{0}{", "{x} {0} {"),
        });
        // The host is already built when the constructor body runs, since members are initialised
        // first. The pointer refers to a component that the test may change but does not own.
        tables = &testsupport::InstallTables(host.Scene(), testsupport::PackAssets(sources));
    }

    // The config classes have to be registered with the host when it is built, so the list is made
    // by a static function that needs no finished fixture.
    static framework::ClassList Classes() {
        framework::ClassList classes;
        config::RegisterConfigClasses(classes);
        return classes;
    }

    framework::testing::FrameworkHost host{Classes()};
    config::TableConfigComponent* tables = nullptr;
};

TEST_F(LocalisedText, SetTextL10NInEitherLanguage) {
    struct Case {
        LanguageType language;
        const char* key;
        std::vector<std::string> values;
        const char* expected;
    };
    // Without values the pattern is shown as it stands, "{0}/s". Braces that are not a numbered
    // placeholder survive: "{x} {0} {" with 7 gives "{x} 7 {". A key that is not in the table
    // clears the text, with or without values.
    const Case cases[] = {
        {LanguageType::Cn, "测试/标题", {}, "标题"},
        {LanguageType::En, "测试/标题", {}, "Title"},
        {LanguageType::Cn, "测试/一个值", {"1.5K"}, "每秒1.5K"},
        {LanguageType::En, "测试/一个值", {"1.5K"}, "1.5K/s"},
        {LanguageType::Cn, "测试/两个值", {"3", "5"}, "3级，还差5"},
        {LanguageType::En, "测试/两个值", {"3", "5"}, "Level 3, 5 to go"},
        {LanguageType::En, "测试/一个值", {}, "{0}/s"},
        {LanguageType::En, "测试/括号", {"7"}, "{x} 7 {"},
        {LanguageType::En, "测试/没有", {}, ""},
        {LanguageType::Cn, "测试/没有", {"7"}, ""},
        {LanguageType::En, "测试/没有", {"7", "8"}, ""},
    };
    for (const Case& c : cases) {
        tables->CurrentLanguageType = c.language;
        uikit::Text text;
        // An old text is needed to tell a cleared text from one that was never written.
        text.SetText("before");
        // Each number of values has its own overload, so the case picks the call by the size of
        // its list.
        if (c.values.empty()) {
            RichTextHelper::SetTextL10N(&text, c.key);
        } else if (c.values.size() == 1) {
            RichTextHelper::SetTextL10N(&text, c.key, c.values[0]);
        } else {
            RichTextHelper::SetTextL10N(&text, c.key, c.values[0], c.values[1]);
        }
        EXPECT_EQ(text.GetText(), c.expected) << c.key << " with " << c.values.size() << " values";
    }
}

TEST_F(LocalisedText, AnEmptyKeyLeavesTheTextAsItIs) {
    uikit::Text text;
    text.SetText("before");
    RichTextHelper::SetTextL10N(&text, "");
    RichTextHelper::SetTextL10N(&text, "", "1");
    RichTextHelper::SetTextL10N(&text, "", "1", "2");
    EXPECT_EQ(text.GetText(), "before");
    // A null text must be accepted without a crash; the call returning is the whole check.
    RichTextHelper::SetTextL10N(nullptr, "测试/标题");
}

TEST_F(LocalisedText, AStaticLabelWritesItsTextWhenItWakes) {
    tables->CurrentLanguageType = LanguageType::Cn;
    scene::Scene scene("Labels");
    scene::SceneObject& shown = scene.CreateObject("Shown");
    scene::SceneObject& hidden = scene.CreateObject("Hidden");
    // Switched off before the script is added, so that its waking is put off until the object is
    // activated.
    hidden.SetActive(false);
    const nlohmann::json values = {{"key", "测试/标题"}};
    for (scene::SceneObject* node : {&shown, &hidden}) {
        node->AddComponent<uikit::Text>().SetText("before");
        node->AddComponent<TextL10NScript>(assets::AuthoredValues(values));
    }
    EXPECT_EQ(shown.GetComponent<uikit::Text>()->GetText(), "标题");
    EXPECT_EQ(hidden.GetComponent<uikit::Text>()->GetText(), "before") << "asleep until shown";
    hidden.SetActive(true);
    EXPECT_EQ(hidden.GetComponent<uikit::Text>()->GetText(), "标题");

    const nlohmann::json misspelt = {{"kee", "测试/标题"}};
    // The values are checked on construction, so a wrong field name fails at once and not when the
    // label wakes.
    EXPECT_THROW(TextL10NScript{assets::AuthoredValues(misspelt)}, assets::ContentError);
}

} // namespace
} // namespace ui
