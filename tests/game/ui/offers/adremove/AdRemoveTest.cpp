#include "game/ui/offers/adremove/UIAdRemove.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(AdRemove, Placeholder) {}

} // namespace
} // namespace ui
