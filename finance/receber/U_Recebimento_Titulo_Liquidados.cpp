// "Títulos Liquidados": the settlements of a period, the titles of each, the correction of
// their accounts and their cancellation.
#include "U_Recebimento_Titulo.h"

#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_RRelatorioNotaPromissoria.h"
#include "U_Recebimento_Titulo_Banco_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// Settlements of titles of the company (0: any) and the local, by types the user may use.
const QString FiltroTitulo = QStringLiteral(
    "   AND T.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, T.CODIGO_EMPRESA, :EMPRESA)\n"
    "   AND T.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND TB.RECEBER = 1 AND KOVRA_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1\n");
// Zero passes through the second half, so the titles dropped are those whose received value is
// null. The bank and cheque branches use it, the one-title and conversion branches do not.
const QString Recebido = QStringLiteral(
    "   AND (T.VALOR_RECEBIDO <> 0 OR T.VALOR_RECEBIDO IS NOT NULL)\n");

// Joins four kinds of settlement into one list. Each branch fills its own key and puts 0 in the
// other key columns, and TipoLiquidado reads the kind from that pattern, so a new branch needs a
// pattern of its own. A conversion puts its number in SEQUENCIAL_RECEBIMENTO_FATURA and 0 in
// TITULO. TB.TIPO <> 'V' in the first branch keeps a conversion's settlements from also being
// listed title by title. The totals are computed outside the union, after the type filter, so
// every row carries the totals of the whole result.
const QString SQL_Baixa =
    "SELECT X.*, SUM(X.VALOR) OVER () VALOR_TOTAL, COUNT(1) OVER () QUANTIDADE_TOTAL FROM (\n"
    // a one-title settlement shows its title's species (its kind is read from its keys)
    "SELECT DISTINCT F.DATA, NVL((SELECT E.CODIGO_ESPECIE FROM KOVRA_FIN.ESPECIE_TITULO E\n"
    "                             WHERE E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO), 'TIT') ESPECIE,\n"
    "       T.NUMERO_TITULO DOCUMENTO, F.VALOR_LIQUIDO VALOR,\n"
    "       F.SEQUENCIAL_RECEBIMENTO_FATURA, F.SEQUENCIAL_TITULO_RECEBER TITULO, 0 MOVIMENTO_BANCARIO, 0 CHEQUE_PRE,\n"
    "       TB.DESCRICAO DESCRICAO_HISTORICO, F.CODIGO_TIPO_BAIXA\n"
    "  FROM KOVRA_FIN.RECEBIMENTO_FATURA F, KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.TIPO_BAIXA TB\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER AND TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA\n"
    "   AND TB.TIPO <> 'V' AND F.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n" +
    FiltroTitulo +
    "UNION ALL\n"
    // a movement counts less what of it went back by its reversals
    "SELECT DISTINCT TRUNC(M.DATA), TO_CHAR(M.CODIGO_ESPECIE_MOVIMENTO), M.DOCUMENTO,\n"
    "       M.VALOR + NVL((SELECT SUM(E.VALOR) FROM KOVRA_FIN.MOVIMENTO_BANCARIO E\n"
    "                       WHERE E.MOVIMENTO_ESTORNADO = M.SEQUENCIAL_MOVIMENTO_BANCARIO), 0),\n"
    "       0, 0, M.SEQUENCIAL_MOVIMENTO_BANCARIO, 0, H.DESCRICAO, R.CODIGO_TIPO_BAIXA\n"
    "  FROM KOVRA_FIN.RECEBIMENTO_TITULO R, KOVRA_FIN.MOVIMENTO_BANCARIO M, KOVRA_FIN.HISTORICO_BANCARIO H,\n"
    "       KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.TIPO_BAIXA TB\n"
    " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
    "   AND H.CODIGO_HISTORICO_BANCARIO(+) = M.CODIGO_HISTORICO\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
    "   AND R.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n" +
    FiltroTitulo + Recebido +
    "UNION ALL\n"
    "SELECT DISTINCT TRUNC(C.DATA), 'PRE', C.NUMERO_CHEQUE, C.VALOR, 0, 0, 0, C.SEQUENCIAL_CHEQUE_PRE,\n"
    "       TB.DESCRICAO, RC.CODIGO_TIPO_BAIXA\n"
    "  FROM KOVRA_FIN.RECEBIMENTO_TITULO_CHEQUE RC, KOVRA_FIN.LINK_RECEBIMENTO_CHEQUE L, KOVRA_FIN.CHEQUE_PRE C,\n"
    "       KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.TIPO_BAIXA TB\n"
    " WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = RC.ID_RECEBIMENTO_TITULO_CHEQUE\n"
    "   AND C.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER AND TB.CODIGO_TIPO_BAIXA = RC.CODIGO_TIPO_BAIXA\n"
    "   AND RC.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n" +
    FiltroTitulo + Recebido +
    "UNION ALL\n"
    "SELECT DISTINCT CV.DATA, 'CONV.', TO_CHAR(CV.SEQUENCIAL_CONVERSAO),\n"
    "       (SELECT SUM(D.VALOR) FROM KOVRA_FIN.TITULO_RECEBER D WHERE D.SEQUENCIAL_TITULO_RECEBER IN\n"
    "          (SELECT ID.SEQUENCIAL_TITULO_DESTINO FROM KOVRA_FIN.ITEM_CONVERSAO_RECEBER ID\n"
    "            WHERE ID.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO AND ID.TIPO = 'D')),\n"
    "       CV.SEQUENCIAL_CONVERSAO, 0, 0, 0, 'CONVERSÃO DE TÍTULOS', F.CODIGO_TIPO_BAIXA\n"
    "  FROM KOVRA_FIN.CONVERSAO_TITULO_RECEBER CV, KOVRA_FIN.ITEM_CONVERSAO_RECEBER I, KOVRA_FIN.RECEBIMENTO_FATURA F,\n"
    "       KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.TIPO_BAIXA TB\n"
    " WHERE I.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO AND I.TIPO = 'O'\n"
    "   AND F.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
    "   AND TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA AND TB.TIPO = 'V'\n"
    "   AND CV.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n" +
    FiltroTitulo +
    ") X\n"
    " WHERE X.CODIGO_TIPO_BAIXA = DECODE(:TIPO_BAIXA, 0, X.CODIGO_TIPO_BAIXA, :TIPO_BAIXA)\n"
    " ORDER BY X.DATA";

