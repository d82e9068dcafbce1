#pragma once
// A certificate and key for a stand-in that speaks TLS on 127.0.0.1, made with the openssl
// program into a temporary folder that lives as long as the object. A client trusts the
// stand-in by taking CertFile() as its trusted authority.
#include <QString>
#include <QTemporaryDir>

class TSelfSignedCertificate {
public:
  TSelfSignedCertificate();  // throws std::runtime_error when openssl fails
  QString CertFile() const { return dir.path() + "/cert.pem"; }
  QString KeyFile() const { return dir.path() + "/key.pem"; }

private:
  QTemporaryDir dir;
};
