/*
 * Turns each checked layout into a template that builds a man-hole game: holes, draggable lids, a
 * drag manager and a note with the task. The manager is configured first, then the holes are
 * added, then the lids, which may point at holes, and last the note, which reads the manager's
 * config. Events drive the endings: the note leaves when the last hole is closed, and the set
 * fades when the boxes are all placed.
 */
#include "scene/mechanics/LidSets.h"

#include "engine/animation/AnimationStates.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "level/LevelMovesCounter.h"
#include "mechanics/manholes/ManHole.h"
#include "mechanics/manholes/ManHoleLidDragManager.h"
#include "scene/SceneLayers.h"
#include "scene/assets/Assets.h"
#include "scene/kit/Kit.h"
#include "scene/kit/Motions.h"
#include "scene/mechanics/LidSetLayout.h"
#include "ui/animation/RectTransformAnimator.h"

namespace com::Vantrel {
namespace {

using engine::Ease;

/// Off the centre, where a coloured hole or lid has its symbol.
constexpr Vec2 kSignPosition{68, 68};
/// A loose lid looks a little nearer than one that has sunk into its hole.
constexpr float kLooseLidScale = 1.1f;
constexpr Vec2 kInstructionPosition{0, -490};

// Layout positions count from the screen's centre, but the parents are centred on the play area at
// (0, 250). A disc at (100, 300) therefore goes to (100, 50).
SceneObject& AddDisc(SceneObject& parent, std::string name, const LidSetLayout::Disc& disc) {
  return AddGroup(parent, std::move(name), disc.position - LidSetLayout::kPlayArea.center(), LidSetLayout::kSize);
}

// The animator sits on the owner but scales the target, which can be a child; the owner keeps its
// own scale.
RectTransformAnimator& AddScaleAnimator(SceneObject& owner, Transform& target, float startScale) {
  auto& animator = owner.Add<RectTransformAnimator>();
  animator.references().targetRectTransform = target;
  animator.config() = {
      .scaleAnimationEnabled = true,
      .startScale = Vec3(startScale),
      .inScaleAnimation = {{0.25f, Ease::OutBounce}, Vec3(1)},
      .stayScaleAnimation = {{{0.6f, Ease::InOutSine}, Vec3(1)}, Vec3(0.18f)},
  };
  return animator;
}

SceneObject& AddDust(const Kit& kit, SceneObject& hole) {
  engine::Image& dust = kit.AddPicture(hole, "manholes/dust");
  PlayWhenShown(dust.object(), 0.7f, [&dust](float progress) {
    // The cloud grows from 0.75 to 1.25 of its size while it fades from opaque to clear.
    dust.transform().SetLocalScale(Vec3(0.75f + 0.5f * Evaluate(Ease::OutCubic, progress)));
    dust.color.a = 1 - Evaluate(Ease::InQuad, progress);
  });
  return dust.object();
}

ManHole& AddHole(const Kit& kit, SceneObject& parent, const LidSetLayout::Disc& layout, bool isColored) {
  SceneObject& object = AddDisc(parent, "ManHole", layout);
  PopInWhenShown(kit.AddPicture(object, layout.Picture("hole")).object());
  SceneObject& hazard = kit.AddPicture(object, "manholes/hazard", kSignPosition, Vec2(84)).object();
  // Works on the hazard sign alone, apart from the pop-in of the hole's picture.
  RectTransformAnimator& animator = AddScaleAnimator(object, hazard.transform(), 1);

  auto& hole = object.Add<ManHole>();
  hole.config() = {layout.manholeId, isColored};
  hole.references() = {hazard, animator, AddDust(kit, object)};
  return hole;
}

SceneObject& AddTick(const Kit& kit, SceneObject& lid) {
  SceneObject& tick = kit.AddPicture(lid, "manholes/fitted", kSignPosition, Vec2(76)).object();
  PopInWhenShown(tick);
  // Starts hidden, so the pop-in plays when the tick is activated.
  tick.SetActive(false);
  return tick;
}

ManHoleLid& AddLid(const Kit& kit, SceneObject& parent, const LidSetLayout::Lid& layout,
                   ManHoleLidDragManager& manager) {
  SceneObject& object = AddDisc(parent, "ManHoleLid", layout);
  // Two animations scale a lid: the pop-in drives this group and the scale animator drives the
  // picture inside it. On separate objects the two scales multiply; on one object they would
  // overwrite each other.
  SceneObject& look = AddGroup(object, "Look");
  PopInWhenShown(look);
  engine::Image& picture = kit.AddPicture(look, layout.Picture("lid"));
  picture.takesPointer = true;
  // Keeps the clear corners of the square picture from catching a drag.
  picture.alphaHitThreshold = 0.1f;

  auto& lid = object.Add<ManHoleLid>();
  lid.config() = {layout.manholeId, layout.lidType};
  lid.references() = {
      .canvasGroup = object.Add<engine::CanvasGroup>(),
      .DragManager = manager,
      .rectTransformAnimator = AddScaleAnimator(object, picture.transform(), kLooseLidScale),
      .manhole_lid_green = AddTick(kit, object),
  };
  if (layout.pointsAt != LidSetLayout::kNoHole) {
    // The manager's holes must already be filled in. The index is in range because the layout was
    // checked when it was read.
    lid.references().targetPosition = manager.references().manholes[layout.pointsAt]->transform();
  }
  return lid;
}

/// The next load hides the set at a stroke, so it has faded by the time the full truck has driven off it.
void FadeInAndOut(SceneObject& root) {
  auto& group = root.Add<engine::CanvasGroup>();
  auto& fades = PlayWhenShown(root, 0.2f, [&group](float progress) { group.alpha = progress; });
  // InCubic keeps the set visible for long: halfway, after 1 second, its alpha is still 1 - 0.125
  // = 0.875.
  fades.AddState({"Exit", 2, [&group](float progress) { group.alpha = 1 - Evaluate(Ease::InCubic, progress); }});
  // Without a moves counter in the scene the set still fades in, but nothing starts its exit.
  if (const auto* counter = engine::SceneRoot().FindBelow<LevelMovesCounter>()) {
    counter->events().OnAllBoxesPlaced.Subscribe(fades, [&fades] { fades.Play("Exit"); });
  }
}

/// In the dock, which is empty until the truck has come and is drawn over the lids.
void AddInstruction(const Kit& kit, SceneObject& root, ManHoleLidDragManager& manager) {
  SceneObject& note = AddGroup(root, "LidInstruction", kInstructionPosition - LidSetLayout::kPlayArea.center());
  note.Add<engine::Canvas>(sorting_order::kInFlight);
  kit.AddPicture(note, "ui/bubble", Vec2(0), Vec2(840, 220));
  kit.AddLabel(note, "Title", "Clear the way for the truck!", {0, 46}, {770, 80}, kit.Plain(60));
  const char* task =
      manager.config().isColoredManhole ? "Drag each lid onto its matching hole." : "Drag a lid onto every open hole.";
  kit.AddLabel(note, "Task", task, {0, -32}, {770, 60}, kit.Plain(44));

  auto& pops = PlayWhenShown(note, 0.4f, PopIn(note));
  // Runs the pop-in backwards, from full size at progress 0 to its start at 1. It has its own copy
  // of the motion.
  pops.AddState({"Exit", 0.3f, [popIn = PopIn(note)](float progress) { popIn(1 - progress); }});
  manager.events().onLidPlaced.Subscribe(pops, [&pops, &manager] {
    // Runs after each placed lid, so the note stays until no hole is left open.
    if (manager.AreAllHolesClosed()) pops.Play("Exit");
  });
}

void BuildLidSet(const Kit& kit, SceneObject& root, const LidSetLayout& layout) {
  // Makes the root 800 by 760 with its centre at (0, 250), the frame that the discs' positions are
  // converted to.
  root.transform().SetAnchoredPosition(LidSetLayout::kPlayArea.center()).SetSizeDelta(LidSetLayout::kPlayArea.size());
  FadeInAndOut(root);
  auto& manager = root.Add<ManHoleLidDragManager>();
  manager.config().isColoredManhole = layout.isColoredManhole;

  SceneObject& holes = AddFullScreen(root, "ManHoles");
  // The order of the layout is kept, since a lid's pointsAt is an index into this list.
  for (const auto& hole : layout.manholes) {
    manager.references().manholes.emplace_back(AddHole(kit, holes, hole, layout.isColoredManhole));
  }
  SceneObject& lids = AddFullScreen(root, "ManHoleLids");
  for (const auto& lid : layout.manholeLids) {
    manager.references().manholeLids.emplace_back(AddLid(kit, lids, lid, manager));
  }
  AddInstruction(kit, root, manager);
}

}  // namespace

std::map<std::string, Template> LoadLidSets(const Assets& assets) {
  std::map<std::string, Template> sets;
  for (const auto& [name, node] : assets.File("lid_sets.json").Members()) {
    // The layout is read and checked while the lambda is being made, so a bad set fails on loading
    // and not when its game is built. Kit and layout are held by value, as the template outlives
    // this loop.
    sets[name] = Template(name, [kit = Kit(assets), layout = ReadLidSetLayout(node, assets)](SceneObject& root) {
      BuildLidSet(kit, root, layout);
    });
  }
  return sets;
}

}  // namespace com::Vantrel
