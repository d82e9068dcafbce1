// The settlement run of the settlement screen ("&Baixar").
#include "U_Recebimento_Titulo.h"

#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Recebimento_Titulo_Banco.h"
#include "U_Recebimento_Titulo_Banco_Detalhe.h"
#include "U_Recebimento_Titulo_Conversao.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// Reads the financial parameters of one company into the struct that EstagiaTitulo works from. The
// four accounts come through outer joins, so a parameter without a matching account yields a null
// account instead of losing the row. b_baixarClick calls this before it stages anything, so
// missing parameters stop the run with no title staged.
TParametrosLiquidacao LeParametros(double Empresa) {
  auto q = NovaConsulta("SELECT CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
                        "       P.REC_ACRESCIMO1_MULTA, P.REC_ACRESCIMO1_MORA, P.REC_ACRESCIMO2_MULTA, P.REC_ACRESCIMO2_MORA,\n"
                        "       P.REC_DESCONTO1_DESCONTO_ATE, P.REC_DESCONTO1_ABATIMENTO,\n"
                        "       P.REC_DESCONTO2_DESCONTO_ATE, P.REC_DESCONTO2_ABATIMENTO\n"
                        "  FROM KOVRA_FIN.PARAMETROS P, KOVRA_FIS.CONTA_CONTABIL CA1, KOVRA_FIS.CONTA_CONTABIL CA2,\n"
                        "       KOVRA_FIS.CONTA_CONTABIL CD1, KOVRA_FIS.CONTA_CONTABIL CD2\n"
                        " WHERE P.CODIGO_EMPRESA = :codigo_empresa\n"
                        "   AND CA1.CODIGO_CONTA_CONTABIL(+) = P.REC_ACRESCIMO1\n"
                        "   AND CA2.CODIGO_CONTA_CONTABIL(+) = P.REC_ACRESCIMO2\n"
                        "   AND CD1.CODIGO_CONTA_CONTABIL(+) = P.REC_DESCONTO1\n"
                        "   AND CD2.CODIGO_CONTA_CONTABIL(+) = P.REC_DESCONTO2");
  q->ParamByName("codigo_empresa")->SetAsFloat(Empresa);
  q->Open();
  // Abort raises the silent exception, which unwinds b_baixarClick too; the run never goes on with
  // default parameters.
  if (q->IsEmpty()) {
    MessageDlg("Atenção! É preciso configurar a tabela de parâmetros financeiros!", mtWarning, {mbOK});
    Abort();
  }
  // A flag counts as set when it is exactly 1; a null column reads as 0 and leaves it off.
  auto um = [&](const char *c) { return q->FieldByName(c)->AsInteger() == 1; };
  TParametrosLiquidacao p;
  p.ContaCA1 = q->FieldByName("CONTA_CA1")->Value();
  p.ContaCA2 = q->FieldByName("CONTA_CA2")->Value();
  p.ContaCD1 = q->FieldByName("CONTA_CD1")->Value();
  p.ContaCD2 = q->FieldByName("CONTA_CD2")->Value();
  p.A1Multa = um("REC_ACRESCIMO1_MULTA");
  p.A1Mora = um("REC_ACRESCIMO1_MORA");
  p.A2Multa = um("REC_ACRESCIMO2_MULTA");
  p.A2Mora = um("REC_ACRESCIMO2_MORA");
  p.D1Desconto = um("REC_DESCONTO1_DESCONTO_ATE");
  p.D1Abatimento = um("REC_DESCONTO1_ABATIMENTO");
  p.D2Desconto = um("REC_DESCONTO2_DESCONTO_ATE");
  p.D2Abatimento = um("REC_DESCONTO2_ABATIMENTO");
  return p;
}

}  // namespace

