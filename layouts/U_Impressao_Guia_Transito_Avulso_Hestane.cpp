// Hestane's transit guide on the Lumaris sheet: ten item lines from line 14, one asterisk line
// and up to three pieces of 119 after the items, the dialog's Hestane blocks with the sheet's
// sums.
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

void impressao_guia_transito_hestane(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F) {
  FolhaLumaris::TMembro m{14, 10, 5, 70, 86, 110};
  m.colunaContinua = 122;
  m.colunaContinuaRisco = 60;
  m.colunaContinuaPeca1 = 97;
  m.colunaContinuaPecas = 87;
  m.asteriscos = 74;
  m.colunaRisco = 5;
  m.peca = 119;
  m.colunaPeca = 12;
  m.inicioPrimeiraPeca = 0;
  m.inicioTerceiraPeca = 2 * 119;
  m.totaisNoDialogo = true;
  m.fecha = [](TF_Rel_Nota_Avulsa_Certificado_Inspecao &Form, const FolhaLumaris::TSituacao &) {
    Form.ImprimeTotaisGuiaTransitoHestane();
  };
  FolhaLumaris::Imprime(F, m);
}
