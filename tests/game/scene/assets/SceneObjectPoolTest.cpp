/*
 * Clones a list's cell template on demand and reuses the clones, checking this for a pool that is
 * a plain object rather than a component. Init gives it a parking root and a template and must
 * come before Fetch returns anything. Fetch hands out a mark whose owner is the cell, active under
 * the requested parent; Recycle takes the cell's object, switches it off and stacks it under the
 * parking root. The mark's key ties a cell to its template, and its flag guards against parking it
 * twice.
 */
#include "game/scene/assets/SceneObjectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace presentation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A list's node with its inactive cell template, and two other parents to hand cells out under.
class CellPool : public ::testing::Test {
protected:
    // The template is inactive and stands at y = 5, so tests can tell that a fetched clone is
    // switched on and that it keeps the template's local position.
    CellPool() {
        cell.SetActive(false);
        cell.GetTransform().SetLocalPosition({0.0f, 5.0f, 0.0f});
    }

    [[nodiscard]] std::vector<std::string> Errors() const { return log.Messages(platform::LogLevel::Error); }

    // Declared first, so it captures from before the scene and the pool are built until after they
    // are destroyed.
    testsupport::LogCapture log;
    scene::Scene scene{"Pool"};
    scene::SceneObject& list = scene.CreateObject("List");
    scene::SceneObject& cell = scene.CreateObject("Cell", &list);
    scene::SceneObject& content = scene.CreateObject("Content", &list);
    scene::SceneObject& other = scene.CreateObject("Other");
    SceneObjectPool pool;
};

TEST_F(CellPool, NothingBeforeItsFirstInitAndTheFirstInitCounts) {
    EXPECT_EQ(pool.Fetch(&content), nullptr);
    scene::SceneObject& otherTemplate = scene.CreateObject("OtherCell", &list);
    pool.Init(&list, &cell);
    // The second Init changes neither the template nor the root: the clone's key is still "Cell",
    // and it is parked under the list and not under "Other".
    pool.Init(&other, &otherTemplate);
    SceneObjectPoolMark* fetched = pool.Fetch(&content);
    ASSERT_NE(fetched, nullptr);
    EXPECT_EQ(fetched->Key, "Cell");
    pool.Recycle(&fetched->Owner());
    EXPECT_EQ(fetched->Owner().Parent(), &list) << "parked under the first root";
}

TEST_F(CellPool, ACellComesBackActiveUnderItsNewParentAndTheLastParkedFirst) {
    pool.Init(&list, &cell);
    SceneObjectPoolMark* first = pool.Fetch(&content);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_FALSE(first->IsPooled);
    EXPECT_EQ(first->Owner().Parent(), &content);
    EXPECT_EQ(first->Owner().GetTransform().LocalPosition().y, 5.0f) << "its local placement, not its world one";

    pool.Recycle(&first->Owner());
    EXPECT_TRUE(first->IsPooled);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(first->Owner().Parent(), &list);
    EXPECT_EQ(pool.Fetch(&other), first);
    EXPECT_EQ(first->Owner().Parent(), &other);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_FALSE(first->IsPooled);

    // The first cell is still out under "Other", so the stack is empty and this fetch must make
    // another clone.
    SceneObjectPoolMark* second = pool.Fetch(&content);
    ASSERT_NE(second, first);
    // Parks first and then second, against the order in which the next two fetches return them.
    pool.Recycle(&first->Owner());
    pool.Recycle(&second->Owner());
    EXPECT_EQ(pool.Fetch(&content), second);
    EXPECT_EQ(pool.Fetch(&content), first);
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(CellPool, WhatIsNotItsOwnParkedCellIsLeftAlone) {
    pool.Init(&list, &cell);
    // Null is ignored without a message, while an object without a mark is logged and stays active
    // where it is.
    pool.Recycle(nullptr);
    pool.Recycle(&other);
    EXPECT_TRUE(other.ActiveSelf());
    EXPECT_EQ(other.Parent(), nullptr);

    SceneObjectPool otherPool;
    scene::SceneObject& row = scene.CreateObject("Row");
    otherPool.Init(&other, &row);
    SceneObjectPoolMark* foreign = otherPool.Fetch(&content);
    // The foreign cell has a mark, but its key is "Row" and this pool's template is "Cell". It is
    // refused silently, so it adds nothing to the two errors expected at the end.
    pool.Recycle(&foreign->Owner());
    EXPECT_TRUE(foreign->Owner().ActiveSelf()) << "a clone of another template stays where it is";
    EXPECT_EQ(foreign->Owner().Parent(), &content);

    SceneObjectPoolMark* twice = pool.Fetch(&content);
    pool.Recycle(&twice->Owner());
    // The flag on the mark stops the second parking. The first fetch below then empties the stack,
    // and the second has to make a new clone.
    pool.Recycle(&twice->Owner());
    EXPECT_EQ(pool.Fetch(&content), twice);
    EXPECT_NE(pool.Fetch(&content), twice) << "parked once: never handed to two users";
    EXPECT_THAT(Errors(), ElementsAre("Other不是一个SceneObjectPoolMark对象", "Cell is parked already"));
}

TEST_F(CellPool, AParkedCellDestroyedWithTheSceneIsPassedOver) {
    pool.Init(&list, &cell);
    SceneObjectPoolMark* gone = pool.Fetch(&content);
    pool.Recycle(&gone->Owner());
    // The pool is not told of this, so its stack still has an entry for the dead cell. Fetch has
    // to skip it and clone the template again. The old mark went with its owner and is not used
    // after this line.
    scene.DestroyImmediate(gone->Owner());
    SceneObjectPoolMark* fresh = pool.Fetch(&content);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Owner().Parent(), &content);
}

} // namespace
} // namespace presentation
