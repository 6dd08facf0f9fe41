/*
 * Quits before it compares the counts, so failures during quitting count too.
 */
#include "support/GameTest.h"

namespace support {

void GameTest::TearDown() {
  Quit();
  EXPECT_EQ(FailureCount(), expectedFailures) << "Errors: " << testing::PrintToString(log.errors);
}

}  // namespace support
