#include "game/config/json/ConfigJson.h"

#include "game/config/Tables.h"

#include <algorithm>

namespace config::json {

namespace detail {

void Fail(const std::string& path, std::string reason) {
    throw FieldError{path, std::move(reason)};
}

std::string Describe(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(value.type_name()) + " " + text;
}

Json FloatToJson(float value) {
    // The shortest text that reads back as the same float, so 0.1f is written 0.1 and not 0.10000000149.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

} // namespace detail

std::span<const TableCodec> AllTableCodecs() {
    static const std::vector<TableCodec> codecs = [] {
        std::vector<TableCodec> made;
        ConfigTableList::ForEach([&]<class Table>() { made.push_back(MakeTableCodec<Table>()); });
        return made;
    }();
    return codecs;
}

const TableCodec* FindTableCodec(std::string_view fileName) {
    const auto codecs = AllTableCodecs();
    const auto it =
        std::find_if(codecs.begin(), codecs.end(), [&](const TableCodec& c) { return c.fileName == fileName; });
    return it == codecs.end() ? nullptr : &*it;
}

} // namespace config::json
