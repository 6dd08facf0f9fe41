#!/usr/bin/env python3
"""Draws the four trucks into assets/art/trucks/: one kind of bed in four sizes, each behind a cab of its own.

The origin is the bed's centre and the truck faces up, towards negative y.
"""

from dataclasses import dataclass
from typing import Callable

from drawing import CREAM, INK, PALETTE, WHITE, group, mix, shade, tint, write_picture

ABOVE, BELOW = 622, 470  # the picture's reach from the bed's centre
TAIL = 425  # any further back and the loading dock would hide the tailgate
RED, SUN, ORANGE, STEEL = (PALETTE[name] for name in ("red", "sun", "orange", "steel"))
CHROME = tint(STEEL, 0.55)
GLASS = tint(PALETTE["blue"], 0.5)
LAMP = tint(SUN, 0.7)
RUBBER = mix(INK, PALETTE["asphalt"], 0.25)
PLANK = mix(PALETTE["navy"], PALETTE["blue"], 0.08)


@dataclass(frozen=True)
class Truck:
    name: str
    paint: str
    bed: tuple  # half the width and half the length of the floor
    rail: int
    plank: int
    axles: tuple  # y of each pair of wheels under the bed
    cab: Callable


def rect(x, y, width, height, radius, fill, outlined=True):
    stroke = "" if outlined else ' stroke="none"'
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"{stroke}/>'


def shape(data, fill, outlined=True):
    stroke = "" if outlined else ' stroke="none"'
    return f'<path d="{data}" fill="{fill}"{stroke}/>'


def line(data, colour=INK, width=6):
    return f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def disc(x, y, radius, fill, outlined=True):
    return rect(x - radius, y - radius, 2 * radius, 2 * radius, radius, fill, outlined)


def both_sides(*elements):
    return [*elements, *group('transform="scale(-1 1)"', elements)]


