#pragma once

#include "level/resources/ResourceDBBase.h"

namespace com::Vantrel {

/// Keeps each amount as an integer in the key-value store, and flushes after every change.
class PrefsResourceDB final : public ResourceDBBase {
 public:
  void SaveResources(const Amounts& amounts) override;
  int LoadResource(std::string_view key) const override;
  void DeleteResource(std::string_view key) override;
  bool ResourceExists(std::string_view key) const override;
  /// Also deletes each type's numbered keys.
  void ClearAllResources() override;

  /// For working the store by hand.
  void ClearAllResourcesButton() { ClearAllResources(); }

 private:
  void OnCreate() override { Initialize(); }
};

}  // namespace com::Vantrel
