// The map effects that outlive a frame (the smoke where a building was destroyed), the frames of
// the effect sheets that fighters, walkers and screens play, and the popup notices that slide in
// at the bottom right of the game screen, one at a time.
//
// Within a frame of an effect sheet a sprite whose texture id is MARKER is not a picture: in the
// first place it marks the moment the effect's sound plays, in the second the moment it hits.

#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/app/form/form_base.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::main {

using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::Language;

namespace {

// The texture id of a timing marker, and the places of the sound and hit markers in a frame.
constexpr int32_t MARKER = -99;
constexpr int32_t MARKER_SE = 0;
constexpr int32_t MARKER_HIT = 1;

// A popup slides in from x 240 to 214 over 12 updates, and out to 245 over 20.
constexpr int32_t POPUP_START_X = 240;
constexpr int32_t POPUP_SHOWN_X = 214;
constexpr int32_t POPUP_GONE_X = 245;
constexpr int32_t POPUP_IN_FRAMES = 12;
constexpr int32_t POPUP_OUT_FRAMES = 20;
constexpr int32_t POPUP_EDGING = 80;
constexpr int32_t POPUP_DEFAULT_TIME = 30;
// The popup's frame and the line of its text box.
constexpr int32_t POPUP_FRAME_MOVING = 0;
constexpr int32_t POPUP_FRAME_SHOWN = 1;
constexpr int32_t POPUP_TEXT_LINE = 3;
// Other languages widen the text box by this much on each side.
constexpr int32_t POPUP_TEXT_WIDEN = 12;
constexpr int32_t ANCHOR_CENTER_MIDDLE = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

bool IsMarker(const Array<Array<int32_t>>& sprites, int32_t place) {
  return place < sprites.Length() && !sprites[place].IsNull() &&
         sprites[place][Seb::SP_TEX_ID] == MARKER;
}

}  // namespace

// ---- map effects ----

void AppData::AddEffect(int32_t type, int32_t mapID, int32_t x, int32_t y, int32_t seb) {
  effect_->AddElement(Array<int32_t>::Of({type, mapID, x, y, seb, 0}));
}

// Only the destruction smoke ages; it ends when it has played through its sheet.
void AppData::UpdataEffect() {
  for (int32_t i = effect_->Size() - 1; i >= 0; --i) {
    Array<int32_t> e = effect_->ElementAt(i);
    if (e[EFFECT_ID] != EFF_TYPE_DESTRUCT) continue;
    e[EFFECT_FRAME] += 1;
    if (e[EFFECT_FRAME] >= GetEffectMaxFrame(ResEffect::RESEFFECT_SEB_DESTRUCT_SMOKE)) {
      effect_->RemoveElementAt(i);
    }
  }
}

// The field's effects are drawn with the depth-sorted objects (RegistZSortEffect); nothing is
// drawn over the whole area besides.
void AppData::DrawMainAreaEffect(Ptr<Graphics> /*g*/, int32_t /*ofx*/, int32_t /*ofy*/) {}

bool AppData::SearchEffect(int32_t type) {
  for (int32_t i = 0; i < effect_->Size(); ++i) {
    if (effect_->ElementAt(i)[EFFECT_ID] == type) return true;
  }
  return false;
}

// ---- effect sheets ----

void AppData::DrawEffect(Ptr<Graphics> g, float x, float y, int32_t seb) {
  DrawEffect(g, x, y, seb, resEffect_->seb[seb]->GetCurFrame());
}

void AppData::DrawEffect(Ptr<Graphics> g, float x, float y, int32_t seb, bool se) {
  DrawEffect(g, x, y, seb, resEffect_->seb[seb]->GetCurFrame(), se, false);
}

// The sound marker fires each time its frame is drawn; the hit marker adds a flash.
void AppData::DrawEffect(Ptr<Graphics> g, float x, float y, int32_t seb, int32_t frame, bool se,
                         bool hit, int32_t overrideSeID) {
  Ptr<Seb> sheet = resEffect_->seb[seb];
  if (frame < 0 || frame >= sheet->GetMaxFrame()) return;
  const Array<Array<int32_t>> sprites = sheet->GetSprites(frame);
  for (int32_t i = 0; i < sprites.Length(); ++i) {
    const Array<int32_t> sp = sprites[i];
    if (sp.IsNull()) continue;
    const int32_t tex = sp[Seb::SP_TEX_ID];
    if (tex == MARKER && i == MARKER_SE) {
      if (se) PlayEffectSe(seb, overrideSeID);
    } else if (tex == MARKER && i == MARKER_HIT) {
      if (hit) DrawHitFlash(g, x, y);
    } else if (tex >= 0) {
      const int32_t flip = sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V];
      if (flip != 0) g->flipmode_ = flip;
      g->DrawImage(resEffect_->img[tex], x + static_cast<float>(sp[Seb::SP_TRANS_X]),
                   y + static_cast<float>(sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U], sp[Seb::SP_V],
                   static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
      if (flip != 0) g->flipmode_ = Graphics::FLIP_NONE;
    }
  }
}

void AppData::DrawHitFlash(Ptr<Graphics> g, float x, float y) {
  g->SetRenderMode(Graphics::OP_ADD, 255, 255);
  resEffect_->DrawSeb(g, x, y, ResEffect::RESEFFECT_SEB_HIT_ALPHA, 0);
  g->SetRenderMode();
}

