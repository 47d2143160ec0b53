/*
 * Builds the box section from the current page's getters and labels, and turns the text of a roll
 * command into the number for the next prize draw. The two halves share no state here: the dump
 * only reads, and the command passes its number to `mystery_box_prize` without needing an open
 * page.
 */
#include "progression/box_dump.h"

#include <charconv>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "progression/mystery_box_prize.h"
#include "progression/page_open_mystery_box.h"

namespace {

// Indexed by the prize kind, so the order must match the numbers `PrizeKind` returns.
constexpr const char* kKindNames[] = {"coins", "keys", "hoverboards", "headStarts", "scoreBoosters"};

// A label hidden by itself or by a parent gives null, so text left over in it is not reported as
// shown.
eng::Json shownText(const eng::Ref<eng::Label>& label) {
  return label && label->gameObject().activeInHierarchy() ? eng::Json(label->text()) : eng::Json(nullptr);
}

}  // namespace

eng::Json DumpBox() {
  const PageOpenMysteryBox* page = PageOpenMysteryBox::Current();
  if (!page || !page->gameObject().activeInHierarchy()) return nullptr;
  const int kind = page->PrizeKind();
  // A kind outside the name table counts as no prize, which makes both kind and amount null and
  // keeps the array index in range.
  const bool known = kind >= 0 && kind < int(std::size(kKindNames));
  return eng::Json{{"open", page->OpenDone()},
                   {"allowTap", page->AllowTap()},
                   {"kind", known ? eng::Json(kKindNames[kind]) : eng::Json(nullptr)},
                   {"amount", known ? eng::Json(page->PrizeAmount()) : eng::Json(nullptr)},
                   {"title", shownText(page->textTitleItem)},
                   {"note", shownText(page->textNoteItem)},
                   {"status", shownText(page->textStatus)},
                   {"left", Modules::totalMysteryBox}};
}

bool CallBox(std::string_view operation, std::string_view argument, std::string& error) {
  if (operation != "roll") {
    error = "box has no operation " + std::string(operation) + "; it has roll";
    return false;
  }
  int roll = -1;
  const auto [end, parseError] = std::from_chars(argument.data(), argument.data() + argument.size(), roll);
  // The whole argument must be the number: "42" passes, "42x" stops before the end, "" does not
  // parse and "100" is out of range. The next roll is set only after all these tests.
  if (parseError != std::errc() || end != argument.data() + argument.size() || roll < 0 || roll > 99) {
    error = "box.roll: \"" + std::string(argument) + "\" is not a roll from 0 to 99";
    return false;
  }
  mystery_box_prize::SetNextRoll(roll);
  return true;
}
