#pragma once

// What the model asks of the scene views of its entities.

#include <string>
#include <string_view>

#include "game/economy/Port.h"
#include "game/framework/Entity.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/TypeOf.h"

namespace economy {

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
