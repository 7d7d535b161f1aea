#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class ReviewError { None, RequestFailed, LaunchFailed, StoreNotFound };
std::string_view NameOf(ReviewError error);

struct ReviewTicket {
  int Number = 0;
};

/// The store's in-app review. Both replies come later, on the main thread.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual void RequestTicket(std::function<void(ReviewError, ReviewTicket)> done) = 0;
  virtual void Launch(ReviewTicket ticket, std::function<void(ReviewError)> done) = 0;
};

ReviewService& Reviews();

}  // namespace platform
