/*
 * Names the service's numeric results as plain int32_t constants, which compare with a received
 * integer without a cast. The class serves as a scope only and can't be constructed.
 */
#pragma once

// The result codes of the maker's service. The HTTP client reports the code of a refused
// request as its error code.

#include <cstdint>

namespace selka::tessel::system {

class ErrorCode {
 public:
  static constexpr int32_t ERROR_NG = 1;
  static constexpr int32_t ERROR_MAINTENANCE = 2;
  static constexpr int32_t ERROR_CHECK_SUM = 3;
  static constexpr int32_t ERROR_VERSIONUP = 4;
  static constexpr int32_t ERROR_PARAM_MISSING = 5;
  static constexpr int32_t ERROR_PARAM_NG = 6;
  static constexpr int32_t ERROR_USER_AGENT = 7;
  // The numbers have gaps: 8 has no name here, nor have 207 to 209, so a code can't serve as a
  // table index.
  static constexpr int32_t ERROR_WRITE_FILE = 9;
  static constexpr int32_t ERROR_READ_FILE = 10;
  static constexpr int32_t ERROR_MAKE_DIR = 11;
  // Database failures take 100 to 104.
  static constexpr int32_t ERROR_DB_CONNECT = 100;
  static constexpr int32_t ERROR_DB_TRANSACTION = 101;
  static constexpr int32_t ERROR_DB_COMMIT = 102;
  static constexpr int32_t ERROR_DB_ROLLBACK = 103;
  static constexpr int32_t ERROR_DB_QUERY = 104;
  // Friend failures start at 200, and the gift code follows at 210.
  static constexpr int32_t ERROR_FRIEND_FULL = 200;
  static constexpr int32_t ERROR_FRIEND_APPLY_FULL = 201;
  static constexpr int32_t ERROR_FRIEND_ALREADY_APPLY = 202;
  static constexpr int32_t ERROR_FRIEND_ALREADY_FRIEND = 203;
  static constexpr int32_t ERROR_FRIEND_SEARCH_NOT_FOUND = 204;
  static constexpr int32_t ERROR_FRIEND_FAILE_APPROBE = 205;
  static constexpr int32_t ERROR_FRIEND_CONNECTION = 206;
  static constexpr int32_t ERROR_GIFT_NOT_FOUND = 210;

  ErrorCode() = delete;
};

}  // namespace selka::tessel::system
