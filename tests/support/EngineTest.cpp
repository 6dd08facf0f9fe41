#include "support/EngineTest.h"

#include "core/bus/GlobalMessageSystem.h"

namespace support {

void EngineTest::TearDown() { ExpectContainedFailures(expectedFailures, log); }

void ExpectContainedFailures(int expected, const MemoryLog& log) {
  const auto& bus = com::Vantrel::Bus();
  EXPECT_EQ(engine::Runtime::Current().failureCount() + bus.failureCount(), expected)
      << "Errors: " << testing::PrintToString(log.errors) << "\nOn the bus: " << bus.lastFailure();
}

}  // namespace support
