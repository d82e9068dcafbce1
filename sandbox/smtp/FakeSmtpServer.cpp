/*
 * Runs an SMTP server over real loopback sockets and keeps the messages it accepts. One thread
 * accepts clients and gives each a session thread, which reads commands through Connection, tracks
 * login and envelope, and stores the finished message. Settings made by the owner, the kept
 * messages and the open sockets are shared between threads under one mutex, which no thread holds
 * while it waits on the network. A stored message stays as raw bytes; Entity and DecodeWords take
 * it apart when Header or Parts is called. The destructor must wake and join these threads before
 * the TLS context goes.
 */
#include "FakeSmtpServer.h"

#include <QRegularExpression>
#include <arpa/inet.h>
#include <mutex>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <set>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// One client connection, plain or upgraded to TLS.
class Connection {
public:
  // The descriptor is borrowed: the thread started in Accept closes it once Session has returned
  // and this object is gone.
  explicit Connection(int fd) : fd(fd) {}
  ~Connection() {
    if (ssl) SSL_free(ssl);
  }

  bool StartTls(SSL_CTX *context) {
    ssl = SSL_new(context);
    SSL_set_fd(ssl, fd);
    // Plain bytes that arrived behind the STARTTLS line are dropped, so they are not read as
    // commands of the encrypted session.
    buffered.clear();
    return SSL_accept(ssl) == 1;
  }
  bool Secure() const { return ssl != nullptr; }

  void Send(const QByteArray &line) {
    const QByteArray data = line + "\r\n";
    if (ssl) SSL_write(ssl, data.constData(), int(data.size()));
    else ::send(fd, data.constData(), size_t(data.size()), MSG_NOSIGNAL);
  }

  // The next line without its CRLF; nullopt when the client is gone.
  std::optional<QByteArray> ReadLine() {
    // The buffer is searched before the socket is read, so a chunk with several lines gives one
    // per call. After "NOOP\r\nQU" the call returns "NOOP" and "QU" waits for the rest of its
    // line.
    for (;;) {
      const qsizetype end = buffered.indexOf("\r\n");
      if (end >= 0) {
        const QByteArray line = buffered.left(end);
        buffered.remove(0, end + 2);
        return line;
      }
      char chunk[4096];
      const int n = ssl ? SSL_read(ssl, chunk, sizeof chunk) : int(::recv(fd, chunk, sizeof chunk, 0));
      // Zero means the client closed, a negative value an error. The shutdown in the server's
      // destructor ends the wait here too, and a line without its ending is dropped.
      if (n <= 0) return std::nullopt;
      buffered.append(chunk, n);
    }
  }

private:
  int fd;
  SSL *ssl = nullptr;
  QByteArray buffered;
};

// The n-th word of a command line, "" when it has fewer.
QByteArray Word(const QByteArray &line, int n) { return line.split(' ').value(n); }

QByteArray Address(const QByteArray &argument) {
  const qsizetype open = argument.indexOf('<'), close = argument.indexOf('>');
  return open >= 0 && close > open ? argument.mid(open + 1, close - open - 1).trimmed() : argument.trimmed();
}

// Handles base64 words in UTF-8 only; words of another charset or of the Q encoding stay as
// written. "=?UTF-8?B?T2k=?= x" becomes "Oi x".
QString DecodeWords(const QString &value) {
  static const QRegularExpression word(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)", QRegularExpression::CaseInsensitiveOption);
  QString decoded = value;
  decoded.replace(QRegularExpression(R"(\?=\s+=\?)"), "?==?");  // blanks between encoded words vanish
  QString out;
  // End of the last encoded word: the plain text between two words is copied from here.
  qsizetype last = 0;
  for (auto it = word.globalMatch(decoded); it.hasNext();) {
    const auto match = it.next();
    out += decoded.mid(last, match.capturedStart() - last);
    out += QString::fromUtf8(QByteArray::fromBase64(match.captured(1).toLatin1()));
    last = match.capturedEnd();
  }
  return out + decoded.mid(last);
}

// The header block of an entity, unfolded, and its body.
struct Entity {
  // Kept in the order received, so Header returns the first of several fields with the same name.
  QList<QPair<QString, QString>> headers;
  QByteArray body;

