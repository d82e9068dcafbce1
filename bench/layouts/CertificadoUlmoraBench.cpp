// Ulmora's sanitary certificate over 50 sheets of 16 items, on its own page, from the host's
// certificate form.
#include "CertificadoBench.h"
#include "LayoutsVendix.h"

int main(int argc, char **argv) {
  return RodaBancadaCertificado(argc, argv,
                                {"BM_ImprimeUlmora", "the certificate", "imprime_certificado_inspecao",
                                 "ex_impressao_certificado_sanitario_ulmora",
                                 &LayoutsVendix::impressao_certificado_sanitario_ulmora, 1, 800, 50});
}
