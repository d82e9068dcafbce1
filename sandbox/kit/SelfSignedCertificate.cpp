/*
 * Runs openssl once, at construction, to make a one-day certificate and its key.
 */
#include "SelfSignedCertificate.h"

#include <QProcess>
#include <stdexcept>

TSelfSignedCertificate::TSelfSignedCertificate() {
  QProcess openssl;
  // Clients check an IP address against subjectAltName; -nodes leaves the key without a
  // passphrase.
  openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                            "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", KeyFile(), "-out", CertFile()});
  if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
    throw std::runtime_error("openssl could not make the stand-in's certificate: " +
                             openssl.readAllStandardError().toStdString());
}
