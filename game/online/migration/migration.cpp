/*
 * Keeps the state of a data migration in one property block and shows it on the host screen that
 * calls in. The block holds a version, the state, the force flag and the data code, and travels as
 * bytes through Write and Load. No exchange with the service runs here: a request pushes a
 * MigrationForm with a mode and the current code, and that form writes the answer back with
 * SetState. The overlay, the cancel key and the polling depend on IsMigrationStarted. Both
 * GetInstance methods share one instance, which MyMigration replaces when it is a plain one.
 */
#include "game/online/migration/migration.h"

#include <mutex>

#include "game/form/my_form_base.h"
#include "game/form/sub_form.h"
#include "game/online/migration/migration_form.h"
#include "game/online/selka_service.h"
#include "game/online/selka_text.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/values/secure_number.h"
#include "library/core/values/secure_string.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/io/secure_property.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/media/zudovave.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"
#include "library/util/string_util.h"

namespace marrowtide::system::migration::ui {

using marrowtide::form::MyFormBase;
using marrowtide::form::SubForm;
using marrowtide::main::AppData;
using marrowtide::surface::GameView;
using selka::tessel::form::FormBase;
using selka::tessel::form::FormManagerBase;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::IApplication;
using selka::tessel::util::SecureProperty;
using selka::tessel::util::SecureString;
using system::form::MigrationForm;

namespace {

// The service state record carries the migration block once this bit is on.
constexpr int32_t TOUCH_KIND_DIALOG_SELECT = 3;
constexpr int32_t FRAME_WHITE = main::OpaqueRgb(0xFFFFFF);
constexpr int32_t BUTTON_PRESSED_ALPHA = 128;
constexpr float BUTTON_SCALE = 0.5f;
constexpr float BUTTON_PRESSED_SCALE = 1.1f;

// Draw puts the data code in place of <0>, so a translation has to keep that mark.
constexpr char16_t TEXT_STARTED[] =
    u"移行先の端末を起動して、\nﾃﾞｰﾀｺｰﾄﾞを入力してください。\n\nﾃﾞｰﾀｺｰﾄﾞ『<co=255,255,0><0></co>』";
constexpr char16_t TEXT_COMPLETE[] =
    u"データの移行が完了しました。\nこちらのアプリは削除して下さい。\nﾃﾞｰﾀｺｰﾄﾞ『<0>』";
constexpr char16_t TEXT_ASK_CANCEL[] = u"データ移行を中止します";
// BUTTON_YES and BUTTON_NO are positions in this tab-separated list, so the order of the words
// must not change alone.
constexpr char16_t BUTTONS_YES_NO[] = u"はい\tいいえ";
constexpr int32_t BUTTON_YES = 0;
constexpr int32_t BUTTON_NO = 1;

}  // namespace

Migration::Migration() : migSave_(MakeBlock()) {}

// The lock joins the check and the creation, so two threads calling at once cannot each make a
// manager here.
Ptr<Migration> Migration::GetInstance() {
  static std::mutex lock;
  std::lock_guard guard(lock);
  if (!instance_.Get()) instance_.Set(New<Migration>());
  return instance_.Get();
}

Array<Ref<SecureProperty>> Migration::defMigSaveP_() {
  return Array<Ref<SecureProperty>>(MIGSAVEP_END);
}

// The values stand in the order of the MIGSAVEI indexes: version 100, state -1, force 0. A new
// block therefore reads as neither started nor forced.
Array<int32_t> Migration::defMigSaveI_() {
  return Array<int32_t>::Of({DEFAULT_VERSION, MIGRATION_NONE, 0});
}

Array<int64_t> Migration::defMigSaveL_() { return Array<int64_t>(MIGSAVEL_END); }

Array<String> Migration::defMigSaveS_() { return Array<String>::Of({String(u"")}); }

Array<Array<int8_t>> Migration::defMigSaveB_() { return Array<Array<int8_t>>(MIGSAVEB_END); }

Ref<SecureProperty> Migration::MakeBlock() {
  return New<SecureProperty>(defMigSaveP_(), defMigSaveI_(), defMigSaveL_(), defMigSaveS_(),
                             defMigSaveB_());
}

void Migration::Init() {
  app_ = IApplication::GetCurrentApp();
  fm_ = FormManagerBase::GetInstance();
  apdat_ = AppData::GetInstance();
}

// The version is stamped just before the bytes are made, so a block that still holds the default
// 100 goes out with 264.
Array<int8_t> Migration::Write() {
  migSave_->ints[MIGSAVEI_MIGRATION_VER]->Set(WRITE_VERSION);
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  if (!client->Check(online::SelkaService::FLAG_MIGRATION_SYSTEM_SAVE_DATA))
    client->On(online::SelkaService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  return migSave_->ToByteArray();
}

// The bytes are read into a new default block that replaces the old one afterwards. If the read
// throws, the current block stays, and no value of the old block mixes with the new ones.
void Migration::Load(const Array<int8_t>& data) {
  Ref<SecureProperty> block = MakeBlock();
  block->Load(data);
  migSave_ = block;
}

int32_t Migration::GetState() { return migSave_->ints[MIGSAVEI_MIGRATION_STATE]->Get(); }
void Migration::SetState(int32_t state) { migSave_->ints[MIGSAVEI_MIGRATION_STATE]->Set(state); }
String Migration::GetCode() {
  return SecureString::ToString(migSave_->strs[MIGSAVES_MIGRATION_CODE]);
}
// A null code is stored as an empty string, so the slot always holds a string object for GetCode
// to read.
void Migration::SetCode(const String& code) {
  migSave_->strs[MIGSAVES_MIGRATION_CODE] = New<SecureString>(code.IsNull() ? String(u"") : code);
}
bool Migration::IsForceMigration() { return migSave_->ints[MIGSAVEI_FORCE_MIGRATION]->Get() == 1; }
void Migration::SetForceMigration(bool force) {
  migSave_->ints[MIGSAVEI_FORCE_MIGRATION]->Set(force ? 1 : 0);
}

// A completed migration still counts as started: this device keeps showing the code and the cancel
// key after its data was taken.
bool Migration::IsMigrationStarted() {
  const int32_t state = GetState();
  return state == MIGRATION_START || state == MIGRATION_COMPLETE;
}

bool Migration::GetMigrationReboot() { return MigrationForm::GetMigrationReboot(); }

// The pushed form is the request itself. Its Init starts the worker with the mode and code given
// here, and its Update closes it after the answer.
void Migration::PushRequest(int32_t mode) {
  FormManagerBase::GetInstance()->Push(MigrationForm::CreateMigrationThread(mode, GetCode()));
}

// The dialog is kept in dialog_ with its own id, because the answer is read in a later Update.
void Migration::AskCancel() {
  Ref<SubForm> dialog = SubForm::MakeDialog(TEXT_ASK_CANCEL, BUTTONS_YES_NO, BUTTON_NO);
  dialog->dialogId_ = DLGID_MIG_CANCEL;
  AppData::GetInstance()->Push(dialog);
  dialog_ = dialog;
}

// While a migration is started the host screen gives its right soft key to the cancel and asks
// the service every ten seconds, while it is on top, whether the other device took the data.
bool Migration::Update(Ptr<FormBase> form) {
  // This runs before the started check, so an answer is picked up even if the state changed
  // meanwhile. Clearing dialog_ first makes each answer act once.
  if (dialog_ && !dialog_->CheckUsable()) {
    Ref<SubForm> closed = dialog_;
    dialog_ = nullptr;
    if (closed->dialogId_ == DLGID_MIG_CANCEL && closed->result_ == BUTTON_YES) {
      PushRequest(MigrationForm::THMODE_MIG_CANCEL);
    }
  }
  if (!IsMigrationStarted()) return true;
  if (Is<MyFormBase>(form)) Cast<MyFormBase>(form)->SetSoftLabel(0, CANCEL_SOFT_KEY);
  if (AppData::GetInstance()->IsPushSoftLabel(CANCEL_SOFT_KEY)) {
    // A forced migration is cancelled without the question.
    if (IsForceMigration()) {
      PushRequest(MigrationForm::THMODE_MIG_CANCEL);
    } else {
      AskCancel();
    }
    // Leaving here keeps a state poll from being pushed in the same frame as the cancel.
    return true;
  }
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  // Zero means the clock has not begun, so the first poll waits a full interval. Begun at 50000,
  // it polls no sooner than 60001, because a difference of exactly 10000 is not enough.
  if (migrationCheckTime_ == 0) migrationCheckTime_ = now;
  // While another form is on top, such as a request still waiting for its answer, no further poll
  // is pushed.
  if (AppData::GetInstance()->IsTopForm(form) &&
      now - migrationCheckTime_ > CHECK_INTERVAL_MILLIS) {
    migrationCheckTime_ = now;
    PushRequest(MigrationForm::THMODE_MIG_STATE);
  }
  return false;
}

bool Migration::Draw(Ptr<Graphics> g) {
  if (!IsMigrationStarted()) return true;
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t cx = view->GetGameWidth() / 2;
  // In a 240 by 400 area cx and cy are both 120, so the plate starts at (15, 240).
  const int32_t cy = (view->GetGameHeight() - 160) / 2;
  g->SetColor(FRAME_WHITE);
  MigrationForm::FillArcRect(g, cx - 105, cy + 120, 210, 80, 3);
  g->SetColor(0, 60, 120);
  // Inset by 2 on each side with a radius smaller by 1, this leaves a white border 2 wide.
  MigrationForm::FillArcRect(g, cx - 103, cy + 122, 206, 76, 2);
  const String text =
      GetState() == MIGRATION_START ? SelkaText::LT(TEXT_STARTED) : SelkaText::LT(TEXT_COMPLETE);
  // The code is the service's, not a text to translate.
  const String shown = selka::tessel::util::StringUtil::Replace(text, u"<0>", GetCode());
  // The text box keeps a margin of 5 inside the 210 by 80 plate on all four sides.
  selka::tessel::ui::TextLayout::Draw(g, shown, static_cast<float>(cx - 100),
                                      static_cast<float>(cy + 125), 200, 70, FRAME_WHITE, 6,
                                      MyFormBase::ANCHOR_CENTER_MIDDLE, false);
  return false;
}

void Migration::DrawButton(Ptr<Graphics> g, int32_t x, int32_t y, float) {
  using R::Library::Zudovave;
  Ptr<selka::tessel::ui::ResourceManager> set = IApplication::GetResource();
  // Without a resource set nothing is drawn and no touch area is added.
  if (!set) return;
  Ptr<GameView> view = GameView::GetInstance();
  const bool pressed = view && view->CheckTouch(TOUCH_KIND_DIALOG_SELECT, BUTTON_TOUCH_VALUE);
  // The scale is 0.5 at rest and 0.5 * 1.1 = 0.55 while pressed.
  const float scale = pressed ? BUTTON_SCALE * BUTTON_PRESSED_SCALE : BUTTON_SCALE;
  const float px = static_cast<float>(x);
  const float py = static_cast<float>(y);
  if (pressed) {
    g->PushBlendMode(Graphics::BLEND_LIGHT, 255, 255, 255, BUTTON_PRESSED_ALPHA);
  }
  // A pushed matrix scales what is drawn about the point it is drawn at.
  g->PushMatrix(selka::tessel::ui::Matrix::ScaleTemporary(scale, scale));
  set->DrawSeb(g, px, py, Zudovave::BUTTON_MIGRATION, 0);
  g->PopMatrix();
  if (pressed) g->PopBlendMode();
  // The sprite's numbers are halved to match the resting scale. The area does not grow with the
  // press: a sprite 120 wide is drawn 66 wide then, but its area stays 60.
  const Array<int32_t> sprite = set->seb[Zudovave::BUTTON_MIGRATION]->GetSprite(0, 0);
  GameView::AddTouch(g, TOUCH_KIND_DIALOG_SELECT, x + sprite[6] / 2, y + sprite[7] / 2,
                     sprite[4] / 2, sprite[5] / 2, BUTTON_TOUCH_VALUE);
}

bool Migration::OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e) {
  using selka::tessel::surface::TouchEvent;
  if (!e || !e->component) return true;
  if (e->component->id != TOUCH_KIND_DIALOG_SELECT || e->component->value != BUTTON_TOUCH_VALUE) {
    return true;
  }
  // The screen opens on release; the button's other touch events are taken without effect.
  if (e->type == TouchEvent::TYPE_UP) {
    FormManagerBase::GetInstance()->Push(MigrationForm::CreateMigration());
  }
  return false;
}

}  // namespace marrowtide::system::migration::ui

namespace marrowtide::system::migration {

// A plain manager made earlier is replaced by a new MyMigration with a default block. Values
// loaded into the plain one are not carried over, so this has to come before the block is loaded.
Ptr<MyMigration> MyMigration::GetInstance() {
  static std::mutex lock;
  std::lock_guard guard(lock);
  Ref<Migration> current = instance_.Get();
  if (!current || !Is<MyMigration>(Ptr<Migration>(current))) {
    current = New<MyMigration>();
    instance_.Set(current);
  }
  return Cast<MyMigration>(Ptr<Migration>(current));
}

void MyMigration::Init() {
  Migration::Init();
  // Update both shows and checks this field, so the label and the key it answers to change
  // together.
  CANCEL_SOFT_KEY = main::SoftLabels::SOFT_CANCEL;
}

}  // namespace marrowtide::system::migration
