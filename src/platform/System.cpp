/*
 * Reads the system's clock as local time, and draws seeds from std::random_device.
 */
#include "platform/System.h"

#include <ctime>
#include <random>

namespace platform {

engine::LocalTime SystemCalendar::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // With an offset of 7200 seconds, 12:00 UTC becomes 14:00.
  return engine::LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
}

std::uint64_t FreshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace platform
