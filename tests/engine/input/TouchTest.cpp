/*
 * Feeds raw pointers into the touch input and checks the finger indexes it gives them and the
 * reports it sends out. The fixture registers a listener and a pointer sink that write to one
 * shared journal, so a comparison covers the order between the two as well as their content.
 * Pointer ids come from the caller, while finger indexes are small numbers reused once a finger is
 * lifted. Tests call Take to read the journal and empty it before the next action.
 */
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using input::Finger;
using input::ScreenPoint;
using input::Touch;
using Journal = std::vector<std::string>;

// Casting to int drops fractions, so points that differ by less than a pixel can give the same
// entry; the tests use whole coordinates.
std::string Entry(const char* who, const char* what, int index, ScreenPoint p) {
    return std::string(who) + ":" + what + " " + std::to_string(index) + " (" + std::to_string(static_cast<int>(p.x)) +
           "," + std::to_string(static_cast<int>(p.y)) + ")";
}

struct Listener : input::FingerListener {
    Journal* journal;
    const char* name;
    Listener(Journal& j, const char* n) : journal(&j), name(n) {}
    void OnFingerDown(const Finger& f) override { journal->push_back(Entry(name, "down", f.index, f.screenPosition)); }
    void OnFingerMove(const Finger& f) override { journal->push_back(Entry(name, "move", f.index, f.screenPosition)); }
    void OnFingerUp(const Finger& f) override { journal->push_back(Entry(name, "up", f.index, f.screenPosition)); }
};

// Receives the finger index as its id, not the raw pointer number, so its entries can be compared
// with the listener's.
struct Dispatch : input::PointerSink {
    Journal* journal;
    explicit Dispatch(Journal& j) : journal(&j) {}
    void PointerDown(int id, ScreenPoint p) override { journal->push_back(Entry("ui", "down", id, p)); }
    void PointerMove(int id, ScreenPoint p) override { journal->push_back(Entry("ui", "move", id, p)); }
    void PointerUp(int id, ScreenPoint p) override { journal->push_back(Entry("ui", "up", id, p)); }
};

// Keeps the order of the active list, so comparing the result also checks how that list is sorted.
std::vector<int> Indexes(const Touch& touch) {
    std::vector<int> indexes;
    for (const Finger& f : touch.ActiveFingers())
        indexes.push_back(f.index);
    return indexes;
}

class Fingers : public ::testing::Test {
protected:
    Journal journal;
    Touch touch;
    Listener listener{journal, "fingers"};
    Dispatch dispatch{journal};

