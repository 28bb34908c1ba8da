// A shop list of 40 rows in the window, as a player sees and works it: long Chinese and English names cut
// with an ellipsis in their rectangle, prices with a sprite tag and a colour tag whose cells their labels
// size, rows clipped at the list's viewport, buy buttons that show their press and their disabled look,
// and taps that reach the row under the finger after a drag and after the list has coasted.

#include <nlohmann/json.hpp>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/backend/sdl/WindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sdl_test::kClear;
using sdl_test::kCoin;
using sdl_test::Rgba;

constexpr int kRows = 40;
constexpr Rgba kRow{60, 70, 100, 255};
constexpr Rgba kBuy{64, 176, 80, 255};
constexpr Rgba kUnit{224, 64, 224, 255};

class ShopList : public sdl_test::WindowFixture {
protected:
    scene::SceneObject* list = nullptr;
    std::vector<scene::SceneObject*> rows;
    std::vector<int> bought;

    void SetUp() override {
        engine.OpenContent(MS_TEST_PATH(MS_SDL_FIXTURES));
        list = &engine.Content().Instantiate("UI_List", engine.GetScene());
        const std::vector<uint8_t> bytes = engine.Content().LoadBytes("ListNames");
        const nlohmann::json names = nlohmann::json::parse(bytes.begin(), bytes.end());
        scene::SceneObject& content = *list->Find("E_ScrollView/Content");
        for (int i = 0; i < kRows; ++i) {
            scene::SceneObject& row = engine.Content().Instantiate("ES_ListRow", engine.GetScene(), &content);
            row.Find("E_Name")->GetComponent<uikit::Text>()->SetText(names.at(static_cast<size_t>(i)));
            row.Find("EG_Price/E_Value")
                ->GetComponent<uikit::Text>()
                ->SetText("<sprite name=T_Blue><color=#FFD020>" + std::to_string((i + 1) * 1250) + "</color>");
            auto& buy = *row.Find("E_Buy")->GetComponent<uikit::Button>();
            buy.OnClick().Add([this, i] { bought.push_back(i); });
            // Every fifth row cannot be afforded.
            buy.SetInteractable(i % 5 != 4);
            rows.push_back(&row);
        }
        Open();
        backend->Start(engine, &game);
        // A few frames, for the looks of the buttons to settle.
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(backend->Step(kFrame));
    }

    [[nodiscard]] uikit::Rect ScreenRect(const scene::SceneObject& node) {
        uikit::Quad quad;
        EXPECT_TRUE(engine.Ui().ScreenQuadOf(node, quad));
        return quad.Bounds();
    }
    [[nodiscard]] uikit::Rect ScreenRect(const char* path, int row) {
        return ScreenRect(*rows[static_cast<size_t>(row)]->Find(path));
    }
    [[nodiscard]] Rgba AtCentre(const uikit::Rect& rect) const { return AtScreen(rect.Center().x, rect.Center().y); }
    /// Pixels of text (bright, and not a colour of the layout) in a box of screen pixels.
    [[nodiscard]] int TextPixels(const uikit::Rect& box) const {
        int count = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.YMax()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.XMax()); ++x)
                if (const Rgba c = AtScreen(static_cast<float>(x), static_cast<float>(y)); c.r > 180 && c.g > 180)
                    ++count;
        return count;
    }
    /// The row whose buy button lies under a screen point; -1 for none.
    [[nodiscard]] int RowUnder(input::ScreenPoint at) {
        for (int i = 0; i < kRows; ++i)
            if (ScreenRect("E_Buy", i).Contains({at.x, at.y})) return i;
        return -1;
    }
    [[nodiscard]] float ContentY() const {
        return list->Find("E_ScrollView/Content")->GetTransformAs<uikit::RectTransform>()->AnchoredPosition().y;
    }
};