// Effects sound only on the game screen itself, never under a sub-screen.
void AppData::PlayEffectSe(int32_t seb, int32_t overrideSeID) {
  if (!IsTopForm(Cast<selka::tessel::form::FormBase>(Ptr<Object>(frmGame_.GetObject())))) return;
  if (overrideSeID != -1) {
    PlaySe(overrideSeID);
    return;
  }
  switch (seb) {
    case ResEffect::RESEFFECT_SEB_HIT:
      PlaySe(RESSND_SE_DAMAGE);
      break;
    case ResEffect::RESEFFECT_SEB_HEAL:
    case ResEffect::RESEFFECT_SEB_SPEED_UP:
      PlaySe(RESSND_SE_HEAL);
      break;
    default:
      break;
  }
}

int32_t AppData::GetEffectMaxFrame(int32_t seb) { return resEffect_->seb[seb]->GetMaxFrame(); }

bool AppData::CheckEffectHit(int32_t seb, int32_t frame) {
  Ptr<Seb> sheet = resEffect_->seb[seb];
  if (frame < 0 || frame >= sheet->GetMaxFrame()) return false;
  return IsMarker(sheet->GetSprites(frame), MARKER_HIT);
}

// ---- popups ----

void AppData::AddPopup(const String& txt) { AddPopup(txt, -1, POPUP_DEFAULT_TIME); }

// A notice repeated every frame is queued once.
void AppData::AddPopup(const String& txt, int32_t charID, int32_t time) {
  for (int32_t i = 0; i < popupBuff_->Size(); ++i) {
    if (popupBuff_->ElementAt(i)->text_->GetText() == txt) return;
  }
  auto popup = New<Popup>();
  popup->text_ = New<TextLayout>();
  popup->text_->SetColor(Graphics::GetColorOfRGB(82, 82, 82));
  popup->text_->SetText(txt);
  popup->state_ = Array<int32_t>::Of({charID, POPUP_START_X, 0, 0, time});
  popupBuff_->AddElement(popup);
}

void AppData::RemoveAllPopup() { popupBuff_->RemoveAllElements(); }

// Only the first popup moves; the next starts once it has slid out and gone.
void AppData::UpdataPopup() {
  if (popupBuff_->Size() == 0) return;
  Ptr<Popup> popup = popupBuff_->ElementAt(0);
  Array<int32_t> s = popup->state_;
  switch (s[POPUP_STEP]) {
    case 0:
      if (s[POPUP_FRAME] == 0) PlaySe(RESSND_SE_01);
      s[POPUP_FRAME] += 1;
      if (s[POPUP_FRAME] > POPUP_IN_FRAMES) {
        s[POPUP_X] = POPUP_SHOWN_X;
        s[POPUP_FRAME] = 0;
        s[POPUP_STEP] = 1;
      } else {
        s[POPUP_X] =
            Graph::Easing(s[POPUP_X], POPUP_SHOWN_X, POPUP_IN_FRAMES, s[POPUP_FRAME], POPUP_EDGING);
      }
      break;
    case 1:
      popup->text_->Frame();
      if (!popup->text_->IsEnd()) break;
      s[POPUP_FRAME] += 1;
      if (s[POPUP_FRAME] > s[POPUP_END_TIME]) {
        s[POPUP_FRAME] = 0;
        s[POPUP_STEP] = 2;
      }
      break;
    default:
      s[POPUP_FRAME] += 1;
      if (s[POPUP_FRAME] > POPUP_OUT_FRAMES) {
        popupBuff_->RemoveElementAt(0);
      } else {
        s[POPUP_X] =
            Graph::Easing(s[POPUP_X], POPUP_GONE_X, POPUP_OUT_FRAMES, s[POPUP_FRAME], POPUP_EDGING);
      }
      break;
  }
}

// In languages other than Japanese the text is fitted into a box a little wider than the frame's.
void AppData::DrawPopup(Ptr<Graphics> g, int32_t ofx, int32_t ofy) {
  if (popupBuff_->Size() == 0) return;
  Ptr<Popup> popup = popupBuff_->ElementAt(0);
  const Array<int32_t> s = popup->state_;
  const bool shown = s[POPUP_STEP] == 1;
  const int32_t x = ofx + s[POPUP_X];
  if (s[POPUP_CHAR] == -1) {
    resCom_->DrawSeb(g, static_cast<float>(x), static_cast<float>(ofy), ResCom::RESCOM_SEB_POPUP,
                     shown ? POPUP_FRAME_SHOWN : POPUP_FRAME_MOVING);
  }
  if (!shown) return;
  const Array<int32_t> box =
      resCom_->seb[ResCom::RESCOM_SEB_POPUP]->GetSprite(POPUP_FRAME_SHOWN, POPUP_TEXT_LINE);
  if (box.IsNull()) return;
  const int32_t bx = x + box[Seb::SP_TRANS_X];
  const int32_t by = ofy + box[Seb::SP_TRANS_Y];
  if (Language::Japanese()) {
    popup->text_->Draw(g, static_cast<float>(bx), static_cast<float>(by));
    return;
  }
  TextLayout::Draw(
      g, popup->text_->GetText(), static_cast<float>(bx - POPUP_TEXT_WIDEN), static_cast<float>(by),
      static_cast<float>(box[Seb::SP_W] + 2 * POPUP_TEXT_WIDEN), static_cast<float>(box[Seb::SP_H]),
      popup->text_->GetColor(), 0, ANCHOR_CENTER_MIDDLE, false);
}

}  // namespace marrowtide::main
