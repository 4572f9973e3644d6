// The set-up of a new game: the player names the country and the captain, picks the captain's
// gender and job and, when the game takes over carry-over data, the difficulty. The screen closes
// with result 1 once the player starts the adventure; the title then opens the new-game worker.

#include "game/data/balloon.h"
#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/state/player_save.h"
#include "game/surface/game_view.h"
#include "library/app/i_application.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/panel/main_panel.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/sound_base.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Input and drawing both follow processStep_, which goes from the rows to the choice of mode and,
// for the hardest mode, to a confirmation. The choices live in general fields of the form:
// textAry_ holds country and captain, value1_ the gender, value2_ the position in the list of
// offered jobs and value3_ the mode. InitStartGame builds the lists that the steps and the drawing
// index, so it has to run first. Every way to start ends in Confirm, which turns these fields into
// what the new-game worker reads after the screen has closed.
constexpr int32_t START_GAME_PRO_SELECT = 0;
constexpr int32_t START_GAME_PRO_MODE = 1;
constexpr int32_t START_GAME_PRO_NIGHTMARE = 2;

// The first four values are also the row numbers in DrawSetUpRows, and FOCUS_START doubles as the
// number of rows. A new row must go before it and be added to the label and value arrays there.
constexpr int32_t FOCUS_COUNTRY = 0;
constexpr int32_t FOCUS_GENDER = 1;
constexpr int32_t FOCUS_CAPTAIN = 2;
constexpr int32_t FOCUS_JOB = 3;
constexpr int32_t FOCUS_START = 4;
constexpr int32_t FOCUS_COUNT = 5;

// Two hundred hours of play on any save open the third difficulty.
constexpr int32_t NIGHTMARE_PLAY_SECONDS = 719999;

// The text-entry panel of the name rows: kana input, without an item name.
constexpr int32_t PANEL_INPUT_MODE = 2;
constexpr int32_t COUNTRY_MAX_JP = 12;
constexpr int32_t COUNTRY_MAX = 14;
constexpr int32_t CAPTAIN_MAX = 12;

// The top of the deck picture, and of what is shown under the job's explanation.
constexpr int32_t PICTURES_TOP = 128;
constexpr int32_t PICTURES_TOP_UNDER_EXPLAIN = 147;

constexpr int32_t COLOR_BOX_OUTER = Rgb(56, 115, 227);
constexpr int32_t COLOR_BOX_INNER = Rgb(129, 166, 227);
constexpr int32_t COLOR_BOX_FOCUS = Rgb(225, 244, 254);
constexpr int32_t COLOR_BOX_FILL = Rgb(64, 83, 153);

// The default captain of a gender, stored translated and marked so that it is not translated
// again when drawn.
String DefaultCaptain(int32_t gender) {
  return SubForm::LT(game::Player::defLeaderName()[gender]) + u"\b";
}

// Valid only while value2_ is a position in the offered list. Confirm overwrites it with the job's
// id, after which this lookup would pick another job or run past the end.
Ptr<data::Job> OfferedJob(Ptr<SubForm> form) {
  return Cast<data::Job>(form->ary1_->ElementAt(form->value2_));
}

// The carry-over's job record: an int count, then a byte a job, 0 for a known one.
void MarkCarriedJobs(Array<bool>& known) {
  Ptr<AppData> app = AppData::GetInstance();
  Array<int8_t> blob = app->sysSave_->bins[AppData::SYSSAVEB_JOB];
  // No record means that nothing was carried over, and the known jobs stay as they are.
  if (blob.IsNull() || blob.Length() == 0) return;
  try {
    Ref<java::io::DataInputStream> in =
        New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(blob));
    const int32_t n = in->ReadInt();
    // Each byte is read, but entries past the current job list are ignored. Marks are only added,
    // never taken away: a count of 3 with bytes 0, 1, 0 marks jobs 0 and 2. Marks made before a
    // failed read remain.
    for (int32_t i = 0; i < n; ++i) {
      const int8_t b = in->ReadByte();
      if (i < known.Length() && b == 0) known[i] = true;
    }
  } catch (const Exception&) {
    // A damaged record adds no known job.
  }
}

