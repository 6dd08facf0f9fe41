"""Writes the level files, the unlock schedule and the difficulty table."""

import json
from string import ascii_uppercase

from grid import ROOT, bit

THING_LETTERS = {"barrel": "b", "tyre": "t", "cone": "c", "plant": "p", "toolbox": "x", "sack": "s"}
TABLE_HEADING = "## Measured difficulty\n"


def write_levels(levels):
    folder = ROOT / "assets/levels"
    folder.mkdir(exist_ok=True)
    for number, (name, boards) in enumerate(levels.items(), 1):
        body = ",\n".join(_board_text(board) for board in boards)
        text = f'{{\n  "groupName": {json.dumps(name)},\n  "subLevels": [\n{body}\n  ]\n}}\n'
        (folder / f"{number:02}.json").write_text(text)


def write_unlocks(unlocks):
    (ROOT / "assets/box_unlocks.json").write_text(json.dumps(unlocks, indent=2) + "\n")


def write_table(levels):
    """Replaces the last section of docs/levels.md."""
    lines = [
        "| level | board | bed | size | boxes | moves | nodes | solutions | effort | special |",
        "|---|--:|---|---|--:|--:|--:|--:|--:|---|",
    ]
    for number, (name, boards) in enumerate(levels.items(), 1):
        for board in boards:
            lines.append(_table_row(f"{number}. {name}" if board is boards[0] else "", board))
    page = ROOT / "docs/levels.md"
    introduction = page.read_text().partition(TABLE_HEADING)[0]
    page.write_text(introduction + TABLE_HEADING + "\n" + "\n".join(lines) + "\n")


def _board_text(board):
    brief = board.brief
    fields = [f'"movesInLevel": {board.moves}']
    if brief.lids:
        fields += ['"hasManHole": true', f'"manHoleLidDragManager": "{brief.lids}"']
    if brief.quake:
        fields.append('"hasEarthquake": true')
    fields.append(_list_text("rows", map(json.dumps, _solution_rows(board))))
    if any(row.strip("-") for row in brief.bed):
        fields.append(_list_text("cellProfiles", map(json.dumps, _profile_rows(brief))))
    fields.append(_list_text("initialOptions", map(_entry_text, board.boxes)))
    return "    {\n      " + ",\n      ".join(fields) + "\n    }"


def _list_text(name, items):
    return f'"{name}": [\n        ' + ",\n        ".join(items) + "\n      ]"


def _entry_text(box):
    x, y = box.position
    return f'{{ "template": "{box.shape.name}", "boxType": "{box.variant}", "worldPosition": [{x}, {y}] }}'


def _solution_rows(board):
    def letter(cell):
        return next((name for name, box in zip(ascii_uppercase, board.boxes) if box.cells & cell), ".")

    return ["".join(letter(bit(x, y)) for x in range(len(row))) for y, row in enumerate(board.brief.bed)]


def _profile_rows(brief):
    letters = str.maketrans("#o", "".join(THING_LETTERS[thing] for thing in brief.things))
    return [row.translate(letters) for row in brief.bed]


def _table_row(title, board):
    brief, found = board.brief, board.measure
    size = f"{len(brief.bed[0])}x{len(brief.bed)}"
    cells = [title, brief.number, brief.bed_name, size, len(board.boxes), board.moves]
    cells += [found.nodes, found.solutions, f"{found.effort:.1f}", _special(brief)]
    return "| " + " | ".join(map(str, cells)) + " |"


def _special(brief):
    if brief.quake:
        return "quake"
    if brief.lids:
        return f"lids `{brief.lids}`"
    return "new " + ", ".join(f"`{kind}`" for kind in sorted(brief.required_kinds)) if brief.required_kinds else ""
