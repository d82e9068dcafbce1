// Vantero's sanitary certificate over 50 sheets of 18 items, from the host's certificate form.
#include "CertificadoBench.h"
#include "LayoutsVendix.h"

int main(int argc, char **argv) {
  return RodaBancadaCertificado(argc, argv,
                                {"BM_ImprimeVantero", "the certificate", "imprime_certificado_inspecao",
                                 "ex_impressao_certificado_sanitario_vantero",
                                 &LayoutsVendix::impressao_certificado_sanitario_vantero, 1, 900, 50});
}
