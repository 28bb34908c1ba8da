#include "game/ui/framework/TextFormat.h"

#include "game/framework/StringFormat.h"

namespace TextFormat {

std::string TwoVarSplash(std::string_view first, std::string_view second) {
    return StringFormat::Format(splashFormat, first, second);
}

} // namespace TextFormat
