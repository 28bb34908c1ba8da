// The cameras keep what a world shows in the main screen's safe area (the main window's node "SafeArea",
// between its bars and columns): in the frame of every line of a world, its seats with their unlock panels,
// its conductor's podium, every line with its producers and their level-up bubbles, its start button and
// reset panel and its pickups stand inside the safe area, or below it within that line's drag.

#include "tools/content-check/AssetChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/config/LineConfig.h"
#include "game/config/ProducerConfig.h"
#include "game/config/TimedOfferConfig.h"
#include "game/config/WorldConfig.h"
#include "game/scene/assets/NodePath.h"
#include "game/scene/views/ProductionLineView.h"
#include "game/scene/views/SitView.h"
#include "game/ui/framework/core/UIWindowId.h"

namespace contentcheck {
namespace {

constexpr std::string_view kSafeArea = "Panel/SafeArea";
// The portrait screen, in pixels, on which SafeArea() resolves the node's anchors.
// CheckCameraFrames converts the same pixels to world units, so both steps must share one pair of
// figures.
constexpr float kScreenWidth = 1080.0f;
constexpr float kScreenHeight = 1920.0f;

/// An upright box: on the screen in pixels from its bottom left, in the world in world units.
struct Box {
    // Holds and Join expect left <= right and bottom <= top. A default box is the point (0, 0) and
    // no marker for "empty", which is why Collector carries a separate `any` flag while it
    // gathers.
    float left = 0, bottom = 0, right = 0, top = 0;

