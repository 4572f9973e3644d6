// The touch areas a screen registers while it draws, and the touch values of the player's
// settings that every screen applies the same way.

#include "game/form/form_manager.h"
#include "game/form/my_form_base.h"
#include "game/state/app_data.h"
#include "game/state/field_screen.h"
#include "game/state/jingle.h"
#include "game/surface/game_view.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/input/touch/surface_manager_base.h"
#include "library/input/touch/touch_component.h"
#include "library/io/property.h"
#include "library/media/sound_player.h"
#include "library/util/config.h"

namespace marrowtide::form {

using main::AppData;
using selka::common::cfg::Config;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::SoundPlayer;
using surface::GameView;

namespace {

// The margins that make small touch areas easier to hit.
constexpr int32_t MARGIN_SIDE = 20;
constexpr int32_t MARGIN_VERTICAL = 10;
// The quality setting that is stored as 0.
constexpr int32_t QUALITY_SAME_AS_DEFAULT = 1;
// The orientation setting that lets the screen turn freely.
constexpr int32_t ORIENTATION_FREE = -1;

// Changes the option it is given and hands the same one back, so that a freshly created option can
// be widened and stored in one expression. The margins go in the order left, right, top, bottom:
// 20, 20, 10, 10.
Ptr<TouchOption> WideMargins(Ptr<TouchOption> option) {
  option->Margin(MARGIN_SIDE, MARGIN_SIDE, MARGIN_VERTICAL, MARGIN_VERTICAL);
  return option;
}

}  // namespace

// Built on first use and shared by all screens. A caller that needs a rectangle after the next
// touch area is added has to copy the four numbers out first.
Array<int32_t>& MyFormBase::touchArea() {
  static Array<int32_t> buffer(4);
  return buffer;
}

Array<int32_t>& MyFormBase::touchCommand() {
  static Array<int32_t> buffer(3);
  return buffer;
}

Array<int32_t>& MyFormBase::drawSubCommandBoxTmp() {
  static Array<int32_t> buffer(4);
  return buffer;
}

// Refills the one shared command, so a command must be used before the next one is made. After
// Enter(3) and then Slist(5), the array kept from Enter holds the list kind, the value 5 and the
// marker 1.
Array<int32_t> MyFormBase::SetCommand(int32_t kind, int32_t value, int32_t marker) {
  Array<int32_t>& command = touchCommand();
  command[0] = kind;
  command[1] = value;
  command[2] = marker;
  return command;
}

Array<int32_t> MyFormBase::Drug(int32_t value, bool mark) {
  return SetCommand(GameView::ID_DLGSEL, value, mark ? 1 : 0);
}

Array<int32_t> MyFormBase::Drug_sel(int32_t value, bool mark) {
  return SetCommand(GameView::ID_DRUG_SEL, value, mark ? 1 : 0);
}

Array<int32_t> MyFormBase::Click(int32_t keyID) {
  return SetCommand(GameView::ID_KEYCLICK, keyID, 0);
}

Array<int32_t> MyFormBase::Slist(int32_t value, bool marker) {
  return SetCommand(GameView::ID_SLIST, value, marker ? 1 : 0);
}

// The marker is fixed at 0 and has no effect, because AddTouch gives this kind no option at all.
Array<int32_t> MyFormBase::Enter(int32_t value) { return SetCommand(GameView::ID_ENTER, value, 0); }

// The drag-click kind is the one that AddTouch holds back during a drag and the one that accepts
// the caller's own margins.
Array<int32_t> MyFormBase::Camera(int32_t value, bool marker) {
  return SetCommand(GameView::ID_DRUG_CLICK, value, marker ? 1 : 0);
}

Array<int32_t> MyFormBase::Touch_up(int32_t value, bool marker) {
  return SetCommand(GameView::ID_UP, value, marker ? 1 : 0);
}

// A marker of 1 selects on the first tap; 0 marks the area first and selects on the second.
Array<int32_t> MyFormBase::AddTouch(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h,
                                    const Array<int32_t>& command, const Array<int32_t>& margin) {
  // The rectangle is filled in before any of the early returns, so the caller gets its area back
  // even when nothing is registered for it.
  Array<int32_t>& area = touchArea();
  area[0] = x;
  area[1] = y;
  area[2] = w;
  area[3] = h;
  if (command.IsNull()) return area;
  const int32_t kind = command[0];
  const int32_t value = command[1];
  const bool marked = command[2] == 1;
  // Stays null for the enter kind, and for the list and touch-up kinds when the marker is 1; the
  // area is then registered without an option.
  Ptr<TouchOption> option;
  switch (kind) {
    case GameView::ID_DLGSEL:
      option = WideMargins(marked ? TouchOption::Create()
                                  : TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT));
      break;
    case GameView::ID_KEYCLICK:
      option = WideMargins(TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT));
      break;
    case GameView::ID_SLIST:
    case GameView::ID_UP:
      // These two read their marker from the shared command buffer.
      if (touchCommand()[2] != 1) option = TouchOption::Create(TouchOption::FLAG_MARKER);
      break;
    case GameView::ID_ENTER:
      break;
    case GameView::ID_DRUG_CLICK: {
      // While this screen or the one that opened it is dragging, a release is no click.
      Ptr<MyFormBase> parent = parent_.Get();
      // The look upwards goes one level only: a drag on the screen that opened the parent does not
      // count here. A screen without a parent depends on its own flag alone.
      if (touchCommandCnacel_ || (parent && parent->touchCommandCnacel_)) return area;
      option = TouchOption::Create(marked ? TouchOption::FLAG_THROUGH
                                          : TouchOption::FLAG_THROUGH | TouchOption::FLAG_MARKER);
      // An array with fewer than four entries is ignored as a whole and the area keeps its plain
      // size.
      if (!margin.IsNull() && margin.Length() >= 4) {
        option->Margin(margin[0], margin[1], margin[2], margin[3]);
      }
      break;
    }
    case GameView::ID_DRUG_SEL:
      option = WideMargins(marked ? TouchOption::Create()
                                  : TouchOption::Create(TouchOption::FLAG_MARKER));
      break;
    default:
      // An unknown kind registers nothing and raises no error.
      return area;
  }
  GameView::AddTouch(g, kind, x, y, w, h, value, option);
  return area;
}

