/*
 * Shows the icon of a challenge level from a sheet that all instances share and the first picture
 * change loads.
 */
#include "widgets/IconChallenge.h"

#include <utility>

#include "platform/lists.h"
#include "services/ApiChallenges.h"

IconChallenge::IconChallenge(ui::Image imagen) : img(std::move(imagen)) { Init(); }

void IconChallenge::Init() const { ChangeImage(ApiChallenges::GetNivelRetos()); }

void IconChallenge::ChangeImage(int img_index) const {
  if (spritemap.empty()) spritemap = platform::loadSheet("graphics/Gui/flat_userlevels");
  img.setPicture(spritemap.at(inRange(img_index, spritemap) ? img_index : 0));
}
