/*
 * Copies the keeper's title each frame; an empty title blanks the text, a missing keeper leaves
 * it.
 */
#include "level/RankLabel.h"

#include "level/PlayerLeveler.h"
#include "platform/ui/Ui.h"

namespace ws {

void RankLabel::update() {
  PlayerLeveler* p = PlayerLeveler::Instace.get();
  Text* t = getComponent<Text>();
  if (!p || !t) return;
  t->text = p->currentLevel.empty() ? std::string() : "头衔 Rank: " + p->currentLevel;
}

}  // namespace ws
