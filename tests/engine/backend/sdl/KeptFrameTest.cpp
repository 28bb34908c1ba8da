/*
 * Checks that a window redrawn only where it changed holds the same pixels as one drawn whole. The
 * fixture builds image nodes from one shared pattern and compares two readings of the kept
 * picture: one after an ordinary step, one after a render-target reset has forced a full redraw.
 * That redraw steps by zero seconds, so no scene time passes between the readings. The tests apply
 * this to moving content and to a resized window, and also check that a merely exposed window is
 * served without drawing.
 */
#include "engine/backend/sdl/KeptFrame.h"

#include "engine/assets/Sprite.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/backend/sdl/WindowFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using sdl_test::Rgba;

// A sprite whose every pixel differs from its neighbours, in colour and in alpha: a pixel sampled from
// elsewhere shows.
std::shared_ptr<assets::Sprite> Pattern(int width, int height) {
    auto sprite = std::make_shared<assets::Sprite>();
    sprite->name = "T_Pattern";
    sprite->width = width;
    sprite->height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Multiplying by 37 and keeping the low byte makes red step by 139 (modulo 256) from
            // one column to the next and by 157 from one row to the next. Alpha is 255 on every
            // fifth diagonal and 96 to 255 elsewhere, so the sprite also blends with what lies
            // under it.
            const auto at = static_cast<uint32_t>(x * 7919 + y * 104729);
            sprite->rgba.insert(sprite->rgba.end(),
                                {static_cast<uint8_t>(at * 37u), static_cast<uint8_t>(x * 255 / width),
                                 static_cast<uint8_t>(y * 255 / height),
                                 static_cast<uint8_t>((x + y) % 5 == 0 ? 255 : 96 + (at % 160u))});
        }
    }
    return sprite;
}

class KeptFrame : public sdl_test::WindowFixture {
protected:
    scene::SceneObject& Node(const char* name, scene::SceneObject& parent, uikit::Vec2 size, uikit::Vec2 at) {
        auto rect = std::make_unique<uikit::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return engine.GetScene().CreateObject(name, std::move(rect), &parent);
    }
    uikit::Image& AddImage(const char* name, scene::SceneObject& parent, uikit::Vec2 size, uikit::Vec2 at) {
        auto& image = Node(name, parent, size, at).AddComponent<uikit::Image>();
        image.SetSprite(pattern);
        return image;
    }
    static uikit::RectTransform& Rect(uikit::Graphic& graphic) { return *graphic.GetRectTransform(); }
    /// The window's kept picture now, and the same frame drawn whole once the kept pixels are lost.
    void ExpectTheKeptPictureIsTheWholeOne(const std::string& frameName) {
        const sdl::Picture kept = backend->KeptPicture();
        // Two empty pictures would compare equal, so an empty one has to fail here.
        ASSERT_FALSE(kept.rgba.empty());
        // SDL sends this event when render targets have lost their contents; pushing it by hand
        // makes the next step give up the kept pixels. The check leaves a wholly drawn picture
        // behind, so the next change starts from a complete one.
        SDL_Event reset{};
        reset.type = SDL_RENDER_TARGETS_RESET;
        SDL_PushEvent(&reset);
        ASSERT_TRUE(backend->Step(0.0));
        EXPECT_EQ(backend->DrawnShare(), 1.0) << frameName << ": the lost picture is drawn whole";
        const sdl::Picture whole = backend->KeptPicture();
        ASSERT_EQ(whole.rgba.size(), kept.rgba.size());
        // Both work in bytes, four to a pixel. With a width of 100, a first difference at byte
        // 1234 is pixel 308, reported as column 8, row 3.
        size_t differing = 0, first = whole.rgba.size();
        for (size_t i = 0; i < whole.rgba.size(); ++i) {
            if (whole.rgba[i] == kept.rgba[i]) continue;
            ++differing;
            first = std::min(first, i);
        }
        EXPECT_EQ(differing, 0u) << frameName << ": the first at pixel " << first / 4 % static_cast<size_t>(kept.width)
                                 << ", " << first / 4 / static_cast<size_t>(kept.width);
    }

    std::shared_ptr<assets::Sprite> pattern = Pattern(97, 61);
};

