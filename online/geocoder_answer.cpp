/*
 * Builds the request address for a reverse geocoder and picks the country code out of its XML
 * reply. A reading step that does not find what it needs ends with no value, so the caller gets
 * two capital letters or nothing.
 */
#include "online/geocoder_answer.h"

#include <charconv>
#include <pugixml.hpp>

namespace {

bool isCountryCode(std::string_view code) {
  return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

// std::to_chars writes the shortest text that reads back as the same double, so 48.5 gives "48.5".
// The longest such text fits easily in 64 characters.
std::string decimal(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

}  // namespace

std::optional<std::string> CountryOfGeocoderAnswer(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xml_node status = document.select_node("//status").node();
  if (!status || std::string_view(status.child_value()) != "OK") return std::nullopt;
  const pugi::xml_node result = document.select_node("//result").node();
  if (!result) return std::nullopt;
  for (const pugi::xml_node component : result.children("address_component")) {
    // Each component has its own short name: one without any never borrows the previous one's.
    std::optional<std::string> candidate;
    bool country = false;
    // short_name and type may come in either order, so all children are read before the component
    // is judged.
    for (const pugi::xml_node child : component.children()) {
      const std::string_view name = child.name();
      if (name == "short_name") candidate = child.first_child().value();
      if (name == "type" && std::string_view(child.first_child().value()) == "country") country = true;
    }
    // The first country component decides, even when its code is missing or malformed; later ones
    // are not tried.
    if (country) return candidate && isCountryCode(*candidate) ? candidate : std::nullopt;
  }
  return std::nullopt;
}

std::string GeocoderAddress(const std::string& base, double latitude, double longitude) {
  std::string address = base;
  // A base with or without one final slash gives the same address.
  if (address.ends_with('/')) address.pop_back();
  return address + "/maps/api/geocode/xml?latlng=" + decimal(latitude) + "," + decimal(longitude) + "&sensor=true";
}
