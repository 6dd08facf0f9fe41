#pragma once

#include "scene/assets/checks/ContentReview.h"

// The rules of the content, by topic. docs/extending.md lists them.

namespace com::Vantrel {

/// The place of a fault that no single level has.
inline constexpr std::string_view kAllLevels = "levels/";

void CheckProgression(ContentReview& review);
void CheckBeds(ContentReview& review);
void CheckBoxes(ContentReview& review);
void CheckTrays(ContentReview& review);
void CheckEarthquakes(ContentReview& review);
void CheckManHoles(ContentReview& review, const Assets& assets);

}  // namespace com::Vantrel
