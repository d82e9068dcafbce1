// The manager's observations entry: the check of the selection and the observations dialog
// on the first selected note.
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_eDoc.h"
#include "U_eDocObservacao.h"

void TF_eDoc::verificaSelecaoObservacoes(TQuery *query) { VerificaSelecaoObservacoesNFe(query); }

void TF_eDoc::observacoes() {
  TQuery *selecao = selecionarNFe();
  verificaSelecaoObservacoes(selecao);
  observacoesDocumento(selecao->FieldByName("id_nota_fiscal")->AsFloat(), 0, 0,
                       selecao->FieldByName("situacao")->AsString());
}

void TF_eDoc::observacoesDocumento(double idNota, double idCte, double idMdfe, const QString &situacao) {
  if (!Q_Observacoes) {
    Q_Observacoes = new TQuery(this);
    Q_Observacoes->SetName("Q_Observacoes");
    Q_Observacoes->SetDatabaseName("Data_Base");
    Q_Observacoes->SQL()->SetText(SQLObservacoesEdoc);
    Q_Observacoes->SetCachedUpdates(true);  // the memo edits the row; the dialog writes the text
    DS_Observacoes = new TDataSource(this);
    DS_Observacoes->SetName("DS_Observacoes");
    DS_Observacoes->SetDataSet(Q_Observacoes);
  }
  MostraObservacoesEdoc(this, this, DataModule_Library->Database1, DS_Observacoes, situacao, idNota, idCte, idMdfe);
}
