#pragma once
// The QR code of the CT-e 4.00 and MDF-e 3.00: a supplementary group right after the
// signed group (outside the signature), holding the state's consult address with the
// document's key and environment; a document issued off-line in contingency adds the
// issuer's signature of its key ("&sign=", RSA-SHA1 in base64), as the guidance
// manuals describe:
//   <infCTeSupl><qrCodCTe>URL?chCTe=KEY&amp;tpAmb=2</qrCodCTe></infCTeSupl>
//   <infMDFeSupl><qrCodMDFe>URL?chMDFe=KEY&amp;tpAmb=2&amp;sign=...</qrCodMDFe></infMDFeSupl>
#include "Certificate.h"

#include <QString>
#include <QStringList>
#include <functional>

struct TQrCodeDocumento {
  const char *signedTag, *suplTag, *qrTag, *chaveParametro;
  QStringList tiposContingencia;  // the emission types whose QR code carries the signature
};

extern const TQrCodeDocumento qrCodeCTe, qrCodeMDFe;

// Every document of the text (one root after another) with its QR code; a document that
// has one already keeps it. The certificate is asked for only when a document needs the
// signature (its errors pass on).
QString ComQrCode(const QString &xml, const TQrCodeDocumento &tipo, const QString &url,
                  const std::function<const TA1Certificate &()> &certificado);