// The titles of one settlement: a table of its kind with the rows chosen.
QString SQL_Detalhe(const QString &Tabela, const QString &Chave, const QString &Condicao) {
  // The result columns have the same names for every table, which lets one grid show any of the
  // four queries. The key column is selected because b_modificaClick reads it back to find the row
  // to correct. NVL keeps one empty part from emptying the sum: 10 and null give 10. The outer
  // join keeps titles without a species. Tabela, Chave and Condicao go into the text as they are,
  // so they must be SQL text fixed in the code, with values passed as parameters.
  return "SELECT E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER, R." + Chave +
         ", T.CODIGO_CLIENTE,\n"
         "       SUBSTR(KOVRA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) DESCRICAO,\n"
         "       R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS,\n"
         "       NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS, R.VALOR_LIQUIDO\n"
         "  FROM " +
         Tabela + " R, KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.ESPECIE_TITULO E\n" +
         " WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
         "   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n" +
         Condicao + " ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO";
}

// What a correction writes: the four accounts of the settlement row.
TUpdateSQL *CorrecaoContas(TComponent *Dono, const QString &Nome, const QString &Tabela, const QString &Chave) {
  // Dono owns the object and frees it. Chave must pick out a single settlement row, as both
  // statements use it as their whole WHERE clause.
  auto *u = new TUpdateSQL(Dono);
  u->SetName(Nome);
  // Only the accounts are in the SET list, so a change to an amount in the dialog would not reach
  // the table by this path. The query being edited has to supply fields with these names and the
  // key fields behind the :OLD_ parameters, which carry the values as they were read.
  u->ModifySQL()->SetText("UPDATE " + Tabela +
                          " SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,\n"
                          "       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2\n"
                          " WHERE " + Chave);
  u->DeleteSQL()->SetText("DELETE FROM " + Tabela + " WHERE " + Chave);
  return u;
}

}  // namespace

