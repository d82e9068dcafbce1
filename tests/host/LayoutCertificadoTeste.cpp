// A transit-guide layout as the plants' guides are called from the stand-alone notes'
// certificate dialog, in the Faturix built for the host's tests: the note's rows with their
// packing, then the Ganfiro closing block of the dialog.
#include "ModuleExport.h"
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <DBTables.h>
#include <RDprint.h>

KOVRA_EXPORT void ex_impressao_guia_transito_teste(TF_Rel_Nota_Avulsa_Certificado_Inspecao **Form) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao &f = **Form;
  TQuery *r = f.Q_Relatorio;
  f.Total_Peso = f.Total_Quantidade = 0;
  f.Consignatario_Ini = r->FieldByName("CONSIGNATARIO")->AsString();
  f.Destino_Ini = r->FieldByName("DESTINO")->AsString();
  int linha = 10;
  for (r->First(); !r->Eof(); ++linha) {
    f.RDprint1->ImpF(linha, 5, r->FieldByName("DESCRICAO")->AsString() + " " + r->FieldByName("NATUREZA_VOLUME")->AsString(),
                     comp17);
    f.Total_Peso += r->FieldByName("PESO")->AsFloat();
    f.Total_Quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    r->Next();
    f.VerificaDiversos();
  }
  f.ImprimeTotaisGuiaTransitoGanfiro();
}
