#pragma once
// Sending e-mail through an SMTP server with libcurl.
//
//   TSmtpSettings smtp;                       // from the caller's settings
//   smtp.Host = "smtp.example.com"; smtp.Port = 587; smtp.Security = TSmtpSecurity::StartTLS;
//   smtp.Username = "faturamento@example.com"; smtp.Password = secret;
//   TMailMessage mail;
//   mail.From = "faturamento@example.com";
//   mail.To = {"cliente@example.com"}; mail.Cc = {...}; mail.Bcc = {...};
//   mail.Subject = "NF-e 123"; mail.Body = "<p>Segue</p>"; mail.Html = true;
//   mail.Attachments = {"/tmp/123.xml", "/tmp/123.pdf"};
//   SendMail(smtp, mail);                     // returns only when the server took the message
//
// What goes out: one message whose headers carry From, To, Cc (never Bcc), Subject (UTF-8,
// encoded when needed), Date and Message-ID; the body is text/plain or text/html in UTF-8,
// followed by one base64 part per attachment named after its file. Every To, Cc and Bcc
// address is a recipient of the envelope; the envelope sender is From.
//
// Failures throw, and then the server has not taken the message (a server that refuses any
// one recipient makes the whole message fail, none is delivered):
//   - ESmtpError with Stage() Compose: no recipient, no sender, or an attachment that cannot
//     be read (checked before connecting);
//   - EIdSocketError: the server cannot be reached; EIdReadTimeout: it does not answer in time;
//   - ESmtpError with Stage() Tls: STARTTLS not offered or refused, or the TLS handshake
//     failed (also an untrusted certificate);
//   - ESmtpError with Stage() Login, Sender, Recipient or Data: the server refused the login,
//     the sender, a recipient (named in the text) or the message, with the server's reply.
// No text of an error carries the password or the authentication exchange.
#include "HttpTransport.h"

#include <QString>
#include <QStringList>

enum class TSmtpSecurity {
  None,      // plain SMTP (port 25 or a local relay)
  StartTLS,  // plain connection upgraded by STARTTLS, required (port 587)
  TLS,       // TLS from the first byte, "smtps" (port 465)
};

struct TSmtpSettings {
  QString Host;
  int Port = 25;
  TSmtpSecurity Security = TSmtpSecurity::None;
  QString Username;  // empty: no authentication
  QString Password;
  TIdSSLOptions SSL;
  int ConnectTimeout = 30000;  // milliseconds
  int Timeout = 120000;        // milliseconds, the whole exchange
};

struct TMailMessage {
  QString From;         // "endereco@dominio" or "Nome <endereco@dominio>"
  QStringList To, Cc, Bcc;  // each an address, with or without a display name
  QString Subject;
  QString Body;
  bool Html = false;        // the body is HTML rather than plain text
  QStringList Attachments;  // paths of files, attached in this order
};

class ESmtpError : public EIdException {
public:
  enum TStage { Compose, Tls, Login, Sender, Recipient, Data };
  ESmtpError(TStage stage, const QString &message) : EIdException(message), stage(stage) {}
  TStage Stage() const { return stage; }

private:
  TStage stage;
};

// Sends the message; see above for what goes out and what is refused.
void SendMail(const TSmtpSettings &settings, const TMailMessage &message);

// The bare address of "Name <address>" or of "address".
QString MailAddress(const QString &mailbox);
