#pragma once

// A static label of a layout: the script sits on a text element with the localisation key of its text, and
// writes the text of that key in the current language once, when the label wakes (as the layout is
// instantiated, or first shown).

#include <string>

#include "engine/assets/AuthoredValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace ui {

class TextL10NScript final : public scene::ComponentOf<TextL10NScript, scene::Behaviour> {
public:
    static constexpr const char* kTypeName = "TextL10NScript";

    /// Reads "key"; refuses any other value.
    explicit TextL10NScript(const assets::AuthoredValues& values);
    TextL10NScript(const TextL10NScript&) = default;

    [[nodiscard]] const std::string& Key() const { return key_; }

protected:
    void OnCreate() override;

private:
    std::string key_;
};

} // namespace ui
