#pragma once

#include <memory>
#include <string>

namespace engine {

/// A web request on its way. Letting go of it gives the request up.
struct WebReply {
  bool IsDone = false;
  /// Empty on success, which is a complete reply with a status below 400.
  std::string Error;
  int Status = 0;
  std::string Body;
};

struct WebOptions {
  float Timeout = 20;  // seconds for the whole request
  std::size_t MostBytes = 8 << 20;
  /// Certificates to trust in place of the system's.
  std::string CertificateFile{};
};

/// A GET in the background, by http or https only. Certificates are verified, and a secure request is never redirected
/// to a plain one.
std::shared_ptr<const WebReply> WebGet(const std::string& url, const WebOptions& options = {});

}  // namespace engine
