// Ulmora's sanitary certificate: Vantero's sheet on a page of 57 lines by 155 columns at eight
// lines per inch and 20 cpi, the edible sheet's items from line 20, the inedible one's from
// 24; the firm sends as itself, and a sheet ejected on the edible page carries today's date
// unless the company prints the certificate's data.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_Impressao_Certificado_Sanitario_Vantero.h"

#include <RDprint.h>

namespace LayoutsVendix {

void impressao_certificado_sanitario_ulmora(TComponent **F) {
  static const TCertificadoVantero ulmora = [] {
    using P = TPaginaCertificadoVantero;
    P comestivel{20, 16, 80, 103, 122, 37, 80, 103, 122, 40, 106, 41, 110, 43, 49, 110, 44, 36, "PLACA_VEICULO", 106, 45,
                 47, 88, 53, 64, 115, {110, 110}, {106, 106}, {106, 106}};
    comestivel.linhaHora = 44;
    comestivel.hoje = P::hjSemDadosNaQuebra;
    P naoComestivel{24, 11, 78, 100, 119, 36, 78, 100, 120, 39, 106, 41, 106, 43, 49, 106, 45, 36, "PLACA_VEICULO", 106,
                    47, 50, 88, 53, 52, 105, {106, 106}, {106, 106}, {110, 110}};
    naoComestivel.linhaHora = 45;
    naoComestivel.linhaGraus = 39;
    naoComestivel.colunaDia = 86;
    naoComestivel.colunaAno = 140;
    TCertificadoVantero c{comestivel, naoComestivel, true, 0, nullptr, "yyyy", "8165", &ReservaPor120DesdeUm};
    c.sifDigitado = false;
    c.memoAparado = false;
    c.primeiraLinha = [](TContextoCertificado &, bool, TValores &Valores) {
      Valores["@REMETENTE"] = "FRIGORIFICO ULMORA LTDA";
    };
    return c;
  }();
  TRDprint *p = ContextoCertificado(**F).RDprint1;
  p->SetTamanhoQteLinhas(57);
  p->SetTamanhoQteColunas(155);
  p->SetTamanhoQteLPP(Oito);
  p->SetFonteTamanhoPadrao(S20cpp);
  ImprimeCertificadoVantero(ContextoCertificado(**F), ulmora);
}

}  // namespace LayoutsVendix
