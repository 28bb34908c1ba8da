#include "game/framework/TypeOf.h"

namespace framework {
namespace {

uint32_t typeCount = 0;

// The short name drops every namespace and enclosing class, but not those inside template arguments.
std::string_view ShortNameOf(std::string_view fullName) {
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && fullName[i + 1] == ':') start = i + 2;
    }
    return fullName.substr(start);
}

} // namespace

TypeInfo::TypeInfo(std::string_view fullName, Factory factory, uint16_t saveTag, bool isSerializeToEntity,
                   bool isDestroy)
    : fullName_(fullName), shortName_(ShortNameOf(fullName)), factory_(factory), index_(typeCount++), saveTag_(saveTag),
      isSerializeToEntity_(isSerializeToEntity), isDestroy_(isDestroy) {}

} // namespace framework
