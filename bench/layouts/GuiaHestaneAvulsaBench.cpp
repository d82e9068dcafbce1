// Hestane's transit guide of a stand-alone note on the note's print dialog
// (BancadaCertificadoAvulso.h): 495 products on 50 sheets, each closed by the dialog's Hestane
// block.
#include "BancadaCertificadoAvulso.h"
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

int main(int argc, char **argv) {
  TBancadaCertificadoAvulso B{"BM_ImprimeGuiaHestane", impressao_guia_transito_hestane,
                              "ex_impressao_guia_transito_hestane", 0, 229000, 495, 50, 61};
  return RodaBancadaCertificadoAvulso(argc, argv, B);
}
