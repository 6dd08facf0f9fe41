"""Cuts a bed into boxes at random."""

from collections import Counter

from grid import over_first_cell

SMALL_SIZE = 2
MAX_COPIES = 2
MAX_STEPS = 400

# How readily a box of each size is drawn. Small ones fit anywhere, so they need holding back.
WEIGHT_BY_SIZE = {1: 0.15, 2: 0.3, 3: 0.6, 4: 2.0, 5: 4.0}


def random_tiling(bed, shapes, small_boxes, rng):
    """A list of (shape, cells) that covers `bed`, or None if this attempt found none in time."""
    orientations = Counter(shape.kind for shape in shapes)
    weights = {shape: WEIGHT_BY_SIZE[shape.size] / orientations[shape.kind] ** 0.5 for shape in shapes}
    used = Counter()
    steps = 0

    def fill(free, small_left):
        nonlocal steps
        if not free:
            return []
        steps += 1
        if steps > MAX_STEPS:
            return None
        allowed = [s for s in shapes if used[s] < MAX_COPIES and (small_left or s.size > SMALL_SIZE)]
        options = [(shape, cells) for shape in allowed if (cells := over_first_cell(shape.mask, free))]
        options.sort(key=lambda option: rng.expovariate(weights[option[0]] / (1 + 2 * used[option[0]])))
        for shape, cells in options:
            used[shape] += 1
            rest = fill(free ^ cells, small_left - (shape.size <= SMALL_SIZE))
            used[shape] -= 1
            if rest is not None:
                return [(shape, cells), *rest]
        return None

    return fill(bed, small_boxes)
