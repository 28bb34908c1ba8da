/*
 * Computes layout groups' sizes and child positions in two sweeps over a list of groups.
 * RebuildLayouts first asks each group, deepest first, for its preferred size through
 * ComputePreferred, then goes from the shallowest group down, resizing fitted groups and calling
 * Arrange. Both steps see children through ForEachChild, and the linear groups also measure them
 * with ChildLayoutSize, which reads the sizes nested groups stored in the first sweep. A hash of
 * each group's inputs, kept from its last arrangement, lets an unchanged group skip Arrange.
 * Setters only raise a version number that feeds this hash, so their effect shows at the next
 * pass.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace uikit {
namespace {

// The first enabled group in component order wins, and a disabled one is passed over, so a node
// contributes at most one group to a layout. A new group class must be added to this type test, or
// neither CollectGroups nor a parent measuring the node will find it.
LayoutGroup* EnabledGroupOn(const scene::SceneObject& node) {
    for (const auto& component : node.Components()) {
        const scene::ComponentType type = component->Type();
        if (type == scene::TypeOf<VerticalLayoutGroup>() || type == scene::TypeOf<HorizontalLayoutGroup>() ||
            type == scene::TypeOf<GridLayoutGroup>()) {
            auto* group = static_cast<LayoutGroup*>(component.get());
            if (group->Enabled()) return group;
        }
    }
    return nullptr;
}

// A running hash of the inputs of an arrangement: each value mixed in by multiplying and folding.
class Hash {
public:
    // Folding the high bits back down lets them affect later values. The result depends on order,
    // so swapping two children changes the hash.
    void Add(uint64_t value) {
        hash_ = (hash_ ^ value) * 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 29;
    }
    // Hashes the exact bit pattern, so even the smallest change in a size counts as a change.
    void Add(float value) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
    void Add(Vec2 value) {
        Add(value.x);
        Add(value.y);
    }
    // Never 0, which stands for "not arranged yet".
    [[nodiscard]] uint64_t Value() const { return hash_ == 0 ? 1 : hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Rounds up, so a partly filled line still counts: 7 children by 3 gives (7 + 2) / 3 = 3 lines. A
// divisor of zero or less gives 0 instead of dividing.
int CeilDivide(int count, int by) {
    return by <= 0 ? 0 : (count + by - 1) / by;
}

// The preferred size of a node that a text or an image sizes; false for a node that has none.
bool PreferredSizeOf(const scene::SceneObject& node, Vec2& size) {
    for (const auto& component : node.Components()) {
        const scene::ComponentType type = component->Type();
        if (type == scene::TypeOf<Text>()) {
            const auto& text = static_cast<const Text&>(*component);
            if (!text.Enabled()) continue;
            size = text.PreferredSize();
            return true;
        }
        // An image that is disabled or reports no native size does not end the search; a later
        // component may still give the size.
        if (type == scene::TypeOf<Image>()) {
            auto& image = static_cast<Image&>(*component);
            if (image.Enabled() && image.NativeSize(size)) return true;
        }
    }
    return false;
}

void CollectGroups(scene::SceneObject& node, std::vector<LayoutGroup*>& out) {
    // An inactive node cuts off its whole subtree. Parents are added before their children, but
    // RebuildLayouts sorts by depth anyway.
    if (!node.ActiveInHierarchy()) return;
    if (LayoutGroup* group = EnabledGroupOn(node)) out.push_back(group);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        CollectGroups(node.Child(i), out);
}

} // namespace

// The version and the arrangement hash are not copied and start at 0, so a copy is arranged on its
// first pass even if its source was up to date.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), padding_(other.padding_),
      childAlignment_(other.childAlignment_), fit_{other.fit_[0], other.fit_[1]}, controlChild_{other.controlChild_[0],
                                                                                                other.controlChild_[1]},
      preferred_(other.preferred_) {}

void LayoutGroup::ReadGroupValues(const assets::AuthoredValues& values) {
    float padding[4] = {0, 0, 0, 0};
    ReadNumbers(values, "padding", padding);
    padding_ = {padding[0], padding[1], padding[2], padding[3]};
    childAlignment_ = ReadChoice(values, "childAlignment", kTextAnchorNames, childAlignment_);
    fit_[0] = values.Bool("fitWidth", false);
    fit_[1] = values.Bool("fitHeight", false);
    controlChild_[0] = values.Bool("childControlWidth", false);
    controlChild_[1] = values.Bool("childControlHeight", false);
}

void LayoutGroup::OnEnable() {
    // Hash::Value never returns 0, so this forces an arrangement on the next pass, even when the
    // inputs match those from before the group was disabled.
    arrangedHash_ = 0;
    if (UiSystem* ui = UiSystem::Of(Owner().GetScene())) ui->Track(*this);
}

void LayoutGroup::OnDisable() {
    if (UiSystem* ui = UiSystem::Of(Owner().GetScene())) ui->Untrack(*this);
}

// Tests the child's own active flag, not the hierarchy's, so a group under an inactive parent
// still sees its children. Children without a RectTransform are skipped too. Measuring, hashing
// and placing all use this walk, which keeps their counts and order in agreement.
template <class Visit> void LayoutGroup::ForEachChild(Visit&& visit) const {
    const scene::SceneObject& owner = Owner();
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        scene::SceneObject& child = owner.Child(i);
        if (!child.ActiveSelf()) continue;
        if (RectTransform* rect = child.GetTransformAs<RectTransform>()) visit(*rect);
    }
}

// Reads the nested group's stored preferred size, so that group must have been computed earlier in
// the same pass.
Vec2 LayoutGroup::ChildLayoutSize(const RectTransform& child) const {
    Vec2 size = child.Size();
    const LayoutGroup* nested = EnabledGroupOn(child.Owner());
    if (nested) {
        for (int axis = 0; axis < 2; ++axis)
            if (nested->fit_[axis]) size[axis] = nested->preferred_[axis];
    }
    // Returns before any text or image is measured, as neither axis would use the result.
    if (!controlChild_[0] && !controlChild_[1]) return size;
    Vec2 preferred = size;
    if (nested) {
        preferred = nested->preferred_;
    } else if (!PreferredSizeOf(child.Owner(), preferred)) {
        return size;
    }
    // Only controlled axes are replaced: an 80 by 20 child whose text prefers 50 by 30 counts as
    // 80 by 30 when just the height is controlled.
    for (int axis = 0; axis < 2; ++axis)
        if (controlChild_[axis]) size[axis] = preferred[axis];
    return size;
}

// May be negative when the padding exceeds the rectangle; a group without a RectTransform counts
// as having size zero.
Vec2 LayoutGroup::InnerSize() const {
    const RectTransform* rect = Owner().GetTransformAs<RectTransform>();
    const Vec2 size = rect ? rect->Size() : Vec2{};
    return {size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
}

float LayoutGroup::StartOffset(int axis, float size) const {
    const int alignment = static_cast<int>(childAlignment_);
    // Treats the alignment as an index into a 3 by 3 table, column first: 5 gives column 2 and row
    // 1, so fractions 1 and 0.5. With left padding 10, inner width 200, a block of 120 and
    // fraction 0.5, the start is 10 + 80 * 0.5 = 50. A block larger than the room makes the
    // difference negative, so a centred one sticks out equally on both sides.
    const float fraction = static_cast<float>(axis == 0 ? alignment % 3 : alignment / 3) * 0.5f;
    return (axis == 0 ? padding_.left : padding_.top) + (InnerSize()[axis] - size) * fraction;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

// Covers what an arrangement depends on: the settings through the version, the group's size, and
// each child's identity, order and layout size. Child positions are left out, so moving a child
// does not trigger a new arrangement. A setting changed without calling Changed would go
// unnoticed.
uint64_t LayoutGroup::InputHash() const {
    Hash hash;
    hash.Add(static_cast<uint64_t>(version_));
    const RectTransform* rect = Owner().GetTransformAs<RectTransform>();
    hash.Add(rect ? rect->Size() : Vec2{});
    ForEachChild([&](const RectTransform& child) {
        hash.Add(static_cast<uint64_t>(child.Owner().InstanceId()));
        hash.Add(ChildLayoutSize(child));
    });
    return hash.Value();
}

void LinearLayoutGroup::ReadLinearValues(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"padding", "childAlignment", "fitWidth", "fitHeight", "childControlWidth",
                                 "childControlHeight", "spacing"});
    ReadGroupValues(values);
    spacing_ = values.Float("spacing", 0.0f);
}

// Sums sizes along the main axis and takes the largest across it. Three children 20, 30 and 50
// high with spacing 5 and 10 of vertical padding give 100 + 10 + 10 = 120.
Vec2 LinearLayoutGroup::ComputePreferred() const {
    const int main = MainAxis();
    const int cross = 1 - main;
    float along = 0.0f;
    float across = 0.0f;
    int count = 0;
    ForEachChild([&](const RectTransform& child) {
        const Vec2 size = ChildLayoutSize(child);
        along += size[main];
        across = std::max(across, size[cross]);
        ++count;
    });
    if (count > 1) along += spacing_ * static_cast<float>(count - 1);
    const Padding& p = GetPadding();
    Vec2 preferred;
    preferred[main] = along + (main == 0 ? p.left + p.right : p.top + p.bottom);
    preferred[cross] = across + (cross == 0 ? p.left + p.right : p.top + p.bottom);
    return preferred;
}

void LinearLayoutGroup::Arrange() {
    const int main = MainAxis();
    const int cross = 1 - main;
    float total = 0.0f;
    int count = 0;
    // The whole length must be known before the first child is placed, because the alignment
    // shifts the block as one.
    ForEachChild([&](const RectTransform& child) {
        total += ChildLayoutSize(child)[main];
        ++count;
    });
    if (count > 1) total += spacing_ * static_cast<float>(count - 1);
    float position = StartOffset(main, total);
    ForEachChild([&](RectTransform& child) {
        const Vec2 size = ChildLayoutSize(child);
        PlaceChild(child, main, position, size[main]);
        // Each child is aligned across the axis by its own size, so children of different widths
        // can start at different offsets.
        PlaceChild(child, cross, StartOffset(cross, size[cross]), size[cross]);
        position += size[main] + spacing_;
    });
}

GridLayoutGroup::GridLayoutGroup(const assets::AuthoredValues& values) {
    RejectUnknownValues(values, {"padding", "childAlignment", "fitWidth", "fitHeight", "cellSize", "spacing",
                                 "startCorner", "startAxis", "constraint", "constraintCount"});
    ReadGroupValues(values);
    cellSize_ = ReadVec2(values, "cellSize", cellSize_);
    spacing_ = ReadVec2(values, "spacing", spacing_);
    startCorner_ = ReadChoice(values, "startCorner", kGridCornerNames, startCorner_);
    startAxis_ = ReadChoice(values, "startAxis", kGridAxisNames, startAxis_);
    constraint_ = ReadChoice(values, "constraint", kGridConstraintNames, constraint_);
    const int64_t count = values.Int("constraintCount", constraintCount_);
    // Checked while still 64 bits wide, so a huge authored number is rejected rather than cut down
    // to a valid-looking int.
    if (count < 1 || count > 10'000)
        throw assets::ContentError("the value 'constraintCount' is not between 1 and 10000");
    constraintCount_ = static_cast<int>(count);
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    constraint_ = constraint;
    constraintCount_ = std::max(1, count);
    Changed();
}

int GridLayoutGroup::ChildCount() const {
    int count = 0;
    ForEachChild([&](const RectTransform&) { ++count; });
    return count;
}

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const {
    const auto fitting = [&](int axis) {
        const float step = cellSize_[axis] + spacing_[axis];
        if (step <= 0.0f) return std::numeric_limits<int>::max();
        // A row of n cells has only n - 1 gaps, so one spacing is added to the room before
        // dividing; the small extra keeps an exact fit from being lost to rounding. Inner width
        // 320 with cells of 100 and spacing 10 gives 330.001 / 110, so 3 columns.
        const float room = InnerSize()[axis] + spacing_[axis] + 0.001f;
        return std::max(1, static_cast<int>(std::clamp(std::floor(room / step), 1.0f, 1e6f)));
    };
    switch (constraint_) {
    case GridConstraint::FixedColumnCount:
        columns = constraintCount_;
        rows = CeilDivide(count, columns);
        break;
    case GridConstraint::FixedRowCount:
        rows = constraintCount_;
        columns = CeilDivide(count, rows);
        break;
    case GridConstraint::Flexible:
        columns = fitting(0);
        rows = fitting(1);
        break;
    }
}

Vec2 GridLayoutGroup::ComputePreferred() const {
    const int count = ChildCount();
    int columns = 0;
    int rows = 0;
    switch (constraint_) {
    case GridConstraint::FixedColumnCount:
        // All constrained columns are reserved even when there are fewer children, whereas Arrange
        // aligns only the columns in use.
        columns = constraintCount_;
        rows = CeilDivide(count, constraintCount_);
        break;
    case GridConstraint::FixedRowCount:
        columns = CeilDivide(count, constraintCount_);
        rows = constraintCount_;
        break;
    case GridConstraint::Flexible: {
        int fittingColumns = 0;
        int fittingRows = 0;
        CellCounts(count, fittingColumns, fittingRows);
        // The preferred width aims at a square block, while the height follows the columns that
        // fit the present width. Ten children prefer ceil(3.16) = 4 columns, but if 3 fit now, the
        // height allows for 4 rows.
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        rows = CeilDivide(count, fittingColumns);
        break;
    }
    }
    const Padding& p = GetPadding();
    const auto length = [](int cells, float cell, float spacing) {
        // Drops the gap after the last cell: 4 cells of 100 with spacing 10 take 4 * 110 - 10 =
        // 430. Zero cells take 0, not a negative spacing.
        return cells > 0 ? static_cast<float>(cells) * (cell + spacing) - spacing : 0.0f;
    };
    return {p.left + p.right + length(columns, cellSize_.x, spacing_.x),
            p.top + p.bottom + length(rows, cellSize_.y, spacing_.y)};
}

void GridLayoutGroup::Arrange() {
    const int count = ChildCount();
    // The clamps below need an upper bound of at least 1, which an empty grid would not give.
    if (count == 0) return;
    int columns = 0;
    int rows = 0;
    CellCounts(count, columns, rows);
    const bool alongRows = startAxis_ == GridAxis::Horizontal;
    const int perLine = std::max(1, alongRows ? columns : rows);
    const int lines = CeilDivide(count, perLine);
    // Counts only columns that hold children, so two children in a grid of three fixed columns are
    // aligned as a block of two.
    const int usedColumns = alongRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    const int usedRows = alongRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);
    const Vec2 required{static_cast<float>(usedColumns) * (cellSize_.x + spacing_.x) - spacing_.x,
                        static_cast<float>(usedRows) * (cellSize_.y + spacing_.y) - spacing_.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const int corner = static_cast<int>(startCorner_);
    int index = 0;
    ForEachChild([&](RectTransform& child) {
        int column = alongRows ? index % perLine : index / perLine;
        int row = alongRows ? index / perLine : index % perLine;
        // The corner's enum order is used as bits: odd values start at the right, values of 2 and
        // up at the bottom. With 6 children in 3 fixed columns, index 4 falls in column 1, row 1;
        // from LowerRight it becomes column 1, row 0.
        if (corner % 2 == 1) column = usedColumns - 1 - column;
        if (corner / 2 == 1) row = usedRows - 1 - row;
        PlaceChild(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column), cellSize_.x);
        PlaceChild(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
        ++index;
    });
}

void RebuildLayouts(std::span<LayoutGroup* const> groups, bool force, LayoutScratch& scratch) {
    // Depth first decides the order: sizes are found from the leaves up, places from the root down; groups
    // at one depth keep the order they are given in.
    std::vector<LayoutScratch::Entry>& entries = scratch.entries;
    // Keeps the vector's capacity, so a reused scratch need not allocate again.
    entries.clear();
    for (LayoutGroup* group : groups) {
        size_t depth = 0;
        for (const scene::SceneObject* o = group->Owner().Parent(); o; o = o->Parent())
            ++depth;
        // The entry's index is stored because std::sort does not keep the order of equal elements.
        entries.push_back({depth, entries.size(), group});
    }
    std::sort(entries.begin(), entries.end(), [](const LayoutScratch::Entry& a, const LayoutScratch::Entry& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.given < b.given;
    });
    // Deepest first, so a nested group's preferred size is fresh when its parent measures it.
    for (const LayoutScratch::Entry& entry : entries)
        entry.group->preferred_ = entry.group->ComputePreferred();
    // Backwards means parents first: a parent's Arrange may resize a nested group, which must
    // happen before that group is hashed and arranged.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        LayoutGroup& group = *it->group;
        if (RectTransform* rect = group.Owner().GetTransformAs<RectTransform>()) {
            // Fitting comes before the hash, since the group's own size is part of it and Arrange
            // aligns within that size.
            for (int axis = 0; axis < 2; ++axis)
                if (group.fit_[axis] && rect->Size()[axis] != group.preferred_[axis])
                    rect->SetSizeWithCurrentAnchors(axis, group.preferred_[axis]);
        }
        const uint64_t hash = group.InputHash();
        if (force || hash != group.arrangedHash_) {
            group.Arrange();
            group.arrangedHash_ = hash;
        }
    }
}

void RebuildLayouts(std::span<LayoutGroup* const> groups, bool force) {
    LayoutScratch scratch;
    RebuildLayouts(groups, force, scratch);
}

// Groups above the root are not collected, so an ancestor takes up a changed size only in a later
// pass that includes it.
void RebuildLayout(scene::SceneObject& root) {
    std::vector<LayoutGroup*> groups;
    CollectGroups(root, groups);
    RebuildLayouts(groups, false);
}

// Also puts back children that other code has moved, which the hash alone would not notice.
void ForceRebuildLayoutImmediate(scene::SceneObject& root) {
    std::vector<LayoutGroup*> groups;
    CollectGroups(root, groups);
    RebuildLayouts(groups, true);
}

} // namespace uikit
