#pragma once

#include <exception>
#include <string_view>

/// The game's diagnostic chatter, switched off. What has to reach the log goes to `engine::Log`.
namespace com::Vantrel::CustomDebug {

inline void Log(std::string_view) {}
inline void LogWarning(std::string_view) {}
inline void LogError(std::string_view) {}
inline void LogException(const std::exception&) {}

}  // namespace com::Vantrel::CustomDebug
