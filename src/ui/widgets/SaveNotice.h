#pragma once

#include "core/Engine.h"

namespace com::Vantrel {

/// A line over the board that tells the player, in the game's own window, when what they do cannot be saved and why,
/// and when it is saved again. It shows each cause once, as the store reports it, and stays while the cause lasts.
class SaveNotice final : public Component {
 public:
  struct Config {
    /// How long the word that saving works again stays.
    float savedAgainSeconds = 4;
  };

  struct References {
    /// The strip that the text lies on, shown only while there is something to tell.
    Handle<engine::Image> line;
    Handle<engine::Text> text;
  };

  Config& config() { return _config; }
  References& references() { return _references; }

 private:
  void OnCreate() override;
  void Tell();
  void ShowLine(bool isShown) const;

  Config _config;
  References _references;
  /// Counts the words shown, so that a word that is gone by the end of its time is not hidden again.
  int _shown = 0;
};

}  // namespace com::Vantrel
