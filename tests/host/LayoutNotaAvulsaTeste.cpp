// A stand-alone note layout as the plants' layouts are called, in a Faturix built for the
// host's tests with none of the plants' own layouts: the list's print dialog first, then
// the list's rural property and one line per note of key list 0, read by a query the
// calling form owns.
#include "ModuleExport.h"
#include "U_Nota_Avulsa.h"

#include <DBTables.h>
#include <Dialogs.h>
#include <RDprint.h>

KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_teluma, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_teluma(TComponent *Form, TRDprint *RDprint) {
  TF_Nota_Avulsa *lista = NotaAvulsaAberta();
  if (!lista->PrintDialog1->Execute()) return;
  auto *notas = new TQuery(Form);
  notas->SetDatabaseName("Data_Base");
  notas->SQL()->SetText("SELECT NOTA_SAIDA, SERIE, VALOR_TOTAL FROM KOVRA_MAT.NOTA_SAIDA WHERE ORIGEM = 'M'\n"
                        "AND SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0) ORDER BY NOTA_SAIDA");
  notas->Open();
  RDprint->SetTitulo("NotaAvulsa");
  RDprint->Abrir();
  int linha = 1;
  RDprint->Imp(linha++, 1, QString("PROPRIEDADE %1").arg(lista->id_propriedade));
  for (; !notas->Eof(); notas->Next())
    RDprint->Imp(linha++, 1, QString("NOTA %1 SERIE %2 VALOR %3")
                                 .arg(notas->FieldByName("NOTA_SAIDA")->AsString(), notas->FieldByName("SERIE")->AsString(),
                                      notas->FieldByName("VALOR_TOTAL")->AsString()));
  RDprint->Fechar();
}
