/*
 * Drives the small indicator widgets by writing straight into their layout nodes, keeping no state
 * between calls, so each call stands alone. A progress image, star group or count text that the
 * layout lacks is skipped. Showing and hiding goes through ShowRoot to the widget's own node,
 * which takes everything nested with it.
 */
#include "game/ui/framework/widgets/Bars.h"

#include <algorithm>
#include <string_view>

#include "game/framework/StringFormat.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"

namespace ui {
namespace {

constexpr std::string_view kResetConditionFormat = "({0}/{1})";

void ShowRoot(const UIView& view, bool b) {
    framework::ScriptBehaviourExtension::SetActiveEx(view.uiTransform, b);
}

} // namespace

void ESProgressBarSystem::SetFillAmount(ESProgressBar& self, float v) {
    // An input of -0.2 fills 0, 0.4 fills 0.4 and 1.3 fills 1.
    if (uikit::Image* progress = self.View()->E_Progress())
        progress->SetFillAmount(v < 0.0f ? 0.0f : std::min(v, 1.0f));
}

void ESProgressBarSystem::SetActive(ESProgressBar& self, bool b) {
    ShowRoot(*self.View(), b);
}

void ESStarBarSystem::Refresh(ESStarBar& self, int32_t star) {
    uikit::RectTransform* group = self.View()->EG_StarGroup();
    if (!group) return;
    const scene::SceneObject& slots = group->Owner();
    // A layout with fewer slots shows what it has.
    const auto count = std::min(static_cast<size_t>(kStarSlots), slots.ChildCount());
    // A star count of 3 shows slots 0 to 2 and hides 3 and 4; zero or less hides them all.
    for (size_t index = 0; index < count; ++index)
        framework::ScriptBehaviourExtension::SetActiveEx(&slots.Child(index), static_cast<int32_t>(index) < star);
}

void ESTimeImgSystem::SetActive(ESTimeImg& self, bool b) {
    ShowRoot(*self.View(), b);
}

void ESResetConditionSystem::SetText(ESResetCondition& self, int32_t a, int32_t b) {
    if (uikit::Text* count = self.View()->E_Count())
        count->SetText(framework::StringFormat::Format(kResetConditionFormat, a, b));
}

void ESResetConditionSystem::SetActive(ESResetCondition& self, bool b) {
    ShowRoot(*self.View(), b);
}

} // namespace ui
