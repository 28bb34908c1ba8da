#include "game/config/json/ConfigJson.h"

#include "game/config/Tables.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace config::json {
namespace {

// Builds the source's tree as the parser reads it. The library's own builder finds each member of an
// ordered object by a scan of the members before it, which takes time growing with the square of a large
// map's size, and keeps the last of two members of one name; here a member is appended at once, and a name
// met twice in one object stops the read.
class SourceBuilder {
public:
    explicit SourceBuilder(Json& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        Level& level = open_.back();
        if (!level.names.insert(name).second) {
            failure_ = "the member \"" + name + "\" is named twice in one object";
            return false;
        }
        auto& members = level.value->get_ref<Json::object_t&>();
        members.emplace_back(std::move(name), nullptr);
        pending_ = &members.back().second;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        failure_ = error.what();
        return false;
    }

    [[nodiscard]] const std::string& Failure() const { return failure_; }

private:
    struct Level {
        Json* value;
        std::unordered_set<std::string> names; // of an object's members
    };

    // Where the next value goes: the member whose name was just read, the end of an array, or the root.
    Json& Slot() {
        if (open_.empty()) return root_;
        Json& container = *open_.back().value;
        if (container.is_array()) return container.get_ref<Json::array_t&>().emplace_back();
        return *std::exchange(pending_, nullptr);
    }
    template <class V> bool Put(V&& value) {
        Slot() = Json(std::forward<V>(value));
        return true;
    }
    bool Open(Json container) {
        Json& slot = Slot();
        slot = std::move(container);
        open_.push_back({&slot, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Level> open_;
    Json* pending_ = nullptr;
    std::string failure_;
};

} // namespace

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

Json ParseSource(std::string_view text) {
    Json root;
    SourceBuilder builder(root);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) throw ConfigSourceError(builder.Failure());
    return root;
}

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
