// Vantero's transit guide over 50 sheets, from the host's certificate form: the same sheet
// as the certificate on the guide's places, each row's batches stamped "G".
#include "CertificadoBench.h"
#include "LayoutsVendix.h"

int main(int argc, char **argv) {
  return RodaBancadaCertificado(argc, argv,
                                {"BM_ImprimeGuiaVantero", "the transit guide", "imprime_guia_transito",
                                 "ex_impressao_guia_transito_vantero", &LayoutsVendix::impressao_guia_transito_vantero,
                                 0, 900, 50});
}
