#pragma once

#include <vector>

#include "game/core/config.h"

namespace game {

class StarsMain;

/// A hidden star, found once per installation.
class StarsOne : public Component {
 public:
  int ID = 0;
  bool Available = true;

 private:
  void OnCreate() override;
  void OnTriggerEnter(const Collider& other) override;

  Ref<StarsMain> myStars;
};

/// The popup of a found star.
class FindBonus : public Component {
 public:
  Ref<Label> txtText, txtText2, txtTextRank;

 private:
  void OnCreate() override;
};

/// The parent of all hidden stars.
class StarsMain : public Component {
 public:
  Template balloonExplode, FindBonusUi, goAddCoins;
  std::vector<Ref<StarsOne>> allStars;
  int findStars = 0;

  void ActiveAllStars(bool yes);
  /// Pays for the star that was found at `pos`.
  void GetOneMore(Vec3 pos);

 private:
  void OnCreate() override;
  void LaunchCoinAnim();
};

}  // namespace game
