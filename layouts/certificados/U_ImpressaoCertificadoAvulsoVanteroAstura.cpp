// The Astura plant's certificate: Vantero's edible sheet for every note.
#include "U_Impressao_Certificado_Avulso_Vantero.h"

void ImpressaoCertificadoSanitarioVanteroAstura(TComponent **F) {
  const FolhaVantero::TVariante &v = FolhaVantero::CertificadoVantero.comestivel;
  FolhaVantero::Imprime(F, {v, v, FolhaVantero::TObservacao::Certificado});
}
