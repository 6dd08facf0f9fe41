/*
 * Copies position, size and rotation from a source in the late update, each under its own switch,
 * and does nothing without a source.
 */
#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

/// Copies another rectangle at the end of every frame.
class RectTransformConstraint final : public Component {
 public:
  // Read on every late update, so a switch can change at any time; turning one off leaves the last
  // copied value in place.
  struct Config {
    bool matchPosition = true;
    bool matchSize = true;
    bool matchRotation = true;
  };

  explicit RectTransformConstraint(Handle<Transform> source) : _source(source) {}

  Config& config() { return _config; }

 private:
  void OnLateUpdate() override {
    if (!_source) return;
    if (_config.matchPosition)
      transform().SetPosition(_source->position()).SetAnchoredPosition(_source->anchoredPosition());
    if (_config.matchSize) transform().SetSizeDelta(_source->sizeDelta());
    if (_config.matchRotation) transform().SetRotation(_source->rotation());
  }
  bool IsMoving() const override { return false; }  // it follows its source

  Handle<Transform> _source;
  Config _config;
};

}  // namespace com::Vantrel
