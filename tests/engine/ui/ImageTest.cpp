/*
 * Checks the triangles an Image builds for a fixed rectangle, and how it gets a sprite's pixels
 * and native size through the ui. The mesh tests configure a free-standing Image, let Mesh build
 * it into kArea and reduce the result with Cover to area, centroid and bounds, so the fill checks
 * do not depend on how a shape is cut up. The slicing tests do rely on order: six vertices a
 * piece, starting at the bottom left. The drawing tests need a canvas, and a sprite source
 * installed before a key is resolved.
 */
#include "engine/ui/Image.h"
#include "UiFixture.h"
#include "engine/assets/ContentError.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace {

using uikit::FillMethod;
using uikit::Image;
using uikit::ImageType;
using uikit::Vec2;
using uikit::Vertex;

// Centred on the origin, so the sign of a centroid coordinate tells which half is covered. The
// unequal sides expose a mix-up of x and y.
constexpr uikit::Rect kArea{-100, -50, 200, 100};

// Stays all zero for an empty mesh, which the tests for empty fills rely on.
struct Coverage {
    // A sum of triangle areas, so overlapping triangles count twice and can push it above 1.
    float fraction = 0.0f; // of the area
    Vec2 centroid;
    uikit::Rect bounds;
    // Holds the smallest u and v and the extent from there; as v runs downwards, its y is the
    // topmost sprite row sampled.
    uikit::Rect uvBounds;
};

// What the triangles cover of kArea, and where.
Coverage Cover(std::span<const Vertex> mesh) {
    Coverage c;
    float area = 0.0f;
    Vec2 weighted;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
    // Written as i + 2 < size because size() - 2 would wrap round for an empty mesh.
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const Vec2 a = mesh[i].position, b = mesh[i + 1].position, d = mesh[i + 2].position;
        // Half the cross product of two edges; fabs makes the winding irrelevant. The corners
        // (-100,-50), (100,-50), (100,50) give 20000 / 2 = 10000, half of kArea.
        const float t = std::fabs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x)) * 0.5f;
        area += t;
        // A triangle's centroid is the mean of its corners; weighting it by area keeps a finer
        // subdivision from shifting the total.
        weighted = weighted + (a + b + d) * (t / 3.0f);
    }
    for (const Vertex& v : mesh) {
        x0 = std::fmin(x0, v.position.x);
        y0 = std::fmin(y0, v.position.y);
        x1 = std::fmax(x1, v.position.x);
        y1 = std::fmax(y1, v.position.y);
        u0 = std::fmin(u0, v.uv.x);
        v0 = std::fmin(v0, v.uv.y);
        u1 = std::fmax(u1, v.uv.x);
        v1 = std::fmax(v1, v.uv.y);
    }
    c.fraction = area / (kArea.width * kArea.height);
    // A mesh without area keeps the centroid at zero instead of dividing by zero.
    if (area > 0.0f) c.centroid = weighted * (1.0f / area);
    // Without this check an empty mesh would report the starting extremes, a width of about -2e9.
    if (!mesh.empty()) {
        c.bounds = {x0, y0, x1 - x0, y1 - y0};
        c.uvBounds = {u0, v0, u1 - u0, v1 - v0};
    }
    return c;
}

std::vector<Vertex> Mesh(const Image& image) {
    std::vector<Vertex> mesh;
    image.BuildMesh(kArea, mesh);
    return mesh;
}

