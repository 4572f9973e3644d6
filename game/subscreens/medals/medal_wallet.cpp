// The one table of what the medal screens read of the wallet.

#include "game/subscreens/medals/medal_wallet.h"

namespace marrowtide::form {

MedalWallet& MedalWallet::Get() {
  static MedalWallet wallet;
  return wallet;
}

}  // namespace marrowtide::form
