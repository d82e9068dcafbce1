// Calvisa's transit guide over 50 sheets, from the host's certificate form: the orders picked
// in the grid, its own report by note and product, fifteen rows a sheet.
#include "CertificadoBench.h"
#include "LayoutsVendix.h"

int main(int argc, char **argv) {
  return RodaBancadaCertificado(argc, argv,
                                {"BM_ImprimeGuiaCalvisa", "the transit guide", "imprime_guia_transito",
                                 "ex_impressao_guia_transito_calvisavisa",
                                 &LayoutsVendix::impressao_guia_transito_calvisavisa, 0, 750, 50});
}
