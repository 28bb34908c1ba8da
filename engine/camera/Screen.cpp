/*
 * Passes a size through one check before it is stored, at construction and on each change, so
 * Camera can divide by either side.
 */
#include "engine/camera/Screen.h"

#include <stdexcept>
#include <string>

namespace camera {
namespace {

ScreenSize Checked(ScreenSize size) {
    if (size.width <= 0 || size.height <= 0)
        throw std::invalid_argument("a screen of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                                    " pixels has no area");
    return size;
}

} // namespace

Screen::Screen(ScreenSize size) : size_(Checked(size)) {}

void Screen::SetSize(ScreenSize size) {
    // A rejected size throws before the assignment, leaving the previous one in place.
    size_ = Checked(size);
}

} // namespace camera
