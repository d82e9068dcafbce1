// Quiroz's sanitary certificate: Vantero's sheet (items from line 18, the observation at the
// foot of the item area, every sheet closed with its own totals), every column four to the
// right; today's date unless the company prints the certificate's data; on the inedible
// sheet companies 2 and 6 ship under their own names.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_Impressao_Certificado_Sanitario_Vantero.h"

#include <DBTables.h>

namespace LayoutsVendix {

void impressao_certificado_sanitario_quiroz(TComponent **F) {
  static const TCertificadoVantero quiroz = [] {
    using P = TPaginaCertificadoVantero;
    P comestivel{18, 16, 84, 107, 126, 35, 84, 107, 126, 37, 110, 39, 110, 41, 53, 110, 43, 40, "PLACAS", 110, 45, 47,
                 103, 49, 57, 112, {110, 110}, {110, 110}, {110, 110}};
    comestivel.colunaDia = 96;
    comestivel.colunaAno = 146;
    P naoComestivel{18, 14, 82, 104, 123, 34, 82, 104, 124, 36, 110, 38, 110, 40, 53, 110, 42, 40, "PLACAS", 110, 45, 47,
                    99, 49, 66, 119, {110, 110}, {110, 110}, {110, 110}};
    naoComestivel.colunaDia = 105;
    naoComestivel.colunaAno = 154;
    for (P *p : {&comestivel, &naoComestivel}) {
      p->colunaItem = 12;
      p->colunaNotas = 34;
      p->colunaSerie = 64;
      p->colunaPontoEmbarque = 41;
      p->colunaHora = 53;
      p->hoje = P::hjSemDados;
    }
    TCertificadoVantero c{comestivel, naoComestivel, true, 0, nullptr, "yyyy", "8159", &ReservaPor120DesdeUm};
    c.colunaObservacao = 12;
    c.memoAparado = false;
    c.primeiraLinha = [](TContextoCertificado &F, bool Comestivel, TValores &Valores) {
      if (Comestivel) return;
      switch (F.Q_Relatorio->FieldByName("CODIGO_EMPRESA")->AsInteger()) {
        case 2: Valores["@EMBARCADOR"] = "FRIGORIFICO SORVENTO S/A"; break;
        case 6: Valores["@EMBARCADOR"] = "IND. COM. ALIM. VERANIL LTDA"; break;
      }
    };
    return c;
  }();
  ImprimeCertificadoVantero(ContextoCertificado(**F), quiroz);
}

}  // namespace LayoutsVendix
