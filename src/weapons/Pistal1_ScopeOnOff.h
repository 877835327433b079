#pragma once
// The first pistol's scope switch (roster slot 0), with the scope tutorial's steps of the
// main ladder: the first level shows no scope button until its tutorial does, and the first
// scope-on closes the tutorial, shows the aim button and stores "isFirstScope".
#include "weapons/ScopeSwitch.h"

namespace ws {

class Pistal1_ScopeOnOff : public ScopeMember<Pistal1_ScopeOnOff> {
  WS_COMPONENT(Pistal1_ScopeOnOff)
 public:
  Pistal1_ScopeOnOff();
  void onEnable() override;
  void Scope_ON();
  void Scope_Off();
};

}  // namespace ws
