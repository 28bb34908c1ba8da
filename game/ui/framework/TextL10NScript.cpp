/*
 * Takes a label's key from its authored values at construction and writes the localised text when
 * the label is created.
 */
#include "game/ui/framework/TextL10NScript.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Authoring.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/RichTextHelper.h"

namespace ui {

TextL10NScript::TextL10NScript(const assets::AuthoredValues& values) {
    uikit::RejectUnknownValues(values, {"key"});
    key_ = values.String("key", "");
}

void TextL10NScript::OnCreate() {
    // With no key authored, the element keeps the text it has.
    RichTextHelper::SetTextL10N(Owner().GetComponent<uikit::Text>(), key_);
}

} // namespace ui
