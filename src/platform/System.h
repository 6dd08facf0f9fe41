#pragma once

#include <cstdint>

#include "engine/system/Calendar.h"

namespace platform {

class SystemCalendar final : public engine::Calendar {
 public:
  engine::LocalTime Now() const override;
};

/// A different one at every call.
std::uint64_t FreshSeed();

}  // namespace platform
