/*
 * Throws std::invalid_argument; callers pass the key as text, so one function serves every key
 * type.
 */
#include "game/framework/OrderedMap.h"

#include <stdexcept>
#include <string>

namespace framework {

void ThrowDuplicateKey(std::string_view key) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + std::string(key));
}

} // namespace framework
