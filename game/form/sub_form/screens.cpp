// The screen table, and the rows of the small screens that the framework runs itself: talk
// windows and dialogs, the event picture, the save message, the wait, the save-slot menu, the
// screens that close at once and the types that do nothing; and the dialog that stands in for a
// screen type whose row has not been built.

#include <array>
#include <optional>

#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "library/input/canvas.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::form {

using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::ui::KeyBits;

namespace {

// The event picture closes on the select key from this frame on.
constexpr int32_t EVENT_CLOSE_FRAME = 17;

// The save message's states.
constexpr int32_t SAVE_SHOW = 0;
constexpr int32_t SAVE_WRITE = 1;
constexpr int32_t SAVE_DONE = 2;

// The message of a screen that has not been built.
constexpr char16_t UNAVAILABLE_TEXT[] = u"この機能は準備中です";

using Rows = std::array<std::optional<SubFormScreen>, SubForm::TYPE_COUNT>;

bool StepEvent(Ptr<SubForm> form, bool) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const bool debugHold = Config::DEBUG_CMD && canvas->CheckKeyState(KeyBits::KEY_6);
  if (debugHold) form->frame_ = EVENT_CLOSE_FRAME;
  if (form->frame_ < EVENT_CLOSE_FRAME) return true;
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT) || debugHold) form->Pop();
  return true;
}

void InitEvent(Ptr<SubForm> form) { form->SetEvent(form->eventType_); }

void InitSave(Ptr<SubForm> form) { form->InitDialog(SubForm::LT(u"ゲームセーブ中"), u""); }

// A manual save, at once; the message says how it went and waits for the player.
bool StepSave(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  switch (form->saveState_) {
    case SAVE_SHOW:
      form->saveState_ = SAVE_WRITE;
      break;
    case SAVE_WRITE:
      try {
        AppData::Gc();
        app->SaveGame(false, true);
        if (form->mode_ == SubForm::SAVE_MODE_CARRY_OVER) {
          AppData::Gc();
          app->SaveNextGame();
        }
        form->text_ = SubForm::LT(u"ゲームセーブ完了");
      } catch (const Exception& e) {
        if (Config::PRINT) selka::tessel::util::Log::Info(e.ToString());
        form->text_ = SubForm::LT(u"セーブに失敗しました【") + String::FromInt(app->saveErrLine_) +
                      SubForm::LT(u"】") + e.Message();
      }
      form->saveState_ = SAVE_DONE;
      break;
    default:
      if (app->IsPushSoftLabel(AppData::SOFT_MODORU, KeyBits::KEY_SELECT)) form->Pop();
      break;
  }
  return true;
}

void DrawDialogRow(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) { form->DrawDialog(g); }

bool StepDialog(Ptr<SubForm> form, bool) {
  form->ProDialog();
  return true;
}

bool StepTalk(Ptr<SubForm> form, bool) { return form->ProTalk(); }

void DrawTalkRow(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) { form->DrawTalk(g); }

bool StepWait(Ptr<SubForm> form, bool) {
  if (--form->value1_ <= 0) form->Pop();
  return true;
}

void InitSaveMenu(Ptr<SubForm> form) {
  form->AddMenu(SubForm::MENU_CONTINUE, 1);
  form->AddMenu(SubForm::MENU_NEWGAME, 1);
  form->AddMenu(SubForm::MENU_DELETE, 1);
}

// Continue closes at once with 0; a new game or a deletion asks first, and closes with 1 or 2
// once the player answers yes. Backing out leaves −1.
bool StepSaveMenu(Ptr<SubForm> form, bool) {
  if (form->dialog_ != nullptr) {
    if (form->dialog_->result_ == 0) {
      form->Pop();
      return true;
    }
    form->dialog_ = nullptr;
  }
  Array<int32_t> entry = form->FrameMenu(-1);
  if (entry == nullptr) return true;
  switch (entry[0]) {
    case SubForm::MENU_CONTINUE:
      form->result_ = 0;
      form->Pop();
      break;
    case SubForm::MENU_NEWGAME:
      form->result_ = 1;
      form->dialog_ = SubForm::MakeDialog(SubForm::LT(u"今のセーブデータに\n上書きされます"),
                                          SubForm::LT(SubForm::BUTTONSTR_HAI_IIE), 1);
      form->Push(form->dialog_);
      break;
    case SubForm::MENU_DELETE:
      form->result_ = 2;
      form->dialog_ = SubForm::MakeDialog(SubForm::LT(u"今のセーブデータは\n消えてしまいます"),
                                          SubForm::LT(SubForm::BUTTONSTR_HAI_IIE), 1);
      form->Push(form->dialog_);
      break;
    default:
      break;
  }
  return true;
}

void DrawSaveMenu(Ptr<SubForm> form, Ptr<SubForm::Graphics> g, bool) {
  form->DrawMenu(g, 1, true, false);
}

