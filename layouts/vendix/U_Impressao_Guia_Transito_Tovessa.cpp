// Tovessa's transit guide: Vantero's sheet (items, the observation at the foot of the item
// area, every sheet closed with its own totals) on Tovessa's form of 48 lines at eight lines
// per inch, 14 item lines from line 17, observation lines of 131 characters.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_Impressao_Certificado_Sanitario_Vantero.h"

#include <RDprint.h>

#include <climits>

namespace LayoutsVendix {

void impressao_guia_transito_tovessa(TComponent **F) {
  static const std::vector<TReservaObservacao> reservas{
      {0, 0},   {131, 1}, {262, 2}, {393, 3}, {524, 4}, {655, 5}, {786, 6}, {917, 7}, {1048, 8}, {INT_MAX, 0, true},
  };
  TPaginaCertificadoVantero folha{
      17, 14, 68, 86, 108, 33, 68, 86, 115, 36, 83, 38, 83, 40, 32, 83, 42, 25, "PLACAS", 83, 44, 46, 81, 49, 33,
      83, {83, 83}, {83, 83}, {83, 83}};
  folha.colunaItem = 1;
  folha.colunaNotas = 18;
  folha.colunaSerie = 41;
  folha.colunaPontoEmbarque = 22;
  folha.colunaHora = 42;
  folha.colunaDia = 73;
  folha.colunaAno = 123;
  TCertificadoVantero tovessa{folha, folha, true, 0, nullptr, "yyyy", nullptr, &reservas};
  tovessa.colunaObservacao = 1;
  tovessa.larguraObservacao = 131;
  tovessa.denovoAposUmaFolhaCheia = true;
  TRDprint *p = ContextoCertificado(**F).RDprint1;
  p->SetTamanhoQteLPP(Oito);
  p->SetTamanhoQteLinhas(48);
  p->SetTamanhoQteColunas(136);
  p->SetFonteTamanhoPadrao(S17cpp);
  ImprimeCertificadoVantero(ContextoCertificado(**F), tovessa);
}

}  // namespace LayoutsVendix
