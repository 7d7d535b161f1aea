// Whether the network reaches the services: a connection to one of their servers is opened, and closed again before
// any request.

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/math/text.h"
#include "engine/scene/background.h"
#include "engine/scene/game.h"
#include "platform/application.h"
#include "platform/settings.h"

namespace platform {
namespace {

using namespace engine;

constexpr int PatienceMs = 1500;  // for each address of a server

struct Host {
  std::string Name, Port;
};

/// The host and port of a web address, or nothing for one it cannot read.
std::optional<Host> HostOf(const std::string& url) {
  // Only http and https addresses are read, in either case of letters; one without a scheme gives
  // nothing.
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return {};
  const std::string lower = LowerCase(url.substr(0, scheme));
  if (lower != "https" && lower != "http") return {};
  std::string authority = url.substr(scheme + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // Drops a user name before the host. Without an '@', find returns npos, and adding 1 wraps to 0,
  // which keeps the whole text.
  authority = authority.substr(authority.find('@') + 1);
  Host host{.Port = lower == "https" ? "443" : "80"};
  // An IPv6 address has colons of its own, so a colon marks a port only after the closing bracket:
  // "[::1]:8080" gives port 8080, while "[::1]" keeps the scheme's port.
  const std::size_t colon = authority.rfind(':');
  const std::size_t bracket = authority.rfind(']');
  if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
    host.Port = authority.substr(colon + 1);
    authority.resize(colon);
  }
  // The brackets belong to the web address and not to the name that getaddrinfo takes.
  if (authority.size() > 1 && authority.front() == '[' && authority.back() == ']')
    authority = authority.substr(1, authority.size() - 2);
  host.Name = authority;
  if (host.Name.empty() || host.Port.empty()) return {};
  return host;
}

// Tries one address without sending anything. The socket is non-blocking so that poll, and not the
// system's own much longer timeout, decides how long to wait.
bool TakesConnection(const addrinfo& address) {
  const int socket =
      ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
  if (socket < 0) return false;
  bool connected = ::connect(socket, address.ai_addr, address.ai_addrlen) == 0;
  if (!connected && errno == EINPROGRESS) {
    // A socket becomes writable when the attempt fails as well as when it succeeds, so SO_ERROR
    // has to tell the two apart. A timeout makes poll return 0 and counts as no connection.
    pollfd waiting{.fd = socket, .events = POLLOUT};
    int error = 0;
    socklen_t length = sizeof error;
    connected = ::poll(&waiting, 1, PatienceMs) == 1 &&
                ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }
  ::close(socket);
  return connected;
}

// Tries the addresses of a host in turn and stops at the first that connects. It blocks for the
// name lookup and then up to 1.5 seconds for each address, so three silent ones take 4.5 seconds;
// call it from a background job.
bool Reaches(const Host& host) {
  const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.Name.c_str(), host.Port.c_str(), &hints, &found) != 0) return false;
  bool reached = false;
  for (const addrinfo* address = found; address && !reached; address = address->ai_next)
    reached = TakesConnection(*address);
  ::freeaddrinfo(found);
  return reached;
}

/// Whether an interface other than the loopback is up and has an address.
bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (::getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
    // An interface can be listed without an address, so the pointer is tested here before the next
    // statement reads its family.
    const bool usable = (each->ifa_flags & IFF_UP) && (each->ifa_flags & IFF_RUNNING) &&
                        !(each->ifa_flags & IFF_LOOPBACK) && each->ifa_addr;
    found = usable && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
  }
  ::freeifaddrs(interfaces);
  return found;
}

}  // namespace

// Starts a check in the background and stores the answer in Application when it completes. One
// server that connects is enough; with no server set, having a network interface in use counts
// instead.
void CheckReachability() {
  std::vector<Host> hosts;
  for (const std::string* server :
       {&Settings().StatisticsServer, &Settings().MakerServer, &Settings().PublisherServer}) {
    const auto host = HostOf(*server);
    if (host && std::ranges::none_of(
                    hosts, [&](const Host& known) { return known.Name == host->Name && known.Port == host->Port; }))
      hosts.push_back(*host);
  }
  // Like the device's facts, a deterministic game's network is fixed unless a server says otherwise.
  if (hosts.empty() && Game::Current().Options().Deterministic) return;
  // While a check is pending, further calls return here and its result serves them too. The flag
  // is set only after the return above, which has no completion to clear it.
  if (std::exchange(Application().ReachabilityPending, true)) return;
  // Shared by the job, which writes it, and the completion, which reads it, so that the job never
  // touches Application.
  const auto reachable = std::make_shared<bool>(false);
  Background::Run(
      [hosts, reachable] { *reachable = hosts.empty() ? HasNetwork() : std::ranges::any_of(hosts, Reaches); },
      [reachable] {
        Application().InternetReachable = *reachable;
        Application().ReachabilityPending = false;
      });
}

}  // namespace platform
