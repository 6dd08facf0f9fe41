"""Reads plan.toml and beds.txt into one brief per board."""

import tomllib
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent


@dataclass(frozen=True)
class Brief:
    """What one board has to be."""

    number: int  # counted from 1 through the whole game
    seed: str
    bed_name: str
    bed: tuple
    things: list
    kinds: frozenset  # those it may use
    required_kinds: frozenset
    effort: float
    small_boxes: int
    solutions: int
    slack: float
    lids: str | None
    quake: bool


@dataclass(frozen=True)
class Plan:
    levels: dict  # a main level's name to its briefs
    unlocks: list  # the records of box_unlocks.json


def load_plan():
    data = tomllib.loads((HERE / "plan.toml").read_text())
    beds = _load_beds()
    kinds = frozenset(data["startingKinds"])
    plan = Plan({}, [])
    number = 0
    for level in data["levels"]:
        briefs = plan.levels[level["name"]] = []
        for index, board in enumerate(level["boards"]):
            number += 1
            required = kinds if number == 1 else frozenset()
            if kind := board.get("unlock"):
                required = frozenset([kind])
                kinds |= required
                plan.unlocks.append(_unlock_record(kind, data["unlocks"][kind], number))
            briefs.append(
                Brief(
                    number=number,
                    seed=f"{data['seed']}/{board['bed']}",
                    bed_name=board["bed"],
                    bed=beds[board["bed"]],
                    things=level["things"],
                    kinds=kinds,
                    required_kinds=required,
                    effort=_effort_at(level, index),
                    small_boxes=level["smallBoxes"],
                    solutions=level["solutions"],
                    slack=level["slack"],
                    lids=board.get("lids"),
                    quake=board.get("quake", False),
                )
            )
    return plan


def _effort_at(level, index):
    first, last = level["effort"]
    return first * (last / first) ** (index / (len(level["boards"]) - 1))


def _unlock_record(kind, unlock, number):
    return {
        "boxName": unlock["boxName"],
        "description": unlock["description"],
        "unlockLevel": number,
        "illustration": f"boxes/{unlock['shape']}_a",
        "BlockType": kind,
    }


def _load_beds():
    beds = {}
    for paragraph in (HERE / "beds.txt").read_text().strip().split("\n\n"):
        if not paragraph.startswith(";"):
            for name, *rows in zip(*(line.split() for line in paragraph.splitlines()), strict=True):
                beds[name] = tuple(rows)
    return beds
