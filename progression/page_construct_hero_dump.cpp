// The state dump's "heroPage" section, and the script's taps on a thumbnail.
#include "progression/page_construct_hero_dump.h"

#include "core/behaviours/change_image_click.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"
#include "progression/page_construct_hero.h"

namespace {

// A row shows the marked look while its picture has the row's front colour.
bool marked(const eng::GameObject& row, const ChangeImageClick& click) {
  // A row without a picture counts as unmarked. The colours are compared exactly, so a picture
  // caught part-way between two colours also reads as unmarked.
  const auto* picture = row.getComponent<eng::Picture>();
  return picture && picture->color() == click.colorFontButton;
}

// Null when the open tab's list reference is empty, so both callers test the result before walking
// the rows.
eng::GameObject* openContent(const PageConstructHero& page) {
  return (page.HeroTabOpen() ? page.contentHero : page.contentSkis).get();
}

}  // namespace

eng::Json DumpHeroPage() {
  const PageConstructHero* page = PageConstructHero::Current();
  if (!page || !page->gameObject().activeInHierarchy()) return nullptr;
  const bool heroes = page->HeroTabOpen();
  eng::Json rows = eng::Json::array(), highlighted = eng::Json::array();
  // Rows are read from the live children, not from the catalogue, so a list still being filled one
  // row a fixed step comes out shorter than its final length. Children without a ChangeImageClick
  // are passed over.
  if (const eng::GameObject* content = openContent(*page))
    for (int i = 0; i < content->childCount(); ++i) {
      const eng::GameObject& row = *content->child(i);
      if (const auto* click = row.getComponent<ChangeImageClick>()) {
        rows.push_back(click->codeObject);
        if (marked(row, *click)) highlighted.push_back(click->codeObject);
      }
    }
  const eng::Label* caption = (heroes ? page->textValueHero : page->textValueSkis).get();
  const eng::Label* note = (heroes ? page->textNoteHero : page->textNoteSkis).get();
  const eng::Picture* badge = (heroes ? page->iconHeroSale : page->iconSkisSale).get();
  // The badge picture can exist without being visible: a zero alpha or an empty sprite name both
  // count as no badge and give null.
  const bool badgeShown = badge && badge->color().a > 0.0f && !badge->spriteName().empty();
  // Caption, note, rows and badge belong to the open tab, while the two chosen codes are given for
  // both tabs. A null caption means the label is missing; a label without text gives an empty
  // string instead.
  return eng::Json{{"tab", heroes ? "heroes" : "boards"},
                   {"heroChoose", page->CodeHeroChoose()},
                   {"skisChoose", page->CodeSkisChoose()},
                   {"caption", caption ? eng::Json(caption->text()) : eng::Json(nullptr)},
                   {"captionError", heroes ? page->ShowErrorHero() : page->ShowErrorSkis()},
                   {"note", note ? eng::Json(note->text()) : eng::Json(nullptr)},
                   {"preview", page->ShownCode().empty() ? eng::Json(nullptr) : eng::Json(page->ShownCode())},
                   {"rows", rows},
                   {"highlighted", highlighted},
                   {"badge", badgeShown ? eng::Json(badge->spriteName()) : eng::Json(nullptr)}};
}

bool CallHeroPage(std::string_view operation, std::string_view argument, std::string& error) {
  if (operation != "row") {
    error = "heroPage has no operation " + std::string(operation) + "; it has row";
    return false;
  }
  PageConstructHero* page = PageConstructHero::Current();
  // A missing page, an inactive one and an empty list reference all end as null here and share one
  // error message.
  eng::GameObject* content = page && page->gameObject().activeInHierarchy() ? openContent(*page) : nullptr;
  if (!content) {
    error = "heroPage.row: the hero page is not open";
    return false;
  }
  for (int i = 0; i < content->childCount(); ++i)
    if (auto* click = content->child(i)->getComponent<ChangeImageClick>(); click && click->codeObject == argument) {
      // The first row with the code wins. The click is sent with the handler name of the open tab,
      // so it must match the list that openContent returned.
      click->ButtonClick(page->HeroTabOpen() ? "ButtonHeroClick" : "ButtonSkisClick");
      return true;
    }
  // The "(yet)" matters to scripts: rows arrive one a fixed step, so a code late in the list can
  // fail now and succeed a few steps later.
  error = "heroPage.row: no row \"" + std::string(argument) + "\" in the open tab (yet)";
  return false;
}
