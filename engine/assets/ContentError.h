#pragma once

// The failure of every content operation: a missing key, an unsafe path, a file that cannot be read or
// parsed. The message names the file (and the node, for templates) and the reason.

#include <stdexcept>

namespace assets {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace assets
