#pragma once
// The state dump's "shop" section (null while the shop is closed): the open tab, the coins, and
// every row of both lists in order with its kind, code, cost text, status line (its text, whether
// it shows, whether it is in the error colour), the upgrade bar and whether the row is open.
// `call shop.upgrade|buy|expand CODE` clicks that row's button as a tap would.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

eng::Json DumpShop();
bool CallShop(std::string_view operation, std::string_view argument, std::string& error);
