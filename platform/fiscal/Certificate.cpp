/*
 * Loads a PKCS#12 file with its password and keeps the private key and certificate as OpenSSL
 * handles for the object's lifetime. Load either returns a complete object or raises; the other
 * methods only read the handles and return copies as dates, text, DER or PEM.
 */
#include "Certificate.h"

#include "FiscalError.h"

#include <QFile>
#include <QTimeZone>
#include <mutex>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

namespace {

// Loading a provider explicitly stops OpenSSL 3 from loading the default one by itself, so both
// are named. The legacy one holds old ciphers, such as RC2, that older PKCS#12 files use.
void loadProviders() {
  static std::once_flag once;
  std::call_once(once, [] {
    OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER_load(nullptr, "legacy");
  });
}

QDateTime fromAsn1(const ASN1_TIME *t) {
  struct tm tm {};
  if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return {};
  // The tm structure counts years from 1900 and months from 0: 124 and 0 mean January 2024. A
  // missing or unreadable time gives an invalid QDateTime.
  return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                   QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
}

// Takes over the BIO. The text is copied first, because the data pointer belongs to the BIO and
// dies with it.
QByteArray bioText(BIO *bio) {
  char *data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  QByteArray out(data, static_cast<int>(size));
  BIO_free(bio);
  return out;
}

}  // namespace

std::shared_ptr<TA1Certificate> TA1Certificate::Load(const QString &fileName, const QString &password) {
  loadProviders();
  QFile f(fileName);
  if (fileName.isEmpty() || !f.open(QIODevice::ReadOnly))
    throw EspdCertificateError("O arquivo do certificado \"" + fileName + "\" não existe ou não pode ser lido");
  const QByteArray der = f.readAll();
  const unsigned char *p = reinterpret_cast<const unsigned char *>(der.constData());
  // d2i_PKCS12 moves p forward as it reads, so p no longer marks the start of the data afterwards.
  PKCS12 *p12 = d2i_PKCS12(nullptr, &p, der.size());
  if (!p12) {
    ERR_clear_error();
    throw EspdCertificateError("O arquivo do certificado \"" + fileName + "\" não é um certificado PKCS#12 (A1)");
  }
  EVP_PKEY *key = nullptr;
  X509 *cert = nullptr;
  QByteArray pass = password.toUtf8();
  const int ok = PKCS12_parse(p12, pass.constData(), &key, &cert, nullptr);
  // The UTF-8 copy of the password is wiped before any exception can leave; the caller's own
  // string is untouched.
  OPENSSL_cleanse(pass.data(), pass.size());
  PKCS12_free(p12);
  // Clears the thread's error queue, so a later OpenSSL call isn't blamed for what happened here.
  ERR_clear_error();
  // Parsing can succeed on a file that lacks a key or a certificate, so both are tested; the free
  // functions accept null.
  if (ok != 1 || !key || !cert) {
    EVP_PKEY_free(key);
    X509_free(cert);
    throw EspdCertificateError("O arquivo do certificado \"" + fileName + "\" não abre com a senha informada");
  }
  std::shared_ptr<TA1Certificate> c(new TA1Certificate);
  c->file = fileName;
  // From here the object owns both handles, and its destructor frees them.
  c->key = key;
  c->cert = cert;
  return c;
}

TA1Certificate::~TA1Certificate() {
  EVP_PKEY_free(static_cast<EVP_PKEY *>(key));
  X509_free(static_cast<X509 *>(cert));
}

QDateTime TA1Certificate::NotAfter() const { return fromAsn1(X509_get0_notAfter(static_cast<X509 *>(cert))); }
QDateTime TA1Certificate::NotBefore() const { return fromAsn1(X509_get0_notBefore(static_cast<X509 *>(cert))); }

QString TA1Certificate::Subject() const {
  BIO *bio = BIO_new(BIO_s_mem());
  // The RFC 2253 form lists the most specific part first and escapes non-ASCII bytes, so "ã"
  // appears as "\C3\A3".
  X509_NAME_print_ex(bio, X509_get_subject_name(static_cast<X509 *>(cert)), 0, XN_FLAG_RFC2253);
  return QString::fromUtf8(bioText(bio));
}

QByteArray TA1Certificate::CertificateDer() const {
  unsigned char *out = nullptr;
  // Given a null pointer, i2d_X509 allocates the buffer itself, so it must be released with
  // OPENSSL_free after the copy.
  const int len = i2d_X509(static_cast<X509 *>(cert), &out);
  QByteArray der(reinterpret_cast<char *>(out), len);
  OPENSSL_free(out);
  return der;
}

QByteArray TA1Certificate::CertificatePem() const {
  BIO *bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, static_cast<X509 *>(cert));
  return bioText(bio);
}

QByteArray TA1Certificate::PrivateKeyPem() const {
  BIO *bio = BIO_new(BIO_s_mem());
  // With no cipher given, the key is written unencrypted, so callers must treat the result as a
  // secret.
  PEM_write_bio_PrivateKey(bio, static_cast<EVP_PKEY *>(key), nullptr, nullptr, 0, nullptr, nullptr);
  return bioText(bio);
}
