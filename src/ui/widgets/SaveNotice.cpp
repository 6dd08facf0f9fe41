#include "ui/widgets/SaveNotice.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/store/KeyValueStore.h"

namespace com::Vantrel {

// A failure may come before this is made, as the first board's save does on a slow launch.
void SaveNotice::OnCreate() {
  engine::Store().FlushFailureChanged().Subscribe(*this, &SaveNotice::Tell);
  ShowLine(false);
  if (!engine::Store().flushFailure().empty()) Tell();
}

void SaveNotice::Tell() {
  const std::string& why = engine::Store().flushFailure();
  if (_references.text) _references.text->SetText(why.empty() ? "Progress is saved again." : why);
  ShowLine(true);
  const int shown = ++_shown;
  if (!why.empty()) return;
  CallAfter(_config.savedAgainSeconds, [this, shown] {
    if (shown == _shown) ShowLine(false);
  });
}

void SaveNotice::ShowLine(bool isShown) const {
  if (_references.line) _references.line->object().SetActive(isShown);
}

}  // namespace com::Vantrel
