"""Box shapes, and sets of cells as bit masks."""

import json
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Bits per row: wider than any bed or tray, so that a shifted shape never wraps into the next row.
STRIDE = 12


def bit(column, row):
    return 1 << (row * STRIDE + column)


def mask_of(rows, mark):
    """The cells of a text picture that show `mark`."""
    return sum(bit(x, y) for y, row in enumerate(rows) for x, cell in enumerate(row) if cell == mark)


def indices_of(mask):
    return tuple(index for index in range(mask.bit_length()) if mask >> index & 1)


@dataclass(frozen=True, eq=False)
class Shape:
    name: str
    kind: str
    rows: tuple
    mask: int
    offsets: tuple

    @property
    def width(self):
        return len(self.rows[0])

    @property
    def height(self):
        return len(self.rows)

    @property
    def size(self):
        return len(self.offsets)


def load_shapes():
    shapes = []
    for name, record in json.loads((ROOT / "assets/shapes.json").read_text()).items():
        mask = mask_of(record["rows"], "X")
        shapes.append(Shape(name, record["BlockType"], tuple(record["rows"]), mask, indices_of(mask)))
    return shapes


def over_first_cell(mask, free):
    """`mask` moved so that its first cell covers the first free one, or 0 if it does not fit there."""
    shift = (free & -free).bit_length() - (mask & -mask).bit_length()
    if shift < 0:
        return 0
    moved = mask << shift
    return moved if moved & free == moved else 0
