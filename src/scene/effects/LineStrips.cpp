/*
 * Turns a tuning node into a configured line-clear effect. Every entry under "strips" becomes a
 * named template, and the default and the rows of "lineFxConfigs" then pick templates by name, so
 * the map must be full before the first lookup. The map lives only as long as the call, since
 * lookups return templates by value.
 */
#include "scene/effects/LineStrips.h"

#include <map>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "scene/assets/Amounts.h"
#include "scene/assets/Assets.h"
#include "scene/kit/Kit.h"
#include "ui/board/effects/BlockGridLineClearFx.h"
#include "ui/board/effects/BlockGridLineFxObject.h"

namespace com::Vantrel {
namespace {

using Strips = std::map<std::string, Template>;

/// The picture's soft rim lies outside the line's cells.
constexpr Vec2 kGlowMargin{-14};

// Only the number of chips differs between strips; the other settings are common to all.
engine::ParticleSystem::Settings Chips(const Kit& kit, int count) {
  return {.sprite = kit.assets().Picture("effects/chip"),
          .burst = count,
          .lifetime = {0.45f, 0.8f},
          .speed = {160, 420},
          .size = {26, 52},
          .spin = {-360, 360},
          .growth = 0.4f,
          .gravity = {0, -700}};
}

Template StripTemplate(const Kit& kit, const std::string& name, const AssetNode& tuning) {
  const auto config = tuning["fade"].As<BlockGridLineFxObject::Config>();
  // The config already holds the duration, so the result is dropped and only the check matters.
  ReadPositive(tuning["fade"]["fadeDuration"]);
  // The recipe can run after this call has ended, so it captures by value. The copied kit still
  // points to its assets, which must outlive the template. The chip settings are worked out now,
  // once, and not on each run.
  return Template(name, [kit, config, chips = Chips(kit, tuning["particles"].As<int>())](SceneObject& strip) {
    engine::Image& glow = kit.AddPicture(strip, "effects/strip");
    glow.transform().Stretch(kGlowMargin);
    auto& fx = strip.Add<BlockGridLineFxObject>();
    fx.config() = config;
    fx.references() = {.blocksParticle = strip.AddChild("Chips").Add<engine::ParticleSystem>(chips),
                       .canvasGroup = glow.object().Add<engine::CanvasGroup>(),
                       .image = glow,
                       .rectTransform = strip.transform()};
  });
}

Template Named(const Strips& strips, const AssetNode& name) {
  const auto found = strips.find(name.As<std::string>());
  // The dereference below relies on Fail not returning.
  if (found == strips.end()) name.Fail("is not one of the strips");
  return found->second;
}

BlockGridLineClearFx::LineFxConfig ReadRow(const Strips& strips, const AssetNode& row) {
  // The values are positional, so their order must follow the fields of LineFxConfig.
  return {Named(strips, row["fx"]), row["minLineCount"].As<int>(), row["maxLineCount"].As<int>(),
          row["delay"].As<float>()};
}

}  // namespace

BlockGridLineClearFx& AddLineStrips(SceneObject& parent, const Kit& kit, const AssetNode& tuning) {
  Strips strips;
  for (const auto& [name, strip] : tuning["strips"].Members()) strips[name] = StripTemplate(kit, name, strip);

  auto& fx = parent.AddChild("LineStrips").Add<BlockGridLineClearFx>();
  fx.config().defaultFx = Named(strips, tuning["defaultFx"]);
  fx.config().defaultDelay = tuning["defaultDelay"].As<float>();
  for (const AssetNode& row : tuning["lineFxConfigs"].Items()) {
    fx.config().lineFxConfigs.push_back(ReadRow(strips, row));
  }
  return fx;
}

}  // namespace com::Vantrel