int32_t CarriedPlayTime() {
  Ptr<AppData> app = AppData::GetInstance();
  Array<int8_t> blob = app->sysSave_->bins[AppData::SYSSAVEB_PLAYER];
  // Without a carried player record the time counts as 0, which cannot open the third difficulty.
  if (blob.IsNull() || blob.Length() == 0) return 0;
  return app->GetTakeDataPlayTime(
      New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(blob)));
}

bool NightmareOpen() {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t>& ints = app->sysSave_->ints;
  // Both entries are compared as seconds of play, although their keys are named DATE. The test is
  // strict, so 720000 seconds, exactly 200 hours, is the first value that passes. The carried
  // record is parsed only when neither save is enough.
  return ints[AppData::SYSSAVEI_SAVE1_DATE] > NIGHTMARE_PLAY_SECONDS ||
         ints[AppData::SYSSAVEI_SAVE2_DATE] > NIGHTMARE_PLAY_SECONDS ||
         CarriedPlayTime() > NIGHTMARE_PLAY_SECONDS;
}

void InitStartGame(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  // Slot 0 is the country and slot 1 the captain, the same numbering EnterName uses. The captain
  // starts with the default name of gender 0.
  form->textAry_ =
      Array<String>::Of({SubForm::LT(game::Player::defTeamName()) + u"\b", DefaultCaptain(0)});
  app->InitGameData();

  const Array<Ref<data::Job>>& jobs = app->jobList_;
  Array<bool> known(jobs.Length());
  // A job is offered unless its find_ is 1. Carried records can then add further jobs, but only
  // when this start takes over data and such data exists.
  for (int32_t i = 0; i < jobs.Length(); ++i) known[i] = jobs[i]->find_ != 1;
  if (form->takeData_ && app->IsTakeData()) MarkCarriedJobs(known);

  // The mode names exist only for a carry-over start, the only kind that reaches the choice of
  // mode. The third is left out entirely until it is earned, so the wrapping in StepMode cannot
  // land on it.
  if (form->takeData_) {
    const Array<String> names = game::Player::PLAY_MODE_LIST();
    const int32_t offered = NightmareOpen() ? 3 : 2;
    form->textAry2_ = Array<String>(offered);
    for (int32_t i = 0; i < offered; ++i) form->textAry2_[i] = SubForm::LT(names[i]);
  }
  form->ary1_ = New<SubForm::List>();
  // The offered list skips unknown jobs, so a position in it is not a position in jobList_: with
  // jobs 0, 2 and 5 known, position 1 means job 2.
  for (int32_t i = 0; i < jobs.Length(); ++i) {
    if (known[i]) form->ary1_->AddElement(jobs[i]);
  }
  Ptr<selka::tessel::ui::IApplication> application = form->app_.Get();
  if (application != nullptr) application->ResetOrientation();
  form->SetEvent(main::EventScene::EVENT_DECK);
}

// The title's lead-in gives way to its loop while the set-up is open, as it does on the title.
void KeepTitleMusic() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::ResourceManager> sounds = app->resSound_;
  // The sound table may be absent or too short to hold the lead-in, and then the music is left
  // alone. This runs on each step of the screen, so it must cope with that quietly.
  if (sounds == nullptr || sounds->sound.IsNull() ||
      sounds->sound.Length() <= AppData::RESSND_BGM_TITLE_MAE) {
    return;
  }
  Ptr<selka::tessel::ui::SoundBase> lead = sounds->sound[AppData::RESSND_BGM_TITLE_MAE];
  if (lead != nullptr && lead->GetState() == selka::tessel::ui::SoundBase::PAUSED) {
    app->PlayBgm(AppData::RESSND_BGM_TITLE_USHIRO);
  }
}

