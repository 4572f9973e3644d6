// The title screen's rules: its set-up, the intro, the menu and the save-slot choice, and what
// each choice opens.

#include "game/boot/title_form.h"

#include "game/boot/boot_form.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/online/language_form.h"
#include "game/online/rank_form.h"
#include "game/state/app_data.h"
#include "game/state/jingle.h"
#include "game/state/save_backup.h"
#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "host/audio/audio.h"
#include "library/app/dialog.h"
#include "library/app/form/dialog_form.h"
#include "library/app/form/gameover_form.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/input/steam_input_manager.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/io/storage.h"
#include "library/media/seb.h"
#include "library/media/sound_base.h"
#include "library/media/sound_player.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::form {

using main::AppData;
using main::ResCom;
using main::ResourceIds;
using main::SaveBackup;
using main::SaveIds;
using selka::common::cfg::Config;
using selka::common::cfg::Platforms;
using selka::tessel::io::RecordStore;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::SoundPlayer;
using selka::tessel::util::Log;

namespace {

// The common set's cursor sheet, which the title animates.
// A volume level of 0 to 5 in the player's steps.
// The linear filter is left off on screens larger than this in both directions.
constexpr int32_t FILTER_SIZE = 480;
constexpr int32_t WHITE = static_cast<int32_t>(0xFFFFFFFFu);
// The migration states of the system save.
constexpr int32_t MIGRATION_HANDED_OVER = 0;
constexpr int32_t MIGRATION_DONE = 1;

// Returns a reference into the live system save, so an assignment through it changes the save in
// memory at once. It reaches storage only with a SaveSystem call, which in this class
// DeveloperReset makes.
int32_t& SysInt(int32_t index) { return AppData::GetInstance()->sysSave_->ints[index]; }

}  // namespace

// The first column names the sheet and the rest start at zero. The ship sheet fills two rows, so a
// row number cannot stand in for a sheet id. The table is static: values written to it outlast the
// form, and InitLayout runs again on each Init.
std::array<std::array<int32_t, 6>, TitleForm::LAYOUT_ROWS> TitleForm::layout = {{
    {RESTITLE_BACK, 0, 0, 0, 0, 0},
    {RESTITLE_CLOUD, 0, 0, 0, 0, 0},
    {RESTITLE_SHIP, 0, 0, 0, 0, 0},
    {RESTITLE_SHIP, 0, 0, 0, 0, 0},
    {RESTITLE_WAVE, 0, 0, 0, 0, 0},
    {RESTITLE_WHARF, 0, 0, 0, 0, 0},
    {RESTITLE_WOOD_LEFT, 0, 0, 0, 0, 0},
    {RESTITLE_WOOD_RIGHT, 0, 0, 0, 0, 0},
    {RESTITLE_CURTAIN, 0, 0, 0, 0, 0},
    {RESTITLE_MAP, 0, 0, 0, 0, 0},
    {RESTITLE_LOGO, 0, 0, 0, 0, 0},
    {RESTITLE_ALPHA, 0, 0, 0, 0, 0},
}};

TitleForm::TitleForm() : MyFormBase(AppData::FORMID_TITLE) {}

TitleForm::~TitleForm() = default;

String TitleForm::ToString() const { return u"TitleForm:" + String::FromInt(state_); }

// ---- life cycle ----

