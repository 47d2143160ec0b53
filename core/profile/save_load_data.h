#pragma once
// The scrambled value store: each value is kept in clear under its key and, enciphered with a
// per-device key, under the key + "mh". A read returns the value only when the two agree, so a
// profile edited by hand or copied from another device reads as empty and falls back to defaults.
#include <string>
#include <string_view>
#include <vector>

class SaveLoadData {
 public:
  // The scrambling key; the profile loader sets it from the device id before anything is read.
  static inline std::string khoaBiMat = "Vel0rn";
  // The cipher alphabet, in the game's own order: a stored format, never to be reordered.
  static constexpr std::string_view banKyTu = "JVajPxbm8eCWZpqDFNzhMS3GQ1TvI0y4wHKlo7.dku;25iE,trncLAgs6/f9YXURBO-";

  static void SaveData(const std::string& varName, const std::string& data, bool MaHoa);
  static std::string LoadData(const std::string& varName, bool MaHoa);
  static void DeleteVar(const std::string& varName);
  static void DeleteAllVar(const std::string& varName);

  static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
  static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
  static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);
};
