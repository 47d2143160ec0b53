/*
 * Stores preference strings and, when asked, checks them on reading against an enciphered twin.
 * SaveData and LoadData build that twin through shift, which adds or subtracts the per-position
 * amounts from ViTriPhanTuKhoa. Both sides must use the same khoaBiMat, or a guarded value reads
 * as empty.
 */
#include "core/profile/save_load_data.h"

#include "engine/app/app.h"
#include "engine/prefs/prefs.h"

namespace {

constexpr int kAlphabetSize = int(SaveLoadData::banKyTu.size());
static_assert(kAlphabetSize == 67);

int indexOf(char c) {
  const auto at = SaveLoadData::banKyTu.find(c);
  return at == std::string_view::npos ? -1 : int(at);
}

// Shifts each character by the key's shift for its position. Characters outside the alphabet
// (spaces, accents, any other script) pass through unchanged, so every text reads back; a text of
// alphabet characters only enciphers exactly as before.
std::string shift(std::string_view text, std::string_view key, int direction) {
  // Shifts go by position in the text, so a character passed through still uses up its own.
  const std::vector<int> shifts = SaveLoadData::ViTriPhanTuKhoa(text, key);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int j = indexOf(text[i]);
    if (j < 0) {
      out += text[i];
      continue;
    }
    // The second remainder keeps the index from going negative: deciphering "J" (0) with shift 1
    // gives -1, then 66, which is "-".
    const int k = ((j + direction * shifts[i]) % kAlphabetSize + kAlphabetSize) % kAlphabetSize;
    out += SaveLoadData::banKyTu[std::size_t(k)];
  }
  return out;
}

}  // namespace

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
  const std::size_t n = chuoi.size();
  std::vector<int> shifts(n, 0);
  if (khoa.empty()) return shifts;
  std::string stretched;
  stretched.reserve(n);
  while (stretched.size() < n) stretched += khoa.substr(0, n - stretched.size());
  std::size_t next = 0;
  // Key characters outside the alphabet are dropped and later shifts move up, leaving zeros at the
  // end: key "V a" over six characters gives 1, 2, 1, 2, 0, 0.
  for (char c : stretched)
    if (const int at = indexOf(c); at >= 0) shifts[next++] = at;
  return shifts;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) { return shift(banro, khoa, +1); }

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
  return shift(banma, khoa, -1);
}

void SaveLoadData::SaveData(const std::string& varName, const std::string& data, bool MaHoa) {
  eng::Prefs& prefs = eng::prefs();
  prefs.setString(varName, data);
  if (MaHoa) prefs.setString(varName + "mh", MaHoaVigenere(data, khoaBiMat));
  prefs.commit();
}

std::string SaveLoadData::LoadData(const std::string& varName, bool MaHoa) {
  const eng::Prefs& prefs = eng::prefs();
  const std::string clear = prefs.getString(varName);
  if (!MaHoa) return clear;
  const std::string guard = prefs.getString(varName + "mh");
  // An empty result can mean a missing value, a missing twin or a mismatch; callers can't tell
  // which.
  if (clear.empty() || guard.empty()) return {};
  return GiaiMaVigenere(guard, khoaBiMat) == clear ? clear : std::string();
}

void SaveLoadData::DeleteVar(const std::string& varName) {
  eng::Prefs& prefs = eng::prefs();
  prefs.deleteKey(varName);
  prefs.deleteKey(varName + "mh");
  prefs.commit();
}

// The name is ignored: the whole preference store is cleared.
void SaveLoadData::DeleteAllVar(const std::string&) {
  eng::Prefs& prefs = eng::prefs();
  prefs.deleteAll();
  prefs.commit();
}
