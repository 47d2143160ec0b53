#pragma once
// The shop's single-use prices, checked once when the content is read: a cost text that is not
// plain decimal digits is named with its row (that row's buy button then sells nothing).
#include <string>
#include <vector>

namespace eng {
class World;
}  // namespace eng

std::vector<std::string> CheckShopCosts(const eng::World& world, const std::vector<std::string>& names);
