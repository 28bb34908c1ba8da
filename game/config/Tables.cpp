#include "game/config/Tables.h"

#include <new>
#include <stdexcept>

namespace config {

void detail::RethrowNamingFile(std::string_view file) {
    const std::string prefix = std::string(file) + ": ";
    try {
        throw;
    } catch (const ConfigDuplicateKeyError& e) {
        throw ConfigDuplicateKeyError(prefix + e.what());
    } catch (const ConfigKeyNotFoundError& e) {
        throw ConfigKeyNotFoundError(prefix + e.what());
    } catch (const ConfigMissingFileError& e) {
        throw ConfigMissingFileError(prefix + e.what());
    } catch (const ConfigFormatError& e) {
        throw ConfigFormatError(prefix + e.what());
    } catch (const ConfigError& e) {
        throw ConfigError(prefix + e.what());
    } catch (const std::bad_alloc&) {
        // Sizes are checked against the bytes left before anything is reserved, so this is a file whose
        // contents, though well formed, do not fit in memory.
        throw ConfigFormatError(prefix + "not enough memory to hold the table");
    } catch (const std::length_error&) {
        throw ConfigFormatError(prefix + "not enough memory to hold the table");
    }
}

Tables::Tables(const ConfigFileLoader& loader) : tables_(detail::TableTuple<ConfigTableList>::Load(loader)) {}

} // namespace config
