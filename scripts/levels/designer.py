"""Turns briefs into boards: cuts each bed many ways and keeps the cut nearest the planned difficulty."""

import math
import random
from dataclasses import dataclass

import tray
from grid import STRIDE, Shape, indices_of, load_shapes, mask_of
from plan import Brief
from solver import Measure, measure
from tiling import random_tiling

CANDIDATES = 400
ATTEMPTS = 3000
TRAY_ATTEMPTS = 4
MAX_TRAY_LIKENESS = 0.45

# A quake undoes a move every ten seconds. This is what it costs a player who looks the board over
# and then takes five seconds a box.
QUAKE_MOVES_PER_BOX = 1
QUAKE_MOVES_TO_LOOK = 3


@dataclass(frozen=True)
class Box:
    shape: Shape
    cells: int  # its slot in the solution
    variant: str
    position: tuple


@dataclass(frozen=True)
class Board:
    brief: Brief
    boxes: list
    measure: Measure

    @property
    def moves(self):
        moves = round(len(self.boxes) * (1 + self.brief.slack))
        if self.brief.quake:
            moves += QUAKE_MOVES_PER_BOX * len(self.boxes) + QUAKE_MOVES_TO_LOOK
        return moves


def design_level(briefs):
    """The boards of one main level, none easier than the one before."""
    boards = []
    for brief in briefs:
        boards.append(_design_board(brief, boards[-1].measure.effort if boards else 0))
    return boards


def _design_board(brief, least_effort):
    rng = random.Random(brief.seed)
    candidates = [(tiling, found) for tiling, found in _candidates(brief, rng) if found.effort >= least_effort]
    for tiling, found in sorted(candidates, key=lambda candidate: _misfit(brief, *candidate)):
        if boxes := _deal(tiling, rng):
            return Board(brief, boxes, found)
    raise ValueError(f"no cut of the bed '{brief.bed_name}' suits board {brief.number}")


def _candidates(brief, rng):
    """Measured tilings, no two with the same boxes."""
    bed = mask_of(brief.bed, "-")
    shapes = [shape for shape in load_shapes() if shape.kind in brief.kinds]
    candidates = {}
    for _ in range(ATTEMPTS):
        tiling = random_tiling(bed, shapes, brief.small_boxes, rng)
        if tiling is None:
            continue
        boxes = [shape for shape, _ in tiling]
        names = tuple(sorted(shape.name for shape in boxes))
        if names not in candidates and brief.required_kinds <= {shape.kind for shape in boxes}:
            candidates[names] = (tiling, measure(bed, boxes))
        if len(candidates) == CANDIDATES:
            break
    return candidates.values()


def _misfit(brief, tiling, found):
    """Mostly the distance from the planned effort; the planned solutions and varied boxes break near ties."""
    shapes = [shape for shape, _ in tiling]
    repeats = len(shapes) - len(set(shapes))
    variety = len({shape.kind for shape in shapes})
    distance = abs(math.log(found.effort / brief.effort))
    return distance + 0.25 * abs(math.log(found.solutions / brief.solutions)) + 0.1 * repeats - 0.06 * variety


def _deal(tiling, rng):
    """The boxes in a shuffled order with their tray places, or None if the tray cannot hold them."""
    for _ in range(TRAY_ATTEMPTS):
        shapes, slots = zip(*rng.sample(tiling, len(tiling)))
        positions = tray.arrange(shapes, rng)
        if positions is None:
            return None
        if _likeness(slots, positions) <= MAX_TRAY_LIKENESS:
            return [Box(*fields) for fields in zip(shapes, slots, tray.variants(shapes, positions), positions)]
    return None


def _likeness(slots, positions):
    """How far the tray copies the solution: the rank agreement, -1 to 1, along the more telling axis."""
    cells = [indices_of(slot) for slot in slots]
    xs = [sum(index % STRIDE for index in slot) / len(slot) for slot in cells]
    ys = [-sum(index // STRIDE for index in slot) / len(slot) for slot in cells]
    return max(_agreement(on_bed, on_tray) for on_bed, on_tray in zip((xs, ys), zip(*positions)))


def _agreement(first, second):
    products = [(first[i] - first[j]) * (second[i] - second[j]) for i in range(len(first)) for j in range(i)]
    return sum((product > 0) - (product < 0) for product in products) / len(products)
