// The load-list tab of the invoicing screen: expedited orders gathered in
// memory into a new load list or added to an open one, put in loading order,
// and the load list released for invoicing with its header.
#include <DBCtrls.h>
#include <Dialogs.h>
#include <MemData.h>

#include <QStringList>
#include <array>

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"
#include "U_Datamodule_Library.h"
#include "U_Faturamento.h"
#include "U_Faturamento_SQL.h"
#include "U_KOVRA.h"
#include "U_Login_Confirmacao.h"

namespace {

// Marks a load list that is not stored yet. The code compares the text of edtRomaneio with it, and
// the first row of SQL_RomaneiosNaoFaturados carries the same word as a literal, so the two must
// change together.
const char *const Novo = "Novo";

// The columns the two order grids share; the load list's copy adds its order.
const char *const ColunasPedido =
    "P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.DATA_EMISSAO, P.DATA_ENTREGA,\n"
    "       KOVRA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,\n"
    "       (SELECT ROUND(SUM(NVL(NVL(IP.QUANTIDADE_PESO, IP.QUANTIDADE), 0) * NVL(IP.PRECO_UNITARIO, 0)), 2)\n"
    "          FROM KOVRA_VEN.ITEM_PEDIDO IP WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,\n"
    "       P.CODIGO_CLIENTE, SUBSTR(KOVRA_VEN.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE, 'R'), 1, 60) NOME_CLIENTE,\n"
    "       CASE WHEN P.ENDERECO_ENTREGA IS NOT NULL\n"
    "            THEN P.ENDERECO_ENTREGA || ' - ' || P.NUMERO_ENTREGA || ' ,' || P.CIDADE_ENTREGA || '/' || "
    "P.UF_ENTREGA\n"
    "            ELSE C.ENDERECO || ' - ' || C.NUMERO || ' ,' || C.CIDADE || '/' || C.UF END LOCAL_ENTREGA,\n"
    "       P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA,\n"
    "       NVL(P.CIDADE_ENTREGA, C.CIDADE) CIDADE, NVL(P.BAIRRO_ENTREGA, C.BAIRRO) BAIRRO, P.ORDEM_CARREGAMENTO,\n"
    "       TC.COMPOSICAO,\n"
    "       (SELECT COUNT(*) FROM KOVRA_VEN.PEDIDO Z\n"
    "          JOIN KOVRA_FIN.REPRESENTANTE ZR ON ZR.CODIGO_REPRESENTANTE = Z.CODIGO_REPRESENTANTE\n"
    "          JOIN KOVRA_FIN.TIPO_COMISSAO ZT ON ZT.TIPO_COMISSAO = ZR.TIPO_COMISSAO\n"
    "         WHERE Z.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND Z.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "           AND Z.DATA_EMISSAO = P.DATA_EMISSAO AND Z.SEQUENCIAL_ROMANEIO IS NULL AND ZT.COMPOSICAO = 'R')\n"
    "         QTDE_ZIREVEVI\n"
    "  FROM KOVRA_VEN.PEDIDO P\n"
    "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "  LEFT JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN KOVRA_FIN.TIPO_COMISSAO TC ON TC.TIPO_COMISSAO = R.TIPO_COMISSAO\n";

// An order qualifies with situation 'A', marked expedited, on no load list and with no item still
// to expedite: one item of three with EXPEDIDO null counts as 0 and keeps the whole order out. The
// FILTRO_ADICIONADOS marker is an SQL comment where a further condition can be put in; it has to
// stay inside the WHERE, before the ORDER BY.
QString SQL_PedidosExpedidosMontagem() {
  return QString("SELECT /*PRG# 4405*/ 0 SELECIONA, ") + ColunasPedido +
         " WHERE P.SITUACAO = 'A' AND P.EXPEDIDO = 1 AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
         "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "                      AND NVL(I.EXPEDIDO, 0) <> 1)\n"
         "/*FILTRO_ADICIONADOS*/\n"
         " ORDER BY P.SEQUENCIAL_PEDIDO DESC";
}

// Gives the same column names as the query of expedited orders, so that rows from either can be
// copied by field name into the assembly table.
QString SQL_BuscaPedidosRomaneio() {
  return QString("SELECT 0 SELECIONA, ") + ColunasPedido +
         " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         " ORDER BY P.ORDEM_CARREGAMENTO";
}

// The load lists that can still take orders, by this list's own situation rule;
// the order counts are those of the invoicing search, over every date.
QString SQL_RomaneiosNaoFaturados() {
  // The number travels as text because the 'Novo' row shares its column; the sort turns it back
  // into a number, with '0' in place of 'Novo' so that the conversion cannot fail. The first CASE
  // branch that fits decides: 3 of 5 orders invoiced with plate, state and seal filled gives 'A';
  // a missing seal gives 'P' whatever the counts; all 5 invoiced with the three filled gives 'F'
  // or 'I' and drops the row. Company 0 lists every company, and a load list with a return note
  // against one of its notes is left out.
  return "SELECT * FROM (\n"
         "SELECT 'Novo' SEQUENCIAL_ROMANEIO, CAST(NULL AS DATE) DATA_ROMANEIO, CAST(NULL AS NUMERIC) PEDIDOS,\n"
         "       CAST(NULL AS VARCHAR) OBSERVACOES, 1 IDX, 0 CODIGO_EMPRESA, 'N' TIPO_ROMANEIO FROM DUAL\n"
         "UNION ALL\n"
         "SELECT TO_CHAR(R.SEQUENCIAL_ROMANEIO), R.DATA, PE.PEDIDOS, R.OBSERVACOES, 2, R.CODIGO_EMPRESA,\n"
         "       CASE WHEN PE.PEDIDOS_FATURADOS < PE.PEDIDOS AND R.PLACA_VEICULO IS NOT NULL\n"
         "                 AND R.UF_PLACA IS NOT NULL AND R.NUMERO_LACRE IS NOT NULL THEN 'A'\n"
         "            WHEN (PE.PEDIDOS_FATURADOS < PE.PEDIDOS AND R.PLACA_VEICULO IS NULL) OR R.UF_PLACA IS NULL\n"
         "                 OR R.NUMERO_LACRE IS NULL THEN 'P'\n"
         "            WHEN PE.NOTAS_IMPRESSAS < PE.NOTAS_FISCAIS THEN 'F'\n"
         "            WHEN PE.NOTAS_IMPRESSAS > 0 AND PE.NOTAS_IMPRESSAS >= PE.NOTAS_FISCAIS THEN 'I'\n"
         "            WHEN PE.PEDIDOS_FATURADOS >= PE.PEDIDOS THEN 'F' ELSE 'P' END\n"
         "  FROM KOVRA_VEN.ROMANEIO R, " +
         SQL_AgregadoPedidos("RO.DATA", "RO.DATA") +
         "\n WHERE PE.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND PE.PEDIDOS > 0\n"
         "   AND R.SITUACAO <> 'C' AND NVL(R.TRANSBORDO_CARGA, 0) = 0\n"
         "   AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
         "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.PEDIDO PD, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_MAT.NOTA_DEVOLUCAO ND\n"
         "                    WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
         "                      AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
         "                      AND ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)) L\n"
         " WHERE L.IDX = 1 OR L.TIPO_ROMANEIO IN ('P', 'A')\n"
         " ORDER BY L.IDX, L.DATA_ROMANEIO DESC, TO_NUMBER(DECODE(L.IDX, 1, '0', L.SEQUENCIAL_ROMANEIO)) DESC";
}

// The joins are outer so that a header without carrier, driver or delivery men still loads. The
// column names and aliases must match CamposCabecalho, since the row is copied by field name and a
// name that differs would leave its field empty.
const char *const SQL_BuscaRomaneio =
    "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.DATA, R.DATA_SAIDA, R.USUARIO_VISTO,\n"
    "       R.SEQUENCIAL_REGIAO_VENDA, R.FRETE, R.CODIGO_OBJETO_CUSTO, R.CODIGO_MODALIDADE_FRETE, R.NUMERO_LACRE,\n"
    "       R.HORARIO_LACRE, R.OBSERVACOES, R.UF_PLACA, R.PLACA_VEICULO, R.SEQUENCIAL_TRANSPORTADORA,\n"
    "       R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, R.CODIGO_ENTREGADOR, R.CODIGO_ENTREGADOR2,\n"
    "       T.RAZAO_SOCIAL, MO.NOME MOTORISTA_NOME, E1.NOME ENTREGADOR_NOME, E2.NOME ENTREGADOR_NOME2,\n"
    "       SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO), 1, 100) VEICULO_DESCRICAO\n"
    "  FROM KOVRA_VEN.ROMANEIO R\n"
    "  LEFT JOIN KOVRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN KOVRA_RH.FUNCIONARIO MO ON MO.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    "  LEFT JOIN KOVRA_RH.FUNCIONARIO E1 ON E1.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR\n"
    "  LEFT JOIN KOVRA_RH.FUNCIONARIO E2 ON E2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)";

// Highest loading order becomes 1.
const char *const SQL_Inverte_Ordem =
    "BEGIN\n"
    "  UPDATE KOVRA_VEN.PEDIDO P\n"
    "     SET ORDEM_CARREGAMENTO = (SELECT COUNT(*) FROM KOVRA_VEN.PEDIDO O\n"
    "                                WHERE O.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "                                  AND NVL(O.ORDEM_CARREGAMENTO, 0) >= NVL(P.ORDEM_CARREGAMENTO, 0))\n"
    "   WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO;\n"
    "END;";

// Runs at each release, for a new load list as for a stored one, so the transport data reach the
// table even when the insert did not carry them. The sales region, the cost object and FRETE are
// not touched here, and EXPEDIDO = 1 marks the release.
const char *const SQL_AtualizaRomaneio =
    "UPDATE /*PRG# 4405*/ KOVRA_VEN.ROMANEIO\n"
    "   SET DATA = :DATA, DATA_SAIDA = :DATA_SAIDA, CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE,\n"
    "       NUMERO_LACRE = :NUMERO_LACRE, HORARIO_LACRE = :HORARIO_LACRE, OBSERVACOES = :OBSERVACOES,\n"
    "       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO = :CODIGO_VEICULO,\n"
    "       CODIGO_MOTORISTA = :CODIGO_MOTORISTA, CODIGO_ENTREGADOR = :CODIGO_ENTREGADOR,\n"
    "       CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2, PLACA_VEICULO = :PLACA_VEICULO, UF_PLACA = :UF_PLACA,\n"
    "       EXPEDIDO = 1\n"
    " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