// Builds the tab in order of dependency: queries, update objects, data sources, controls, then
// events. TabSheet2 and DS_Tipo_Baixa have to exist before the call, because the controls are
// attached to them here. The list itself is not opened; it stays closed until a search.
void TF_Recebimento_Titulo::CriaLiquidados() {
  Q_Baixa = ConsultaNomeada(this, "Q_Baixa", SQL_Baixa);
  Q_Recebimento_Fatura = ConsultaNomeada(
      this, "Q_Recebimento_Fatura",
      SQL_Detalhe("KOVRA_FIN.RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA",
                  "   AND R.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA\n"));
  // One movement can settle several titles, so this may return many rows. The parameter is
  // MOVIMENTO_BANCARIO, like the column of Q_Baixa that feeds it, not like the table's key column.
  Q_Recebimento = ConsultaNomeada(this, "Q_Recebimento",
                                  SQL_Detalhe("KOVRA_FIN.RECEBIMENTO_TITULO", "SEQUENCIAL_MOVIMENTO_BANCARIO",
                                              "   AND R.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO_BANCARIO\n"));
  // The cheque is reached through its link table, since the settlement rows do not hold the
  // cheque's number. One cheque linked to several settlement rows shows them all.
  Q_Recebimento_Titulo_Cheque = ConsultaNomeada(
      this, "Q_Recebimento_Titulo_Cheque",
      SQL_Detalhe("KOVRA_FIN.RECEBIMENTO_TITULO_CHEQUE", "ID_RECEBIMENTO_TITULO_CHEQUE",
                  "   AND R.ID_RECEBIMENTO_TITULO_CHEQUE IN (SELECT L.ID_RECEBIMENTO_TITULO_CHEQUE\n"
                  "         FROM KOVRA_FIN.LINK_RECEBIMENTO_CHEQUE L WHERE L.SEQUENCIAL_CHEQUE_PRE = :CHEQUE_PRE)\n"));
  // A conversion is shown by the settlements of its origin titles (TIPO 'O'). The second condition
  // keeps to settlement types of kind 'V', so that another settlement of the same origin title
  // does not appear as part of the conversion.
  Q_Recebimento_Conversao = ConsultaNomeada(
      this, "Q_Recebimento_Conversao",
      SQL_Detalhe("KOVRA_FIN.RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA",
                  "   AND R.SEQUENCIAL_TITULO_RECEBER IN (SELECT I.SEQUENCIAL_TITULO_ORIGEM\n"
                  "         FROM KOVRA_FIN.ITEM_CONVERSAO_RECEBER I\n"
                  "        WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO AND I.TIPO = 'O')\n"
                  "   AND R.CODIGO_TIPO_BAIXA IN (SELECT CODIGO_TIPO_BAIXA FROM KOVRA_FIN.TIPO_BAIXA WHERE TIPO = 'V')\n"));
  // SpeedButton2Click uses it to learn whether a movement still has titles. COUNT without grouping
  // returns a row even when nothing matches, so CONTADOR reads 0 then and the result is never
  // empty.
  Q_Soma_Liquido = ConsultaNomeada(this, "Q_Soma_Liquido",
                                   "SELECT COUNT(*) CONTADOR,\n"
                                   "SUM(VALOR_LIQUIDO) VALOR\n"
                                   "  FROM KOVRA_FIN.RECEBIMENTO_TITULO\n"
                                   " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario");
  Upd_Recebimento_Titulo4 = CorrecaoContas(this, "Upd_Recebimento_Titulo4", "KOVRA_FIN.RECEBIMENTO_FATURA",
                                           "SEQUENCIAL_RECEBIMENTO_FATURA = :OLD_SEQUENCIAL_RECEBIMENTO_FATURA");
  // The key needs both parts: with the movement alone, correcting one title's accounts would write
  // the same accounts to every title settled by that movement.
  Upd_Recebimento_Titulo2 = CorrecaoContas(this, "Upd_Recebimento_Titulo2", "KOVRA_FIN.RECEBIMENTO_TITULO",
                                           "SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO\n"
                                           "   AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER");
  Upd_Recebimento_Titulo3 = CorrecaoContas(this, "Upd_Recebimento_Titulo3", "KOVRA_FIN.RECEBIMENTO_TITULO_CHEQUE",
                                           "ID_RECEBIMENTO_TITULO_CHEQUE = :OLD_ID_RECEBIMENTO_TITULO_CHEQUE");
  DS_Baixa = new TDataSource(this);
  DS_Baixa->SetName("DS_Baixa");
  DS_Baixa->SetDataSet(Q_Baixa);
  // It gets no dataset here. Q_BaixaAfterScroll attaches the query that fits the selected
  // settlement, and the detail grid and the buttons work through this source.
  DS_Detalhe_Baixa = new TDataSource(this);
  DS_Detalhe_Baixa->SetName("DS_Detalhe_Baixa");

  // ---- controls
  auto *topo = CreateControl<TPanel>(this, TabSheet2, "Panel_Liquidados");
  topo->SetAlign(alTop);
  topo->SetHeight(40);
  CriaRotulo(this, topo, "Label_Periodo", "Período", 8, 12, 50);
  auto data = [this, topo](const QString &nome, int x) {
    auto *e = CreateControl<TMaskEdit>(this, topo, nome);
    // In the mask, 1 keeps the slashes in the text and the underscore marks an empty position. A
    // date left empty is read as today by SpeedButton1Click.
    e->SetEditMask("!99/99/0000;1;_");
    e->SetBounds(x, 8, 96, 22);
    return e;
  };
  ZoruzoDateTimeEdit1 = data("ZoruzoDateTimeEdit1", 62);
  ZoruzoDateTimeEdit2 = data("ZoruzoDateTimeEdit2", 166);
  CriaRotulo(this, topo, "Label_TipoBaixa2", "Tipo Baixa", 280, 12, 70);
  DBLookupComboBox2 = CreateControl<TDBLookupComboBox>(this, topo, "DBLookupComboBox2");
  // With nothing chosen the key value converts to 0, which the list's query takes as every
  // settlement type.
  DBLookupComboBox2->SetListSource(DS_Tipo_Baixa);
  DBLookupComboBox2->SetKeyField("CODIGO_TIPO_BAIXA");
  DBLookupComboBox2->SetListField("DESCRICAO;CODIGO_TIPO_BAIXA");
  DBLookupComboBox2->SetBounds(354, 8, 250, 22);
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y) {
    return CriaBotaoEm(this, pai, nome, caption, x, y, 90);
  };
  SpeedButton1 = botao(topo, "SpeedButton1", "&Pesquisar", 612, 7);

  auto *movimento = CreateControl<TGroupBox>(this, TabSheet2, "GroupBox_Movimento");
  movimento->SetCaption("Movimento");
  movimento->SetAlign(alTop);
  movimento->SetHeight(200);
  DBGrid1 = CriaGradeLeitura(this, movimento, "DBGrid1", DS_Baixa,
                             {{"DATA", "Data", 86},
                              {"CODIGO_TIPO_BAIXA", "Tipo", 60},
                              {"ESPECIE", "Esp.", 60},
                              {"DOCUMENTO", "Documento", 110},
                              {"DESCRICAO_HISTORICO", "Histórico", 260},
                              {"VALOR", "Valor", 110}});
  DBGrid1->SetBounds(8, 20, 724, 170);  // its columns and a scroll bar
  b_cancelar = botao(movimento, "b_cancelar", "C&ancelar", 740, 20);
  CriaRotulo(this, movimento, "Label_Quantidade", "Quantidade", 740, 60, 90);
  DBText_Quantidade = CreateControl<TDBText>(this, movimento, "DBText_Quantidade");
  // Both totals are repeated on every row of the list, so binding them to the current row shows
  // the right figure wherever the cursor is.
  DBText_Quantidade->SetDataSource(DS_Baixa);
  DBText_Quantidade->SetDataField("QUANTIDADE_TOTAL");
  DBText_Quantidade->SetBounds(740, 78, 100, 18);
  CriaRotulo(this, movimento, "Label_ValorTotal", "Valor Total", 740, 102, 90);
  DBText_ValorTotal = CreateControl<TDBText>(this, movimento, "DBText_ValorTotal");
  DBText_ValorTotal->SetDataSource(DS_Baixa);
  DBText_ValorTotal->SetDataField("VALOR_TOTAL");
  DBText_ValorTotal->SetBounds(740, 120, 150, 18);

  auto *detalhes = CreateControl<TGroupBox>(this, TabSheet2, "GroupBox_Detalhes");
  detalhes->SetCaption("Detalhes do Movimento");
  detalhes->SetAlign(alClient);
  DBGrid2 = CriaGradeLeitura(this, detalhes, "DBGrid2", DS_Detalhe_Baixa,
                             {{"CODIGO_ESPECIE", "Espécie", 60},
                              {"NUMERO_TITULO", "Título", 100},
                              {"CODIGO_CLIENTE", "Cliente", 60},
                              {"DESCRICAO", "Sacado", 170},
                              {"VALOR_BRUTO", "Bruto", 80},
                              {"ACRESCIMOS", "Acrésc.", 70},
                              {"DESCONTOS", "Desc.", 70},
                              {"VALOR_LIQUIDO", "Líquido", 80}});
  DBGrid2->SetBounds(8, 20, 724, 150);
  SpeedButton2 = botao(detalhes, "SpeedButton2", "Ca&ncelar", 740, 20);
  b_modifica = botao(detalhes, "b_modifica", "&Modifica", 740, 50);
  B_Imprime = botao(detalhes, "B_Imprime", "Im&prime", 740, 80);
  // Shown only while a conversion is selected; Q_BaixaAfterScroll switches it on and off.
  B_Imprime->SetVisible(false);

  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  b_cancelar->OnClick = [this](TComponent *s) { b_cancelarClick(s); };
  SpeedButton2->OnClick = [this](TComponent *s) { SpeedButton2Click(s); };
  b_modifica->OnClick = [this](TComponent *s) { b_modificaClick(s); };
  B_Imprime->OnClick = [this](TComponent *s) { B_ImprimeClick(s); };
  // The double click goes through the button, so it obeys the same rule: on a conversion or an
  // empty list the button is disabled and nothing happens.
  DBGrid2->OnDblClick = [this](TComponent *) {
    if (b_modifica->Enabled() && b_modifica->Visible()) b_modifica->Click();
  };
  Q_Baixa->AfterOpen = [this](TDataSet *d) { Q_BaixaAfterOpen(d); };
  Q_Baixa->AfterScroll = [this](TDataSet *d) { Q_BaixaAfterScroll(d); };
  // The format is set after each opening, when the fields can be looked up. All four queries share
  // it because SQL_Detalhe gives them the same column names.
  for (TQuery *q : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
    q->AfterOpen = [](TDataSet *d) {
      for (const char *c : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"}) d->FieldByName(c)->SetDisplayFormat(",0.00");
    };
  // These wait for a search: Q_BaixaAfterOpen and Q_BaixaAfterScroll enable them according to the
  // rows found.
  for (TSpeedButton *b : {b_cancelar, SpeedButton2, b_modifica}) b->SetEnabled(false);
}

// Tells the kind of the current row by which key is not 0, and the order of the tests matters. A
// one-title settlement also fills SEQUENCIAL_RECEBIMENTO_FATURA, so that column means a conversion
// only once the other three keys are known to be 0. With TITULO 812 and
// SEQUENCIAL_RECEBIMENTO_FATURA 95 the row is UmTitulo; with 40 in the latter and 0 in the rest it
// is Conversao.
TF_Recebimento_Titulo::TTipoLiquidado TF_Recebimento_Titulo::TipoLiquidado() const {
  // Lets the handlers ask for the kind at any time, even before the first search, without reading
  // fields of a closed or empty query.
  if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) return Nenhum;
  auto v = [this](const char *c) { return Q_Baixa->FieldByName(c)->AsFloat(); };
  const double titulo = v("TITULO"), movimento = v("MOVIMENTO_BANCARIO"), cheque = v("CHEQUE_PRE");
  if (titulo != 0 && movimento == 0 && cheque == 0) return UmTitulo;
  if (titulo == 0 && movimento != 0 && cheque == 0) return Banco;
  if (titulo == 0 && movimento == 0 && cheque != 0) return Cheque;
  if (v("SEQUENCIAL_RECEBIMENTO_FATURA") != 0) return Conversao;
  return Nenhum;
}

