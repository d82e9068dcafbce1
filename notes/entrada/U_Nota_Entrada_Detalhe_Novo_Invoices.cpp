// "Invoices": the export invoices whose expenses the incoming note carries; and the one
// sales-commission, purchase-commission or purchase-freight closing of its supplier that the
// note settles.
#include "OwnTransaction.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include "U_KOVRA.h"

#include <Buttons.h>
#include <Dialogs.h>
#include <cxEdit.h>

// Writes the cached rows of the list at once, all or none.
void TF_Nota_Entrada_Detalhe_Novo::GravaLista(TQuery *q) {
  // The order matters. ApplyUpdates sends the cached rows inside the transaction, Commit makes
  // them permanent, and only then does CommitUpdates drop them from the cache. If ApplyUpdates
  // throws, neither commit is reached and the rows stay pending in the dataset.
  TDatabase *db = q->Database();
  TOwnTransaction transacao(db);
  q->ApplyUpdates();
  transacao.Commit();
  q->CommitUpdates();
}

// Wires the invoice list: the write-back statements, the events that fill, check and store a row,
// and the grid with its footer and menu. A row travels from AfterInsert, which gives it its keys,
// through the invoice search to BeforePost, which refuses a duplicate, and then to GravaLista.
void TF_Nota_Entrada_Detalhe_Novo::CriaInvoices() {
  Upd_NotaEntradaInvoice->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR)\n"
      "VALUES (:ID_NOTA_ENTRADA_INVOICE, :SEQUENCIAL_NOTA_ENTRADA, :ID_INVOICE, :VALOR)");
  // The key is matched through its OLD_ value, the one the row had when read. The note's key is
  // absent from the SET list, so an edit can change the invoice or the amount but cannot move the
  // row to another note.
  Upd_NotaEntradaInvoice->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.NOTA_ENTRADA_INVOICE SET ID_INVOICE = :ID_INVOICE, VALOR = :VALOR\n"
      "WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE");
  Upd_NotaEntradaInvoice->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.NOTA_ENTRADA_INVOICE WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE");
  // Supplies the descriptive columns of the invoice just picked. The LEFT JOIN keeps an invoice
  // that has no sales order; its description then comes back null.
  Q_Invoice->SQL()->SetText("SELECT I.NUMERO_INVOICE, I.ID_ORDEM_VENDA, OV.DESCRICAO, I.CODIGO_EMPRESA\n"
                            "FROM KOVRA_VEN.INVOICE I LEFT JOIN KOVRA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
                            "WHERE I.ID_INVOICE = :ID_INVOICE");
  // Both keys are set as soon as the row is born, because the duplicate check in BeforePost needs
  // the row's own ID to leave it out of the search.
  Q_NotaEntradaInvoice->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    d->FieldByName("ID_NOTA_ENTRADA_INVOICE")->SetAsFloat(RetornaProximoSequencial("kovra_mat.sq_nota_entrada_invoice"));
  };
  Q_NotaEntradaInvoice->BeforePost = [this](TDataSet *d) { Q_NotaEntradaInvoiceBeforePost(d); };
  // Post and delete each write through at once, so the table already holds the other rows when the
  // duplicate check queries it.
  Q_NotaEntradaInvoice->AfterPost = [this](TDataSet *) { GravaLista(Q_NotaEntradaInvoice); };
  Q_NotaEntradaInvoice->AfterDelete = [this](TDataSet *) { GravaLista(Q_NotaEntradaInvoice); };

  TDBGrid *g = view_NotaEntradaInvoice;
  g->SetReadOnly(false);
  // These four columns are copied from the chosen invoice and are not part of the write-back
  // statements. Typing in them would show something that is never stored.
  for (const char *c : {"CODIGO_EMPRESA", "NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO"})
    g->ColumnByFieldName(c)->SetReadOnly(true);
  // The invoice number is chosen, not typed: the button in the cell and F3 both lead to the same
  // search, which also fills ID_INVOICE.
  auto *botao = g->ColumnByFieldName("NUMERO_INVOICE")->SetPropertiesClass<TcxButtonEditProperties>();
  botao->OnButtonClick = [this](TComponent *, int) { cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(); };
  // SelectedField is tested before its name is read, since the grid may have no column selected.
  // F3 on another column does nothing here.
  g->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3 && view_NotaEntradaInvoice->SelectedField() &&
        view_NotaEntradaInvoice->SelectedField()->FieldName().compare("NUMERO_INVOICE", Qt::CaseInsensitive) == 0)
      cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick();
  };
  g->ColumnByFieldName("VALOR")->SetFooterSummary(skSum, "0.00");
  g->SetShowFooter(true);
  // The handler leaves the text argument untouched, so the footer shows its normal sum. It serves
  // as a hook that hands each computed sum to VerificaSomaInvoices.
  g->DataController()->Summary()->FooterSummaryItems()->ItemOfColumn(g->ColumnByFieldName("VALOR"))->OnGetText =
      [this](TcxDataSummaryItem *, const QVariant &Valor, bool, QString &) { VerificaSomaInvoices(Valor.toDouble()); };
  SpeedButton4->OnClick = [this](TComponent *) { SpeedButton4Click(); };
  SpeedButton6->OnClick = [this](TComponent *) { SpeedButton6Click(); };
  MenuDaGrade(g, "PopupInvoices", {{"Adiciona registro ", "Ins", SpeedButton4}, {"Exclui registro ", "Ctrl+Del", SpeedButton6}});
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click() {
  // Enabled is tested here as well, so a call that does not come from a click on the button obeys
  // the same state.
  if (!SpeedButton4->Enabled()) return;
  // Comes before the append because the new row takes the note's key in AfterInsert and is then
  // written on its own, apart from the note.
  GravaAntesDeVincular();
  if (!Q_NotaEntradaInvoice->Active()) AbreDaNota(Q_NotaEntradaInvoice);
  Q_NotaEntradaInvoice->Append();
  if (view_NotaEntradaInvoice->CanFocus()) view_NotaEntradaInvoice->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click() {
  if (!SpeedButton6->Enabled()) return;
  GravaAntesDeVincular();
  if (!Q_NotaEntradaInvoice->Active() || Q_NotaEntradaInvoice->IsEmpty()) return;
  // The question is the last chance to keep the row: Delete fires AfterDelete, which writes the
  // removal to the database at once.
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  Q_NotaEntradaInvoice->Delete();
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick() {
  const QVariant invoice = nota_entrada::Pesquisa5(
      "SELECT I.CODIGO_EMPRESA \"Empresa\", I.ID_INVOICE \"Código\", I.NUMERO_INVOICE \"Número Invoice\",\n"
      "  I.ID_ORDEM_VENDA \"Ordem de Venda\", OV.DESCRICAO \"Descrição\"\n"
      "FROM KOVRA_VEN.INVOICE I LEFT JOIN KOVRA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
      "ORDER BY I.NUMERO_INVOICE",
      {}, 2, 1, 3);
  // A null result means nothing was chosen, and the row is left as it was, without being put into
  // edit.
  if (invoice.isNull()) return;
  TQuery *q = Q_NotaEntradaInvoice;
  if (q->State() != dsInsert && q->State() != dsEdit) q->Edit();
  q->FieldByName("ID_INVOICE")->SetValue(invoice);
  // The query is closed before its parameter changes so that opening it reads the new invoice
  // instead of keeping the rows of the previous one.
  Q_Invoice->Close();
  Q_Invoice->ParamByName("ID_INVOICE")->SetAsFloat(invoice.toDouble());
  Q_Invoice->Open();
  // Copied for display in the row being edited; what gets stored of the invoice is the ID set
  // above.
  for (const char *c : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO", "CODIGO_EMPRESA"})
    q->FieldByName(c)->SetValue(Q_Invoice->FieldByName(c)->Value());
}

// Refuses an invoice already listed for the note. The row's own ID is excluded, so changing the
// amount of row 7 does not find row 7 itself, while choosing in row 8 the invoice of row 7 does.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost(TDataSet *d) {
  if (!tbsInvoices->TabVisible()) return;
  if (!ExisteLinha("SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_INVOICE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                   "  AND ID_INVOICE = :INVOICE AND ID_NOTA_ENTRADA_INVOICE <> :ID",
                   {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                    {"INVOICE", d->FieldByName("ID_INVOICE")->AsFloat()},
                    {"ID", d->FieldByName("ID_NOTA_ENTRADA_INVOICE")->AsFloat()}}))
    return;
  MessageDlg("Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !",
             mtWarning, {mbOK});
  // the row being added goes; a changed row keeps the invoice it had
  d->Cancel();
  // Abort raises the silent exception that stops the post, so AfterPost and its write are not
  // reached.
  Abort();
}

// Said once per new sum: the footer is computed at every paint.
void TF_Nota_Entrada_Detalhe_Novo::VerificaSomaInvoices(double Soma) {
  // With a note of 1000, a sum of 1200 warns once; repaints at 1200 stay quiet because the value
  // is unchanged, and 1300 warns again. A sum equal to the note's total is accepted. The new sum
  // is stored before the message opens, since a repaint behind the box calls this method again.
  const bool mudou = Soma != valor_total_invoice;
  valor_total_invoice = Soma;
  if (!mudou || Soma <= 0 || Soma <= Nota("VALOR_TOTAL")->AsFloat()) return;
  MessageDlg("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ", mtError, {mbOK});
  if (view_NotaEntradaInvoice->CanFocus()) view_NotaEntradaInvoice->SetFocus();
}

// ---- closings

QString TF_Nota_Entrada_Detalhe_Novo::SqlFechamentos(bool Venda, bool Lookup) const {
  // TRUNC takes the start back to midnight. With a start of 14:00, a closing created at 09:00 that
  // same day is included when Lookup is true; otherwise the exact time counts.
  const QString inicio = Lookup ? "TRUNC(K.INICIO)" : "K.INICIO";
  // DO_FORNECEDOR is a flag instead of a filter so that callers can tell a closing that does not
  // exist from one that belongs to another supplier. Closings tied to a different note are left
  // out, while the one this note already holds stays. If no start is configured, the comparison
  // with null yields no rows. The text ends inside its WHERE, which lets a caller append a further
  // AND.
  if (Venda)
    return "SELECT C.CODIGO_REPRESENTANTE \"Código Representante\", R.NOME_FANTASIA \"Nome Fantasia\", C.VALOR \"Valor\",\n"
           "  C.ID_CONTA_CORRENTE_AGENTE \"Código Fechamento Comissão\",\n"
           "  CASE WHEN EXISTS (SELECT 1 FROM KOVRA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = R.ID_ENTIDADE\n"
           "    AND F.CODIGO_FORNECEDOR = :FORNECEDOR) THEN 1 ELSE 0 END DO_FORNECEDOR\n"
           "FROM KOVRA_FIN.CONTA_CORRENTE_AGENTE C JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = C.CODIGO_REPRESENTANTE,\n"
           "  (SELECT MAX(INICIO_FECHAMENTO_COMISSAO) INICIO FROM KOVRA.CONFIG_KOVRA) K\n"
           "WHERE C.DATA_CRIACAO >= " + inicio + " AND C.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL\n"
           "  AND EXISTS (SELECT 1 FROM KOVRA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = R.ID_ENTIDADE)\n"
           "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.ID_CONTA_CORRENTE_AGENTE = C.ID_CONTA_CORRENTE_AGENTE\n"
           "                    AND N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)";
  // The purchase side also needs :TIPO, which the callers set to CG for commission or FG for
  // freight. A closing qualifies only if its kind does not generate a payable title and no title
  // is linked to it yet; the inner join also drops a closing without a kind.
  return "SELECT E.CODIGO_ENTIDADE \"Código Entidade\", E.FANTASIA \"Nome Fantasia\", C.VALOR \"Valor\",\n"
         "  C.ID_CONTA_CORRENTE_ENTIDADE \"Código Fechamento Comissão\",\n"
         "  CASE WHEN EXISTS (SELECT 1 FROM KOVRA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = C.ID_ENTIDADE\n"
         "    AND F.CODIGO_FORNECEDOR = :FORNECEDOR) THEN 1 ELSE 0 END DO_FORNECEDOR\n"
         "FROM KOVRA_VEN.CONTA_CORRENTE_ENTIDADE C JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
         "  JOIN KOVRA_FIN.ESPECIE_COMISSAO EC ON EC.ID_ESPECIE_COMISSAO = C.SEQUENCIAL_ESPECIE_COMISSAO,\n"
         "  (SELECT MAX(INI_FECHAMENTO_COMISSAO_COMPRA) INICIO FROM KOVRA.CONFIG_KOVRA) K\n"
         "WHERE C.DATA_CRIACAO >= " + inicio + "\n"
         "  AND (C.ID_HISTORICO_COMISSAO_ENTIDADE IS NOT NULL OR C.ORIGEM = 'E') AND C.TIPO = :TIPO\n"
         "  AND NVL(EC.GERAR_TITULO, 0) = 0 AND C.SEQUENCIAL_TITULO_PAGAR IS NULL\n"
         "  AND EXISTS (SELECT 1 FROM KOVRA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = C.ID_ENTIDADE)\n"
         "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.ID_CONTA_CORRENTE_ENTIDADE = C.ID_CONTA_CORRENTE_ENTIDADE\n"
         "                    AND N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)";
}

namespace {

// Without a supplier the closings ask for one first.
bool SemFornecedor(TField *Fornecedor, TDBEdit *Edit) {
  // Returns true when the caller has to stop, after the warning has been shown and the focus moved
  // to the supplier edit if it can take it.
  if (!Fornecedor->IsNull()) return false;
  MessageDlg("Informe o Fornecedor!", mtWarning, {mbOK});
  if (Edit->Enabled() && Edit->CanFocus()) Edit->SetFocus();
  return true;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick() {
  // The supplier is tested first, so its warning appears even when valida_comissao is off and the
  // search would not open anyway.
  if (SemFornecedor(Nota("CODIGO_FORNECEDOR"), DBEdit1) || !valida_comissao) return;
  // The outer SELECT keeps only the supplier's closings and hides the DO_FORNECEDOR flag from the
  // list. ORDER BY 4 sorts by the closing code.
  const QString sql = "SELECT \"Código Representante\", \"Nome Fantasia\", \"Valor\", \"Código Fechamento Comissão\" FROM (" +
                      SqlFechamentos(true, true) + ") X WHERE X.DO_FORNECEDOR = 1 ORDER BY 4";
  Escolhe(DBContaCorrente, nota_entrada::Pesquisa5(sql,
                                                   {{"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->AsFloat()},
                                                    {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}},
                                                   4));
}

void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit() {
  // An empty field passes, because a note may settle no closing at all.
  if (DBContaCorrente->Text().trimmed().isEmpty() || !valida_comissao) return;
  auto c = nota_entrada::Consulta(SqlFechamentos(true, false) + "\n  AND C.ID_CONTA_CORRENTE_AGENTE = :FECHAMENTO",
                                  {{"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->AsFloat()},
                                   {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                                   {"FECHAMENTO", Nota("ID_CONTA_CORRENTE_AGENTE")->AsFloat()}});
  // Passes only when the closing was found and belongs to the note's supplier. An empty result and
  // a flag of 0 lead to two different messages below.
  if (!c->IsEmpty() && c->FieldByName("DO_FORNECEDOR")->AsInteger() == 1) return;
  MessageDlg(c->IsEmpty() ? "Comissão de Fechamento inválida ou não foi fechada a comissão!"
                          : "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!",
             mtWarning, {mbOK});
  // The note must be in edit state before the field can be cleared. Abort then ends the exit
  // event, with the focus already back on the field.
  if (!Editando()) MainTable->Edit();
  Nota("ID_CONTA_CORRENTE_AGENTE")->Clear();
  if (DBContaCorrente->CanFocus()) DBContaCorrente->SetFocus();
  Abort();
}

void TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick() {
  if (SemFornecedor(Nota("CODIGO_FORNECEDOR"), DBEdit1) || !(valida_comissao_compra || valida_fechamento_frete_compra)) return;
  const QString sql = "SELECT \"Código Entidade\", \"Nome Fantasia\", \"Valor\", \"Código Fechamento Comissão\" FROM (" +
                      SqlFechamentos(false, true) + ") X WHERE X.DO_FORNECEDOR = 1 ORDER BY 4";
  // TIPO follows valida_comissao_compra first: if both flags are on, the search lists commission
  // closings (CG), and freight (FG) only when the commission flag is off. DBE_ComissaoEntidadeExit
  // picks it the same way, so a closing chosen here is looked up under the same type there.
  Escolhe(DBE_ComissaoEntidade, nota_entrada::Pesquisa5(sql,
                                                        {{"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->AsFloat()},
                                                         {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                                                         {"TIPO", QString(valida_comissao_compra ? "CG" : "FG")}},
                                                        4));
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit() {
  if (DBE_ComissaoEntidade->Text().trimmed().isEmpty() || !(valida_comissao_compra || valida_fechamento_frete_compra)) return;
  auto c = nota_entrada::Consulta(SqlFechamentos(false, false) + "\n  AND C.ID_CONTA_CORRENTE_ENTIDADE = :FECHAMENTO",
                                  {{"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->AsFloat()},
                                   {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                                   {"TIPO", QString(valida_comissao_compra ? "CG" : "FG")},
                                   {"FECHAMENTO", Nota("ID_CONTA_CORRENTE_ENTIDADE")->AsFloat()}});
  if (!c->IsEmpty() && c->FieldByName("DO_FORNECEDOR")->AsInteger() == 1) return;
  const bool compra = valida_comissao_compra;
  // When nothing is found, the message lists the conditions of SqlFechamentos that may have
  // excluded the closing: not closed, tied to another note, start date not configured, or a kind
  // that generates a title. A change to that WHERE should be reflected here.
  MessageDlg(!c->IsEmpty() ? QString("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!")
                           : QString("Código de Fechamento não Localizado!") + "\r" + "Verifique se " +
                                 (compra ? "a Comissão Compra foi fechada ou " : "o Frete Compra foi fechado ou ") + "\r" +
                                 "Se este fechamento já foi relacionado a um outra Nota Entrada ou " + "\r" +
                                 "Se está setado a Data de Início do Processo de Fechamento de " +
                                 (compra ? "Comissão de Compra" : "Frete Compra") + " no Config do Sistema ou " + "\r" +
                                 "Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!",
             mtWarning, {mbOK});
  if (!Editando()) MainTable->Edit();
  Nota("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
  if (DBE_ComissaoEntidade->CanFocus()) DBE_ComissaoEntidade->SetFocus();
  Abort();
}
