#pragma once
// The key names of the language table; the entries live in content/languages/XX.json, one file per
// language, keyed by these names.
//   X(key)

#define VELLORAN_TEXTS_MENU(X) \
  X(menuWaitMoment)            \
  X(menuTapToPlay)             \
  X(menuGetFree)               \
  X(menuOn)                    \
  X(menuOff)                   \
  X(menuLow)                   \
  X(menuMedium)                \
  X(menuHigh)                  \
  X(menuFriend)                \
  X(menuCountry)               \
  X(menuApply)                 \
  X(menuCancel)                \
  X(menuUpVideo)               \
  X(menuMissions)              \
  X(menuChallenge)             \
  X(menuTitleMissions)         \
  X(menuTitleChallenge)        \
  X(menuNoMissions)            \
  X(menuNoChallenge)           \
  X(menuNoteMissions)          \
  X(menuNoteChallenge)         \
  X(menuTopRun)                \
  X(menuHero)                  \
  X(menuShop)                  \
  X(menuOnline)                \
  X(menuPlay)                  \
  X(menuGetHoverboard)         \
  X(menuGetKeys)               \
  X(menuShare)                 \
  X(menuButtonShare)           \
  X(menuNoteShare)             \
  X(menuInvite)                \
  X(menuButtonInvite)          \
  X(menuNoteInvite)            \
  X(menuFindOpponents)         \
  X(menuRate)                  \
  X(menuButtonRate)            \
  X(menuNoteRate)              \
  X(menuNoteHoverboard)        \
  X(menuNoteKeys)              \
  X(menuPleaseWait)            \
  X(menuClickView)             \
  X(menuSetting)               \
  X(menuLanguage)              \
  X(menuBGMusic)               \
  X(menuActionSound)           \
  X(menuLevelEffect)           \
  X(menuSkyEffect)             \
  X(menuSensitivity)           \
  X(menuSpeedJump)             \
  X(menuCompititor)            \
  X(menuCurvedWorld)           \
  X(menuPrivacyPolicy)         \
  X(menuQuitGame)              \
  X(menuInforDetail)           \
  X(menuInforStart)            \
  X(menuInforEnd)              \
  X(menuMessageInvite)         \
  X(menuTitleInvite)

#define VELLORAN_TEXTS_PLAY(X) \
  X(playBonus)                 \
  X(playRoad)                  \
  X(playWinTop)                \
  X(playLoseTop)               \
  X(playWinDown)               \
  X(playLoseDown)              \
  X(playYouWin)                \
  X(playYouLose)               \
  X(playCoins)                 \
  X(playWinXTimes)             \
  X(playBonusTitle)            \
  X(playBonusButton)           \
  X(playBonusContent)          \
  X(playHighScore)             \
  X(playSwipeLeft)             \
  X(playSwipeRight)            \
  X(playSwipeUp)               \
  X(playSwipeDown)             \
  X(playUseHoverboard)         \
  X(playUseHoverbike)          \
  X(playBeginMove)             \
  X(playSaveMe)                \
  X(playSetting)               \
  X(playGoHome)                \
  X(playStartIn)               \
  X(playKeyNeed)

#define VELLORAN_TEXTS_HERO(X) \
  X(heroCharacters)            \
  X(heroHoverboard)            \
  X(heroNotEnough)             \
  X(heroSelected)              \
  X(heroUnlocked)

#define VELLORAN_TEXTS_TOP(X) \
  X(topScore)                 \
  X(topNoName)                \
  X(topDoubleCoin)            \
  X(topLoading)               \
  X(topTopFriend)             \
  X(topTopCountry)            \
  X(topTopWorld)              \
  X(topTopMultiplayer)        \
  X(topLoginFacebook)         \
  X(topNoteGetStart)          \
  X(topNoteGetEnd)

#define VELLORAN_TEXTS_SHOP(X) \
  X(shopButtonBuy)             \
  X(shopBuyItem)               \
  X(shopUpgrades)              \
  X(shopBuyCoin)               \
  X(shopBuyKey)                \
  X(shopSingleUse)             \
  X(shopTotal)                 \
  X(shopUseRight)              \
  X(shopNotEnough)             \
  X(shopMaxLevel)              \
  X(shopMaxNumber)             \
  X(shopStartPurchase)         \
  X(shopEndCoinPurchase)       \
  X(shopEndKeysPurchase)       \
  X(shopHoverboard)            \
  X(shopChestBox)              \
  X(shopHeadStart)             \
  X(shopScoreBooster)          \
  X(shopJetpack)               \
  X(shopSneaker)               \
  X(shopCoinMagnet)            \
  X(shop2xMultiplier)          \
  X(shopHoverbike)             \
  X(shopDetailUpgrades)        \
  X(shopDetailHoverboard)      \
  X(shopDetailChestbox)        \
  X(shopDetailHeadstart)       \
  X(shopDetailScoreBooster)

#define VELLORAN_TEXTS_OTHER(X) \
  X(otherNewHighScore)          \
  X(otherTapContinue)           \
  X(otherTapOpen)               \
  X(otherGuestProfile)          \
  X(notifiTitle)                \
  X(notifiContent)

// Lists of lists, each with its number of items: heroInfoHero[hero][language].
#define VELLORAN_TEXT_ITEM_KEYS(X) \
  X(heroInfoHero, 7)          \
  X(heroInfoHoverboard, 10)   \
  X(shopPackage, 3)           \
  X(otherNameItemBonus, 5)    \
  X(otherInfoItemBonus, 5)

#define VELLORAN_TEXT_KEYS(X) \
  VELLORAN_TEXTS_MENU(X)      \
  VELLORAN_TEXTS_PLAY(X)      \
  VELLORAN_TEXTS_HERO(X)      \
  VELLORAN_TEXTS_TOP(X)       \
  VELLORAN_TEXTS_SHOP(X)      \
  VELLORAN_TEXTS_OTHER(X)