  explicit Entity(const QByteArray &data) {
    // The first empty line ends the headers. Without one the whole text counts as headers and the
    // body is empty.
    qsizetype split = data.indexOf("\r\n\r\n");
    const QByteArray head = split < 0 ? data : data.left(split);
    body = split < 0 ? QByteArray() : data.mid(split + 4);
    for (const QByteArray &line : head.split('\n')) {
      const QString text = QString::fromUtf8(line).remove('\r');
      // A line that starts with a blank continues the previous field: "Subject: a" followed by "
      // b" is stored as "a b". Other lines without a colon, or with nothing before it, are
      // skipped.
      if ((text.startsWith(' ') || text.startsWith('\t')) && !headers.isEmpty()) headers.last().second += ' ' + text.trimmed();
      else if (const qsizetype colon = text.indexOf(':'); colon > 0)
        headers.append({text.left(colon).trimmed(), text.mid(colon + 1).trimmed()});
    }
  }
  QString Header(const QString &name) const {
    for (const auto &[key, value] : headers)
      if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
  }
  // A parameter of a structured header ("boundary", "charset", "filename").
  QString Parameter(const QString &header, const QString &name) const {
    // Group 1 takes a quoted value and group 2 a bare one. Only one of them can match, so joining
    // both gives the value in either form.
    const QRegularExpression re(name + R"re(\s*=\s*(?:"([^"]*)"|([^;\s]+)))re", QRegularExpression::CaseInsensitiveOption);
    const auto match = re.match(Header(header));
    return match.hasMatch() ? match.captured(1) + match.captured(2) : QString();
  }
  FakeMail::Part Decoded() const {
    FakeMail::Part part;
    part.ContentType = Header("Content-Type").section(';', 0, 0).trimmed().toLower();
    part.Charset = Parameter("Content-Type", "charset");
    part.FileName = Parameter("Content-Disposition", "filename");
    const QString encoding = Header("Content-Transfer-Encoding").toLower();
    if (encoding == "base64") {
      part.Content = QByteArray::fromBase64(body);
    } else if (encoding == "quoted-printable") {
      QByteArray text = body;
      // An equals sign at the end of a line is a soft break that the encoder added, so it goes
      // before the escapes are read.
      text.replace("=\r\n", "");
      for (qsizetype i = 0; i < text.size(); ++i) {
        // "=C3" becomes the one byte 0xC3 and skips the two digits. An equals sign with fewer than
        // two characters behind it is copied as it is.
        if (text[i] == '=' && i + 2 < text.size()) {
          part.Content += char(text.mid(i + 1, 2).toInt(nullptr, 16));
          i += 2;
        } else {
          part.Content += text[i];
        }
      }
    } else {
      part.Content = body;
    }
    return part;
  }
};

}  // namespace

QString FakeMail::Header(const QString &name) const { return DecodeWords(Entity(Data).Header(name)); }

std::vector<FakeMail::Part> FakeMail::Parts() const {
  const Entity message(Data);
  const QString boundary = message.Parameter("Content-Type", "boundary");
  if (boundary.isEmpty()) return {message.Decoded()};
  std::vector<Part> parts;
  // The line break before a boundary belongs to the boundary, so a part's content does not end
  // with it.
  const QByteArray delimiter = "\r\n--" + boundary.toUtf8();
  // The added line break lets a boundary on the very first line of the body match the delimiter.
  QByteArray rest = "\r\n" + message.body;
  for (qsizetype at = rest.indexOf(delimiter); at >= 0;) {
    const qsizetype start = at + delimiter.size();
    if (rest.mid(start, 2) == "--") break;
    // A part ends where the next delimiter starts, so one that is cut off before its closing
    // delimiter is left out. Text before the first delimiter is never part of the result.
    const qsizetype next = rest.indexOf(delimiter, start);
    if (next < 0) break;
    parts.push_back(Entity(rest.mid(start + 2, next - start - 2)).Decoded());
    at = next;
  }
  return parts;
}

// The security mode, certificate, context and listener are set before the acceptor thread starts
// and then only read, so they need no lock. The members below the mutex are reached under it while
// threads run.
struct FakeSmtpServer::Impl {
  Security security = Plain;
  std::unique_ptr<TSelfSignedCertificate> certificate;
  SSL_CTX *context = nullptr;
  int listener = -1;
  std::thread acceptor;
  mutable std::mutex mutex;
  bool stopping = false;
  // Sockets of running sessions, kept so that the destructor can wake those blocked in a read.
  std::set<int> clients;
  std::vector<std::thread> sessions;
  QString user, password;
  // Held in lower case, since Refused lowers the address before it looks it up.
  std::set<QString> refusedSenders, refusedRecipients;
  bool refuseStartTls = false;
  std::function<void(const FakeMail &)> onMail;
  std::vector<FakeMail> mails;

  void Accept() {
    for (;;) {
      const int fd = ::accept(listener, nullptr, nullptr);
      // Taken after accept returns: a client that connects during destruction is either already in
      // the set that the destructor shuts down, or sees stopping and is closed here.
      std::lock_guard lock(mutex);
      if (fd < 0 || stopping) {
        if (fd >= 0) ::close(fd);
        return;
      }
      clients.insert(fd);
      sessions.emplace_back([this, fd] {
        Session(fd);
        // The number leaves the set and is closed under one lock; otherwise the destructor could
        // shut down a descriptor the system had already given to something else.
        std::lock_guard lock(mutex);
        clients.erase(fd);
        ::close(fd);
      });
    }
  }

