// The question about one egg or one monster that the farm and the egg list ask before they sell,
// place or send anything: the egg or monster on a golden band over the darkened screen, the
// answers beside it and a line of explanation under it.

#include <algorithm>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/monster.h"
#include "game/model/player/egg.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/eggs/markup_text.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using main::AppData;
using main::ResEgg;
using main::ResEnemy;
using main::Rgb;
using selka::tessel::ui::Graphics;

// Only draws: the focus comes from the caller, and the answers are registered as touch values for
// it to read. An object that is neither egg nor monster leaves the band empty.
void _drawObjDialog(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Object> obj,
                    const Array<String>& commands, const String& text, int32_t focus,
                    int32_t valueID) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // The origin is moved twice below, and the guard puts the caller's back however the function is
  // left.
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  // The darkening is laid from the screen's own corner, so it has to come before the origin is
  // centred for the band.
  g->SetOrigin(0, 0);
  MyFormBase::FillFullAlpha(g);
  ext::util::Lib::SetCenterOrigin(g);
  ext::util::Lib::FillGradationRectV(g, 0, 91, 240, 73, Rgb(247, 218, 114), Rgb(255, 253, 201), 2);
  g->FillRect(0, 91, 240, 1, Rgb(214, 152, 41));
  g->FillRect(0, 164, 240, 1, Rgb(214, 152, 41));
  if (Is<game::Egg>(obj)) {
    Cast<game::Egg>(obj)->Draw(g, 62, 153, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
  } else if (Is<game::Monster>(obj)) {
    const int32_t frames =
        std::max(app->resEnemy_->seb[ResEnemy::RESENEMY_SEB_WALK_RIGHT]->GetMaxFrame(), 1);
    Cast<game::Monster>(obj)->Draw(g, 62, 153, 0, ResEnemy::RESENEMY_SEB_WALK_RIGHT,
                                   IntRem(form->loopCounter_, frames));
  }
  // A null list draws no answers. Rows are 33 pixels apart, at 100, 133 and so on.
  for (int32_t i = 0; !commands.IsNull() && i < commands.Length(); ++i) {
    form->_drawSelectBox(g, commands[i], 106, 100 + 33 * i, i == focus,
                         SubForm::Drug(valueID | i, true));
  }
  // Without a text the box is left out too, not drawn empty.
  if (!text.IsNull() && !text.IsEmpty()) {
    app->DrawSubBox(g, 2, 168, 236, 26);
    DrawMarkupCentred(g, text, 120, 176, AppData::COLOR_FONT_WHITE);
  }
}

void DrawEggDialog(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<game::Egg> egg,
                   const Array<String>& commands, const String& text, int32_t focus,
                   int32_t valueID) {
  _drawObjDialog(form, g, egg, commands, text, focus, valueID);
}

void DrawMonsterDialog(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<game::Monster> monster,
                       const Array<String>& commands, const String& text, int32_t focus,
                       int32_t valueID) {
  _drawObjDialog(form, g, monster, commands, text, focus, valueID);
}

}  // namespace marrowtide::form
