#pragma once

#include "core/Engine.h"
#include "engine/input/Pointer.h"

namespace com::Vantrel {

/// Lets a drag on this object move a taller content up and down within it. The content hangs from its top edge.
class DragScroller final : public Component, public engine::DragListener {
 public:
  explicit DragScroller(Transform& content) : _content(content) {}

  void OnDrag(const engine::Pointer& pointer) override { ScrollBy(pointer.delta.y); }

 private:
  void OnLateUpdate() override { ScrollBy(0); }  // the content may have shrunk
  bool IsMoving() const override { return false; }

  void ScrollBy(float distance) {
    const float overhang = std::max(0.0f, _content->rect().size().y - transform().rect().size().y);
    _content->SetAnchoredPosition({0, std::clamp(_content->anchoredPosition().y + distance, 0.0f, overhang)});
  }

  Handle<Transform> _content;
};

}  // namespace com::Vantrel