  // Takes the mutex itself, so callers must not hold it.
  bool Refused(const std::set<QString> &refused, const QByteArray &address) {
    std::lock_guard lock(mutex);
    return refused.count(QString::fromUtf8(address).toLower()) > 0;
  }

  void Session(int fd) {
    Connection c(fd);
    if (security == TLS && !c.StartTls(context)) return;
    c.Send("220 127.0.0.1 ESMTP stand-in");
    QString loggedIn;
    FakeMail mail;
    bool inMail = false;
    const auto login = [&](const QByteArray &name, const QByteArray &secret) {
      std::lock_guard lock(mutex);
      if (!user.isEmpty() && name == user.toUtf8() && secret == password.toUtf8()) {
        loggedIn = user;
        return true;
      }
      return false;
    };
    while (const std::optional<QByteArray> line = c.ReadLine()) {
      const QByteArray verb = Word(*line, 0).split(':').value(0).toUpper();
      // Without a blank indexOf gives -1, so the argument is the whole line.
      const QByteArray argument = line->mid(line->indexOf(' ') + 1);
      bool wantsLogin;
      {
        // Read anew for every command, so a RequireLogin made during a session counts from its
        // next command.
        std::lock_guard lock(mutex);
        wantsLogin = !user.isEmpty();
      }
      const bool needLogin = wantsLogin && loggedIn.isEmpty();
      if (verb == "EHLO" || verb == "HELO") {
        QList<QByteArray> lines{"127.0.0.1 greets you"};
        if (security == StartTLS && !c.Secure()) lines << "STARTTLS";
        if (wantsLogin) lines << "AUTH PLAIN LOGIN";
        lines << "8BITMIME";
        // A hyphen after the code announces more lines; the last one has a blank, which tells the
        // client that the reply is complete.
        for (qsizetype i = 0; i < lines.size(); ++i) c.Send((i + 1 < lines.size() ? "250-" : "250 ") + lines[i]);
      } else if (verb == "STARTTLS" && security == StartTLS && !c.Secure()) {
        std::unique_lock lock(mutex);
        if (refuseStartTls) {
          lock.unlock();
          c.Send("454 4.7.0 TLS not available");
          continue;
        }
        // Released before the reply and the handshake, which wait for the client and would hold up
        // the other sessions.
        lock.unlock();
        c.Send("220 2.0.0 Ready to start TLS");
        if (!c.StartTls(context)) return;
      } else if (verb == "AUTH" && wantsLogin) {
        const QByteArray mechanism = Word(argument, 0).toUpper();
        QByteArray name, secret;
        if (mechanism == "PLAIN") {
          QByteArray initial = Word(argument, 1);
          if (initial.isEmpty()) {
            c.Send("334 ");
            initial = c.ReadLine().value_or(QByteArray());
          }
          // PLAIN carries three fields separated by NUL; the first, an identity to act for, is
          // ignored. With another number of fields name and secret stay empty and the login fails.
          const QList<QByteArray> fields = QByteArray::fromBase64(initial).split('\0');
          if (fields.size() == 3) name = fields[1], secret = fields[2];
        } else if (mechanism == "LOGIN") {
          // LOGIN takes the name from the command itself or from a first prompt, and the password
          // from a second one.
          QByteArray initial = Word(argument, 1);
          if (initial.isEmpty()) {
            c.Send("334 VXNlcm5hbWU6");
            initial = c.ReadLine().value_or(QByteArray());
          }
          name = QByteArray::fromBase64(initial);
          c.Send("334 UGFzc3dvcmQ6");
          secret = QByteArray::fromBase64(c.ReadLine().value_or(QByteArray()));
        } else {
          c.Send("504 5.5.4 Unrecognized authentication type");
          continue;
        }
        c.Send(login(name, secret) ? "235 2.7.0 Authentication successful" : "535 5.7.8 Authentication credentials invalid");
      } else if (verb == "MAIL") {
        if (needLogin) {
          c.Send("530 5.7.0 Authentication required");
          continue;
        }
        const QByteArray from = Address(Word(argument.mid(argument.indexOf(':') + 1).trimmed(), 0));
        if (Refused(refusedSenders, from)) {
          c.Send("550 5.7.1 Sender " + from + " refused");
          continue;
        }
        // Each accepted MAIL starts a new envelope, so recipients of an abandoned one do not carry
        // over.
        mail = FakeMail{QString::fromUtf8(from), {}, loggedIn, c.Secure(), {}};
        inMail = true;
        c.Send("250 2.1.0 OK");
      } else if (verb == "RCPT") {
        const QByteArray to = Address(argument.mid(argument.indexOf(':') + 1));
        if (!inMail) c.Send("503 5.5.1 MAIL first");
        else if (Refused(refusedRecipients, to)) c.Send("550 5.1.1 Mailbox " + to + " unavailable");
        else {
          mail.Recipients << QString::fromUtf8(to);
          c.Send("250 2.1.5 OK");
        }
      } else if (verb == "DATA") {
        if (!inMail || mail.Recipients.isEmpty()) {
          c.Send("554 5.5.1 No valid recipients");
          continue;
        }
        c.Send("354 End data with <CR><LF>.<CR><LF>");
        QByteArray data;
        for (;;) {
          const std::optional<QByteArray> text = c.ReadLine();
          if (!text) return;
          if (*text == ".") break;
          // The sender doubles a leading dot so that the line is not taken for the end; one is
          // removed here. The end test comes first, so ".." is kept as ".".
          data += (text->startsWith("..") ? text->mid(1) : *text) + "\r\n";
        }
        mail.Data = data;
        std::function<void(const FakeMail &)> handler;
        {
          std::lock_guard lock(mutex);
          mails.push_back(mail);
          handler = onMail;
        }
        // Called from a copy and without the lock, so the handler may call Mails. Message and
        // handler are done before the client reads its 250.
        if (handler) handler(mail);
        inMail = false;
        c.Send("250 2.0.0 OK queued");
      } else if (verb == "RSET") {
        inMail = false;
        c.Send("250 2.0.0 OK");
      } else if (verb == "NOOP") {
        c.Send("250 2.0.0 OK");
      } else if (verb == "QUIT") {
        c.Send("221 2.0.0 Bye");
        return;
      } else {
        c.Send("502 5.5.2 Command not recognized");
      }
    }
  }
};