// Must run once only: it replaces the list position in value2_ with the job's id, and a second
// call would use that id as a position. The fields are set before the pop because the new-game
// worker reads them from this form, and result 1 tells a start from a cancel.
void Confirm(Ptr<SubForm> form) {
  form->value2_ = OfferedJob(form)->id_;
  form->startMode_ = form->value3_;
  form->Pop(1);
}

// The name rows open the text-entry panel; the entered name replaces the row's text.
void EnterName(Ptr<SubForm> form, int32_t index) {
  const bool country = index == 0;
  String label = country ? String(u"国の名前") : String(u"船長の名前");
  String text = form->textAry_[index];
  const int32_t maxLength = country ? (SubForm::Jp() ? COUNTRY_MAX_JP : COUNTRY_MAX) : CAPTAIN_MAX;
  // Where the panel does not support the language, it gets an English label and a fixed English
  // name to edit in place of the current one. The captain's name follows the chosen gender.
  if (!vxl::panel::MainPanel::IsSupportsLanguage()) {
    label = country ? String(u"Country") : String(u"Captain's Name");
    text = country ? String(u"Saltwind Isle")
                   : (form->value1_ == 1 ? String(u"Faye Halyard") : String(u"Finn Halyard"));
  } else {
    label = SubForm::LT(label);
  }
  Ref<vxl::panel::MainPanel> panel =
      New<vxl::panel::MainPanel>(label, text, maxLength, PANEL_INPUT_MODE, nullptr);
  // The callback holds its own reference, so the form stays alive until the panel hands back the
  // name. The index goes along to tell which row it belongs to.
  Ref<SubForm> self(form);
  panel->Show(form->canvas_,
              [self, index](const String& result) { self->OnNameEntered(index, result); });
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Adding FOCUS_COUNT - 1 moves up without a negative remainder: from row 0, (0 + 4) % 5 gives
    // 4, the start button.
    form->focus_ = IntRem(form->focus_ + FOCUS_COUNT - 1, FOCUS_COUNT);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->focus_ = IntRem(form->focus_ + 1, FOCUS_COUNT);
  }
  const bool side =
      canvas->CheckKeyRepeat(KeyBits::KEY_LEFT) || canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT);
  switch (form->focus_) {
    case FOCUS_GENDER:
      if (side) {
        // With two genders, left and right both flip the value. The captain's name is reset to the
        // new gender's default, which also discards a name the player has typed.
        form->value1_ = 1 - form->value1_;
        form->textAry_[1] = DefaultCaptain(form->value1_);
      }
      break;
    case FOCUS_JOB: {
      const int32_t n = form->ary1_->Size();
      // The size is tested first because it is the divisor of the remainder. The position wraps at
      // both ends, so left from the first job shows the last.
      if (n > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
        form->value2_ = IntRem(form->value2_ + n - 1, n);
      } else if (n > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
        form->value2_ = IntRem(form->value2_ + 1, n);
      }
      break;
    }
    case FOCUS_START:
      if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
        form->startMode_ = 0;
        // A carry-over start goes on to the choice of mode, with the cursor put back on the normal
        // mode at each entry. Any other start is confirmed straight away.
        if (form->takeData_) {
          form->value3_ = main::PlayerSave::PLAY_MODE_NORMAL;
          form->processStep_ = START_GAME_PRO_MODE;
        } else {
          Confirm(form);
        }
        // Leaving here skips the back-key test at the end, so a start and a cancel in the same
        // frame cannot both pop the form.
        return;
      }
      break;
    case FOCUS_COUNTRY:
    case FOCUS_CAPTAIN:
      if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
        EnterName(form, form->focus_ == FOCUS_COUNTRY ? 0 : 1);
        return;
      }
      break;
    default:
      break;
  }
  // Cancels the set-up by popping without result 1. It is reached from each row, as long as no
  // select was handled in this frame.
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
}

