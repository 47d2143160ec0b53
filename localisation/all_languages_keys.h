/*
 * Keeps the text keys as lists of X(...) calls, where X is a macro supplied by whoever expands the
 * list. VELLORAN_TEXT_KEYS joins the groups, and AllLanguages expands it to declare a member per
 * key, to fill that member in Load and to match its name in TextsNamed, so one entry here feeds
 * all three places. A key is used both as a C++ identifier and, through #key, as a string, so
 * renaming one changes the member and the name that TextsNamed accepts; code holding the old name
 * as a string still compiles but gets null.
 */
#pragma once
// Every text key of the language table with its English entry. Entries may hold line breaks and
// colour markup; the text component draws both.
//   X(key, "English")

#define VELLORAN_TEXTS_MENU(X)                                                                              \
  X(menuWaitMoment, "Wait a moment...")                                                                     \
  X(menuTapToPlay, "TAP TO PLAY")                                                                           \
  X(menuGetFree, "Get free Keys, Hoverboard")                                                               \
  X(menuOn, "On")                                                                                           \
  X(menuOff, "Off")                                                                                         \
  X(menuLow, "Low")                                                                                         \
  X(menuMedium, "Medium")                                                                                   \
  X(menuHigh, "High")                                                                                       \
  X(menuFriend, "Friend")                                                                                   \
  X(menuCountry, "Country")                                                                                 \
  X(menuApply, "APPLY")                                                                                     \
  X(menuCancel, "CANCEL")                                                                                   \
  X(menuUpVideo, "UPLOAD VIDEO")                                                                            \
  X(menuMissions, "MISSIONS")                                                                               \
  X(menuChallenge, "CHALLENGE")                                                                             \
  X(menuTitleMissions, "MISSIONS")                                                                          \
  X(menuTitleChallenge, "DAILY CHALLENGE")                                                                  \
  X(menuNoMissions, "No missions right now.\nCome back later!")                                             \
  X(menuNoChallenge, "No challenge right now.\nCome back later!")                                           \
  X(menuNoteMissions,                                                                                       \
    "While running, you will see different items on your way. Pick them up, if you collect the neccessary " \
    "number, you will be rewarded with the gift as shown above.")                                           \
  X(menuNoteChallenge,                                                                                      \
    "While running, you will see the alphabet shown on the road. Pick them up, if you collect the full "    \
    "letters in the word above, you will be rewarded with a random gift.")                                  \
  X(menuTopRun, "TOP RUN")                                                                                  \
  X(menuHero, "HEROES")                                                                                     \
  X(menuShop, "SHOP")                                                                                       \
  X(menuOnline, "ONLINE")                                                                                   \
  X(menuPlay, "PLAY")                                                                                       \
  X(menuGetHoverboard, "GET HOVERBOARD")                                                                    \
  X(menuGetKeys, "GET KEYS")                                                                                \
  X(menuShare, "SHARE")                                                                                     \
  X(menuButtonShare, "SHARE")                                                                               \
  X(menuNoteShare,                                                                                          \
    "Share this game with your friends on your Facebook page to unlock <color=green>Stela</color> for free.") \
  X(menuInvite, "INVITE")                                                                                   \
  X(menuButtonInvite, "INVITE")                                                                             \
  X(menuNoteInvite, "")                                                                                     \
  X(menuFindOpponents, "FINDING OPPONENTS...")                                                              \
  X(menuRate, "RATE")                                                                                       \
  X(menuButtonRate, "RATE NOW")                                                                             \
  X(menuNoteRate, "<color=green>Rate</color> and review.")                                                  \
  X(menuNoteHoverboard, "Click the button below to get free <color=green>HOVERBOARD</color>.")              \
  X(menuNoteKeys, "Click the button below to get free <color=orange>KEYS</color>.")                         \
  X(menuPleaseWait, "Please wait...")                                                                       \
  X(menuClickView, "CLICK TO VIEW")                                                                         \
  X(menuSetting, "SETTINGS")                                                                                \
  X(menuLanguage, "LANGUAGE")                                                                               \
  X(menuBGMusic, "BACKGROUND MUSIC")                                                                        \
  X(menuActionSound, "GAME SOUNDS")                                                                         \
  X(menuLevelEffect, "LEVEL OF EFFECTS")                                                                    \
  X(menuSkyEffect, "SKY EFFECTS")                                                                           \
  X(menuSensitivity, "SENSITIVITY")                                                                         \
  X(menuSpeedJump, "JUMP SPEED")                                                                            \
  X(menuCompititor, "COMPETITOR\n(Need to reset)")                                                          \
  X(menuCurvedWorld, "CURVED WORLD")                                                                        \
  X(menuPrivacyPolicy, "PRIVACY POLICY")                                                                    \
  X(menuQuitGame, "QUIT GAME")                                                                              \
  X(menuInforDetail, "")                                                                                    \
  X(menuInforStart, "I scored")                                                                             \
  X(menuInforEnd, "")                                                                                       \
  X(menuMessageInvite, "Come and run with me!")                                                             \
  X(menuTitleInvite, "INVITE FRIENDS")

