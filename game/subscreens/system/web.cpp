// The screen that leaves the game: for an outside page in the platform browser (saving the game
// first), for the friend chat, for the end of the application or for the title screen. Its
// screens are made by the factories below.

#include "game/data/fix_event.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/system_screens.h"
#include "library/app/i_application.h"
#include "library/input/canvas.h"
#include "library/util/config.h"

namespace marrowtide::form {

using main::AppData;
using selka::common::cfg::Config;

namespace {

constexpr int32_t WEB_MODE_NORMAL = 0;
constexpr int32_t WEB_MODE_CHAT = 1;
constexpr int32_t WEB_MODE_APPLI_END = 2;
constexpr int32_t WEB_MODE_TITLE = 3;
constexpr int32_t WEB_MODE_TAPJOY = 4;

constexpr int32_t STEP_SAVE = 0;
constexpr int32_t STEP_ACT = 1;
constexpr int32_t STEP_CLOSE = 2;

// The fixed event that introduces the friend chat.
constexpr int32_t EVENT_FRIEND_CHAT = 184;

void StepChat(Ptr<SubForm> form) {
  // The friend service's screens are of a kind the sub-screens cannot name: the name input is
  // kept as the screen's next screen.
  Ptr<MyFormBase> nameInput =
      form->nextForm_ == nullptr ? nullptr : Cast<MyFormBase>(form->nextForm_);
  if (nameInput != nullptr && nameInput->result_ == 1) {
    form->Pop();
    return;
  }
  Ptr<AppData> app = AppData::GetInstance();
  const bool introduced = ext::util::Lib::CheckLength(app->eventList_, EVENT_FRIEND_CHAT) &&
                          app->eventList_[EVENT_FRIEND_CHAT]->CheckEvent();
  if (!introduced) {
    try {
      app->StartEvent(EVENT_FRIEND_CHAT);
    } catch (const Exception&) {
      // The chat opens all the same.
    }
    return;
  }
  const FriendService& friends = GetFriendService();
  if (friends.isNameRegistered == nullptr || !friends.isNameRegistered()) {
    if (friends.nameInput == nullptr) {
      form->Pop();
      return;
    }
    Ref<MyFormBase> input = friends.nameInput();
    form->nextForm_ = input;
    form->Push(input);
    return;
  }
  ext::util::Lib::AllUnuseImage();
  form->processStep_ = STEP_CLOSE;
}

bool ProWeb(Ptr<SubForm> form, bool) {
  switch (form->processStep_) {
    case STEP_SAVE:
      form->processStep_ = STEP_ACT;
      if (form->mode_ != WEB_MODE_APPLI_END && form->mode_ != WEB_MODE_TITLE) {
        form->Push(New<SubForm>(SubForm::TYPE_AUTO_SAVE));
      }
      break;
    case STEP_ACT:
      switch (form->mode_) {
        case WEB_MODE_NORMAL:
          form->processStep_ = STEP_CLOSE;
          if (!selka::tessel::ui::Canvas::OpenBrowser(form->text_)) {
            form->Push(SubForm::MakeDialog(SubForm::LT(u"通信に失敗しました")));
          }
          break;
        case WEB_MODE_CHAT:
          StepChat(form);
          break;
        case WEB_MODE_APPLI_END:
          form->formMan_.Get()->RemoveAllForms();
          break;
        case WEB_MODE_TITLE:
          form->formMan_.Get()->ChangeCurrentForm(AppData::GetInstance()->GetTitleScreen());
          break;
        case WEB_MODE_TAPJOY:
          // The offer wall has nothing of its own to show: the screen closes.
          form->processStep_ = STEP_CLOSE;
          break;
        default:
          form->processStep_ = STEP_CLOSE;
          break;
      }
      break;
    default:
      form->Pop();
      break;
  }
  return true;
}

Ref<SubForm> MakeWeb(int32_t mode) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_WEB);
  form->mode_ = mode;
  return form;
}

FriendService& TheFriendService() {
  static FriendService service;
  return service;
}

OnlineScreens& TheOnlineScreens() {
  static OnlineScreens screens;
  return screens;
}

}  // namespace

void SetFriendService(const FriendService& service) { TheFriendService() = service; }
const FriendService& GetFriendService() { return TheFriendService(); }
void SetOnlineScreens(const OnlineScreens& screens) { TheOnlineScreens() = screens; }
const OnlineScreens& GetOnlineScreens() { return TheOnlineScreens(); }

Ref<SubForm> CreateWeb(const String& url) {
  Ref<SubForm> form = MakeWeb(WEB_MODE_NORMAL);
  form->text_ = url;
  return form;
}
Ref<SubForm> CreateChatView() { return MakeWeb(WEB_MODE_CHAT); }
Ref<SubForm> CreateTapjoy() { return MakeWeb(WEB_MODE_TAPJOY); }
Ref<SubForm> CreateAppliEnd() { return MakeWeb(WEB_MODE_APPLI_END); }
Ref<SubForm> CreateGoTitle() { return MakeWeb(WEB_MODE_TITLE); }
Ref<SubForm> CreateNotesPage() { return CreateWeb(ext::util::Lib::GetNotesUrl()); }
Ref<SubForm> CreateThisAppliPage() {
  Ptr<selka::tessel::ui::IApplication> app = selka::tessel::ui::IApplication::GetCurrentApp();
  return CreateWeb(String(u"market://details?id=") +
                   (app == nullptr ? u"" : app->GetPackageName()));
}

SubFormScreen WebScreen() { return SubFormScreen{.step = ProWeb}; }

}  // namespace marrowtide::form
