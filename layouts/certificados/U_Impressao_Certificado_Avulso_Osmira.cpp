// Osmira's certificate: ten product lines on Lumaris's sheet, from line 12, or from line 13
// and ten columns further left under "METODO_C"; the dialog's closing block, with the sheet's
// sums.
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"

void impressao_certificado_sanitario_osmira(TComponent **F) {
  const bool metodoC = RetornaConfiguracao("calculo_faturamento").toString() == "METODO_C";
  const short s = metodoC ? -10 : 0;
  FolhaLumaris::TMembro m{short(metodoC ? 13 : 12), 10, short(15 + s), short(76 + s), short(97 + s), short(113 + s)};
  m.colunaContinua = short(125 + s);
  m.asteriscos = 70;
  m.colunaRisco = m.colunaPeca = short(15 + s);
  m.totaisNoDialogo = true;
  m.fecha = [](TContextoCertificadoNota &Form, const FolhaLumaris::TSituacao &) {
    Form.ImprimeTotaisCertificadoSanitario();
  };
  FolhaLumaris::Imprime(F, m);
}
