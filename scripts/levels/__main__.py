"""Regenerates the levels from plan.toml and beds.txt. Run: python3 scripts/levels"""

from concurrent.futures import ProcessPoolExecutor

import output
from designer import design_level
from plan import load_plan

WORKERS = 3


def main():
    plan = load_plan()
    with ProcessPoolExecutor(WORKERS) as pool:
        levels = dict(zip(plan.levels, pool.map(design_level, plan.levels.values())))
    output.write_levels(levels)
    output.write_unlocks(plan.unlocks)
    output.write_table(levels)


if __name__ == "__main__":
    main()
