// The room's name list on the wire: the names joined by ";" with no trailing separator; the
// receiver splits on ";" and keeps empty entries.
#include "multiplayer/network_magnager.h"

std::string NetworkMagnager::ImportDataArray(const StringList& list, const std::string& separator) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) text += (i ? separator : "") + list[i];
  return text;
}

NetworkMagnager::StringList NetworkMagnager::ExportDataArray(const std::string& text, const std::string& separators) {
  StringList list(1);
  for (char c : text) {
    if (separators.find(c) != std::string::npos)
      list.emplace_back();
    else
      list.back() += c;
  }
  return list;
}
