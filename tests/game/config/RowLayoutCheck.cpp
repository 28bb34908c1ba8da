/*
 * Turns a layout string into the bytes of one row. ParseLayout splits the string into fields, and
 * Pack resolves each type word, calling itself for list elements, map entries and nested records
 * until it reaches scalars. LayoutChecker walks the same layout with the same splitting helpers
 * and its own counter, so both sides must visit scalars in the same order.
 */
#include "tests/game/config/RowLayoutCheck.h"

namespace config::testing {

// The fields are views into the layout text, which must outlive them. A word without a colon gets
// an empty type.
std::vector<LayoutField> ParseLayout(std::string_view layout) {
    std::vector<LayoutField> fields;
    while (!layout.empty()) {
        const auto blank = layout.find(' ');
        const std::string_view word = layout.substr(0, blank);
        layout = blank == std::string_view::npos ? std::string_view{} : layout.substr(blank + 1);
        // Doubled or leading blanks give empty words, which are skipped.
        if (word.empty()) continue;
        const auto colon = word.find(':');
        fields.push_back({word.substr(0, colon), colon == std::string_view::npos ? "" : word.substr(colon + 1)});
    }
    return fields;
}

const std::map<std::string_view, std::string_view, std::less<>>& NestedLayouts() {
    static const std::map<std::string_view, std::string_view, std::less<>> layouts{
        {"DocReward", "Id:int Type:ERewardType Image:string Count:int Param:int"},
        {"DocRewardSet", "ImagePath:string Desc:string RewardList:list<DocReward>"},
        {"DocCurrency", "Type:CurrencyType Value:int ValuePower:int"},
        {"DocAdBool", "IsAd:bool"},
        {"DocUnlockCondition", "PreUnlockId:int IsSelfUnlock:bool IsFree:bool Cost:DocCurrency AdBool:DocAdBool "
                               "Params:list<int>"},
        {"DocTurntableRewardProbability", "Reward:DocTurntableReward Weight:int"},
        {"DocTurntableReward", "Id:int Type:TurntableRewardType SpritePath:string Count:float Param:int"},
        {"DocUnitAIConfig", "Id:int AIId:int Name:string Params:list<int>"},
        {"DocSkillAction", "Id:int Name:string InvokeTime:long Position:Vector3 Scale:Vector3 Params:list<int> "
                           "Params2:list<string> Params3:list<Vector3>"},
    };
    return layouts;
}

// An empty result means the type is not a list. "list<int>" has 9 characters, so 3 are taken from
// place 5: "int".
std::string_view LayoutChecker::ListElement(std::string_view type) {
    if (!type.starts_with("list<") || !type.ends_with('>')) return {};
    return type.substr(5, type.size() - 6);
}

// Splits at the first comma, so "map<int,list<int>>" gives "int" and "list<int>". An empty key
// means the type is not a map.
std::pair<std::string_view, std::string_view> LayoutChecker::MapKeyAndValue(std::string_view type) {
    if (!type.starts_with("map<") || !type.ends_with('>')) return {};
    const auto inner = type.substr(4, type.size() - 5);
    const auto comma = inner.find(',');
    if (comma == std::string_view::npos) return {};
    return {inner.substr(0, comma), inner.substr(comma + 1)};
}

void LayoutPacker::PackFields(std::string_view layout) {
    for (const auto& field : ParseLayout(layout))
        Pack(field.type);
}

void LayoutPacker::Pack(std::string_view type) {
    if (const auto element = LayoutChecker::ListElement(type); !element.empty()) {
        // Two elements, the count LayoutChecker::Check asserts for a list.
        writer_.WriteSize(2);
        Pack(element);
        Pack(element);
        return;
    }
    if (const auto [key, value] = LayoutChecker::MapKeyAndValue(type); !key.empty()) {
        writer_.WriteSize(1);
        Pack(key);
        Pack(value);
        return;
    }
    if (const auto nested = NestedLayouts().find(type); nested != NestedLayouts().end()) {
        PackFields(nested->second);
        return;
    }
    // Taken only here, after the lists, maps and records have returned, so containers use up no
    // number.
    const std::int32_t n = next_++;
    if (type == "bool") {
        writer_.WriteBool(n % 2 == 1);
    } else if (type == "long") {
        writer_.WriteLong(LayoutChecker::LongSample(n));
    } else if (type == "float") {
        writer_.WriteFloat(LayoutChecker::FloatSample(n));
    } else if (type == "double") {
        writer_.WriteDouble(LayoutChecker::DoubleSample(n));
    } else if (type == "string") {
        writer_.WriteString(LayoutChecker::StringSample(n));
    } else if (type == "Vector3") {
        writer_.WriteVector3(LayoutChecker::Vector3Sample(n));
    } else {
        // "int" and every enumeration.
        writer_.WriteInt(n);
    }
}

} // namespace config::testing
