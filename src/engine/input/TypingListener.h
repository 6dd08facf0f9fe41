#pragma once

#include <string_view>

namespace engine {

/// Hears the keyboard from a press on its object until another such listener is pressed.
class TypingListener {
 public:
  virtual void OnType(std::string_view text) = 0;
  virtual void OnBackspace() = 0;

 protected:
  ~TypingListener() = default;
};

}  // namespace engine
