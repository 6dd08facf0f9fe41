/*
 * Compares the engine's count of contained failures with the expected number; fewer fail the test
 * too.
 */
#include "support/EngineTest.h"

namespace support {

void EngineTest::TearDown() { ExpectContainedFailures(expectedFailures, log); }

void ExpectContainedFailures(int expected, const MemoryLog& log) {
  EXPECT_EQ(engine::Runtime::Current().failureCount(), expected) << "Errors: " << testing::PrintToString(log.errors);
}

}  // namespace support
