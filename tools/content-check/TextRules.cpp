// Content rules of the texts: every key has its text, in both languages, with the placeholders the windows fill.

#include "tools/content-check/RuleChecks.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace contentcheck::rules {

// ---- texts -----------------------------------------------------------------------------------------------

namespace {

// Keys the windows name themselves, with the number of values they fill in (0: the text is shown as it
// stands, placeholders and all).
struct QuotedKey {
    std::string_view key;
    // Placeholder numbers start at 0, so a text with n values may use 0 to n-1: with 2 values, {0}
    // and {1} fit and {2} does not.
    std::int32_t values;
};

// Read by two rules: EveryKeyHasText wants a row for each key, and QuotedTextsTakeTheirValues
// holds both languages of that row to the count. When a window starts to fill in more or fewer
// values, its count here must change with it.
constexpr QuotedKey QuotedKeys[] = {
    {"主界面/直播每分钟增加人数", 1},
    {"侧边选择界面/广告按钮", 0},
    {"升级界面/增益信息", 1},
    {"升级界面/广告按钮", 0},
    {"升级界面/指挥加成", 1},
    {"升级界面/指挥额外加成", 1},
    {"升级界面/时间", 1},
    {"升级界面/等级", 1},
    {"升级界面/跳过广告按钮", 0},
    {"图鉴界面/内购解锁说明", 0},
    {"图鉴界面/条件限制", 2},
    {"图鉴界面/等级", 1},
    {"新礼物界面/额外奖励项等级", 1},
    {"榜一大佬界面/广告按钮", 0},
    {"点赞机界面/点赞间隔", 1},
    {"点赞机界面/等级", 1},
    {"点赞界面/总点赞", 1},
    {"点赞界面/直播每分钟增加点赞", 1},
    {"生产者升级/等级", 1},
    {"生产者重置/下个重置等级", 1},
    {"生产者重置/广告按钮", 0},
    {"生产者重置/当前重置等级", 1},
    {"生产者重置/收益倍数", 1},
    {"疯狂制作界面/时间", 1},
    {"离线收益界面/广告", 0},
    {"离线收益界面/描述", 1},
    {"续时界面/广告按钮", 0},
    {"获取星星界面/广告按钮", 0},
    {"讯息界面/免费广告按钮", 0},
    {"货币栏/每秒货币", 1},
    {"转盘界面/广告按钮", 0},
    {"通用/带图标免费", 0},
    {"通用/广告票按钮", 0},
    {"金猪界面/广告免费", 0},
    {"闪光物品界面/描述", 1},
    {"飞行物界面/倒计时", 1},
    {"飞行物界面/免费广告", 0},
    {"高级礼物界面/广告按钮", 0},
    {"高级礼物界面/描述", 2},
    {"特殊广告界面/广告按钮", 0},
    {"特殊广告界面/时间", 1},
    {"环境奖励界面/广告按钮", 0},
};

void KeyHasText(const Tables& tables, Report& report, const Where& where, std::string_view field,
                std::string_view key) {
    // An empty key passes, so a row may leave such a field blank; only a key that is written must
    // lead to a text.
    if (!key.empty() && tables.Get<TbL10N>().GetOrDefault(key) == nullptr) {
        report.Fail(where, field, "no row \"" + std::string(key) + "\" in " + std::string(TbL10N::FileName));
    }
}

template <ConfigTable Table>
void KeyFieldsHaveText(const Tables& tables, Report& report, std::initializer_list<std::string_view> fields) {
    // A misspelt field name, or one that is not a ConfigString, throws std::logic_error before any
    // row is visited, so the mistake shows even when the table is empty.
    ForNamedFields<Table, ConfigString>(tables, fields,
                                        [&](const Where& where, std::string_view field, const ConfigString& key) {
                                            KeyHasText(tables, report, where, field, key);
                                        });
}

} // namespace

