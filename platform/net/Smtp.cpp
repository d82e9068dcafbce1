#include "Smtp.h"

#include "CurlMotivo.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>
#include <curl/curl.h>

namespace {

// What the exchange last said, for the error texts. Only the verb of the client's commands
// is kept (an AUTH line and its continuations carry credentials), plus the address of a
// RCPT command, which names the refused recipient.
struct Dialogue {
  QString lastVerb;
  QString lastRecipient;
  QString lastReply;
  bool quitting = false;  // after a failure curl still says QUIT: that exchange is not the story
};

int Trace(CURL *, curl_infotype type, char *data, size_t size, void *target) {
  auto *dialogue = static_cast<Dialogue *>(target);
  const QString line = QString::fromUtf8(data, qsizetype(size)).trimmed();
  if (dialogue->quitting) return 0;
  if (type == CURLINFO_HEADER_IN) {
    dialogue->lastReply = line.section('\n', -1).trimmed();
  } else if (type == CURLINFO_HEADER_OUT) {
    const QString verb = line.section(' ', 0, 0).section(':', 0, 0).toUpper();
    dialogue->quitting = verb == "QUIT";
    for (const char *known : {"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA"})
      if (verb == known) {
        dialogue->lastVerb = verb;
        if (verb == "RCPT") dialogue->lastRecipient = line.section(':', 1).trimmed().remove('<').remove('>');
      }
  }
  return 0;
}

ESmtpError MessageError(const QString &text) { return ESmtpError(ESmtpError::Compose, text); }

// A header value may not break the header block open.
QString OneLine(const QString &value) {
  QString line = value;
  line.replace('\r', ' ').replace('\n', ' ');
  return line;
}

QString EncodedWord(const QString &text) {
  bool ascii = true;
  for (const QChar c : text) ascii = ascii && c.unicode() < 128;
  if (ascii) return text;
  // Encoded words are at most 75 characters: cut the text in pieces of whole characters.
  QStringList words;
  QString piece;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString next = text.mid(i, width);
    if ((piece + next).toUtf8().size() > 45) {
      words << "=?UTF-8?B?" + piece.toUtf8().toBase64() + "?=";
      piece.clear();
    }
    piece += next;
    i += width - 1;
  }
  if (!piece.isEmpty()) words << "=?UTF-8?B?" + piece.toUtf8().toBase64() + "?=";
  return words.join(' ');
}

// The bare address of "Name <address>" or of "address".
QString MailAddress(const QString &mailbox) {
  const qsizetype open = mailbox.indexOf('<');
  if (open < 0) return mailbox.trimmed();
  return mailbox.mid(open + 1).section('>', 0, 0).trimmed();
}

// "Name <address>" with the name encoded when it is not plain ASCII, quoted when it holds
// a character that would split or end it.
QString HeaderMailbox(const QString &mailbox) {
  const QString address = MailAddress(mailbox);
  const QString name = mailbox.section('<', 0, 0).trimmed().remove('"').remove('\\');
  if (name.isEmpty() || !mailbox.contains('<')) return address;
  const QString word = EncodedWord(name);
  static const QRegularExpression specials(R"([()<>@,;:.\[\]])");
  return (word == name && name.contains(specials) ? '"' + name + '"' : word) + " <" + address + ">";
}

QStringList CheckedAddresses(const QStringList &mailboxes, const char *field) {
  QStringList addresses;
  for (const QString &mailbox : mailboxes) {
    const QString address = MailAddress(mailbox);
    if (address.isEmpty() || address.contains(QRegularExpression("[\\s<>,;]")) || !address.contains('@'))
      throw MessageError(QString("Endereço de %1 inválido: \"%2\"").arg(QString::fromUtf8(field), OneLine(mailbox)));
    addresses << address;
  }
  return addresses;
}

}  // namespace

