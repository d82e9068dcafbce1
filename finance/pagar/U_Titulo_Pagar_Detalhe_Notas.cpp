// The title's incoming notes ("Nota Entrada"), or an advance's compensation
// ("Compensação"); the advance titles that paid it; the conversion it took part in; the
// sales-order panel of a title a receivable was compensated with.
#include "U_Titulo_Pagar_Detalhe.h"

#include <DBGrids.h>

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

namespace {

// The columns of one incoming note of the title, with what the link paid and advanced.
QString NotaDoTitulo(const QString &ValorPago, const QString &Adiantamento, const QString &OrdemCompra) {
  // The three arguments are pasted into the select list as SQL text, not bound as values, so they
  // may only use aliases that the caller's FROM clause defines, and N and C must be among them.
  // The fixed list of columns is what lets CriaNotaEntrada join its parts with UNION ALL: a column
  // added here reaches each part at once. The text stops after the columns, so the caller supplies
  // FROM and WHERE.
  return "SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,\n"
         "  C.CATEGORIA || ' - ' || C.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL, " +
         ValorPago + " VALOR_PAGO,\n  " + Adiantamento + " ADIANTAMENTO, " + OrdemCompra + " ORDEM_COMPRA\n";
}
// Works per note through the alias N, so it only fits a query that has the note under that alias.
// The text is cut at 250 characters.
const char *const OrdensDaNota =
    "SUBSTR(KOVRA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250)";
// Keeps a title that is a payment form of a settlement out of the first two parts of
// Q_NotaEntrada, because the third part lists the notes of that settlement. Without it such a note
// could appear twice. It uses the same parameter name as the rest of the query.
const char *const SemAcerto =
    "NOT EXISTS (SELECT 1 FROM KOVRA_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)";

// An advance of the title's own that counts here: not refused, with a commitment on its
// cost lines (any cost line when Empenho is false) and not a trip's.
QString AdiantamentoDoTitulo(bool Empenho = true) {
  // The text starts without WHERE and ends with a line break, so it goes right after " WHERE " and
  // further conditions follow with AND. NVL is needed because in SQL a null compared with 'R' is
  // not true, and a title with no approval status would drop out. A title whose
  // ID_ADIANTAMENTO_FORNECEDOR is null matches nothing in the trip subquery and is kept. The text
  // needs the title under the alias T and binds its key as :Chave.
  return QString("T.SEQUENCIAL_TITULO_PAGAR = :Chave AND T.ORIGEM = 'A' AND NVL(T.SITUACAO_APROVACAO, ' ') <> 'R'\n"
                 "   AND EXISTS (SELECT 1 FROM KOVRA_FIN.CUSTO_TITULO_PAGAR CT") +
         (Empenho ? ", KOVRA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = CT.CODIGO_EMPENHO AND"
                  : " WHERE") +
         " CT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
         "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ADIANTAMENTO_VIAGEM AV\n"
         "                    WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)\n";
}

// The columns of a title of a conversion; Valor is the item's or the title's value.
QString TituloDaConversao(const QString &Valor) {
  // The text ends inside the WHERE clause without tying T to the item. The caller must add the
  // condition on I.SEQUENCIAL_TITULO_ORIGEM or I.SEQUENCIAL_TITULO_DESTINO, otherwise each title
  // of the company would be paired with each item of the conversion. The outer join keeps a title
  // that has no kind in ESPECIE_TITULO. The conversion's own number, date and value are repeated
  // on each row, which the page header relies on.
  return "SELECT T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, T.NUMERO_TITULO,\n"
         "  T.DATA_EMISSAO, T.DATA_VENCIMENTO, " +
         Valor +
         " VALOR, C.SEQUENCIAL_CONVERSAO, C.DATA DATA_CONVERSAO, C.VALOR VALOR_CONVERSAO\n"
         "  FROM KOVRA_FIN.CONVERSAO_TITULO_PAGAR C, KOVRA_FIN.ITEM_CONVERSAO_PAGAR I, KOVRA_FIN.TITULO_PAGAR T,\n"
         "       KOVRA_FIN.ESPECIE_TITULO E\n"
         " WHERE C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO AND I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO\n"
         "   AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND E.SEQUENCIAL_ESPECIE_TITULO (+) = T.SEQUENCIAL_ESPECIE_TITULO\n";
}

// The data source is created with Dono as its owner and goes away with it, so callers keep the
// pointer but must not delete it.
TDataSource *Fonte(TComponent *Dono, TQuery *q, const QString &Nome) {
  auto *d = new TDataSource(Dono);
  d->SetName(Nome);
  d->SetDataSet(q);
  return d;
}

// Called from the AfterOpen handlers, so the formats are set again each time a query is opened.
// Each name must be a column of that query.
void Formata(TDataSet *d, std::initializer_list<const char *> Campos, const QString &Formato) {
  for (const char *c : Campos) d->FieldByName(c)->SetDisplayFormat(Formato);
}

}  // namespace

