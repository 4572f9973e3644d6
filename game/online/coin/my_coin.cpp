/*
 * Creates the one medal wallet on first request, fixing its holding limit and expiry period at
 * that moment, and supplies the medal history labels.
 */
#include "game/online/coin/my_coin.h"

#include <mutex>

#include "library/lang/language.h"
#include "library/util/config.h"

namespace marrowtide::system::coin {

using selka::common::cfg::Config;

MyCoin::MyCoin() {
  COIN_MAX = 9999;
  if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID &&
      selka::tessel::util::Language::Japanese()) {
    EXPIRE_DAYS = LOCAL_EXPIRE_DAYS;
  }
}

Ptr<MyCoin> MyCoin::GetInstance() {
  // Two threads asking at once must still make one wallet.
  static std::mutex creating;
  std::lock_guard lock(creating);
  if (!instance_.Get()) instance_.Set(New<MyCoin>());
  return Cast<MyCoin>(instance_.Get());
}

// Built on the first call and shared afterwards. A label is found by its position, so inserting or
// reordering entries would relabel old history lines.
const Array<String>& MyCoin::MEDAL_ADD_LIST() {
  static const Array<String> labels =
      Array<String>::Of({u"その他", u"ｹﾞｰﾑ中", u"起動ﾎﾞｰﾅｽ", u"ﾒﾀﾞﾙｼｮｯﾌﾟ", u"通信関連", u"",
                         u"引継", u"ｲﾝｽﾄｰﾙﾎﾞｰﾅｽ", u"tap joy", u"有効期限切れ", u"過去の期限切れ"});
  return labels;
}

}  // namespace marrowtide::system::coin
