/*
 * Turns one sub-level's node into a BlocksGridData and checks it along the way. The rows mark each
 * cell as a hole or with the letter of the piece that fills it in the stored solution, and each
 * piece is then compared with the cells that carry its letter. Shapes, cell profiles and lid sets
 * are looked up in the content, which must hold them already.
 */
#include <algorithm>

#include "puzzle/model/BlockDataExtensions.h"
#include "scene/assets/content/Readers.h"
#include "scene/assets/content/Slots.h"
#include "scene/assets/content/TextRows.h"

namespace com::Vantrel {
namespace {

using Entry = BlocksGridPlaceableTemplateModifier;

// The bound itself is allowed: 100 passes and 101 fails.
constexpr int kMaxQuarterTurns = 100;

// Fails at the node that holds the name, so the message belongs to the place where it was written.
// The result refers into the content's map and must not outlive it.
template <class T>
const T& LookUp(const AssetNode& nameNode, const Content::ByName<T>& known, std::string_view kind) {
  const auto name = nameNode.As<std::string>();
  if (!known.contains(name)) nameNode.Fail(fmt::format("there is no {} \"{}\"", kind, name));
  return known.at(name);
}

CellArray ReadCells(const TextRows& rows, std::size_t pieceCount, const BlockDataProfileRef& profile) {
  CellArray cells(rows.size());
  for (BlockData& cell : cells) {
    const char mark = rows[cell.coordinates];
    const bool isHole = mark == kHoleMark;
    // A letter's position in kSlotLetters is the index of its entry, so the fourth letter belongs
    // to entry 3. An unknown mark gives npos, which is larger than any piece count, so the one
    // comparison below refuses unknown letters and letters without an entry alike.
    const std::size_t slot = kSlotLetters.find(mark);
    if (!isHole && slot >= pieceCount) rows.Fail(cell.coordinates, "is neither a hole nor the slot of an entry");
    cell.state = isHole ? BlockData::State::Disabled : BlockData::State::Empty;
    cell.SetSolutiongroupID(isHole ? kNoGroup : static_cast<int>(slot));
    // Each cell starts with the default profile, holes included; ReadCellProfiles may replace it
    // later.
    cell.profile = profile;
  }
  return cells;
}

void ReadCellProfiles(const AssetNode& node, const Content& content, CellArray& cells) {
  const TextRows rows(node);
  // The loop below reads the rows at the coordinates of the cells, so both must have the same size
  // first. Holes need a profile letter as well.
  if (rows.size() != cells.size()) node.Fail("must have the size of \"rows\"");
  for (BlockData& cell : cells) {
    const auto found = content.profilesByLetter.find(rows[cell.coordinates]);
    if (found == content.profilesByLetter.end()) rows.Fail(cell.coordinates, "is not the letter of a cell profile");
    cell.profile = found->second;
  }
}

void AddAttribute(const AssetNode& place, const IdentityRef& identity, CellArray& cells) {
  const auto at = place.As<Vec2i>();
  // This must come before the lookups below, which index the board with the same position.
  if (!cells.Contains(at)) place.Fail("lies outside the board");
  if (cells[at].HasAttribute(identity)) place.Fail("is listed twice");
  // The list is made with the cell's first attribute. A cell may have several different ones, but
  // each only once.
  if (!cells[at].attributeIdenties) cells[at].attributeIdenties.emplace();
  cells[at].attributeIdenties->push_back(identity);
}

/// Each attribute's name has the list of its cells: {"wooden": [[0, 2], [1, 2]]}.
void ReadAttributes(const AssetNode& node, const BlocksGridConfigDatabase& database, CellArray& cells) {
  // Held in a local so that the search result and the end it is compared with belong to the same
  // list.
  const auto known = database.defaultAttributSettings();
  for (const auto& [name, places] : node.Members()) {
    const auto found = std::ranges::find(known, name, [](const auto& settings) { return settings->identity->name; });
    if (found == known.end()) places.Fail("is not an attribute");
    for (const AssetNode& place : places.Items()) AddAttribute(place, (*found)->identity, cells);
  }
}

Entry ReadEntry(const AssetNode& node, const Content& content) {
  node.AllowOnly({"template", "isFlipped", "orientation", "RotationCW", "boxType", "worldPosition"});
  // Only the template is required. An entry without the other fields is unflipped, horizontal and
  // unturned, has no box type and lies at (0, 0).
  const Entry entry{.shapeTemplate = LookUp(node["template"], content.shapes, "shape"),
                    .isFlipped = node.Get("isFlipped", false),
                    .orientation = node.Get("orientation", Orientation::Horizontal),
                    .RotationCW = node.Get("RotationCW", 0),
                    .boxType = node.Get("boxType", BoxType::None),
                    .worldPosition = Vec3(node.Get("worldPosition", Vec2(0)), 0)};
  if (entry.RotationCW > kMaxQuarterTurns) node["RotationCW"].Fail("is too large");
  return entry;
}

void CheckSlot(const AssetNode& node, const Entry& entry, int id, const CellArray& board) {
  const CellArray slot = SlotShape(board, id);
  // The letters in the rows and the entry's own placement data describe the same piece twice, and
  // a level loads only if the two agree.
  if (BlockDataExtensions::AreBlockDataArraysEqual(slot, entry.GetBlockPlacementData().blockData)) return;
  node.Fail(
      fmt::format("the cells marked '{}' do not have its shape, \"{}\"", kSlotLetters[id], entry.shapeTemplate->name));
}

void ReadBoard(const AssetNode& node, const Content& content, std::size_t pieceCount, BlocksGridData& level) {
  const BlocksGridConfigDatabase& database = *content.configDatabase;
  level.baseDataProfiles = {database.defaultBlockProfile};
  // The cells must exist before the profiles and attributes, which are written into them, and the
  // level's size is taken from them.
  level.blocksData = ReadCells(TextRows(node["rows"]), pieceCount, database.defaultBlockProfile);
  level.size = level.blocksData.size();
  if (const auto profiles = node.Find("cellProfiles")) ReadCellProfiles(*profiles, content, level.blocksData);
  if (const auto attributes = node.Find("attributes")) ReadAttributes(*attributes, database, level.blocksData);
}

void ReadPieces(const std::vector<AssetNode>& nodes, const Content& content, BlocksGridData& level) {
  auto& entries = level.generatorModifier.initialOptions;
  for (int id = 0; id < std::ssize(nodes); ++id) {
    // The index of the node is also the piece's id, its slot letter and its place in
    // initialOptions, so entries must be added in the order of the file without gaps.
    entries.push_back(ReadEntry(nodes[id], content));
    CheckSlot(nodes[id], entries.back(), id, level.blocksData);
  }
}

std::vector<AssetNode> PieceNodes(const AssetNode& list) {
  std::vector<AssetNode> nodes = list.Items();
  // Each piece needs a slot letter of its own, so there cannot be more pieces than letters.
  if (nodes.empty() || nodes.size() > kSlotLetters.size()) {
    list.Fail(fmt::format("has {} pieces, but must have from 1 to {}", nodes.size(), kSlotLetters.size()));
  }
  return nodes;
}

int ReadMoves(const AssetNode& node, std::ptrdiff_t pieceCount) {
  const int moves = node.As<int>();
  // Each piece takes at least one move: 5 pieces accept 5 moves and refuse 4.
  if (moves < pieceCount) node.Fail(fmt::format("{} moves cannot place {} pieces", moves, pieceCount));
  return moves;
}

void ReadMechanics(const AssetNode& node, const Content& content, BlocksGridData& level) {
  level.hasEarthquake = node.Get("hasEarthquake", false);
  level.hasManHole = node.Get("hasManHole", false);
  // A level with man-holes has to name its lid set. Without them the name is optional, but if
  // given it must still exist.
  if (level.hasManHole || node.Find("manHoleLidDragManager")) {
    level.manHoleLidDragManager = LookUp(node["manHoleLidDragManager"], content.lidSets, "lid set");
  }
}

}  // namespace

BlocksGridDataRef ReadLevel(const AssetNode& node, const Content& content) {
  node.AllowOnly({"movesInLevel", "hasManHole", "hasEarthquake", "manHoleLidDragManager", "rows", "cellProfiles",
                  "attributes", "initialOptions"});
  // The pieces are counted before the board is read, because their number decides which letters
  // the rows may use. They can only be compared with their slots after the board is there.
  const std::vector<AssetNode> pieces = PieceNodes(node["initialOptions"]);
  const auto level = std::make_shared<BlocksGridData>();
  ReadBoard(node, content, pieces.size(), *level);
  ReadPieces(pieces, content, *level);
  level->movesInLevel = ReadMoves(node["movesInLevel"], std::ssize(pieces));
  ReadMechanics(node, content, *level);
  return level;
}

}  // namespace com::Vantrel