// Colour tags are ordinary characters of a text here: they count towards its length, and code that
// cuts a text short could split one. playBonusContent is two adjacent literals that the compiler
// joins; the first ends in a space, without which the words would run together as "firsttime
// play". Its 5000 is part of the words and follows no number elsewhere in this list, so a change
// of the sum has to be made here too. The question mark in playWinXTimes is not one of the two
// markers, {gameName} and {coinBonusInvite}, that Load hands to Read.
#define VELLORAN_TEXTS_PLAY(X)                                                                             \
  X(playBonus, "BONUS")                                                                                    \
  X(playRoad, "ROAD")                                                                                      \
  X(playWinTop, "YOU")                                                                                     \
  X(playLoseTop, "YOU")                                                                                    \
  X(playWinDown, "WIN")                                                                                    \
  X(playLoseDown, "LOSE")                                                                                  \
  X(playYouWin, "YOU WIN")                                                                                 \
  X(playYouLose, "YOU LOSE")                                                                               \
  X(playCoins, "COINS")                                                                                    \
  X(playWinXTimes, "WIN ? TIMES")                                                                          \
  X(playBonusTitle, "FIRST RUN BONUS")                                                                     \
  X(playBonusButton, "OKAY")                                                                               \
  X(playBonusContent,                                                                                      \
    "You get <color=orange>5000</color> coins and unlock the <color=green>Outspace SL</color> for the first " \
    "time play.")                                                                                          \
  X(playHighScore, "HIGH SCORE")                                                                           \
  X(playSwipeLeft, "Swipe left")                                                                           \
  X(playSwipeRight, "Swipe right")                                                                         \
  X(playSwipeUp, "Swipe up to jump")                                                                       \
  X(playSwipeDown, "Swipe down to roll")                                                                   \
  X(playUseHoverboard, "Double tap to\nuse <color=lime>HOVERBOARD</color>")                                \
  X(playUseHoverbike, "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon")                \
  X(playBeginMove, "Gorgeous moves!\n<color=lime>Let's GO!</color>")                                       \
  X(playSaveMe, "Save me!")                                                                                \
  X(playSetting, "PAUSED")                                                                                 \
  X(playGoHome, "HOME")                                                                                    \
  X(playStartIn, "Resume in")                                                                              \
  X(playKeyNeed, "NEED KEYS:")

// Five keys in eleven languages make 55 strings for this group. TextsNamed("heroSelected") passes
// over the menu and play names, then returns the address of the member heroSelected, whose entry 0
// is the English one because listLangShort starts with EN. Choose a key by its words as well as
// its name: heroUnlocked reads "SELECT", and heroHoverboard is the plural where shopHoverboard is
// the singular. heroNotEnough and shopNotEnough have the same English words but are separate
// lists, so new wording has to be entered for both, and a language may word them differently.
#define VELLORAN_TEXTS_HERO(X)            \
  X(heroCharacters, "CHARACTERS")         \
  X(heroHoverboard, "HOVERBOARDS")        \
  X(heroNotEnough, "Not enough coins!")   \
  X(heroSelected, "SELECTED")             \
  X(heroUnlocked, "SELECT")

// The groups all become members of one class, so a key must be unique across every group and not
// just within its own; the prefixes keep menuCountry and topTopCountry apart. Those two also
// differ in their words, "Country" and "COUNTRY", since capitals are written into each entry.
// topNoteGetStart and topNoteGetEnd are two pieces of a sentence with no space at the ends that
// meet. Code that puts a number between them has to add the spaces itself: 100 joined directly
// would give "GET100COINS IMMEDIATELY".
#define VELLORAN_TEXTS_TOP(X)                     \
  X(topScore, "SCORE")                            \
  X(topNoName, "No name")                         \
  X(topDoubleCoin, "DOUBLE COINS")                \
  X(topLoading, "Loading")                        \
  X(topTopFriend, "FRIENDS")                      \
  X(topTopCountry, "COUNTRY")                     \
  X(topTopWorld, "WORLD")                         \
  X(topTopMultiplayer, "ONLINE")                  \
  X(topLoginFacebook, "LOG IN WITH FACEBOOK")     \
  X(topNoteGetStart, "GET")                       \
  X(topNoteGetEnd, "COINS IMMEDIATELY")

