/*
 * Runs one macro over the main page's roots and then its dialogs, collecting the names of those
 * shown; without a current page the array stays empty.
 */
#include "core/hub/shown_dump.h"

#include "core/dialogs/dialog_open.h"
#include "core/pages/page_main_game.h"

eng::Json DumpShown() {
  eng::Json names = eng::Json::array();
  const PageMainGame* page = PageMainGame::Current();
  if (!page) return names;
#define VELLORAN_DUMP_SHOWN(field) \
  if (dialog_open::IsShown(page->field.get())) names.push_back(page->field->name());
  VELLORAN_PAGE_ROOTS(VELLORAN_DUMP_SHOWN)
  VELLORAN_PAGE_DIALOGS(VELLORAN_DUMP_SHOWN)
#undef VELLORAN_DUMP_SHOWN
  return names;
}
