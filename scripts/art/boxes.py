#!/usr/bin/env python3
"""Draws both variants of every shape in assets/shapes.json into assets/art/boxes/.

Cells are (column, row) with rows running down, as in SVG. The same shapes always give the same files.
"""

import json
from dataclasses import dataclass

from drawing import ASSETS, CREAM, INK, PALETTE, WHITE, group, shade, tint, write_picture

CELL = 160
PAD, PAD_ABOVE = 20, 56
OUTLINE = 8  # boxes are shown at 0.6 to 0.875 of their size, where this comes close to the common weight of 6
INSET = 6  # from a cell's border to the middle of the outline, which leaves a hair between neighbours
FRONT = 28  # height of the front face
TAPE = 36
OUTER_RADIUS, INNER_RADIUS = 18, 10

RIGHT, DOWN, LEFT, UP = DIRECTIONS = (1, 0), (0, 1), (-1, 0), (0, -1)


@dataclass(frozen=True)
class Variant:
    suffix: str
    top: str
    front: str
    print_colour: str
    tapes: tuple  # palette names, dealt out to the shapes in turn so that neighbours on a bed seldom match
    striped: bool


VARIANTS = (
    Variant("a", PALETTE["cardboard"], "#BF7C45", "#8A5230", ("red", "teal", "blue", "purple", "green"), False),
    Variant("b", "#FAE3B7", "#D9AE78", "#A9774A", ("blue", "orange", "green", "red", "teal", "purple"), True),
)

# Handling marks as stroked paths, about 36 across and centred on the origin.
STAMPS = (
    "M-9 8V-15M-15-8l6-8 6 8M9 8V-15M3-8l6-8 6 8M-15 16h30",  # this way up
    "M-11-16h22v7a11 12 0 0 1-22 0zM0 3v13M-8 16h16",  # glass
    "M-17 0a17 16 0 0 1 34 0zM0 0v12a4.5 4.5 0 0 1-9 0",  # umbrella
    "M0 15C-26-2-12-22 0-8 12-22 26-2 0 15z",  # handle with care
)


def step(cell, direction):
    return cell[0] + direction[0], cell[1] + direction[1]


def opposite(direction):
    return -direction[0], -direction[1]


def links(cell, cells):
    """The directions in which the shape goes on from a cell."""
    return [direction for direction in DIRECTIONS if step(cell, direction) in cells]


def centre(cell):
    """The middle of a cell's share of the top face."""
    return cell[0] * CELL + CELL // 2, cell[1] * CELL + (CELL - FRONT) // 2


def corners(cells):
    """Walks clockwise round the shape; gives each corner with the headings into and out of it."""
    headings = {}
    for x, y in cells:
        sides = ((UP, (x, y), RIGHT), (RIGHT, (x + 1, y), DOWN), (DOWN, (x + 1, y + 1), LEFT), (LEFT, (x, y + 1), UP))
        for side, start, heading in sides:
            if step((x, y), side) not in cells:
                headings[start] = heading
    point = min(headings)
    for _ in headings:
        arriving = headings[point]
        point = step(point, arriving)
        if headings[point] != arriving:
            yield point, arriving, headings[point]


def contour(cells, lift=0):
    """The shape's rounded outline as path data, with its lower edges raised by `lift`."""
    shift = {RIGHT: (0, INSET), DOWN: (-INSET, 0), LEFT: (0, -INSET - lift), UP: (INSET, 0)}
    parts = []
    for point, arriving, leaving in corners(cells):
        x, y = (point[axis] * CELL + shift[arriving][axis] + shift[leaving][axis] for axis in (0, 1))
        outer = arriving[0] * leaving[1] > arriving[1] * leaving[0]
        r = OUTER_RADIUS if outer else INNER_RADIUS
        parts.append(
            f"{x - arriving[0] * r} {y - arriving[1] * r}"
            f"A{r} {r} 0 0 {int(outer)} {x + leaving[0] * r} {y + leaving[1] * r}"
        )
    return "M" + "L".join(parts) + "Z"


def tape_directions(cell, cells):
    """Where tape leaves a cell's centre: to each neighbour, and over the edge where the shape ends."""
    onward = links(cell, cells)
    if not onward:
        return [UP, DOWN]
    if len(onward) == 1:
        return [onward[0], opposite(onward[0])]
    return onward


def tape_path(cells):
    """The tape's centre line as path data. Each cell draws its own stretch, so bends are proper joins."""
    parts = []
    for cell in cells:
        x, y = centre(cell)
        ends = []
        for dx, dy in tape_directions(cell, cells):
            reach = CELL // 2 + 1 + (FRONT // 4 if dy > 0 and step(cell, DOWN) not in cells else 0)
            ends.append(f"{x + dx * reach} {y + dy * reach}")
        parts += [f"M{ends[0]}L{x} {y}L{end}" for end in ends[1:]]
    return "".join(parts)


def tape(cells, colour, striped):
    line = f'd="{tape_path(cells)}"'
    strokes = [f'<path {line} stroke="{shade(colour, 0.22)}" stroke-width="{TAPE + 4}"/>']
    strokes.append(f'<path {line} stroke="{"url(#stripes)" if striped else colour}" stroke-width="{TAPE - 2}"/>')
    return group('fill="none" stroke-linecap="butt"', strokes)


def front_details(cells, variant, colour):
    """On each stretch of front face: the end of the tape where it folds over, or else a grip hole."""
    for cell in cells:
        if step(cell, DOWN) in cells:
            continue
        x, top = centre(cell)[0], (cell[1] + 1) * CELL - INSET - FRONT
        if DOWN in tape_directions(cell, cells):
            teeth = "l-5-4-5 4" * 4
            yield f'<path d="M{x - 20} {top}h40v19{teeth}z" fill="{shade(colour, 0.28)}"/>'
        elif len(links(cell, cells)) == 1:
            yield f'<path d="M{x - 17} {top + 13}h34" stroke="{shade(variant.front, 0.5)}" stroke-width="10"/>'


