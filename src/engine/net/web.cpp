/*
 * Fetches a URL with libcurl in the background and delivers the outcome to a reply that the caller
 * already holds. WebGet makes the reply and a Transfer; Perform fills the Transfer's own result,
 * and the second function given to Background::Run moves that into the reply. The Transfer refers
 * to the reply weakly, so the caller cancels by dropping it.
 */
#include "engine/net/web.h"

#include <curl/curl.h>

#include "engine/math/text.h"
#include "engine/scene/background.h"

namespace engine {
namespace {

constexpr long MostRedirects = 5;

struct Transfer {
  std::string url;
  WebOptions options;
  std::weak_ptr<WebReply> wanted;
  WebReply result;
  bool tooLarge = false;
};

// Curl passes an element size of 1, so the count is in bytes. Returning less than the count aborts
// the transfer. A chunk that would pass the limit is refused whole: with a limit of 100 and 90
// stored, 10 more fit but 11 do not.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  transfer.tooLarge = transfer.result.Body.size() + count > transfer.options.MostBytes;
  if (transfer.tooLarge) return 0;
  transfer.result.Body.append(bytes, count);
  return count;
}

// A nonzero return makes curl abort the request.
int IsGivenUp(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(context)->wanted.expired();
}

void Perform(Transfer& transfer) {
  // A function-local static, so global initialisation runs once even if several transfers start
  // together.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), &curl_easy_cleanup);
  CURL* curl = owner.get();
  WebReply& result = transfer.result;
  result.IsDone = true;
  if (started != CURLE_OK || !curl) {
    result.Error = "the network library did not start";
    return;
  }
  curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Only an explicit http address may be redirected to http. An address without a scheme counts as
  // https, in line with the default protocol below.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                   LowerCase(transfer.url).starts_with("http:") ? "http,https" : "https");
  curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MostRedirects);
  // Keeps curl from using signals for timeouts, which do not mix with threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.options.Timeout * 1000));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Curl calls the progress function, and so notices cancellation, only with this switch off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, IsGivenUp);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (!transfer.options.CertificateFile.empty())
    curl_easy_setopt(curl, CURLOPT_CAINFO, transfer.options.CertificateFile.c_str());

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  result.Status = static_cast<int>(status);
  if (code != CURLE_OK) result.Error = transfer.tooLarge ? "the reply is too large" : curl_easy_strerror(code);
  // Curl treats a 404 as a successful transfer, so the status is checked separately. It replaces
  // any earlier message.
  if (status >= 400) result.Error = Format("HTTP {}", status);
  // A partial body or an error page is not handed on.
  if (!result.Error.empty()) result.Body.clear();
}

}  // namespace

std::shared_ptr<const WebReply> WebGet(const std::string& url, const WebOptions& options) {
  const auto reply = std::make_shared<WebReply>();
  const auto transfer = std::make_shared<Transfer>(Transfer{url, options, reply});
  Background::Run([transfer] { Perform(*transfer); },
                  [transfer] {
                    if (const auto wanted = transfer->wanted.lock()) *wanted = std::move(transfer->result);
                  });
  return reply;
}

}  // namespace engine