// Runs only for a carry-over start, so textAry2_ holds two or three names and n is never zero.
void StepMode(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const int32_t n = form->textAry2_.Length();
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    form->value3_ = IntRem(form->value3_ + n - 1, n);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value3_ = IntRem(form->value3_ + 1, n);
  } else if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    // Only the hardest mode asks again. The text and the two buttons, split at the tab, are
    // prepared here for the dialog that DrawStartGame shows, and select_ 0 puts the cursor on the
    // first button, yes.
    if (form->value3_ == main::PlayerSave::PLAY_MODE_NIGHTMARE) {
      form->select_ = 0;
      form->selectButtons_ = selka::tessel::util::StringUtil::Split(
          SubForm::LT(SubForm::BUTTONSTR_HAI_IIE), u"\t", false);
      form->text_ = SubForm::LT(u"<co=255,0,0>とても難しい</co>モードです<br>準備は万全ですか");
      form->processStep_ = START_GAME_PRO_NIGHTMARE;
    } else {
      Confirm(form);
    }
  } else if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    // Back returns to the rows and keeps the names, gender and job chosen there.
    form->processStep_ = START_GAME_PRO_SELECT;
  }
}

// The second button and the back key both return to the choice of mode, where value3_ still points
// at the hardest mode. Only the first button starts the game.
void StepNightmare(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT) || canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->select_ = 1 - form->select_;
  } else if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->select_ == 0) {
      Confirm(form);
    } else {
      form->processStep_ = START_GAME_PRO_MODE;
    }
  } else if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->processStep_ = START_GAME_PRO_MODE;
  }
}

bool ProStartGame(Ptr<SubForm> form, bool) {
  KeepTitleMusic();
  switch (form->processStep_) {
    case START_GAME_PRO_SELECT:
      StepSelect(form);
      break;
    case START_GAME_PRO_MODE:
      StepMode(form);
      break;
    case START_GAME_PRO_NIGHTMARE:
      StepNightmare(form);
      break;
    default:
      break;
  }
  return true;
}

// A row's box; with `front` its inside takes the row's touch value, and a focused box whose value
// is chosen by the side keys (`modeLR`) shows arrows instead of the pointing finger.
void _drawStartGameBox(Ptr<SubForm> form, Ptr<Graphics> g, bool focus, int32_t x, int32_t y,
                       int32_t w, int32_t h, bool modeLR, int32_t touchValue, bool front) {
  // The two frames and the filling are nested one pixel apart: for a width of 178 the filling
  // begins 2 pixels in and is 174 wide, leaving a two-pixel border on either side.
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w - 1),
              static_cast<float>(h - 1), COLOR_BOX_OUTER);
  g->DrawRect(static_cast<float>(x + 1), static_cast<float>(y + 1), static_cast<float>(w - 3),
              static_cast<float>(h - 3), COLOR_BOX_INNER);
  g->FillRect(static_cast<float>(x + 2), static_cast<float>(y + 2), static_cast<float>(w - 4),
              static_cast<float>(h - 4), focus ? COLOR_BOX_FOCUS : COLOR_BOX_FILL);
  // While a later step lies on top, the rows are still drawn but take no touches and show neither
  // finger nor arrows.
  if (!front) return;
  form->FillCommandArea(g, focus, x + 11, y + 3, w - 22, h - 6, !modeLR, SubForm::Drug(touchValue));
  if (focus && modeLR) form->DrawLRArrow(g, x - 2, y + IntDiv(h, 2), w + 4);
}

