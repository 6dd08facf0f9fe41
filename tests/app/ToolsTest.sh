#!/bin/sh
# Runs the real snugload-tools on a copy of the game's sources: ToolsTest.sh PROGRAM SOURCES
set -eu
tools=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$2" "$work/src"
cd "$work"

fail() { echo "FAILED: $*" >&2; exit 1; }
expect_text() { grep -qF -- "$2" "$1" || fail "$1 lacks: $2"; }
expect_refusal() {
  if "$tools" "$@" 2>errors; then fail "accepted: $*"; fi
  [ -s errors ] || fail "no message for: $*"
}

"$tools" --help >help
expect_text help "event-data DIR"

# Every event class in the sources is documented, also those that the game never builds.
"$tools" events src 2>errors
[ ! -s errors ] || fail "$(cat errors)"
classes=$(grep -rhE '^class \w+ final : public (EventBase|AdEvent)' src | cut -d' ' -f2)
[ -n "$classes" ] || fail "found no event class"
for class in $classes; do
  [ -s "src/EventLogs/$class.json" ] || fail "$class is not registered"
done
expect_text src/EventLogs/ResourceEvent.json "    // How much was earned or spent."
expect_text src/EventLogs/ResourceEvent.json "// EventData.action (Action):"

"$tools" event-data src
expect_text src/EventDataLogs/EventDataJson.md "*// AddEventData (Struct) - Used in: EventData, EventData*"
expect_text src/EventDataLogs/EventDataJson.md "*// EventGlobalParams (Class)*"

"$tools" comments src/analytics/events/ResourceEvent.h >report
expect_text report "Target: current_balance"

mkdir -p blocked/EventLogs/EventsSummary.md blocked/EventDataLogs/EventDataJson.md
for command in events event-data comments; do
  expect_refusal "$command" missing
  expect_refusal "$command" blocked
  expect_refusal "$command"
done
expect_refusal check-assets missing
expect_refusal unknown src
[ ! -e missing ] || fail "made the missing folder"
