#pragma once

// The shop screens. One screen class serves every shop page of the game; its type, fixed when
// it is made, chooses the page: the medal shop, which sells medal sets for the game's money; the
// extra shop, which sells the master table's offers for medals; the replay-data dialog and the
// received-goods and received-medals reports; the how-to-play pages and a few message pages.
// Other screens push a shop screen over the game screen, and shop screens push further shop
// screens over themselves.
//
// The list pages scroll by keys, by dragging the list and by the scroll bar, with inertia after a
// drag (billing_form/scroll.cpp). The class's concerns are in the folder beside this header:
// life.cpp (construction, the life cycle, the worker and touch values), scroll.cpp, draw.cpp
// (the small drawing helpers), medal_shop.cpp (the medal shop and its report), ex_shop.cpp and
// ex_shop_draw.cpp (the extra shop, the replay-data dialog and the received goods),
// text_pages.cpp and text_pages_draw.cpp (the notes, the message and the how-to-play pages).

#include <atomic>
#include <cstdint>

#include "game/form/my_form_base.h"
#include "library/core/array.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class ResourceManager;
class TextLayout;
}  // namespace selka::tessel::ui
namespace selka::tessel::m3d4::util3d {
class Vector3D;
}
namespace java::util {
template <typename T>
class Vector;
}
namespace marrowtide::game {
class Crew;
}
namespace marrowtide::data {
class MedalItem;
}

namespace marrowtide::system::billing::ui {

class ApplyTask;
class BillingItem;

class BillingForm : public marrowtide::form::MyFormBase, public java::lang::JRunnable {
 public:
  using TouchEvent = selka::tessel::surface::TouchEvent;

  static constexpr int32_t FORMID_BILLING = 900;

  // Screen types.
  static constexpr int32_t TYPE_MARKET_NOTES = 0;
  static constexpr int32_t TYPE_HTTP_CONNECT_ERR = 1;
  static constexpr int32_t TYPE_BILLING_ITEM = 2;
  static constexpr int32_t TYPE_RECEIVED_MARKET = 3;
  static constexpr int32_t TYPE_MEDAL_SHOP = 4;
  static constexpr int32_t TYPE_EX_SHOP = 5;
  static constexpr int32_t TYPE_CONTINUE_DIALOG = 6;
  static constexpr int32_t TYPE_EX_SHOP_CHECK = 7;
  static constexpr int32_t TYPE_MANUAL = 8;
  static constexpr int32_t TYPE_COUNT = 9;
  // The report of a received purchase or gift, which grants the task it holds.
  static constexpr int32_t TYPE_RECEIVED = TYPE_RECEIVED_MARKET;

  // The worker's jobs and states.
  static constexpr int32_t THTYPE_GETLIST = 0;
  static constexpr int32_t THTYPE_PURCHASE = 1;
  static constexpr int32_t THTYPE_GIFT = 2;
  static constexpr int32_t THTYPE_PROVISIONING = 3;
  static constexpr int32_t THSTATE_NONE = 0;
  static constexpr int32_t THSTATE_RUN = 1;
  static constexpr int32_t THSTATE_SUCCESS = 2;
  static constexpr int32_t THSTATE_FAILURE = 3;

  // The medal shop's steps.
  static constexpr int32_t MEDAL_SHOP_PRO_FIRST_TALK = 0;
  static constexpr int32_t MEDAL_SHOP_PRO_GET_LIST = 1;
  static constexpr int32_t MEDAL_SHOP_PRO_SELECT = 2;
  // The extra shop's steps, list entry kind and modes.
  static constexpr int32_t EX_SHOP_PRO_GET_LIST = 0;
  static constexpr int32_t EX_SHOP_PRO_INIT_LIST = 1;
  static constexpr int32_t EX_SHOP_PRO_SELECT = 2;
  static constexpr int32_t EX_SHOP_PRO_BUY = 3;
  static constexpr int32_t EX_TYPE_ITEM = 1;
  static constexpr int32_t EX_SHOP_MODE_NORMAL = 0;
  static constexpr int32_t EX_SHOP_MODE_STAMINA = 1;
  static constexpr int32_t EX_SHOP_MODE_ITEM_MAX = 2;

