// The trade bills of the document manager's "Documentos" button: the invoiced-notes screen's
// text layouts, fed with the manager's trade-bill statement and the notes of its key list 8.
// The installation names these procedures for the layout names the manager accepts
// (KOVRA_NFE.EDOC_LAYOUT_DUPLICATA).
#include "ModuleExport.h"
#include "U_ImpressaoDuplicata.h"
#include "U_ImpressaoDuplicataTexto.h"
#include "U_Nota_Faturada.h"
#include "U_eDoc.h"

#include <DBTables.h>
#include <Forms.h>
#include <U_KOVRA.h>

#include <memory>

namespace {

// Key 0 holds the notes as the layouts read them, key 2 their open titles (Roscalia's list);
// both are emptied again whatever the layout does.
void Imprime(TF_eDoc **F, void (*layout)(TF_Nota_Faturada **)) {
  TF_eDoc &tela = **F;
  std::unique_ptr<TF_Nota_Faturada> notas(new TF_Nota_Faturada(Application));
  notas->sql_impressao_duplicata = tela.sql_impressao_duplicata;
  TQuery *docs = tela.Q_Documentos_Financeiros;
  if (docs && docs->Active() && !docs->IsEmpty()) {
    docs->First();
    notas->romaneio = docs->FieldByName("sequencial_romaneio")->AsFloat();
  }
  struct TLimpa {
    ~TLimpa() {
      try {
        LimpaClausulaIn(0);
        LimpaClausulaIn(2);
      } catch (...) {
      }
    }
  } limpa;
  LimpaClausulaIn(0);
  LimpaClausulaIn(2);
  TQuery chave;
  chave.SetDatabaseName("Data_Base");
  chave.SQL()->SetText(
      "select numero from kovra.clausula_in where chave = 8 order by numero");
  chave.Open();
  for (; !chave.Eof(); chave.Next()) InsereClausulaIn(0, chave.Fields(0)->AsFloat());
  TQuery titulos;
  titulos.SetDatabaseName("Data_Base");
  titulos.SQL()->SetText(
      "select distinct rt.sequencial_titulo_receber from kovra_fin.relacionamento_titulo_receber rt"
      " where rt.sequencial_nota_saida in (select numero from kovra.clausula_in where chave = 8)");
  titulos.Open();
  for (; !titulos.Eof(); titulos.Next()) InsereClausulaIn(2, titulos.Fields(0)->AsFloat());
  TF_Nota_Faturada *form = notas.get();
  layout(&form);
}

}  // namespace

KOVRA_EXPORT void ex_edoc_impressao_duplicata_calvisa(TF_eDoc **F) { Imprime(F, impressao_duplicata_calvisa); }
KOVRA_EXPORT void ex_edoc_impressao_duplicata_osmira(TF_eDoc **F) { Imprime(F, impressao_duplicata_osmira); }
KOVRA_EXPORT void ex_edoc_impressao_duplicata_roscalia(TF_eDoc **F) { Imprime(F, impressao_duplicata_roscalia); }