TEST_F(ShopList, LongNamesEndInAnEllipsisInsideTheirRectangleAndThePricesBelowStayWhole) {
    Capture();
    // The first six rows on show, and whether their names are too long for their rectangle.
    const bool tooLong[] = {true, true, false, false, true, false};
    for (int i = 0; i < 6; ++i) {
        const auto& name = *rows[static_cast<size_t>(i)]->Find("E_Name")->GetComponent<uikit::Text>();
        const uikit::TextLayout& layout = name.Layout();
        const uikit::Rect rect = ScreenRect("E_Name", i);
        SCOPED_TRACE(name.GetText());
        EXPECT_LE(layout.size.x, rect.width);
        EXPECT_EQ(layout.overflows, tooLong[i]);
        EXPECT_EQ(layout.runs.back().text.ends_with("…"), tooLong[i]);
        EXPECT_GT(TextPixels(rect), 200) << "the name shows";
        // Nothing of it beyond its rectangle, up to the buy button.
        const uikit::Rect beyond{rect.XMax() + 2, rect.y, ScreenRect("E_Buy", i).x - rect.XMax() - 4, rect.height};
        EXPECT_EQ(TextPixels(beyond), 0);
        // The price below: whole, its sprite tag's picture and its number in the tag's colour.
        const auto& price = *rows[static_cast<size_t>(i)]->Find("EG_Price/E_Value")->GetComponent<uikit::Text>();
        EXPECT_FALSE(price.Layout().overflows);
        const uikit::Rect value = ScreenRect("EG_Price/E_Value", i);
        int gold = 0;
        int blue = 0;
        for (int y = static_cast<int>(value.y); y < static_cast<int>(value.YMax()); ++y) {
            for (int x = static_cast<int>(value.x); x < static_cast<int>(value.XMax()); ++x) {
                const Rgba c = AtScreen(static_cast<float>(x), static_cast<float>(y));
                gold += sdl_test::Near(c, {255, 208, 32, 255}, 30) ? 1 : 0;
                blue += sdl_test::Near(c, {30, 60, 230, 255}, 6) ? 1 : 0;
            }
        }
        EXPECT_GT(gold, 80) << "the number in gold";
        EXPECT_GT(blue, 400) << "the inline picture";
    }
}

TEST_F(ShopList, ALabelSizesItsCellAndTheNextCellFollowsIt) {
    rows[2]->Find("EG_Price/E_Value")->GetComponent<uikit::Text>()->SetText("<color=#FFD020>12,500,000</color>");
    ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    for (const int i : {0, 2, 5}) {
        SCOPED_TRACE(i);
        const uikit::Rect icon = ScreenRect("EG_Price/E_Icon", i);
        const uikit::Rect value = ScreenRect("EG_Price/E_Value", i);
        const uikit::Rect unit = ScreenRect("EG_Price/E_Unit", i);
        const auto& text = *rows[static_cast<size_t>(i)]->Find("EG_Price/E_Value")->GetComponent<uikit::Text>();
        EXPECT_FLOAT_EQ(icon.width, 64) << "the coin's own width";
        EXPECT_NEAR(value.width, text.PreferredSize().x, 0.01f) << "the label's width";
        EXPECT_NEAR(unit.x, value.XMax() + 8, 0.01f) << "the next cell after the label and the spacing";
        EXPECT_TRUE(sdl_test::Near(AtCentre(icon), kCoin)) << AtCentre(icon);
        EXPECT_TRUE(sdl_test::Near(AtCentre(unit), kUnit)) << AtCentre(unit);
    }
    EXPECT_GT(ScreenRect("EG_Price/E_Value", 2).width, ScreenRect("EG_Price/E_Value", 0).width + 50)
        << "12,500,000 takes more room than a picture and 1250";
}

TEST_F(ShopList, RowsAreClippedAtTheViewport) {
    Capture();
    const uikit::Rect view = ScreenRect(*list->Find("E_ScrollView"));
    // The first row that reaches past the viewport's bottom.
    int crossing = -1;
    for (int i = 0; i < kRows && crossing < 0; ++i)
        if (ScreenRect(*rows[static_cast<size_t>(i)]).y < view.y) crossing = i;
    ASSERT_GT(crossing, 0);
    const uikit::Rect row = ScreenRect(*rows[static_cast<size_t>(crossing)]);
    ASSERT_GT(row.YMax(), view.y + 5) << "it starts inside";
    const float x = row.x + 10;
    EXPECT_TRUE(sdl_test::Near(AtScreen(x, view.y + 2), kRow)) << AtScreen(x, view.y + 2);
    EXPECT_TRUE(sdl_test::Near(AtScreen(x, view.y - 3), kClear)) << "cut at the edge: " << AtScreen(x, view.y - 3);
    EXPECT_TRUE(sdl_test::Near(AtScreen(view.Center().x, view.YMax() + 3), kClear));
}

