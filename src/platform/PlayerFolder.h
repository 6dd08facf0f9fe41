#pragma once

#include <string_view>

/// The names of what the game keeps in the player's folder, each written here alone. What is made from one of them,
/// such as a backup, a file set aside or the fresh file of a write, is named by the owner that makes it.
namespace platform::PlayerFolder {

inline constexpr std::string_view kSave = "save.json";
inline constexpr std::string_view kLog = "snugload.log";
inline constexpr std::string_view kDeviceId = "device-id";
inline constexpr std::string_view kLock = "snugload.lock";

}  // namespace platform::PlayerFolder
