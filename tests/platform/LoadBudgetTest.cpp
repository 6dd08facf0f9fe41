/*
 * Shows that LoadBudget weighs a load's expected time against what is left of the frame, yet lets
 * one larger than the whole budget in when it comes first after a refill.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/render/LoadBudget.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(LoadBudgetTest, ALoadThatDoesNotFitWaitsForAFrameInWhichItComesFirst) {
  LoadBudget budget(1h);
  budget.Charge([] {
    std::this_thread::sleep_for(1ms);
    return 0;
  });
  EXPECT_TRUE(budget.Admit(1min));
  EXPECT_FALSE(budget.Admit(2h));
  EXPECT_TRUE(budget.IsSpent()) << "or the frame would count as sharp and never be drawn again";

  budget.Refill();
  EXPECT_TRUE(budget.Admit(2h));
}

}  // namespace
}  // namespace platform