bool TitleForm::Init() {
  MyFormBase::Init();
  // Update counts this to 2 and then lets background decoding go on, so each entry to the title
  // has to start the count afresh.
  enteredUpdates_ = 0;
  Ptr<AppData> app = AppData::GetInstance();
  // The title is where a game ends: nothing of it may run on behind the menu.
  app->player_ = nullptr;
  Canvas::GetInstance()->SetBackground(WHITE);

  // The set belongs to AppData, not to this form, so one still held from before is disposed of
  // here before the new one replaces it.
  if (app->resTitle_) app->resTitle_->Dispose();
  Ref<ResourceManager> set = New<ResourceManager>();
  set->Load(RecordStore::ReadRecord(SaveIds::RS_RESOURCE, ResourceIds::RSRES_TITLE), 3);
  app->resTitle_ = set;

  ChangeState(STATE_MENU);
  selMenu_ = MENU_START;
  selectSave_ = SysInt(AppData::SYSSAVEI_CURRENT_SAVE);

  Ptr<SoundPlayer> player = SoundPlayer::GetInstance();
  const int32_t music = SysInt(AppData::SYSSAVEI_BGM_LEVEL);
  const int32_t effects = SysInt(AppData::SYSSAVEI_SE_LEVEL);
  // Level 0 is muted as well as set to volume 0. Both types get their volume and mute before the
  // single ReflectVolumeAndMute call, and all of it comes before the title music starts below.
  player->SetVolume(SoundPlayer::TYPE_BGM, music * main::Jingle::VOLUME_PER_LEVEL);
  player->SetMute(SoundPlayer::TYPE_BGM, music == 0);
  player->SetVolume(SoundPlayer::TYPE_SE, effects * main::Jingle::VOLUME_PER_LEVEL);
  player->SetMute(SoundPlayer::TYPE_SE, effects == 0);
  player->ReflectVolumeAndMute();

  POUND_PRESS_CNT = 0;
  STAR = false;
  intro_ = false;
  processStep_ = 0;
  InitLayout();

  // Both sides must exceed the limit for the filter to go off: 1280 × 720 turns it off, while 800
  // × 480 keeps it on because 480 is not greater than 480.
  Canvas::GetInstance()->SetLinearFilterEnable(
      !(IApplication::GetWidth() > FILTER_SIZE && IApplication::GetHeight() > FILTER_SIZE));
  if (Config::ADMOB_ENABLE) {
    Ptr<IApplication> application = IApplication::GetCurrentApp();
    int32_t orientation = application->GetOrientation();
    // A landscape screen counts one quarter turn further, and the remainder keeps the result
    // within 0 to 3: orientation 3 becomes 0.
    if (IApplication::GetWidth() > IApplication::GetHeight()) orientation = (orientation + 1) % 4;
    SysInt(AppData::SYSSAVEI_SCREEN_ORIENTATION) = orientation;
  }

  app->PlayBgm(AppData::RESSND_BGM_TITLE_MAE);
  // The drawing callback holds a bare pointer to this form, so Finish has to dispose of the
  // offscreen before the form goes. The size callback asks the view for the game's size when it is
  // called instead of keeping one from now.
  offscreen_ = selka::tessel::ui::Offscreen::CreateOffscreen(
      [this](Ptr<Graphics> g, Ptr<selka::tessel::ui::Offscreen> o) { return DynamicRender(g, o); },
      nullptr,
      [](int32_t& width, int32_t& height, int32_t& format, int32_t& filter) {
        Ptr<surface::GameView> view = surface::GameView::GetInstance();
        width = view->GetGameWidth();
        height = view->GetGameHeight();
        format = 3;
        filter = 0;
      },
      0, 1);
  offscreen_->SetLayoutOwner(this);

  // Done last, so that the migration form is pushed over a title that is fully set up.
  if (SysInt(AppData::SYSSAVEI_MIGRATION_STATE) == MIGRATION_HANDED_OVER) {
    FormBase::Push(SubForm::CreateMigrationState(SubForm::MIGRATION_THREAD_STATE));
  }
  return true;
}

bool TitleForm::Resume() {
  MyFormBase::Resume();
  return true;
}

bool TitleForm::Finish() {
  MyFormBase::Finish();
  Ptr<AppData> app = AppData::GetInstance();
  // AppData would keep the title's set alive after the form, so it is disposed of and cleared
  // here. The null checks let this run even where Init made neither object.
  if (app->resTitle_) app->resTitle_->Dispose();
  app->resTitle_ = nullptr;
  if (offscreen_) offscreen_->Dispose();
  offscreen_ = nullptr;
  surface::GamePad::versionVisible_ = false;
  return true;
}

