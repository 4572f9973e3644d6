#include "game/online/selka_service.h"

namespace marrowtide::online {

Ptr<SelkaService> SelkaService::GetInstance() {
  static Ref<SelkaService>* service = new Ref<SelkaService>();
  if (!*service) {
    *service = New<SelkaService>();
    SetInstance(*service);
  }
  return *service;
}

}  // namespace marrowtide::online
