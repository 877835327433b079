#pragma once
// The carbine scope's switch (roster slot 7, the sniper): no zoom camera; scope-on zooms the
// main camera and narrows what it draws to the scope layers under the sight picture, and in
// the main ladder puts the HUD in single-shot mode. A reload and the bullet camera take it
// out of its scope, as they do every scope.
#include "weapons/ScopeSwitch.h"

namespace ws {

class Image;

class Carbine_ScopeOnOff : public ScopeMember<Carbine_ScopeOnOff> {
  WS_COMPONENT(Carbine_ScopeOnOff)
 public:
  Handle<Image> DotImage;  // the sight's centre mark, coloured by the shot's probe

  Carbine_ScopeOnOff();
  void Carbine_Scope_ON();
  void Carbine_Scope_Off() { scopeOff(); }
};

}  // namespace ws
