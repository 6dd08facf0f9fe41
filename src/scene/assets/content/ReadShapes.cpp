/*
 * Reads each shape together with the box profile drawn for it, and stores both in the content by
 * name. The cells are read first, because they set the size that the box pictures must have and go
 * into the overlay. Level entries look their shapes up by name, so the shapes must be stored
 * before any level is read.
 */
#include "engine/draw/Sprite.h"
#include "scene/assets/Assets.h"
#include "scene/assets/content/Readers.h"
#include "scene/assets/content/Slots.h"
#include "scene/assets/content/TextRows.h"
#include "scene/board/BoxOverlay.h"

namespace com::Vantrel {
namespace {

// One variant is for Type_A and one for Type_B.
constexpr std::size_t kVariantCount = 2;

CellArray ReadCells(const AssetNode& node) {
  const TextRows rows(node);
  CellArray cells(rows.size());
  for (BlockData& cell : cells) {
    const char mark = rows[cell.coordinates];
    if (mark != 'X' && mark != 'O') rows.Fail(cell.coordinates, "is neither 'X' nor 'O'");
    // Only 'X' sets a state; an 'O' cell keeps the one it got when the array was made.
    if (mark == 'X') cell.state = BlockData::State::Occupied;
  }
  // The tight shape is smaller than the rows when an outer row or column has no 'X'. The rows
  // "XXO" and "XOO" are 3 x 2, but their occupied cells need only 2 x 2, so they are refused.
  if (TightShape(cells, &BlockData::IsOccupied).size() != cells.size())
    node.Fail("must have an 'X' on each of its edges");
  return cells;
}

std::vector<SpriteRef> ReadPictures(const AssetNode& node, const CellArray& shape) {
  const Vec2 expected = BoxPictureSize(shape.size());
  for (const AssetNode& picture : node.Items()) {
    const Vec2 size = picture.As<SpriteRef>()->size;
    // The match must be exact in both directions, as a picture is not scaled to its shape here.
    if (size == expected) continue;
    picture.Fail(fmt::format("is {} x {}, but its shape needs {} x {}", size.x, size.y, expected.x, expected.y));
  }
  // The number is checked after the sizes, so with both wrong the size is what gets reported.
  if (node.Items().size() != kVariantCount) node.Fail("must have a picture for Type_A and one for Type_B");
  return node.As<std::vector<SpriteRef>>();
}

BoxProfileRef ReadBoxProfile(const AssetNode& node, const IdentityRef& identity, const CellArray& shape,
                             const Assets& assets) {
  node.AllowOnly({"type", "boxSprites"});
  const Template overlay = BoxOverlay(assets, identity->name, shape, node["type"].As<BlockType>());
  const std::vector<SpriteRef> pictures = ReadPictures(node["boxSprites"], shape);
  // Both variants get the same overlay, and the same pictures serve as sprites and as elements.
  // Variants and pictures thus have kVariantCount entries each, which ReadPictures has made sure
  // of for the pictures.
  return std::make_shared<const BoxProfile>(BoxProfile{.boxPrefabVariants = std::vector(kVariantCount, overlay),
                                                       .boxSprites = pictures,
                                                       .boxElements = pictures,
                                                       .identity = identity});
}

/// A box is drawn for one shape, so no two shapes share one.
BoxProfileRef AddBoxProfile(const AssetNode& nameNode, const CellArray& shape, const Assets& assets, Content& content) {
  const auto name = nameNode.As<std::string>();
  const auto node = assets.File("box_profiles.json").Find(name);
  if (!node) nameNode.Fail(fmt::format("there is no box profile \"{}\"", name));
  // This has to come before the assignment below, which would replace the earlier shape's profile
  // without notice.
  if (content.boxProfiles.contains(name)) nameNode.Fail(fmt::format("\"{}\" is another shape's too", name));
  // The right side of the assignment is evaluated first, so a read that throws leaves no empty
  // entry under the name.
  return content.boxProfiles[name] = ReadBoxProfile(*node, content.identities.Named(name), shape, assets);
}

}  // namespace

void ReadShapes(const Assets& assets, Content& content) {
  for (const auto& [name, node] : assets.File("shapes.json").Members()) {
    node.AllowOnly({"BlockType", "rows", "boxProfile"});
    const CellArray cells = ReadCells(node["rows"]);
    // The size comes from the cells and is not a field of the file, so the two cannot disagree.
    // The same cells are handed to the box profile, which ties its pictures to this shape.
    content.shapes[name] = std::make_shared<const BlocksGridPlaceableTemplate>(
        BlocksGridPlaceableTemplate{.name = name,
                                    .size = cells.size(),
                                    .blocksData = cells,
                                    .BlockType = node["BlockType"].As<DeckBlockType>(),
                                    .Boxdata = {AddBoxProfile(node["boxProfile"], cells, assets, content)}});
  }
}

}  // namespace com::Vantrel
