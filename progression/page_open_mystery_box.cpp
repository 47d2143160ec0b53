/*
 * Runs the opening of mystery boxes as a small state machine driven by taps and timed calls.
 * CallStart lays out a closed box, and the first accepted TapScene starts the opening and
 * schedules the removal of the box, the prize and the return of taps. CreateItemBonus draws,
 * grants and shows the prize, takes one box off the count and sets openDone, which makes the next
 * accepted tap move on. Two flags carry the state: allowTap says whether a tap counts, openDone
 * what it means. Balances and the box count live in Modules, and the page only displays them.
 */
#include "progression/page_open_mystery_box.h"

#include <cmath>

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "core/hub/reward_grant.h"
#include "core/pages/page_achievement.h"
#include "engine/anim/animator.h"
#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/random.h"
#include "progression/mystery_box_prize.h"
#include "progression/page_shop_items.h"

ENG_REGISTER(ItemBonusInformation) {
  c.field("codeItem", &ItemBonusInformation::codeItem)
      .field("indexInfo", &ItemBonusInformation::indexInfo)
      .field("valueItem", &ItemBonusInformation::valueItem);
}

ENG_REGISTER(PageOpenMysteryBox) {
  using P = PageOpenMysteryBox;
  c.field("listItemBonus", &P::listItemBonus)
      .field("containItemBonus", &P::containItemBonus)
      .field("mysteryBox", &P::mysteryBox)
      .field("effectExplosion", &P::effectExplosion)
      .field("effectAura", &P::effectAura)
      .field("textKey", &P::textKey)
      .field("textCoin", &P::textCoin)
      .field("textBox", &P::textBox)
      .field("textStatus", &P::textStatus)
      .field("textTitleItem", &P::textTitleItem)
      .field("textNoteItem", &P::textNoteItem)
      .field("timeCreateItem", &P::timeCreateItem);
  // TapScene hands three of these names to invoke as strings, so a renamed method has to be
  // changed in both places.
  c.method("CallStart", &P::CallStart)
      .method("TapScene", &P::TapScene)
      .method("CreateItemBonus", &P::CreateItemBonus)
      .method("AllowClickTap", &P::AllowClickTap)
      .method("DestroyBox", &P::DestroyBox);
}

namespace {

constexpr float kBoxGoneSeconds = 0.4f;
// Must stay longer than timeCreateItem. If taps came back before the prize set openDone, the next
// one would start the same opening again and schedule a second prize.
constexpr float kTapLockSeconds = 1.0f;

PageOpenMysteryBox* current = nullptr;

void write(const eng::Ref<eng::Label>& label, long long value) {
  if (label) label->setText(std::to_string(value));
}

void trigger(eng::GameObject* object, const char* name) {
  if (auto* animator = object ? object->getComponent<eng::Animator>() : nullptr) animator->setTrigger(name);
}

// Clearing the reference makes a repeated call harmless: the timed DestroyBox, CallStart and leave
// can each be asked to remove the same box.
void destroy(eng::Ref<eng::GameObject>& object) {
  if (object) object->world().destroy(object.get());
  object = nullptr;
}

// Clones a template under a parent, at the template's own local placement.
eng::GameObject* cloneUnder(const eng::Template& original, eng::GameObject* parent) {
  // Gives null for an empty template or a missing parent; trigger and destroy both accept that.
  return original && parent ? parent->world().instantiateLocal(*original.root, parent) : nullptr;
}

const std::string& textAt(const std::vector<AllLanguages::Texts>& list, int index) {
  // Static, because the function returns a reference that has to outlive the call when the index
  // is out of range.
  static const std::string none;
  return index >= 0 && index < int(list.size()) ? language_labels::TextOf(list[std::size_t(index)]) : none;
}

}  // namespace

PageOpenMysteryBox* PageOpenMysteryBox::Current() { return current; }
void PageOpenMysteryBox::awake() { current = this; }
void PageOpenMysteryBox::onDestroy() {
  // Checked so that an old page destroyed late does not clear the pointer of a newer one that has
  // already awoken.
  if (current == this) current = nullptr;
}

void PageOpenMysteryBox::updateCounters() {
  write(textKey, Modules::totalKey);
  write(textCoin, Modules::totalCoin);
  write(textBox, Modules::totalMysteryBox);
}

// Serves both the first box and each following one, so it resets the flags and the shown prize and
// removes whatever the previous box left behind. It does not look at the box count; TapScene does
// that before calling it for another box.
void PageOpenMysteryBox::CallStart() {
  AllLanguages::EnsureBuilt();
  openDone = false;
  allowTap = true;
  prizeKind_ = -1;
  prizeAmount_ = 0;
  updateCounters();
  destroy(mysteryBoxUse);
  destroy(effectAuraUse);
  destroy(itemBonus);
  eng::GameObject* page = Modules::containOpenBox.get();
  mysteryBoxUse = cloneUnder(mysteryBox, page);
  effectAuraUse = cloneUnder(effectAura, page);
  if (textTitleItem) textTitleItem->gameObject().setActive(false);
  if (textNoteItem) textNoteItem->gameObject().setActive(false);
  language_labels::SetText(textStatus.get(), AllLanguages::otherTapOpen, language_labels::FontList::A);
}