bool StepCloseAtOnce(Ptr<SubForm> form, bool) { return form->Pop(); }

struct Table {
  Rows rows;
  SubFormScreens::Shortcut shortcuts = nullptr;
};

using Soft = main::SoftLabels;

void FillFrameworkRows(Rows& rows) {
  const SubFormScreen dialog{
      .softRight = Soft::SOFT_MODORU, .step = StepDialog, .draw = DrawDialogRow};
  rows[SubForm::TYPE_TALK] = SubFormScreen{.step = StepTalk, .draw = DrawTalkRow};
  rows[SubForm::TYPE_DIALOG] = dialog;
  rows[SubForm::TYPE_NO_MYMENU] = SubFormScreen{.step = StepDialog, .draw = DrawDialogRow};
  rows[SubForm::TYPE_EVENT] = SubFormScreen{.init = InitEvent, .step = StepEvent};
  rows[SubForm::TYPE_SAVE] =
      SubFormScreen{.init = InitSave, .step = StepSave, .draw = DrawDialogRow};
  rows[SubForm::TYPE_WAIT] = SubFormScreen{.step = StepWait};
  rows[SubForm::TYPE_SAVE_MENU] = SubFormScreen{.softRight = Soft::SOFT_MODORU,
                                                .menu = true,
                                                .init = InitSaveMenu,
                                                .step = StepSaveMenu,
                                                .draw = DrawSaveMenu};
  rows[SubForm::TYPE_GET_SERVER_TIME] = SubFormScreen{.step = StepCloseAtOnce};
  rows[SubForm::TYPE_MOVIE_STAMINA] = SubFormScreen{.step = StepCloseAtOnce};
  // Types whose step does nothing, and the unused values.
  for (int32_t type :
       {SubForm::TYPE_CLEARPOINT, SubForm::TYPE_ENDING, SubForm::TYPE_RESTORE, 131}) {
    rows[static_cast<size_t>(type)] = SubFormScreen{};
  }
  for (int32_t type : {SubForm::TYPE_NEWGAME, SubForm::TYPE_DEBUG, SubForm::TYPE_LOTTERY, 75}) {
    rows[static_cast<size_t>(type)] = SubFormScreen{.softRight = Soft::SOFT_MODORU};
  }
  rows[5] = SubFormScreen{.softLeft = Soft::SOFT_KIYAKU, .softRight = Soft::SOFT_MODORU};
  rows[77] = SubFormScreen{.softLeft = Soft::SOFT_KIRIKAE, .softRight = Soft::SOFT_MODORU};
}

Table& TheTable() {
  static Table table = [] {
    Table t;
    FillFrameworkRows(t.rows);
    return t;
  }();
  return table;
}

}  // namespace

void SubFormScreens::Set(int32_t type, const SubFormScreen& row) {
  if (type < 0 || type >= SubForm::TYPE_COUNT) {
    throw IllegalArgumentException(String(u"SubFormScreens::Set type ") + String::FromInt(type));
  }
  TheTable().rows[static_cast<size_t>(type)] = row;
}

const SubFormScreen* SubFormScreens::Find(int32_t type) {
  // Past the last type nothing happens, as for the unused values.
  static const SubFormScreen none{};
  if (type >= SubForm::TYPE_COUNT) return &none;
  if (type < 0) return nullptr;
  const std::optional<SubFormScreen>& row = TheTable().rows[static_cast<size_t>(type)];
  return row ? &*row : nullptr;
}

void SubFormScreens::SetShortcuts(Shortcut open) { TheTable().shortcuts = open; }

SubFormScreens::Shortcut SubFormScreens::Shortcuts() { return TheTable().shortcuts; }

void SubFormScreens::Reset() {
  Table& table = TheTable();
  table.rows.fill(std::nullopt);
  FillFrameworkRows(table.rows);
  table.shortcuts = nullptr;
}

const SubFormScreen* SubForm::Row() const {
  return unavailable_ ? nullptr : SubFormScreens::Find(type_);
}

// A screen of a type that has not been built says so and closes as if backed out. It raises the
// unbuilt-code error and catches it at once, so that a test or a scenario that opens such a screen
// notices it while the player only sees the dialog.
void SubForm::OpenUnavailable() {
  unavailable_ = true;
  try {
    ReportUnbuiltType();
  } catch (const NotBuiltException& e) {
    selka::tessel::util::Log::Info(e.ToString());
  }
  InitDialog(LT(UNAVAILABLE_TEXT), u"");
}

void SubForm::ReportUnbuiltType() {
  throw NotBuiltException(String(u"SubForm screen type ") + String::FromInt(type_));
}

bool SubForm::ProUnavailable() {
  ProDialog();
  result_ = -1;
  return true;
}

}  // namespace marrowtide::form
