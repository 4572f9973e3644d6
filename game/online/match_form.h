#pragma once

// The inns of other players: a list of inns to visit and the visitor ranking, on two pages. The
// exchange with the service behind them is not part of this game, so its worker fails at once
// and the lists stay empty; nothing in the game opens the screen.

#include <atomic>
#include <cstdint>
#include <vector>

#include "game/form/my_form_base.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace java::lang {
class JThread;
}
namespace selka::tessel::ui {
class Image;
}

namespace marrowtide::system::form {

class MatchForm : public marrowtide::form::MyFormBase {
 public:
  // One inn.
  class UserRecord : public Object {
   public:
    const char* TypeName() const override { return "MatchForm.UserRecord"; }
    int32_t rank_ = 0;
    String friendId_;
    int32_t number_ = 0;
    int32_t visitor_ = 0;
    String innName_;
    int32_t year_ = 0;
    int32_t month_ = 0;
    int32_t week_ = 0;
    int64_t money_ = 0;
    String country_;
    String name_;
    Ref<selka::tessel::ui::Image> image_;
  };

  static constexpr int32_t FORMID_MATCH = 904;
  static constexpr int32_t TYPE_MATCHING = 0;
  static constexpr int32_t TYPE_RANKING = 1;
  static constexpr int32_t USER_MAX = 3;
  static constexpr int32_t TOPRANK_MAX = 7;
  static constexpr int32_t THTYPE_MATCHING = 0;
  static constexpr int32_t THTYPE_RANKING = 1;
  static constexpr int32_t THTYPE_DOWNLOAD = 2;
  static constexpr int32_t THSTATE_NONE = 0;
  static constexpr int32_t THSTATE_RUN = 1;
  static constexpr int32_t THSTATE_SUCCESS = 2;
  static constexpr int32_t THSTATE_FAILURE = 3;
  // Per type {left soft label, right soft label, drawing offset over the game screen}.
  static constexpr int32_t configData_[2][3] = {{0, 3, 13}, {0, 3, 13}};
  static constexpr int32_t VALUE_ROW = 2 << 16;
  static constexpr int32_t VALUE_COMMAND = 3 << 16;

  const char* TypeName() const override { return "MatchForm"; }
  String ToString() const override { return u"MatchForm:" + String::FromInt(type_); }

  explicit MatchForm(int32_t type = TYPE_MATCHING);
  ~MatchForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<Graphics> g) override;
  bool Resume() override { return MyFormBase::Resume(); }
  bool Finish() override { return MyFormBase::Finish(); }
  bool CheckMainWindow() override { return false; }
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;
  void ThreadStart(int32_t type);
  // The worker's body.
  void Run();

  int32_t type_ = TYPE_MATCHING;
  std::vector<Ref<UserRecord>> userList_;
  // [0] the top entries, [1] the player's own entry.
  std::vector<Ref<UserRecord>> rankList_[2];
  int32_t select_ = 0;
  int32_t command_ = 0;
  Ref<UserRecord> dlUser_;
  bool untilActiveHide_ = true;
  bool draw_ = false;
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t threadType_ = THTYPE_MATCHING;
  std::atomic<int32_t> threadState_{THSTATE_NONE};
  String error_;
  bool upload_ = false;

 private:
  void SetSoftLabels();
  bool Showing();
  void DrawRanking(Ptr<Graphics> g);
  void DrawMatching(Ptr<Graphics> g);

  Shared<Ref<java::lang::JThread>> th_;
};

}  // namespace marrowtide::system::form
