#pragma once

// How the board controller prepares its parts for a level: `Reset` first, then the dependencies, `Setup` last.

namespace com::Vantrel {

class BlocksGridValidator;
struct BlocksGridData;

class IBlockGridComponent {
 public:
  virtual void Setup() = 0;
  virtual void Reset() = 0;

 protected:
  ~IBlockGridComponent() = default;
};

/// `Dependency` is the parameter's type: a reference to a component, or the shared pointer to an asset.
template <class Dependency>
class IBlockGridComponentSet {
 public:
  virtual void SetDependency(Dependency dependency) = 0;

 protected:
  ~IBlockGridComponentSet() = default;
};

/// A part that remembers something on the controller's behalf.
template <class Info>
class IBlockGridComponentSettable : public virtual IBlockGridComponent {
 public:
  virtual void SetInfo(Info info) = 0;
  virtual Info GetInfo() const = 0;

 protected:
  ~IBlockGridComponentSettable() = default;
};

/// A part that gathers input, which the controller reads and clears once a frame.
template <class InputData>
class IBlockGridComponentInputConsumeable : public virtual IBlockGridComponent {
 public:
  virtual InputData ConsumeInput() const = 0;
  virtual void ClearInput() = 0;

 protected:
  ~IBlockGridComponentInputConsumeable() = default;
};

class IBlockGridComponentWithValidator {
 public:
  virtual void Setup(const BlocksGridData& level, BlocksGridValidator& validator) = 0;
  virtual void Reset() = 0;

 protected:
  ~IBlockGridComponentWithValidator() = default;
};

}  // namespace com::Vantrel
