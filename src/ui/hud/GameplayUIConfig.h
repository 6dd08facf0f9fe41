#pragma once

#include "engine/base/Describe.h"

namespace com::Vantrel {

/// `GameplayUIPresentation::Config`, for those who only carry it.
struct GameplayUIConfig {
  int animationTriggerTime = 0;
  int colorChangeTriggerTime = 0;
};
BOOST_DESCRIBE_STRUCT(GameplayUIConfig, (), (animationTriggerTime, colorChangeTriggerTime))

}  // namespace com::Vantrel
