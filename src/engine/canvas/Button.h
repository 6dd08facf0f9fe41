/*
 * Hands out its click event as const, so other code can subscribe while only the button raises it.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/Control.h"

namespace engine {

class Button final : public Control {
 public:
  const Event<>& onClick() const { return _onClick; }
  void RemoveAllListeners() { _onClick.Clear(); }

  void OnClick(const Pointer& pointer) override;

 private:
  Event<> _onClick;
};

}  // namespace engine
