#pragma once
// What an item template needs to be picked up, checked once when the content is read, so that a
// broken item is named in the log instead of lying on the track for ever: a trigger Collider on
// its root beside the ItemInformation (the hero's body meets items there), and for a coin a first
// child, whose being shown is what makes the coin there. An unknown kind already stops the load,
// naming the file and the field. Each problem is one line naming the template.
#include <string>
#include <vector>

namespace eng {
class World;
}

std::vector<std::string> CheckItemTemplates(const eng::World& world, const std::vector<std::string>& names);
