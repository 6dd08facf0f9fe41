"""Measures a board by searching it as a careful player would: always at the tightest cell."""

from collections import Counter
from functools import cache
from typing import NamedTuple


class Measure(NamedTuple):
    nodes: int  # placements in the whole search tree
    solutions: int  # swapping two equal boxes makes no new one
    effort: float  # placements expected until the first solution, trying choices in random order


def measure(bed, boxes):
    stock = Counter(boxes)
    shapes = list(stock)

    @cache
    def search(free, counts):
        if not free:
            return Measure(0, 1, 0.0)
        branches = []
        for index, cells in _choices(free, shapes, counts):
            rest = counts[:index] + (counts[index] - 1,) + counts[index + 1 :]
            branches.append(search(free ^ cells, rest))
        return _combine(branches)

    return search(bed, tuple(stock.values()))


def _combine(branches):
    nodes = sum(branch.nodes + 1 for branch in branches)
    good = [branch for branch in branches if branch.solutions]
    if not good:
        return Measure(nodes, 0, 0.0)
    # A dead end is explored only if it is drawn before every good branch.
    wasted = sum(branch.nodes + 1 for branch in branches if not branch.solutions) / (len(good) + 1)
    onward = sum(branch.effort for branch in good) / len(good)
    return Measure(nodes, sum(branch.solutions for branch in good), wasted + 1 + onward)


def _choices(free, shapes, counts):
    """Every (shape index, cells) that covers the tightest free cell."""
    fits = {index: _anchors(free, shape) for index, shape in enumerate(shapes) if counts[index]}
    if not all(fits.values()):
        return []
    cell = _tightest_cell(free, [anchors << offset for i, anchors in fits.items() for offset in shapes[i].offsets])
    return [
        (index, shapes[index].mask * (cell >> offset))
        for index, anchors in fits.items()
        for offset in shapes[index].offsets
        if anchors & (cell >> offset)
    ]


def _anchors(free, shape):
    """Where the top left corner of the shape's bounding rectangle can go."""
    anchors = -1
    for offset in shape.offsets:
        anchors &= free >> offset
    return anchors


def _tightest_cell(free, covers):
    """The first free cell that the fewest of `covers` hold; four and more count alike."""
    once = twice = thrice = often = 0
    for cover in covers:
        often |= thrice & cover
        thrice |= twice & cover
        twice |= once & cover
        once |= cover
    cells = free & ~once or free & ~twice or free & ~thrice or free & ~often or free
    return cells & -cells