// Keys come from three places: named fields of certain tables, the Desc of reward sets at any
// depth, and the keys the windows quote themselves.
void EveryKeyHasText(const Tables& tables, Report& report) {
    KeyFieldsHaveText<TbProducer>(tables, report, {"Title", "Desc"});
    KeyFieldsHaveText<TbItem>(tables, report, {"ItemName", "ItemDesc"});
    KeyFieldsHaveText<TbResearchItem>(tables, report, {"Title", "Desc"});
    KeyFieldsHaveText<TbAchievement>(tables, report, {"Title", "Desc"});
    KeyFieldsHaveText<TbBattlePassTask>(tables, report, {"Title", "Desc"});
    KeyFieldsHaveText<TbSpecialAd>(tables, report, {"Title", "Desc", "UIExtendDesc"});
    KeyFieldsHaveText<TbSideBarSelectiveFeature>(tables, report, {"UITitle", "UIDesc", "UIExtendDesc"});
    KeyFieldsHaveText<TbSideBarInformation>(tables, report, {"Title", "Desc"});
    KeyFieldsHaveText<TbFlyingObject>(tables, report, {"UIDesc", "UIExtendDesc"});
    KeyFieldsHaveText<TbRewardInEnvironment>(tables, report, {"Title", "Desc"});
    // Walks the whole table list, so a table added there has its reward sets checked without an
    // edit here. The path starts empty and grows with each field, giving names such as
    // "RewardSet.Desc".
    ConfigTableList::ForEach([&]<class Table>() {
        for (const auto& row : Rows<Table>(tables)) {
            ForEachRewardSet(row, "", [&](const std::string& path, const DocRewardSet& set) {
                KeyHasText(tables, report, At<Table>(row), path + ".Desc", set.Desc);
            });
        }
    });
    // No config row refers to these keys, so a missing one is reported against the text table as a
    // whole.
    for (const QuotedKey& quoted : QuotedKeys) {
        if (tables.Get<TbL10N>().GetOrDefault(quoted.key) == nullptr) {
            report.Fail(Whole<TbL10N>(), "Key", "no row \"" + std::string(quoted.key) + "\", which a window shows");
        }
    }
}

namespace {

/// The numbers of the composite-format placeholders of a text ("{0}", "{1:D2}"); "{{" and "}}" are braces.
[[nodiscard]] std::vector<std::int64_t> PlaceholderNumbers(std::string_view text) {
    std::vector<std::int64_t> numbers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        // Skipping both braces keeps the second from opening a placeholder: "{{0}" gives no
        // number, while "{{{0}" gives 0.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        std::int64_t number = 0;
        // Stopping once the number reaches 1000 keeps it at 9999 or less, so a long run of digits
        // cannot overflow.
        while (end < text.size() && text[end] >= '0' && text[end] <= '9' && number < 1000) {
            number = number * 10 + (text[end] - '0');
            ++end;
        }
        // Needs at least one digit and a proper end, so "{}", "{name}" and a text that breaks off
        // after "{0" add nothing.
        if (end > i + 1 && end < text.size() && (text[end] == '}' || text[end] == ':' || text[end] == ',')) {
            numbers.push_back(number);
        }
        // The loop's own step then lands on the character that ended the digits, so in "{x{0}" the
        // second brace is still found.
        i = end - 1;
    }
    return numbers;
}

} // namespace

// A placeholder beyond the values a window fills in is shown raw, or fails the formatting.
void QuotedTextsTakeTheirValues(const Tables& tables, Report& report) {
    for (const QuotedKey& quoted : QuotedKeys) {
        const DocL10N* text = tables.Get<TbL10N>().GetOrDefault(quoted.key);
        // EveryKeyHasText already reports the missing row.
        if (text == nullptr) continue;
        const auto check = [&](std::string_view field, std::string_view value) {
            for (const std::int64_t number : PlaceholderNumbers(value)) {
                if (number >= quoted.values) {
                    report.Fail(At<TbL10N>(*text), field,
                                "placeholder {" + Text(number) + "}, but the game fills in " + Text(quoted.values) +
                                    (quoted.values == 1 ? " value" : " values"));
                }
            }
        };
        // Each language is checked by itself, since a translation can carry a wrong number that
        // the other text does not.
        check("TextCn", text->TextCn);
        check("TextEn", text->TextEn);
    }
}

void EveryTextIsWritten(const Tables& tables, Report& report) {
    for (const DocL10N& text : Rows<TbL10N>(tables)) {
        if (text.TextCn.empty()) report.Fail(At<TbL10N>(text), "TextCn", "empty");
        if (text.TextEn.empty()) report.Fail(At<TbL10N>(text), "TextEn", "empty");
    }
}

// A tap counts when it falls strictly between the two fractions of the screen height.
void ComboAreaIsABand(const Tables& tables, Report& report) {
    const ConfigList<float>& area = Only<TbCommonConfig>(tables).ComboArea;
    // The size comes first because the comparison below reads entries 0 and 1.
    if (area.size() != 2) {
        report.Fail(Whole<TbCommonConfig>(), "ComboArea",
                    "needs 2 entries (lower and upper fraction of the screen height), has " +
                        Text(static_cast<std::int64_t>(area.size())));
    } else if (!(area[0] < area[1])) {
        report.Fail(Whole<TbCommonConfig>(), "ComboArea", "the lower fraction must be below the upper one");
    }
}

} // namespace contentcheck::rules
