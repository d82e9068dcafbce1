/*
 * Runs an httplib server on a thread of its own and turns each exchange into a FakeRequest
 * answered by a FakeReply. The constructor registers catch-all routes, binds and starts listening;
 * from then on requests arrive at Impl::Serve, which records them, picks the handler for their
 * method and path and sends what it returns. Scripting calls and server threads share the
 * handlers, the record and the stop flag under one mutex. ClosedPort stands apart: a bound socket
 * that nobody listens on.
 */
#include "FakeServer.h"
#include "SelfSignedCertificate.h"

#include <condition_variable>
#include <httplib.h>
#include <map>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

// Members are destroyed from the last to the first, so the certificate's temporary files outlive
// the server that uses them. The mutex guards the stop flag, the recorded requests and both kinds
// of handler.
struct FakeServer::Impl {
  std::unique_ptr<TSelfSignedCertificate> certificate;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  mutable std::mutex mutex;
  std::condition_variable stopping;
  bool stopped = false;
  std::vector<FakeRequest> requests;
  std::map<QString, std::function<FakeReply(const FakeRequest &)>> handlers;  // "METHOD path"
  std::function<FakeReply(const FakeRequest &)> others;

  void Serve(const httplib::Request &req, httplib::Response &res) {
    FakeRequest r;
    r.Method = QString::fromStdString(req.method);
    r.Path = QString::fromStdString(req.path);
    // Taken from the raw target, so the query stays percent-encoded.
    const auto q = req.target.find('?');
    if (q != std::string::npos) r.Query = QString::fromStdString(req.target.substr(q + 1));
    for (const auto &[name, value] : req.headers)
      r.Headers.append({QString::fromStdString(name), QString::fromStdString(value)});
    r.Body = QByteArray::fromStdString(req.body);
    for (const auto &[name, file] : req.files)
      r.Parts.push_back({QString::fromStdString(file.name), QString::fromStdString(file.filename),
                         QString::fromStdString(file.content_type), QByteArray::fromStdString(file.content)});
    std::function<FakeReply(const FakeRequest &)> handler;
    {
      // The request is recorded before its handler runs, so it shows in Requests() while its reply
      // is still pending. The handler is copied out and called without the lock: it may script the
      // server itself, and it must guard its own state, since requests can run at once.
      std::lock_guard lock(mutex);
      requests.push_back(r);
      const auto it = handlers.find(r.Method + ' ' + r.Path);
      if (it != handlers.end()) handler = it->second;
      else handler = others;
    }
    FakeReply reply;
    if (handler) reply = handler(r);
    else reply = {404, "no reply scripted for " + (r.Method + ' ' + r.Path).toUtf8()};
    if (reply.DelayMs > 0) {
      // Waiting releases the mutex, so other requests go on. The stop flag ends the wait early;
      // without it the destructor would sit through the whole delay.
      std::unique_lock lock(mutex);
      stopping.wait_for(lock, std::chrono::milliseconds(reply.DelayMs), [this] { return stopped; });
    }
    res.status = reply.Status;
    for (const auto &[name, value] : reply.Headers) res.set_header(name.toStdString(), value.toStdString());
    res.set_content(reply.Body.toStdString(), reply.ContentType.toStdString());
  }
};