void TitleForm::ChangeState(int32_t state) {
  // A state without a row in the label table keeps the labels of the state before it, but is still
  // entered.
  if (state >= 0 && state < static_cast<int32_t>(std::size(softLabels_))) {
    MyFormBase::SetSoftLabel(softLabels_[state][0], softLabels_[state][1]);
  }
  state_ = state;
}

bool TitleForm::IsMigration() {
  const int32_t migration = SysInt(AppData::SYSSAVEI_MIGRATION_STATE);
  // Both states count: a game handed over and a migration that is done. Update and Init react to
  // the first alone.
  return migration == MIGRATION_HANDED_OVER || migration == MIGRATION_DONE;
}

// ---- touch values ----

int32_t TitleForm::GetTouchValue(int32_t type, int32_t index) {
  switch (type & surface::GameView::VALUE_KIND_MASK) {
    case VALUE_SAVE_FOCUS:
      return saveSlotFocus_;
    case surface::GameView::VALUE_SELMENU:
      return selMenu_;
    default:
      return MyFormBase::GetTouchValue(type, index);
  }
}

void TitleForm::SetTouchValue(int32_t type, int32_t value) {
  switch (type & surface::GameView::VALUE_KIND_MASK) {
    case VALUE_SAVE_FOCUS:
      // Stored without a range check. UpdateSaveSlot uses the value as an index into
      // saveSlotMenu_, so a sender must pass a line of the current menu.
      saveSlotFocus_ = value;
      break;
    case surface::GameView::VALUE_SELMENU:
      selMenu_ = value;
      break;
    default:
      MyFormBase::SetTouchValue(type, value);
      break;
  }
}

bool TitleForm::OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e) {
  // The two calls report in opposite senses: 0 from the language button, but a value other than 0
  // from the account deletion, ends the handling with false. The language button is asked first.
  if (system::form::LanguageForm::OnButtonTouchEvent(e) == 0) return false;
  if (AppData::IsAccountDeleteEnable && AppData::AccountDeleteEvent(e) != 0) return false;
  return true;
}

// ---- the frame ----

void TitleForm::PlayBGM() {
  // intro_ turns true once the second piece has been started. Until then each call looks at the
  // first piece and starts the second when it finds the first PAUSED, so the change happens once
  // per visit.
  if (intro_) return;
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<ResourceManager> sounds = app->resSound_;
  if (!sounds || sounds->sound.IsNull() ||
      sounds->sound.Length() <= AppData::RESSND_BGM_TITLE_MAE) {
    return;
  }
  Ptr<selka::tessel::ui::SoundBase> lead = sounds->sound[AppData::RESSND_BGM_TITLE_MAE];
  if (lead && lead->GetState() == selka::tessel::ui::SoundBase::PAUSED) {
    app->PlayBgm(AppData::RESSND_BGM_TITLE_USHIRO);
    intro_ = true;
  }
}

// Ending the intro asks the platform for the notification permission; the menu follows on the
// next frame.
void TitleForm::EndIntro() {
  fadeFrame_ = 0;
  fadeType_ = FADE_NONE;
  processStep_ = 1;
  NotificationEnableDialogShowFlag_ = true;
  selka::tessel::native::SelkaPlugin::StartNotificationEnableDialog();
}

