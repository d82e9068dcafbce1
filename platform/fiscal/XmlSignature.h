#pragma once
// Enveloped XMLDSig of the fiscal documents (libxmlsec1 with OpenSSL): RSA-SHA1,
// inclusive C14N, the enveloped-signature transform, the certificate in X509Data;
// the reference points at the signed element's Id and the Signature becomes the
// last child of the signed element's parent, as the tax authorities' schemas place it.
#include "Certificate.h"

#include <QByteArray>
#include <QString>

// Signs every element named signedTag (in any namespace) that carries an Id, in a
// text of one or more root elements one after another. An element already signed
// gets a fresh signature. Raises EspdCertificateError on failure.
QByteArray SignXml(const QByteArray &xml, const QString &signedTag, const TA1Certificate &certificate);

// Verifies every Signature of the text against the trusted authority (PEM file):
// digest, signature value and the certificate's chain. Without an authority (an empty
// name), digest and value against the certificate the signature carries. Returns an
// empty text when all hold, else why not.
QString VerifyXmlSignatures(const QByteArray &xml, const QString &signedTag, const QString &trustedPemFile);