void DrawRowText(Ptr<SubForm> form, Ptr<Graphics> g, const String& label, const String& value,
                 int32_t y, bool focus) {
  const int32_t color = focus ? AppData::COLOR_FONT_BLACK : AppData::COLOR_FONT_WHITE;
  // The focused box is filled with a pale colour, so its text is drawn bold with black set first.
  // The other rows use white on the dark filling.
  if (focus) {
    g->SetColor(AppData::COLOR_FONT_BLACK);
    g->DrawStringBold(form->LF(u"9,-6,+2"), label, 54, static_cast<float>(y),
                      AppData::COLOR_FONT_WHITE, Graphics::ANCHOR_TOP_LEFT);
    g->DrawStringBold(form->LF(u"9,-12,+2"), value, 154, static_cast<float>(y),
                      AppData::COLOR_FONT_WHITE, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER);
    return;
  }
  g->DrawString(form->LF(u"9,-6,+2"), label, 54, static_cast<float>(y), Graphics::ANCHOR_TOP_LEFT,
                color);
  g->DrawString(form->LF(u"9,-12,+2"), value, 154, static_cast<float>(y),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, color);
}

String JobCaption(Ptr<SubForm> form) {
  Ptr<data::Job> job = OfferedJob(form);
  // Translated before the count is added: the caption as a whole is no text of the tables.
  String caption = SubForm::LT(job->name_);
  // A carry-over start also shows where the job stands in the offered list, counted from 1:
  // position 1 of 5 reads 2/5.
  if (form->takeData_) {
    caption = caption + u" " + String::FromInt(form->value2_ + 1) + u"/" +
              String::FromInt(form->ary1_->Size());
  }
  return caption;
}

// The four rows of the new game's set-up: the country's name, the captain's gender, name and job.
void DrawSetUpRows(Ptr<SubForm> form, Ptr<Graphics> g) {
  const bool front = form->processStep_ == START_GAME_PRO_SELECT;
  // Labels and values are matched to rows by index, so both arrays must keep the order of the
  // FOCUS constants.
  const String labels[] = {u"国の名前", u"性別", u"船長", u"職業"};
  const String values[] = {form->textAry_[0],
                           SubForm::LT(form->value1_ == 1 ? String(u"女") : String(u"男")),
                           form->textAry_[1], JobCaption(form)};
  for (int32_t i = 0; i < FOCUS_START; ++i) {
    // Rows are 23 pixels apart and 22 high, which leaves a one-pixel gap: they start at 35, 58, 81
    // and 104. The text sits 6 pixels below the top of its box, hence 41.
    const int32_t y = 35 + 23 * i;
    const bool focus = i == form->focus_;
    const bool modeLR = i == FOCUS_GENDER || i == FOCUS_JOB;
    _drawStartGameBox(form, g, focus, 32, y, 178, 22, modeLR, GameView::VALUE_FOCUS | i, front);
    DrawRowText(form, g, SubForm::LT(labels[i]), values[i], 41 + 23 * i, focus);
  }
}

// The scene under the rows: the king, the captain in the chosen job and gender, and the
// operator; below the job's explanation while the job is focused.
void DrawSetUpScene(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = form->view_.Get();
  // The origin is centred, so -ox is the left edge of the game area. Clipping from there lets the
  // scene fill the whole width on wide screens.
  const int32_t ox = g->GetOriginX();
  // The pictures stay below the rows, and below the job's explanation while it shows.
  int32_t picturesTop = PICTURES_TOP;
  if (form->focus_ == FOCUS_JOB) {
    SubForm::DrawMiniBox(g, 13, 127, 214, OfferedJob(form)->GetExplain(),
                         AppData::COLOR_FONT_BLACK);
    picturesTop = PICTURES_TOP_UNDER_EXPLAIN;
  }
  g->PushClip(static_cast<float>(-ox), static_cast<float>(picturesTop),
              static_cast<float>(view->GetGameWidth()), static_cast<float>(view->GetGameHeight()));
  // The deck picture keeps its place whether or not the explanation shows; the clip alone cuts off
  // its upper part. It is skipped while there is no event picture.
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 128, 0, 0);
  game::Player::DrawMyKingWait(g, 31, 203, false);
  // At least one frame is assumed, because the count divides loopCounter_ for the captain's
  // animation.
  const int32_t frames =
      std::max(app->resBody_->seb[ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT]->GetMaxFrame(), 1);
  OfferedJob(form)->DrawSample(g, form->value1_, 118, 195, ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT,
                               IntRem(form->loopCounter_, frames));
  data::Balloon::DrawFukidashi(g, -173, 22 + 173 / 2, 117);
  app->resGame_->DrawSeb(g, 208, 203, ResGame::RESGAME_SEB_OPERATOR, 0);
  g->PopClip();
}