void SendMail(const TSmtpSettings &settings, const TMailMessage &message) {
  // Everything that can be refused here is refused before the server hears of the message.
  if (message.From.trimmed().isEmpty()) throw MessageError("O e-mail não tem remetente");
  const QString from = CheckedAddresses({message.From}, "remetente").first();
  QStringList recipients = CheckedAddresses(message.To, "destinatário");
  recipients += CheckedAddresses(message.Cc, "cópia");
  recipients += CheckedAddresses(message.Bcc, "cópia oculta");
  if (recipients.isEmpty()) throw MessageError("O e-mail não tem destinatário");
  for (const QString &path : message.Attachments) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) throw MessageError("Anexo não encontrado: " + path);
  }
  if (settings.Host.trimmed().isEmpty()) throw MessageError("Nenhum servidor de e-mail está configurado");

  // Declared before the handle: its clean-up may still talk to the server and trace.
  Dialogue dialogue;
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  CURL *h = initialised ? curl_easy_init() : nullptr;
  if (!h) throw EIdException("O cliente de e-mail não pôde ser iniciado");
  std::unique_ptr<CURL, void (*)(CURL *)> handle(h, curl_easy_cleanup);

  const QString server = QString("%1:%2").arg(settings.Host.trimmed()).arg(settings.Port);
  const QByteArray url = ((settings.Security == TSmtpSecurity::TLS ? "smtps://" : "smtp://") + server).toUtf8();
  curl_easy_setopt(h, CURLOPT_URL, url.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(settings.ConnectTimeout));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(settings.Timeout));
  curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);  // feeds Trace only
  curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, Trace);
  curl_easy_setopt(h, CURLOPT_DEBUGDATA, &dialogue);
  if (settings.Security != TSmtpSecurity::None) curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, settings.SSL.VerifyPeer ? 1L : 0L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, settings.SSL.VerifyPeer ? 2L : 0L);
  const QByteArray caFile = settings.SSL.RootCertFile.toLocal8Bit();
  if (!caFile.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
  const QByteArray user = settings.Username.toUtf8(), password = settings.Password.toUtf8();
  if (!settings.Username.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
  }

  const QByteArray envelopeFrom = ("<" + from + ">").toUtf8();
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, envelopeFrom.constData());
  curl_slist *rcpt = nullptr;
  for (const QString &address : recipients) rcpt = curl_slist_append(rcpt, ("<" + address + ">").toUtf8().constData());
  std::unique_ptr<curl_slist, void (*)(curl_slist *)> rcptList(rcpt, curl_slist_free_all);
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);

  QStringList headerLines{
      "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date),
      "From: " + HeaderMailbox(OneLine(message.From)),
      "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "@" + from.section('@', 1) + ">",
      "Subject: " + EncodedWord(OneLine(message.Subject)),
  };
  const auto mailboxHeader = [&](const char *name, const QStringList &mailboxes) {
    QStringList shown;
    for (const QString &mailbox : mailboxes) shown << HeaderMailbox(OneLine(mailbox));
    if (!shown.isEmpty()) headerLines << QString(name) + ": " + shown.join(", ");
  };
  mailboxHeader("To", message.To);
  mailboxHeader("Cc", message.Cc);
  curl_slist *headers = nullptr;
  for (const QString &line : headerLines) headers = curl_slist_append(headers, line.toUtf8().constData());
  std::unique_ptr<curl_slist, void (*)(curl_slist *)> headerList(headers, curl_slist_free_all);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);

  curl_mime *mime = curl_mime_init(h);
  std::unique_ptr<curl_mime, void (*)(curl_mime *)> mimeOwner(mime, curl_mime_free);
  const QByteArray body = message.Body.toUtf8();
  curl_mimepart *text = curl_mime_addpart(mime);
  curl_mime_data(text, body.constData(), size_t(body.size()));
  curl_mime_type(text, message.Html ? "text/html; charset=UTF-8" : "text/plain; charset=UTF-8");
  curl_mime_encoder(text, "quoted-printable");
  const QMimeDatabase types;
  for (const QString &path : message.Attachments) {
    curl_mimepart *part = curl_mime_addpart(mime);
    curl_mime_filedata(part, QFileInfo(path).absoluteFilePath().toLocal8Bit().constData());
    curl_mime_filename(part, OneLine(QFileInfo(path).fileName()).remove('"').toUtf8().constData());
    curl_mime_type(part, types.mimeTypeForFile(path).name().toUtf8().constData());
    curl_mime_encoder(part, "base64");
  }
  curl_easy_setopt(h, CURLOPT_MIMEPOST, mime);

  const CURLcode rc = curl_easy_perform(h);
  if (rc == CURLE_OK) return;

  long osError = 0;
  curl_easy_getinfo(h, CURLINFO_OS_ERRNO, &osError);
  curl_off_t connectTime = 0;
  curl_easy_getinfo(h, CURLINFO_CONNECT_TIME_T, &connectTime);
  const QString motivo = MotivoDaFalhaDeRede(rc, osError, connectTime > 0);
  const QString reply = dialogue.lastReply.isEmpty() ? motivo : dialogue.lastReply;
  switch (rc) {
  case CURLE_OPERATION_TIMEDOUT:
    throw EIdReadTimeout(QString("O servidor de e-mail %1 não respondeu em %2 ms").arg(server).arg(settings.Timeout));
  case CURLE_COULDNT_CONNECT:
  case CURLE_COULDNT_RESOLVE_HOST:
    throw EIdSocketError(QString("O servidor de e-mail %1 não pode ser alcançado (%2)").arg(server, motivo));
  case CURLE_USE_SSL_FAILED:
    if (dialogue.lastVerb != "STARTTLS")
      throw ESmtpError(ESmtpError::Tls, QString("O servidor de e-mail %1 não oferece conexão segura (sem STARTTLS)").arg(server));
    break;
  case CURLE_SSL_CONNECT_ERROR:
  case CURLE_PEER_FAILED_VERIFICATION:
  case CURLE_SSL_CERTPROBLEM:
  case CURLE_SSL_CACERT_BADFILE:
    throw ESmtpError(ESmtpError::Tls, QString("A conexão segura com o servidor de e-mail %1 falhou (%2)").arg(server, motivo));
  case CURLE_LOGIN_DENIED:
    throw ESmtpError(ESmtpError::Login, QString("O servidor de e-mail %1 recusou o login de %2 (%3)")
                                            .arg(server, settings.Username, reply));
  default:
    break;
  }
  if (dialogue.lastVerb == "STARTTLS")
    throw ESmtpError(ESmtpError::Tls, QString("O servidor de e-mail %1 recusou a conexão segura (%2)").arg(server, reply));
  if (dialogue.lastVerb == "AUTH")
    throw ESmtpError(ESmtpError::Login, QString("O servidor de e-mail %1 recusou o login de %2 (%3)").arg(server, settings.Username, reply));
  if (dialogue.lastVerb == "MAIL")
    throw ESmtpError(ESmtpError::Sender, QString("O servidor de e-mail %1 recusou o remetente %2 (%3)").arg(server, from, reply));
  if (dialogue.lastVerb == "RCPT")
    throw ESmtpError(ESmtpError::Recipient,
                     QString("O servidor de e-mail %1 recusou o destinatário %2 (%3)").arg(server, dialogue.lastRecipient, reply));
  if (dialogue.lastVerb == "DATA")
    throw ESmtpError(ESmtpError::Data, QString("O servidor de e-mail %1 recusou a mensagem (%2)").arg(server, reply));
  throw EIdSocketError(QString("A comunicação com o servidor de e-mail %1 falhou (%2)").arg(server, motivo));
}
