/*
 * Checks which rectangles TileDamage wants drawn again when a frame's items differ from those of
 * the frame before. Each test plays one frame to its End as the baseline, then a second on the
 * same object, and looks at the rectangles the second End returns. Items are only bounds and
 * numbers, so no window or renderer is needed.
 */
#include "engine/backend/sdl/TileDamage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kTile = sdl::TileDamage::kTile;

// What one draw leaves for comparison: where it is, and a number standing for what it looks like.
// An item counts as unchanged when both match and its order among overlapping items is the same.
struct Item {
    SDL_Rect bounds;
    uint64_t fingerprint;
};

// A screen of items: a backdrop, and two that overlap in the middle.
const std::vector<Item> kScreen = {
    {{0, 0, kWidth, kHeight}, 1},
    {{100, 100, 50, 40}, 2},
    {{130, 120, 60, 60}, 3},
};

// Leaves the frame open: the caller has to call End, which gives the rectangles and makes this
// frame the one the next is compared with. Items are added in drawing order.
void Frame(sdl::TileDamage& damage, const std::vector<Item>& items, uint64_t setting = 0, int width = kWidth) {
    damage.Begin(width, kHeight, setting);
    for (const Item& item : items)
        damage.Add(item.bounds, item.fingerprint);
}

// SDL counts a rectangle's right and bottom edges as outside, and an empty list covers nothing.
bool Covers(const std::vector<SDL_Rect>& rects, int x, int y) {
    const SDL_Point point{x, y};
    for (const SDL_Rect& r : rects)
        if (SDL_PointInRect(&point, &r)) return true;
    return false;
}