Array<int32_t> MyFormBase::AddTouch(Ptr<Graphics> g, const Array<int32_t>& area,
                                    const Array<int32_t>& command, const Array<int32_t>& margin) {
  // The four numbers are read before the shared area is written, so the area returned by an
  // earlier call can be passed straight back in.
  return AddTouch(g, area[0], area[1], area[2], area[3], command, margin);
}

void MyFormBase::AddFillTouch(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  // Registers the same kind and options as a Click() command with key 0, but goes around the
  // shared buffers, so a command or area the caller still holds is left as it was.
  GameView::AddTouch(g, GameView::ID_KEYCLICK, x, y, w, h, 0,
                     WideMargins(TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)));
}

// ---- the settings kinds ----

int32_t MyFormBase::GetTouchValue(int32_t type, int32_t) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t kind = type & GameView::VALUE_KIND_MASK;
  switch (kind) {
    // These kinds have no stored setting. They answer 0 here so that they do not fall into the
    // error of the default case.
    case GameView::VALUE_KEY:
    case GameView::VALUE_CURRENCY:
      return 0;
    case GameView::VALUE_QUALITY: {
      const int32_t quality = app->save_->ints[AppData::SAVEI_QUALITY];
      // A stored 1 reads as 0, so callers see one value for the default quality; a stored 2 stays
      // 2.
      return quality == QUALITY_SAME_AS_DEFAULT ? 0 : quality;
    }
    case GameView::VALUE_GAMESPEED:
      return app->save_->ints[AppData::SAVEI_GAME_SPEED];
    // From here on the settings come from the system save, while quality and game speed belong to
    // the game save.
    case GameView::VALUE_BGM_VOLUME:
      return app->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL];
    case GameView::VALUE_SE_VOLUME:
      return app->sysSave_->ints[AppData::SYSSAVEI_SE_LEVEL];
    case GameView::VALUE_ORIENTATION:
      return app->sysSave_->ints[AppData::SYSSAVEI_SCREEN_ORIENTATION];
    case GameView::VALUE_VIEW_MODE:
      return app->sysSave_->ints[AppData::SYSSAVEI_VIEW_MODE];
    default:
      // Without Config::PRINT an unknown kind reads as 0, which a caller cannot tell from a real
      // setting of 0.
      if (Config::PRINT) {
        throw IllegalArgumentException(u"getTouchValue() : not found value type (" +
                                       String::FromInt(kind) + u")");
      }
      return 0;
  }
}