FakeSmtpServer::FakeSmtpServer(Security security, int port) : impl(std::make_unique<Impl>()) {
  impl->security = security;
  if (security != Plain) {
    impl->certificate = std::make_unique<TSelfSignedCertificate>();
    impl->context = SSL_CTX_new(TLS_server_method());
    if (SSL_CTX_use_certificate_file(impl->context, impl->certificate->CertFile().toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(impl->context, impl->certificate->KeyFile().toLocal8Bit().constData(), SSL_FILETYPE_PEM) != 1)
      throw std::runtime_error("the SMTP stand-in could not load its certificate");
  }
  impl->listener = ::socket(AF_INET, SOCK_STREAM, 0);
  const int on = 1;
  ::setsockopt(impl->listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(uint16_t(port));
  socklen_t length = sizeof address;
  // With port 0 the system picks the port, and getsockname writes it back into the address.
  if (::bind(impl->listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
      ::listen(impl->listener, 16) != 0 ||
      ::getsockname(impl->listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
    ::close(impl->listener);
    // A constructor that throws gets no destructor call, so socket and context are released by
    // hand.
    if (impl->context) SSL_CTX_free(impl->context);
    throw std::runtime_error("the SMTP stand-in could not listen on 127.0.0.1:" + std::to_string(port));
  }
  this->port = ntohs(address.sin_port);
  // Started last, because Accept and its sessions use the listener and the context at once.
  impl->acceptor = std::thread([this] { impl->Accept(); });
}

FakeSmtpServer::~FakeSmtpServer() {
  {
    std::lock_guard lock(impl->mutex);
    impl->stopping = true;
    ::shutdown(impl->listener, SHUT_RDWR);
    for (const int fd : impl->clients) ::shutdown(fd, SHUT_RDWR);
  }
  // The acceptor is the only thread that adds sessions, so once it has ended the list can be
  // walked without the lock.
  impl->acceptor.join();
  for (std::thread &session : impl->sessions) session.join();
  ::close(impl->listener);
  if (impl->context) SSL_CTX_free(impl->context);
}

QString FakeSmtpServer::CertFile() const { return impl->certificate ? impl->certificate->CertFile() : QString(); }

void FakeSmtpServer::RequireLogin(const QString &user, const QString &password) {
  std::lock_guard lock(impl->mutex);
  impl->user = user;
  impl->password = password;
}

void FakeSmtpServer::RefuseSender(const QString &address) {
  std::lock_guard lock(impl->mutex);
  impl->refusedSenders.insert(address.toLower());
}

void FakeSmtpServer::RefuseRecipient(const QString &address) {
  std::lock_guard lock(impl->mutex);
  impl->refusedRecipients.insert(address.toLower());
}

void FakeSmtpServer::RefuseStartTls() {
  std::lock_guard lock(impl->mutex);
  impl->refuseStartTls = true;
}

void FakeSmtpServer::OnMail(std::function<void(const FakeMail &)> handler) {
  std::lock_guard lock(impl->mutex);
  impl->onMail = std::move(handler);
}

std::vector<FakeMail> FakeSmtpServer::Mails() const {
  std::lock_guard lock(impl->mutex);
  return impl->mails;
}
