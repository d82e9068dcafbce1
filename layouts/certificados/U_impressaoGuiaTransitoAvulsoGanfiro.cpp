// Ganfiro's transit guide on the Lumaris sheet: twelve item lines from line 12, or from line 11
// and five columns further left under "METODO_C"; one asterisk line and up to three pieces of
// 126 after the items; the dialog's Ganfiro blocks with the sheet's sums.
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"

void impressaoGuiaTransitoGanfiro(TComponent **F) {
  const bool metodoC = RetornaConfiguracao("calculo_faturamento").toString() == "METODO_C";
  const short s = metodoC ? -5 : 0;
  FolhaLumaris::TMembro m = FolhaLumaris::TresLinhas(
      {short(metodoC ? 11 : 12), 12, short(15 + s), short(76 + s), short(97 + s), short(113 + s)}, 70, short(15 + s), 126,
      short(15 + s));
  m.colunaContinua = short(125 + s);
  m.fecha = [](TContextoCertificadoNota &Form, const FolhaLumaris::TSituacao &) {
    Form.ImprimeTotaisGuiaTransitoGanfiro();
  };
  FolhaLumaris::Imprime(F, m);
}
