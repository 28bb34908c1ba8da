"""The economy curve of the default content: the tuning constants and a greedy play-through.

The play-through buys, at every step, the purchase that adds the most income per coin (a level-up, or
the next producer in line order), waits for the money it needs, and stops a world once the next world's
switch is on and its price is paid. It ignores boosts, ads, research, stars' gems and the live stream,
so its times are those of a player who only upgrades: real play is a little faster.
"""

import math

COMMON = {
    "OriginMoney": 100,
    "BaseUnlockCost": 3.4,
    "BaseUnlockCostMul": 2.0,
    "FloorBalanceMul": 0.25,
    "BaseUpgradeCost": 3.0,
    "BaseUpgradeCostMul": 1.0,
    "BaseIncome": 3.0,
    "LevelIncomeMul": 0.6,
    "BaseIncomeMul": 1,
    "FixIncome": 0,
    "UnitResetBottomNumber": 2,
}

WORLD_BASE_MUL = 1
WORLD_ID_MUL = 2
WORLD_RESET_MUL = 1

WORLD_COUNT = 3
PRODUCERS_PER_WORLD = 10
# Producers per line, in line order: four lines per world.
LINE_SIZES = [2, 2, 3, 3]
# Floors of a world's producers start here: later worlds rank their producers higher, and since
# BaseUnlockCost exceeds BaseIncome, a higher floor pays back more slowly.
FLOOR_START = {1: 1, 2: 6, 3: 13}
MAX_LEVEL = {1: 40, 2: 60, 3: 80}
ACTION_COUNT = {1: 1, 2: 2, 3: 3}
# A line after the first costs this many times the unlock price of its first producer (line 1 is
# free: a new world opens it at once).
LINE_COST_FACTOR = 2
# World unlock price (mantissa, power of ten); world 1 is free so a new game owns it at once.
WORLD_COST = {1: (0, 0), 2: (4, 7), 3: (2, 12)}
# The producer number (within its world) and level that switch on the next world's unlock.
NEXT_WORLD_SWITCH = {1: (10, 5), 2: (10, 10)}
# The end of world 3 for the estimate: its last producer reaches this level.
LAST_GOAL_LEVEL = 50

STAR_PEOPLE_COUNT = {1: 2, 2: 3, 3: 4}
MAX_PEOPLE = 4


def star_interval(star):
    return 5 + 5 * star


def speed(level):
    return round(1.0 + 0.04 * (level - 1), 4)


def world_mul(world_id, reset=0):
    return 10.0 ** (WORLD_BASE_MUL * (WORLD_ID_MUL * (world_id - 1) + WORLD_RESET_MUL * reset))


def producer_id(world_id, number):
    return number + PRODUCERS_PER_WORLD * (world_id - 1)


def floor_of(world_id, number):
    return FLOOR_START[world_id] + number - 1


def item_price(floor, level):
    c = COMMON
    core = c["BaseIncome"] ** (floor - 1) * (c["BaseIncome"] + c["LevelIncomeMul"] * (level - 1))
    return core * c["BaseIncomeMul"] + c["FixIncome"]


def unlock_cost(world_id, floor):
    c = COMMON
    m = c["BaseUnlockCostMul"] * (c["FloorBalanceMul"] * (floor - 1) + 1)
    return round(world_mul(world_id) * c["BaseUnlockCost"] ** (floor + 1) * m)


def level_up_cost(world_id, floor, level):
    c = COMMON
    return round(c["BaseUpgradeCost"] ** floor * floor * level * c["BaseUpgradeCostMul"] * world_mul(world_id))


def cats_at(level):
    """Cats working at a producer of this level (stars come from level-ups, progress starts at 1)."""
    star, progress, cats = 0, 1, 1
    for _ in range(level - 1):
        progress += 1
        if progress >= star_interval(star):
            star, progress = star + 1, 0
            cats = max(cats, min(STAR_PEOPLE_COUNT.get(star, 0), MAX_PEOPLE))
    return cats


def max_star(max_level):
    star, progress = 0, 1
    for _ in range(max_level - 1):
        progress += 1
        if progress >= star_interval(star):
            star, progress = star + 1, 0
    return star


