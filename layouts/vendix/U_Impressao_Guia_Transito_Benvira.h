#pragma once
// Benvira's sheet, which its transit guide and its sanitary certificate share: the rows from
// line 15 (one with production and validity dates takes two lines), the observation in
// asterisk-filled pieces of 150, asterisk lines to line 36 and the firm's closing block on
// lines 38 to 51 of every sheet. The selected orders' batches are stamped once.
class TContextoCertificado;

namespace LayoutsVendix {

// Certificado: the certificate's quantities (twelve wide), its 22nd row line and its
// "CONTINUA..." beside the last row; the guide's block also opens Q_SIF anew.
void ImprimeFolhasBenvira(TContextoCertificado &F, bool Certificado);

}  // namespace LayoutsVendix
