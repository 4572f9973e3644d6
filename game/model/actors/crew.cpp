#include "game/model/actors/crew.h"

#include "game/state/app_data.h"

namespace marrowtide::game {

Crew::Crew(int32_t type)
    : type_(type),
      name_(u""),
      addParam_(main::AppData::PARAM_END),
      knowExp_(main::AppData::KNOW_END),
      knowLv_(main::AppData::KNOW_END) {}

}  // namespace marrowtide::game
