/*
 * Appends the calculation component's awake and destroy systems, then the item awake system, to
 * the list the caller passes in.
 */
#include "game/economy/income/Registration.h"

#include "game/economy/income/Item.h"
#include "game/economy/income/NumericalCalculationComponent.h"

namespace economy {

void RegisterIncomeClasses(framework::ClassList& classes) {
    classes.AddSystem<NumericalCalculationComponentAwakeSystem>();
    classes.AddSystem<NumericalCalculationComponentDestroySystem>();
    classes.AddSystem<ItemAwakeSystem>();
}

} // namespace economy