// The header fields in the order the release binds them; the five codes are numbers.
struct TCampoCabecalho {
  const char *nome;
  TFieldType tipo;
};
// The names are those of SQL_BuscaRomaneio. The last five are descriptions for the screen and are
// not written back. CODIGO_OBJETO_CUSTO is held as text and turned into a number when the load
// list is inserted.
const TCampoCabecalho CamposCabecalho[] = {
    {"SEQUENCIAL_ROMANEIO", ftFloat},  {"CODIGO_EMPRESA", ftFloat},         {"DATA", ftDateTime},
    {"DATA_SAIDA", ftDateTime},        {"USUARIO_VISTO", ftString},         {"SEQUENCIAL_REGIAO_VENDA", ftFloat},
    {"FRETE", ftString},               {"CODIGO_OBJETO_CUSTO", ftString},   {"CODIGO_MODALIDADE_FRETE", ftFloat},
    {"NUMERO_LACRE", ftString},        {"HORARIO_LACRE", ftString},         {"OBSERVACOES", ftString},
    {"UF_PLACA", ftString},            {"PLACA_VEICULO", ftString},         {"SEQUENCIAL_TRANSPORTADORA", ftFloat},
    {"CODIGO_VEICULO", ftFloat},       {"CODIGO_MOTORISTA", ftFloat},       {"CODIGO_ENTREGADOR", ftFloat},
    {"CODIGO_ENTREGADOR2", ftFloat},   {"RAZAO_SOCIAL", ftString},          {"VEICULO_DESCRICAO", ftString},
    {"MOTORISTA_NOME", ftString},      {"ENTREGADOR_NOME", ftString},       {"ENTREGADOR_NOME2", ftString}};
// COMPOSICAO and QTDE_ZIREVEVI are absent, so PedidoZirevevi cannot be asked about a row of the
// assembly table, just about one of the expedited orders.
const TCampoCabecalho CamposPedido[] = {
    {"SELECIONA", ftInteger},          {"CODIGO_EMPRESA", ftFloat},         {"SEQUENCIAL_PEDIDO", ftFloat},
    {"NUMERO_PEDIDO", ftFloat},        {"DATA_EMISSAO", ftDateTime},        {"DATA_ENTREGA", ftDateTime},
    {"PESO_TOTAL_PEDIDO", ftFloat},    {"VALOR_TOTAL", ftFloat},            {"CODIGO_CLIENTE", ftFloat},
    {"NOME_CLIENTE", ftString},        {"LOCAL_ENTREGA", ftString},         {"CODIGO_MODALIDADE_FRETE", ftFloat},
    {"SEQUENCIAL_REGIAO_VENDA", ftFloat}, {"CIDADE", ftString},             {"BAIRRO", ftString},
    {"ORDEM_CARREGAMENTO", ftInteger}};

// Makes an in-memory table from a field list whose length the template takes from the array, so a
// field added to the list needs no count elsewhere. Texts get 4000 characters. The table is
// returned closed and belongs to the component passed in.
template <size_t N>
TRxMemoryData *Tabela(TComponent *dono, const QString &nome, const TCampoCabecalho (&campos)[N]) {
  auto *t = new TRxMemoryData(dono);
  t->SetName(nome);
  for (const auto &c : campos) t->FieldDefs().Add(c.nome, c.tipo, c.tipo == ftString ? 4000 : 0);
  return t;
}

// The current row of the source into the fields of the same name.
void CopiaRegistro(TDataSet *origem, TDataSet *destino) {
  for (int i = 0; i < destino->FieldCount(); ++i) {
    TField *campo = destino->Fields(i);
    // The destination's fields drive the copy: extra columns of the source are ignored and fields
    // the source lacks keep their value. The caller must already have the destination in insert or
    // edit, and posts it afterwards.
    if (TField *de = origem->FindField(campo->FieldName())) campo->SetValue(de->Value());
  }
}

// Leaves the table open and ready for new rows, dropping those of a table that was already open.
// The cast is unchecked, so pass in-memory tables and not a query.
void Reabre(TDataSet *tabela) {
  if (!tabela->Active())
    tabela->Open();
  else
    static_cast<TMemDataSet *>(tabela)->EmptyTable();
}

// QTDE_ZIREVEVI counts the orders of the same company, representative and issue date that are on
// no load list, the order itself among them, so a single such order already gives 1.
bool PedidoZirevevi(TDataSet *d) {
  return d->FieldByName("COMPOSICAO")->AsString() == "R" && d->FieldByName("QTDE_ZIREVEVI")->AsInteger() > 0;
}

// A blank field becomes null and not 0, so an empty carrier or driver is stored as NULL instead of
// as code 0.
QVariant Numero(TField *f) { return f->IsNull() || Trim(f->AsString()).isEmpty() ? QVariant() : f->AsFloat(); }
// Blank or all-space text is stored as NULL; other text goes through as typed, outer spaces
// included.
QVariant Texto(TField *f) { return Trim(f->AsString()).isEmpty() ? QVariant() : f->AsString(); }

}  // namespace

// The mask takes three letters, a digit, a letter or digit, and two digits. For a Brazilian state
// it has a space after the letters, as in "ABC 1D23"; for other text, an empty state included, it
// has none, as in "ABC1D23". The comparison is by capitals, so "sp" counts as not listed.
QString MascaraPlaca(const QString &Uf) {
  static const QStringList estados = QString("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC "
                                             "SP SE TO")
                                         .split(' ');
  return estados.contains(Trim(Uf)) ? "lll 9a99" : "lll9a99";
}

void TF_Faturamento::retornaMascaraPlaca(const QString &Uf, QString &Mascara) { Mascara = MascaraPlaca(Uf); }

