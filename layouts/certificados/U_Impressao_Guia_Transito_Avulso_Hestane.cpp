// Hestane's transit guide on the Lumaris sheet: ten item lines from line 14, one asterisk line
// and up to three pieces of 119 after the items, the dialog's Hestane blocks with the sheet's
// sums.
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

#include "U_ContextoImpressao.h"

void impressao_guia_transito_hestane(TComponent **F) {
  FolhaLumaris::TMembro m = FolhaLumaris::TresLinhas({14, 10, 5, 70, 86, 110}, 74, 5, 119, 12);
  m.colunaContinua = 122;
  m.colunaContinuaRisco = 60;
  m.colunaContinuaPeca1 = 97;
  m.colunaContinuaPecas = 87;
  m.fecha = [](TContextoCertificadoNota &Form, const FolhaLumaris::TSituacao &) {
    Form.ImprimeTotaisGuiaTransitoHestane();
  };
  FolhaLumaris::Imprime(F, m);
}