void PageOpenMysteryBox::TapScene() {
  if (!allowTap) return;
  if (!openDone) {
    // Locked before anything is scheduled, so a quick second tap cannot queue another prize.
    allowTap = false;
    Modules::PlayAudioClipFree(Modules::audioOpenBox, false);
    trigger(mysteryBoxUse.get(), "TriOpen");
    invoke("DestroyBox", kBoxGoneSeconds);
    cloneUnder(effectExplosion, Modules::containOpenBox.get());
    // With the default of 0.5 the order after the tap is: box gone at 0.4 s, prize at 0.5 s, taps
    // accepted again at 1 s.
    invoke("CreateItemBonus", timeCreateItem);
    invoke("AllowClickTap", kTapLockSeconds);
    return;
  }
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // CreateItemBonus has already taken the opened box off, so this is the number left. Starting
  // with 2 boxes, the first leaves 1 and the page starts over; the second leaves 0 and the page
  // closes.
  if (Modules::totalMysteryBox >= 1) return CallStart();
  leave();
}

void PageOpenMysteryBox::leave() {
  destroy(mysteryBoxUse);
  destroy(effectAuraUse);
  destroy(itemBonus);
  // The shop needs both the name and its container; if either is missing, the results page is
  // tried instead.
  if (Modules::nextPageOpenBox == "ShopItems" && Modules::containShopItem) {
    Modules::containShopItem->setActive(true);
    if (PageShopItems* shop = PageShopItems::Current()) shop->CallStart();
  } else if (Modules::containAchievement) {
    Modules::containAchievement->setActive(true);
    if (auto* results = Modules::containAchievement->getComponentInChildren<PageAchievement>()) results->CallStart();
  }
  if (Modules::containOpenBox) Modules::containOpenBox->setActive(false);
}

void PageOpenMysteryBox::DestroyBox() { destroy(mysteryBoxUse); }
void PageOpenMysteryBox::AllowClickTap() { allowTap = true; }

void PageOpenMysteryBox::CreateItemBonus() {
  trigger(effectAuraUse.get(), "TriOpen");
  const int kind = mystery_box_prize::DrawKind(eng::random());
  static const eng::Template none;
  // A drawn kind past the end of the list gives an empty template. No prize is cloned then, and
  // the amount range falls back to 0 to 0.
  const eng::Template& prize = kind < int(listItemBonus.size()) ? listItemBonus[std::size_t(kind)] : none;
  const auto* info = prize ? prize.root->getComponent<ItemBonusInformation>() : nullptr;
  destroy(itemBonus);
  itemBonus = cloneUnder(prize, containItemBonus.get());
  trigger(containItemBonus.get(), "TriOpen");

  const glm::vec2 range = info ? info->valueItem : glm::vec2(0.0f);
  // The draw is rounded to the nearest whole number, not cut off: from a range of 1 to 3, a draw
  // of 2.6 gives 3.
  const int drawn = int(std::nearbyint(eng::random().range(range.x, range.y)));
  {
    // The prize and the end of a paid box's claim reach the profile together.
    eng::Prefs::CommitTogether together(eng::prefs());
    // The amount shown is what Grant reports, not what was drawn, and 0 when it reports nothing.
    prizeAmount_ = reward_grant::Grant(info ? info->codeItem : kind, drawn).value_or(0);
    if (Modules::pricePaidBox > 0) {
      Modules::pricePaidBox = 0;
      Modules::SavePaidBox();
    }
  }
  prizeKind_ = info ? info->codeItem : kind;
  updateCounters();

  using language_labels::FontList;
  // Only these three kinds get an "x" after the amount: 3 hoverboards read "3x" and the name, 500
  // coins read "500" and the name.
  const bool counted = prizeKind_ == reward_grant::hoverboards || prizeKind_ == reward_grant::headStarts ||
                       prizeKind_ == reward_grant::scoreBoosters;
  const int indexInfo = info ? info->indexInfo : kind;
  if (eng::Label* title = textTitleItem.get()) {
    language_labels::SetFont(title, FontList::A);
    title->setText(std::to_string(prizeAmount_) + (counted ? "x" : "") + " " +
                   textAt(AllLanguages::otherNameItemBonus, indexInfo));
    title->gameObject().setActive(true);
  }
  if (eng::Label* note = textNoteItem.get()) {
    language_labels::SetFont(note, FontList::B);
    note->setText(textAt(AllLanguages::otherInfoItemBonus, indexInfo));
    note->gameObject().setActive(true);
  }
  // Never goes below 0, even if the page was opened with none. The label is written again because
  // updateCounters ran before the count changed.
  Modules::totalMysteryBox = std::max(Modules::totalMysteryBox - 1, 0);
  write(textBox, Modules::totalMysteryBox);
  language_labels::SetText(textStatus.get(), AllLanguages::otherTapContinue, FontList::A);
  openDone = true;
}

void PageOpenMysteryBox::update() {
  // The back key taps, every frame it goes down.
  if (eng::input().keyWentDown(eng::Key::back)) TapScene();
}
