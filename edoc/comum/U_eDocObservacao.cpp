/*
 * Edits one observation text in a data-bound memo and, on save, writes it to the documents
 * selected in the calling manager. MostraObservacoesEdoc creates the dialog, fills it through the
 * setters and shows it modally, so the setters must run before FormShow reads the situation.
 * Saving goes from B_GravaClick through gravaObservacoes, which picks the selection query and the
 * table by kind, down to gravar, which runs the update row by row. The kind-specific methods only
 * supply the SQL block, the key name and the document name.
 */
#include "U_eDocObservacao.h"

#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"

TF_eDocObservacao *F_eDocObservacao = nullptr;

TF_eDocObservacao::TF_eDocObservacao(TComponent *AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_eDocObservacao");
  SetCaption("Observações");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  B_Novo->SetVisible(false);
  // The controls are laid out below the inherited toolbar, so its height moves the memo and the
  // client height with it.
  const int topo = Panel_ToolBar->Top() + Panel_ToolBar->Height() + 6;
  lblObservacoes = CreateControl<TLabel>(this, this, "lblObservacoes");
  lblObservacoes->SetCaption("Observações");
  lblObservacoes->SetBounds(8, topo, 200, 16);
  DBMemo1 = CreateControl<TDBMemo>(this, this, "DBMemo1");
  DBMemo1->SetDataField("OBSERVACOES");
  DBMemo1->SetBounds(8, topo + 18, 504, 200);
  SetClientWidth(520);
  SetClientHeight(topo + 226);
}

void MostraObservacoesEdoc(TComponent *Dono, IImplementsEdoc *Edoc, TDatabase *Database, TDataSource *Observacoes,
                           const QString &Situacao) {
  // The unique_ptr releases the dialog when this function ends, also when a setter or ShowModal
  // throws.
  std::unique_ptr<TF_eDocObservacao> dialogo(new TF_eDocObservacao(Dono));
  dialogo->prc_set_situacaoDocumento(Situacao);
  // The kind comes from the current row of the data set, so it must be open here; FieldByName
  // raises when the column is missing.
  dialogo->prc_set_tipoObservacao(Observacoes->DataSet()->FieldByName("tipo")->AsString());
  dialogo->prc_set_database(Database);
  dialogo->prc_set_dsObservacoes(Observacoes);
  dialogo->prc_set_telaEdoc(Edoc);
  dialogo->ShowModal();
}

void TF_eDocObservacao::prc_set_dsObservacoes(TDataSource *p_dataSource) {
  _dataSource = p_dataSource;
  DBMemo1->SetDataSource(p_dataSource);
}

void TF_eDocObservacao::FormShow(TComponent *Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // A document in situation "C" can have its observation read but not typed over. The caret then
  // goes to the end of the text, so that typing adds to it.
  DBMemo1->SetReadOnly(_situacao == "C");
  DBMemo1->SetSelStart(DBMemo1->Text().size());
}

void TF_eDocObservacao::B_GravaClick(TComponent *) {
  gravaObservacoes();
  Close();
}

// The selecionar... calls give the query whose rows are to be updated, and the kind decides which
// one is asked for: "ne" and "ns" both use the NF-e selection but write to different tables.
void TF_eDocObservacao::gravaObservacoes() {
  if (!_telaEdoc) return;
  if (_tipoObservacao == "ne")
    gravarObservacaoEntrada(_telaEdoc->selecionarNFe());
  else if (_tipoObservacao == "ct")
    gravarObservacaoCTe(_telaEdoc->selecionarCTe());
  else if (_tipoObservacao == "ns")
    gravarObservacaoSaida(_telaEdoc->selecionarNFe());
  else if (_tipoObservacao == "mdf")
    // The manifest's complementary information, for the MDF-e tab's selection.
    gravar(_telaEdoc->selecionarMDFe(),
           "begin update KOVRA_FIS.mdfe set informacao_complementar = :observacoes where id_mdfe = :id_mdfe; end;",
           "id_mdfe", "MDFe");
  // Any other kind has no table here: nothing is written (never the outbound notes' update).
}

void TF_eDocObservacao::gravarObservacaoSaida(TQuery *Q_Notas) {
  gravar(Q_Notas,
         "begin update KOVRA_MAT.nota_saida set observacoes_corpo = :observacoes"
         " where id_nota_fiscal = :id_nota_fiscal; end;",
         "id_nota_fiscal", "NFe");
}

void TF_eDocObservacao::gravarObservacaoEntrada(TQuery *Q_Notas) {
  gravar(Q_Notas,
         "begin update KOVRA_MAT.nota_entrada set observacoes_adicionais = :observacoes"
         " where id_nota_fiscal = :id_nota_fiscal; end;",
         "id_nota_fiscal", "NFe");
}

void TF_eDocObservacao::gravarObservacaoCTe(TQuery *Q_Notas) {
  gravar(Q_Notas, "begin update KOVRA_FIS.cte set observacoes_gerais = :observacoes where id_cte = :id_cte; end;",
         "id_cte", "CTe");
}

// `chave` names both the field read from Q_Notas and the parameter in `bloco`, so the two must be
// spelled alike. `documento` appears in the question to the user and also decides whether the
// selection is read to its end before counting.
void TF_eDocObservacao::gravar(TQuery *Q_Notas, const QString &bloco, const QString &chave, const QString &documento) {
  if (!Q_Notas || !Q_Notas->Active()) return;
  TDatabase *db = _database;
  try {
    // The NF-e selections are walked to the end first, so that the count is complete.
    if (documento == "NFe") Q_Notas->Last();
    Q_Notas->First();
    // The question comes before the transaction starts, so a refusal leaves nothing to undo. The
    // second button is the default, so Enter alone does not confirm.
    if (Q_Notas->RecordCount() > 1 &&
        Application->MessageBox("Atenção! Existe mais de uma " + documento + " selecionada. Esta observação será aplicada em "
                                "todas " + documento + "´s selecionadas.\rCofirma a operação?",
                                "Atenção", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
      return;
    // A transaction that is already open is joined instead of started again; the commit after the
    // loop ends it in both cases.
    if (db && !db->InTransaction()) db->StartTransaction();
    TQuery q;
    // Without a database from the opener the updates run on the alias "Data_Base", and no
    // transaction is started or committed here.
    q.SetDatabaseName(db ? db->DatabaseName() : QString("Data_Base"));
    q.SQL()->SetText(bloco);
    // The memo is read once, before the loop, so each row gets the same text.
    const QString texto = DBMemo1->Text();
    for (Q_Notas->First(); !Q_Notas->Eof(); Q_Notas->Next()) {
      q.ParamByName(chave)->SetAsFloat(Q_Notas->FieldByName(chave)->AsFloat());
      q.ParamByName("observacoes")->SetAsString(texto);
      q.ExecSQL();
    }
    if (db) db->Commit();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &e) {
    // One failing row undoes the rows updated before it: if the third of five fails, none of them
    // keeps the new text.
    if (db && db->InTransaction()) db->Rollback();
    MessageDlg("Problemas ao gravar Observações!\r" + QString::fromUtf8(e.what()), mtError, {mbOK}, 0);
  }
}
