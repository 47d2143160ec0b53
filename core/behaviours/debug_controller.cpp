/*
 * Keeps a rolling text in one label. awake() either hides the object or shares the label through
 * Modules::textDebug, start() sets up the repeating calls, ShowFPS() appends a line and
 * ClearText() trims. Between two trims the text may grow past the limit.
 */
#include "core/behaviours/debug_controller.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/behaviours/dev_aids.h"
#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

ENG_REGISTER(DebugController) {
  c.field("textDebug", &DebugController::textDebug)
      .field("checkFPS", &DebugController::checkFPS)
      .method("ShowFPS", &DebugController::ShowFPS)
      .method("ClearText", &DebugController::ClearText);
}

void DebugController::awake() {
  if (!DevAidsShown()) {
    gameObject().setActive(false);
    return;
  }
  if (!textDebug)
    eng::log::error("DebugController on '{}': no textDebug label to write on", eng::objectPath(&gameObject()));
  Modules::textDebug = textDebug;
}

void DebugController::start() {
  if (!textDebug) return;
  if (checkFPS) invokeRepeating("ShowFPS", 1.0f, 1.0f);
  invokeRepeating("ClearText", 3.0f, 3.0f);
}

void DebugController::ShowFPS() {
  if (!textDebug) return;
  const float frame = eng::Time::smoothDeltaTime();
  // Guards the division below; a frame time of 0.02 shows as 50.0.
  if (frame <= 0.0f) return;
  textDebug->setText(textDebug->text() + fmt::format("\nFPS:{:.1f}", 1.0f / frame));
}

void DebugController::ClearText() {
  if (!textDebug) return;
  // The lines are views into the label's own string, so the kept text is built in a separate
  // string before setText() replaces it.
  const std::string& text = textDebug->text();
  std::vector<std::string_view> lines;
  for (std::size_t begin = 0;;) {
    const std::size_t end = text.find('\n', begin);
    const std::size_t length = end == std::string::npos ? std::string::npos : end - begin;
    lines.emplace_back(std::string_view(text).substr(begin, length));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  if (int(lines.size()) <= keptLines) return;
  const std::size_t first = lines.size() - keptLines;
  std::string kept;
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (i > first) kept += '\n';
    kept += lines[i];
  }
  textDebug->setText(kept);
}
