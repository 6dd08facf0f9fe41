#pragma once

// How an owner prepares its parts for a level: `Reset` first, then dependencies and data, `Setup` last.

namespace com::Vantrel {

class IGameplayComponent {
 public:
  virtual void Setup() = 0;
  virtual void Reset() = 0;

 protected:
  ~IGameplayComponent() = default;
};

template <class Config, class SetupData, class CurrentData>
class IConfigurableGameplayComponent : public IGameplayComponent {
 public:
  virtual void SetConfig(const Config& config) = 0;
  virtual void SetSetupData(const SetupData& setupData) = 0;
  virtual CurrentData currentData() const = 0;

 protected:
  ~IConfigurableGameplayComponent() = default;
};

/// `Dependency` is the parameter's type: a reference to a component, or a const reference to a record.
template <class Dependency>
class IGameplayComponentSet {
 public:
  virtual void SetDependency(Dependency dependency) = 0;

 protected:
  ~IGameplayComponentSet() = default;
};

}  // namespace com::Vantrel
