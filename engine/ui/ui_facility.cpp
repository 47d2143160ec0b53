// The interface facility in every game: pointer dispatch and typed text at the start of each frame,
// the widget trees in the interface pass, and the script's `press` and `type`.
#include <memory>

#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_dispatch.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget_drawing.h"
#include "engine/ui/widget_root.h"
#include "engine/ui/widget_tree.h"

namespace eng {
namespace {

class UiSystem final : public System {
 public:
  void dispatchInput() override {
    Input& in = input();
    // What the keyboard typed goes to the field that has it.
    if (TextInput* field = TextInput::focused()) {
      for (int i = 0; i < in.erasedKeys(); ++i) field->eraseLast();
      if (!in.typedText().empty()) field->typeText(in.typedText());
    }
    // Frames without a touch cost nothing here.
    if (!in.pointerWentDown() && !pointer_.touching()) return;
    tree_.build(ui::deviceScreenSize());
    pointer_.run(in, tree_);
  }

 private:
  ui::WidgetTree tree_;
  ui::PointerDispatch pointer_;
};

// After the text facility, whose fonts labels resolve when they load.
const FacilityRegistration registerUi{"ui", 25, [](App& app) {
  app.addSystem(std::make_unique<UiSystem>());
  app.scriptHooks().press = [](std::string_view handler) { return pressButtonBoundTo(handler); };
  app.scriptHooks().type = [](std::string_view name, std::string_view text) { return typeIntoInputNamed(name, text); };
  addOverlayDrawer([](Canvas& canvas) { drawWidgets(canvas); });
}};

}  // namespace
}  // namespace eng