TEST_F(KeptFrame, AFrameDrawnInPartsHasThePixelsOfTheFrameDrawnWhole) {
    LoadTestScene();
    scene::Scene& scene = engine.GetScene();
    scene::SceneObject& canvas = scene.CreateObject("Canvas", std::make_unique<uikit::RectTransform>(), nullptr);
    canvas.AddComponent<uikit::Canvas>();
    // Scaled, turned, mirrored, tinted, sliced and cut by a mask, over the test scene's world, its skeleton,
    // its world-space canvas and its texts; a still backdrop and a still picture under the mask are cut by the
    // parts that change over them.
    AddImage("Backdrop", canvas, {901.0f, 1203.0f}, {10.5f, 20.5f});
    uikit::Image& stretched = AddImage("Stretched", canvas, {150.5f, 90.3f}, {-300.25f, 500.5f});
    uikit::Image& turned = AddImage("Turned", canvas, {120.0f, 80.0f}, {200.0f, 520.0f});
    uikit::Image& mirrored = AddImage("Mirrored", canvas, {140.0f, 70.0f}, {-100.0f, 300.0f});
    Rect(mirrored).SetLocalScale({-1.0f, 1.0f, 1.0f});
    uikit::Image& tinted = AddImage("Tinted", canvas, {190.0f, 120.0f}, {150.0f, 330.0f});
    // At 55% opacity the backdrop shows through, so redrawing this image over its own old pixels
    // would blend it twice and change the result.
    tinted.SetColor({0.6f, 1.0f, 0.8f, 0.55f});
    uikit::Image& sliced = AddImage("Sliced", canvas, {333.3f, 211.7f}, {-250.45f, -150.35f});
    sliced.SetImageType(uikit::ImageType::Sliced);
    sliced.SetBorder({20, 20, 20, 20});
    scene::SceneObject& mask = Node("Mask", canvas, {301.0f, 157.0f}, {230.0f, -120.0f});
    mask.AddComponent<uikit::RectMask2D>();
    AddImage("Still", mask, {350.0f, 190.0f}, {10.0f, 5.0f});
    uikit::Image& scrolled = AddImage("Scrolled", mask, {260.0f, 230.0f}, {-70.0f, 30.0f});
    uikit::Image& scrolledSmall = AddImage("ScrolledSmall", mask, {40.0f, 31.0f}, {120.0f, -60.0f});
    auto& outlined = Node("Outlined", canvas, {700.0f, 90.0f}, {0.0f, -400.0f}).AddComponent<uikit::Text>();
    outlined.SetFontSize(54.0f);
    outlined.SetOutline({0.1f, 0.1f, 0.5f, 1.0f}, 3.0f);
    // The shadow falls outside the letters, so when the text changes, the redrawn part must also
    // take in where the old shadow and outline lay.
    outlined.SetShadow({0.0f, 0.0f, 0.0f, 0.6f}, {14.0f, -37.0f});
    outlined.SetText("Money 1,234");
    auto& slanted = Node("Slanted", canvas, {500.0f, 80.0f}, {-150.0f, -600.0f}).AddComponent<uikit::Text>();
    slanted.SetFontSize(40.0f);
    slanted.SetText("turned words");
    Rect(slanted).SetLocalRotation(scene::Quat::FromEulerDegrees({0.0f, 0.0f, 12.0f}));
    scene::SceneObject& red = *scene.Find("TestScene/World/Red");

    Open({.drawWhenHidden = true});
    backend->Start(engine, &game);
    ASSERT_TRUE(backend->Step(kFrame));
    EXPECT_EQ(backend->DrawnShare(), 1.0) << "the first picture is drawn whole";
    ExpectTheKeptPictureIsTheWholeOne("the first frame");

    // Each change sets absolute values computed from the step number, so a call does not depend on
    // the calls before it: step 2 puts the stretched image at x -299.51, y 499.3 whatever came
    // earlier.
    struct Change {
        const char* what;
        std::function<void(float)> make;
    };
    const Change changes[] = {
        {"a scaled image moves by fractions of a pixel",
         [&](float i) {
             Rect(stretched).SetAnchoredPosition({-300.25f + 0.37f * i, 500.5f - 0.6f * i});
         }},
        {"a turned image turns",
         [&](float i) {
             Rect(turned).SetLocalRotation(scene::Quat::FromEulerDegrees({0.0f, 0.0f, 17.0f * i}));
         }},
        {"a mirrored one grows",
         [&](float i) {
             Rect(mirrored).SetSizeDelta({140.0f + 3.3f * i, 70.0f});
         }},
        {"a tinted one fades",
         [&](float i) {
             tinted.SetColor({0.6f, 1.0f, 0.8f, 0.55f - 0.05f * i});
         }},
        {"the list under the mask scrolls",
         [&](float i) {
             Rect(scrolled).SetAnchoredPosition({-70.0f + 5.5f * i, 30.0f - 4.25f * i});
             Rect(scrolledSmall).SetAnchoredPosition({120.0f + 9.0f * i, -60.0f});
         }},
        {"an outlined text counts",
         [&](float i) { outlined.SetText("Money 1,2" + std::to_string(34 + 7 * static_cast<int>(i))); }},
        {"a turned text moves",
         [&](float i) {
             Rect(slanted).SetAnchoredPosition({-150.0f + 2.5f * i, -600.0f});
         }},
        {"a world sprite moves",
         [&](float i) {
             red.GetTransform().SetPosition({-3.0f + 0.013f * i, 5.5f, 0.0f});
         }},
        {"a sliced frame moves across a tile's edge",
         [&](float i) {
             Rect(sliced).SetAnchoredPosition({-250.45f + 6.1f * i, -150.35f});
         }},
    };
    // Nine changes over three steps give 27 partly drawn frames, each compared on its own, so a
    // failure names the change it followed. Earlier changes stay in place while the later ones are
    // made.
    for (int i = 1; i <= 3; ++i) {
        for (const Change& change : changes) {
            const std::string name = std::string(change.what) + ", step " + std::to_string(i);
            change.make(static_cast<float>(i));
            ASSERT_TRUE(backend->Step(kFrame));
            EXPECT_GT(backend->DrawnShare(), 0.0) << name;
            EXPECT_LT(backend->DrawnShare(), 0.5) << name << ": only the changed parts are drawn";
            ExpectTheKeptPictureIsTheWholeOne(name);
        }
    }
    // The skeleton's animation and all the changes at once.
    for (int i = 4; i < 40; ++i) {
        // These 36 frames are drawn one over another with no full redraw between them, so pixels
        // left stale by one frame can last until the comparison at the end. From step 10 the
        // counted text also gains a digit: 34 + 70 makes "Money 1,2104".
        for (const Change& change : changes)
            change.make(static_cast<float>(i));
        ASSERT_TRUE(backend->Step(kFrame));
    }
    // Had the last frame been drawn whole, the comparison would set two full drawings against each
    // other and prove nothing about the parts.
    EXPECT_LT(backend->DrawnShare(), 1.0);
    ExpectTheKeptPictureIsTheWholeOne("everything at once");
}