TEST_F(ShopList, ButtonsShowTheirPressAndTheirDisabledLook) {
    Capture();
    const Rgba enabled = AtCentre(ScreenRect("E_Buy", 0));
    EXPECT_TRUE(sdl_test::Near(enabled, kBuy)) << enabled;
    const Rgba greyed = AtCentre(ScreenRect("E_Buy", 4));
    const Rgba expected = sdl_test::Blend(kBuy, 0.784f, 0.502f, kRow);
    EXPECT_TRUE(sdl_test::Near(greyed, expected, 4)) << "greyed and faded: " << greyed << " for " << expected;

    const input::ScreenPoint button{ScreenRect("E_Buy", 1).Center().x, ScreenRect("E_Buy", 1).Center().y};
    PushMouse(SDL_MOUSEBUTTONDOWN, button);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    const Rgba pressed = AtCentre(ScreenRect("E_Buy", 1));
    EXPECT_TRUE(sdl_test::Near(pressed, sdl_test::Blend(kBuy, 0.784f, 1.0f, kRow), 3))
        << "darker while held: " << pressed;
    PushMouse(SDL_MOUSEBUTTONUP, button);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(backend->Step(kFrame));
    Capture();
    EXPECT_TRUE(sdl_test::Near(AtCentre(ScreenRect("E_Buy", 1)), kBuy)) << "back once let go";
    EXPECT_EQ(bought, (std::vector<int>{1}));

    // A tap on a greyed button buys nothing.
    const input::ScreenPoint greyedButton{ScreenRect("E_Buy", 4).Center().x, ScreenRect("E_Buy", 4).Center().y};
    PushMouse(SDL_MOUSEBUTTONDOWN, greyedButton);
    PushMouse(SDL_MOUSEBUTTONUP, greyedButton);
    ASSERT_TRUE(backend->Step(kFrame));
    EXPECT_EQ(bought, (std::vector<int>{1}));
}

TEST_F(ShopList, ATapReachesTheRowUnderTheFingerAfterADragAndAfterTheListCoasts) {
    const uikit::Rect view = ScreenRect(*list->Find("E_ScrollView"));
    const float x = ScreenRect("E_Buy", 0).Center().x;
    // The finger pushes the list up 80 pixels a frame, `frames` times, waits `hold` frames and lets go.
    const auto drag = [&](int frames, int hold) {
        input::ScreenPoint finger{x, view.y + 200};
        PushMouse(SDL_MOUSEBUTTONDOWN, finger);
        ASSERT_TRUE(backend->Step(kFrame));
        for (int i = 0; i < frames; ++i) {
            finger.y += 80;
            PushMouse(SDL_MOUSEMOTION, finger);
            ASSERT_TRUE(backend->Step(kFrame));
        }
        for (int i = 0; i < hold; ++i)
            ASSERT_TRUE(backend->Step(kFrame));
        PushMouse(SDL_MOUSEBUTTONUP, finger);
        ASSERT_TRUE(backend->Step(kFrame));
    };
    // Down and up in one frame, where the row is when the tap lands.
    const auto tap = [&] {
        bought.clear();
        const input::ScreenPoint at{x, view.Center().y};
        const int expected = RowUnder(at);
        ASSERT_GE(expected, 0);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        PushMouse(SDL_MOUSEBUTTONUP, at);
        ASSERT_TRUE(backend->Step(kFrame));
        if (expected % 5 == 4) {
            EXPECT_TRUE(bought.empty()) << "row " << expected << " cannot be bought";
        } else {
            EXPECT_EQ(bought, (std::vector<int>{expected}));
        }
    };

    drag(5, 30);
    EXPECT_TRUE(bought.empty()) << "a drag is no tap";
    const float dragged = ContentY();
    EXPECT_GT(dragged, 300.0f);
    tap();

    // A flick: let go while moving, and the list coasts on by itself before the tap.
    drag(5, 0);
    const float flicked = ContentY();
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(backend->Step(kFrame));
    EXPECT_GT(ContentY(), flicked + 300.0f) << "it coasted";
    tap();
    const float stopped = ContentY();
    ASSERT_TRUE(backend->Step(kFrame));
    EXPECT_EQ(ContentY(), stopped) << "the tap stopped it";
}

} // namespace
