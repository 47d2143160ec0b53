/*
 * Lets scripts inspect and drive the recorder through the state dump. callRecorder() runs an
 * operation found by name and leaves its result in gAnswer, which dumpRecorder() reports. Both
 * read Recorder::Instance afresh each time, so they follow whichever recorder is current.
 */
#include "bridges/recorder_dump.h"

#include <array>
#include <utility>

#include "bridges/recorder.h"

namespace {

using Operation = bool (Recorder::*)();
// The size is written out, so a new operation must raise it too.
constexpr std::array<std::pair<std::string_view, Operation>, 7> kOperations{{
    {"StartRecord", &Recorder::StartRecord},
    {"StopRecord", &Recorder::StopRecord},
    {"PauseRecord", &Recorder::PauseRecord},
    {"ResumeRecord", &Recorder::ResumeRecord},
    {"TakeThumbnail", &Recorder::TakeThumbnail},
    {"PlayRecord", &Recorder::PlayRecord},
    {"ShareRecord", &Recorder::ShareRecord},
}};

// The answer of the last operation a script called; null before the first.
eng::Json gAnswer = nullptr;

eng::Json pathOrNull(const std::filesystem::path& file) {
  return file.empty() ? eng::Json(nullptr) : eng::Json(file.string());
}

eng::Json dumpRecorder() {
  const Recorder* recorder = Recorder::Instance;
  // Null means there is no recorder, while false means one that is not ready.
  return {{"isEnable", recorder ? eng::Json(recorder->isEnable) : eng::Json(nullptr)},
          {"isAvailableVideo", recorder ? eng::Json(recorder->isAvailableVideo) : eng::Json(nullptr)},
          {"state", std::string(eng::recordingStateName(eng::Recording::state()))},
          {"lastFile", pathOrNull(eng::Recording::lastFile())},
          {"thumbnail", pathOrNull(eng::Recording::lastThumbnail())},
          {"answer", gAnswer}};
}

bool callRecorder(std::string_view operation, std::string_view, std::string& error) {
  for (const auto& [name, method] : kOperations) {
    if (name != operation) continue;
    // Tested after the name matches, so a misspelt operation is reported as such even without a
    // recorder.
    if (!Recorder::Instance) {
      error = "there is no recorder in this scene";
      return false;
    }
    // True below means only that the operation ran: StartRecord on a recorder that is not ready
    // gives true with an answer of false.
    gAnswer = (Recorder::Instance->*method)();
    return true;
  }
  error = "the recorder has no operation " + std::string(operation);
  return false;
}

}  // namespace

void AddRecorderDump(eng::StateDump& dump) {
  gAnswer = nullptr;
  dump.addSection("recorder", dumpRecorder, {}, callRecorder);
}