TEST(ImageFill, FilledImagesCoverTheirAmountFromTheirOrigin) {
    struct Case {
        const char* name;
        FillMethod method;
        // The meaning depends on the method: 0 is left for horizontal but bottom for vertical and
        // radial fills, and 1 is right or top.
        int origin;
        float amount;
        bool clockwise;
        // Radial amounts are shares of area too. An eighth is 2500 of 20000, the triangle between
        // the centre, the middle of the bottom edge and a corner; a cut at a true 45 degrees would
        // cover just 1250.
        float fraction;
        int side; // where the covered part lies from the centre: -1 left or below, 1 right or above, 0 centred
    };
    const Case cases[] = {
        {"horizontal from the left, 0.3", FillMethod::Horizontal, 0, 0.3f, true, 0.3f, -1},
        {"horizontal from the right, 0.3", FillMethod::Horizontal, 1, 0.3f, true, 0.3f, 1},
        {"horizontal, full", FillMethod::Horizontal, 0, 1.0f, true, 1.0f, 0},
        {"horizontal, empty", FillMethod::Horizontal, 0, 0.0f, true, 0.0f, 0},
        {"vertical from the bottom, 0.4", FillMethod::Vertical, 0, 0.4f, true, 0.4f, -1},
        {"vertical from the top, 0.4", FillMethod::Vertical, 1, 0.4f, true, 0.4f, 1},
        {"radial from the bottom, clockwise, an eighth", FillMethod::Radial360, 0, 0.125f, true, 0.125f, -1},
        {"radial from the bottom, anticlockwise, an eighth", FillMethod::Radial360, 0, 0.125f, false, 0.125f, 1},
        {"radial from the bottom, clockwise, a quarter", FillMethod::Radial360, 0, 0.25f, true, 0.25f, -1},
        {"radial from the top, clockwise, a half", FillMethod::Radial360, 2, 0.5f, true, 0.5f, 1},
        {"radial from the left, anticlockwise, three quarters", FillMethod::Radial360, 3, 0.75f, false, 0.75f, 0},
        {"radial, full", FillMethod::Radial360, 0, 1.0f, true, 1.0f, 0},
        {"radial, empty", FillMethod::Radial360, 0, 0.0f, true, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new image for each case, so no setting carries over from the one before.
        Image image;
        image.SetImageType(ImageType::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        image.SetFillClockwise(c.clockwise);
        const std::vector<Vertex> mesh = Mesh(image);
        const Coverage cover = Cover(mesh);
        EXPECT_NEAR(cover.fraction, c.fraction, 1e-4f);
        // A centred or empty result has no side to check, so for these cases the area alone
        // counts.
        if (c.side == 0 || cover.fraction == 0.0f) continue;
        // Horizontal fills and the radial fills from the bottom lean along x, the rest along y.
        const bool alongX = c.method == FillMethod::Horizontal || (c.method == FillMethod::Radial360 && c.origin == 0);
        const float lean = alongX ? cover.centroid.x : cover.centroid.y;
        EXPECT_EQ(lean > 0.0f ? 1 : -1, c.side) << lean;
    }
}

TEST(ImageFill, APartialFillSamplesTheMatchingPartOfTheSprite) {
    Image image;
    image.SetImageType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillOrigin(1);
    image.SetFillAmount(0.25f);
    Coverage cover = Cover(Mesh(image));
    // The right quarter of x from -100 to 100 starts at 50, and u starts at 0.75. These values are
    // exact in binary, so plain equality works.
    EXPECT_EQ(cover.bounds, (uikit::Rect{50, -50, 50, 100}));
    EXPECT_EQ(cover.uvBounds, (uikit::Rect{0.75f, 0, 0.25f, 1}));

    // v runs downwards: the top fifth of the rectangle samples the sprite's top rows.
    image.SetFillMethod(FillMethod::Vertical);
    // The origin is still 1, which now means the top: 50 - 0.2 * 100 = 30 is the lower edge, and v
    // covers 0 to 0.2.
    image.SetFillAmount(0.2f);
    cover = Cover(Mesh(image));
    EXPECT_NEAR(cover.bounds.y, 30.0f, 1e-4f);
    EXPECT_NEAR(cover.uvBounds.y, 0.0f, 1e-6f);
    EXPECT_NEAR(cover.uvBounds.height, 0.2f, 1e-6f);
}

TEST(ImageFill, TheFillAmountStaysBetweenEmptyAndFull) {
    // NaN compares false with any number, so it needs its own case: it must read back as empty.
    const std::pair<float, float> cases[] = {{-0.2f, 0.0f}, {1.7f, 1.0f}, {0.35f, 0.35f}, {NAN, 0.0f}};
    for (const auto& [set, read] : cases) {
        Image image;
        image.SetFillAmount(set);
        EXPECT_EQ(image.FillAmount(), read) << set;
    }
}

TEST(ImageSlices, BordersKeepTheirSizeAndTheMiddleStretches) {
    Image image;
    image.SetImageType(ImageType::Sliced);
    image.SetBorder({10, 20, 10, 20});
    // Without the sprite's pixels there is nothing to slice by.
    EXPECT_EQ(Mesh(image).size(), 6u);

    auto sprite = std::make_shared<assets::Sprite>(assets::PlaceholderSprite("Frame")); // 64x64
    image.SetSprite(sprite);
    std::vector<Vertex> mesh = Mesh(image);
    // An assertion, because the subspan below is undefined on a shorter mesh.
    ASSERT_EQ(mesh.size(), 9u * 6u);
    EXPECT_NEAR(Cover(mesh).fraction, 1.0f, 1e-5f);
    // The bottom-left piece: 10 by 20 units, sampling 10 by 20 of the 64 pixels from the bottom-left.
    const Coverage corner = Cover(std::span<const Vertex>(mesh).subspan(0, 6));
    EXPECT_EQ(corner.bounds, (uikit::Rect{-100, -50, 10, 20}));
    EXPECT_NEAR(corner.uvBounds.x, 0.0f, 1e-6f);
    EXPECT_NEAR(corner.uvBounds.width, 10.0f / 64.0f, 1e-6f);
    EXPECT_NEAR(corner.uvBounds.y, 1.0f - 20.0f / 64.0f, 1e-6f);

    // Borders wider than the rectangle shrink together.
    image.SetBorder({150, 0, 150, 0});
    // The two borders ask for 300 units of the 200 available, so both scale by 2/3 to 100 and the
    // middle column has no width left.
    mesh = Mesh(image);
    EXPECT_NEAR(Cover(std::span<const Vertex>(mesh).subspan(0, 6)).bounds.width, 100.0f, 1e-4f);
    EXPECT_NEAR(Cover(mesh).fraction, 1.0f, 1e-5f);
}

TEST(ImageSlices, ASlicedBarFillsByWidthAndKeepsItsEndCaps) {
    Image bar;
    bar.SetImageType(ImageType::Sliced);
    bar.SetBorder({30, 0, 30, 0});
    bar.SetSprite(std::make_shared<assets::Sprite>(assets::PlaceholderSprite("Bar"))); // 64x64
    struct Case {
        float amount;
        int origin;
        // A zero width marks the case in which no mesh at all is expected.
        uikit::Rect drawn; // the part of kArea the pieces cover
    };
    // At 0.1 the bar would be 20 units wide, less than its caps of 30 + 30, so 60 is drawn; an
    // amount of 0 still draws nothing.
    const Case cases[] = {
        {1.0f, 0, kArea},
        {0.5f, 0, {-100, -50, 100, 100}},
        {0.5f, 1, {0, -50, 100, 100}},
        {0.1f, 0, {-100, -50, 60, 100}}, // never shorter than the two caps
        {0.0f, 0, {}},
    };
    for (const Case& c : cases) {
        bar.SetFillAmount(c.amount);
        bar.SetFillOrigin(c.origin);
        const std::vector<Vertex> mesh = Mesh(bar);
        SCOPED_TRACE(c.amount);
        // Leaves before the cap checks, where mesh.size() - 6 would wrap round on an empty mesh.
        if (c.drawn.width == 0.0f) {
            EXPECT_TRUE(mesh.empty());
            continue;
        }
        EXPECT_EQ(Cover(mesh).bounds, c.drawn);
        // The caps are the first and last pieces of each row: 30 units wide, sampling 30 sprite pixels.
        const Coverage left = Cover(std::span<const Vertex>(mesh).subspan(0, 6));
        EXPECT_NEAR(left.bounds.width, 30.0f, 1e-4f);
        EXPECT_NEAR(left.uvBounds.width, 30.0f / 64.0f, 1e-6f);
        const Coverage right = Cover(std::span<const Vertex>(mesh).subspan(mesh.size() - 6, 6));
        EXPECT_NEAR(right.bounds.XMax(), c.drawn.XMax(), 1e-4f);
        EXPECT_NEAR(right.bounds.width, 30.0f, 1e-4f);
    }
}

class ImageDrawing : public ui_test::UiFixture {};

TEST_F(ImageDrawing, SetNativeSizeGivesTheRectangleTheSpritesPixels) {
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    // The anchors span 0.6 by 0.2 of the canvas and the size delta is zero, so the size comes from
    // the stretch alone.
    scene::SceneObject& node = Node("E_Icon", &canvas, {{0.2f, 0.2f}, {0.8f, 0.4f}, {0, 0}, {10, 20}});
    Image& icon = node.AddComponent<Image>();
    icon.SetNativeSize();
    EXPECT_EQ(RectOf(node).Size(), (Vec2{648, 384})) << "without a sprite nothing changes";
    ui.SetSpriteSource([](std::string_view key) {
        assets::Sprite sprite = assets::PlaceholderSprite(std::string(key));
        sprite.width = 120;
        sprite.height = 48;
        return std::make_shared<const assets::Sprite>(std::move(sprite));
    });
    // Set after the source is installed; SetNativeSize must then find the sprite's size without a
    // draw list having been built.
    icon.SetSpriteKey("T_钻石");
    icon.SetNativeSize();
    EXPECT_EQ(RectOf(node).Size(), (Vec2{120, 48}));
    // With both anchors at one point the size no longer includes a share of the parent, so it can
    // equal the pixel size on any canvas.
    EXPECT_EQ(RectOf(node).AnchorMax(), (Vec2{0.2f, 0.2f})) << "pinned to its lower anchor";
    EXPECT_EQ(RectOf(node).AnchoredPosition(), (Vec2{10, 20}));
}

TEST_F(ImageDrawing, ImagesKnownByKeyGetTheirPixelsFromTheSpriteSource) {
    scene::SceneObject& canvas = ScreenCanvas("Canvas");
    Image& icon = Node("Icon", &canvas, ui_test::At({0, 0}, {100, 100})).AddComponent<Image>();
    icon.SetSpriteKey("T_钱");
    Image& broken = Node("Broken", &canvas, ui_test::At({0, 0}, {100, 100})).AddComponent<Image>();
    broken.SetSpriteKey("Missing");
    int loads = 0;
    ui.SetSpriteSource([&](std::string_view key) {
        ++loads;
        // A failing source must not stop the build: the image still gets its draw item, with null
        // sprite data, and a warning names its node.
        if (key == "Missing") throw assets::ContentError("no asset key 'Missing'");
        return std::make_shared<const assets::Sprite>(assets::PlaceholderSprite(std::string(key)));
    });
    // Has to exist before the draw list is built, since the warning is logged during the build.
    testsupport::LogCapture log;
    const uikit::DrawList& list = ui.BuildDrawList();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[0].sprite, "T_钱");
    ASSERT_NE(list.items[0].spriteData, nullptr);
    EXPECT_EQ(list.items[0].spriteData->name, "T_钱");
    EXPECT_EQ(list.items[1].spriteData, nullptr);
    EXPECT_EQ(
        log.Messages(platform::LogLevel::Warning),
        (std::vector<std::string>{"the image of 'Canvas/Broken' has no sprite 'Missing': no asset key 'Missing'"}));
    // Each key is asked for once.
    (void)ui.BuildDrawList();
    // Two keys over two builds would be four loads without remembering; the failed key is
    // remembered as well.
    EXPECT_EQ(loads, 2);
    const std::span<const Vertex> quad = list.Vertices(list.items[0]);
    ASSERT_EQ(quad.size(), 6u);
    // The first vertex is the bottom-left corner: the canvas centre (540, 960) less half of 100
    // each way. Its v is 1 because v grows downwards.
    EXPECT_EQ(quad[0].position, (Vec2{490, 910}));
    EXPECT_EQ(quad[0].uv, (Vec2{0, 1}));
}

} // namespace
