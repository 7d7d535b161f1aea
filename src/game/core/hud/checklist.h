#pragma once

#include "game/core/config.h"

namespace game {

/// Walks the pilot through the pre-flight checks on the HUD's checklist line.
class Checklist : public Component {
 public:
  bool ChecklistOK = false;
  int CurrentCheck = 0;

  void StartChecklist();

 protected:
  Routine Check(int index, const char* text, bool (*isDone)());

 private:
  Routine Run();
  virtual Routine RunChecks() = 0;
};

/// Doors, seat belt, lights and, where it retracts, the gear.
class ChecklistInstruction : public Checklist {
  Routine RunChecks() override;
};

/// The helicopter's lights.
class ChecklistInstructionHeli : public Checklist {
  Routine RunChecks() override;
};

}  // namespace game