// The tab's datasets live with the screen: the expedition tab and the show share them.
void TF_Faturamento::CriaDadosRomaneio() {
  Q_PedidosExpedidos->SQL()->SetText(SQL_PedidosExpedidosMontagem());
  Q_PedidosExpedidos->SetCachedUpdates(true);  // the ticks stay on the screen
  Q_RomaneioTMP = Tabela(this, "Q_RomaneioTMP", CamposCabecalho);
  Q_Pedido_RomaneioTMP = Tabela(this, "Q_Pedido_RomaneioTMP", CamposPedido);
  // The index keeps the rows in loading order, so changing an order's number can move its row at
  // once. That is why the loops that renumber collect the keys first and then find each row by its
  // key.
  Q_Pedido_RomaneioTMP->SetIndexFieldNames("ORDEM_CARREGAMENTO");
  Q_RomaneiosNaoFaturados = NovaQuery("Q_RomaneiosNaoFaturados", SQL_RomaneiosNaoFaturados());
  Q_BuscaRomaneio = NovaQuery("Q_BuscaRomaneio", SQL_BuscaRomaneio);
  Q_BuscaPedidosRomaneio = NovaQuery("Q_BuscaPedidosRomaneio", SQL_BuscaPedidosRomaneio());
  Q_Inverte_Ordem = NovaQuery("Q_Inverte_Ordem", SQL_Inverte_Ordem);
  Q_AtualizaRomaneio = NovaQuery("Q_AtualizaRomaneio", SQL_AtualizaRomaneio);
  Q_VerificaPermissao = NovaQuery("Q_VerificaPermissao",
                                  "SELECT NVL(ALTERAR_PEDIDOS, 0) ALTERAR_PEDIDOS, NVL(CANCELAR_PEDIDO, 0) "
                                  "CANCELAR_PEDIDO\n  FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO");
  // The first digit of the version decides the list: "4.00" gives 4, above 3, and all modalities
  // show; "3.10" gives 3 and leaves just the six codes named in the query.
  Q_ModalidadePadrao = NovaQuery("Q_ModalidadePadrao",
                                 "SELECT CODIGO_MODALIDADE_FRETE, CODIGO_MODALIDADE_FRETE || ' - ' || DESCRICAO "
                                 "DESCRICAO\n  FROM KOVRA_VEN.MODALIDADE_FRETE\n"
                                 " WHERE CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)\n"
                                 "    OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3\n"
                                 " ORDER BY CODIGO_MODALIDADE_FRETE");
  Q_UF = NovaQuery("Q_UF", "SELECT UF FROM KOVRA_MAT.ESTADO ORDER BY UF");
  // The data sources are owned by the screen and go away with it.
  auto fonte = [this](TDataSet *d) {
    auto *s = new TDataSource(this);
    s->SetDataSet(d);
    return s;
  };
  DS_RomaneioTMP = fonte(Q_RomaneioTMP);
  DS_Pedido_RomaneioTMP = fonte(Q_Pedido_RomaneioTMP);
  DS_RomaneiosNaoFaturados = fonte(Q_RomaneiosNaoFaturados);
  DS_ModalidadePadrao = fonte(Q_ModalidadePadrao);
  DS_UF = fonte(Q_UF);
  // The formats are set after opening, when the fields exist. One handler serves both datasets
  // because both carry these four columns.
  for (TDataSet *d : {static_cast<TDataSet *>(Q_PedidosExpedidos), static_cast<TDataSet *>(Q_Pedido_RomaneioTMP)})
    d->AfterOpen = [](TDataSet *d) {
      d->FieldByName("VALOR_TOTAL")->SetDisplayFormat("##,##0.00");
      d->FieldByName("PESO_TOTAL_PEDIDO")->SetDisplayFormat("##,##0.000");
      for (const char *data : {"DATA_EMISSAO", "DATA_ENTREGA"}) d->FieldByName(data)->SetDisplayFormat("dd/mm/yyyy");
    };
  // The company is read from the combo at each opening, so a caller that wants a fresh list just
  // closes and opens the query, even after the company changed.
  Q_RomaneiosNaoFaturados->BeforeOpen = [this](TDataSet *) {
    Q_RomaneiosNaoFaturados->ParamByName("CODIGO_EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
  };
  // The header can be worked on while the assembly has orders; the check runs whenever its row
  // goes into edit.
  Q_RomaneioTMP->AfterEdit = [this](TDataSet *) {
    habilitarEdicaoRomaneio(Q_Pedido_RomaneioTMP->Active() && !Q_Pedido_RomaneioTMP->IsEmpty());
  };
  // This copies the handler as it stands, so it has to follow the assignment above.
  Q_RomaneioTMP->AfterInsert = Q_RomaneioTMP->AfterEdit;
}

// The tab's controls, made when the tab is first shown: it shows only under the simplified
// manual expedition, and making them cost about a tenth of opening the screen.
void TF_Faturamento::CriaAbaRomaneio() {
  // The panel's pointer doubles as the mark that the controls exist; habilitarEdicaoRomaneio tests
  // the same pointer.
  if (pnlBackgroudPedidoRomaneio) return;
  pnlBackgroudPedidoRomaneio = CreateControl<TPanel>(this, tbsRomaneio, "pnlBackgroudPedidoRomaneio");
  // made out of sight and shown whole, as with the screen: a grid shown before its columns
  // exist sizes them otherwise
  pnlBackgroudPedidoRomaneio->SetVisible(false);
  pnlBackgroudPedidoRomaneio->SetAlign(alClient);
  pnlBackgroudPedidoRomaneio->SetBevelOuter(bvNone);
  TPanel *fundo = pnlBackgroudPedidoRomaneio;

  // left: the expedited orders
  auto *titulo = CreateControl<TLabel>(this, fundo, "lblPedidosExpedidos");
  titulo->SetCaption("&Pedidos Expedidos");
  titulo->SetBounds(8, 12, 200, 15);
  viewPedidosExpedidos = CreateControl<TcxGridDBTableView>(this, fundo, "viewPedidosExpedidos");
  viewPedidosExpedidos->SetBounds(8, 34, 560, 430);
  viewPedidosExpedidos->SetDataSource(DS_PedidosExpedidos);
  // Builds the columns of both grids. The assembly grid gets the loading order, sorted ascending,
  // and the footer totals; the grid of expedited orders gets two hidden columns with what
  // PedidoZirevevi reads.
  auto colunas = [](TcxGridDBTableView *v, const QString &prefixo, bool montagem) {
    v->CreateColumn(prefixo + "SELECIONA", "SELECIONA", "", 24)->SetCheckBox("1", "0");
    if (montagem) v->CreateColumn(prefixo + "ORDEM", "ORDEM_CARREGAMENTO", "Ordem", 44)->SetSortOrder(soAscending);
    CriaColunas(v, {{"", "NUMERO_PEDIDO", "Pedido", 64, true},
                    {"", "DATA_EMISSAO", "Emissão", 74, true},
                    {"", "DATA_ENTREGA", "Entrega", 74, true},
                    {"", "VALOR_TOTAL", "Valor", 80, true},
                    {"", "CODIGO_CLIENTE", "Cliente", 54, true},
                    {"", "NOME_CLIENTE", "Nome Fantasia Cliente", 170, true},
                    {"", "LOCAL_ENTREGA", "Local de Entrega", 200, true},
                    {"", "PESO_TOTAL_PEDIDO", "Peso Bruto", 74, true},
                    {"", "CODIGO_MODALIDADE_FRETE", "Frete", 40, true},
                    {"", "CIDADE", "Cidade", 100, true},
                    {"", "BAIRRO", "Bairro", 100, true}});
    // Columns made without a name are named after their field, with the prefix telling the two
    // grids apart. All but the tick column are locked, so the clerk can change nothing else in the
    // rows.
    for (int i = 0; i < v->ColumnCount(); ++i) {
      TColumn *c = v->Columns(i);
      if (c->Name().isEmpty()) c->SetName(prefixo + c->FieldName());
      c->SetReadOnly(c->FieldName() != "SELECIONA");
    }
    if (!montagem) {
      CriaColunas(v, {{"", "COMPOSICAO", "COMPOSICAO", 20, false}, {"", "QTDE_ZIREVEVI", "QTDE_ZIREVEVI", 20, false}});
      return;
    }
    v->ColumnByFieldName("PESO_TOTAL_PEDIDO")->SetFooterSummary(skSum, ",0.000 KG");
    v->ColumnByFieldName("VALOR_TOTAL")->SetFooterSummary(skSum, ",0.00");
    v->ColumnByFieldName("NOME_CLIENTE")->SetFooterSummary(skCount, "0 Pedidos");
  };
  colunas(viewPedidosExpedidos, "viewPedidosExpedidos", false);
  // all, none and invert under a grid
  auto selecao = [this, fundo](TcxGridDBTableView *grade, std::array<TSpeedButton **, 3> botoes,
                               std::array<const char *, 3> nomes, int left, int top) {
    static const char *const dicas[] = {"Selecionar Todos", "Desmarcar Todos", "Inverter Seleção"};
    // Matched by position to the hints above: 1 ticks all, 0 clears all, -1 inverts. The buttons
    // come in as pointers to the screen's members, so the loop fills the members themselves.
    static const int valores[] = {1, 0, -1};
    for (int i = 0; i < 3; ++i) {
      *botoes[i] = CriaBotaoSelecao(this, fundo, nomes[i], QString::fromUtf8(dicas[i]), left + 28 * i, top);
      (*botoes[i])->OnClick = [this, grade, v = valores[i]](TComponent *) { MarcaSelecao(grade, "SELECIONA", v); };
    }
  };
  selecao(viewPedidosExpedidos, {&SpeedButton4, &SpeedButton5, &SpeedButton6},
          {"SpeedButton4", "SpeedButton5", "SpeedButton6"}, 8, 468);
  btnAdicionar = CriaBotaoAcao(this, fundo, "btnAdicionar", "»", "Adicionar ao Romaneio", 574, 180, 30);
  btnRemover = CriaBotaoAcao(this, fundo, "btnRemover", "«", "Remover do Romaneio", 574, 214, 30);

  // right: the load list being assembled and its header
  lblNumeroRomaneio = CreateControl<TLabel>(this, fundo, "lblNumeroRomaneio");
  lblNumeroRomaneio->SetCaption("&Romaneio");
  lblNumeroRomaneio->SetBounds(612, 12, 130, 15);
  edtRomaneio = CreateControl<TEdit>(this, fundo, "edtRomaneio");
  edtRomaneio->SetBounds(744, 8, 80, 23);
  edtRomaneio->SetReadOnly(true);
  edtRomaneio->SetText(Novo);
  ComboRomaneio = CreateControl<TDBLookupComboBox>(this, fundo, "ComboRomaneio");
  ComboRomaneio->SetBounds(830, 8, 160, 23);
  ComboRomaneio->SetListSource(DS_RomaneiosNaoFaturados);
  // The key is the text form of the number, so 'Novo' can be chosen like the others and goes
  // straight into edtRomaneio.
  ComboRomaneio->SetKeyField("SEQUENCIAL_ROMANEIO");
  ComboRomaneio->SetListField("SEQUENCIAL_ROMANEIO;DATA_ROMANEIO;PEDIDOS;OBSERVACOES");
  btnGravaRomaneio = CriaBotaoAcao(this, fundo, "btnGravaRomaneio", "&Grava", "", 996, 6, 80);
  btnCancelaRomaneio = CriaBotaoAcao(this, fundo, "btnCancelaRomaneio", "&Cancela", "", 1080, 6, 80);
  viewRomaneio = CreateControl<TcxGridDBTableView>(this, fundo, "viewRomaneio");
  viewRomaneio->SetBounds(612, 34, 548, 170);
  viewRomaneio->SetDataSource(DS_Pedido_RomaneioTMP);
  colunas(viewRomaneio, "viewRomaneio", true);
  selecao(viewRomaneio, {&SpeedButton3, &SpeedButton7, &SpeedButton8}, {"SpeedButton3", "SpeedButton7", "SpeedButton8"},
          612, 208);
  btnOrdemUp = CriaBotaoAcao(this, fundo, "btnOrdemUp", "▲", "Subir na ordem de carregamento", 1100, 208, 28);
  btnOrdemDown = CriaBotaoAcao(this, fundo, "btnOrdemDown", "▼", "Descer na ordem de carregamento", 1132, 208, 28);

  pgcRomaneio = CreateControl<TPageControl>(this, fundo, "pgcRomaneio");
  pgcRomaneio->SetBounds(612, 236, 548, 290);
  TTabSheet *paginas[2];
  for (int i = 0; i < 2; ++i) {
    paginas[i] = CreateControl<TTabSheet>(this, pgcRomaneio, i == 0 ? "tbsDadosRomaneio" : "tbsTransporte");
    paginas[i]->SetPageControl(pgcRomaneio);
    paginas[i]->SetCaption(i == 0 ? " Romaneio " : " Transporte ");
  }
  auto rotulo = [this](TWinControl *pai, const char *texto, int left, int top) {
    // The name is made of position and page, such as "lbl8_6_tbsDadosRomaneio", so two captions on
    // one page need different positions to have different names.
    auto *l = CreateControl<TLabel>(this, pai, QString("lbl") + QString::number(left) + "_" + QString::number(top) +
                                                   "_" + pai->Name());
    l->SetCaption(QString::fromUtf8(texto));
    l->SetBounds(left, top, 110, 15);
  };
  // a header field of the load list with its caption above it
  auto ligado = [this, &rotulo]<class T>(T *&controle, TWinControl *pai, const char *nome, const char *campo,
                                         const char *texto, int left, int top, int largura, int altura = 23) {
    // The caption sits at the given top and the control 16 pixels below: a top of 6 puts the
    // control at 22. The control is returned so that a combo can be passed straight on to lista.
    rotulo(pai, texto, left, top);
    controle = CreateControl<T>(this, pai, nome);
    controle->SetDataSource(DS_RomaneioTMP);
    controle->SetDataField(campo);
    controle->SetBounds(left, top + 16, largura, altura);
    return controle;
  };
  auto edit = [&ligado](TWinControl *pai, const char *nome, const char *campo, const char *texto, int left, int top,
                        int largura) {
    TDBEdit *e = nullptr;
    return ligado(e, pai, nome, campo, texto, left, top, largura);
  };
  auto lista = [](TDBLookupComboBox *combo, TDataSource *fonte, const char *chave, const char *mostra) {
    combo->SetListSource(fonte);
    combo->SetKeyField(chave);
    combo->SetListField(mostra);
  };
  TTabSheet *dados = paginas[0], *transporte = paginas[1];
  ligado(deDataRomaneio, dados, "deDataRomaneio", "DATA", "Data", 8, 6, 100);
  ligado(deDataSaida, dados, "deDataSaida", "DATA_SAIDA", "Data Saída", 116, 6, 100);
  lista(ligado(dblkModalidadeFrete, dados, "dblkModalidadeFrete", "CODIGO_MODALIDADE_FRETE", "Modalidade Frete", 224,
               6, 300),
        DS_ModalidadePadrao, "CODIGO_MODALIDADE_FRETE", "DESCRICAO");
  dbeLacre = edit(dados, "dbeLacre", "NUMERO_LACRE", "Lacre", 8, 50, 150);
  teHorarioLacre = edit(dados, "teHorarioLacre", "HORARIO_LACRE", "Horário Lacre", 166, 50, 70);
  // The 1 in the mask keeps the colon in the stored text, so the field holds "08:30" and not
  // "0830". The first digit may be left blank.
  teHorarioLacre->SetEditMask("!90:00;1;_");
  ligado(mmObservacoes, dados, "mmObservacoes", "OBSERVACOES", "Observações", 8, 94, 516, 70);
  lista(ligado(cmbUF, transporte, "cmbUF", "UF_PLACA", "UF", 8, 6, 60), DS_UF, "UF", "UF");
  DBEdit1 = edit(transporte, "DBEdit1", "PLACA_VEICULO", "Placa", 76, 6, 90);
  // The mask may have been chosen before this tab was made; it is kept in mascaraPlaca and applied
  // now.
  if (!mascaraPlaca.isEmpty()) DBEdit1->SetEditMask(mascaraPlaca);
  // One row for each code with a lookup button and a name beside it. The first three members are
  // references to the screen's own pointers, so filling them in the loop below sets DBEdit2,
  // b_transportadora and the rest.
  struct TCodigo {
    TDBEdit *&edit;
    TSpeedButton *&botao;
    TDBText *&nome;
    const char *componente, *campo, *botaoNome, *texto, *nomeCampo, *tabela, *coluna, *chave;
    const char *inativa = nullptr;  // the refusal of a code whose entity is inactive
  };
  TCodigo codigos[] = {
      {DBEdit2, b_transportadora, lblTransportadora, "DBEdit2", "SEQUENCIAL_TRANSPORTADORA", "b_transportadora",
       "Transportadora", "RAZAO_SOCIAL", "KOVRA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA",
       "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
      {DBEdit7, b_veiculo, lblVeiculo, "DBEdit7", "CODIGO_VEICULO", "b_veiculo", "Veículo", "VEICULO_DESCRICAO",
       "KOVRA_FRO.EQUIPAMENTO", "SUBSTR(DESCRICAO, 1, 100)", "CODIGO_EQUIPAMENTO"},
      {DBEdit8, b_motorista, lblMotorista, "DBEdit8", "CODIGO_MOTORISTA", "b_motorista", "Motorista",
       "MOTORISTA_NOME", "KOVRA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO",
       "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
      {DBEdit9, b_entregador, lblEntregador, "DBEdit9", "CODIGO_ENTREGADOR", "b_entregador", "Entregador",
       "ENTREGADOR_NOME", "KOVRA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO",
       "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
      {DBE_Entregador2, b_entregador2, lblEntregador2, "DBE_Entregador2", "CODIGO_ENTREGADOR2", "b_entregador2",
       "Entregador 2", "ENTREGADOR_NOME2", "KOVRA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO",
       "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "}};
  // The rows lie 40 pixels apart, from 50 for the carrier to 210 for the second delivery man.
  int top = 50;
  for (TCodigo &c : codigos) {
    c.edit = edit(transporte, c.componente, c.campo, c.texto, 8, top, 80);
    c.botao = CreateControl<TSpeedButton>(this, transporte, c.botaoNome);
    c.botao->SetCaption("…");
    c.botao->SetBounds(92, top + 16, 24, 23);
    c.nome = CreateControl<TDBText>(this, transporte, QString("lbl") + c.nomeCampo);
    c.nome->SetDataSource(DS_RomaneioTMP);
    c.nome->SetDataField(c.nomeCampo);
    c.nome->SetBounds(122, top + 20, 400, 17);
    // a typed or chosen code shows its name
    if (c.edit == DBEdit7) {
      // The vehicle has a handler of its own, because leaving it also checks the vehicle and
      // proposes a crew and a plate.
      c.edit->OnExit = [this](TComponent *s) { DBEdit7Exit(s); };
    } else c.edit->OnExit = [this, c](TComponent *) {
      // The handler keeps a copy of the table row. Its references point at members of the screen
      // and its texts are literals, so the copy stays valid after the local array is gone.
      TDataSet *t = Q_RomaneioTMP;
      if (!t->Active() || t->IsEmpty()) return;
      const QVariant codigo = Numero(t->FieldByName(c.campo));
      // An empty code gives a null name, so clearing the code clears the name beside it without a
      // query.
      const QVariant nome = codigo.isNull() ? QVariant() : RetornaCampo(c.tabela, c.coluna, c.chave, {}, codigo);
      // Written just when the name differs, so that passing through an unchanged field does not
      // put the header into edit.
      if (t->FieldByName(c.nomeCampo)->Value() != nome) {
        if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
        t->FieldByName(c.nomeCampo)->SetValue(nome);
      }
      // a found carrier or person must be an active entity; the name stays, the clerk corrects the code
      if (c.inativa && !nome.toString().isEmpty() &&
          RetornaEntidadeAtiva(RetornaCampo(c.tabela, "ID_ENTIDADE", c.chave, {}, codigo).toDouble()) != 1)
        RecusaFaturamento(c.inativa, mtError);
    };
    // The button's pointer is copied into the handler, so the button has to be created before this
    // line.
    c.edit->OnKeyDown = [b = c.botao](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3) b->Click();
    };
    top += 40;
  }

  // events
  edtRomaneio->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_RETURN) btnLocalizaPedidosClick(s);
  };
  ComboRomaneio->OnCloseUp = [this](TComponent *s) { ComboRomaneioPropertiesCloseUp(s); };
  btnAdicionar->OnClick = [this](TComponent *s) { btnAdicionarClick(s); };
  btnRemover->OnClick = [this](TComponent *s) { btnRemoverClick(s); };
  btnGravaRomaneio->OnClick = [this](TComponent *s) { btnGravaRomaneioClick(s); };
  btnCancelaRomaneio->OnClick = [this](TComponent *s) { btnCancelaRomaneioClick(s); };
  btnOrdemUp->OnClick = [this](TComponent *s) { btnOrdemUpClick(s); };
  btnOrdemDown->OnClick = [this](TComponent *s) { btnOrdemDownClick(s); };
  b_transportadora->OnClick = [this](TComponent *s) { b_transportadoraClick(s); };
  b_veiculo->OnClick = [this](TComponent *s) { b_veiculoClick(s); };
  b_motorista->OnClick = [this](TComponent *s) { b_motoristaClick(s); };
  b_entregador->OnClick = [this](TComponent *s) { b_entregadorClick(s); };
  b_entregador2->OnClick = [this](TComponent *s) { b_entregador2Click(s); };
  // Comes after the last control is made, since it touches controls on both pages as well as the
  // grid and its buttons.
  habilitarEdicaoRomaneio(edicaoRomaneio);
  pnlBackgroudPedidoRomaneio->SetVisible(true);
}

void TF_Faturamento::AtivaAbaRomaneio() {
  CriaAbaRomaneio();
  viewPedidosExpedidos->SetWidth(pnlBackgroudPedidoRomaneio->Width() / 2 - 40);
  edtRomaneio->SetText(Novo);
  // The assembly is emptied before the expedited orders are read, so none of them is filtered out
  // for being in an earlier assembly.
  Reabre(Q_Pedido_RomaneioTMP);
  AtualizaPedidosExpedidos();
  // The company may have its own heading for the client column; when that is empty, or the
  // parameters are closed, the built-in heading stays.
  const QString nome = Q_Parametros->Active() ? Q_Parametros->FieldByName("DESC_NOME_CLIENTE")->AsString() : "";
  if (!nome.isEmpty())
    for (TcxGridDBTableView *v : {viewPedidosExpedidos, viewRomaneio}) v->ColumnByFieldName("NOME_CLIENTE")->SetCaption(nome);
  Q_ModalidadePadrao->Close();
  // Without open parameters the version is taken as "3.10", which gives the short list of
  // modalities.
  Q_ModalidadePadrao->ParamByName("VERSAO_XML_NFE")
      ->SetAsString(Q_Parametros->Active() ? Q_Parametros->FieldByName("VERSAO_XML_NFE")->AsString() : "3.10");
  Q_ModalidadePadrao->Open();
  Q_UF->Close();
  Q_UF->Open();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  habilitarEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// Orders gathered for a new load list are not linked in the database until the release, so the
// query alone would offer them again. Their numbers are put in at the marker: orders 101 and 102
// give "NOT IN ( 101,102 )". With none gathered the marker stays a comment, since an empty IN list
// is not valid SQL. The reopened rows come back unticked.
void TF_Faturamento::AtualizaPedidosExpedidos() {
  Q_PedidosExpedidos->Close();
  const QString pedidos = listarPedidosRomaneio();
  // The replacement works on a copy, so the marker is there again for the next call.
  QString sql = PedidosExpedidosSQL;
  if (!pedidos.isEmpty())
    sql.replace("/*FILTRO_ADICIONADOS*/", " AND P.SEQUENCIAL_PEDIDO NOT IN ( " + pedidos + " )");
  Q_PedidosExpedidos->SQL()->SetText(sql);
  Q_PedidosExpedidos->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
  Q_PedidosExpedidos->Open();
}

// Returns the gathered orders joined by commas, or an empty text when the table is closed or
// empty. The walk goes with the controls disabled and ends on the row it started from, so the grid
// does not move under the clerk.
QString TF_Faturamento::listarPedidosRomaneio() {
  TDataSet *t = Q_Pedido_RomaneioTMP;
  if (!t->Active() || t->IsEmpty()) return {};
  QStringList pedidos;
  const int registro = t->RecNo();
  t->DisableControls();
  for (t->First(); !t->Eof(); t->Next())
    if (!t->FieldByName("SEQUENCIAL_PEDIDO")->IsNull()) pedidos << t->FieldByName("SEQUENCIAL_PEDIDO")->AsString();
  t->SetRecNo(registro);
  t->EnableControls();
  return pedidos.join(",");
}

void TF_Faturamento::ComboRomaneioPropertiesCloseUp(TComponent *) {
  lblNumeroRomaneio->SetCaption("&Romaneio");
  const QString escolhido = ComboRomaneio->KeyValue().toString();
  // Closing the list without a choice leaves the current assembly as it is.
  if (escolhido.isEmpty()) return;
  // carregarRomaneio takes the number and the company from the row this finds, so it has to come
  // before the load.
  Q_RomaneiosNaoFaturados->Locate("SEQUENCIAL_ROMANEIO", escolhido);
  edtRomaneio->SetText(escolhido);
  carregarRomaneio();
  AtualizaPedidosExpedidos();
  habilitarEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// Empties header and orders, then fills them from the database through two queries with the same
// two parameters. With "Novo" it stops after the emptying, which leaves a clean start for a new
// load list.
void TF_Faturamento::carregarRomaneio() {
  Reabre(Q_RomaneioTMP);
  Reabre(Q_Pedido_RomaneioTMP);
  vCodigoVeiculoOld = 0;
  if (edtRomaneio->Text() == Novo) return;
  for (TQuery *q : {Q_BuscaRomaneio, Q_BuscaPedidosRomaneio}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ROMANEIO")
        ->SetAsFloat(Q_RomaneiosNaoFaturados->FieldByName("SEQUENCIAL_ROMANEIO")->AsString().toDouble());
    // The company comes from the chosen row and not from the combo, which may stand at 0 for all
    // companies.
    q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Q_RomaneiosNaoFaturados->FieldByName("CODIGO_EMPRESA")->AsFloat());
    q->Open();
  }
  for (auto [origem, destino] : {std::pair<TDataSet *, TDataSet *>{Q_BuscaRomaneio, Q_RomaneioTMP},
                                 {Q_BuscaPedidosRomaneio, Q_Pedido_RomaneioTMP}}) {
    destino->DisableControls();
    for (origem->First(); !origem->Eof(); origem->Next()) {
      destino->Append();
      // Copied by name between Append and Post, once for the header and once for each order.
      CopiaRegistro(origem, destino);
      destino->Post();
    }
    destino->First();
    destino->EnableControls();
  }
  // The stored vehicle counts as already checked, so leaving its field unchanged does not check it
  // again.
  vCodigoVeiculoOld = Q_RomaneioTMP->FieldByName("CODIGO_VEICULO")->AsFloat();
}

// Closes the gaps left in the loading order: numbers 1, 3 and 4 become 1, 2 and 3. The order keys
// are read in a first pass, because changing the number in the sorted table would move rows during
// the walk.
void TF_Faturamento::renumerarOrdemCarregamento() {
  auto *t = Q_Pedido_RomaneioTMP;
  t->DisableControls();
  int ordem = 0;
  // numbered in loading order, so that moves made by hand survive
  t->SortOnFields("ORDEM_CARREGAMENTO");
  std::vector<double> pedidos;
  for (t->First(); !t->Eof(); t->Next()) pedidos.push_back(t->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  for (double pedido : pedidos) {
    if (!t->Locate("SEQUENCIAL_PEDIDO", pedido)) continue;
    t->Edit();
    t->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(++ordem);
    t->Post();
  }
  t->First();
  t->EnableControls();
}

// Deletes the rows that have no order number. Delete leaves the cursor on the following row, so
// the loop moves on just when it keeps a row; stepping after a delete as well would skip one.
void TF_Faturamento::removerPedidosVazios() {
  TDataSet *t = Q_Pedido_RomaneioTMP;
  const int registro = t->RecNo();
  for (t->First(); !t->Eof();)
    if (t->FieldByName("SEQUENCIAL_PEDIDO")->IsNull())
      t->Delete();
    else
      t->Next();
  // The old position is capped at the rows left: from row 5 with 3 remaining it goes to row 3.
  if (!t->IsEmpty()) t->SetRecNo(std::min(registro, t->RecordCount()));
}

// Counts the ticked orders and, on the way, sets qtde_zirevevi and pedidoZirevevi, which
// btnAdicionarClick uses for its question. It must therefore run right before that question.
int TF_Faturamento::contarPedidosSelecionados() {
  TDataSet *d = Q_PedidosExpedidos;
  qtde_zirevevi = 0;
  QStringList zirevevi;
  int selecionados = 0;
  if (!d->Active()) return 0;
  const int registro = d->RecNo();
  d->DisableControls();
  for (int row = 0; row < viewPedidosExpedidos->RowCount(); ++row) {
    // The grid may show the rows in another order than the dataset, so each grid row is translated
    // into its record number.
    d->SetRecNo(viewPedidosExpedidos->RowRecNo(row));
    if (d->FieldByName("SELECIONA")->AsInteger() != 1) continue;
    ++selecionados;
    if (PedidoZirevevi(d)) {
      ++qtde_zirevevi;
      zirevevi << d->FieldByName("NUMERO_PEDIDO")->AsString();
    }
  }
  // An empty dataset has no record to go back to, hence the test.
  if (registro > 0) d->SetRecNo(registro);
  d->EnableControls();
  pedidoZirevevi = zirevevi.join(", ");
  return selecionados;
}

// The same count for the assembly grid, without side effects on the screen's members.
int TF_Faturamento::contarPedidosRomaneioSelecionados() {
  TDataSet *d = Q_Pedido_RomaneioTMP;
  if (!d->Active()) return 0;
  int selecionados = 0;
  const int registro = d->RecNo();
  d->DisableControls();
  for (int row = 0; row < viewRomaneio->RowCount(); ++row) {
    d->SetRecNo(viewRomaneio->RowRecNo(row));
    if (d->FieldByName("SELECIONA")->AsInteger() == 1) ++selecionados;
  }
  if (registro > 0) d->SetRecNo(registro);
  d->EnableControls();
  return selecionados;
}

// Takes the cost object from the order's category. With no category, or a category without one,
// Valor is emptied and the result is false, and the header field stays null.
bool TF_Faturamento::retornaObjetoCusto(double Pedido, QString &Valor) {
  auto q = ConsultaFaturamento(
      "SELECT C.CODIGO_OBJETO_CUSTO FROM KOVRA_VEN.PEDIDO P\n"
      "  JOIN KOVRA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND C.CODIGO_OBJETO_CUSTO IS NOT NULL");
  q->ParamByName("PEDIDO")->SetAsFloat(Pedido);
  q->Open();
  Valor = q->IsEmpty() ? QString() : q->FieldByName("CODIGO_OBJETO_CUSTO")->AsString();
  return !Valor.isEmpty();
}

// Moves the ticked orders into the assembly. For a stored load list each order is also linked in
// the database here; for a new one all stays in memory until btnGravaRomaneioClick.
void TF_Faturamento::btnAdicionarClick(TComponent *) {
  const int selecionados = contarPedidosSelecionados();
  if (selecionados == 0)
    RecusaFaturamento("Não foi selecionado nenhum pedido para adicionar o Romaneio.");
  // With 3 orders ticked and 1 of them of this kind, 1 differs from 3 and the clerk is asked, with
  // the order's number in the text. Any answer but yes ends the click before anything is changed.
  if (qtde_zirevevi > 0 && (qtde_zirevevi != selecionados || selecionados > 1) &&
      MessageDlg("É necessário criar um Romaneio para cada Pedido de Representante do tipo Zirevevi. Ao continuar, "
                 "os pedidos " +
                     pedidoZirevevi + " não serão incluidos no romaneio. Deseja Continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();

  if (!Q_RomaneioTMP->Active()) Q_RomaneioTMP->Open();
  TDataSet *pedido = Q_PedidosExpedidos;
  // The header is made once, with the first orders of a new load list; later additions find it
  // filled and reuse it. Its defaults come from the current row of the expedited orders, to which
  // the count above returned.
  if (edtRomaneio->Text() == Novo && Q_RomaneioTMP->IsEmpty()) {
    // The freight is the order's own modality, else the company's default, else "0".
    QString frete = pedido->FieldByName("CODIGO_MODALIDADE_FRETE")->AsString();
    if (frete.isEmpty()) {
      auto q = ConsultaFaturamento("SELECT FRETE_PADRAO FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
      q->ParamByName("EMPRESA")->SetAsFloat(pedido->FieldByName("CODIGO_EMPRESA")->AsFloat());
      q->Open();
      frete = q->IsEmpty() ? QString() : q->FieldByName("FRETE_PADRAO")->AsString();
    }
    if (frete.isEmpty()) frete = "0";
    Q_RomaneioTMP->Append();
    // The number is drawn now, although the row is inserted at the release, so that the clerk can
    // see it during the assembly.
    Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(RetornaProximoSequencial("Kovra_Ven.SQ_Romaneio"));
    Q_RomaneioTMP->FieldByName("CODIGO_EMPRESA")->SetAsFloat(pedido->FieldByName("CODIGO_EMPRESA")->AsFloat());
    Q_RomaneioTMP->FieldByName("DATA")->SetAsDateTime(DateTimeToQDateTime(RetornaDataHoraServidor()));
    Q_RomaneioTMP->FieldByName("DATA_SAIDA")->SetValue(pedido->FieldByName("DATA_EMISSAO")->Value());
    Q_RomaneioTMP->FieldByName("USUARIO_VISTO")->SetAsString(RetornaUsuario());
    Q_RomaneioTMP->FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(pedido->FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value());
    Q_RomaneioTMP->FieldByName("FRETE")->SetAsString(frete);
    QString objeto;
    if (retornaObjetoCusto(pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat(), objeto))
      Q_RomaneioTMP->FieldByName("CODIGO_OBJETO_CUSTO")->SetAsString(objeto);
    Q_RomaneioTMP->Post();
    // The number shows in the caption while edtRomaneio keeps "Novo", because that text is what
    // tells the other methods that the load list is not stored.
    lblNumeroRomaneio->SetCaption("&Romaneio  - " + Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsString());
  }
  sequencial_romaneio = Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  if (!Q_Pedido_RomaneioTMP->Active()) Q_Pedido_RomaneioTMP->Open();

  // New rows go after the highest loading order, stored or in memory: with 4 stored and 5 in
  // memory the next gets 6. The aggregate returns a row even for a load list without orders, and
  // NVL makes it 0.
  auto maior = ConsultaFaturamento(
      "SELECT NVL(MAX(ORDEM_CARREGAMENTO), 0) ORDEM FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  maior->ParamByName("ROMANEIO")->SetAsFloat(sequencial_romaneio.toDouble());
  maior->Open();
  ordem_carregamento = maior->FieldByName("ORDEM")->AsInteger();
  // a new load list has nothing stored yet: its rows continue after those in memory
  for (Q_Pedido_RomaneioTMP->First(); !Q_Pedido_RomaneioTMP->Eof(); Q_Pedido_RomaneioTMP->Next())
    ordem_carregamento = std::max(ordem_carregamento, Q_Pedido_RomaneioTMP->FieldByName("ORDEM_CARREGAMENTO")->AsInteger());

  const bool existente = edtRomaneio->Text() != Novo;
  // the selected orders in grid order, read before the rows move
  std::vector<double> escolhidos;
  for (int row = 0; row < viewPedidosExpedidos->RowCount(); ++row) {
    // Keys are gathered in the order shown in the grid, so the loading order follows what the
    // clerk sees.
    pedido->SetRecNo(viewPedidosExpedidos->RowRecNo(row));
    if (pedido->FieldByName("SELECIONA")->AsInteger() == 1)
      escolhidos.push_back(pedido->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  }
  for (double sequencial : escolhidos) {
    // An order no longer found is passed over, and so are the representative's orders that the
    // question named as left out.
    if (!pedido->Locate("SEQUENCIAL_PEDIDO", sequencial) || PedidoZirevevi(pedido)) continue;
    ++ordem_carregamento;
    Q_Pedido_RomaneioTMP->Append();
    CopiaRegistro(pedido, Q_Pedido_RomaneioTMP);
    Q_Pedido_RomaneioTMP->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(ordem_carregamento);
    // The copy brings the tick along; it is cleared so that the order does not arrive already
    // marked for removal.
    Q_Pedido_RomaneioTMP->FieldByName("SELECIONA")->SetAsInteger(0);
    Q_Pedido_RomaneioTMP->Post();
    // An order of a new load list gets its link at the release, so there is nothing to write yet.
    if (!existente) continue;
    try {
      auto inclui = ConsultaFaturamento(
          "UPDATE KOVRA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO, USUARIO_INCLUSAO_ROMANEIO = :USUARIO,\n"
          "       DATA_INCLUSAO_ROMANEIO = SYSDATE, ORDEM_CARREGAMENTO = :ORDEM\n"
          " WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
      inclui->ParamByName("ROMANEIO")->SetAsFloat(edtRomaneio->Text().toDouble());
      inclui->ParamByName("USUARIO")->SetAsString(RetornaUsuario());
      inclui->ParamByName("ORDEM")->SetAsInteger(ordem_carregamento);
      inclui->ParamByName("PEDIDO")->SetAsFloat(sequencial);
      inclui->ExecSQL();
    } catch (const EAbort &) {
      // Caught before the general handler, so that a silent abort goes on to the caller and is not
      // shown as a message.
      throw;
    } catch (const std::exception &e) {
      // The order whose update failed leaves the assembly again, and the loop goes on with the
      // next one after the message.
      if (Q_Pedido_RomaneioTMP->Locate("SEQUENCIAL_PEDIDO", sequencial)) Q_Pedido_RomaneioTMP->Delete();
      MessageDlg(QString::fromUtf8(e.what()), mtWarning, {mbOK});
    }
  }
  // Closes the gaps that failed orders left in the numbering in memory.
  renumerarOrdemCarregamento();
  removerPedidosVazios();
  // The list shows how many orders each load list has, so it is read again after a change.
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  AtualizaPedidosExpedidos();
  habilitarEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

// Takes the ticked orders out of the assembly; back in the list on the left they can be chosen
// again.
void TF_Faturamento::btnRemoverClick(TComponent *) {
  if (contarPedidosRomaneioSelecionados() == 0)
    RecusaFaturamento("Não foi selecionado um pedido para remover do Romaneio.");
  TDataSet *t = Q_Pedido_RomaneioTMP;
  std::vector<double> escolhidos;
  // The keys are read before anything is deleted, since a delete shifts the record numbers that
  // the grid rows point to.
  for (int row = viewRomaneio->RowCount() - 1; row >= 0; --row) {
    t->SetRecNo(viewRomaneio->RowRecNo(row));
    if (t->FieldByName("SELECIONA")->AsInteger() == 1) escolhidos.push_back(t->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  }
  const bool existente = edtRomaneio->Text() != Novo;
  for (double sequencial : escolhidos) {
    if (!t->Locate("SEQUENCIAL_PEDIDO", sequencial)) continue;
    // A stored load list has its orders linked in the database, so the link is cleared there; for
    // a new one removing the row in memory is enough.
    if (existente) {
      try {
        auto retira = ConsultaFaturamento(
            "UPDATE KOVRA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, USUARIO_INCLUSAO_ROMANEIO = NULL,\n"
            "       DATA_INCLUSAO_ROMANEIO = NULL WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
        retira->ParamByName("PEDIDO")->SetAsFloat(sequencial);
        retira->ExecSQL();
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &e) {
        MessageDlg(QString::fromUtf8(e.what()), mtWarning, {mbOK});
      }
    }
    t->Delete();
  }
  renumerarOrdemCarregamento();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  // Read after the rows are gone from the assembly, otherwise the filter would still hide the
  // removed orders.
  AtualizaPedidosExpedidos();
  habilitarEdicaoRomaneio(!t->IsEmpty());
}

// Drops the assembly in memory and writes nothing to the database: orders added to a stored load
// list keep the link they got when they were added.
void TF_Faturamento::btnCancelaRomaneioClick(TComponent *) {
  if (MessageDlg("Deseja cancelar a liberação do Romaneio?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // Closed before the expedited orders are read again, so that no order is filtered out and those
  // of a new load list come back on the left.
  Q_RomaneioTMP->Close();
  Q_Pedido_RomaneioTMP->Close();
  lblNumeroRomaneio->SetCaption("&Romaneio");
  edtRomaneio->SetText(Novo);
  habilitarEdicaoRomaneio(false);
  AtualizaPedidosExpedidos();
}

// Up (-1) or down (+1): the current order swaps its number with every other
// order that held the number it takes.
static void MoveOrdem(TMemDataSet *t, int Passo) {
  if (!t->Active() || t->RecordCount() < 2) return;
  // The new number must lie between 1 and the number of rows, so the first order cannot go up nor
  // the last go down.
  const int atual = t->FieldByName("ORDEM_CARREGAMENTO")->AsInteger();
  const int nova = atual + Passo;
  if (nova < 1 || nova > t->RecordCount()) return;
  const double pedido = t->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  t->DisableControls();
  // With A at 1, B at 2 and C at 3, moving B up makes the new number 1 and collects A; then B gets
  // 1 and A gets 2. A is collected before B is written, as afterwards both would hold 1 for a
  // moment.
  std::vector<double> outros;
  for (t->First(); !t->Eof(); t->Next())
    if (t->FieldByName("ORDEM_CARREGAMENTO")->AsInteger() == nova && t->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat() != pedido)
      outros.push_back(t->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  auto numera = [t](double chave, int ordem) {
    t->Locate("SEQUENCIAL_PEDIDO", chave);
    t->Edit();
    t->FieldByName("ORDEM_CARREGAMENTO")->SetAsInteger(ordem);
    t->Post();
  };
  numera(pedido, nova);
  for (double outro : outros) numera(outro, atual);
  t->SortOnFields("ORDEM_CARREGAMENTO");
  // The cursor stays on the moved order, so that repeated clicks carry it further.
  t->Locate("SEQUENCIAL_PEDIDO", pedido);
  t->EnableControls();
}

// The moves change the table in memory; the release writes the resulting numbers to the orders.
void TF_Faturamento::btnOrdemUpClick(TComponent *) { MoveOrdem(Q_Pedido_RomaneioTMP, -1); }
void TF_Faturamento::btnOrdemDownClick(TComponent *) { MoveOrdem(Q_Pedido_RomaneioTMP, +1); }

void TF_Faturamento::habilitarEdicaoRomaneio(bool Valor) {
  edicaoRomaneio = Valor;  // the state the controls take when they are made
  // The state can be set before the tab is first shown, when there are no controls to change.
  if (!pnlBackgroudPedidoRomaneio) return;
  for (TControl *c : std::initializer_list<TControl *>{
           btnGravaRomaneio, btnCancelaRomaneio, SpeedButton3, SpeedButton7, SpeedButton8, b_transportadora,
           b_veiculo, b_motorista, b_entregador, b_entregador2, lblTransportadora, lblVeiculo, lblMotorista,
           lblEntregador, lblEntregador2})
    c->SetEnabled(Valor);
  // Fields are greyed as well as disabled. The left grid, its buttons, the add button and the load
  // list combo are in neither list, so an assembly can be started while the header is locked.
  for (TWinControl *c : std::initializer_list<TWinControl *>{
           deDataRomaneio, deDataSaida, dblkModalidadeFrete, dbeLacre, teHorarioLacre, mmObservacoes, cmbUF, DBEdit1,
           DBEdit2, DBEdit7, DBEdit8, DBEdit9, DBE_Entregador2}) {
    c->SetEnabled(Valor);
    c->SetColor(Valor ? clWindow : clMenu);
  }
  viewRomaneio->SetReadOnly(!Valor);
}

// The query is closed first so that it runs again for the current user. It may come back empty,
// and the release then treats the user as without the permission.
void TF_Faturamento::carregarPermissaoUsuario() {
  Q_VerificaPermissao->Close();
  Q_VerificaPermissao->ParamByName("USUARIO")->SetAsString(RetornaUsuario());
  Q_VerificaPermissao->Open();
}

// Decides whether a client's order may go on the load list, and leaves in usuarioInclusaoRomaneio
// and dataInclusaoRomaneio the user and moment to be stored with the link. The oldest debt is
// sought among unpaid titles due before today, so one due today does not count, and among open
// cheques with a return movement. With VALIDA_CLIENTE_DEV_ROMANEIO other than 1 the outer
// condition removes all rows and no debt is found.
bool TF_Faturamento::verificarClienteInadimplente(double Empresa, double Cliente) {
  auto debito = ConsultaFaturamento(
      "SELECT MIN(VENCIMENTO) VENCIMENTO FROM (\n"
      "  SELECT T.DATA_VENCIMENTO VENCIMENTO FROM KOVRA_FIN.TITULO_RECEBER T\n"
      "    JOIN KOVRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
      "   WHERE T.CODIGO_CLIENTE = :CLIENTE AND T.CODIGO_EMPRESA = :EMPRESA AND T.DATA_BAIXA IS NULL\n"
      "     AND T.DATA_VENCIMENTO < TRUNC(SYSDATE) AND E.TIPO IN ('CO', 'CA')\n"
      "  UNION ALL\n"
      "  SELECT C.DATA_VENCIMENTO FROM KOVRA_FIN.CHEQUE_PRE C\n"
      "    JOIN KOVRA_FIN.MOVIMENTO_CHEQUE_PRE M ON M.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE AND M.TIPO = 2\n"
      "    JOIN KOVRA_FIN.MOTIVO_DEVOLUCAO_CHEQUE MD ON MD.ID_MOTIVO_DEVOLUCAO = M.ID_MOTIVO_DEVOLUCAO\n"
      "   WHERE C.CODIGO_CLIENTE = :CLIENTE AND C.DATA_BAIXA IS NULL) D\n"
      " WHERE (SELECT NVL(MAX(VALIDA_CLIENTE_DEV_ROMANEIO), 0) FROM KOVRA_VEN.PARAMETROS\n"
      "         WHERE CODIGO_EMPRESA = :EMPRESA) = 1");
  debito->ParamByName("CLIENTE")->SetAsFloat(Cliente);
  debito->ParamByName("EMPRESA")->SetAsFloat(Empresa);
  debito->Open();
  // A MIN without grouping returns one row even when it found nothing, so the null date is what
  // says there is no debt.
  if (debito->IsEmpty() || debito->FieldByName("VENCIMENTO")->IsNull()) {
    usuarioInclusaoRomaneio = RetornaUsuario();
    dataInclusaoRomaneio = RetornaDataHoraServidor();
    return true;
  }
  const QString nome = RetornaCampo("KOVRA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", {}, Cliente).toString();
  // With a debt the decision passes to the confirmation dialog; a refusal returns false, and the
  // caller leaves the order without its link.
  if (!ConfirmaClienteInadimplente(this, Cliente, nome, debito->FieldByName("VENCIMENTO")->AsDateTime().date(),
                                   usuarioInclusaoRomaneio))
    return false;
  dataInclusaoRomaneio = RetornaDataHoraServidor();
  return true;
}

// Reads the orders already linked in the database, so it must run after the links are written and
// inside the same transaction.
bool TF_Faturamento::validarModalidadeFrete(double Romaneio) {
  if (Q_Parametros->FieldByName("VALIDAR_TIPO_FRETE_ROMANEIO")->AsInteger() == 0) return true;
  // A missing modality counts as a group of its own: orders with 0, 0 and null make 2 groups and
  // are refused. With the parameter at 0 the question is not asked at all.
  auto q = ConsultaFaturamento(
      "SELECT COUNT(DISTINCT NVL(CODIGO_MODALIDADE_FRETE, -1)) GRUPOS FROM KOVRA_VEN.PEDIDO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO");
  q->ParamByName("ROMANEIO")->SetAsFloat(Romaneio);
  q->Open();
  if (q->FieldByName("GRUPOS")->AsInteger() <= 1) return true;
  Application->MessageBox("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete "
                          "diferentes. Verifique!",
                          "Atenção", MB_ICONWARNING | MB_OK);
  return false;
}

// Releases the assembly in a single transaction: a new load list is inserted, the orders are
// linked, the freight is checked, the loading order is inverted where the company asks for it, and
// the header is written. A failure at any of these steps rolls all of it back.
void TF_Faturamento::btnGravaRomaneioClick(TComponent *) {
  if (!Q_Pedido_RomaneioTMP->Active() || Q_Pedido_RomaneioTMP->IsEmpty())
    RecusaFaturamento("Não há pedidos selecionados.");
  if (MessageDlg("Deseja liberar o Romaneio para o Faturamento?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TDatabase *banco = DataModule_Library->Database1;
  TDataSet *cabecalho = Q_RomaneioTMP;
  // Posts a header still in edit, so that what the clerk typed last is among the values read
  // below.
  cabecalho->CheckBrowseMode();
  Q_RomaneioTMP->DisableControls();
  Q_Pedido_RomaneioTMP->DisableControls();
  // Its destructor turns the controls of both tables back on however the method ends, by return or
  // by exception.
  struct TReabilita {
    TDataSet *a, *b;
    ~TReabilita() {
      a->EnableControls();
      b->EnableControls();
    }
  } reabilita{Q_RomaneioTMP, Q_Pedido_RomaneioTMP};
  // A transaction that is already open is joined, and the commit or rollback below then ends that
  // one.
  if (!banco->InTransaction()) banco->StartTransaction();
  try {
    sequencial_romaneio = cabecalho->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
    const double romaneio = sequencial_romaneio.toDouble();
    // A stored load list already has its row and just gets the update further down.
    if (edtRomaneio->Text() == Novo) {
      carregarPermissaoUsuario();
      const bool alteraPedidos = !Q_VerificaPermissao->IsEmpty() &&
                                 Q_VerificaPermissao->FieldByName("ALTERAR_PEDIDOS")->AsInteger() == 1;
      QString colunas = "SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, "
                        "USUARIO_VISTO, CODIGO_OBJETO_CUSTO, CODIGO_MODALIDADE_FRETE";
      // Without the permission to change orders the date is the database's own and :DATA is not in
      // the statement, which is why it is bound under the same condition below.
      QString valores = ":SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, " + QString(alteraPedidos ? ":DATA" : "SYSDATE") +
                        ", :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA, :USUARIO_VISTO, :CODIGO_OBJETO_CUSTO, "
                        ":CODIGO_MODALIDADE_FRETE";
      static const char *const extras[] = {"FRETE",          "NUMERO_LACRE",      "HORARIO_LACRE",
                                           "OBSERVACOES",    "UF_PLACA",          "PLACA_VEICULO",
                                           "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA",
                                           "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2"};
      // Columns and parameters are extended in the same loop, so the two lists cannot get out of
      // step.
      if (alteraPedidos)
        for (const char *c : extras) {
          colunas += QString(", ") + c;
          valores += QString(", :") + c;
        }
      auto insere =
          ConsultaFaturamento("INSERT INTO KOVRA_VEN.ROMANEIO (" + colunas + ")\nVALUES (" + valores + ")");
      auto campo = [cabecalho](const char *nome) { return cabecalho->FieldByName(nome); };
      insere->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
      insere->ParamByName("CODIGO_EMPRESA")->SetAsFloat(campo("CODIGO_EMPRESA")->AsFloat());
      if (alteraPedidos) insere->ParamByName("DATA")->SetAsDateTime(campo("DATA")->AsDateTime());
      insere->ParamByName("DATA_SAIDA")->SetAsDateTime(campo("DATA_SAIDA")->AsDateTime());
      insere->ParamByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(Numero(campo("SEQUENCIAL_REGIAO_VENDA")));
      insere->ParamByName("USUARIO_VISTO")->SetAsString(RetornaUsuario());
      insere->ParamByName("CODIGO_OBJETO_CUSTO")->SetValue(Numero(campo("CODIGO_OBJETO_CUSTO")));
      // With the permission the modality is the one chosen in the header; without it, the freight
      // set when the header was made.
      insere->ParamByName("CODIGO_MODALIDADE_FRETE")
          ->SetValue(Numero(campo(alteraPedidos ? "CODIGO_MODALIDADE_FRETE" : "FRETE")));
      if (alteraPedidos)
        for (const char *c : extras) {
          // The prefix tells the type: CODIGO_VEICULO is bound as a number, UF_PLACA as text. A
          // new entry in the list has to follow this naming.
          const bool numero = QString(c).startsWith("CODIGO_") || QString(c).startsWith("SEQUENCIAL_");
          insere->ParamByName(c)->SetValue(numero ? Numero(campo(c)) : Texto(campo(c)));
        }
      insere->ExecSQL();
      lblNumeroRomaneio->SetCaption("&Romaneio  - " + sequencial_romaneio);
    }

    TDataSet *pedidos = Q_Pedido_RomaneioTMP;
    for (pedidos->First(); !pedidos->Eof(); pedidos->Next()) {
      // An order whose client is refused is passed over and the release goes on with the others.
      // When accepted, this call has just set the user and date bound below, so it must come right
      // before the update.
      if (!verificarClienteInadimplente(pedidos->FieldByName("CODIGO_EMPRESA")->AsFloat(),
                                        pedidos->FieldByName("CODIGO_CLIENTE")->AsFloat()))
        continue;
      auto vincula = ConsultaFaturamento(
          "UPDATE KOVRA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO, USUARIO_INCLUSAO_ROMANEIO = :USUARIO,\n"
          "       DATA_INCLUSAO_ROMANEIO = :DATA, ORDEM_CARREGAMENTO = :ORDEM WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
      vincula->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
      vincula->ParamByName("USUARIO")->SetAsString(usuarioInclusaoRomaneio);
      vincula->ParamByName("DATA")->SetAsDateTime(DateTimeToQDateTime(dataInclusaoRomaneio));
      vincula->ParamByName("ORDEM")->SetAsInteger(pedidos->FieldByName("ORDEM_CARREGAMENTO")->AsInteger());
      vincula->ParamByName("PEDIDO")->SetAsFloat(pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
      vincula->ExecSQL();
    }
    // The message has been shown by then; the abort leads into the handler below, which undoes the
    // insert and the links.
    if (!validarModalidadeFrete(romaneio)) Abort();

    if (VerificaConsultaSefaz("FATSAIDA", cabecalho->FieldByName("CODIGO_EMPRESA")->AsFloat(), 0))
      ConsultaClientesSefaz(romaneio, true);

    auto ordem = ConsultaFaturamento(
        "SELECT UTILIZA_ORDEM_ENTREGA FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    ordem->ParamByName("EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
    ordem->Open();
    if (ordem->IsEmpty())
      RecusaFaturamento("É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. ");
    // Runs after the orders have their numbers: 1, 2 and 3 become 3, 2 and 1, as each gets the
    // count of orders with its number or a higher one. It is one statement, so the counts see the
    // numbers as they were before it.
    if (ordem->FieldByName("UTILIZA_ORDEM_ENTREGA")->AsInteger() == 1) {
      Q_Inverte_Ordem->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
      Q_Inverte_Ordem->ExecSQL();
    }

    auto campo = [cabecalho](const char *nome) { return cabecalho->FieldByName(nome); };
    TQuery *atualiza = Q_AtualizaRomaneio;
    atualiza->ParamByName("DATA")->SetValue(campo("DATA")->IsNull() ? QVariant() : campo("DATA")->Value());
    atualiza->ParamByName("DATA_SAIDA")->SetValue(campo("DATA_SAIDA")->IsNull() ? QVariant() : campo("DATA_SAIDA")->Value());
    // Cleared codes and texts are bound as null, so emptying a field in the header empties its
    // column too.
    for (const char *c : {"CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA",
                          "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2"})
      atualiza->ParamByName(c)->SetValue(Numero(campo(c)));
    for (const char *c : {"NUMERO_LACRE", "HORARIO_LACRE", "OBSERVACOES", "PLACA_VEICULO", "UF_PLACA"})
      atualiza->ParamByName(c)->SetValue(Texto(campo(c)));
    atualiza->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    atualiza->ExecSQL();
    if (banco->InTransaction()) banco->Commit();
  } catch (...) {
    // The tables in memory keep their rows, so with the controls enabled the clerk can correct the
    // header and release again.
    habilitarEdicaoRomaneio(true);
    if (banco->InTransaction()) banco->Rollback();
    throw;
  }
  pgcRomaneio->SetActivePageIndex(0);
  AtualizaPedidosExpedidos();
  Q_RomaneiosNaoFaturados->Close();
  Q_RomaneiosNaoFaturados->Open();
  // Closed tables and "Novo" are the state from which btnAdicionarClick starts a fresh header.
  Q_RomaneioTMP->Close();
  Q_Pedido_RomaneioTMP->Close();
  lblNumeroRomaneio->SetCaption("&Romaneio");
  edtRomaneio->SetText(Novo);
  habilitarEdicaoRomaneio(false);
}

// The header's lookups: the row goes into edit, the code is filled and its
// name shown.
namespace {
void Escolhe(TF_Faturamento *f, TDBEdit *codigo, const char *campo, const QVariant &valor) {
  // Null means the lookup was left without a choice; the field keeps its code.
  if (valor.isNull()) return;
  TDataSet *t = f->Q_RomaneioTMP;
  if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
  t->FieldByName(campo)->SetValue(valor);
  // Setting the field from code does not fire the exit event, so it is called by hand: it fetches
  // the name and makes the same checks as for a typed code.
  if (codigo->OnExit) codigo->OnExit(codigo);
}
void Prepara(TF_Faturamento *f, TDBEdit *codigo) {
  TDataSet *t = f->Q_RomaneioTMP;
  // Without a header there is nothing to fill, and the click ends silently before the lookup
  // opens.
  if (!t->Active() || t->IsEmpty()) Abort();
  if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
  if (codigo->CanFocus()) codigo->SetFocus();
}

// The shared lookup by name; the code of the chosen row fills the field.
void PesquisaPorNome(TF_Faturamento *f, TDBEdit *codigo, const char *campo, const QString &sql) {
  Prepara(f, codigo);
  F_PesquisaGlobal->Query->SQL()->SetText(sql);
  // The code must be the second column of any query passed in, after the name; the queries below
  // keep to that.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  Escolhe(f, codigo, campo, escolhido);
}
}  // namespace

void TF_Faturamento::b_transportadoraClick(TComponent *) {
  PesquisaPorNome(this, DBEdit2, "SEQUENCIAL_TRANSPORTADORA",
                  "SELECT /*PRG#4407*/ t.Razao_Social \"Razão Social\", t.Sequencial_Transportadora \"Código\"\n"
                  "  FROM KOVRA_VEN.Transportadora t LEFT JOIN kovra_ven.entidade e ON e.id_entidade = t.id_entidade\n"
                  " WHERE t.razao_social like :wordsearch\n ORDER BY t.Razao_Social");
}

void TF_Faturamento::b_veiculoClick(TComponent *) {
  Prepara(this, DBEdit7);
  QVariant escolhido;
  // Offers active vehicles and returns the code, again the second column.
  F_PesquisaGlobal5->Open(
      "SELECT SUBSTR(E.DESCRICAO, 1, 30) \"Descrição\", E.CODIGO_EQUIPAMENTO \"Código\",\n"
      "       REPLACE(E.NUMERO_PLACA, '-', ' ') \"Placa\", CAST(NULL AS VARCHAR) \"Motorista\",\n"
      "       'Próprio' \"Transporte\"\n"
      "  FROM KOVRA_FRO.EQUIPAMENTO E WHERE E.ATIVO_INATIVO = 'A'",
      2, escolhido, {}, pgWordSearch, 3, 1);
  Escolhe(this, DBEdit7, "CODIGO_VEICULO", escolhido);
}

// The vehicle typed on the assembly: checked once per change, and the crew and plate it goes
// out with are proposed while the clerk has named no driver and no delivery man.
void TF_Faturamento::DBEdit7Exit(TComponent *) {
  TDataSet *t = Q_RomaneioTMP;
  if (!t->Active() || t->IsEmpty()) return;
  // Writes a field when its value changes, so that leaving the vehicle as it was does not put the
  // header into edit.
  auto poe = [t](const char *campo, const QVariant &valor) {
    if (t->FieldByName(campo)->Value() == valor) return;
    if (t->State() != dsEdit && t->State() != dsInsert) t->Edit();
    t->FieldByName(campo)->SetValue(valor);
  };
  TField *veiculo = t->FieldByName("CODIGO_VEICULO");
  // Clearing the vehicle clears its description and proposes no crew.
  if (Trim(DBEdit7->Text()).isEmpty() || veiculo->IsNull()) return poe("VEICULO_DESCRICAO", {});
  if (veiculo->AsFloat() != vCodigoVeiculoOld) {
    const TVeiculoRomaneio v = ConfereVeiculo(veiculo->AsFloat());
    // Remembered after the check has returned, so a vehicle whose check ends in an exception is
    // checked again at the next exit.
    vCodigoVeiculoOld = veiculo->AsFloat();
    poe("VEICULO_DESCRICAO", v.descricao);
    if (DBEdit8->CanFocus()) SetActiveControl(DBEdit8);
  }
  // One name is enough to hold back the whole proposal: with just a delivery man typed, the driver
  // is not filled in either.
  if (!Trim(DBEdit8->Text()).isEmpty() || !Trim(DBEdit9->Text()).isEmpty()) return;
  const TTripulacaoVeiculo tripulacao = TripulacaoVeiculo(veiculo->AsFloat());
  poe("CODIGO_MOTORISTA", tripulacao.motorista);
  // The exit handler of the field shows the driver's name and checks that the person is active, as
  // if the code had been typed.
  DBEdit8->OnExit(DBEdit8);
  poe("CODIGO_ENTREGADOR", tripulacao.entregador);
  DBEdit9->OnExit(DBEdit9);
  // The plate and its state are proposed together, and not over a plate the clerk has already
  // entered.
  if (Trim(t->FieldByName("PLACA_VEICULO")->AsString()).isEmpty() && !tripulacao.placa.isNull()) {
    poe("PLACA_VEICULO", tripulacao.placa);
    poe("UF_PLACA", tripulacao.uf);
  }
}

void TF_Faturamento::b_motoristaClick(TComponent *) {
  PesquisaPorNome(this, DBEdit8, "CODIGO_MOTORISTA",
                  "SELECT /*PRG#4407*/ f.Nome \"Nome\", f.codigo_funcionario \"Código\"\n"
                  "  FROM KOVRA_RH.funcionario f LEFT JOIN kovra_ven.entidade e ON e.id_entidade = f.id_entidade\n"
                  " WHERE f.nome like :wordsearch\n ORDER BY f.Nome");
}

namespace {
// Shared by both delivery men. The inner join offers just the people who have a row in v_entidade,
// while the driver's lookup, with its outer join, also lists those without an entity.
const QString SQL_Entregador = "SELECT /*PRG#4407*/ F.Nome \"Nome\", F.codigo_funcionario \"Código\"\n"
                               "FROM KOVRA_RH.funcionario F, kovra_ven.v_entidade e\n"
                               "WHERE F.id_entidade = e.id_entidade and F.nome like :wordsearch";
}  // namespace

void TF_Faturamento::b_entregadorClick(TComponent *) {
  PesquisaPorNome(this, DBEdit9, "CODIGO_ENTREGADOR", SQL_Entregador);
}

void TF_Faturamento::b_entregador2Click(TComponent *) {
  PesquisaPorNome(this, DBE_Entregador2, "CODIGO_ENTREGADOR2", SQL_Entregador);
}
