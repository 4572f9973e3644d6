#include "library/app/form/gameover_form.h"

#include "library/media/seb.h"
#include "library/media/text_layout.h"
#include "library/media/zudovave.h"
#include "library/render/graphics/graphics.h"

namespace selka::tessel::form {

using R::Library::Zudovave;
using ui::Graphics;

namespace {

constexpr int32_t DIM_ALPHA = 192;
constexpr int32_t WINDOW_W = 200;
constexpr int32_t MESSAGE_H = 89;
constexpr int32_t HALF_W = 100;
constexpr int32_t HALF_H = 55;
constexpr int32_t FRAME_BORDER = 8;
constexpr int32_t FRAME_W = 216;
constexpr int32_t FRAME_H = 126;
constexpr int32_t TITLE_FRAME = 9;
constexpr int32_t TITLE_H = 21;
constexpr int32_t TITLE_TOP = 5;
constexpr int32_t LINE_SPACE = 6;
constexpr int32_t CENTRED = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

}  // namespace

GameoverForm::GameoverForm() : LibraryFormBase(FORMID_GAMEOVER) {}

bool GameoverForm::Init() {
  LibraryFormBase::Init();
  frame_ = 0;
  SetSoftLabel(u"", u"", nullptr, nullptr);
  return true;
}

bool GameoverForm::Update() {
  LibraryFormBase::Update();
  frame_ = (frame_ + 1) % FRAME_MAX;
  return true;
}

void GameoverForm::Draw(Ptr<Graphics> g) {
  LibraryFormBase::Draw(g);
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  g->SetOrigin(0, 0);
  const auto [width, height] = ScreenSize();
  g->FillRect(0, 0, static_cast<float>(width), static_cast<float>(height),
              Graphics::GetColorOfRGB(0, 0, 0, DIM_ALPHA));
  const int32_t left = width / 2 - HALF_W;
  const int32_t top = height / 2 - HALF_H;
  if (Ptr<ui::Seb> sheet = Zudovave::Window()) {
    sheet->DrawRectLayer(g, static_cast<float>(left - FRAME_BORDER),
                         static_cast<float>(top - FRAME_BORDER), FRAME_W, FRAME_H, 0, 0);
    sheet->DrawHorizontalLayer(g, static_cast<float>(left), static_cast<float>(top), WINDOW_W, 0,
                               TITLE_FRAME);
  }
  g->DrawString(LT(u"メッセージ"), static_cast<float>(width / 2),
                static_cast<float>(top + TITLE_TOP), Graphics::ANCHOR_CENTER,
                Graphics::GetColorOfRGB(250, 250, 225));
  ui::TextLayout::Draw(g, LT(u"ゲームを再起動して下さい。"), static_cast<float>(left),
                       static_cast<float>(top + TITLE_H), WINDOW_W, MESSAGE_H,
                       Graphics::GetColorOfRGB(44, 21, 10), LINE_SPACE, CENTRED, false);
  g->SetOrigin(originX, originY);
}

}  // namespace selka::tessel::form