QString FakeRequest::Header(const QString &name) const {
  for (const auto &[key, value] : Headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QString FakeRequest::SoapOperation() const {
  QString action = Header("SOAPAction");
  action.remove('"');
  return action.section('/', -1);
}

FakeServer::FakeServer(Kind kind, int port) : impl(std::make_unique<Impl>()) {
  if (kind == Https) {
    impl->certificate = std::make_unique<TSelfSignedCertificate>();
    impl->server = std::make_unique<httplib::SSLServer>(impl->certificate->CertFile().toLocal8Bit().constData(),
                                                        impl->certificate->KeyFile().toLocal8Bit().constData());
  } else {
    impl->server = std::make_unique<httplib::Server>();
  }
  auto serve = [this](const httplib::Request &req, httplib::Response &res) { impl->Serve(req, res); };
  impl->server->Get(".*", serve);
  // Bodies are read here, not by httplib, whose own reading refuses url-encoded forms above
  // 8 KB (413): a form field may carry a whole lot of documents.
  impl->server->Post(".*", [this](const httplib::Request &req, httplib::Response &res, const httplib::ContentReader &reader) {
    httplib::Request lido = req;
    if (req.is_multipart_form_data()) {
      httplib::MultipartFormDataItems partes;
      // httplib announces a part's header before its content, so the content pieces belong to the
      // last part added.
      reader([&](const httplib::MultipartFormData &parte) { partes.push_back(parte); return true; },
             [&](const char *data, size_t n) { partes.back().content.append(data, n); return true; });
      for (const auto &parte : partes) lido.files.emplace(parte.name, parte);
    } else {
      reader([&](const char *data, size_t n) { lido.body.append(data, n); return true; });
    }
    impl->Serve(lido, res);
  });
  impl->server->Put(".*", serve);
  impl->server->Delete(".*", serve);
  impl->server->Patch(".*", serve);
  // httplib's default would let a second server share the port (SO_REUSEPORT): a demo port
  // taken by another sandbox must fail to bind instead.
  impl->server->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  if (port == 0) this->port = impl->server->bind_to_any_port("127.0.0.1");
  else this->port = impl->server->bind_to_port("127.0.0.1", port) ? port : -1;
  if (this->port <= 0) throw std::runtime_error("the fake server could not bind to 127.0.0.1:" + std::to_string(port));
  // listen_after_bind blocks until the server stops, hence the thread. The loop after it waits
  // because stop() has no effect on a server that is not running yet, and the join in the
  // destructor would then hang.
  impl->thread = std::thread([this] { impl->server->listen_after_bind(); });
  while (!impl->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeServer::~FakeServer() {
  {
    // The flag must be set before stop(): listening ends only once running replies are done, and
    // the delayed ones watch this flag.
    std::lock_guard lock(impl->mutex);
    impl->stopped = true;
  }
  impl->stopping.notify_all();
  impl->server->stop();
  if (impl->thread.joinable()) impl->thread.join();
}

QString FakeServer::BaseURL() const {
  return QString("%1://127.0.0.1:%2").arg(impl->certificate ? "https" : "http").arg(port);
}

QString FakeServer::CertFile() const { return impl->certificate ? impl->certificate->CertFile() : QString(); }

void FakeServer::Reply(const QString &method, const QString &path, const FakeReply &reply) {
  Handle(method, path, [reply](const FakeRequest &) { return reply; });
}

void FakeServer::Handle(const QString &method, const QString &path, std::function<FakeReply(const FakeRequest &)> handler) {
  std::lock_guard lock(impl->mutex);
  // The path must equal the request's exactly, without its query; the method is upper-cased
  // because HTTP methods arrive in capitals.
  impl->handlers[method.toUpper() + ' ' + path] = std::move(handler);
}

void FakeServer::HandleOthers(std::function<FakeReply(const FakeRequest &)> handler) {
  std::lock_guard lock(impl->mutex);
  impl->others = std::move(handler);
}

std::vector<FakeRequest> FakeServer::Requests() const {
  std::lock_guard lock(impl->mutex);
  return impl->requests;
}

FakeRequest FakeServer::LastRequest() const {
  std::lock_guard lock(impl->mutex);
  if (impl->requests.empty()) throw std::logic_error("the fake server received no request");
  return impl->requests.back();
}

ClosedPort::ClosedPort() {
  fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port is left at 0, so the system picks a free one and getsockname tells which.
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
    // The destructor does not run when the constructor throws.
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("no port to hold closed");
  }
  port = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort() { ::close(fd); }

QString ClosedPort::BaseURL() const { return QString("http://127.0.0.1:%1").arg(port); }