bool TitleForm::Update() {
  MyFormBase::Update();
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Canvas> canvas = Canvas::GetInstance();
  // Set again on every update during a hand-over, replacing the labels that ChangeState gave.
  // UpdateMenu answers these two keys even though the menu itself is hidden.
  if (SysInt(AppData::SYSSAVEI_MIGRATION_STATE) == MIGRATION_HANDED_OVER) {
    MyFormBase::SetSoftLabel(AppData::SOFT_SITE, AppData::SOFT_CANCEL);
  }
  if (app->resCom_ && app->resCom_->seb.Length() > ResCom::RESCOM_SEB_FINGER_L &&
      app->resCom_->seb[ResCom::RESCOM_SEB_FINGER_L]) {
    app->resCom_->seb[ResCom::RESCOM_SEB_FINGER_L]->Frame();
  }
  seaFrame_ += 1;
  // The title has shown its first frame: the clips that the launch loaded may be decoded now.
  if (enteredUpdates_ < 2 && ++enteredUpdates_ == 2) host::audio::HoldBackgroundDecoding(false);

  // Until processStep_ is 1, the menu, the # counter and PlayBGM are not reached, so the second
  // piece of music cannot start during the intro. The select key ends the intro early; otherwise
  // the fade counter does.
  if (processStep_ != 1) {
    if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
      EndIntro();
      return true;
    }
    if (processStep_ == 0) {
      UpdateLayout();
      if (fadeFrame_ >= FADE_MAX_FRAME + 1) {
        EndIntro();
        return false;
      }
      fadeFrame_ += 1;
      return true;
    }
  }
  // Uses up the flag that EndIntro set. The update after the intro stops here, so the menu reads
  // its first keys one update later.
  if (NotificationEnableDialogShowFlag_) {
    NotificationEnableDialogShowFlag_ = false;
    return true;
  }
  UpdateLayout();
  PlayBGM();

  // Here the set-up form pushed by NewGame reports back. Its result is put back to -1 before it is
  // passed to the new-game thread form, and the pointer is dropped so that one answer starts one
  // game. The return keeps the menu from reading keys in the same update.
  if (newGameDialog_ && newGameDialog_->result_ >= 1) {
    newGameDialog_->result_ = -1;
    FormBase::Push(SubForm::CreateNewGameThread(selectSave_, newGameDialog_));
    newGameDialog_ = nullptr;
    return true;
  }

  frame_ = frame_ >= COUNTER_WRAP - 1 ? 0 : frame_ + 1;
  // The count before this update is kept because a release sets the counter to 0. After # is held
  // for three updates, the next one sees 3 here and 0 in POUND_PRESS_CNT, which is how
  // DeveloperReset recognises a release and its length.
  const int32_t lastPoundCount = POUND_PRESS_CNT;
  if (canvas->CheckKeyState(KeyBits::KEY_POUND)) {
    POUND_PRESS_CNT += 1;
    if (POUND_PRESS_CNT >= STAR_PRESS_COUNT) STAR = true;
  } else {
    POUND_PRESS_CNT = 0;
  }

  bool result = true;
  switch (state_) {
    case STATE_MENU:
      UpdateMenu(lastPoundCount);
      break;
    case STATE_SAVESLOT:
      result = UpdateSaveSlot();
      break;
    default:
      break;
  }

  // Checked after the state's own update, so a menu that has just moved to the save slots or been
  // covered by another form does not open the panel.
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && canvas->CheckKeyPulse(KeyBits::KEY_SOFT3) &&
      app->IsTopForm(this) && state_ == STATE_MENU) {
    selka::tessel::input::SteamInputManager::ShowBindingPanel();
  }
  return result;
}

// The menu. While a migration holds this device's game, the menu is not drawn, and so its keys
// are not obeyed either: the soft keys alone stay.
void TitleForm::UpdateMenu(int32_t lastPoundCount) {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  Ptr<AppData> app = AppData::GetInstance();
  if (DeveloperReset(lastPoundCount)) return;
  const bool hidden = IsMigration();
  if (!hidden &&
      (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN))) {
    // With two entries, up and down both come to the same swap.
    selMenu_ = selMenu_ == MENU_START ? MENU_RANKING : MENU_START;
  }

  // value1_ of 0 marks the question about quitting, and result 0 is its first button, "はい". The
  // dialog is dropped whatever the answer, so it is dealt with once; any answer but quitting goes
  // on to the keys below.
  if (dialog_) {
    const bool quit = dialog_->value1_ == 0 && dialog_->result_ == 0;
    dialog_ = nullptr;
    if (quit) {
      FormManager::GetInstance()->RemoveAllForms();
      return;
    }
  }
  if (app->IsPushSoftLabel(AppData::SOFT_SYURYOU)) {
    Ref<SubForm> ask = SubForm::MakeDialog(LT(u"ゲームを終了します"), LT(u"はい\tいいえ"), 1);
    ask->value1_ = 0;
    dialog_ = ask;
    FormManager::GetInstance()->Push(ask);
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_SITE)) {
    Canvas::OpenBrowser(Config::URL_SITE);
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_CANCEL)) {
    FormBase::Push(SubForm::CreateMigrationState(SubForm::MIGRATION_THREAD_CANCEL));
    return;
  }
  if (!hidden && canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (selMenu_ == MENU_RANKING) {
      FormBase::Push(New<RankForm>());
      return;
    }
    // Built anew on each entry, since the rows depend on which saves exist now. Focus 1 is the
    // manual row, which every form of the menu has at that index.
    BuildSaveSlotMenu();
    saveSlotFocus_ = 1;
    ChangeState(STATE_SAVESLOT);
  }
  if (canvas->CheckKeyPulse(KeyBits::KEY_SOFT4)) {
    FormManager::GetInstance()->Push(New<system::form::LanguageForm>());
  }
}

