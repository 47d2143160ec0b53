// A reverse geocoder's XML answer: a country code of two upper-case letters, or nothing.
#include <cstdlib>

#include "online/geocoder_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto country = CountryOfGeocoderAnswer({reinterpret_cast<const char*>(data), size});
  if (country && (country->size() != 2 || (*country)[0] < 'A' || (*country)[0] > 'Z' || (*country)[1] < 'A' ||
                  (*country)[1] > 'Z'))
    std::abort();
  return 0;
}
