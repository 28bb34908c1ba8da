#pragma once

// Failures of the configuration load. Every one of them ends the load of the whole registry: the game
// does not start without its tables.

#include <stdexcept>
#include <string>

namespace config {

/// Base of every configuration failure.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes do not hold what the layout asks for: a read past the end, a negative size, or a one-row
/// table whose row count is not 1 ("table mode=one, but size != 1").
class ConfigFormatError : public ConfigError {
public:
    using ConfigError::ConfigError;
};

/// A key present twice in a keyed table or in a map field.
class ConfigDuplicateKeyError : public ConfigError {
public:
    using ConfigError::ConfigError;
};

/// `Get` with a key the table does not hold.
class ConfigKeyNotFoundError : public ConfigError {
public:
    using ConfigError::ConfigError;
};

/// The registry asked for a file the content does not have.
class ConfigMissingFileError : public ConfigError {
public:
    using ConfigError::ConfigError;
};

} // namespace config