TEST_F(KeptFrame, AStillFrameDrawsNothingAndTheWindowIsGivenTheKeptPicture) {
    OpenTestScene({.drawWhenHidden = true});
    ASSERT_TRUE(backend->Step(kFrame));
    const sdl::Picture first = backend->KeptPicture();
    // No time passes in the step after this event, so the picture has no reason to change; the
    // second present has to come from the kept pixels.
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    ASSERT_TRUE(backend->Step(0.0));
    EXPECT_EQ(backend->FramesPresented(), 2) << "the exposed window is shown its picture again";
    EXPECT_EQ(backend->DrawnShare(), 0.0) << "from what is kept, without drawing";
    EXPECT_TRUE(backend->KeptPicture().rgba == first.rgba);
}

TEST_F(KeptFrame, AResizedWindowDrawsItsNewPictureWhole) {
    OpenTestScene({.drawWhenHidden = true});
    ASSERT_TRUE(backend->Step(kFrame));
    SDL_Window* window = backend->GetWindow().Handle();
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    struct Case {
        const char* what;
        std::vector<SDL_Point> sizes;
    };
    // The second case starts at width - 37, where the first ended, grows by 87 and comes back. The
    // size at the next step therefore equals that of the kept picture, yet a whole redraw is still
    // expected.
    const Case cases[] = {
        {"a narrower window", {{width - 37, height}}},
        {"resized and back before the next frame", {{width + 50, height + 20}, {width - 37, height}}},
    };
    for (const Case& c : cases) {
        for (const SDL_Point size : c.sizes)
            SDL_SetWindowSize(window, size.x, size.y);
        ASSERT_TRUE(backend->Step(kFrame));
        EXPECT_EQ(backend->DrawnShare(), 1.0) << c.what;
        ExpectTheKeptPictureIsTheWholeOne(c.what);
    }
}

} // namespace
