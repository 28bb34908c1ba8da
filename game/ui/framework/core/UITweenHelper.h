#pragma once

// Tween effects of the windows' controls.

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/ui/Controls.h"

namespace ui::UITweenHelper {

/// The delayed fade-in of a decline button: the button shows at once but cannot be pressed and stays
/// transparent, in its tint of (211, 143, 105), for 2000 ms of real time; then it fades in over 0.5 s of
/// scaled game time and can be pressed again. Ends early, leaving the button as it is, when the button goes
/// or `token` is cancelled (a fade of the same button started since owns it now); a fade started while an
/// earlier one's tween runs stops that tween.
async::Task<> FadeNoInteractiveButton(uikit::Button& button,
                                      async::CancellationToken token = async::CancellationToken::None());

} // namespace ui::UITweenHelper