// One staged row for the current open title, written to the session's work rows at once.
void TF_Recebimento_Titulo::EstagiaTitulo(const TParametrosLiquidacao &P, bool Zerado) {
  TDataSet *a = Q_Titulo_Aberto;
  TQuery *r = Q_Recebimento_Titulo;
  auto aberto = [a](const char *c) { return a->FieldByName(c)->AsFloat(); };
  auto campo = [r](const char *c) { return r->FieldByName(c); };
  // Needs Q_Recebimento_Titulo open and Q_Titulo_Aberto standing on the title to stage: the values
  // below are read from that current record.
  r->Append();
  campo("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(aberto("SEQUENCIAL_TITULO_RECEBER"));
  // 1 is a placeholder until the bank movement exists. b_baixarClick selects the staged rows by
  // it, and the bank dialog's OK replaces it with the real movement number.
  campo("SEQUENCIAL_MOVIMENTO_BANCARIO")->SetAsFloat(1);
  campo("SEQUENCIAL_CHEQUE_PRE")->SetAsFloat(1);
  campo("CODIGO_TIPO_BAIXA")->SetAsFloat(TipoBaixa());
  campo("DATA")->SetAsDateTime(DataBaseValor().startOfDay());
  // A full return settles the title with zero amounts and null accounts, so P is not used on this
  // branch.
  if (Zerado) {
    for (const char *c : {"VALOR_LIQUIDO", "VALOR_BRUTO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
      campo(c)->SetAsFloat(0);
    for (const char *c : {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"}) campo(c)->Clear();
  } else {
    const double bruto = aberto("VALOR_ABERTO");
    // The net comes ready from the open-title statement; the additions and deductions worked out
    // below are stored beside it and do not change it.
    campo("VALOR_LIQUIDO")->SetAsFloat(aberto("VALOR_ATUALIZADO"));
    campo("VALOR_BRUTO")->SetAsFloat(bruto);
    campo("CONTA_CA1")->SetValue(P.ContaCA1);
    campo("CONTA_CA2")->SetValue(P.ContaCA2);
    campo("CONTA_CD1")->SetValue(P.ContaCD1);
    campo("CONTA_CD2")->SetValue(P.ContaCD2);
    double a1 = 0, a2 = 0, d1 = 0, d2 = 0;
    // Fine and interest count from the first day late. Each flag is tested by itself: with a fine
    // of 10 and interest of 5, A1Multa and A2Mora give 10 and 5, while A1Multa and A1Mora give 15
    // and 0.
    if (aberto("DIAS_ATRASO") > 0) {
      const double multa = aberto("VALOR_MULTA"), mora = aberto("VALOR_MORA");
      if (P.A1Multa) a1 += multa;
      if (P.A1Mora) a1 += mora;
      if (P.A2Multa) a2 += multa;
      if (P.A2Mora) a2 += mora;
    }
    const TField *dataDesconto = a->FieldByName("DATA_DESCONTO");
    // The discount needs a limit date, and that day is included: a base date equal to
    // DATA_DESCONTO still earns it.
    if (!dataDesconto->IsNull() && DataBaseValor() <= dataDesconto->AsDateTime().date()) {
      // DESCONTO is a percentage of the open gross: 1000.00 at 2 gives 20.00.
      const long double desconto = static_cast<long double>(bruto) * aberto("DESCONTO") / 100;
      if (P.D1Desconto) d1 += double(desconto);
      if (P.D2Desconto) d2 += double(desconto);
    }
    // The abatement depends on neither the delay nor the discount date.
    if (P.D1Abatimento) d1 += aberto("ABATIMENTO");
    if (P.D2Abatimento) d2 += aberto("ABATIMENTO");
    campo("ACRESCIMO1")->SetAsFloat(a1);
    campo("ACRESCIMO2")->SetAsFloat(a2);
    campo("DESCONTO1")->SetAsFloat(d1);
    campo("DESCONTO2")->SetAsFloat(d2);
  }
  r->Post();
  // Sends the cached row to the work table now, since the caller closes this query and reopens it
  // with another condition; a row still in the cache would be missing from that result.
  // CommitUpdates then clears the cache so the row is not sent twice.
  r->ApplyUpdates();
  r->CommitUpdates();
}

// Checks the settlement type and the marked titles, stages the titles in WORK_RECEBIMENTO, then
// takes one of four ways by type: D, F and N settle the current title here through the detail
// dialog, C goes to BaixaCheque, V to Converte, and the remaining types to the bank dialog, whose
// OK does the writing.
void TF_Recebimento_Titulo::b_baixarClick(TComponent *) {
  if (TipoBaixa() == 0) {
    MessageDlg("Tipo de baixa inválida !", mtInformation, {mbOK});
    b_baixar->SetEnabled(false);
    FocaControle(Edit3);
    Abort();
  }
  Edit3Exit(Edit3);
  if (!Q_Titulo_Aberto->Active() || Q_Titulo_Aberto->IsEmpty()) return;
  const QString tipo = v_tipo_baixa;
  const bool umTitulo = tipo == "D" || tipo == "F" || tipo == "N";
  TDatabase *db = DataModule_Library->Database1;
  // Rows left by an earlier run must go first: the bank dialog's OK updates and copies the whole
  // work table with no condition of its own.
  db->Execute("delete from work_recebimento");

  // The marked titles go into the species check.
  TQuery *a = Q_Titulo_Aberto;
  // The scan for marked rows moves the cursor; the bookmark brings back the title the user stood
  // on, which the one-title path and the search modes below rely on.
  const TBookmark atual = a->GetBookmark();
  QList<double> marcados;
  // List 1 is the one the species check reads (chave = 1), so it is emptied before the marked keys
  // go in.
  LimpaClausulaIn(1);
  a->DisableControls();
  for (a->First(); !a->Eof(); a->Next())
    if (DBGrid3->SelectedRows()->CurrentRowSelected()) marcados << a->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  a->GotoBookmark(atual);
  a->EnableControls();
  InsereClausulaInNumeros(1, marcados);
  {
    // A row in tipo_baixa_especie_cobranca forbids the pair of type and collection species, so a
    // single hit refuses the whole run and the message names each title concerned.
    auto q = NovaConsulta("SELECT DISTINCT tr.sequencial_titulo_receber,\n"
                          "       tb.codigo_tipo_baixa,\n"
                          "       tr.id_especie_cobranca,\n"
                          "       tr.numero_titulo\n"
                          "  FROM kovra_fin.titulo_receber tr,\n"
                          "       kovra_fin.tipo_baixa_especie_cobranca tb\n"
                          " WHERE tr.id_especie_cobranca    = tb.id_especie_cobranca\n"
                          "   AND tb.codigo_tipo_baixa      = :codigo_tipo_baixa\n"
                          "   AND sequencial_titulo_receber IN (SELECT numero\n"
                          "                                       FROM kovra.clausula_in\n"
                          "                                      WHERE chave = 1)");
    q->ParamByName("codigo_tipo_baixa")->SetAsFloat(TipoBaixa());
    q->Open();
    if (!q->IsEmpty()) {
      QStringList numeros;
      for (q->First(); !q->Eof(); q->Next()) numeros << q->FieldByName("numero_titulo")->AsString();
      MessageDlg("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): " +
                     numeros.join(", ") + "!",
                 mtInformation, {mbOK});
      Abort();
    }
  }
  const TParametrosLiquidacao parametros = LeParametros(EmpresaLocal());
  const int modo = ComboBox1->ItemIndex();
  // In these three search modes the current title joins the marked ones: with 12 and 15 marked and
  // the cursor on 17, all three are settled. The contains test keeps a title that is already
  // marked from being listed twice.
  if ((modo == 0 || modo == 1 || modo == 4) && !umTitulo) {
    DBGrid3->SelectedRows()->SetCurrentRowSelected(true);
    const double chave = a->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    if (!marcados.contains(chave)) marcados << chave;
  }

  TQuery *r = Q_Recebimento_Titulo;
  // Gives the screen's query back its base statement and update object on every way out, Abort
  // included. Declared before the dialogs' guards, it is destroyed after them, so a dialog is gone
  // before the query it shows is closed.
  struct Restaura {
    TF_Recebimento_Titulo *tela;
    ~Restaura() {
      tela->Q_Recebimento_Titulo->Close();
      tela->Q_Recebimento_Titulo->SQL()->SetText(tela->sql_anterior);
      tela->Q_Recebimento_Titulo->SetUpdateObject(tela->Upd_Recebimento_Titulo);
    }
  } restaura{this};
  // The query has to be closed before its statement changes, and it starts without the key
  // condition an earlier step may have added.
  r->Close();
  r->SQL()->SetText(sql_anterior);
  r->SetUpdateObject(Upd_Recebimento_Titulo);

  if (umTitulo) {
    r->Open();
    const double chave = a->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    EstagiaTitulo(parametros, devolucao_integral);
    r->Close();
    // Reopened on this one key so the dialog edits just the staged row. The qint64 cast writes all
    // the digits: QString::number on the double 1234567 would give 1.23457e+06.
    r->SQL()->SetText(sql_anterior + "AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (" +
                      QString::number(qint64(chave)) + ")");
    r->Open();
    auto *detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(this);
    struct Libera {
      TF_Recebimento_Titulo_Banco_Detalhe *d;
      ~Libera() { d->Free(); }
    } libera{detalhe};
    detalhe->ZoruzoDBDateTimeEdit1->SetEnabled(true);
    detalhe->ZoruzoDBDateTimeEdit1->SetColor(clWindow);
    detalhe->AlteraRegistro(r);
    // Tag 1 is the dialog's sign to go ahead; with another value nothing is written and the screen
    // is just refreshed.
    if (detalhe->Tag() == 1) {
      // Opened after the dialog has returned, so no title stays locked while the user types. An
      // exception before Confirma leaves the writes unconfirmed.
      TGravacao gravacao(devolucao);
      TravaTitulosAbertos({{chave, r->FieldByName("VALOR_BRUTO")->AsFloat()}});
      auto ins = NovaConsulta("INSERT INTO KOVRA_FIN.RECEBIMENTO_FATURA(SEQUENCIAL_TITULO_RECEBER,\n"
                              "CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,\n"
                              "ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,\n"
                              "CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO) VALUES(\n"
                              ":SEQUENCIAL_TITULO_RECEBER,\n"
                              ":CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO,\n"
                              ":ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2,\n"
                              ":CONTA_DESCONTO1, :CONTA_DESCONTO2, :OBSERVACAO)");
      ParametrosRecebimento(ins.get(), r, {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO",
                                           "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"});
      // Bound apart because ParametrosRecebimento covers the numbers, the accounts and the date,
      // not this text.
      ins->ParamByName("OBSERVACAO")->SetAsString(r->FieldByName("OBSERVACAO")->AsString());
      ins->ExecSQL();
      gravacao.Confirma();
      // a goods return's settlement is the wizard's to confirm when it ends
      if (!devolucao)
        MessageDlg("Baixa gravada: título " + a->FieldByName("NUMERO_TITULO")->AsString() + ", valor líquido " +
                       FormatFloat("#,##0.00", r->FieldByName("VALOR_LIQUIDO")->AsFloat()) + ".",
                   mtInformation, {mbOK});
    }
  } else {
    r->Open();
    double liquido = 0;
    QStringList chaves;
    // With nothing marked, the current title is settled alone.
    if (marcados.isEmpty()) {
      EstagiaTitulo(parametros, false);
      chaves << QString::number(qint64(a->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat()));
    } else {
      a->DisableControls();
      // Walks the dataset itself, because EstagiaTitulo reads the current record. The marked keys
      // came from this same dataset, so chaves cannot end up empty and the IN list below stays
      // valid SQL.
      for (a->First(); !a->Eof(); a->Next()) {
        const double chave = a->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
        if (!marcados.contains(chave)) continue;
        EstagiaTitulo(parametros, false);
        chaves << QString::number(qint64(chave));
      }
      a->GotoBookmark(atual);
      a->EnableControls();
    }
    // The marks have served their purpose; left in place they would count again in the next run.
    DBGrid3->SelectedRows()->Clear();
    r->Close();
    r->SQL()->SetText(sql_anterior + "AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) "
                                     "AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (" +
                      chaves.join(",") + ")");
    r->Open();
    for (r->First(); !r->Eof(); r->Next()) liquido += r->FieldByName("VALOR_LIQUIDO")->AsFloat();
    r->First();
    // These two kinds have their own dialogs and leave before the bank dialog is made.
    if (tipo == "C" || tipo == "V") {
      if (tipo == "C") BaixaCheque();
      else Converte();
      Reativa_Sql();
      return;
    }
    auto *banco = CreateForm<TF_Recebimento_Titulo_Banco>(Application);
    struct Libera {
      TF_Recebimento_Titulo_Banco *b;
      ~Libera() { b->Free(); }
    } libera{banco};
    banco->DateEdit1->SetText(DataBaseValor().toString("dd/MM/yyyy"));
    banco->Label9->SetCaption(FormatFloat("#,###,###,##0.00", liquido));
    // A single title lends its number to the document; several share the word DIVERSOS. With
    // sequential documents on, the dialog's FormShow replaces either.
    banco->Edit7->SetText(chaves.size() == 1 ? r->FieldByName("NUMERO_TITULO")->AsString() : QString("DIVERSOS"));
    auto h = NovaConsulta("select empresa.codigo_historico_recebimento CODIGO_HISTORICO, indice.codigo_indice, "
                          "indice.descricao  from kovra_fin.indice, kovra_fis.empresa\n"
                          " where (indice.codigo_indice = empresa.codigo_indice)\n"
                          "   and empresa.codigo_empresa = :codigo_empresa");
    h->ParamByName("codigo_empresa")->SetAsFloat(EmpresaLocal());
    h->Open();
    banco->Edit5->SetText(h->FieldByName("CODIGO_HISTORICO")->AsString());
    // A null sender fills in the description and species without an error message when the company
    // has no default history.
    banco->Edit5Exit(nullptr);
    banco->Label14->SetCaption(h->FieldByName("descricao")->AsString());
    Q_Movimento->Close();
    // Typed before it is cleared, so the null goes out as a number. In SQL an equality with null
    // matches no row; the query is opened here because the dialog's OK appends the movement to it.
    TParam *nenhum = Q_Movimento->ParamByName("sequencial_movimento_bancario");
    nenhum->SetDataType(ftFloat);
    nenhum->Clear();
    Q_Movimento->Open();
    // Set before ShowModal, because FormShow reads it to enable the fields of a new movement.
    banco->operacao = "N";
    banco->ShowModal();
  }
  Reativa_Sql();
}

// Kind V: the staged titles, of one customer only, replaced by new titles.
void TF_Recebimento_Titulo::Converte() {
  auto q = NovaConsulta("select distinct t.codigo_cliente from work_recebimento w, kovra_fin.titulo_receber t\n"
                        " where t.sequencial_titulo_receber = w.sequencial_titulo_receber ");
  q->Open();
  // Counts distinct customers, not titles: five titles of one customer pass, two titles of two
  // customers stop the run.
  int clientes = 0;
  for (q->First(); !q->Eof(); q->Next()) ++clientes;
  if (clientes > 1) {
    MessageDlg("ATENÇÃO: Os titulos devem ser do mesmo cliente !", mtError, {mbOK});
    Abort();
  }
  auto *conversao = CreateForm<TF_Recebimento_Titulo_Conversao>(Application);
  struct Libera {
    TF_Recebimento_Titulo_Conversao *c;
    ~Libera() { c->Free(); }
  } libera{conversao};
  // Reopened so that the dialog starts from a fresh read of the target titles.
  conversao->Q_Titulo_Destino->Close();
  conversao->Q_Titulo_Destino->Open();
  conversao->ShowModal();
}
