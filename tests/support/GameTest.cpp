#include "support/GameTest.h"

#include "core/bus/GlobalMessageSystem.h"

namespace support {

void GameTest::TearDown() {
  const std::string lastOnTheBus = IsRunning() ? std::string(com::Vantrel::Bus().lastFailure()) : "";
  Quit();
  EXPECT_EQ(FailureCount(), expectedFailures)
      << "Errors: " << testing::PrintToString(log.errors) << "\nOn the bus: " << lastOnTheBus;
}

}  // namespace support
