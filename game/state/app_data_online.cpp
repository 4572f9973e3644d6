// The game object's own plain requests: high scores and rankings from the score scripts, data
// files from the data directory, and the removal of the player's friend entry. The score and data
// requests pass the HTTP client's failure on to their caller. The title's optional
// account-deletion button lives here too, beside the other account request.

#include "game/ext/game_surface.h"
#include "game/state/app_data.h"
#include "library/app/form/account_delete_form.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"

namespace marrowtide::main {

using selka::common::cfg::Config;
using selka::tessel::form::AccountDeleteForm;
using selka::tessel::form::FormManagerBase;
using selka::tessel::io::Http;
using selka::tessel::surface::TouchEvent;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::Matrix;

namespace {

constexpr char16_t VERSION_PARAMETER[] = u"&ver=";
constexpr char16_t MODE_PARAMETER[] = u"&m=";
constexpr char16_t SCORE_PARAMETER[] = u"&s=";
constexpr char16_t RANGE_PARAMETER[] = u"&r=";
constexpr char16_t PAGE_PARAMETER[] = u"&p=";
constexpr char16_t DATA_FILE_EXTENSION[] = u".dat";
constexpr char16_t FRIEND_DELETE_CGI[] = u"friend_delete_test.php";

// The button: the library set's sheet, drawn at half size about the anchored point, a square
// touch area around it, and the look of a pressed button.
constexpr int32_t ACCOUNT_DELETE_SHEET = 28;
constexpr int32_t ACCOUNT_DELETE_HALF = 12;
constexpr int32_t ACCOUNT_DELETE_SIZE = 24;
constexpr int32_t ACCOUNT_DELETE_TOUCH_SIZE = 30;
constexpr float ACCOUNT_DELETE_SCALE = 0.5f;
constexpr float PRESSED_SCALE = 1.1f;
constexpr int32_t PRESSED_ALPHA = 128;
constexpr int32_t PRESSED_WHITE = 255;

// The account-deletion screen the button opens: the whole account, deleted with operation "2",
// its window buttons and locks on touch ids 2 and 31.
constexpr int32_t ACCOUNT_DELETE_TYPE = 0;
constexpr char16_t ACCOUNT_DELETE_OPERATION[] = u"2";
constexpr int32_t ACCOUNT_DELETE_DLGCMD = 2;
constexpr int32_t ACCOUNT_DELETE_SWITCH = 31;

String VersionedScript(const String& script) {
  return script + VERSION_PARAMETER + String::FromInt(AppData::APPLI_VERSION);
}

}  // namespace

String AppData::MakeQuery(const String& query, const String& param) {
  if (param.IsNull()) return u"";
  return query + param;
}

String AppData::CgiRegistScoreURL(const String& m, const String& s, const String& r) const {
  return VersionedScript(Config::URL_REGIST_SCORE) + MakeQuery(MODE_PARAMETER, m) +
         MakeQuery(SCORE_PARAMETER, s) + MakeQuery(RANGE_PARAMETER, r);
}

Array<int8_t> AppData::CgiRegistScore(const String& m, const String& s, const String& r) {
  return Http::Connect(CgiRegistScoreURL(m, s, r), nullptr, false);
}

String AppData::CgiGetScoreURL(const String& m) const {
  return VersionedScript(Config::URL_GET_SCORE) + MakeQuery(MODE_PARAMETER, m);
}

Array<int8_t> AppData::CgiGetScore(const String& m) {
  return Http::Connect(CgiGetScoreURL(m), nullptr, false);
}

String AppData::CgiRankingURL(const String& m, const String& r, const String& p) const {
  return VersionedScript(Config::URL_RANKING) + MakeQuery(MODE_PARAMETER, m) +
         MakeQuery(RANGE_PARAMETER, r) + MakeQuery(PAGE_PARAMETER, p);
}

Array<int8_t> AppData::CgiRanking(const String& m, const String& r, const String& p) {
  return Http::Connect(CgiRankingURL(m, r, p), nullptr, false);
}

String AppData::PhpDlFileURL(const String& dir, const String& file) {
  const String folder = dir.IsNull() ? String(u"") : dir + u"/";
  return Config::URL_DATA + folder + file + DATA_FILE_EXTENSION;
}

Array<Array<int8_t>> AppData::PhpDlFile(const String& dir, const String& file) {
  return Http::Connect(PhpDlFileURL(dir, file), nullptr, false, true);
}

String AppData::FriendDeleteCgi(const String& package, int64_t userId) {
  return String(FRIEND_DELETE_CGI) + SelkaBase::MakeQuery(u"pkg", package) +
         SelkaBase::MakeQuery(u"userId", userId);
}

void AppData::ConnectFriendDelete() {
  try {
    const Ptr<SelkaBase> client = SelkaBase::GetInstance();
    const String cgi =
        FriendDeleteCgi(IApplication::GetCurrentApp()->GetPackageName(), client->GetUserIdInt());
    SelkaBase::Connect(cgi, nullptr, false, true);
  } catch (const std::exception&) {
    // The removal is a courtesy to the other players' lists; nothing waits on its outcome.
  }
}

void AppData::AccountDeleteButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t anchor) {
  if (!IsAccountDeleteEnable) return;
  if (anchor & Graphics::ANCHOR_CENTER) {
    x -= ACCOUNT_DELETE_HALF;
  } else if (anchor & Graphics::ANCHOR_RIGHT) {
    x -= ACCOUNT_DELETE_SIZE;
  }
  if (anchor & Graphics::ANCHOR_MIDDLE) {
    y -= ACCOUNT_DELETE_HALF;
  } else if (anchor & Graphics::ANCHOR_BOTTOM) {
    y -= ACCOUNT_DELETE_SIZE;
  }
  const Ptr<ext::util::GameSurface> view = ext::util::GameSurface::Get();
  const bool pressed = view && view->IsTouched(TOUCH_ID_ACCOUNT_DELETE, TOUCH_VALUE_ACCOUNT_DELETE);
  const float scale = pressed ? ACCOUNT_DELETE_SCALE * PRESSED_SCALE : ACCOUNT_DELETE_SCALE;
  const Ptr<selka::tessel::ui::ResourceManager> set = IApplication::GetResource();
  if (set) {
    if (pressed) {
      g->PushBlendMode(Graphics::BLEND_COLOR, PRESSED_WHITE, PRESSED_WHITE, PRESSED_WHITE,
                       PRESSED_ALPHA);
    }
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    // A pushed matrix scales what is drawn about the point it is drawn at.
    g->PushMatrix(Matrix::ScaleTemporary(scale, scale));
    set->DrawSeb(g, px, py, ACCOUNT_DELETE_SHEET);
    g->PopMatrix();
    if (pressed) g->PopBlendMode();
  }
  const int32_t half = ACCOUNT_DELETE_TOUCH_SIZE / 2;
  view->AddTouchArea(g, TOUCH_ID_ACCOUNT_DELETE, x - half, y - half, ACCOUNT_DELETE_TOUCH_SIZE,
                     ACCOUNT_DELETE_TOUCH_SIZE, TOUCH_VALUE_ACCOUNT_DELETE, nullptr);
}

int32_t AppData::AccountDeleteEvent(Ptr<TouchEvent> e) {
  if (!IsAccountDeleteEnable || !e || !e->component) return 0;
  if (e->component->id != TOUCH_ID_ACCOUNT_DELETE ||
      e->component->value != TOUCH_VALUE_ACCOUNT_DELETE) {
    return 0;
  }
  if (e->type == TouchEvent::TYPE_UP) {
    FormManagerBase::GetInstance()->Push(
        New<AccountDeleteForm>(ACCOUNT_DELETE_TYPE, String(ACCOUNT_DELETE_OPERATION), String(),
                               ACCOUNT_DELETE_DLGCMD, ACCOUNT_DELETE_SWITCH));
  }
  return 1;
}

}  // namespace marrowtide::main