// A short press of # in a developer build forgets the downloaded resources and boots again.
bool TitleForm::DeveloperReset(int32_t lastPoundCount) {
  if (!Config::DEBUG_CMD_DEV || Config::PTW) return false;
  // Acts on the release, not while the key is down: the previous count must lie between 1 and the
  // limit, and the present one must be 0. A longer press is ignored here, which leaves it free to
  // set STAR.
  if (lastPoundCount < 1 || lastPoundCount > DEV_RESET_MAX_PRESS || POUND_PRESS_CNT != 0) {
    return false;
  }
  Ptr<AppData> app = AppData::GetInstance();
  try {
    // A failure below is only logged and the boot form opens all the same, with the flag and the
    // count already cleared in memory.
    SysInt(AppData::SYSSAVEI_FLAG) &= ~AppData::SYSSAVE_FLAG_RES_DOWNLOADED;
    SysInt(AppData::SYSSAVEI_DLCNT) = 0;
    RecordStore::OpenRecordStore(SaveIds::RS_RESOURCE)->RemoveAllRecord();
    app->SaveSystem();
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(&e);
  }
  FormManager::GetInstance()->ChangeCurrentForm(app->frmBoot_, false);
  return true;
}

// ---- the save-slot screen ----

bool TitleForm::IsEnableSaveData() {
  // A date of -1 marks an empty place. The four read are the automatic and the manual save of both
  // slots.
  for (const int32_t index : {AppData::SYSSAVEI_AUTO1_DATE, AppData::SYSSAVEI_AUTO1_DATE + 1,
                              AppData::SYSSAVEI_SAVE1_DATE, AppData::SYSSAVEI_SAVE1_DATE + 1}) {
    if (SysInt(index) != -1) return true;
  }
  return false;
}

bool TitleForm::IsEnableSaveData(int32_t focus, int32_t select) {
  const Array<int32_t>& ints = AppData::GetInstance()->sysSave_->ints;
  if (select > 1 || focus >= ints.Length()) return false;
  // Row 0 reads the automatic dates and any other row the manual ones: focus 1 with slot 1 reads
  // SAVE1_DATE + 1. Button rows would also get the manual date, so callers have to rule them out
  // first.
  const int32_t base = focus == 0 ? AppData::SYSSAVEI_AUTO1_DATE : AppData::SYSSAVEI_SAVE1_DATE;
  return ints[base + select] != -1;
}

bool TitleForm::CarryOverMode() { return AppData::GetInstance()->IsTakeData(); }

bool TitleForm::IsButton(int32_t line) const {
  // Lines outside the menu are simply not buttons. StepHorizontally relies on this when it asks
  // about the line past the last one.
  if (line < 0 || line >= saveSlotMenu_.Length()) return false;
  const int32_t kind = saveSlotMenu_[line];
  return kind == SAVE_SLOT_TAKE || kind == SAVE_SLOT_NEW_GAME;
}