    void SetUp() override {
        touch.AddListener(listener);
        touch.SetPointerSink(&dispatch);
    }
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(Fingers, TwoFingersEachReportTheirOwnIndexToTheUserInterfaceAndTheListeners) {
    struct Step {
        char action; // d(own), m(ove), u(p)
        int64_t pointer;
        ScreenPoint at;
        const char* what;
        int index;
        std::vector<int> active;
    };
    // Pointer 7 gets index 0 and pointer 9 index 1. When 7 lifts, 9 keeps its 1, and the new
    // pointer 4 takes the free 0. The active list then reads {0, 1} although 4 came later, so it
    // is ordered by index and not by arrival.
    const Step steps[] = {
        {'d', 7, {100, 200}, "down", 0, {0}},    {'d', 9, {500, 600}, "down", 1, {0, 1}},
        {'m', 7, {110, 190}, "move", 0, {0, 1}}, {'m', 9, {520, 640}, "move", 1, {0, 1}},
        {'u', 7, {120, 180}, "up", 0, {1}},      {'d', 4, {300, 300}, "down", 0, {0, 1}},
        {'u', 9, {530, 650}, "up", 1, {0}},      {'u', 4, {300, 300}, "up", 0, {}},
    };
    for (const Step& s : steps) {
        if (s.action == 'd') {
            EXPECT_EQ(touch.Down(s.pointer, s.at), s.index);
        } else if (s.action == 'm') {
            touch.Move(s.pointer, s.at);
        } else {
            touch.Up(s.pointer, s.at);
        }
        // The user interface hears of an action before the listeners do; the journals differ if
        // that order is swapped.
        EXPECT_EQ(Take(), (Journal{Entry("ui", s.what, s.index, s.at), Entry("fingers", s.what, s.index, s.at)}))
            << s.what << " of pointer " << s.pointer;
        EXPECT_EQ(Indexes(touch), s.active) << s.what << " of pointer " << s.pointer;
    }
}

TEST_F(Fingers, TheActiveListHoldsWhereEachFingerIs) {
    touch.Down(1, {10, 20});
    touch.Down(2, {30, 40});
    touch.Move(2, {35, 45});
    ASSERT_EQ(touch.ActiveFingers().size(), 2u);
    // Moving the second finger must update its own entry and leave the first where it went down.
    EXPECT_EQ(touch.ActiveFingers()[1].screenPosition, (ScreenPoint{35, 45}));
    EXPECT_EQ(touch.ActiveFingers()[0].screenPosition, (ScreenPoint{10, 20}));
}

TEST_F(Fingers, TheMouseAloneIsFingerZero) {
    EXPECT_EQ(touch.Down(Touch::kMouse, {5, 5}), 0);
    touch.Up(Touch::kMouse, {6, 6});
    // The last entry is the listener's, since the sink reports first. An up carries the position
    // of the release, not that of the down.
    EXPECT_EQ(Take().back(), Entry("fingers", "up", 0, {6, 6}));
}

TEST_F(Fingers, PointersThatAreNotDownAreIgnoredAndASecondDownMoves) {
    touch.Move(3, {1, 1});
    touch.Up(3, {1, 1});
    EXPECT_TRUE(Take().empty());
    touch.Down(3, {1, 1});
    // Drops the entries of the first down, so that the comparison below sees only what the second
    // one causes.
    Take();
    // A pointer already down keeps its index and is reported as a move, so no listener gets two
    // downs without an up between them.
    EXPECT_EQ(touch.Down(3, {2, 2}), 0);
    EXPECT_EQ(Take(), (Journal{Entry("ui", "move", 0, {2, 2}), Entry("fingers", "move", 0, {2, 2})}));
}

TEST_F(Fingers, ListenersMayLeaveDuringAReportAndAFailingOneIsLogged) {
    // Removes itself from the list while that list is being reported to, which would break a plain
    // loop over it.
    struct Leaving : input::FingerListener {
        Touch* touch = nullptr;
        int downs = 0;
        void OnFingerDown(const Finger&) override {
            ++downs;
            touch->RemoveListener(*this);
        }
    } leaving;
    leaving.touch = &touch;
    struct Failing : input::FingerListener {
        void OnFingerDown(const Finger&) override { throw std::runtime_error("camera drag broke"); }
    } failing;
    Listener last(journal, "last");
    // Without the sink and the fixture's own listener, the journal holds only what "last" hears.
    touch.SetPointerSink(nullptr);
    touch.RemoveListener(listener);
    // The order is the point of the test: the listener after the one that leaves must not be
    // skipped, and the one after the one that throws must still be told.
    touch.AddListener(leaving);
    touch.AddListener(failing);
    touch.AddListener(last);

    testsupport::LogCapture log;
    touch.Down(1, {0, 0});
    touch.Down(2, {0, 0});
    // It heard the first down and had left before the second.
    EXPECT_EQ(leaving.downs, 1);
    EXPECT_EQ(Take(), (Journal{Entry("last", "down", 0, {0, 0}), Entry("last", "down", 1, {0, 0})}));
    // The failing listener stays registered, so each of the two downs logs its message.
    EXPECT_EQ(log.Messages(platform::LogLevel::Error),
              (std::vector<std::string>{"a listener of fingers failed: camera drag broke",
                                        "a listener of fingers failed: camera drag broke"}));
}

} // namespace
