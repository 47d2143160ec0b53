#pragma once
// The online-win bonus: 1000 coins at the third win, 5000 at the tenth and 10000 at the thirtieth;
// a tier that was skipped is paid together with the next one.
#include <string>

struct OnlineWinBonus {
  int coins = 0;        // 0: nothing to pay
  int bonusWin = 0;     // the highest tier paid after this win
  std::string count;    // what the "?" of the title becomes, empty when nothing is paid
};

// `totalWin` is the count including this win; `bonusWin` the tier paid before it.
OnlineWinBonus BonusForWin(int totalWin, int bonusWin);
