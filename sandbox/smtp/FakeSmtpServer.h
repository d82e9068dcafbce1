#pragma once
// A stand-in SMTP server on 127.0.0.1 that records every message it takes. It speaks plain
// SMTP, SMTP with STARTTLS, or TLS from the first byte (a self-signed certificate; CertFile()
// is what a client must trust), asks for a login when given credentials (AUTH PLAIN and
// LOGIN), and refuses on demand: a sender, a recipient, STARTTLS. A refused recipient answers
// 550 and the message, if the client still sends it, is kept with the other recipients only.
#include "SelfSignedCertificate.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One message as the server took it.
struct FakeMail {
  QString From;            // the envelope sender
  QStringList Recipients;  // the accepted envelope recipients, in order
  QString User;            // who logged in, empty without a login
  bool Secure = false;     // the message travelled over TLS
  QByteArray Data;         // the message as sent, dot-stuffing undone

  // A top-level header, unfolded, with its UTF-8 encoded words decoded; empty when absent.
  QString Header(const QString &name) const;
  struct Part {
    QString ContentType;  // without parameters, lower case
    QString Charset;
    QString FileName;     // set for attachments
    QByteArray Content;   // after base64 or quoted-printable decoding
  };
  // The parts of a multipart message, or the one body of a simple one.
  std::vector<Part> Parts() const;
};

class FakeSmtpServer {
public:
  enum Security { Plain, StartTLS, TLS };
  // port 0: an ephemeral one
  explicit FakeSmtpServer(Security security = Plain, int port = 0);
  ~FakeSmtpServer();
  FakeSmtpServer(const FakeSmtpServer &) = delete;
  FakeSmtpServer &operator=(const FakeSmtpServer &) = delete;

  int Port() const { return port; }
  QString CertFile() const;  // empty for Plain

  // From now on every message needs this login.
  void RequireLogin(const QString &user, const QString &password);
  void RefuseSender(const QString &address);
  void RefuseRecipient(const QString &address);
  void RefuseStartTls();  // STARTTLS is offered but answered 454
  // Called (on the server's thread) with each message taken.
  void OnMail(std::function<void(const FakeMail &)> handler);

  std::vector<FakeMail> Mails() const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl;
  int port = 0;
};
