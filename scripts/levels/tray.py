"""Lays boxes out on the tray. A position is a bounding rectangle's centre, from the tray's centre, y up."""

import math
import re
from functools import cache, partial
from itertools import combinations, groupby, product

from grid import STRIDE, mask_of, over_first_cell

CELL = 96
WIDTH, HEIGHT = 1040, 580
MIN_GAP = 10
TIDY_GAP = 28  # with less room than this, straight lines read worse than nested boxes
WIDEST_GAP = 90
COLUMNS, ROWS = 10, 5  # whole cells that fit with gaps between them

LINE_ATTEMPTS = 1500
NEST_ATTEMPTS = 600
NEST_STEPS = 400
NESTS_RELAXED = 16


def arrange(shapes, rng):
    """One position per shape, or None if they do not fit."""
    return _in_lines(shapes, rng) or _nested(shapes, rng)


def variants(shapes, positions):
    """One box variant per shape, such that close neighbours differ and so are easy to tell apart."""
    closeness = {(a, b): 1 / gap for (a, b), gap in _gaps(shapes, positions).items()}
    choices = product(("Type_A", "Type_B"), repeat=len(shapes))
    return max(choices, key=lambda chosen: sum(near for (a, b), near in closeness.items() if chosen[a] != chosen[b]))


def _in_lines(shapes, rng):
    """The roomiest arrangement found in straight rows or columns, if it is roomy enough."""
    best_gap, best = TIDY_GAP - 1, None
    for attempt in range(LINE_ATTEMPTS):
        order = rng.sample(range(len(shapes)), len(shapes))
        as_rows = attempt < LINE_ATTEMPTS // 2
        count = rng.randint(1, 2) if as_rows else rng.randint(3, 5)
        lines = [order[start::count] for start in range(min(count, len(order)))]
        gap, positions = _lay_lines(shapes, lines, as_rows)
        if gap > best_gap:
            best_gap, best = gap, positions
    return best


def _lay_lines(shapes, lines, as_rows):
    widths = [shape.width * CELL for shape in shapes]
    heights = [shape.height * CELL for shape in shapes]
    along, across, length, depth = (widths, heights, WIDTH, HEIGHT) if as_rows else (heights, widths, HEIGHT, WIDTH)
    gap, levels = _space_out([max(across[box] for box in line) for line in lines], depth)
    positions = [None] * len(shapes)
    for line, level in zip(lines, levels):
        line_gap, places = _space_out([along[box] for box in line], length)
        gap = min(gap, line_gap)
        for box, place in zip(line, places):
            positions[box] = (place, level) if as_rows else (level, place)
    return gap, positions


