/*
 * Builds the game on a dry host, runs the content rules over what it loaded and prints the
 * outcome. Errors that the host logged come first, then the faults of the rules, and the summary
 * only when both lists are empty. A load that throws an AssetError ends with that one message and
 * no review.
 */
#include "scene/assets/checks/CheckAssets.h"

#include "engine/DryHost.h"
#include "scene/Game.h"
#include "scene/assets/checks/ContentReview.h"
#include "services/LocalServices.h"

namespace com::Vantrel {
namespace {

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
  engine::DryHost host;
  LocalServices services;
  try {
    // The temporary Game lives until CheckGame has returned, so it outlasts the review made there.
    return CheckGame(Game(host.With(sprites), services, dataFolder), host.loggedErrors(), out);
  } catch (const AssetError& error) {
    out << error.what() << '\n';
    return false;
  }
}

}  // namespace com::Vantrel
