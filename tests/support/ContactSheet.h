#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "platform/render/Snapshot.h"

namespace support {

/// Many frames of the running game in one picture, in rows.
class ContactSheet final {
 public:
  ContactSheet(engine::Vec2i frameSize, int columns) : _frameSize(frameSize), _columns(columns) {}

  void AddFrame();
  /// Into build/screens/NAME.png.
  void Save(const std::string& name) const;

 private:
  engine::Vec2i _frameSize;
  int _columns;
  std::vector<platform::Snapshot> _frames;
};

}  // namespace support
