#pragma once

#include <gmock/gmock.h>

#include "support/HeadlessGame.h"

namespace support {

/// The real game, once the test has called `Launch`. The test fails on any contained failure that it does not expect.
class GameTest : public testing::Test, public HeadlessGame {
 protected:
  void TearDown() override;

  int expectedFailures = 0;
};

}  // namespace support
