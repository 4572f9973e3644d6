/*
 * Shows one recommended app with its picture, an explanation uncovered in steps, and a command
 * that closes the screen. Init loads the layout set and the entries; Finish disposes of the set.
 * Each Update advances frame_ and then has the form manager draw, and Draw derives the reveal step
 * from frame_. Draw sets push_ once the last step has had its time; until then Update ignores keys
 * and Draw adds no touch areas. Keys and touches meet in select_, where 0 to n − 1 are entries and
 * n is the command.
 */
#include "game/online/lineup/lineup_form.h"

#include "game/online/lineup/my_lineup.h"
#include "game/online/selka_text.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/io/storage.h"
#include "library/media/font.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"

namespace marrowtide::system::form {

using marrowtide::main::AppData;
using marrowtide::surface::GameView;
using selka::tessel::form::FormManagerBase;
using selka::tessel::io::Storage;
using selka::tessel::lineup::LineupData;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Font;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::TextLayout;

namespace {

constexpr int32_t LOGICAL_SIZE = 240;
constexpr int32_t LAYOUT_FORMAT_VERSION = 3;
constexpr int32_t WHITE_TEXT = main::OpaqueRgb(0xFFFFFE);
constexpr int32_t TOUCH_KIND_COMMAND = 2;
// An explanation this tall reveals in two steps; any other in three.
constexpr int32_t TWO_STEP_MIN = 37;
constexpr int32_t TWO_STEP_MAX = 46;
constexpr char16_t TEXT_TITLE[] = u"オススメアプリ情報";
constexpr char16_t TEXT_TO_TITLE[] = u"タイトル画面へ";

// Wraps to 0 one short of the int32_t maximum, so the increment cannot overflow: 2147483645
// becomes 2147483646, and the next call returns 0.
int32_t NextFrame(int32_t frame) { return frame >= 2147483646 ? 0 : frame + 1; }

// The height of sprite 0 of the background sheet, and its image rectangle.
Array<int32_t> BackgroundSprite() {
  Ptr<ResourceManager> set = LineupForm::resLineupLayout_;
  if (!set || set->seb.IsNull() || set->seb.Length() <= LineupForm::RESLINEUPLAY_SEB_BG) {
    return nullptr;
  }
  return set->seb[LineupForm::RESLINEUPLAY_SEB_BG]->GetSprite(0, 0);
}

}  // namespace

// type is used unchecked as the row of configData_, which has one row, so it must be TYPE_MAIN.
LineupForm::LineupForm(int32_t type) : MyFormBase(FORMID_LINEUP), type_(type) {}

String LineupForm::ToString() const { return u"LineupForm:" + String::FromInt(type_); }

bool LineupForm::Init() {
  MyFormBase::Init();
  Ref<ResourceManager> layout = New<ResourceManager>();
  layout->SetRecordNameBits(0);
  const Array<uint8_t> data = Storage::Read(Storage::MEDIA_RESOURCE, false, LAYOUT_FILE);
  if (!data.IsNull()) layout->Load(data, LAYOUT_FORMAT_VERSION);
  resLineupLayout_ = layout;
  linups_ = lineup::MyLineup::GetInstance()->GetShowableLineups();
  // The selection starts on the command, one past the last entry; with no entries that is 0.
  select_ = EntryCount();
  AppData::GetInstance()->SaveSystem();
  SetSoftlabel();
  return true;
}

bool LineupForm::Finish() {
  MyFormBase::Finish();
  if (resLineupLayout_) resLineupLayout_->Dispose();
  // The set is static, so this clears it for every instance, and a later BackgroundSprite returns
  // null instead of reaching a disposed set.
  resLineupLayout_ = nullptr;
  lineup::MyLineup::GetInstance()->UnloadImage();
  return true;
}

void LineupForm::SetSoftlabel() { SetSoftLabel(configData_[type_][0], configData_[type_][1]); }

int32_t LineupForm::GetTouchValue(int32_t type, int32_t index) {
  // The high 16 bits name the kind and the low 16 the row: 0x20001 is kind 0x20000, row 1. The
  // kind holds one selection, so index is not needed.
  if ((type & 0xFFFF0000) == KEY_VALUE_SELECT) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void LineupForm::SetTouchValue(int32_t type, int32_t value) {
  if ((type & 0xFFFF0000) == KEY_VALUE_SELECT) {
    select_ = value & 0xFFFF;
    return;
  }
  MyFormBase::SetTouchValue(type, value);
}

bool LineupForm::Update() {
  MyFormBase::Update();
  frame_ = NextFrame(frame_);
  if (push_) {
    const int32_t n = EntryCount();
    Ptr<Canvas> canvas = Canvas::GetInstance();
    // Adding n is a step back modulo n + 1 and keeps the operand non-negative: with n = 1, up from
    // row 0 gives (0 + 1) % 2 = 1, the command.
    if (canvas->CheckKeyPulse(Canvas::KEY_UP)) select_ = (select_ + n) % (n + 1);
    if (canvas->CheckKeyPulse(Canvas::KEY_DOWN)) select_ = (select_ + 1) % (n + 1);
    if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
      if (select_ >= n) {
        Pop();
      } else {
        Canvas::OpenBrowser(linups_[select_]->GetURL());
      }
    }
  }
  FormManagerBase::GetInstance()->DrawAllForms();
  SetSoftlabel();
  return true;
}

void LineupForm::LayOutExplanation(Ptr<LineupData> entry) {
  lay_ = New<TextLayout>();
  lay_->SetSize(160, 58);
  lay_->SetAnchor(ANCHOR_CENTER_MIDDLE);
  lay_->SetColor(WHITE_TEXT);
  lay_->SetLineSpace(8);
  lay_->SetText(entry->GetExplain());
  lay_->Flush();
  const int32_t height = lay_->GetHeight();
  // The heights are cumulative, and the last is the full 58 of the layout box: a text 40 high gets
  // 29 then 58, one 50 high gets 19, 38, 58.
  clip_ = height < TWO_STEP_MIN || height > TWO_STEP_MAX ? Array<int32_t>::Of({19, 38, 58})
                                                         : Array<int32_t>::Of({29, 58});
}

void LineupForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  if (EntryCount() == 0) return;  // opened only after the lineup picked an entry
  Font::PushLocalizeSetting(0);
  // The guard pops the setting on every way out, including the early return before the reveal is
  // complete.
  ScopeGuard restore([] { Font::PopLocalizeSetting(); });
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t gameW = view->GetGameWidth();
  const int32_t gameH = view->GetGameHeight();
  const Array<int32_t> sprite = BackgroundSprite();
  const int32_t h = sprite.IsNull() ? 0 : sprite[5];
  const int32_t dy = (gameH - h - 30) / 2;
  const int32_t gx = (gameW - LOGICAL_SIZE) / 2;
  g->DrawString(SelkaText::LT(TEXT_TITLE), 120, static_cast<float>(dy - 31),
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, WHITE_TEXT);
  // A sprite that is not null proves that the layout set exists, so only the image index needs
  // checking. The image is stretched to the game width but keeps its own height.
  if (!sprite.IsNull() && resLineupLayout_->img.Length() > sprite[1]) {
    g->DrawScaledImage(resLineupLayout_->img[sprite[1]], 0, static_cast<float>(dy),
                       static_cast<float>(gameW), static_cast<float>(h), sprite[2], sprite[3],
                       static_cast<float>(sprite[4]), static_cast<float>(sprite[5]));
  }
  Ptr<LineupData> entry = linups_[0];
  Ptr<selka::tessel::ui::Image> image = entry->GetImage();
  if (image) {
    g->DrawImage(image, static_cast<float>(gx + 5), static_cast<float>(dy + 9));
    if ((frame_ / 10) % 2 == 0 && resLineupLayout_ &&
        resLineupLayout_->seb.Length() > RESLINEUPLAY_SEB_DL) {
      resLineupLayout_->DrawSeb(g, static_cast<float>(gx + image->GetWidth() / 2 + 8),
                                static_cast<float>(dy + image->GetHeight() + 19),
                                RESLINEUPLAY_SEB_DL);
    }
  }
  const int32_t dx = gx + 73;
  const int32_t n = EntryCount();
  if (select_ < n && push_)
    g->FillRect(static_cast<float>(dx), static_cast<float>(dy + 8), 160, 61,
                static_cast<int32_t>(0xFFFFBB4C));
  // Laid out once, on the first draw, inside the font setting pushed above; this also fills clip_,
  // which the reveal below needs.
  if (!lay_) LayOutExplanation(entry);
  if (frame_ >= REVEAL_FRAMES) {
    // With three heights, frames 10 to 19 show 19 pixels, 20 to 29 show 38, and from 30 on all 58;
    // k reaches 3 at frame 40, and input opens. With two heights it opens at frame 30.
    const int32_t k = (frame_ - REVEAL_FRAMES) / REVEAL_FRAMES;
    if (k >= clip_.Length()) push_ = true;
    const int32_t step = std::min(k, clip_.Length() - 1);
    g->PushClip(0, static_cast<float>(dy + 10), static_cast<float>(gameW),
                static_cast<float>(clip_[step]));
    lay_->Draw(g, static_cast<float>(dx), static_cast<float>(dy + 10));
    g->PopClip();
  }
  if (!push_) return;
  GameView::AddTouch(g, TOUCH_KIND_COMMAND, 0, dy, gameW, 77, KEY_VALUE_SELECT);
  g->FillRect(static_cast<float>(gx + 49), static_cast<float>(dy + 109), 148, 37,
              static_cast<int32_t>(0xFF4F4F4F));
  g->FillRect(static_cast<float>(gx + 50), static_cast<float>(dy + 110), 146, 1,
              static_cast<int32_t>(0xFFD9EDFF));
  g->FillRect(static_cast<float>(gx + 50), static_cast<float>(dy + 111), 146, 34,
              static_cast<int32_t>(0xFF6CA7FF));
  const Array<int32_t> area =
      DrawCommand(g, SelkaText::LT(TEXT_TO_TITLE), 120, dy + 123,
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, select_ == n, 5, false);
  Ptr<TouchOption> option =
      TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(50, 50, 10, 20);
  GameView::AddTouch(g, TOUCH_KIND_COMMAND, area[0], area[1], area[2], area[3],
                     KEY_VALUE_SELECT + n, option);
}

}  // namespace marrowtide::system::form