def _space_out(sizes, room):
    """The gap between, and the centres of, items spaced evenly about 0 with half a gap at each end."""
    gap = min(WIDEST_GAP, (room - sum(sizes)) // len(sizes))
    edge = -(sum(sizes) + gap * (len(sizes) - 1)) // 2
    centres = []
    for size in sizes:
        centres.append(edge + size // 2)
        edge += size + gap
    return gap, centres


def _nested(shapes, rng):
    """Packs the boxes on a coarse grid, lets them push each other apart, and keeps the most even result."""
    crowding = partial(_total_crowding, shapes)
    packings = sorted(filter(None, (_pack_on_grid(shapes, rng) for _ in range(NEST_ATTEMPTS))), key=crowding)
    layouts = [_centred(shapes, _relaxed(shapes, packing)) for packing in packings[:NESTS_RELAXED]]
    roomy = [layout for layout in layouts if min(_gaps(shapes, layout).values()) >= MIN_GAP]
    return min(roomy, key=crowding, default=None)


def _pack_on_grid(shapes, rng):
    footprints = [_footprint(shape) for shape in shapes]
    positions = [None] * len(shapes)
    steps = 0

    def place(free, waiting, blanks):
        nonlocal steps
        if not waiting:
            return True
        steps += 1
        if steps > NEST_STEPS:
            return False
        # Leaving cells blank now and then spreads the spare room, which would otherwise gather at the end.
        if rng.random() * free.bit_count() < blanks and place(free & (free - 1), waiting, blanks - 1):
            return True
        for box in waiting:
            cells = over_first_cell(footprints[box], free)
            if cells and place(free ^ cells, [other for other in waiting if other != box], blanks):
                row, column = divmod(cells.bit_length() - footprints[box].bit_length(), STRIDE)
                positions[box] = _grid_position(shapes[box], column, row)
                return True
        return blanks > 0 and place(free & (free - 1), waiting, blanks - 1)

    spare = COLUMNS * ROWS - sum(footprint.bit_count() for footprint in footprints)
    order = rng.sample(range(len(shapes)), len(shapes))
    return positions if place(mask_of(["X" * COLUMNS] * ROWS, "X"), order, spare) else None


def _footprint(shape):
    """The shape with a one-cell notch filled in, as nothing fits there with a gap on both sides."""
    is_notched = any("XOX" in "".join(line) for line in (*shape.rows, *zip(*shape.rows)))
    return mask_of(["X" * shape.width] * shape.height, "X") if is_notched else shape.mask


def _grid_position(shape, column, row):
    return (
        round((column + shape.width / 2 - COLUMNS / 2) * WIDTH / COLUMNS),
        round((ROWS / 2 - row - shape.height / 2) * HEIGHT / ROWS),
    )


def _relaxed(shapes, positions):
    positions = list(positions)
    for step in (12, 4, 1):
        for _ in range(25):
            if not sum(_nudge(shapes, positions, box, step) for box in range(len(shapes))):
                break
    return positions


def _nudge(shapes, positions, box, step):
    """Moves one box a step to where it is least crowded, and says whether it moved."""
    x, y = positions[box]
    options = [(x, y), (x + step, y), (x - step, y), (x, y + step), (x, y - step)]
    positions[box] = min(options, key=lambda option: _crowding(shapes, positions, box, option))
    return positions[box] != (x, y)


def _crowding(shapes, positions, box, at):
    shape, (x, y) = shapes[box], at
    room_x, room_y = (WIDTH - shape.width * CELL) // 2, (HEIGHT - shape.height * CELL) // 2
    margins = (room_x - x, room_x + x, room_y - y, room_y + y)
    if min(margins) < 0:
        return math.inf
    total = sum(_pressure(2 * margin + 2 * MIN_GAP) for margin in margins)
    for other, (other_x, other_y) in enumerate(positions):
        if other != box:
            total += _pressure(_gap(shape, shapes[other], other_x - x, other_y - y))
    return total


def _total_crowding(shapes, positions):
    return sum(_crowding(shapes, positions, box, at) for box, at in enumerate(positions))


def _pressure(gap):
    return 1 / (gap * gap) if gap > 0 else math.inf


def _gaps(shapes, positions):
    pairs = combinations(enumerate(positions), 2)
    return {(a, b): _gap(shapes[a], shapes[b], bx - ax, by - ay) for (a, (ax, ay)), (b, (bx, by)) in pairs}


def _gap(first, second, dx, dy):
    """The clear distance, along either axis, between two shapes whose centres lie (dx, dy) apart."""
    return min(max(abs(dx + x) - w, abs(dy + y) - h) for x, y, w, h in _slab_pairs(first, second))


@cache
def _slab_pairs(first, second):
    pairs = product(_slabs(first), _slabs(second))
    return [(bx - ax, by - ay, aw + bw, ah + bh) for (ax, ay, aw, ah), (bx, by, bw, bh) in pairs]


def _slabs(shape):
    """The shape as rectangles: centre x, centre y, half width, half height."""
    half, top, slabs = CELL // 2, 0, []
    for row, repeats in groupby(shape.rows):
        height = len(list(repeats))
        for run in re.finditer("X+", row):
            x, y = run.start() + run.end() - shape.width, shape.height - 2 * top - height
            slabs.append((x * half, y * half, len(run.group()) * half, height * half))
        top += height
    return slabs


def _centred(shapes, positions):
    xs = [x + side * s.width * CELL // 2 for s, (x, _) in zip(shapes, positions) for side in (-1, 1)]
    ys = [y + side * s.height * CELL // 2 for s, (_, y) in zip(shapes, positions) for side in (-1, 1)]
    middle_x, middle_y = (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2
    return [(x - middle_x, y - middle_y) for x, y in positions]