// Builds the page's queries and controls but opens nothing: AbreNotaEntrada binds the key and runs
// the two queries created here, and LayoutNotaEntrada arranges the page for the kind of title.
// Both use the members set here, so this has to run first. Q_Total is only given its SQL and must
// already exist.
void TF_Titulo_Pagar_Detalhe::CriaNotaEntrada() {
  // The first part takes the note that the title itself names, but only if that note has no row in
  // VENCIMENTOS_NOTA; the second takes the notes linked through that table, so one note does not
  // come from both. The first part has no link amount and shows the note's total as paid: an
  // advance of 400 on a note of 1,000 gives 1,000 paid and 400 advanced. The third uses EXISTS, so
  // two payment lines of one settlement do not double its notes. A note without a category is kept
  // and shows just " - ".
  Q_NotaEntrada = ConsultaNomeada(
      this, "Q_NotaEntrada",
      NotaDoTitulo("N.VALOR_TOTAL", "CASE WHEN T.ORIGEM = 'A' THEN T.VALOR ELSE 0 END", OrdensDaNota) +
          "  FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_MAT.NOTA_ENTRADA N, KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
          " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
          "   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
          "   AND C.CATEGORIA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
          "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
          "                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
          "   AND " + SemAcerto + "\n"
          "UNION ALL\n" +
          NotaDoTitulo("V.VALOR_PAGO",
                       "(SELECT NVL(SUM(VA.VALOR_PAGO), 0) FROM KOVRA_MAT.VENCIMENTOS_NOTA VA, KOVRA_FIN.TITULO_PAGAR TA\n"
                       "    WHERE VA.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
                       "      AND TA.SEQUENCIAL_TITULO_PAGAR = VA.SEQUENCIAL_TITULO_PAGAR AND TA.ORIGEM = 'A')",
                       OrdensDaNota) +
          "  FROM KOVRA_MAT.VENCIMENTOS_NOTA V, KOVRA_MAT.NOTA_ENTRADA N, KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
          " WHERE V.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
          "   AND N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA\n"
          "   AND C.CATEGORIA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
          "   AND " + SemAcerto + "\n"
          "UNION ALL\n" +
          NotaDoTitulo("N.VALOR_TOTAL",
                       "NVL(A.VALOR_ADIANTAMENTO, 0) * (SELECT COUNT(*) FROM KOVRA_PEC.ACERTO_NOTA_FISCAL AA\n"
                       "    WHERE AA.ID_ACERTO = A.ID_ACERTO)",
                       "A.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(A.DATA_ACERTO, 'DD/MM/YYYY')") +
          "  FROM KOVRA_PEC.ACERTO A, KOVRA_PEC.ACERTO_NOTA_FISCAL AN, KOVRA_MAT.NOTA_ENTRADA N,\n"
          "       KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
          " WHERE EXISTS (SELECT 1 FROM KOVRA_PEC.ACERTO_FORMA_PAGAMENTO F\n"
          "                WHERE F.ID_ACERTO = A.ID_ACERTO AND F.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)\n"
          "   AND AN.ID_ACERTO = A.ID_ACERTO AND N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA\n"
          "   AND C.CATEGORIA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA");
  // Made before the grid below, which takes this pointer when it is created.
  DS_NotaEntrada = Fonte(this, Q_NotaEntrada, "DS_NotaEntrada");
  // an advance's compensation: by its reimbursements, the notes it paid, the occurrence that
  // closed it, its own note and the settlements it paid; its own value when none of these
  const QString origem = AdiantamentoDoTitulo();
  // Each part yields the advance's value, an amount compensated and an amount reimbursed, and the
  // outer query sums them. An advance of 1,000 with notes paying 600 and 250, and a reimbursement
  // of 100 of which 40 is still open, gives 850 compensated, 60 reimbursed and a balance of 90.
  // LEAST caps the title's own note: a note of 1,200 counts as 1,000. The last part adds a row of
  // nulls so that an unused advance still shows its full balance. Parts merge into one row only
  // when they report the same advance value.
  Q_Total->SQL()->SetText(
      "SELECT X.VALOR_ADIANTAMENTO, SUM(NVL(X.COMPENSADO, 0)) T_COMPENSADO, SUM(NVL(X.RESARCIDO, 0)) T_RESARCIDO,\n"
      "  X.VALOR_ADIANTAMENTO - SUM(NVL(X.COMPENSADO, 0)) - SUM(NVL(X.RESARCIDO, 0)) SALDO FROM (\n"
      "SELECT AF.VALOR_ADIANTAMENTO, 0 COMPENSADO,\n"
      "  R.VALOR - KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, SYSDATE) RESARCIDO\n"
      "  FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIN.ADIANTAMENTO_FORNECEDOR AF, KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO AR,\n"
      "       KOVRA_FIN.TITULO_RECEBER R\n"
      " WHERE " + origem +
      "   AND AF.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR\n"
      "   AND AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR\n"
      "   AND R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER\n"
      "UNION ALL\n"
      "SELECT T.VALOR, V.VALOR_PAGO, 0 FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_MAT.VENCIMENTOS_NOTA V, KOVRA_MAT.NOTA_ENTRADA N\n"
      " WHERE " + origem +
      "   AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND N.SEQUENCIAL_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA\n"
      "UNION ALL\n"
      "SELECT T.VALOR, T.VALOR - (SELECT NVL(SUM(V.VALOR_PAGO), 0) FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
      "                            WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0\n"
      "  FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIN.HISTORICO_OCORRENCIA H, KOVRA_FIN.PARAMETROS P\n"
      " WHERE " + AdiantamentoDoTitulo(false) +
      "   AND H.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
      "   AND H.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_ADIANTAMENTO\n"
      "UNION ALL\n"
      "SELECT T.VALOR, LEAST(N.VALOR_TOTAL, T.VALOR), 0 FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_MAT.NOTA_ENTRADA N\n"
      " WHERE " + origem +
      "   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
      "UNION ALL\n"
      "SELECT T.VALOR, P.VALOR_PAGO, 0 FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P\n"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR = :Chave AND P.SEQUENCIAL_TITULO_ADIANTAMENTO = T.SEQUENCIAL_TITULO_PAGAR\n"
      "UNION ALL\n"
      "SELECT T.VALOR, NULL, NULL FROM KOVRA_FIN.TITULO_PAGAR T\n"
      " WHERE " + origem +
      "   AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
      "   AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO AR\n"
      "                    WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)\n"
      ") X GROUP BY X.VALOR_ADIANTAMENTO");
  // The names are the aliases of the outer select above, so renaming one there means changing it
  // here and in the totals panel.
  Q_Total->AfterOpen = [](TDataSet *d) {
    Formata(d, {"SALDO", "VALOR_ADIANTAMENTO", "T_RESARCIDO", "T_COMPENSADO"}, "##,###,##0.00");
  };
  // Reads the payments from the advance's side: :CHAVE is matched with
  // SEQUENCIAL_TITULO_ADIANTAMENTO, so the rows are the titles this advance paid.
  // Q_TitulosAdiantamento reads the same table the other way round. The supplier comes from the
  // payment row, and the outer join keeps a payment whose supplier is not found.
  Q_TipoBaixa = ConsultaNomeada(
      this, "Q_TipoBaixa",
      "SELECT P.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, F.RAZAO_SOCIAL, T.DATA_BAIXA, P.VALOR_PAGO\n"
      "  FROM KOVRA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P, KOVRA_FIN.TITULO_PAGAR T, KOVRA_MAT.FORNECEDOR F\n"
      " WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
      "   AND F.CODIGO_FORNECEDOR (+) = P.CODIGO_FORNECEDOR");
  Q_TipoBaixa->AfterOpen = [](TDataSet *d) { Formata(d, {"VALOR_PAGO"}, ",0.00"); };
  DS_TipoBaixa = Fonte(this, Q_TipoBaixa, "DS_TipoBaixa");

  TTabSheet *p = TabSheet6;
  gbNotaEntrada = CreateControl<TGroupBox>(this, p, "gbNotaEntrada");
  gbNotaEntrada->SetCaption("Notas de Entrada");
  auto *barra = CreateControl<TPanel>(this, gbNotaEntrada, "Panel_NotaEntrada");
  barra->SetAlign(alTop);
  barra->SetHeight(30);
  B_Vencimentos = CreateControl<TSpeedButton>(this, barra, "B_Vencimentos");
  B_Vencimentos->SetCaption("&Vencimentos");
  B_Vencimentos->SetHint("Títulos da nota de entrada");
  B_Vencimentos->SetBounds(4, 2, 100, 26);
  B_AnexosNotaEntrada = CreateControl<TSpeedButton>(this, barra, "B_AnexosNotaEntrada");
  B_AnexosNotaEntrada->SetCaption(" &Anexos");
  B_AnexosNotaEntrada->SetHint("Anexos da nota de entrada");
  B_AnexosNotaEntrada->SetBounds(108, 2, 90, 26);
  // The field names must be columns that NotaDoTitulo yields. SEQUENCIAL_NOTA_ENTRADA is not shown
  // as a column but has to stay in the query, because both buttons read it.
  DBGrid_NotaEntrada = CriaGradeLeitura(this, gbNotaEntrada, "DBGrid_NotaEntrada", DS_NotaEntrada,
                                        {{"NOTA_ENTRADA", "Nota Entrada", 85},
                                         {"ESPECIE", "Espécie", 55},
                                         {"SERIE", "Série", 45},
                                         {"DATA_ENTRADA", "Data Entrada", 85},
                                         {"DATA_EMISSAO", "Data Emissão", 85},
                                         {"DESC_CATEGORIA", "Categoria", 150},
                                         {"VALOR_TOTAL", "Valor Total", 90},
                                         {"VALOR_PAGO", "Valor Pago", 90},
                                         {"ADIANTAMENTO", "Valor Adiantamento", 110},
                                         {"ORDEM_COMPRA", "Ordem Compra", 140}});
  DBGrid_NotaEntrada->SetAlign(alClient);
  DBGrid_NotaEntrada->SetShowFooter(true);
  // The footer adds the paid amounts of the notes listed, over all three parts of the query.
  DBGrid_NotaEntrada->ColumnByFieldName("VALOR_PAGO")->SetFooterSummary(skSum, ",0.00;,0.00;,0.00");
  TPopupMenu *menu = CriaPopup(this, "PopupMenu_NotaEntrada");
  // The menu entry is made from the button, so B_Vencimentos has to exist by this point.
  CriaItemDoBotao(this, menu, "Vencimentos1", "&Vencimentos", "Alt+V", B_Vencimentos);
  DBGrid_NotaEntrada->SetPopupMenu(menu);

  // This group belongs to advances only; LayoutNotaEntrada shows or hides it together with the
  // totals panel.
  gbTipoBaixa = CreateControl<TGroupBox>(this, p, "gbTipoBaixa");
  gbTipoBaixa->SetCaption("Baixas Compensadas");
  DBGrid_TipoBaixa = CriaGradeLeitura(this, gbTipoBaixa, "DBGrid_TipoBaixa", DS_TipoBaixa,
                                      {{"SEQUENCIAL_TITULO_PAGAR", "Chave", 70},
                                       {"NUMERO_TITULO", "Número", 110},
                                       {"RAZAO_SOCIAL", "Fornecedor", 300},
                                       {"DATA_BAIXA", "Data Baixa", 90},
                                       {"VALOR_PAGO", "Valor Pago", 100}});
  DBGrid_TipoBaixa->SetAlign(alClient);
  DBGrid_TipoBaixa->SetShowFooter(true);
  DBGrid_TipoBaixa->ColumnByFieldName("VALOR_PAGO")->SetFooterSummary(skSum, ",0.00;,0.00;,0.00");
  p_Total = CreateControl<TPanel>(this, p, "p_Total");
  p_Total->SetAlign(alBottom);
  p_Total->SetHeight(44);
  // Column of Q_Total, caption and left edge. The steps of 152 leave 12 pixels between texts 140
  // wide: the first runs from 8 to 148 and the next starts at 160.
  const std::tuple<const char *, const char *, int> totais[] = {{"VALOR_ADIANTAMENTO", "Valor Título", 8},
                                                                {"T_COMPENSADO", "Compensado", 160},
                                                                {"T_RESARCIDO", "Ressarcido", 312},
                                                                {"SALDO", "Saldo", 464}};
  // The column name serves both as the data field and as the end of the component names, such as
  // Label_SALDO and DBText_SALDO, so a column can be listed only once.
  for (const auto &[campo, caption, x] : totais) {
    CriaRotulo(this, p_Total, QString("Label_") + campo, caption, x, 4, 140);
    CriaTextoDados(this, p_Total, QString("DBText_") + campo, Ds_Total, campo, x, 22, 140);
  }

  // This button is not switched off for an empty list, so the handler itself has to make sure that
  // there is a current note before reading its key. The menu entry is built from the same button.
  B_Vencimentos->OnClick = [this](TComponent *) {
    if (Q_NotaEntrada->Active() && !Q_NotaEntrada->IsEmpty())
      MostraVencimentosNotaEntrada(this, Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  };
  // Relies on the button's enabled state, which the botoes handler below keeps in step with the
  // query.
  B_AnexosNotaEntrada->OnClick = [this](TComponent *) {
    if (B_AnexosNotaEntrada->Enabled() && !Q_NotaEntrada->IsEmpty())
      MostraAnexosNotaEntrada(this, Q_NotaEntrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  };
  // Shared by the two events below. It captures only the form's pointer and is copied into each
  // handler, so it remains valid after this method returns.
  auto botoes = [this](TDataSet *d) { B_AnexosNotaEntrada->SetEnabled(d->Active() && !d->IsEmpty()); };
  // The event holds a single handler, so formatting and the button's state have to be done in the
  // same one. Assigning botoes here as well would replace the formatting.
  Q_NotaEntrada->AfterOpen = [botoes](TDataSet *d) {
    Formata(d, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, ",0.00");
    botoes(d);
  };
  // Follows the cursor after the opening too, so the button turns off when no row is left.
  Q_NotaEntrada->AfterScroll = botoes;
}

// Adapts one page to two kinds of title, so it has to run again whenever the list moves to another
// title. It reads ORIGEM from the current row of the list and touches no query.
void TF_Titulo_Pagar_Detalhe::LayoutNotaEntrada() {
  const bool adiantamento = Lista->Q_TituloPagar->FieldByName("ORIGEM")->AsString() == "A";
  TabSheet6->SetCaption(adiantamento ? "Compensação" : "Nota Entrada");
  // For an advance the notes keep the upper part and the compensated settlements get the rest; for
  // other titles the notes fill the page.
  gbNotaEntrada->SetAlign(adiantamento ? alTop : alClient);
  // Set after the alignment and for each advance, because alClient on a previous title will have
  // stretched the group to the whole page.
  if (adiantamento) gbNotaEntrada->SetHeight(132);
  gbTipoBaixa->SetVisible(adiantamento);
  // Takes the remaining area only while the notes group is at the top, so the two groups never
  // both claim it.
  if (adiantamento) gbTipoBaixa->SetAlign(alClient);
  p_Total->SetVisible(adiantamento);
}

// Loads the rows for the list's current title. Both queries run whatever the title's origin is,
// even when LayoutNotaEntrada hides the second grid. Q_Total is not opened here.
void TF_Titulo_Pagar_Detalhe::AbreNotaEntrada() {
  const double chave = Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  // Each query is closed before its parameter changes, since opening one that is already open
  // would keep the rows of the previous title.
  Q_NotaEntrada->Close();
  Q_NotaEntrada->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(chave);
  Q_NotaEntrada->Open();
  Q_TipoBaixa->Close();
  Q_TipoBaixa->ParamByName("CHAVE")->SetAsFloat(chave);
  Q_TipoBaixa->Open();
}

// ---- conversions and advance titles --------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::CriaConversao() {
  // Shows the item's value, so an origin title gives one row for each item it takes part in, with
  // the amount that went into that item.
  Q_ConversaoOrigem = ConsultaNomeada(this, "Q_ConversaoOrigem",
                                      TituloDaConversao("I.VALOR") +
                                          "   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_ORIGEM\n"
                                          " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
  // A destination title can be named by several items, and DISTINCT folds those rows into one. If
  // origins of 300 and 700 become one title of 1,000, there are two items: the origin grid shows
  // 300 and 700, and this one shows 1,000 once. That works only because T.VALOR is the same on
  // both rows; with I.VALOR the title would be listed twice.
  Q_ConversaoDestino = ConsultaNomeada(
      this, "Q_ConversaoDestino",
      "SELECT DISTINCT * FROM (" + TituloDaConversao("T.VALOR") +
          "   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_DESTINO) X ORDER BY X.SEQUENCIAL_TITULO_PAGAR");
  for (TQuery *q : {Q_ConversaoOrigem, Q_ConversaoDestino})
    q->AfterOpen = [](TDataSet *d) { Formata(d, {"VALOR", "VALOR_CONVERSAO"}, ",0.00;-,0.00"); };
  TDataSource *origem = Fonte(this, Q_ConversaoOrigem, "DS_ConversaoOrigem");
  // Kept in a member, unlike the origin's source, and used twice: for the destination grid and for
  // the header fields.
  ds_Conversao = Fonte(this, Q_ConversaoDestino, "ds_Conversao");

  TTabSheet *p = tbs_Conversao;
  auto *cabecalho = CreateControl<TPanel>(this, p, "Panel_Conversao");
  cabecalho->SetAlign(alTop);
  cabecalho->SetHeight(44);
  // These come from the destination query. All its rows belong to a single conversion, so the
  // header stays the same whichever row is current.
  const std::tuple<const char *, const char *, int> campos[] = {
      {"SEQUENCIAL_CONVERSAO", "Conversão", 8}, {"DATA_CONVERSAO", "Data", 120}, {"VALOR_CONVERSAO", "Valor", 260}};
  for (const auto &[campo, caption, x] : campos) {
    CriaRotulo(this, cabecalho, QString("Label_") + campo, caption, x, 4, 110);
    CriaTextoDados(this, cabecalho, QString("DBText_") + campo, ds_Conversao, campo, x, 22, 120);
  }
  // Builds a titled group with its grid, for origin and destination alike. It captures the
  // method's locals by reference, so it may only be called inside this method.
  auto grade = [&](const QString &nome, const QString &titulo, TDataSource *ds, TAlign alinha) {
    auto *g = CreateControl<TGroupBox>(this, p, "gb" + nome);
    g->SetCaption(titulo);
    g->SetAlign(alinha);
    // Only the upper group needs a height of its own; the other one takes what is left.
    if (alinha == alTop) g->SetHeight(150);
    TDBGrid *d = CriaGradeLeitura(this, g, nome, ds,
                                  {{"CODIGO_EMPRESA_LOCAL", "Local", 50},
                                   {"CODIGO_EMPRESA", "Empresa", 60},
                                   {"SEQUENCIAL_TITULO_PAGAR", "Chave", 70},
                                   {"CODIGO_ESPECIE", "Esp", 45},
                                   {"NUMERO_TITULO", "Número Título", 120},
                                   {"DATA_EMISSAO", "Emissão", 85},
                                   {"DATA_VENCIMENTO", "Vencimento", 85},
                                   {"VALOR", "Valor", 100}});
    d->SetAlign(alClient);
    // the open title's row in navy bold, the selected row of the focused grid in white
    d->OnDrawColumnCell = [this, d, ds](TComponent *, const TRect &r, int c, TColumn *col, TGridDrawState st) {
      TCanvas *canvas = d->Canvas();
      // The open title can be on either side of the conversion, so each grid compares its own row
      // with the list's current title.
      const bool proprio = ds->DataSet()->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat() ==
                           Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
      // Tested first so that white wins over navy on the selected row. In a grid without focus,
      // the selected row falls through to the usual colours.
      if ((st & gdSelected) && d->Focused()) {
        canvas->Font()->SetColor(clWhite);
        canvas->Font()->SetStyle(0);
      } else {
        // Colour and style are set for each cell in both branches, because the canvas keeps the
        // font of the cell drawn before; skipping the style would let the bold spread to other
        // rows.
        canvas->Font()->SetColor(proprio ? clNavy : clBlack);
        canvas->Font()->SetStyle(proprio ? fsBold : 0);
      }
      // Has to come last, since it draws the text with the font chosen above.
      d->DefaultDrawColumnCell(r, c, col, st);
    };
    return d;
  };
  DBGrid_ConversaoOrigem = grade("DBGrid_ConversaoOrigem", "Títulos de Origem", origem, alTop);
  DBGrid_ConversaoDestino = grade("DBGrid_ConversaoDestino", "Títulos de Destino", ds_Conversao, alClient);
}

void TF_Titulo_Pagar_Detalhe::AbreConversao() {
  // The page shows a single conversion, looked up from the title's key on either side of an item.
  const double chave = Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  // MIN settles the choice when the title took part in more than one: as a destination in
  // conversion 40 and an origin in 52, it shows 40. As an aggregate without GROUP BY it also
  // returns exactly one row, holding null when the title was never converted.
  const QVariant conversao = Um(
      "SELECT MIN(SEQUENCIAL_CONVERSAO) FROM KOVRA_FIN.ITEM_CONVERSAO_PAGAR\n"
      " WHERE SEQUENCIAL_TITULO_ORIGEM = :T OR SEQUENCIAL_TITULO_DESTINO = :T",
      {{"T", chave}});
  for (TQuery *q : {Q_ConversaoOrigem, Q_ConversaoDestino}) {
    q->Close();
    // With no conversion the queries are still opened, with 0, which counts on no conversion
    // having that number. They then come back empty, and no rows of the previous title stay
    // behind.
    q->ParamByName("SEQUENCIAL_CONVERSAO")->SetAsFloat(conversao.isNull() ? 0 : conversao.toDouble());
    q->Open();
  }
  // The destination rows decide whether the tab appears, so this has to follow the opening of both
  // queries.
  tbs_Conversao->SetTabVisible(!Q_ConversaoDestino->IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::CriaTitulosAdiantamento() {
  // SUM with an empty OVER () repeats the total on each row: payments of 200 and 300 both carry
  // 500 in TOTAL_PAGO. One data text can thus show the total whichever row is current, without a
  // second query. The value, settlement date and supplier are those of the advance title A, while
  // VALOR_PAGO is the part of it used on this title.
  Q_TitulosAdiantamento = ConsultaNomeada(
      this, "Q_TitulosAdiantamento",
      "SELECT A.SEQUENCIAL_TITULO_PAGAR, A.NUMERO_TITULO, A.VALOR, A.DATA_BAIXA, F.RAZAO_SOCIAL, P.VALOR_PAGO,\n"
      "  SUM(P.VALOR_PAGO) OVER () TOTAL_PAGO\n"
      "  FROM KOVRA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P, KOVRA_FIN.TITULO_PAGAR A, KOVRA_MAT.FORNECEDOR F\n"
      " WHERE P.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
      "   AND F.CODIGO_FORNECEDOR (+) = A.CODIGO_FORNECEDOR\n"
      " ORDER BY A.SEQUENCIAL_TITULO_PAGAR");
  Q_TitulosAdiantamento->AfterOpen = [](TDataSet *d) {
    Formata(d, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, ",0.00;-,0.00");
  };
  DS_TitulosAdiantamento = Fonte(this, Q_TitulosAdiantamento, "DS_TitulosAdiantamento");
  TTabSheet *p = tabTitulosAdiantamento;
  auto *total = CreateControl<TPanel>(this, p, "Panel_TotalPago");
  total->SetAlign(alBottom);
  total->SetHeight(30);
  CriaRotulo(this, total, "Label_TotalPago", "Total Pago", 8, 7, 80);
  // Reads the repeated total from the current row, so it needs no recalculation when the cursor
  // moves.
  CriaTextoDados(this, total, "DBText_TotalPago", DS_TitulosAdiantamento, "TOTAL_PAGO", 92, 7, 120);
  TDBGrid *g = CriaGradeLeitura(this, p, "DBGrid_TitulosAdiantamento", DS_TitulosAdiantamento,
                                {{"SEQUENCIAL_TITULO_PAGAR", "Chave", 70},
                                 {"NUMERO_TITULO", "Número", 110},
                                 {"RAZAO_SOCIAL", "Fornecedor", 300},
                                 {"VALOR", "Valor", 100},
                                 {"DATA_BAIXA", "Data Baixa", 90},
                                 {"VALOR_PAGO", "Valor Pago", 100}});
  g->SetAlign(alClient);
}

// Reloads the advances for the list's current title; the tab stays visible only if at least one of
// them paid it.
void TF_Titulo_Pagar_Detalhe::AbreTitulosAdiantamento() {
  Q_TitulosAdiantamento->Close();
  Q_TitulosAdiantamento->ParamByName("CHAVE")->SetAsFloat(
      Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
  Q_TitulosAdiantamento->Open();
  tabTitulosAdiantamento->SetTabVisible(!Q_TitulosAdiantamento->IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::Exibe_Ordem_Venda() {
  // The inner query gives one row per settlement of the title, since GROUP BY folds the repeats
  // that the joins create. It accepts only settlement types marked 'CD' and needs the title's
  // supplier code to exist as a customer code as well. COUNT over it returns 0, not an empty
  // result, when nothing matches.
  const QVariant compensados = Um(
      "SELECT COUNT(*) QTDE_TITULOS_COMPENSADOS FROM (\n"
      "SELECT tp.sequencial_titulo_pagar\n"
      "  FROM kovra_fin.recebimento_fatura rf, kovra_fin.transacao_receber_pagar trp, kovra_fin.transacao_titulo_pagar ttp,\n"
      "       kovra_fin.TRANSACAO_TIPO_BAIXA ttb, kovra_fin.transacao_liquidacao tl, kovra_fin.titulo_pagar tp,\n"
      "       kovra_fin.cliente c, kovra_fin.tipo_baixa tb, kovra_fin.indice i\n"
      " WHERE tb.codigo_tipo_baixa = ttb.codigo_tipo_baixa AND tb.tipo = 'CD'\n"
      "   AND rf.sequencial_recebimento_fatura = trp.sequencial_recebimento_fatura\n"
      "   AND ttb.id_transacao_liquidacao = trp.id_transacao_liquidacao\n"
      "   AND trp.id_transacao_pagamento = ttp.id_transacao_pagamento\n"
      "   AND ttp.sequencial_titulo_pagar = tp.sequencial_titulo_pagar AND c.codigo_cliente = tp.codigo_fornecedor\n"
      "   AND trp.id_transacao_liquidacao = tl.id_transacao_liquidacao AND tp.codigo_indice = i.codigo_indice\n"
      "   AND tp.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR\n"
      " GROUP BY tp.sequencial_titulo_pagar, tl.id_transacao_liquidacao) G",
      {{"SEQUENCIAL_TITULO_PAGAR", Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()}});
  // Only zero or more than zero matters here; the number itself is not shown.
  pnlOrdemVenda->SetVisible(compensados.toInt() > 0);
}
