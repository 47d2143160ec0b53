#pragma once
// Names shown on the high-score marker are upper case. Only ASCII letters change; the bytes of
// other letters are never touched, so UTF-8 names stay whole.
#include <string>

inline std::string UpperCaseAscii(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}
