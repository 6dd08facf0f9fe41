#pragma once

#include <string>

#include "engine/base/Describe.h"
#include "engine/base/Math.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(Platform, Linux, Windows, MacOS)

struct AppInfo {
  std::string version;
  std::string buildId;
  std::string deviceId;
  Platform platform = Platform::Linux;
  Rect safeArea{Vec2(0), kScreenSize};
};

/// The application is paused while any of these holds.
enum class PauseReason { Background, Video };

namespace Application {

const AppInfo& Info();
void SetTargetFrameRate(int framesPerSecond);

/// Components hear `OnApplicationPause` when the first reason begins and when the last one ends.
void SetPaused(PauseReason reason, bool paused);
bool IsPaused();

}  // namespace Application
}  // namespace engine
