#pragma once
// The video reward packages: the shop's package cards each offer coins or keys for a watched
// video. GameVideo asks the host for the video and remembers the package; the host's
// "GameVideoCallBack", sent to this behaviour's object, pays it: 20000 coins for a package whose
// id names coins, else 10 keys for one naming keys, else nothing.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

enum class ModificationType { Coin = 0, Key = 1 };

template <>
struct eng::EnumNames<ModificationType> {
  static constexpr std::array<std::string_view, 2> names{"Coin", "Key"};
};

struct PackageEntry {
  std::string Name;      // the key a card looks its package up by
  std::string ID;        // the product id remembered for the reward
  int indexTitle = 0;    // into the language list shopPackage
  ModificationType Type = ModificationType::Coin;
  int Count = 0;         // the amount shown
  std::string Image;     // sprite, may be empty
  std::string iconSale;  // sprite of a sale badge, may be empty
};

template <>
struct eng::FieldTraits<PackageEntry> {
  static void load(PackageEntry& out, const Json& j, LoadContext& ctx);
  static Json dump(const PackageEntry& v);
  static void copy(PackageEntry& to, const PackageEntry& from, const CloneMap&) { to = from; }
};

class Purchaser : public eng::Behaviour {
 public:
  static inline Purchaser* Instance = nullptr;
  static constexpr int kVideoCoins = 20000;
  static constexpr int kVideoKeys = 10;

  std::vector<PackageEntry> packages;
  std::string productId_temp;

  ~Purchaser() override;
  void awake() override;

  const PackageEntry* Find(const std::string& name) const;
  void GameVideo(std::string productId);
  void GameVideoCallBack();
  void AddCoin(int quantity);
  void AddKey(int quantity);
};