void TitleForm::BuildSaveSlotMenu() {
  if (!IsEnableSaveData()) {
    saveSlotMenu_ = Array<int32_t>::Of({SAVE_SLOT_AUTO, SAVE_SLOT_START});
  } else if (!CarryOverMode()) {
    saveSlotMenu_ = Array<int32_t>::Of({SAVE_SLOT_AUTO, SAVE_SLOT_START, SAVE_SLOT_NEW_GAME});
  } else {
    saveSlotMenu_ =
        Array<int32_t>::Of({SAVE_SLOT_AUTO, SAVE_SLOT_START, SAVE_SLOT_TAKE, SAVE_SLOT_NEW_GAME});
    oldFocusTakeOrNewGame_ = 2;
  }
}

// The two buttons of the two slots form one ring of four positions.
void TitleForm::StepHorizontally(int32_t lr) {
  if (CarryOverMode() && IsButton(saveSlotFocus_)) {
    if (IsButton(saveSlotFocus_ + lr)) {
      saveSlotFocus_ += lr;
      return;
    }
    saveSlotFocus_ -= lr;
  }
  // Adding 2 keeps the remainder from going negative: left from slot 0 gives (0 - 1 + 2) % 2 = 1.
  selectSave_ = (selectSave_ + lr + 2) % 2;
}

// The two buttons count as one row.
void TitleForm::StepVertically(int32_t ud) {
  const int32_t len = saveSlotMenu_.Length();
  saveSlotFocus_ = (saveSlotFocus_ + ud + len) % len;
  if (CarryOverMode() && IsButton(saveSlotFocus_)) {
    saveSlotFocus_ = (saveSlotFocus_ + ud + len) % len;
  }
}

bool TitleForm::UpdateSaveSlot() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (dialog_) {
    const int32_t answer = dialog_->result_;
    dialog_ = nullptr;
    // The focus has not moved since the question was put, so the row it stands on still tells
    // which kind of new game was meant.
    if (answer == 0) NewGame(saveSlotMenu_[saveSlotFocus_] == SAVE_SLOT_TAKE);
    return true;
  }

  int32_t lr = 0;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) lr = -1;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) lr = 1;
  if (lr != 0) StepHorizontally(lr);
  int32_t ud = 0;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) ud = -1;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) ud = 1;
  if (ud != 0) StepVertically(ud);

  const int32_t len = saveSlotMenu_.Length();
  if (saveSlotMenu_[saveSlotFocus_] == SAVE_SLOT_AUTO && !IsEnableSaveData(0, selectSave_)) {
    const int32_t step = ud != 0 ? ud : (lr != 0 ? 1 : 0);
    saveSlotFocus_ = (saveSlotFocus_ + step + len) % len;
  }
  // The remembered button has to be put back before the next line records the focus; the other way
  // round, the line that the vertical step happened to reach would overwrite it.
  if (CarryOverMode() && ud != 0 && IsButton(saveSlotFocus_)) {
    saveSlotFocus_ = oldFocusTakeOrNewGame_;
  }
  if (IsButton(saveSlotFocus_)) oldFocusTakeOrNewGame_ = saveSlotFocus_;

  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    ChooseLine();
    return true;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    ChangeState(STATE_MENU);
    return true;
  }
  return true;
}

// A new game in a slot that holds a save overwrites it with its first auto-save, so it always
// asks first; this holds for the empty manual row of such a slot as much as for the buttons.
void TitleForm::ChooseLine() {
  const int32_t kind = saveSlotMenu_[saveSlotFocus_];
  const bool slotHoldsSave = IsEnableSaveData(0, selectSave_) || IsEnableSaveData(1, selectSave_);
  const bool button = kind == SAVE_SLOT_TAKE || kind == SAVE_SLOT_NEW_GAME;
  // Buttons are ruled out before the date is read, because their line numbers would be taken for
  // the manual row.
  const bool lineHasSave = !button && IsEnableSaveData(saveSlotFocus_, selectSave_);
  if (!button && lineHasSave) {
    ContinueGame();
    return;
  }
  if (!button && !IsEnableSaveData()) {
    NewGame(false);
    return;
  }
  if (slotHoldsSave) {
    Ref<SubForm> ask = SubForm::MakeDialog(LT(u"今のセーブデータは\n消えてしまいます"),
                                           SubForm::BUTTONSTR_HAI_IIE, 1);
    dialog_ = ask;
    FormBase::Push(ask);
    return;
  }
  // Reached when the chosen slot is empty although another save exists, as with slot 1 while slot
  // 0 alone is in use. Nothing would be overwritten, so no question is asked.
  NewGame(kind == SAVE_SLOT_TAKE);
}

