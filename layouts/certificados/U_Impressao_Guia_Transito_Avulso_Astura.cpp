// The Astura plant's transit guide on the Vantero sheet, the dialog's report carrying each
// product's code and SIF: thirteen item lines from line 15 for edible products (the
// observation right after the items, then one cross-out row), seventeen for others; the note's
// brand in the firm's place and the row's SIF; series "1" prints "3".
#include "U_Impressao_Certificado_Avulso_Vantero.h"

#include <initializer_list>

namespace {

using FolhaVantero::TAjuste;

FolhaVantero::TMembro Astura() {
  const FolhaVantero::TVariante pagina{
      15, 13, 80, 101, 122,
      {27, 26}, {27, 53}, {27, 80}, {27, 101}, {27, 116}, {29, 40}, {29, 104}, {30, 40}, {30, 104}, {31, 40}, {31, 104},
      {32, 40}, {32, 104}, {33, 40}, {33, 104}, {34, 89}, {40, 49}, {40, 99}, {40, 113}, {40, 143}};
  FolhaVantero::TMembro m{pagina, pagina, FolhaVantero::TObservacao::Guia, true};
  for (FolhaVantero::TVariante *v : {&m.comestivel, &m.naoComestivel}) {
    v->colunaCodigo = 7;
    v->colunaDescricao = 20;
  }
  m.comestivel.colunaRisco = 7;
  m.comestivel.umRisco = true;
  // at a break among the items the "3" stands at 60 and the date line is condensed
  m.comestivel.ajustes[FolhaVantero::QuebraItens] = TAjuste{60, 0, true};
  m.naoComestivel.linhasRegiao = 17;
  m.naoComestivel.ajustes[FolhaVantero::QuebraFim] = TAjuste{0, 104, false};
  m.naoComestivel.ajustes[FolhaVantero::Fim] = TAjuste{0, 104, true};
  m.mascaraAno = "YY";
  m.campoFirma = "MARCA";
  m.sifDoDialogo = false;
  m.dataNormal = true;
  return m;
}

}  // namespace

void impressao_guia_transito_astura(TComponent **F) {
  static const FolhaVantero::TMembro astura = Astura();
  FolhaVantero::Imprime(F, astura);
}