// Also serves as the refresh after a cancellation, so it takes its filters from the screen each
// time. Opening the query fires Q_BaixaAfterOpen, which sets the buttons and loads the details.
void TF_Recebimento_Titulo::SpeedButton1Click(TComponent *) {
  TQuery *q = Q_Baixa;
  q->Close();
  // Each empty date falls back to today by itself. An end date of 31/03 becomes 31/03 23:59:59, so
  // a settlement recorded at 14:20 that day is still found; with a bare date the comparison would
  // stop at midnight.
  const QVariant inicial = DataDe(ZoruzoDateTimeEdit1), final_ = DataDe(ZoruzoDateTimeEdit2);
  q->ParamByName("data_inicial")->SetAsDate(inicial.isNull() ? CurrentDate() : inicial.toDate());
  // The whole last day.
  q->ParamByName("data_final")
      ->SetAsDateTime(QDateTime(final_.isNull() ? CurrentDate() : final_.toDate(), QTime(23, 59, 59)));
  // No company chosen gives 0, and the filter then accepts any company. The local has no such
  // case: FiltroTitulo compares it directly.
  q->ParamByName("empresa")->SetAsFloat(DBLookupComboBox3->KeyValue().toDouble());
  q->ParamByName("local")->SetAsFloat(EmpresaLocal());
  q->ParamByName("tipo_baixa")->SetAsFloat(DBLookupComboBox2->KeyValue().toDouble());
  q->Open();
}

