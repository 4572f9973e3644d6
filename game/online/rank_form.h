#pragma once

// The high-score screen, opened from the title's menu. It shows the player's best play points
// and, from the ranking service, the recent and all-time rankings page by page and the player's
// own ranks. In this game its first state only closes with the back key; the period menu, the
// ranking pages and the own ranks, with their requests, follow from there.
//
// A request runs on the screen's own thread, which writes the reply and then `connected_`; the
// UI thread reads the reply only after that.

#include <atomic>
#include <cstdint>
#include <vector>

#include "game/form/my_form_base.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/shared.h"

namespace marrowtide::form {

class RankForm : public MyFormBase, public java::lang::JRunnable {
 public:
  static constexpr int32_t STATE_TOP = 0;
  static constexpr int32_t STATE_RANK_MENU = 1;
  static constexpr int32_t STATE_RANK = 2;
  static constexpr int32_t STATE_MY_RANK = 3;
  static constexpr int32_t TOPMENU_MY_RANK = 0;
  static constexpr int32_t TOPMENU_RANK = 1;
  static constexpr int32_t MYRANK_TODAY = 0;
  static constexpr int32_t MYRANK_WEEK = 1;
  static constexpr int32_t MYRANK_MONTH = 2;
  static constexpr int32_t MYRANK_ALL = 3;
  static constexpr int32_t RANKFOCUS_MY = 0;
  static constexpr int32_t RANKFOCUS_HIGH = 1;

  static constexpr const char16_t* TOP_MENU[2] = {u"自分の順位を表示", u"ランキングを表示"};
  static constexpr const char16_t* RANK_MENU[2] = {u"最近1週間", u"歴代"};
  // The left and right soft labels of each state.
  static constexpr int32_t softLabels_[4][2] = {{0, 3}, {0, 3}, {9, 3}, {0, 3}};

  // One row of a ranking page.
  struct RankRow {
    String rank;
    String score;
    String name;
  };

  RankForm();
  ~RankForm() override;
  const char* TypeName() const override { return "RankForm"; }
  // "RankForm:" and the state.
  String ToString() const override;

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  bool Resume() override;
  bool Finish() override;
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;

  void ChangeState(int32_t state);
  using MyFormBase::SetSoftLabel;
  void SetSoftLabel();
  // Starts the request thread for `url`.
  void Connect(const String& url);
  // The request thread.
  void Run() override;
  // Reads the finished request's reply, on the UI thread.
  void Connected();
  // The reply of a request that ended; a test hands one in as the request thread would.
  void SetReply(const Array<int8_t>& reply) {
    recv_.Set(reply);
    connected_.store(true, std::memory_order_release);
  }

  int32_t state_ = STATE_TOP;
  int32_t page_ = 0;
  int32_t frame_ = 0;
  int32_t topMenuSelect_ = 0;
  int32_t rankMenuSelect_ = 0;
  std::vector<String> myRank_;
  int32_t rankPage_ = -1;
  int32_t rankPageNext_ = -1;
  std::vector<RankRow> rankData_;
  int32_t rankFocus_ = RANKFOCUS_MY;
  int32_t nextRankFocus_ = RANKFOCUS_MY;
  String url_;
  Shared<Array<int8_t>> recv_;
  Shared<Ref<java::lang::JThread>> th_;
  std::atomic<bool> connected_{false};
  // The request thread's own error, kept for the reply step.
  std::atomic<int32_t> errorCode_{0};
  Shared<String> errorText_;

 private:
  void RequestPage(const String& page);
  int32_t PeriodCode() const;
  void ReadOwnRank(const Array<String>& lines);
  void ReadRankPage(const Array<String>& lines);
  void _draw(Ptr<Graphics> g);
  void DrawTop(Ptr<Graphics> g);
  void DrawRankMenu(Ptr<Graphics> g);
  void DrawRank(Ptr<Graphics> g);
  void DrawMyRank(Ptr<Graphics> g);
  String PageTitle() const;
};

}  // namespace marrowtide::form