def wheel(outer, y, length):
    treads = "".join(f"M{outer - 30} {y + offset}h22" for offset in range(22 - length // 2, length // 2 - 14, 19))
    return [rect(outer - 64, y - length // 2, 64, length, 20, RUBBER), line(treads, tint(RUBBER, 0.2), 5)]


def mirror(x, y, paint):
    """A wing mirror whose arm leaves the cab at (x, y). It reaches 66 further out."""
    return [
        line(f"M{x - 6} {y}l28-8", INK, 12),
        shape(f"M{x + 16} {y + 4}v-12q0-16 16-16h10q22 2 22 22v6z", paint),
        line(f"M{x + 25} {y - 2}h30", tint(GLASS, 0.5), 5),
    ]


def windscreen(back, front, narrow, wide, bow):
    """Glass that widens from the roof's edge to the bonnet and bows forward, with glints and wipers."""
    depth = back - front
    glass = f"M{-narrow} {back}Q0 {back - bow} {narrow} {back}L{wide} {front}Q0 {front - 2 * bow} {-wide} {front}Z"
    glints = "".join(
        f"M{x} {back}l{depth} {-depth - bow}h{width}l{-depth} {depth + bow}z"
        for x, width in ((20 - narrow, 46), (82 - narrow, 16), (narrow - 100, 24))
    )
    wiper = front - bow * 3 // 4
    return [
        f'<clipPath id="glass"><path d="{glass}"/></clipPath>',
        shape(glass, GLASS, False),
        *group(
            'clip-path="url(#glass)"',
            [line(f"M{-narrow} {back}Q0 {back - bow} {narrow} {back}", PALETTE["blue"], 26)]
            + [shape(glints, tint(GLASS, 0.65), False)],
        ),
        shape(glass, "none"),
        line(f"M-30 {wiper}l-66 22M100 {wiper + 2}l-66 20", INK, 5),
    ]


def pickup_cab(paint):
    """A round-nosed runabout with racing stripes, bug-eye lamps and a sunroof."""
    return [
        *both_sides(*wheel(252, -505, 120), *mirror(206, -408, paint)),
        rect(-186, -616, 372, 44, 20, CHROME),
        *both_sides(shape("M150-590q80-4 80 70v50q0 30-30 44h-50z", shade(paint, 0.16))),
        shape("M-208-236v-190q0-30 14-70l8-40q10-60 80-60h212q70 0 80 60l8 40q14 40 14 70v190z", paint),
        *both_sides(rect(12, -593, 34, 130, 0, CREAM, False), line("M118-470l-10-84", shade(paint, 0.22))),
        line("M-180-470q6-20 12-56", tint(paint, 0.4), 8),
        *both_sides(disc(140, -574, 27, LAMP), disc(134, -580, 8, WHITE, False)),
        *both_sides(shape("M166-380l26-44v140l-26-12z", GLASS)),
        *windscreen(-392, -446, 146, 176, 20),
        shape("M-146-392q146-20 292 0v100q0 26-26 26h-240q-26 0-26-26z", tint(paint, 0.16)),
        *both_sides(rect(12, -399, 34, 130, 0, CREAM, False)),
        line("M-128-376v78", tint(paint, 0.5), 8),
        rect(-78, -366, 156, 66, 16, PALETTE["navy"]),
        line("M-48-316l30-34M-24-316l16-18", GLASS),
    ]


def delivery_cab(paint):
    """A two-tone van with round lamps and a parcel painted on its roof."""
    return [
        *both_sides(*wheel(288, -482, 116), *mirror(262, -520, CREAM)),
        rect(-216, -617, 432, 44, 22, CREAM),
        shape("M-266-372v-138q0-90 100-90h332q100 0 100 90v138z", paint),
        line("M-96-586h192M-70-572h140", shade(paint, 0.35)),
        line("M-246-520q2-32 22-46", tint(paint, 0.45), 8),
        *both_sides(disc(176, -585, 26, LAMP), disc(170, -591, 8, WHITE, False)),
        *both_sides(shape("M224-486l24-28v98l-24-8z", GLASS)),
        *windscreen(-494, -538, 202, 230, 18),
        shape("M-202-494q202-18 404 0v72q0 24-24 24h-356q-24 0-24-24z", CREAM),
        *both_sides(line("M84-470h88M84-448h88M84-426h88", PALETTE["sand"], 9)),
        disc(0, -449, 40, paint, False),
        shape("M0-475l24 12v28l-24 12-24-12v-28z", CREAM, False),
        line("M-24-463l24 12 24-12M0-451v28", paint, 4),
    ]


def lorry_cab(paint):
    """A square, flat-fronted works lorry with a bar of beacons."""
    return [
        *both_sides(*wheel(296, -494, 104), *mirror(272, -548, RUBBER)),
        rect(-258, -618, 516, 44, 16, RUBBER),
        line("M-96-609h192", STEEL, 5),
        shape("M-274-424v-130q0-46 46-46h456q46 0 46 46v130z", paint),
        *both_sides(rect(150, -610, 74, 26, 12, LAMP), line("M14-587h70", shade(paint, 0.35))),
        *both_sides(shape("M236-514l22-32v88l-22-6z", GLASS)),
        *windscreen(-522, -566, 214, 242, 8),
        shape("M-214-522q214-8 428 0v58q0 20-20 20h-388q-20 0-20-20z", tint(paint, 0.3)),
        *both_sides(line("M160-502v38M186-502v38", mix(paint, ORANGE, 0.55), 8)),
        rect(-128, -503, 256, 38, 16, CHROME),
        *both_sides(rect(52, -503, 76, 38, 16, ORANGE), line("M70-490h34", LAMP)),
        line("M-26-493v18M0-493v18M26-493v18", shade(STEEL, 0.2), 5),
    ]


def hauler_cab(paint):
    """A long-haul tractor with a chrome grille, a split screen, a winged star and exhaust stacks."""
    return [
        *both_sides(*wheel(288, -536, 96), *mirror(266, -534, CHROME)),
        rect(-250, -617, 500, 44, 20, CHROME),
        shape("M-262-420v-122q0-58 58-58h408q58 0 58 58v122z", paint),
        line("M-244-552q4-22 22-28", tint(paint, 0.45), 7),
        *both_sides(disc(186, -591, 21, LAMP), disc(142, -595, 17, LAMP), disc(181, -596, 6, WHITE, False)),
        rect(-100, -617, 200, 34, 14, WHITE),
        *both_sides(line("M12-606v12M36-606v12M60-606v12M82-606v12", shade(STEEL, 0.25))),
        *windscreen(-506, -552, 204, 234, 14),
        line("M0-514v-51"),
        shape("M-204-506q204-14 408 0v44q0 20-20 20h-368q-20 0-20-20z", shade(paint, 0.22)),
        *both_sides(line("M46-490h128M46-475h100M46-460h68", CREAM, 9)),
        f'<path d="M0-499l8 15 16 2-12 12 3 16-15-8-15 8 3-16-12-12 16-2z" fill="{SUN}" stroke="{SUN}"/>',
        *both_sides(disc(262, -462, 31, CHROME), disc(262, -462, 14, RUBBER), line("M240-468q3-13 16-16", WHITE, 4)),
    ]


def floor(truck):
    """Dark planks, against which cardboard and the gaps in it both show."""
    x, y = truck.bed
    elements = []
    for index, left in enumerate(range(-x, x, truck.plank)):
        colour = tint(PLANK, (0, 0.035, 0.01, 0.05)[index % 4])
        joint = -y + 2 * y * (2, 7, 4, 8, 3, 6)[index % 6] // 10
        grain = joint + (110 if joint < 0 else -170)
        elements += [
            rect(left, -y, truck.plank, 2 * y, 0, colour, False),
            line(f"M{left} {-y}v{2 * y}M{left} {joint}h{truck.plank}", shade(PLANK, 0.5), 3),
            line(f"M{left + 18} {grain}v56m13-34v52", shade(colour, 0.28), 3),
        ]
    rail_shadow = f'<path d="M{-x} {y}V{-y}H{x}v14H{12 - x}V{y}z" fill="{INK}" stroke="none" opacity=".3"/>'
    return [*elements, rail_shadow, rect(-x - 2, -y - 2, 2 * x + 4, 2 * y + 4, 8, "none")]


def bed(truck):
    inner_x, inner_y = truck.bed
    x, y = inner_x + truck.rail, min(inner_y + truck.rail, TAIL)
    middle_x, middle_y = (inner_x + x) // 2 + 1, (inner_y + y) // 2 + 1
    posts = [rect(inner_x + 2, at - 15, truck.rail + 2, 30, 7, CHROME) for at in (-inner_y // 2, inner_y // 2)]
    return [
        *(element for axle in truck.axles for element in both_sides(*wheel(x + 26, axle, 136))),
        rect(-x, -y, 2 * x, 2 * y, 26, truck.paint),
        line(f"M{-middle_x} {inner_y - 20}V{20 - inner_y}M{20 - inner_x} {-middle_y}H{inner_x - 20}",
             tint(truck.paint, 0.45)),
        line(f"M{middle_x} {inner_y - 20}V{20 - inner_y}", shade(truck.paint, 0.16)),
        *floor(truck),
        *both_sides(
            *posts,
            rect(inner_x - 76, inner_y + 2, 60, y - inner_y - 2, 8, shade(RED, 0.12)),
            rect(inner_x - 108, inner_y + 2, 32, y - inner_y - 2, 8, LAMP),
            disc(middle_x - 3, 3 - middle_y, 5, INK, False),
        ),
        rect(-52, inner_y + 2, 104, y - inner_y - 2, 6, CREAM),
        line(f"M-34 {middle_y}h16m12 0h12m12 0h16", INK, 5),
    ]


def picture(truck):
    return [
        '<filter id="shadow" color-interpolation-filters="sRGB">',
        '  <feGaussianBlur in="SourceAlpha" stdDeviation="4"/>',
        '  <feOffset dx="12" dy="16" result="cast"/>',
        f'  <feFlood flood-color="{INK}" flood-opacity=".35"/>',
        '  <feComposite in2="cast" operator="in"/>',
        '  <feComposite in="SourceGraphic"/>',
        "</filter>",
        *group(f'stroke="{INK}" stroke-width="6" filter="url(#shadow)"', truck.cab(truck.paint) + bed(truck)),
    ]


TRUCKS = (
    Truck("truck_3x3", RED, (210, 210), 36, 70, (0,), pickup_cab),
    Truck("truck_5x5", PALETTE["teal"], (350, 350), 32, 70, (-262, 262), delivery_cab),
    Truck("truck_6x7", SUN, (350, 403), 32, 50, (-300, 104, 300), lorry_cab),
    Truck("truck_8x9", PALETTE["purple"], (400, 400), 28, 50, (-300, -100, 100, 300), hauler_cab),
)


def main():
    for truck in TRUCKS:
        half_width = truck.bed[0] + truck.rail + 56  # wheels and shadow
        write_picture(f"trucks/{truck.name}", 2 * half_width, ABOVE + BELOW, (half_width, ABOVE), picture(truck))


if __name__ == "__main__":
    main()
