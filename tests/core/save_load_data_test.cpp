// The scrambled value store over the real preferences file.
#include <gtest/gtest.h>

#include "core/profile/save_load_data.h"
#include "engine/prefs/prefs.h"
#include "tests/support/test_app.h"

namespace {

class ScrambledStore : public ::testing::Test {
 protected:
  eng::testing::TestApp app;
  void SetUp() override { SaveLoadData::khoaBiMat = "k3Y9z"; }
};

TEST_F(ScrambledStore, ValuesReadBackIncludingTextOutsideTheAlphabet) {
  for (const std::string value : {"123", "a;b,c-d.e/f", "001;003", "Big Cat", "Tiếng Việt", "user_name 42"}) {
    SaveLoadData::SaveData("SaveValue", value, true);
    EXPECT_EQ(SaveLoadData::LoadData("SaveValue", true), value);
  }
  // Characters outside the alphabet pass through the cipher unchanged.
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("a b", "k3Y9z").substr(1, 1), " ");
}

TEST_F(ScrambledStore, TheCipherIsAStoredFormat) {
  // Stored profiles are only readable with the same alphabet order and shifts.
  EXPECT_EQ(SaveLoadData::MaHoaVigenere("123", "Vel0rn"), "TL/");
  EXPECT_EQ(SaveLoadData::GiaiMaVigenere("TL/", "Vel0rn"), "123");
}

TEST_F(ScrambledStore, TamperedOrHalfMissingValuesReadAsEmpty) {
  eng::Prefs& prefs = eng::prefs();
  SaveLoadData::SaveData("SaveCoin", "123", true);
  prefs.setString("SaveCoin", "999");
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "");
  EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", false), "999");

  SaveLoadData::SaveData("SaveKey", "7", true);
  prefs.deleteKey("SaveKeymh");
  EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "");

  // A guard copy made with another device's key.
  SaveLoadData::SaveData("SaveSkis", "5", true);
  SaveLoadData::khoaBiMat = "other";
  EXPECT_EQ(SaveLoadData::LoadData("SaveSkis", true), "");

  SaveLoadData::SaveData("SaveEmpty", "", true);
  EXPECT_EQ(SaveLoadData::LoadData("SaveEmpty", true), "");
}

TEST_F(ScrambledStore, DeleteVarRemovesTheValueAndItsGuard) {
  SaveLoadData::SaveData("SaveCode", "VN", true);
  SaveLoadData::DeleteVar("SaveCode");
  EXPECT_FALSE(eng::prefs().hasKey("SaveCode"));
  EXPECT_FALSE(eng::prefs().hasKey("SaveCodemh"));
  EXPECT_EQ(SaveLoadData::LoadData("SaveCode", true), "");
}

TEST(ScrambledKey, StretchesToTheTextAndSkipsCharactersOutsideTheAlphabet) {
  auto shifts = [](std::string_view key) {
    std::vector<int> out;
    for (char c : key) out.push_back(int(SaveLoadData::banKyTu.find(c)));
    return out;
  };
  // A five-character key on a twelve-character value: key, key, first two characters of key.
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("123456789012", "abcde"), shifts("abcdeabcdeab"));
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("12", "abcde"), shifts("ab"));
  // A key character outside the alphabet is skipped; the shifts move up and end with zeros.
  // "a c" stretched to five is "a ca ": its alphabet characters a, c, a, then two zeros.
  std::vector<int> expected = shifts("aca");
  expected.insert(expected.end(), {0, 0});
  EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("12345", "a c"), expected);
}

}  // namespace