// Do not build a detail key from an item key, because the capitals differ: shopChestBox goes with
// shopDetailChestbox and shopHeadStart with shopDetailHeadstart, so
// TextsNamed("shopDetailChestBox") returns null, although the same trick works for shopHoverboard.
// Commas inside the quotes, as in shopDetailChestbox, do not split the arguments of X, but one
// outside them would. shop2xMultiplier is a valid member name only because the prefix comes before
// the digit. shopStartPurchase can be followed by shopEndCoinPurchase or shopEndKeysPurchase; the
// full stop belongs to the ending, and neither piece has a space where they meet.
#define VELLORAN_TEXTS_SHOP(X)                                                                                  \
  X(shopButtonBuy, "BUY")                                                                                       \
  X(shopBuyItem, "BUY ITEMS")                                                                                   \
  X(shopUpgrades, "UPGRADES")                                                                                   \
  X(shopBuyCoin, "BUY COINS")                                                                                   \
  X(shopBuyKey, "BUY KEYS")                                                                                     \
  X(shopSingleUse, "SINGLE USE")                                                                                \
  X(shopTotal, "TOTAL:")                                                                                        \
  X(shopUseRight, "USE RIGHT NOW")                                                                              \
  X(shopNotEnough, "Not enough coins!")                                                                         \
  X(shopMaxLevel, "MAX LEVEL")                                                                                  \
  X(shopMaxNumber, "MAX")                                                                                       \
  X(shopStartPurchase, "You bought")                                                                            \
  X(shopEndCoinPurchase, "coins.")                                                                              \
  X(shopEndKeysPurchase, "keys.")                                                                               \
  X(shopHoverboard, "HOVERBOARD")                                                                               \
  X(shopChestBox, "MYSTERY BOX")                                                                                \
  X(shopHeadStart, "HEADSTART")                                                                                 \
  X(shopScoreBooster, "SCORE BOOSTER")                                                                          \
  X(shopJetpack, "JETPACK")                                                                                     \
  X(shopSneaker, "SUPER SNEAKERS")                                                                              \
  X(shopCoinMagnet, "COIN MAGNET")                                                                              \
  X(shop2xMultiplier, "2X MULTIPLIER")                                                                          \
  X(shopHoverbike, "HOVERBIKE")                                                                                 \
  X(shopDetailUpgrades, "Each level makes the power-up last longer.")                                           \
  X(shopDetailHoverboard, "If you hit an object while riding a hoverboard, your run won't end.")                \
  X(shopDetailChestbox,                                                                                         \
    "It is a mystery gift box, with ramdom prizes inside, such as, coins, keys, hoverboards and more.")         \
  X(shopDetailHeadstart, "Start your run flying on a hoverbike.")                                               \
  X(shopDetailScoreBooster, "Raises your score multiplier for the next run.")

// The last entry, notifiContent, has no backslash, and that is what ends the macro. To add a key
// below it, give that line a backslash first, or the new X(...) falls outside the macro and is
// compiled as ordinary code. A backslash left on the final entry would pull the next line into the
// macro, which does no harm only while that line is blank. Do not put a // comment between
// entries: lines are joined before comments are removed, so it would swallow the rest of the
// group. Keys here begin with either other or notifi, so the prefix does not name the group.
#define VELLORAN_TEXTS_OTHER(X)                                                       \
  X(otherNewHighScore, "NEW HIGH SCORE")                                              \
  X(otherTapContinue, "Tap to continue")                                              \
  X(otherTapOpen, "Tap to open")                                                      \
  X(otherGuestProfile, "GUEST PROFILE: your own is open in another copy of the game") \
  X(notifiTitle, "")                                                                  \
  X(notifiContent, "You can be the best! Hurry back and put your skills at test!")

// A new group takes effect only once it is listed here; until then its keys get no member and
// TextsNamed does not know them. X is passed on by name and expands only when a group writes it
// with parentheses, so it must be defined where the list is used, not here. Nothing separates the
// entries, so X has to expand to something complete: a declaration or assignment with its own
// semicolon, or a whole if statement. The order of the groups sets the order of declaration and
// comparison, but does not change which list a name finds, since the keys are unique.
#define VELLORAN_TEXT_KEYS(X) \
  VELLORAN_TEXTS_MENU(X)      \
  VELLORAN_TEXTS_PLAY(X)      \
  VELLORAN_TEXTS_HERO(X)      \
  VELLORAN_TEXTS_TOP(X)       \
  VELLORAN_TEXTS_SHOP(X)      \
  VELLORAN_TEXTS_OTHER(X)