  // The medal shop: rows on show, and how long a set stays sold out (seconds).
  static constexpr int32_t SHOW_SALE_H = 6;
  static constexpr int32_t MEDAL_RESTOCK_FIRST_TIME = 3600;
  static constexpr int32_t MEDAL_RESTOCK_ADD_TIME = 7200;
  static constexpr int32_t MEDAL_RESTOCK_MAX_TIME = 604800;
  // The received-medals report: the text appears, then the report waits (frames).
  static constexpr int32_t MAKET_ITEM_GET_END_FRAME = 25;
  static constexpr int32_t MAKET_ITEM_GET_END_FRAME2 = 50;

  // The sprites of the shop's own set.
  static constexpr int32_t RESBILLING_SEB_OWNER_L = 0;
  static constexpr int32_t RESBILLING_SEB_OWNER_R = 1;
  static constexpr int32_t RESBILLING_SEB_TICKET = 2;
  static constexpr int32_t RESBILLING_SEB_TALK_ASSIST00R = 3;
  static constexpr int32_t RESBILLING_SEB_TALK_ASSIST01R = 4;
  static constexpr int32_t RESBILLING_SEB_FOUNDATION = 5;
  static constexpr int32_t RESBILLING_SEB_JUMP_ASSIST00 = 6;
  static constexpr int32_t RESBILLING_SEB_JUMP_ASSIST01 = 7;
  static constexpr int32_t RESBILLING_SEB_GET = 8;
  static constexpr int32_t RESBILLING_SEB_EFFECT00 = 9;

  // The service's connection indicator, which the game's start-up hands in: it stands above the
  // purchase engine.
  static inline void (*drawConnect_)(Ptr<Graphics> g) = nullptr;

  // The scroll caches' value for "not computed yet".
  static constexpr int32_t SCROLL_TMP_NONE = 2147483647;

  // Per type, the soft-key captions: left, right (and a value nobody reads).
  static constexpr int32_t configData_[TYPE_COUNT][2] = {{0, 3}, {0, 3}, {0, 3}, {0, 3}, {0, 3},
                                                         {0, 3}, {0, 3}, {0, 3}, {0, 3}};
  // The medal shop's offers: id, flags, product id, name, price, type, explanation.
  static constexpr int32_t TICKET_COLUMNS = 7;
  static constexpr int32_t TICKET_ROWS = 5;
  static const char16_t* const ticketData_[TICKET_ROWS][TICKET_COLUMNS];

  explicit BillingForm(int32_t type = TYPE_MARKET_NOTES);
  BillingForm(int32_t type, Ptr<ApplyTask> provide);
  BillingForm(int32_t type, int32_t num);
  ~BillingForm() override;
  const char* TypeName() const override { return "BillingForm"; }
  // "BillingForm:" and the type.
  String ToString() const override;

  // The extra shop with its stamina refill chosen, for the stamina shortage.
  static Ref<BillingForm> CreateHealStamina();
  // The extra shop with its item-capacity offer chosen, for the item list.
  static Ref<BillingForm> CreateItemMaxUp();
  // The replay-data purchase of `item`, opened by the extra shop `parent`.
  static Ref<BillingForm> CreateContinueDialog(Ptr<BillingForm> parent, Ptr<data::MedalItem> item);
  // The goods of pack `item`, shown once it was bought.
  static Ref<BillingForm> CreateExShopCheck(Ptr<data::MedalItem> item);

  bool IsShopType() const { return type_ == TYPE_MEDAL_SHOP || type_ == TYPE_EX_SHOP; }

  // ---- life cycle (life.cpp) ----
  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  bool Finish() override;
  bool DimsField() override { return backAlpha_; }
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  void SetSoftlabel();
  // Loads the shop's own set once; a set that cannot be read is tried again at the next Init.
  static void LoadResource();
  static Ptr<selka::tessel::ui::ResourceManager> ResBilling();
  // Forgets the shop's set, for a test that starts over.
  static void ReleaseResource();

  // ---- the worker (life.cpp) ----
  // The shop screens start no worker of their own: the worker states stay THSTATE_NONE.
  void ThreadStart(int32_t type);
  void Run() override;
  // The screen takes a support shop code now.
  bool CheckPassWordState() const;
  // Opens the text entry of the support shop code, whose answer goes into `password_`.
  void CallPassWord();