    /// `inner` lies inside, but for the rounding of the figures that place it.
    [[nodiscard]] bool Holds(const Box& inner) const {
        // CheckCameraFrames compares boxes in world units, so the slack is a hundredth of a unit:
        // one pixel when a unit spans 100 pixels, as with a CameraSize of 9.6.
        constexpr float kSlack = 0.01f;
        return inner.left >= left - kSlack && inner.right <= right + kSlack && inner.bottom >= bottom - kSlack &&
               inner.top <= top + kSlack;
    }
};

std::string Text(float value) {
    // Two decimals are as fine as the slack of Holds, so an edge that breaks the rule by more than
    // 0.01 still prints as a different figure from the limit it crosses.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

std::string Text(const Box& box) {
    return "(" + Text(box.left) + ", " + Text(box.bottom) + ") to (" + Text(box.right) + ", " + Text(box.top) + ")";
}

/// Where a node stands in the world: its origin and the scale it is drawn at (templates are not rotated).
struct Place {
    scene::Vec3 at;
    scene::Vec3 scale{1, 1, 1};

    // The child's offset is stretched by the parent's scale before it is added, and the scales
    // multiply. A parent at x 2 with scale 0.5 puts a child at local x 4 with scale 2 at x 4,
    // scale 1. Depth stays the parent's, because the boxes are flat.
    [[nodiscard]] Place Child(const scene::SceneObject& child) const {
        const scene::Transform& t = child.GetTransform();
        const scene::Vec3 local = t.LocalPosition();
        const scene::Vec3 own = t.LocalScale();
        return {{at.x + local.x * scale.x, at.y + local.y * scale.y, at.z},
                {scale.x * own.x, scale.y * own.y, scale.z * own.z}};
    }
    [[nodiscard]] Box Around(float width, float height, float pivotX = 0.5f, float pivotY = 0.5f) const {
        // The absolute scale keeps a mirrored node's box the right way round: width 4 at scale
        // -0.5 round x 3 gives 2 to 4. The pivot is the fraction of the box that lies left of and
        // below the origin.
        const float w = width * std::abs(scale.x), h = height * std::abs(scale.y);
        return {at.x - pivotX * w, at.y - pivotY * h, at.x + (1 - pivotX) * w, at.y + (1 - pivotY) * h};
    }
};

/// One thing a world shows (a template, a panel of its canvas), with the box round all of it.
struct Shown {
    std::string what;
    Box box;
};

// The boxes round templates: their sprites and the panels of their world-space canvases, in and out of sight.
class Collector {
public:
    // Both references are kept, so the library and the problem list must outlive the collector.
    // Load failures go straight into that list while the gathering goes on.
    Collector(assets::ContentLibrary& content, std::vector<std::string>& problems)
        : content_(content), problems_(problems) {}

    /// `node` placed at `place`, named `what`, when it draws anything.
    void Add(const scene::SceneObject& node, const Place& place, std::string what, std::vector<Shown>& into) {
        Shown shown{std::move(what), {}};
        bool any = false;
        Grow(node, place, shown, any);
        // A node that draws nothing is dropped here. Otherwise its default box, the point (0, 0),
        // would be tested against the frames as if something stood there.
        if (any) into.push_back(std::move(shown));
    }

    /// The template of `key`, or null with the problem noted.
    const scene::SceneObject* Template(std::string_view key, const std::string& what) {
        // The caller gets a pointer to the object behind the library's reference and does not own
        // it. A ContentError becomes a problem and null, so one bad template does not stop the
        // check; other exceptions pass through.
        try {
            return &content_.LoadTemplate(key);
        } catch (const assets::ContentError& e) {
            problems_.push_back("camera frames: " + what + ": " + e.what());
            return nullptr;
        }
    }

private:
    void Grow(const scene::SceneObject& node, const Place& place, Shown& shown, bool& any) {
        // A node squeezed to zero width shows no sprite, so its sprite is not even loaded. Its
        // children are still visited below. A sprite's size in the world is its pixels over
        // PixelsPerUnit, times the scale: 200 pixels at 100 per unit and scale 0.5 make 1 unit.
        if (const auto* renderer = node.GetComponent<render::SpriteRenderer>(); renderer && place.scale.x != 0) {
            if (const assets::Sprite* sprite = Sprite(renderer->SpriteKey(), shown.what))
                Join(place.Around(static_cast<float>(sprite->width) / renderer->PixelsPerUnit(),
                                  static_cast<float>(sprite->height) / renderer->PixelsPerUnit()),
                     shown, any);
        }
        // Below a canvas the walk goes one level deep: a direct child with a RectTransform counts
        // as its whole rectangle, and what lies inside it is not visited. Below other nodes the
        // walk recurses, whatever transform the child has.
        const bool canvas = node.GetComponent<uikit::Canvas>() != nullptr;
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            const scene::SceneObject& child = node.Child(i);
            const Place at = place.Child(child);
            const auto* rect = canvas ? child.GetTransformAs<uikit::RectTransform>() : nullptr;
            if (!rect) {
                if (!canvas) Grow(child, at, shown, any);
                continue;
            }
            // The rectangle is relative to the child's own origin, so its corners are scaled and
            // then added to the child's place. With x -50, width 100 and scale 0.01 it reaches
            // half a unit to either side.
            const uikit::Rect area = rect->GetRect();
            Join({at.at.x + area.x * at.scale.x, at.at.y + area.y * at.scale.y, at.at.x + area.XMax() * at.scale.x,
                  at.at.y + area.YMax() * at.scale.y},
                 shown, any);
        }
    }

    static void Join(const Box& box, Shown& shown, bool& any) {
        // The first box replaces the default one instead of being united with it. Otherwise a box
        // from 5 to 7 would grow to 0 to 7, pulled towards the world's origin.
        shown.box = any ? Box{std::min(shown.box.left, box.left), std::min(shown.box.bottom, box.bottom),
                              std::max(shown.box.right, box.right), std::max(shown.box.top, box.top)}
                        : box;
        any = true;
    }

    const assets::Sprite* Sprite(const std::string& key, const std::string& what) {
        try {
            // The shared pointer stored in sprites_ keeps the sprite alive for as long as the
            // collector, so the raw pointer stays good even when the vector grows. If the load
            // throws, nothing is appended.
            return sprites_.emplace_back(content_.LoadSprite(key)).get();
        } catch (const assets::ContentError& e) {
            problems_.push_back("camera frames: " + what + ": " + e.what());
            return nullptr;
        }
    }

    assets::ContentLibrary& content_;
    std::vector<std::string>& problems_;
    std::vector<std::shared_ptr<const assets::Sprite>> sprites_;
};

/// The node `path` below `root`'s place.
bool PlaceOf(const scene::SceneObject& root, std::string_view path, Place& place) {
    // `place` is read and written: it comes in as the root's place and leaves as the node's. It is
    // untouched when the path is not found. The root's own transform is not applied here, so a
    // caller that wants it must put it in first.
    const scene::SceneObject* node = presentation::FindDeepChild(root, path);
    if (!node) return false;
    // Parents are collected from the node upwards and then applied from the top down, since each
    // Child step needs the finished place and scale of the parent.
    std::vector<const scene::SceneObject*> chain;
    for (const scene::SceneObject* at = node; at && at != &root; at = at->Parent())
        chain.push_back(at);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        place = place.Child(**it);
    return true;
}

/// The safe area on the screen, from the main window's layout: its node's rectangle in a parent that fills
/// the screen.
bool SafeArea(Collector& collector, Box& safe, std::vector<std::string>& problems) {
    const scene::SceneObject* layout = collector.Template(ui::LayoutKey(ui::UIWindowId::UIMain), "the main window");
    const scene::SceneObject* node = layout ? presentation::FindDeepChild(*layout, kSafeArea) : nullptr;
    const auto* rect = node ? node->GetTransformAs<uikit::RectTransform>() : nullptr;
    if (!rect) {
        // When the layout itself did not load, Template has already noted why, so a second problem
        // is added only for a layout that loaded.
        if (layout) problems.push_back("camera frames: the main window has no node '" + std::string(kSafeArea) + "'");
        return false;
    }
    // The size is the anchors' span of the screen plus SizeDelta, and the pivot point sits between
    // the anchors, moved by AnchoredPosition. With anchors 0 to 1, pivot 0.5, SizeDelta.y -400 and
    // AnchoredPosition.y -20, the height is 1520, the bottom 960 - 20 - 760 = 180 and the top
    // 1700.
    const uikit::Vec2 min = rect->AnchorMin(), max = rect->AnchorMax(), pivot = rect->Pivot();
    const uikit::Vec2 size = rect->SizeDelta(), at = rect->AnchoredPosition();
    const float width = (max.x - min.x) * kScreenWidth + size.x;
    const float height = (max.y - min.y) * kScreenHeight + size.y;
    const float x = (min.x + (max.x - min.x) * pivot.x) * kScreenWidth + at.x - pivot.x * width;
    const float y = (min.y + (max.y - min.y) * pivot.y) * kScreenHeight + at.y - pivot.y * height;
    safe = {x, y, x + width, y + height};
    return true;
}

/// What world `world` shows, placed as its views place it.
std::vector<Shown> WorldShows(Collector& collector, const config::Tables& tables, const config::DocWorld& world) {
    std::vector<Shown> shown;
    const std::string name = "world " + std::to_string(world.Id);
    const scene::SceneObject* root = collector.Template(world.PrefabPath.Str(), name);
    if (!root) return shown;
    Place canvas, lines, seats;
    if (PlaceOf(*root, "3DCanvas", canvas)) {
        const scene::SceneObject& node = *presentation::FindDeepChild(*root, "3DCanvas");
        // The canvas's children are recorded one by one, not through Collector::Add, which would
        // merge them into one box. A problem can then name the panel that sticks out.
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            Shown panel{"panel '" + node.Child(i).PathInScene() + "'", {}};
            const auto* rect = node.Child(i).GetTransformAs<uikit::RectTransform>();
            if (!rect) continue;
            const Place at = canvas.Child(node.Child(i));
            const uikit::Rect area = rect->GetRect();
            panel.box = {at.at.x + area.x * at.scale.x, at.at.y + area.y * at.scale.y,
                         at.at.x + area.XMax() * at.scale.x, at.at.y + area.YMax() * at.scale.y};
            shown.push_back(std::move(panel));
        }
    }
    // Lines, conductor and seats hang from these two nodes, so without both there is nothing to
    // place them on. The panels gathered so far are still returned and checked.
    if (!PlaceOf(*root, presentation::kLineParent.path, lines) ||
        !PlaceOf(*root, presentation::kAuditorium.path, seats))
        return shown;
    for (const auto& line : tables.Get<config::TbProductionLine>().DataList()) {
        if (line.WorldId != world.Id) continue;
        const std::string what = "line " + std::to_string(line.Id);
        const scene::SceneObject* template_ = collector.Template(line.PrefabPath.Str(), what);
        if (!template_) continue;
        // The template's own position and scale count, as a child of the line parent. Its
        // producers start from this place, because PlaceOf leaves out the transform of the root it
        // is given.
        const Place at = lines.Child(*template_);
        collector.Add(*template_, at, what + " '" + line.PrefabPath.Str() + "'", shown);
        Place producers = at;
        if (!PlaceOf(*template_, presentation::kLineProducers.path, producers)) continue;
        for (const auto& producer : tables.Get<config::TbProducer>().DataList()) {
            if (producer.ProductionLineId != line.Id) continue;
            const std::string whose = "producer " + std::to_string(producer.Id);
            if (const scene::SceneObject* station = collector.Template(producer.PrefabPath.Str(), whose))
                collector.Add(*station, producers.Child(*station), whose + " '" + producer.PrefabPath.Str() + "'",
                              shown);
        }
    }
    for (const auto& seat : tables.Get<config::TbSit>().DataList()) {
        if (seat.WorldId != world.Id) continue;
        const std::string what = "seat " + std::to_string(seat.Id);
        if (const scene::SceneObject* template_ = collector.Template(seat.SitPrefabPath.Str(), what))
            collector.Add(*template_, seats.Child(*template_), what + " '" + seat.SitPrefabPath.Str() + "'", shown);
    }
    // The conductor is placed under the parent of the lines, not in the auditorium with the seats.
    // A world whose ConductorId has no row adds nothing here.
    if (const auto* conductor = tables.Get<config::TbConductor>().GetOrDefault(world.ConductorId)) {
        if (const scene::SceneObject* template_ = collector.Template(conductor->PrefabPath.Str(), "the conductor"))
            collector.Add(*template_, lines.Child(*template_), "conductor '" + conductor->PrefabPath.Str() + "'",
                          shown);
    }
    // Pickups hang from no node of the world: an empty Place makes the template's own position its
    // world position. They are found along the chain, while lines and seats are picked by their
    // WorldId.
    for (const auto* pickup : tables.Get<config::TbRewardInEnvironment>().Chain(world.FirstRewardEnvironmentId)) {
        const std::string what = "pickup " + std::to_string(pickup->Id);
        if (const scene::SceneObject* template_ = collector.Template(pickup->PrefabPath.Str(), what))
            collector.Add(*template_, Place{}.Child(*template_), what + " '" + pickup->PrefabPath.Str() + "'", shown);
    }
    return shown;
}

} // namespace