void MyFormBase::SetTouchValue(int32_t type, int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<FormManager> manager = FormManager::GetInstance();
  const int32_t kind = type & GameView::VALUE_KIND_MASK;
  switch (kind) {
    case GameView::VALUE_KEY:
      // Turns the key id into its key bit. The mask keeps the shift within 0 to 31, so 33 acts
      // like key id 1 and clicks bit 2.
      Canvas::GetInstance()->KeyClick(1 << (value & 31));
      break;
    case GameView::VALUE_QUALITY:
      app->save_->ints[AppData::SAVEI_QUALITY] = value == QUALITY_SAME_AS_DEFAULT ? 0 : value;
      // Tests the value as passed in, so 0 and 1 both turn the filter on, matching their shared
      // stored form; 2 turns it off.
      Canvas::GetInstance()->SetLinearFilterEnable(value == 0 || value == 1);
      main::FieldScreen::Of(app->frmGame_)->ResetOffscreen();
      manager->DrawAllForms();
      break;
    case GameView::VALUE_GAMESPEED:
      app->save_->ints[AppData::SAVEI_GAME_SPEED] = value;
      break;
    case GameView::VALUE_BGM_VOLUME:
      SetVolume(AppData::SYSSAVEI_BGM_LEVEL, SoundPlayer::TYPE_BGM, value);
      break;
    case GameView::VALUE_SE_VOLUME:
      // SetVolume would skip an unchanged level by itself, but it does not report that. Without
      // this test the sample would play again each time the current level is set.
      if (value != app->sysSave_->ints[AppData::SYSSAVEI_SE_LEVEL]) {
        SetVolume(AppData::SYSSAVEI_SE_LEVEL, SoundPlayer::TYPE_SE, value);
        // Plays the new level as a sample.
        app->PlaySe(AppData::RESSND_SE_01);
      }
      break;
    case GameView::VALUE_CURRENCY:
      // Nothing is stored and the value is ignored; the screens are only drawn again.
      manager->DrawAllForms();
      break;
    case GameView::VALUE_ORIENTATION: {
      // Both entries take the new value, so they agree after a change made here.
      app->sysSave_->ints[AppData::SYSSAVEI_SCREEN_ORIENTATION] = value;
      app->sysSave_->ints[AppData::SYSSAVEI_OLD_SCREEN_ORIENTATION] = value;
      Ptr<IApplication> application = IApplication::GetCurrentApp();
      // Only the free setting is passed on directly. For any other value the application is asked
      // for its orientation, after the new setting has been stored.
      application->SetOrientation(value == ORIENTATION_FREE ? ORIENTATION_FREE
                                                            : application->GetOrientation());
      main::FieldScreen::Of(app->frmGame_)->ResetOffscreen();
      manager->DrawAllForms();
      Ptr<selka::tessel::surface::SurfaceManagerBase> surfaces =
          Canvas::GetInstance()->GetSurfaceManager();
      // Comes last, once the new orientation has been handed to the application.
      if (surfaces) surfaces->CheckScreenRotation(true);
      break;
    }
    case GameView::VALUE_VIEW_MODE:
      app->sysSave_->ints[AppData::SYSSAVEI_VIEW_MODE] = value;
      break;
    default:
      if (Config::PRINT) {
        throw IllegalArgumentException(u"setTouchValue() : not found value type (" +
                                       String::FromInt(kind) + u")");
      }
      break;
  }
}

// A level of 0 mutes the channel; setting the level it already has changes nothing.
void MyFormBase::SetVolume(int32_t systemIndex, int32_t channel, int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  // Leaves the player untouched as well, so this method cannot be used to apply a level that was
  // written to the save elsewhere.
  if (value == app->sysSave_->ints[systemIndex]) return;
  app->sysSave_->ints[systemIndex] = value;
  Ptr<SoundPlayer> player = SoundPlayer::GetInstance();
  player->SetVolume(channel, value * main::Jingle::VOLUME_PER_LEVEL);
  // Also lifts the mute again: going from 0 to 3 passes false here. Volume and mute are both set
  // before the single call that puts them into effect.
  player->SetMute(channel, value == 0);
  player->ReflectVolumeAndMute();
}

}  // namespace marrowtide::form