void TF_Recebimento_Titulo::Q_BaixaAfterOpen(TDataSet *DataSet) {
  for (const char *c : {"VALOR", "VALOR_TOTAL"}) DataSet->FieldByName(c)->SetDisplayFormat(FormatoValor);
  const bool linhas = !DataSet->IsEmpty();
  // Cancelling needs both a row and the user's permission. Scrolling does not change this button,
  // as b_cancelarClick handles each of the four kinds.
  b_cancelar->SetEnabled(linhas && permite_cancelar == 1);
  // Provisional: the call to Q_BaixaAfterScroll at the end sets it again by the kind of the row,
  // so it ends up disabled on a conversion.
  b_modifica->SetEnabled(linhas);
  if (!linhas) {
    SpeedButton2->SetEnabled(false);
    for (TQuery *q : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
      q->Close();
  }
  // Called directly so that the details match the list even when it is empty. The kind is then
  // Nenhum, which detaches the detail grid and hides the print button.
  Q_BaixaAfterScroll(DataSet);
}

// Keeps the lower half of the tab in step with the selected settlement: picks the detail query for
// its kind, opens it with the row's key and sets the buttons that depend on the kind.
void TF_Recebimento_Titulo::Q_BaixaAfterScroll(TDataSet *) {
  const TTipoLiquidado tipo = TipoLiquidado();
  TQuery *detalhe = nullptr;
  const char *parametro = nullptr, *coluna = nullptr;
  switch (tipo) {
  // parametro names the detail query's parameter and coluna the column of Q_Baixa that supplies
  // its value. They differ only for a conversion, whose number travels in
  // SEQUENCIAL_RECEBIMENTO_FATURA.
  case UmTitulo: detalhe = Q_Recebimento_Fatura, parametro = "SEQUENCIAL_RECEBIMENTO_FATURA", coluna = parametro; break;
  case Banco: detalhe = Q_Recebimento, parametro = "MOVIMENTO_BANCARIO", coluna = parametro; break;
  case Cheque: detalhe = Q_Recebimento_Titulo_Cheque, parametro = "CHEQUE_PRE", coluna = parametro; break;
  case Conversao:
    detalhe = Q_Recebimento_Conversao, parametro = "SEQUENCIAL_CONVERSAO", coluna = "SEQUENCIAL_RECEBIMENTO_FATURA";
    break;
  case Nenhum: break;
  }
  // Closes the details of the other kinds, so no query stays open with the titles of a settlement
  // selected earlier.
  for (TQuery *q : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
    if (q != detalhe) q->Close();
  // With no kind this is null, which leaves the grid empty and makes the button handlers return
  // early.
  DS_Detalhe_Baixa->SetDataSet(detalhe);
  if (detalhe) {
    // Two rows of the same kind share one query, so it has to be closed and opened again to fetch
    // with the new key.
    detalhe->Close();
    detalhe->ParamByName(parametro)->SetAsFloat(Q_Baixa->FieldByName(coluna)->AsFloat());
    detalhe->Open();
  }
  b_modifica->SetEnabled(tipo == UmTitulo || tipo == Banco || tipo == Cheque);
  // Taking a single title out is offered only for a bank movement. The other kinds are cancelled
  // whole, with b_cancelar.
  SpeedButton2->SetEnabled(tipo == Banco && permite_cancelar == 1);
  B_Imprime->SetVisible(tipo == Conversao);
}

// Prints promissory notes for the new titles of a conversion. Visualiza takes no arguments, so
// list 0 has to be filled before the call.
void TF_Recebimento_Titulo::B_ImprimeClick(TComponent *) {
  if (TipoLiquidado() != Conversao) return;
  // Cleared first, or the titles of an earlier use of list 0 would stay among the new ones.
  LimpaClausulaIn(0);
  auto q = NovaConsulta("select i.sequencial_titulo_destino sequencial from kovra_fin.item_conversao_receber i \n"
                        " where i.sequencial_conversao = :sequencial_conversao ");
  q->ParamByName("sequencial_conversao")->SetAsFloat(Q_Baixa->FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA")->AsFloat());
  q->Open();
  // The query reads all items of the conversion, whatever their TIPO, so those without a
  // destination title are passed over.
  for (q->First(); !q->Eof(); q->Next())
    if (!q->FieldByName("sequencial")->IsNull()) InsereClausulaIn(0, q->FieldByName("sequencial")->AsFloat());
  TF_RRelatorioNotaPromissoria::Visualiza();
}

// Opens the one settlement row selected in the details for correction of its accounts. The update
// object, the SQL text and the parameters are set together in each branch and must name the same
// table: a mismatch would read one table and write to another.
void TF_Recebimento_Titulo::b_modificaClick(TComponent *) {
  const TTipoLiquidado tipo = TipoLiquidado();
  TDataSet *detalhe = DS_Detalhe_Baixa->DataSet();
  if (!detalhe || detalhe->IsEmpty() || tipo == Conversao || tipo == Nenhum) return;
  TQuery *r = Q_Recebimento_Titulo;
  // Closed before its SQL and update object are exchanged, as it may still be open from the
  // previous correction.
  r->Close();
  if (tipo == UmTitulo) {
    r->SetUpdateObject(Upd_Recebimento_Titulo4);
    r->SQL()->SetText(TextoRecebimento(
        "KOVRA_FIN.RECEBIMENTO_FATURA",
        "   AND WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA "));
    r->ParamByName("SEQUENCIAL_RECEBIMENTO_FATURA")->SetAsFloat(detalhe->FieldByName("SEQUENCIAL_RECEBIMENTO_FATURA")->AsFloat());
  } else if (tipo == Banco) {
    r->SetUpdateObject(Upd_Recebimento_Titulo2);
    r->SQL()->SetText(TextoRecebimento(
        "KOVRA_FIN.RECEBIMENTO_TITULO",
        "   AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO \n"
        "   AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER     = :SEQUENCIAL_TITULO_RECEBER "));
    // Both keys come from the detail row, not from the list, because the movement alone would
    // bring every title it settled.
    r->ParamByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->SetAsFloat(detalhe->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat());
    r->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(detalhe->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
  } else {
    r->SetUpdateObject(Upd_Recebimento_Titulo3);
    r->SQL()->SetText(TextoRecebimento(
        "KOVRA_FIN.RECEBIMENTO_TITULO_CHEQUE",
        "   AND WORK_RECEBIMENTO.ID_RECEBIMENTO_TITULO_CHEQUE = :ID_RECEBIMENTO_TITULO_CHEQUE "));
    r->ParamByName("ID_RECEBIMENTO_TITULO_CHEQUE")->SetAsFloat(detalhe->FieldByName("ID_RECEBIMENTO_TITULO_CHEQUE")->AsFloat());
  }
  r->Open();
  auto *d = new TF_Recebimento_Titulo_Banco_Detalhe(Application);
  // Frees the dialog on every way out, including an exception thrown by AlteraRegistro.
  struct Libera {
    TF_Recebimento_Titulo_Banco_Detalhe *d;
    ~Libera() { d->Free(); }
  } libera{d};
  // Locked for this use of the dialog, since the update objects write back nothing but the four
  // accounts.
  for (TDBEdit *e : {d->DBEdit1, d->DBEdit6, d->DBEdit7, d->DBEdit8, d->DBEdit9, d->DBEdit10}) e->SetReadOnly(true);
  d->AlteraRegistro(r);
}

// Cancels the whole settlement selected in the list, by a different statement for each kind, and
// then reloads. For one title of a bank movement the path is SpeedButton2Click.
void TF_Recebimento_Titulo::b_cancelarClick(TComponent *) {
  const TTipoLiquidado tipo = TipoLiquidado();
  if (tipo == Nenhum) return;
  if (MessageDlg("Deseja Realmente Cancelar a Baixa ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  auto v = [this](const char *c) { return Q_Baixa->FieldByName(c)->AsFloat(); };
  {
    // The inner block sets the extent of the saving: an exception in any step leaves it without
    // reaching Confirma, and the reload after it runs only once the block has ended.
    TGravacao gravacao(devolucao);
    auto q = NovaConsulta({});
    auto executa = [&q](const QString &sql, const char *parametro, double valor) {
      q->SQL()->SetText(sql);
      q->ParamByName(parametro)->SetAsFloat(valor);
      q->ExecSQL();
    };
    const QString documento = Q_Baixa->FieldByName("DOCUMENTO")->AsString();
    // Runs before the cancelling statement and under the same TGravacao. For a bank settlement the
    // key is the movement, so the call covers the movement and not one title.
    if (tipo == UmTitulo)
      TravaBaixa("KOVRA_FIN.RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA", v("SEQUENCIAL_RECEBIMENTO_FATURA"),
                 documento);
    else if (tipo == Banco)
      TravaBaixa("KOVRA_FIN.RECEBIMENTO_TITULO", "SEQUENCIAL_MOVIMENTO_BANCARIO", v("MOVIMENTO_BANCARIO"), documento);
    // A settlement's rows go only through the database's cancellation, which for a bank
    // settlement keeps the movement and reverses what it carried.
    switch (tipo) {
    case UmTitulo:
      executa("BEGIN\nkovra_fin.cancela_baixa_fatura(:sequencial_recebimento_fatura);\nEND;",
              "sequencial_recebimento_fatura", v("SEQUENCIAL_RECEBIMENTO_FATURA"));
      break;
    // The form with one argument cancels the movement for all its titles; SpeedButton2Click passes
    // the title as a second argument to cancel just one.
    case Banco:
      executa("BEGIN\nkovra_fin.cancela_baixa_banco(:sequencial_movimento_bancario);\nEND;",
              "sequencial_movimento_bancario", v("MOVIMENTO_BANCARIO"));
      break;
    // The key is the cheque's own number, so the cheque is removed as a whole, whichever of its
    // titles is selected in the details.
    case Cheque:
      executa("BEGIN\nkovra_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre);\nEND;", "sequencial_cheque_pre",
              v("CHEQUE_PRE"));
      break;
    // The items go before the conversion they refer to. Both deletes are in one block and share
    // the parameter, which is therefore set once. Its value comes from
    // SEQUENCIAL_RECEBIMENTO_FATURA, where the list keeps the conversion's number.
    case Conversao:
      executa("BEGIN\n"
              " delete from kovra_fin.item_conversao_receber i \n"
              "  where i.sequencial_conversao = :sequencial_conversao; \n"
              " delete from kovra_fin.conversao_titulo_receber c \n"
              "  where c.sequencial_conversao = :sequencial_conversao; \n"
              "END;",
              "sequencial_conversao", v("SEQUENCIAL_RECEBIMENTO_FATURA"));
      break;
    case Nenhum: break;
    }
    gravacao.Confirma();
  }
  Reativa_Sql();
  SpeedButton1Click(SpeedButton1);
}

// Takes the selected title out of a bank movement and leaves the movement's other titles settled.
void TF_Recebimento_Titulo::SpeedButton2Click(TComponent *) {
  TDataSet *detalhe = DS_Detalhe_Baixa->DataSet();
  if (TipoLiquidado() != Banco || !detalhe || detalhe->IsEmpty()) return;
  // Both keys are read before anything changes, because the reload at the end closes the queries
  // they come from.
  const double movimento = Q_Baixa->FieldByName("MOVIMENTO_BANCARIO")->AsFloat();
  const double titulo = detalhe->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  // Declared outside the block because it is set during the saving and decides, after it, how the
  // list is reloaded.
  bool restou;
  {
    TGravacao gravacao(devolucao);
    // The title's row goes through the database's cancellation: the movement keeps its value
    // and the title's net goes back by a reversing movement. The title's received value,
    // settlement date, type and user follow its remaining settlement rows in the database: an
    // earlier receipt of the title stays received.
    auto q = NovaConsulta("BEGIN\nkovra_fin.cancela_baixa_banco(:movimento_bancario, :titulo);\nEND;");
    q->ParamByName("movimento_bancario")->SetAsFloat(movimento);
    q->ParamByName("titulo")->SetAsFloat(titulo);
    q->ExecSQL();
    // Counted after the cancellation and before Confirma, so the title just taken out is no longer
    // included. A movement with three titles gives 2 and restou is true; one with a single title
    // gives 0 and restou is false.
    Q_Soma_Liquido->Close();
    Q_Soma_Liquido->ParamByName("movimento_bancario")->SetAsFloat(movimento);
    Q_Soma_Liquido->Open();
    restou = Q_Soma_Liquido->FieldByName("CONTADOR")->AsFloat() > 0;
    Q_Soma_Liquido->Close();
    gravacao.Confirma();
  }
  // A movement that still has titles stays in the list, so the user is brought back to its row.
  // One without any drops out, as the list finds movements through their settlement rows, and a
  // plain reload is enough.
  if (restou) {
    // Taken before the search, which closes and reopens Q_Baixa. The row may be missing from the
    // new result, hence the validity check before moving.
    const TBookmark marca = Q_Baixa->GetBookmark();
    SpeedButton1Click(SpeedButton1);
    if (Q_Baixa->BookmarkValid(marca)) Q_Baixa->GotoBookmark(marca);
    // Loads the details for whichever row ended up current, whether or not the bookmark could be
    // used.
    Q_BaixaAfterScroll(Q_Baixa);
  } else SpeedButton1Click(SpeedButton1);
  Reativa_Sql();
}