// The button that starts the adventure, or that goes on to the choice of mode of a carried-over
// game.
void DrawStartButton(Ptr<SubForm> form, Ptr<Graphics> g) {
  const bool front = form->processStep_ == START_GAME_PRO_SELECT;
  const bool startFocus = form->focus_ == FOCUS_START;
  _drawStartGameBox(form, g, startFocus, 3, 209, 234, 22, false,
                    GameView::VALUE_FOCUS | FOCUS_START, front);
  const String start =
      SubForm::LT(form->takeData_ ? String(u"モード選択") : String(u"冒険スタート"));
  if (startFocus) {
    g->SetColor(AppData::COLOR_FONT_BLACK);
    g->DrawStringBold(start, 120, 215, AppData::COLOR_FONT_WHITE,
                      Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER);
  } else {
    g->DrawString(start, 120, 215, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
  }
}

// The choice of mode, each with the line that says how hard it is.
void DrawModeChoice(Ptr<SubForm> form, Ptr<Graphics> g) {
  Array<int32_t> box = form->DrawSubCommandBox(g, SubForm::LT(u"モード選択"), form->textAry2_,
                                               form->value3_, GameView::VALUE_3);
  static const char16_t* const LINES[] = {u"通常のモードです", u"少し難しいモードです",
                                          u"とても難しいモードです"};
  // The explanation box hangs two pixels below the list: box gives its left edge, top and, at
  // index 3, its height. The text is centred at mx + 98, half of the 196 width.
  const int32_t mx = box[0] - 31;
  const int32_t my = box[1] + box[3] + 2;
  SubForm::DrawMiniBox(g, mx, my, 196);
  // value3_ picks the line, so the lines must stay in the order of the mode names and number no
  // fewer than the modes offered.
  g->DrawString(SubForm::LT(String::FromUtf16(LINES[form->value3_])), static_cast<float>(mx + 98),
                static_cast<float>(my + 3), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_BLACK);
}

// Rows, scene and button are drawn in every step, and the choice of mode or the dialog goes over
// them last, so the player still sees the choices made so far.
void DrawStartGame(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = form->view_.Get();
  Lib::SetCenterOrigin(g);
  const int32_t ox = g->GetOriginX();
  // The background is repeated from the left edge of the game area across its full width, since
  // the layout itself covers only the centred part.
  Lib::DrawRepeat(g, app->resWindow_, ResWindow::RESWINDOW_SEB_LOG_BACK, -ox, 0,
                  view->GetGameWidth());
  app->DrawSubBox(g, 13, 7, 213, 26);
  g->DrawString(SubForm::LT(u"新規ゲーム"), 120, 14, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  DrawSetUpRows(form, g);
  DrawSetUpScene(form, g);
  DrawStartButton(form, g);
  if (form->processStep_ == START_GAME_PRO_MODE) {
    DrawModeChoice(form, g);
  } else if (form->processStep_ == START_GAME_PRO_NIGHTMARE) {
    // The centred origin is dropped first, so that the veil and the dialog are placed from the
    // corner of the screen and not from the layout's.
    g->SetOrigin(0, 0);
    SubForm::FillFullAlpha(g);
    form->DrawDialog(g);
  }
}

}  // namespace

// The back label stays up throughout, as each of the three steps answers that key: the rows close
// the screen and the later two go back one step.
SubFormScreen StartGameScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitStartGame,
                       .step = ProStartGame,
                       .draw = DrawStartGame};
}

}  // namespace marrowtide::form
