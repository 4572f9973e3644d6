/*
 * Keeps the service in place behind a function-local static, built on first use, so Current and
 * Install can run during start-up in either order.
 */
#include "library/platform/game_service.h"

namespace selka::tessel::native {

namespace {

std::shared_ptr<GameService>& Installed() {
  static std::shared_ptr<GameService> service = std::make_shared<GameService>();
  return service;
}

}  // namespace

GameService& GameService::Current() { return *Installed(); }

void GameService::Install(std::shared_ptr<GameService> service) {
  Installed() = service ? std::move(service) : std::make_shared<GameService>();
}

}  // namespace selka::tessel::native
