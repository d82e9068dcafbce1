// Vantero's sanitary certificate of a stand-alone note on the note's print dialog
// (BancadaCertificadoAvulso.h): 890 products and an observation, 50 sheets with the observation
// on the first and the last; its one statement, the note's edibility.
#include "BancadaCertificadoAvulso.h"
#include "U_Impressao_Certificado_Avulso_Vantero.h"

int main(int argc, char **argv) {
  TBancadaCertificadoAvulso B{"BM_ImprimeCertificadoAvulso", impressao_certificado_sanitario_vantero,
                              "ex_impressao_certificado_sanitario_vantero", 1, 228000, 890, 50, 61};
  B.observacao = "MANTER CONGELADO A -18 GRAUS; TRANSPORTE EM VEICULO FRIGORIFICO LACRADO";
  return RodaBancadaCertificadoAvulso(argc, argv, B);
}
