// The opening of a hidden part of a port (`TYPE_HIDE_AREA_OPEN`): the field fades to black and
// back on the port of the part's island, the camera zooms in and glides from the mooring to the
// part, and the covers over its cells fade away ring by ring from its marker cell outwards; then
// the camera zooms back and the port that was shown before is shown again. It takes no keys.
//
// Slots: `value1_` the hidden part's index; `processStep_` the phase; `fadeFrame_`,
// `scaleFrame_` and `frame_` the phase counters; `orgScale_` the zoom to return to; `tmpWharf_`
// the port shown before; (`selectX_`, `selectY_`) → (`endX_`, `endY_`) the glide; `object_` the
// covers of the cells (HideAreaReveal).

#include <vector>

#include "game/data/wharf_hide.h"
#include "game/ext/lib.h"
#include "game/field/camera_scene.h"
#include "game/field/game_form.h"
#include "game/form/exchange_sort.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;
using main::ResGame;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;

namespace {

constexpr int32_t HIDE_AREA_OPEN_FADE_IN = 0;
constexpr int32_t HIDE_AREA_OPEN_FADE_OUT = 1;
constexpr int32_t HIDE_AREA_OPEN_MOVE_CAMERA = 2;
constexpr int32_t HIDE_AREA_OPEN_FALL_CHIP = 3;
constexpr int32_t HIDE_AREA_OPEN_END = 4;

constexpr int32_t FADE_FRAMES = 10;
// The covers fade with the camera's glide easing.
constexpr int32_t GLIDE_EDGING = 80;
// A cover fades over 12 updates; the next ring starts once a cover of this one passed its third.
constexpr int32_t COVER_FRAMES = 12;
constexpr int32_t RING_DELAY = 3;
constexpr int32_t REVEAL_MAX_FRAMES = 50;
constexpr int32_t OPAQUE = 255;

// The cover over one cell of the part, fading out.
struct Cover {
  int32_t x = 0;  // the cell's draw position on the port map
  int32_t y = 0;
  int32_t variant = 0;  // the cell's height level, which picks the cover's cliff
  int32_t alpha = OPAQUE;
  int32_t frame = 0;
  int32_t ring = 0;  // the cell's distance from the part's marker cell
};

class HideAreaReveal : public Object {
 public:
  const char* TypeName() const override { return "HideAreaReveal"; }
  std::vector<Cover> covers;
};

Ptr<HideAreaReveal> Reveal(Ptr<SubForm> form) { return Cast<HideAreaReveal>(form->object_); }

Ptr<data::WharfHide> Hide(Ptr<SubForm> form) {
  return AppData::GetInstance()->wharfHideList_[form->value1_];
}

void InitHideAreaOpen(Ptr<SubForm> form) {
  form->backAlpha_ = false;
  form->orgScale_ = AppData::GetInstance()->frmGame_->GetScale();
  form->object_ = New<HideAreaReveal>();
}

// Under black: the port of the part's island is shown, and the glide from its mooring to the
// part's marker cell is laid out.
void ShowPartsPort(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<data::WharfHide> hide = Hide(form);
  app->frmGame_->ChangeState(GameForm::STATE_MAIN);
  player->SetShipStorey(Player::STOREY_DECK_MAP);
  form->tmpWharf_ = player->wharf_;
  if (player->wharf_ == nullptr || player->wharf_->cityIndex_ != hide->cityIndex_) {
    player->wharf_ = game::Wharf::Create(hide->cityIndex_);
  }
  Ptr<game::map::WharfMap> map = player->wharf_->wharfMap_;
  const Array<int32_t> start = map->GetChipPos(map->portPoint_.x, map->portPoint_.y);
  form->selectX_ = start[0];
  form->selectY_ = start[1];
  form->endX_ = form->selectX_;
  form->endY_ = form->selectY_;
  for (int32_t i = 0; i < map->hideParentChip_->Size(); ++i) {
    Ptr<game::map::WharfChip> marker = map->hideParentChip_->ElementAt(i);
    if (marker->GetHideModel() != hide) continue;
    const Array<int32_t> end = map->GetChipPos(marker->GetAX(), marker->GetAY());
    form->endX_ = end[0];
    form->endY_ = end[1];
    break;
  }
  app->frmGame_->SetCursor(form->selectX_, form->selectY_);
  form->fadeFrame_ = 0;
  form->processStep_ = HIDE_AREA_OPEN_FADE_OUT;
}

// The part's cells come out under their covers, which start to fade from the marker outwards.
void UncoverCells(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<data::WharfHide> hide = Hide(form);
  Ptr<game::map::WharfMap> map = app->player_->wharf_->wharfMap_;
  int32_t ax0 = 0;
  int32_t ay0 = 0;
  for (int32_t i = 0; i < map->hideParentChip_->Size(); ++i) {
    Ptr<game::map::WharfChip> marker = map->hideParentChip_->ElementAt(i);
    if (marker->GetHideModel() != hide) continue;
    ax0 = marker->GetAX();
    ay0 = marker->GetAY();
    break;
  }
  std::vector<Cover>& covers = Reveal(form)->covers;
  covers.clear();
  Ref<java::util::Vector<game::map::WharfChip>> chips = map->GetHideAreaChips(form->value1_);
  for (int32_t i = 0; i < chips->Size(); ++i) {
    Ptr<game::map::WharfChip> chip = chips->ElementAt(i);
    const Array<int32_t> pos = map->GetChipPos(chip->GetAX(), chip->GetAY());
    Cover cover;
    cover.x = pos[0];
    cover.y = pos[1];
    cover.variant = chip->drawInfo_.IsNull() ? 0 : chip->drawInfo_[game::map::WharfChip::HEIGHT];
    cover.ring = std::abs(chip->GetAX() - ax0) + std::abs(chip->GetAY() - ay0);
    covers.push_back(cover);
  }
  ExchangeSort(covers, [](const Cover& c) { return c.y; });
  hide->open_ = data::WharfHide::OPENED;
  app->frmGame_->ResetOffscreen();
  form->frame_ = 0;
  form->processStep_ = HIDE_AREA_OPEN_FALL_CHIP;
}

void StepMoveCamera(Ptr<SubForm> form) {
  if (GlideCameraIn(form)) UncoverCells(form);
}

// Each ring starts when a cover of the ring before it has faded for three updates; the reveal
// ends when the last cover is gone, or after 50 updates at most.
void StepFallChip(Ptr<SubForm> form) {
  std::vector<Cover>& covers = Reveal(form)->covers;
  ExchangeSort(covers, [](const Cover& c) { return c.ring; });
  form->frame_ += 1;
  bool complete = covers.empty();
  int32_t gate = 0;
  for (size_t i = 0; i < covers.size(); ++i) {
    Cover& cover = covers[i];
    if (gate < cover.ring) continue;
    cover.frame += 1;
    cover.alpha = Graph::Easing(OPAQUE, 0, COVER_FRAMES, cover.frame, GLIDE_EDGING);
    if (cover.frame > RING_DELAY) gate = cover.ring + 1;
    if (i + 1 == covers.size() && cover.frame > COVER_FRAMES) complete = true;
  }
  if (complete || form->frame_ > REVEAL_MAX_FRAMES) {
    form->scaleFrame_ = 0;
    form->processStep_ = HIDE_AREA_OPEN_END;
  }
}

void StepEnd(Ptr<SubForm> form) {
  if (!ZoomCameraBack(form)) return;
  Ptr<AppData> app = AppData::GetInstance();
  Hide(form)->open_ = data::WharfHide::OPENED;
  app->player_->wharf_ = form->tmpWharf_;
  form->tmpWharf_ = nullptr;
  app->player_->UpdataMapInfo();
  app->frmGame_->ResetOffscreen();
  form->Pop();
}

bool ProHideAreaOpen(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  switch (form->processStep_) {
    case HIDE_AREA_OPEN_FADE_IN:
      if (++form->fadeFrame_ > FADE_FRAMES) ShowPartsPort(form);
      break;
    case HIDE_AREA_OPEN_FADE_OUT:
      if (++form->fadeFrame_ > FADE_FRAMES) form->processStep_ = HIDE_AREA_OPEN_MOVE_CAMERA;
      break;
    case HIDE_AREA_OPEN_MOVE_CAMERA:
      StepMoveCamera(form);
      break;
    case HIDE_AREA_OPEN_FALL_CHIP:
      StepFallChip(form);
      break;
    case HIDE_AREA_OPEN_END:
      StepEnd(form);
      break;
    default:
      break;
  }
  return true;
}

void DrawCovers(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameForm> game = app->frmGame_;
  std::vector<Cover>& covers = Reveal(form)->covers;
  ExchangeSort(covers, [](const Cover& c) { return c.y; });
  const bool blend = app->CheckQuality();
  g->PushClip(static_cast<float>(GameForm::VIEW_X), static_cast<float>(GameForm::VIEW_Y),
              static_cast<float>(GameForm::VIEW_W), static_cast<float>(GameForm::VIEW_H));
  ScopeGuard clip([&] { g->PopClip(); });
  g->PushRenderMode();
  ScopeGuard mode([&] { g->PopRenderMode(); });
  for (const Cover& cover : covers) {
    if (cover.alpha <= 0) continue;
    const float x = static_cast<float>(GameForm::VIEW_X + cover.x - game->camX_);
    const float y = static_cast<float>(GameForm::VIEW_Y + cover.y - game->camY_);
    if (blend) {
      g->SetRenderMode(Graphics::OP_ADD, cover.alpha, OPAQUE - cover.alpha);
    } else {
      g->SetRenderMode();
    }
    app->resGame_->DrawSeb(g, x, y, ResGame::RESGAME_SEB_HIDE_HEIGHT, 3 * cover.variant + 2);
    app->resGame_->DrawSeb(g, x, y, ResGame::RESGAME_SEB_HIDE_CHIP, 0);
  }
}

void DrawHideAreaOpen(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  switch (form->processStep_) {
    case HIDE_AREA_OPEN_FADE_IN:
      ext::util::Lib::FillFade(g, form->fadeFrame_, FADE_FRAMES);
      break;
    case HIDE_AREA_OPEN_FADE_OUT:
      ext::util::Lib::FillFade(g, FADE_FRAMES - form->fadeFrame_, FADE_FRAMES);
      break;
    case HIDE_AREA_OPEN_FALL_CHIP:
      g->SetOrigin(0, 0);
      DrawCovers(form, g);
      break;
    default:
      break;
  }
}

// The scene holds the port it borrowed until it closes; a reveal left behind lets it go.
void FinishHideAreaOpen(Ptr<SubForm> form) { form->tmpWharf_ = nullptr; }

}  // namespace

Ref<SubForm> CreateHideAreaOpen(int32_t areaID) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_HIDE_AREA_OPEN);
  form->value1_ = areaID;
  return form;
}

SubFormScreen HideAreaOpenScreen() {
  return SubFormScreen{.init = InitHideAreaOpen,
                       .step = ProHideAreaOpen,
                       .draw = DrawHideAreaOpen,
                       .finish = FinishHideAreaOpen};
}

}  // namespace marrowtide::form