void TitleForm::NewGame(bool take) {
  Ref<SubForm> setUp = New<SubForm>(SubForm::TYPE_START_GAME);
  setUp->takeData_ = take;
  setUp->arg1_ = selectSave_;
  // The form is kept here as well as pushed: Update watches its result_ and, from 1 upwards,
  // starts the game in the chosen slot.
  newGameDialog_ = setUp;
  FormBase::Push(setUp);
}

void TitleForm::ContinueGame() {
  if (!IsEnableSaveData(saveSlotFocus_, selectSave_)) {
    NewGame(false);
    return;
  }
  Ptr<AppData> app = AppData::GetInstance();
  try {
    Ptr<Canvas> canvas = Canvas::GetInstance();
    canvas->SetSoftLabel(u"", u"", nullptr, nullptr);
    canvas->UpdateSoftLabel();
    const bool autoSave = saveSlotFocus_ == 0;
    try {
      app->LoadGame(selectSave_, nullptr, autoSave);
    } catch (const Exception&) {
      // A good backup is loaded and written back over the damaged slot; without one, the slot's
      // own failure stands.
      const auto load = [&](const Array<int8_t>& data) {
        app->LoadGame(selectSave_, data, autoSave);
      };
      // When no backup can be restored, this rethrows the slot's own exception to the outer
      // handler, which clears the game and shows the message.
      if (!SaveBackup::Restore(SaveIds::SlotRecord(selectSave_, autoSave), load)) throw;
    }
    // Made after LoadGame has succeeded, directly or from the backup, so the game form never opens
    // on a load that failed.
    app->frmGame_ = New<GameForm>();
    FormManager::GetInstance()->ChangeCurrentForm(app->frmGame_, false);
  } catch (const Exception& e) {
    // A half-loaded game must not be left behind: the player's real-time step writes into the
    // save that it belongs to.
    app->save_ = nullptr;
    app->player_ = nullptr;
    if (Config::PRINT) Log::Info(&e);
    FormManager::GetInstance()->Push(SubForm::MakeDialog(LT(u"ロードに失敗しました")));
  }
}

// ---- the change of language ----

void TitleForm::OnLanguageChanged() {
  const Platforms platform = Config::Platform();
  if (platform == Platforms::NSwitch || platform == Platforms::PS4) {
    FormManager::GetInstance()->Push(New<selka::tessel::form::GameoverForm>());
    return;
  }
  if (platform == Platforms::iOS) {
    // The forms are removed before the dialog starts, so that it is not removed along with them.
    FormManager::GetInstance()->RemoveAllForms();
    selka::tessel::form::DialogForm::Start(selka::tessel::ui::Dialog::DIALOG_INFO, LT(u"ﾒｯｾｰｼﾞ"),
                                           LT(u"ゲームを終了します"), nullptr);
    return;
  }
  Ref<selka::tessel::ui::Dialog> notice =
      New<selka::tessel::ui::Dialog>(selka::tessel::ui::Dialog::DIALOG_INFO, LT(u"ﾒｯｾｰｼﾞ"));
  notice->SetText(LT(u"ゲームを終了します"));
  // The game ends only when the notice calls back, whatever value it passes. The callback captures
  // nothing, so it does not depend on this form still being there.
  notice->Show([](int32_t) {
    FormManager::GetInstance()->RemoveAllForms();
    IApplication::GetCurrentApp()->Gameover();
  });
}

}  // namespace marrowtide::form
