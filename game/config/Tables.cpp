#include "game/config/Tables.h"

namespace config {

Tables::Tables(const ConfigFileLoader& loader) : tables_(detail::TableTuple<ConfigTableList>::Load(loader)) {}

} // namespace config
