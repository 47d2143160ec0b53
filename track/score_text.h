#pragma once
// How the run's distance reads on screen: rounded to the nearest whole number (halves to the even
// neighbour), at least seven digits ("0000042"), longer scores in full.
#include <string>

std::string RoundedText(float value);
std::string ScoreText(float score);