  // ---- scrolling and touch (scroll.cpp) ----
  bool OnTouchEvent(Ptr<TouchEvent> e) override;
  int32_t SlipScrollControl(int32_t listSize, int32_t showMax, int32_t stepH, int32_t div,
                            int32_t value);
  int32_t SlipScrollControl(int32_t listSize, int32_t showMax, int32_t stepH, int32_t div = 1);
  void SlipScrollUpdate(int32_t value, int32_t listSize, int32_t showMax, int32_t stepH,
                        int32_t div = 1);
  void SlipScrollUpdate(int32_t listSize, int32_t showMax, int32_t stepH) {
    SlipScrollUpdate(select_, listSize, showMax, stepH, 1);
  }
  void ForceUpdateSlipScroll();
  void SlipScrollControlDirect(int32_t listSize, int32_t showMax, int32_t step, int32_t div,
                               bool loop);
  int32_t GetSlipScrollValue(int32_t stepH) const { return _getSlipScrollValue(stepH, true); }
  int32_t _getSlipScrollValue(int32_t step, bool VH) const;
  void ScrollControl(int32_t num, int32_t showMax);
  void ScrollUpdate(int32_t num, int32_t showMax) { ScrollUpdate(num, showMax, select_); }
  void ScrollUpdate(int32_t num, int32_t showMax, int32_t value);
  void AddTouchSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t step,
                          int32_t num, int32_t showMax, int32_t div = 1);
  void AddTouchSlipClick(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                         bool isMark = false);
  void DrawSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h, int32_t listSize,
                      int32_t showMax, int32_t focus, int32_t scroll, int32_t div = 1);
  void DrawSlipScroll(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h, int32_t listSize,
                      int32_t showMax) {
    DrawSlipScroll(g, x, y, h, listSize, showMax, select_, scrollValue_, 1);
  }
  void SetCamera(float x, float y);
  void SetCamera(float x, float y, int32_t value);
  void CameraClick(int32_t, int32_t, int32_t) {}  // The shop has no field to click on.
  void OnTouchCamera(int32_t type, int32_t v, Ptr<TouchEvent> e);
  void OnTouchScroll(int32_t type, int32_t scrollMax, Ptr<TouchEvent> e);
  // Carries on the list's movement after a drag; once an update.
  void RunCameraInertia();

  // ---- drawing helpers (draw.cpp) ----
  static void DrawExFrame(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h);
  static void DrawRepeat(Ptr<Graphics> g, Ptr<selka::tessel::ui::ResourceManager> res, int32_t seb,
                         int32_t x, int32_t y, int32_t imgOff, int32_t imgH, int32_t cenW);
  void _drawSelectBox(Ptr<Graphics> g, const String& s, int32_t x, int32_t y, bool select,
                      const Array<int32_t>& touchValue);
  static void DrawAttention(Ptr<Graphics> g, int32_t x, int32_t y);
  Array<int32_t> DrawCommand(Ptr<Graphics> g, const String& str, int32_t x, int32_t y,
                             int32_t anchor, bool active, int32_t margin, bool cursor);
  // Decimal digits with a "," before every group of three: "-1,234,567".
  static String Comma(int64_t value);

  // ---- the medal shop and its report (medal_shop.cpp) ----
  void InitMedalShop();
  void UpdateSaleList();
  bool ProMedalShop();
  void DrawMedalShop(Ptr<Graphics> g);
  // The shop's title, the strip where the medal turns beside the serving member, and the list's
  // paper.
  void DrawMedalShopHead(Ptr<Graphics> g);
  // Row `i` of the list: the set, its count and its price, or "sold out".
  void DrawMedalOffer(Ptr<Graphics> g, int32_t i);
  // The foot's line on the chosen set: when it is in stock again, `timer` seconds from now, or
  // that medals come daily while it is in stock.
  void DrawRestockTime(Ptr<Graphics> g, int32_t timer);
  void InitReceivedMarket();
  bool ProReceivedMarket();
  void DrawReceivedMarket(Ptr<Graphics> g);
  // The sold-out timer (seconds) and purchase count of medal set `set` in the slot save.
  static int32_t& RestockTime(int32_t set);
  static int32_t& PurchaseCount(int32_t set);

  // ---- the extra shop, the replay-data dialog and the received goods ----
  // One row of the extra shop's list: its kind (EX_TYPE_ITEM) and the medal offer.
  class ExEntry : public Object {
   public:
    ExEntry(int32_t kind, Ptr<data::MedalItem> item);
    ~ExEntry() override;
    const char* TypeName() const override { return "BillingForm::ExEntry"; }
    int32_t kind_;
    Ref<data::MedalItem> item_;
  };
  void InitExShop();
  void UpdateExShopList();
  bool ProExShop();
  void DrawExShop(Ptr<Graphics> g);
  void DrawExBox(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<ExEntry> entry);
  int32_t ExEntryCount() const;
  // The offer of the selected row, or null when the selection is off the list.
  Ptr<data::MedalItem> SelectedOffer() const;
  void InitContinueDialog();
  bool ProContinueDialog();
  void DrawContinueDialog(Ptr<Graphics> g);
  void InitExShopCheck();
  bool ProExShopCheck();
  void DrawExShopCheck(Ptr<Graphics> g);
  // Clears the new marks that the extra shop showed; every shop page does so as it closes.
  void FinishExShop();

  // The holder of one store item for the purchase worker shows and does nothing of its own.
  bool ProBillingItem() { return true; }
  void DrawBillingItem(Ptr<Graphics>) {}

  // ---- the message, notes and how-to-play pages ----
  void InitTextPage();
  bool ProTextPage();
  void DrawTextPage(Ptr<Graphics> g);

  int32_t type_ = TYPE_MARKET_NOTES;
  int32_t scrollValue_ = 0;
  bool untilActiveHide_ = true;
  int32_t select_ = 0;
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t frame_ = 0;
  int32_t page_ = 0;
  int32_t mode_ = EX_SHOP_MODE_NORMAL;
  int32_t value1_ = 0;
  int32_t value2_ = 0;
  // The field behind the shop lies dimmed.
  bool backAlpha_ = false;
  // The laid-out page of the notes, the message and the how-to-play pages.
  Ref<selka::tessel::ui::TextLayout> textLay_;
  Ref<ApplyTask> task_;
  Ref<BillingItem> item_;
  Ref<java::util::Vector<BillingItem>> sales_;
  Array<String> marketNotes_;
  String password_;
  // The extra shop's list.
  Ref<java::util::Vector<ExEntry>> ary1_;
  int32_t processStep_ = 0;
  float camX_ = 0;
  float camY_ = 0;
  std::atomic<int32_t> threadType_{THTYPE_GETLIST};
  std::atomic<int32_t> threadState_{THSTATE_NONE};
  std::atomic<int64_t> threadBeginTime_{0};
  int32_t threadFrame_ = 0;
  Shared<String> error_;
  Shared<Ref<java::lang::JThread>> th_;
  Shared<Array<String>> gift_;
  // The failed gift request's error, taken on the worker, whose connection it is.
  std::atomic<int32_t> giftErrorCode_{0};
  Shared<String> giftErrorText_;
  Ref<game::Crew> crew_;
  Array<String> texts_;
  Ref<data::MedalItem> medalItem_;
  Ref<selka::tessel::m3d4::util3d::Vector3D> touchCameraSpeed_;
  Ref<selka::tessel::m3d4::util3d::Vector3D> touchCameraDecimal_;
  Ref<java::util::Vector<Array<int32_t>>> touchCameraPoint_;
  bool touchDragCamera_ = false;
  Array<int32_t> touchDrugStart_;
  int32_t setCameraTmp_ = 0;
  int32_t scrollMax_ = 0;
  int32_t drawSlipScrollTmp_ = SCROLL_TMP_NONE;
  int32_t _slipScrollUpdateValueTmp_ = SCROLL_TMP_NONE;
  int32_t _slipScrollUpdateSizeTmp_ = SCROLL_TMP_NONE;

 private:
  bool _update();
  void _draw(Ptr<Graphics> g);
  // Handles the result of a worker that ended; true ends this update.
  bool HandleWorkerResult();
  // The crew member of the first walker of the expedition, who serves in the shop.
  void TakeServingCrew();
  int32_t _slipScrollControl(int32_t listSize, int32_t value, int32_t div, bool VH);
  void _slipScrollUpdate(int32_t value, int32_t listSize, int32_t showMax, int32_t step,
                         int32_t div, bool VH);
  void BeginDrag(Ptr<TouchEvent> e);
  void EndDrag();
  void RecordDragStep(Ptr<TouchEvent> e);
  // The extra shop's confirmation panel and what a purchase of each kind of offer does.
  bool ProExShopBuy();
  String RefusalOf(Ptr<data::MedalItem> offer);
  void ApplyOffer(Ptr<data::MedalItem> offer);
  void OpenFollowUp(Ptr<data::MedalItem> offer, int32_t itemMaxBefore);
  void DrawExShopConfirm(Ptr<Graphics> g, Ptr<data::MedalItem> offer);
  // The pages of the paged text screens, and the laying out of one.
  Array<String> TextPages() const;
  void LayOutPage(const String& text, int32_t width, int32_t fontSize);
  void TurnPage();
};

}  // namespace marrowtide::system::billing::ui
