// Quiroz's certificate on Vantero's form: the products from line 18 (sixteen lines edible,
// fourteen not), the edible sheet's place and date further left.
#include "U_Impressao_Certificado_Avulso_Vantero.h"

namespace {

FolhaVantero::TMembro Quiroz() {
  FolhaVantero::TMembro m = FolhaVantero::CertificadoVantero;
  m.comestivel.primeiraLinha = m.naoComestivel.primeiraLinha = 18;
  m.comestivel.linhasRegiao = 16;
  m.comestivel.local = {49, 53};
  m.comestivel.dia = {49, 92};
  m.comestivel.mes = {49, 108};
  m.comestivel.ano = {49, 142};
  return m;
}

}  // namespace

void impressao_certificado_sanitario_quiroz(TComponent **F) {
  static const FolhaVantero::TMembro quiroz = Quiroz();
  FolhaVantero::Imprime(F, quiroz);
}