TEST(TileDamage, OnlyTheTilesWhoseItemsChangedAreDrawnAgain) {
    struct Case {
        const char* what;
        std::function<std::vector<Item>()> next;
        std::vector<SDL_Point> drawn;    // points that must be drawn again
        std::vector<SDL_Point> notDrawn; // and points that must not
    };
    // Replaces one item and keeps the others and their order, so only that item can cause damage.
    const auto with = [](size_t index, Item item) {
        std::vector<Item> items = kScreen;
        items[index] = item;
        return items;
    };
    const Case cases[] = {
        {"nothing changed", [] { return kScreen; }, {}, {{5, 5}, {120, 110}, {500, 900}}},
        {"an item moved: where it was and where it is",
         [&] {
             // The fingerprint stays 2, so the bounds alone have to give the move away. (110, 110)
             // lies in the old box and (310, 610) in the new one.
             return with(1, {{300, 600, 50, 40}, 2});
         },
         {{110, 110}, {310, 610}},
         {{5, 5}, {500, 100}}},
        {"an item drew something else in place",
         [&] {
             // The box is the same and only the fingerprint goes from 3 to 9.
             return with(2, {{130, 120, 60, 60}, 9});
         },
         {{140, 130}, {185, 175}},
         {{5, 5}, {500, 900}}},
        {"two items swapped their order",
         [] {
             // Each item keeps its bounds and fingerprint, so only the order differs. It shows
             // where the two overlap, x 130 to 149 and y 120 to 139, which holds (135, 125).
             return std::vector<Item>{kScreen[0], kScreen[2], kScreen[1]};
         },
         {{135, 125}},
         {{5, 5}, {500, 900}}},
        {"an item went",
         [] {
             // At (185, 175) only the backdrop is left, and it didn't change itself. The tile is
             // still drawn again, or the old item would stay visible.
             return std::vector<Item>{kScreen[0], kScreen[1]};
         },
         {{185, 175}},
         {{5, 5}}},
        {"an item that draws nowhere came",
         [] {
             std::vector<Item> items = kScreen;
             // One item has no area and the other ends at -40, left of and above the screen.
             // Neither reaches a tile, so the longer list alone must not cause drawing.
             items.push_back({{0, 0, 0, 0}, 4});
             items.push_back({{-80, -80, 40, 40}, 5});
             return items;
         },
         {},
         {{5, 5}, {120, 110}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdl::TileDamage damage;
        Frame(damage, kScreen);
        // With no earlier frame to compare, one rectangle covers everything. This End is also what
        // makes the frame the baseline.
        ASSERT_EQ(damage.End().size(), 1u) << "the first frame is drawn whole";
        Frame(damage, c.next());
        const std::vector<SDL_Rect> rects = damage.End();
        for (const SDL_Point& p : c.drawn)
            EXPECT_TRUE(Covers(rects, p.x, p.y)) << p.x << ", " << p.y;
        for (const SDL_Point& p : c.notDrawn)
            EXPECT_FALSE(Covers(rects, p.x, p.y)) << p.x << ", " << p.y;
        for (const SDL_Rect& r : rects) {
            // The rectangles are kept inside the frame and never empty.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kWidth && r.y + r.h <= kHeight && r.w > 0 && r.h > 0)
                << r.x << ", " << r.y << ", " << r.w << " x " << r.h;
        }
        // The share is a fraction of the frame: below 0.1 means fewer than 51,840 of its 518,400
        // pixels.
        EXPECT_LT(damage.DrawnShare(), 0.1);
    }
}

TEST(TileDamage, AnotherSizeSettingOrALostPictureIsDrawnWhole) {
    struct Case {
        const char* what;
        std::function<void(sdl::TileDamage&)> next;
        int width;
    };
    const Case cases[] = {
        {"another setting", [](sdl::TileDamage& d) { Frame(d, kScreen, 7); }, kWidth},
        {"another size", [](sdl::TileDamage& d) { Frame(d, kScreen, 0, 500); }, 500},
        {"the picture lost",
         [](sdl::TileDamage& d) {
             // The items that follow are the same as before, so without this call nothing would be
             // drawn again.
             d.Forget();
             Frame(d, kScreen);
         },
         kWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdl::TileDamage damage;
        Frame(damage, kScreen);
        static_cast<void>(damage.End());
        c.next(damage);
        const std::vector<SDL_Rect> rects = damage.End();
        ASSERT_EQ(rects.size(), 1u);
        // In the case of another size the backdrop is still 540 wide and reaches past the frame of
        // 500. The rectangle has to follow the frame, not the items.
        const SDL_Rect whole{0, 0, c.width, kHeight};
        EXPECT_TRUE(SDL_RectEquals(&rects[0], &whole));
        EXPECT_EQ(damage.DrawnShare(), 1.0);
    }
}

TEST(TileDamage, NearChangesAreDrawnInOnePassAndFarOnesApart) {
    // Many small changes all over the screen: fewer passes, each over a few of them.
    std::vector<Item> scattered = kScreen;
    // The remainders keep each 6 by 6 item inside the screen: x is at most 531, so it ends by 537.
    // The fingerprints 100 to 299 differ from each other and from those of the shared items.
    for (int i = 0; i < 200; ++i)
        scattered.push_back(
            {{(i * 97) % (kWidth - 8), (i * 53) % (kHeight - 8), 6, 6}, 100u + static_cast<uint64_t>(i)});
    struct Case {
        const char* what;
        std::vector<Item> changed;
        size_t passes;
    };
    const Case cases[] = {
        {"two changes a tile apart", {{{40, 40, 10, 10}, 10}, {{40 + 2 * kTile, 40, 10, 10}, 11}}, 1},
        {"two changes across the screen", {{{40, 40, 10, 10}, 10}, {{450, 850, 10, 10}, 11}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdl::TileDamage damage;
        Frame(damage, kScreen);
        static_cast<void>(damage.End());
        std::vector<Item> items = kScreen;
        // The changes are added after the shared items, whose order stays as it was, so only the
        // new boxes cause damage.
        items.insert(items.end(), c.changed.begin(), c.changed.end());
        Frame(damage, items);
        EXPECT_EQ(damage.End().size(), c.passes);
    }
    sdl::TileDamage damage;
    Frame(damage, kScreen);
    static_cast<void>(damage.End());
    Frame(damage, scattered);
    const std::vector<SDL_Rect> rects = damage.End();
    // Merging may cover unchanged ground to stay within the limit, but it must not lose a change,
    // so the centre of each added item is checked below.
    EXPECT_LE(rects.size(), sdl::TileDamage::kMostRects);
    for (size_t i = kScreen.size(); i < scattered.size(); ++i)
        EXPECT_TRUE(Covers(rects, scattered[i].bounds.x + 3, scattered[i].bounds.y + 3)) << i;
}

} // namespace