def income(world_id, number, level):
    floor = floor_of(world_id, number)
    return (world_mul(world_id) * item_price(floor, level) * cats_at(level)
            * speed(level) / ACTION_COUNT[world_id])


def line_of(number):
    first = 1
    for index, size in enumerate(LINE_SIZES):
        if number < first + size:
            return index, number == first
        first += size
    raise ValueError(number)


def first_of_line(line_index):
    return 1 + sum(LINE_SIZES[:line_index])


def two_digits(value):
    """(mantissa, power of ten) of value rounded to two significant digits."""
    if value <= 0:
        return 0, 0
    power = max(0, int(math.floor(math.log10(value))) - 1)
    return round(value / 10.0 ** power), power


def line_price(world_id, line_index):
    """(mantissa, power of ten) of a line's price before the world multiplier."""
    if line_index == 0:
        return 0, 0
    floor = floor_of(world_id, first_of_line(line_index))
    return two_digits(LINE_COST_FACTOR * unlock_cost(world_id, floor) / world_mul(world_id))


def line_cost(world_id, line_index):
    mantissa, power = line_price(world_id, line_index)
    return round(mantissa * 10.0 ** power * world_mul(world_id))


def world_cost(world_id):
    mantissa, power = WORLD_COST[world_id]
    return round(mantissa * 10.0 ** power)


def simulate():
    """Seconds spent in each world by the greedy player, the income when it leaves, and the seconds from the
    start of the game to each milestone of the world: (name, seconds) in the order reached."""
    money = float(COMMON["OriginMoney"])
    t = 0.0
    levels = {}
    results = []

    def total_income():
        return sum(income(w, n, lv) for (w, n), lv in levels.items())

    for w in range(1, WORLD_COUNT + 1):
        money -= world_cost(w)
        start = t
        levels[(w, 1)] = 1
        next_number = 2
        goal = NEXT_WORLD_SWITCH.get(w, (PRODUCERS_PER_WORLD, LAST_GOAL_LEVEL))
        milestones = []
        while True:
            switch_on = levels.get((w, goal[0]), 0) >= goal[1]
            if switch_on:
                if w == WORLD_COUNT:
                    break
                milestones.append((f"world {w + 1} offered", t))
                need = world_cost(w + 1)
                if money < need:
                    t += (need - money) / total_income()
                    money = need
                milestones.append((f"world {w + 1} unlocked", t))
                break
            options = []
            if next_number <= PRODUCERS_PER_WORLD:
                line_index, first_of_line = line_of(next_number)
                cost = unlock_cost(w, floor_of(w, next_number))
                if first_of_line:
                    cost += line_cost(w, line_index)
                options.append((income(w, next_number, 1) / cost, cost, ("unlock", next_number)))
            for (pw, n), lv in levels.items():
                if pw == w and lv < MAX_LEVEL[w]:
                    cost = level_up_cost(w, floor_of(w, n), lv)
                    gain = income(w, n, lv + 1) - income(w, n, lv)
                    options.append((gain / cost, cost, ("level", n)))
            _, cost, (kind, n) = max(options)
            if money < cost:
                t += (cost - money) / total_income()
                money = cost
            money -= cost
            if kind == "unlock":
                levels[(w, n)] = 1
                next_number += 1
                line_index, first_of_line = line_of(n)
                if first_of_line:
                    milestones.append((f"line {line_index + 1}", t))
                if n == PRODUCERS_PER_WORLD:
                    milestones.append((f"producer {producer_id(w, n)}", t))
            else:
                levels[(w, n)] += 1
        results.append((w, t - start, total_income(), milestones))
    return results


def describe(seconds):
    if seconds < 3600:
        return f"{seconds / 60:.0f} min"
    return f"{seconds / 3600:.1f} h"


if __name__ == "__main__":
    for w, seconds, rate, milestones in simulate():
        print(f"world {w}: {describe(seconds)}, leaving at {rate:.3g} money/s")
        print("  " + ", ".join(f"{name} at {at:.0f} s" for name, at in milestones))
    print("max star at max level:", {w: max_star(MAX_LEVEL[w]) for w in MAX_LEVEL})
