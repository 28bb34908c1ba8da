#include <gtest/gtest.h>

#include "game/ui/offers/ads/UIRest.h"

namespace ui {
namespace {

TEST(RestBreak, StartsStopped) {
    EXPECT_FALSE(UIRest{}.isStart);
}

} // namespace
} // namespace ui
