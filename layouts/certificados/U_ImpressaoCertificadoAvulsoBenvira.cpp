// Benvira's certificate: the padded sheet with 22 product lines from line 15, rows of 150, and
// the dialog's Benvira closing blocks (no totals; no "CONTINUA..." among the observation rows).
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_ContextoImpressao.h"

void impressao_certificado_sanitario_benvira(TComponent **F) {
  // the blocks print on the module's dialog, the one passed
  TContextoCertificadoNota *f = &ContextoCertificadoNota(**F);
  const auto certificado = [&f] { f->ImprimeTotaisCertificadoSanitarioBenvira(); };
  FolhaAcolchoada::Imprime(F, {15, 22, 7, 93, 113, 130, 150, 7, 120, 0, certificado,
                               [&f] { f->ImprimeTotaisGuiaTransitoBenvira(); }, certificado});
}