void CheckCameraFrames(assets::ContentLibrary& content, const config::Tables& tables,
                       std::vector<std::string>& problems) {
    Collector collector(content, problems);
    Box safe;
    // Without the safe area there is no frame to compare with, and SafeArea has already noted the
    // cause.
    if (!SafeArea(collector, safe, problems)) return;
    for (const auto& world : tables.Get<config::TbWorld>().DataList()) {
        const std::vector<Shown> shown = WorldShows(collector, tables, world);
        // One text per shown thing, at the same index, collects the lines that miss it. A panel
        // outside the frames of three lines thus gives one problem with three entries.
        std::vector<std::string> outside(shown.size());
        for (const auto& line : tables.Get<config::TbProductionLine>().DataList()) {
            // A size of 0 would divide by zero below, so such a line is given no frame.
            if (line.WorldId != world.Id || line.CameraSize <= 0) continue;
            // The frame in world units: the screen's middle on the camera, half its height the size.
            const float perUnit = kScreenHeight / 2 / line.CameraSize;
            // A pixel's distance from the screen's middle is divided by the pixels per unit. With
            // CameraSize 9.6 and the camera at y 0, pixel 180 lies at (180 - 960) / 100 = -7.8.
            const auto x = [&](float pixels) { return line.CameraPos.x + (pixels - kScreenWidth / 2) / perUnit; };
            const auto y = [&](float pixels) { return line.CameraPos.y + (pixels - kScreenHeight / 2) / perUnit; };
            // Only the bottom edge moves with the drag. A CameraOffsetMinRange.y of -3 lowers a
            // bottom of -7.8 to -10.8, while a positive value is cut to 0 so that it cannot shrink
            // the frame.
            const Box reach{x(safe.left), y(safe.bottom) + std::min(0.0f, line.CameraOffsetMinRange.y), x(safe.right),
                            y(safe.top)};
            for (size_t i = 0; i < shown.size(); ++i)
                if (!reach.Holds(shown[i].box))
                    outside[i] += (outside[i].empty() ? "" : ", ") + std::to_string(line.Id) + " " + Text(reach);
        }
        for (size_t i = 0; i < shown.size(); ++i)
            if (!outside[i].empty())
                problems.push_back("camera frames: world " + std::to_string(world.Id) + "'s " + shown[i].what + " at " +
                                   Text(shown[i].box) + " lies outside the safe area and the drag of " +
                                   std::string(config::TbProductionLine::FileName) + " rows " + outside[i]);
    }
}

} // namespace contentcheck
