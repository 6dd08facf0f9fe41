#include "scene/assets/checks/CheckAssets.h"

#include "engine/draw/Font.h"
#include "engine/store/KeyValueStore.h"
#include "engine/system/Audio.h"
#include "engine/system/Calendar.h"
#include "scene/Game.h"
#include "scene/assets/checks/ContentReview.h"
#include "services/LocalServices.h"

namespace com::Vantrel {
namespace {

/// Lets a scene be built with nothing around it, and keeps the errors that it logs.
struct DryDock final : engine::LogSink, engine::Calendar, engine::FeedbackDevice, engine::Font {
  engine::Host HostWith(const engine::SpriteLibrary& sprites) { return {store, *this, *this, *this, *this, sprites}; }

  void Write(engine::LogLevel level, std::string_view line) override {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  }
  engine::LocalTime Now() const override { return {}; }
  void Play(const engine::Sound&, float, const void*) override {}
  void Stop(const void*) override {}
  void Rumble() override {}
  float Advance(char32_t, char32_t) const override { return 1; }
  float CapHeight() const override { return 1; }

  engine::KeyValueStore store;
  std::vector<std::string> errors;
};

void WriteSummary(const ContentReview& review, std::ostream& out) {
  out << fmt::format("{} main levels, {} boards, {} shapes and {} lid sets are in order.\n",
                     review.content().catalogue->levels.size(), review.boards().size(), review.content().shapes.size(),
                     review.content().lidSets.size());
}

bool CheckGame(const Game& game, const std::vector<std::string>& loggedErrors, std::ostream& out) {
  const ContentReview review = ReviewContent(game.content(), game.assets());
  for (const std::string& error : loggedErrors) out << error << '\n';
  for (const std::string& fault : review.faults()) out << fault << '\n';
  const bool isSound = loggedErrors.empty() && review.faults().empty();
  if (isSound) WriteSummary(review, out);
  return isSound;
}

}  // namespace

bool CheckAssets(const std::filesystem::path& dataFolder, const engine::SpriteLibrary& sprites, std::ostream& out) {
  DryDock dock;
  LocalServices services;
  try {
    return CheckGame(Game(dock.HostWith(sprites), services, dataFolder), dock.errors, out);
  } catch (const AssetError& error) {
    out << error.what() << '\n';
    return false;
  }
}

}  // namespace com::Vantrel
