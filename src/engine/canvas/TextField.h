#pragma once

#include <string>

#include "engine/Fwd.h"
#include "engine/canvas/Control.h"
#include "engine/input/TypingListener.h"

namespace engine {

/// One line that the player types into after pressing it.
class TextField final : public Control, public TypingListener {
 public:
  explicit TextField(Handle<Text> display) : _display(display) {}

  const std::string& text() const { return _text; }
  void SetText(std::string text);

  void OnType(std::string_view text) override;
  void OnBackspace() override;

 private:
  Handle<Text> _display;
  std::string _text;
};

}  // namespace engine
