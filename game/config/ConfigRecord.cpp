#include "game/config/ConfigRecord.h"

namespace config {

void AppendVector3(std::string& out, const Vector3& value) {
    // Two decimals, as the engine's vector prints itself.
    auto append = [&](float component) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, component, std::chars_format::fixed, 2);
        out.append(buffer, result.ptr);
    };
    out += '(';
    append(value.x);
    out += ", ";
    append(value.y);
    out += ", ";
    append(value.z);
    out += ')';
}

} // namespace config
