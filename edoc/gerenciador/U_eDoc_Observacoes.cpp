// The manager's observations entry: the check of the selection and the observations dialog
// on the first selected note.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_eDoc.h"
#include "U_eDocObservacao.h"

namespace {

// One text serves every kind of document: the branches whose id matches nothing add no rows. tipo
// tells which table a row came from. The column alias observacoes is the same in all four, so one
// data source can show any of them.
const char *const SQLObservacoes =
    "select 'ne' tipo, e.observacoes_adicionais observacoes from kovra_mat.nota_entrada e"
    " where e.id_nota_fiscal = :id_nota_fiscal"
    " union all select 'ns' tipo, s.observacoes_corpo observacoes from kovra_mat.nota_saida s"
    " where s.id_nota_fiscal = :id_nota_fiscal"
    " union all select 'ct' tipo, c.observacoes_gerais observacoes from kovra_fis.cte c where c.id_cte = :id_cte"
    " union all select 'mdf' tipo, m.informacao_complementar observacoes from kovra_fis.mdfe m where m.id_mdfe = :id_mdfe";

}  // namespace

void TF_eDoc::verificaSelecaoObservacoes(TQuery *query) { VerificaSelecaoObservacoesNFe(query); }

void TF_eDoc::observacoes() {
  TQuery *selecao = selecionarNFe();
  // The check has to come first: the reading of the selected row below has no test of its own for
  // an empty selection.
  verificaSelecaoObservacoes(selecao);
  observacoesDocumento(selecao->FieldByName("id_nota_fiscal")->AsFloat(), 0, 0,
                       selecao->FieldByName("situacao")->AsString());
}

void TF_eDoc::observacoesDocumento(double idNota, double idCte, double idMdfe, const QString &situacao) {
  // Query and data source are made at the first use and kept for the next ones, with the form as
  // owner.
  if (!Q_Observacoes) {
    Q_Observacoes = new TQuery(this);
    Q_Observacoes->SetName("Q_Observacoes");
    Q_Observacoes->SetDatabaseName("Data_Base");
    Q_Observacoes->SQL()->SetText(SQLObservacoes);
    Q_Observacoes->SetCachedUpdates(true);  // the memo edits the row; the dialog writes the text
    DS_Observacoes = new TDataSource(this);
    DS_Observacoes->SetName("DS_Observacoes");
    DS_Observacoes->SetDataSet(Q_Observacoes);
  }
  // Closed before the new ids go in, so the rows of the previous document are gone. A caller
  // passes 0 for the kinds it does not want, as observacoes() does.
  Q_Observacoes->Close();
  Q_Observacoes->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_Observacoes->ParamByName("id_cte")->SetAsFloat(idCte);
  Q_Observacoes->ParamByName("id_mdfe")->SetAsFloat(idMdfe);
  Q_Observacoes->Open();
  MostraObservacoesEdoc(this, this, DataModule_Library->Database1, DS_Observacoes, situacao);
}
