#pragma once
// A1 certificates: a PKCS#12 file opened with its password (OpenSSL; the legacy
// provider is loaded so that files with older ciphers open too). The password is
// used for the opening only and never kept; the key stays in memory and is handed
// to the signature and to the TLS client as PEM text, never written to disk.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

class TA1Certificate {
public:
  // Raises EspdCertificateError naming the file (never the password) when the file
  // is missing, is no PKCS#12, or the password does not open it.
  static std::shared_ptr<TA1Certificate> Load(const QString &file, const QString &password);
  ~TA1Certificate();
  TA1Certificate(const TA1Certificate &) = delete;
  TA1Certificate &operator=(const TA1Certificate &) = delete;

  const QString &File() const { return file; }
  QDateTime NotAfter() const;   // the certificate's own expiry, UTC
  QDateTime NotBefore() const;
  QString Subject() const;      // one line, RFC 2253
  QByteArray CertificateDer() const;
  QByteArray CertificatePem() const;
  QByteArray PrivateKeyPem() const;  // unencrypted; for in-memory TLS only

  void *EvpKey() const { return key; }   // EVP_PKEY*, owned by this object
  void *X509Cert() const { return cert; }  // X509*, owned by this object

private:
  TA1Certificate() = default;
  QString file;
  void *key = nullptr;
  void *cert = nullptr;
};
