#pragma once

// What the model asks of the scene views of its entities, and what the scene's input tells the model.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/economy/Port.h"
#include "game/framework/Entity.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/TypeOf.h"

namespace economy {

/// Published on the root scene by the touch input on every finger down anywhere on the screen: the point in
/// screen pixels (from the bottom left) and the finger's index (0 for the first finger down).
struct TouchFingerDownEvent {
    float screenX = 0;
    float screenY = 0;
    int32_t finger = 0;
};
/// The same for every move of a finger that is down, with its point after the move.
struct TouchFingerMoveEvent {
    float screenX = 0;
    float screenY = 0;
    int32_t finger = 0;
};
/// The same for every finger lifted, with the point where it was lifted.
struct TouchFingerUpEvent {
    float screenX = 0;
    float screenY = 0;
    int32_t finger = 0;
};

class ViewPort {
public:
    virtual ~ViewPort() = default;

    /// Restarts the production clock of the producer's view (after its item was replaced).
    virtual void RestartProduction(framework::Entity& producer) = 0;
    /// Ends a production speed-up in the producer's view.
    virtual void ResetDeltaTime(framework::Entity& producer) = 0;
};

/// No scene views.
class NullViewPort final : public ViewPort {
public:
    void RestartProduction(framework::Entity& producer) override { Log("RestartProduction", producer); }
    void ResetDeltaTime(framework::Entity& producer) override { Log("ResetDeltaTime", producer); }

private:
    static void Log(std::string_view request, const framework::Entity& entity) {
        framework::LogPrinter::Info("no scene views: " + std::string(request) + " " +
                                    std::string(entity.Type().ShortName()) + " " + std::to_string(entity.Id()));
    }
};

using Views = Port<ViewPort, NullViewPort>;

} // namespace economy