def creases(cells, variant):
    """Faint folds between cells, by which a player can count a box's length."""
    parts = []
    for cell in cells:
        x, y = centre(cell)
        if step(cell, RIGHT) in cells:
            parts.append(f"M{x + CELL // 2} {y - 46}v92")
        if step(cell, DOWN) in cells:
            parts.append(f"M{x - 58} {y + CELL // 2}h116")
    return [f'<path d="{"".join(parts)}" stroke="{variant.front}" stroke-width="4" opacity=".4"/>'] if parts else []


def label(cell, variant, colour, angle):
    x, y = centre(cell)
    return group(
        f'transform="translate({x} {y + 2}) rotate({angle})"',
        [
            f'<rect x="-42" y="-27" width="88" height="62" rx="8" fill="{INK}" opacity=".22"/>',
            f'<rect x="-44" y="-31" width="88" height="62" rx="8" fill="{WHITE if variant.striped else CREAM}"/>',
            f'<rect x="-35" y="-22" width="19" height="19" rx="5" fill="{colour}"/>',
            f'<path d="M-6-18h38M-6-7h24" stroke="{PALETTE["steel"]}" stroke-width="5"/>',
            f'<path d="M-35 14h70" stroke="{tint(INK, 0.15)}" stroke-width="16" stroke-linecap="butt"'
            ' stroke-dasharray="6 3 3 3 3 5 8 3 3 4"/>',
        ],
    )


def stamp(cell, cells, variant, mark):
    """A handling mark printed on the bare card beside the tape."""
    x, y = centre(cell)
    taped = tape_directions(cell, cells)
    if RIGHT not in taped:
        place = f"translate({x + 46} {y + 20}) scale(.92)"
    elif LEFT not in taped:
        place = f"translate({x - 44} {y + 20}) scale(.92)"
    else:
        place = f"translate({x + 42} {y + (-39 if DOWN in taped else 40)}) scale(.8)"
    return f'<path d="{mark}" transform="{place}" fill="none" stroke="{variant.print_colour}" stroke-width="5"/>'


def sticker(cell, colour, mark, angle):
    x, y = centre(cell)
    return group(
        f'transform="translate({x} {y}) rotate({angle})"',
        [
            f'<circle cx="2" cy="4" r="37" fill="{INK}" opacity=".22"/>',
            f'<circle r="37" fill="{WHITE}"/>',
            f'<circle r="31" fill="{shade(colour, 0.08)}"/>',
            f'<path d="{mark}" fill="none" stroke="{WHITE}" stroke-width="5"/>',
        ],
    )


def markings(cells, variant, colour, number):
    """A shipping label on one end of the box, a sticker on the other end of a big one, stamps between."""
    ends = [cell for cell in cells if len(links(cell, cells)) <= 1]
    if number % 2:
        ends.reverse()
    angle = (-5, 4, -3, 6)[number % 4]
    elements = []
    for index, cell in enumerate(cells):
        mark = STAMPS[(number + index) % len(STAMPS)]
        if cell == ends[0]:
            elements += label(cell, variant, colour, angle)
        elif cell == ends[-1] and len(cells) > 3:
            elements += sticker(cell, colour, mark, -2 * angle)
        else:
            elements.append(stamp(cell, cells, variant, mark))
    return elements


def stripes(colour):
    return [
        '<linearGradient id="stripes" gradientUnits="userSpaceOnUse" x2="20" y2="20" spreadMethod="repeat">',
        f'  <stop offset=".64" stop-color="{colour}"/><stop offset=".68" stop-color="{tint(colour, 0.62)}"/>',
        f'  <stop offset=".96" stop-color="{tint(colour, 0.62)}"/><stop offset="1" stop-color="{colour}"/>',
        "</linearGradient>",
    ]


def box(cells, variant, number):
    colour = PALETTE[variant.tapes[number % len(variant.tapes)]]
    body, top = contour(cells), contour(cells, FRONT)
    top_face = [
        f'<path d="{top}" fill="{tint(variant.top, 0.45)}"/>',
        f'<path d="{top}" transform="translate(10 11)" fill="{variant.top}"/>',
        *creases(cells, variant),
        *tape(cells, colour, variant.striped),
    ]
    return [
        '<filter id="soft"><feGaussianBlur stdDeviation="3.5"/></filter>',
        f'<clipPath id="top"><path d="{top}"/></clipPath>',
        *(stripes(colour) if variant.striped else []),
        f'<path d="{body}" transform="translate(8 12)" fill="{INK}" opacity=".35" filter="url(#soft)"/>',
        f'<path d="{body}" fill="{variant.front}"/>',
        *front_details(cells, variant, colour),
        *group('clip-path="url(#top)"', top_face),
        *markings(cells, variant, colour, number),
        f'<path d="{body}" fill="none" stroke="{INK}" stroke-width="{OUTLINE}"/>',
    ]


def main():
    shapes = json.loads((ASSETS / "shapes.json").read_text())
    for number, (name, shape) in enumerate(shapes.items()):
        rows = shape["rows"]
        cells = [(x, y) for y, row in enumerate(rows) for x, mark in enumerate(row) if mark == "X"]
        width, height = len(rows[0]) * CELL + 2 * PAD, len(rows) * CELL + PAD + PAD_ABOVE
        for variant in VARIANTS:
            picture = box(cells, variant, number)
            write_picture(f"boxes/{name}_{variant.suffix}", width, height, (PAD, PAD_ABOVE), picture)


if __name__ == "__main__":
    main()
