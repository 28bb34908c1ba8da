/*
 * Hands out the installed source of the game's worlds, or an empty one that describes no world and
 * logs this once, however often it is asked.
 */
#include "game/economy/income/IncomeWorlds.h"

#include "game/framework/LogPrinter.h"

namespace economy {

namespace {

class EmptyIncomeWorlds final : public IIncomeWorlds {
public:
    GameIncome Describe(const framework::EntityScene&) override {
        if (!told_) {
            told_ = true;
            framework::LogPrinter::Info("no world model describes the income yet: the game earns nothing");
        }
        return {};
    }

private:
    bool told_ = false;
};

EmptyIncomeWorlds emptyWorlds;
IIncomeWorlds* installedWorlds = nullptr;

} // namespace

// The pointer is not owned: the source must outlive its use here, and null brings the empty one
// back.
void InstallIncomeWorlds(IIncomeWorlds* worlds) {
    installedWorlds = worlds;
}

IIncomeWorlds& IncomeWorlds() {
    return installedWorlds ? *installedWorlds : emptyWorlds;
}

} // namespace economy
