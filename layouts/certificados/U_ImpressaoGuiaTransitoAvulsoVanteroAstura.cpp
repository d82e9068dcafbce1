// The Astura plant's transit guide: the places of Vantero's edible certificate, series as
// typed; a block printed at a sheet break puts the consignee at column 107, and for products
// that are not edible the sender too.
#include "U_Impressao_Certificado_Avulso_Vantero.h"

namespace {

FolhaVantero::TMembro Astura() {
  FolhaVantero::TMembro m{FolhaVantero::CertificadoVantero.comestivel, FolhaVantero::CertificadoVantero.comestivel,
                          FolhaVantero::TObservacao::Guia};
  m.comestivel.consignatarioQuebra = m.naoComestivel.consignatarioQuebra = 107;
  m.naoComestivel.remetenteQuebra = 107;
  return m;
}

}  // namespace

void ImpressaoGuiaTransitoVanteroAstura(TComponent **F) {
  static const FolhaVantero::TMembro astura = Astura();
  FolhaVantero::Imprime(F, astura);
}
