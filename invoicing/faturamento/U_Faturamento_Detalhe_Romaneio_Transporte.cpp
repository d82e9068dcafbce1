// The load-list detail's transport side: carrier with its CT-e order, vehicle, crew,
// delivery sector, plate state and weighing on the general data; the page "Transporte"
// with the manifest's data, toll vouchers and freight payment; the page "Remessa
// Formação Lote" with the ties of export orders to batch-formation notes.
#include "U_Faturamento_Detalhe_Romaneio.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"
#include "U_Faturamento.h"
#include "U_FaturamentoRemessaFormacaoLote.h"
#include "U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// Writes a value only when it differs, so that a lookup that finds what the row
// already holds leaves the load list unchanged.
void Atribui(TField *campo, const QVariant &valor) {
  // A null variant and an empty string both mean "no value", so callers can pass {} to clear a
  // field. A field that is already null is left alone, which avoids marking the row as changed for
  // nothing.
  if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().isEmpty())) {
    if (!campo->IsNull()) campo->Clear();
  } else if (campo->IsNull() || campo->AsString() != valor.toString()) {
    // The comparison and the write both go through text. A field that reads "12" and a lookup
    // result of 12.0, which also turns into "12", count as equal and nothing is written.
    campo->SetAsString(valor.toString());
  }
}

// A statement whose parameters are bound before the lookup lists it: the lookup keeps
// the values of parameters of the same name when it wraps the statement.
void Vincula(const QString &sql, const QList<std::pair<QString, QVariant>> &parametros) {
  // The query belongs to the shared search form, so whatever it held before is closed and
  // replaced. The text has to be set before the values, because the parameters are found by name
  // in the new statement. Callers then hand this same text to F_PesquisaGlobal5->Open.
  TQuery *q = F_PesquisaGlobal5->Query;
  q->Close();
  q->SQL()->SetText(sql);
  for (const auto &[nome, valor] : parametros) q->ParamByName(nome)->SetValue(valor);
}

// The word search over a statement of three lines whose second column is the code.
QVariant PesquisaPorPalavra(const QString &sql) {
  // The search form is shared, so the statement, the result column and the word search are set
  // again on every call. The statement has to carry a :wordsearch parameter for the typed words.
  // The callers take a null result as "nothing chosen" and leave their field as it was.
  F_PesquisaGlobal->Query->SQL()->SetText(sql);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  QVariant escolhido;
  F_PesquisaGlobal->Open(escolhido);
  return escolhido;
}

// Making a control active while it is hidden or disabled raises an error in the VCL, and several
// of these fields are hidden or locked depending on the carrier or the weighing. The test lets
// callers ask for the focus without knowing that state.
void FocaSePuder(TForm *form, TWinControl *controle) {
  if (controle->CanFocus()) form->SetActiveControl(controle);
}

// The columns read here are the same ones listed in ColunasValePedagio. The generated INSERT and
// UPDATE take their values from the fields of this query by name, so a column added to one list
// has to be added to the other.
const QString SQL_CteValePedagio =
    "SELECT ID_ROMANEIO_VALE_PEDAGIO, SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ, NUM_COMPROVANTE, RESPONSAVEL_CNPJ, VALOR, TIPO,\n"
    "       COMBINACAO_VEICULAR\n"
    "  FROM KOVRA_FIS.ROMANEIO_VALE_PEDAGIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO ORDER BY ID_ROMANEIO_VALE_PEDAGIO";
// Source of the INSERT and UPDATE texts in CriaTransporte. The key is part of the list, so an
// update writes it too, while the row is found by its old value.
const char *ColunasValePedagio[] = {"ID_ROMANEIO_VALE_PEDAGIO", "SEQUENCIAL_ROMANEIO", "FORNECEDOR_CNPJ", "NUM_COMPROVANTE",
                                    "RESPONSAVEL_CNPJ", "VALOR", "TIPO", "COMBINACAO_VEICULAR"};

// The outer joins keep a payment in the list when it has no responsible party or no bank.
// FANTASIA, NOME_BANCO and DESC_PAGAMENTO are there for display and do not appear in the column
// lists used for writing. DECODE turns TIPO_PAGAMENTO 0 into the cash text and 1 into the
// instalment text; another value gives null.
const QString SQL_PagamentoFrete =
    "SELECT PF.ID_ROMANEIO_PAGAMENTO_FRETE, PF.SEQUENCIAL_ROMANEIO, PF.ID_RESPONSAVEL_PAGAMENTO, PF.TIPO_PAGAMENTO,\n"
    "       PF.VALOR_TOTAL_FRETE, PF.CNPJ_EPEF, PF.CODIGO_BANCO, PF.AGENCIA, PF.DIGITO_AGENCIA, PF.CHAVE_PIX,\n"
    "       NVL(PF.VALOR_CONTRATO,0) VALOR_CONTRATO, NVL(PF.VALOR_ADIANTAMENTO,0) VALOR_ADIANTAMENTO,\n"
    "       NVL(PF.TRANSPORTE_ALTO_DESEMPENHO,0) TRANSPORTE_ALTO_DESEMPENHO,\n"
    "       NVL(PF.PERMITE_ANTECIPAR_ADIANTAMENTO,0) PERMITE_ANTECIPAR_ADIANTAMENTO,\n"
    "       NVL(PF.ANTECIPACAO_PARCELA,0) ANTECIPACAO_PARCELA, E.FANTASIA, B.NOME NOME_BANCO,\n"
    "       DECODE(PF.TIPO_PAGAMENTO, 0, 'Pagamento a Vista', 1, 'Pagamento a Prazo') DESC_PAGAMENTO\n"
    "  FROM KOVRA_FIS.ROMANEIO_PAGAMENTO_FRETE PF, KOVRA_VEN.ROMANEIO R, KOVRA_VEN.ENTIDADE E, KOVRA_FIN.BANCO B\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = PF.SEQUENCIAL_ROMANEIO AND E.ID_ENTIDADE(+) = PF.ID_RESPONSAVEL_PAGAMENTO\n"
    "   AND B.CODIGO_BANCO(+) = PF.CODIGO_BANCO AND PF.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY PF.ID_ROMANEIO_PAGAMENTO_FRETE";
// Columns written as they stand, null included. The key and the load list number are left out here
// and added for the INSERT alone.
const QStringList ColunasPagamento = {"ID_RESPONSAVEL_PAGAMENTO", "TIPO_PAGAMENTO", "VALOR_TOTAL_FRETE", "CNPJ_EPEF",
                                      "CODIGO_BANCO", "AGENCIA", "DIGITO_AGENCIA", "CHAVE_PIX"};
// Columns where null is stored as 0. The SELECT reads them through NVL as well, so the screen and
// the table agree on 0 for "not given".
const QStringList ColunasPagamentoNulas0 = {"VALOR_CONTRATO", "VALOR_ADIANTAMENTO", "TRANSPORTE_ALTO_DESEMPENHO",
                                            "PERMITE_ANTECIPAR_ADIANTAMENTO", "ANTECIPACAO_PARCELA"};

// Export rows of the load list's orders, with what the batch note still holds.
const QString SQL_ItemPedidoExportacao =
    "SELECT P.SEQUENCIAL_PEDIDO, CP.RAZAO_SOCIAL CLIENTE_PEDIDO, NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO,\n"
    "       CN.RAZAO_SOCIAL CLIENTE_NFE, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,\n"
    "       (SELECT SUM(INF.QUANTIDADE) FROM KOVRA_NFE.ITEM_NOTA INF WHERE INF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    "           AND INF.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL)\n"
    "       - NVL((SELECT SUM(O.QUANTIDADE_EXPORTADA) FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO O\n"
    "               WHERE O.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA AND O.CODIGO_MATERIAL = IPE.CODIGO_MATERIAL\n"
    "                 AND O.SEQUENCIAL_ITEM_PEDIDO <> IPE.SEQUENCIAL_ITEM_PEDIDO),0) QUANTIDADE_ENVIADA,\n"
    "       IPE.QUANTIDADE_EXPORTADA, IPE.ID_ITEM_PEDIDO_EXPORTACAO,\n"
    "       P.NUMERO_PEDIDO || ' - ' || CP.RAZAO_SOCIAL QUEBRA_1_PEDIDO,\n"
    "       'Formação Lote ' || ' - ' || NS.NOTA_SAIDA || ' - Série: ' || NS.SERIE || ' - Emissão: ' ||\n"
    "       TO_CHAR(NS.DATA_EMISSAO,'DD/MM/YYYY') || ' -  Cliente:' || CN.RAZAO_SOCIAL GRUPO_2_NOTA\n"
    "  FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO IPE, KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO P, KOVRA_VEN.PRODUTO PR,\n"
    "       KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE CP, KOVRA_FIN.CLIENTE CN\n"
    " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = IPE.SEQUENCIAL_ITEM_PEDIDO AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND NS.SEQUENCIAL_NOTA_SAIDA = IPE.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND CP.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE AND CN.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE\n"
    "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY P.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA, PR.CODIGO_PRODUTO";

}  // namespace

// ---- building ------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::CriaTransporte() {
  // Creates the controls, queries and handlers of the transport side. The panels, the code fields
  // such as DBEdit2 and DBEdit7, PageControl1 and its tabs must exist with their final bounds
  // before this runs, since buttons are placed from them and handlers attached to them. Without
  // F_Faturamento the data source is null and the controls are built unbound.
  TDataSource *ds = F_Faturamento ? F_Faturamento->DS_Romaneio : nullptr;
  // Places a button 2 pixels to the right of its neighbour, reading the neighbour's bounds at that
  // moment. For DBEdit15, at left 8 with width 70, the button lands at 8 + 70 + 2 = 80. Moving the
  // neighbour later does not move the button.
  auto botao = [this](TWinControl *pai, const QString &nome, TControl *junto, const QString &texto = "...") {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption(texto);
    b->SetBounds(junto->Left() + junto->Width() + 2, junto->Top(), 22, 22);
    return b;
  };
  // A bound description to the right of a button, 3 pixels lower than the button's top. After the
  // sector button at left 80 with width 22, the text starts at 104.
  auto texto = [this, ds](TWinControl *pai, const QString &nome, const QString &campo, TControl *junto, int largura) {
    auto *t = CreateControl<TDBText>(this, pai, nome);
    t->SetDataSource(ds);
    t->SetDataField(campo);
    t->SetBounds(junto->Left() + junto->Width() + 2, junto->Top() + 3, largura, 18);
    return t;
  };
  // Each field is built as a chain of code box, search button and description, and the order
  // matters because each piece takes its position from the one before it.
  b_transportadora = botao(Panel1, "b_transportadora", DBEdit2);
  DBText5 = texto(Panel1, "DBText5", "RAZAO_SOCIAL", b_transportadora, 220);
  btnPesquisaPedidoCTe = botao(Panel1, "btnPesquisaPedidoCTe", edtPedidoCTe);
  b_veiculo = botao(Panel1, "b_veiculo", DBEdit7);
  DBText4 = texto(Panel1, "DBText4", "VEICULO_DESCRICAO", b_veiculo, 130);
  b_motorista = botao(Panel1, "b_motorista", DBEdit8);
  DBTextMotorista = texto(Panel1, "DBTextMotorista", "MOTORISTA_NOME", b_motorista, 130);
  b_entregador = botao(Panel1, "b_entregador", DBEdit9);
  DBTextEntregador = texto(Panel1, "DBTextEntregador", "ENTREGADOR_NOME", b_entregador, 130);
  b_entregador2 = botao(Panel1, "b_entregador2", DBE_Entregador2);
  DBTextEntregador2 = texto(Panel1, "DBTextEntregador2", "ENTREGADOR_NOME2", b_entregador2, 130);
  btn_pesagem = botao(Panel1, "btn_pesagem", DBEdit13);
  // The sector has its own panel, so the coordinates below are relative to that panel and not to
  // Panel1.
  PanelSetorEntrega->SetBounds(736, 104, 270, 44);
  auto *lblSetor = CreateControl<TLabel>(this, PanelSetorEntrega, "lblSetorEntrega");
  lblSetor->SetCaption("Setor Entrega");
  lblSetor->SetBounds(8, 2, 130, 16);
  DBEdit15 = CreateControl<TDBEdit>(this, PanelSetorEntrega, "DBEdit15");
  DBEdit15->SetDataSource(ds);
  DBEdit15->SetDataField("CODIGO_SETOR_ENTREGA");
  DBEdit15->SetBounds(8, 18, 70, 22);
  b_setor_entrega = botao(PanelSetorEntrega, "b_setor_entrega", DBEdit15);
  DBTextSetorEntrega = texto(PanelSetorEntrega, "DBTextSetorEntrega", "DESCRICAO_SETOR_ENTREGA", b_setor_entrega, 160);

  // ---- "Transporte" ----
  Q_TipoCarga = NovaQuery("Q_TipoCarga", "SELECT * FROM KOVRA_FIS.V_TIPO_CARGA");
  // The lookup combo below shows descriptions from this dataset, so it has to be open before the
  // cargo type can be read on screen. That is why several methods open it before they fill the
  // page or bring it up.
  DS_TipoCarga = new TDataSource(this);
  DS_TipoCarga->SetDataSet(Q_TipoCarga);
  pgcTransporte = CreateControl<TPageControl>(this, tbsTransporte, "pgcTransporte");
  pgcTransporte->SetAlign(alClient);
  auto subpagina = [this](const QString &nome, const QString &titulo) {
    auto *p = CreateControl<TTabSheet>(this, pgcTransporte, nome);
    p->SetCaption(titulo);
    return p;
  };
  // Created first, so it is page 0 of pgcTransporte, the one the OnChange handler at the end
  // brings to the front. Another page created before it would take that place.
  TBS_ProdPredominante = subpagina("TBS_ProdPredominante", "Produto Predominante");
  tbsValePedagio = subpagina("tbsValePedagio", "Vale Pedágio");
  tbsPagamentoFrete = subpagina("tbsPagamentoFrete", "Pagamento Frete");
  auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &titulo, int x, int y, int largura = 140) {
    auto *l = CreateControl<TLabel>(this, pai, nome);
    l->SetCaption(titulo);
    l->SetBounds(x, y, largura, 16);
    return l;
  };
  auto edit = [this, ds](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int largura) {
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, largura, 22);
    return e;
  };
  rotulo(TBS_ProdPredominante, "lblTipoCarga", "Tipo da Carga", 8, 8);
  // TIPO_CARGA on the load list stores the "Código" of the chosen row, while the combo shows its
  // "Descrição".
  DBLKTipoCarga = CreateControl<TDBLookupComboBox>(this, TBS_ProdPredominante, "DBLKTipoCarga");
  DBLKTipoCarga->SetDataSource(ds);
  DBLKTipoCarga->SetDataField("TIPO_CARGA");
  DBLKTipoCarga->SetListSource(DS_TipoCarga);
  DBLKTipoCarga->SetKeyField("Código");
  DBLKTipoCarga->SetListField("Descrição");
  DBLKTipoCarga->SetBounds(8, 24, 260, 22);
  rotulo(TBS_ProdPredominante, "lblProdPredominante", "Produto Predominante", 8, 54);
  // The user types CODIGO_PRODUTO; DBEProdPredominanteExit derives the description,
  // SQ_PRODUTO_PREDOMINANTE and the two labels below from it. Code that changes the product has to
  // call that handler too, or those values stay with the previous product.
  DBEProdPredominante = edit(TBS_ProdPredominante, "DBEProdPredominante", "CODIGO_PRODUTO", 8, 70, 90);
  B_ProdPredominante = botao(TBS_ProdPredominante, "B_ProdPredominante", DBEProdPredominante);
  DBTDescProduto = texto(TBS_ProdPredominante, "DBTDescProduto", "DESC_PRODUTO", B_ProdPredominante, 320);
  rotulo(TBS_ProdPredominante, "lblNCM", "Código NCM", 8, 100);
  // This label and LBL_GTIN are not bound to a field. DBEProdPredominanteExit and ExibeTransporte
  // write them, and "-" stands for a product without an NCM code.
  LBL_NCM = rotulo(TBS_ProdPredominante, "LBL_NCM", "-", 8, 116);
  rotulo(TBS_ProdPredominante, "lblGTIN", "GTIN", 160, 100);
  LBL_GTIN = rotulo(TBS_ProdPredominante, "LBL_GTIN", "", 160, 116);
  rotulo(TBS_ProdPredominante, "lblCEPInicial", "CEP Inicial", 8, 146);
  DBE_CEPInicial = edit(TBS_ProdPredominante, "DBE_CEPInicial", "CEP_INICIAL", 8, 162, 90);
  B_CEPInicial = botao(TBS_ProdPredominante, "B_CEPInicial", DBE_CEPInicial);
  rotulo(TBS_ProdPredominante, "lblCEPFinal", "CEP Final", 160, 146);
  DBE_CEPFinal = edit(TBS_ProdPredominante, "DBE_CEPFinal", "CEP_FINAL", 160, 162, 90);
  B_CEPFinal = botao(TBS_ProdPredominante, "B_CEPFinal", DBE_CEPFinal);

  // A read-only grid over a sub-page with its buttons on a panel at the right.
  auto grade = [this](TWinControl *pai, const QString &nome, TDataSource *fonte, TcxGridDBTableView *&view) {
    auto *g = CreateControl<TcxGrid>(this, pai, nome);
    g->SetAlign(alClient);
    // The view comes back through the reference parameter, so the caller's member is set here,
    // while the return value is the grid around it. The view's name is the grid's name plus
    // "DBTV".
    view = new TcxGridDBTableView(this);
    view->SetName(nome + "DBTV");
    view->SetDataSource(fonte);
    view->SetGroupByBox(false);
    view->SetReadOnly(true);
    g->Levels()->Add()->SetGridView(view);
    return g;
  };
  // A strip 40 pixels wide docked at the right; the client-aligned grid of the same page takes the
  // space that is left.
  auto botoes = [this](TWinControl *pai, const QString &nome) {
    auto *p = CreateControl<TPanel>(this, pai, nome);
    p->SetAlign(alRight);
    p->SetWidth(40);
    p->SetBevelOuter(bvNone);
    return p;
  };
  // ordem counts from 0 and stacks the buttons 30 pixels apart: 0, 1 and 2 give tops of 4, 34 and
  // 64.
  auto acao = [this](TPanel *pai, const QString &nome, const QString &titulo, const QString &dica, int ordem) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption(titulo);
    b->SetHint(dica);
    b->SetBounds(4, 4 + ordem * 30, 32, 26);
    return b;
  };

  Q_CteValePedagio = NovaQuery("Q_CteValePedagio", SQL_CteValePedagio);
  // With cached updates a posted row stays in memory until ApplyUpdates sends it through the
  // statements of Upd_CteValePedagio. The AfterPost handler assigned further down does that for
  // each posted row.
  Q_CteValePedagio->SetCachedUpdates(true);
  Upd_CteValePedagio = new TUpdateSQL(this);
  Upd_CteValePedagio->SetName("Upd_CteValePedagio");
  {
    // Builds the three lists from the same columns, so names and parameters cannot drift apart.
    // For VALOR they receive "VALOR", ":VALOR" and "VALOR = :VALOR".
    QStringList colunas, valores, sets;
    for (const char *c : ColunasValePedagio) colunas << c, valores << QString(":") + c, sets << QString("%1 = :%1").arg(c);
    Upd_CteValePedagio->InsertSQL()->SetText("INSERT INTO KOVRA_FIS.ROMANEIO_VALE_PEDAGIO (" + colunas.join(", ") +
                                             ") VALUES (" + valores.join(", ") + ")");
    // The OLD_ prefix makes TUpdateSQL bind the value the field had before the edit, so the row is
    // found by its original key.
    Upd_CteValePedagio->ModifySQL()->SetText("UPDATE KOVRA_FIS.ROMANEIO_VALE_PEDAGIO SET " + sets.join(", ") +
                                             " WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO");
  }
  Upd_CteValePedagio->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIS.ROMANEIO_VALE_PEDAGIO WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO");
  Q_CteValePedagio->SetUpdateObject(Upd_CteValePedagio);
  DS_CteValePedagio = new TDataSource(this);
  DS_CteValePedagio->SetDataSet(Q_CteValePedagio);
  pnlBotoesValePedagio = botoes(tbsValePedagio, "pnlBotoesValePedagio");
  btnInserirValePedagio = acao(pnlBotoesValePedagio, "btnInserirValePedagio", "+", "Inclui Vale Pedagio", 0);
  btnAlterarValePedagio = acao(pnlBotoesValePedagio, "btnAlterarValePedagio", "...", "Altera o Vale Pedagio", 1);
  btnExcluirValePedagio = acao(pnlBotoesValePedagio, "btnExcluirValePedagio", "-", "Exclui o Vale Pedagio", 2);
  grdValePedagio = grade(tbsValePedagio, "grdValePedagio", DS_CteValePedagio, grdValePedagioDBTV);
  grdValePedagioDBTV->SetShowFooter(true);
  grdValePedagioDBTV->CreateColumn("colFornecedorCNPJ", "FORNECEDOR_CNPJ", "CNPJ Fornecedor", 160);
  grdValePedagioDBTV->CreateColumn("colNumComprovante", "NUM_COMPROVANTE", "Número Comprovante", 160);
  grdValePedagioDBTV->CreateColumn("colResponsavelCNPJ", "RESPONSAVEL_CNPJ", "CNPJ Responsável pelo Pagamento", 220);
  grdValePedagioDBTV->CreateColumn("colValor", "VALOR", "Valor Vale Pedágio", 130)->SetFooterSummary(skSum, ",0.00");
  // The parameter is bound on each opening, so reopening the query is enough to follow the load
  // list that is current at that time.
  Q_CteValePedagio->BeforeOpen = [this](TDataSet *) {
    Q_CteValePedagio->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  };
  // MASK_CNPJ is read when the query opens, not when this handler is assigned. AbreTransporte
  // therefore has to load the mask before the first opening.
  Q_CteValePedagio->AfterOpen = [this](TDataSet *d) {
    d->FieldByName("FORNECEDOR_CNPJ")->SetEditMask(MASK_CNPJ);
    d->FieldByName("RESPONSAVEL_CNPJ")->SetEditMask(MASK_CNPJ);
    d->FieldByName("VALOR")->SetDisplayFormat("#,0.00");
  };
  // A new voucher gets its load list and its key as soon as it is inserted, so the dialog only has
  // to deal with what the user types.
  Q_CteValePedagio->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    d->FieldByName("ID_ROMANEIO_VALE_PEDAGIO")->SetAsFloat(RetornaProximoSequencial("kovra_fis.sq_ROMANEIO_VALE_PEDAGIO"));
  };
  // The test is for null, so a VALOR of zero counts as filled in. It runs before the post, ahead
  // of the AfterPost handler that would send the row to the table.
  Q_CteValePedagio->BeforePost = [](TDataSet *d) {
    for (const char *c : {"FORNECEDOR_CNPJ", "NUM_COMPROVANTE", "RESPONSAVEL_CNPJ", "VALOR"})
      if (d->FieldByName(c)->IsNull()) RecusaFaturamento("Todos os campos são de preenchimento obrigatório", mtError);
  };

  Q_PagamentoFrete = NovaQuery("Q_PagamentoFrete", SQL_PagamentoFrete);
  // The list joins several tables, so its rows are written through Upd_PagamentoFrete, which
  // touches ROMANEIO_PAGAMENTO_FRETE alone. As with the vouchers, AfterPost sends the cached row.
  Q_PagamentoFrete->SetCachedUpdates(true);
  Upd_PagamentoFrete = new TUpdateSQL(this);
  Upd_PagamentoFrete->SetName("Upd_PagamentoFrete");
  {
    // The INSERT takes all the columns, the key and load list first. The UPDATE leaves those two
    // out of its SET, so editing a payment cannot move it to another load list. A column of the
    // second list is written as "VALOR_CONTRATO = NVL(:VALOR_CONTRATO,0)", so an emptied amount is
    // stored as 0.
    QStringList colunas = {"ID_ROMANEIO_PAGAMENTO_FRETE", "SEQUENCIAL_ROMANEIO"}, valores, sets;
    colunas << ColunasPagamento << ColunasPagamentoNulas0;
    for (const QString &c : colunas) valores << (ColunasPagamentoNulas0.contains(c) ? "NVL(:" + c + ",0)" : ":" + c);
    for (const QString &c : ColunasPagamento) sets << QString("%1 = :%1").arg(c);
    for (const QString &c : ColunasPagamentoNulas0) sets << QString("%1 = NVL(:%1,0)").arg(c);
    Upd_PagamentoFrete->InsertSQL()->SetText("INSERT INTO KOVRA_FIS.ROMANEIO_PAGAMENTO_FRETE (" + colunas.join(", ") +
                                             ") VALUES (" + valores.join(", ") + ")");
    Upd_PagamentoFrete->ModifySQL()->SetText("UPDATE KOVRA_FIS.ROMANEIO_PAGAMENTO_FRETE SET " + sets.join(", ") +
                                             " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE");
  }
  Upd_PagamentoFrete->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIS.ROMANEIO_PAGAMENTO_FRETE WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE");
  Q_PagamentoFrete->SetUpdateObject(Upd_PagamentoFrete);
  DS_PagamentoFrete = new TDataSource(this);
  DS_PagamentoFrete->SetDataSet(Q_PagamentoFrete);
  TPanel *pnlPagamento = botoes(tbsPagamentoFrete, "pnlBotoesPagamentoFrete");
  B_AddPagFrete = acao(pnlPagamento, "B_AddPagFrete", "+", "Inclui Pagamento Frete", 0);
  B_ModPagFrete = acao(pnlPagamento, "B_ModPagFrete", "...", "Altera Pagamento Frete", 1);
  B_ExcluiPagFrete = acao(pnlPagamento, "B_ExcluiPagFrete", "-", "Exclui Pagamento Frete", 2);
  CXG_PagamentoFrete = grade(tbsPagamentoFrete, "CXG_PagamentoFrete", DS_PagamentoFrete, CXG_PagamentoFreteDBTV);
  CXG_PagamentoFreteDBTV->CreateColumn("colResponsavelPagamento", "FANTASIA", "Responsável Pagamento", 260);
  CXG_PagamentoFreteDBTV->CreateColumn("colTipoPagamento", "DESC_PAGAMENTO", "Tipo Pagamento", 200);
  CXG_PagamentoFreteDBTV->CreateColumn("colValorFrete", "VALOR_TOTAL_FRETE", "Valor Frete", 140);
  Q_PagamentoFrete->BeforeOpen = [this](TDataSet *) {
    Q_PagamentoFrete->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  };
  // The buttons for changing and deleting follow the content of the list and are set again on each
  // opening. The click handlers rely on this: they test Enabled() and do not check for an empty
  // list themselves. The buttons have to exist before the first opening, which is why they are
  // created above.
  Q_PagamentoFrete->AfterOpen = [this](TDataSet *d) {
    for (const char *c : {"VALOR_TOTAL_FRETE", "VALOR_CONTRATO", "VALOR_ADIANTAMENTO"}) d->FieldByName(c)->SetDisplayFormat(",0.00");
    d->FieldByName("CNPJ_EPEF")->SetEditMask(MASK_CNPJ);
    B_ModPagFrete->SetEnabled(!d->IsEmpty());
    B_ExcluiPagFrete->SetEnabled(!d->IsEmpty());
  };
  // The amounts and flags start at 0 instead of null, the same value the SELECT and the write
  // statements use for "not given".
  Q_PagamentoFrete->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE"));
    d->FieldByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    for (const QString &c : ColunasPagamentoNulas0) d->FieldByName(c)->SetAsFloat(0);
  };
  Q_PagamentoFrete->BeforePost = [](TDataSet *d) { ValidaPagamentoFrete(d); };
  // The rows that hang from the payment are deleted first, while its key can still be read from
  // the current row. Left behind, they would refer to a payment that no longer exists.
  Q_PagamentoFrete->BeforeDelete = [this](TDataSet *d) {
    ExcluiDetalhesPagamentoFrete(d->FieldByName("ID_ROMANEIO_PAGAMENTO_FRETE")->AsFloat());
  };
  // Each posted row goes to the table at once: ApplyUpdates runs the generated statement and
  // CommitUpdates then clears the cache. Without the second call the same change would still be
  // pending at the next ApplyUpdates. The lambda copies q, because the loop variable is gone by
  // the time the event fires.
  for (TQuery *q : {Q_CteValePedagio, Q_PagamentoFrete})
    q->AfterPost = [q](TDataSet *) {
      q->ApplyUpdates();
      q->CommitUpdates();
    };

  // ---- "Remessa Formação Lote" ----
  Q_ItemPedidoExportacao = NovaQuery("Q_ItemPedidoExportacao", SQL_ItemPedidoExportacao);
  // Rows are only removed through this list, so DeleteSQL is the one statement supplied. New ties
  // are made in the window that btnInserirRemessaFormacaoLoteClick shows, after which the list is
  // read again.
  Q_ItemPedidoExportacao->SetCachedUpdates(true);
  Upd_ItemPedidoExportacao = new TUpdateSQL(this);
  Upd_ItemPedidoExportacao->SetName("Upd_ItemPedidoExportacao");
  Upd_ItemPedidoExportacao->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO");
  Q_ItemPedidoExportacao->SetUpdateObject(Upd_ItemPedidoExportacao);
  DS_ItemPedidoExportacao = new TDataSource(this);
  DS_ItemPedidoExportacao->SetDataSet(Q_ItemPedidoExportacao);
  TPanel *pnlRemessa = botoes(tabRemessaFormacaoLote, "pnlBotoesRemessaFormacaoLote");
  btnInserirRemessaFormacaoLote =
      acao(pnlRemessa, "btnInserirRemessaFormacaoLote", "+", "Inclui Remessa Formação Lote", 0);
  btnExcluirRemessaFormacaoLote =
      acao(pnlRemessa, "btnExcluirRemessaFormacaoLote", "-", "Exclui Remessa Formação Lote", 1);
  grdRemessaFormacao = grade(tabRemessaFormacaoLote, "grdRemessaFormacao", DS_ItemPedidoExportacao,
                             grdRemessaFormacaoDBTableView1);
  // Replaces the name that grade derived from the grid's name.
  grdRemessaFormacaoDBTableView1->SetName("grdRemessaFormacaoDBTableView1");
  auto *vr = grdRemessaFormacaoDBTableView1;
  // The two grouping columns carry ready-made captions from the query and stay hidden, since the
  // group rows show their text. AgrupaRemessaFormacaoLote assigns their group levels once there
  // are rows to group.
  colRemessaPedido = vr->CreateColumn("colRemessaPedido", "QUEBRA_1_PEDIDO", "Pedido:", 100);
  colRemessaNota = vr->CreateColumn("colRemessaNota", "GRUPO_2_NOTA", "NFe", 100);
  colRemessaPedido->SetVisible(false);
  colRemessaNota->SetVisible(false);
  vr->CreateColumn("colRemessaProduto", "CODIGO_PRODUTO", "Produto", 80);
  vr->CreateColumn("colRemessaDescricao", "DESCRICAO_PRODUTO", "Descrição", 320);
  // What the note holds of the material, less what other order items have already taken from it;
  // this item's own quantity is not subtracted. With 100 on the note, 30 exported by other items
  // and 20 by this one, the column shows 70. If the note has no line of that material the sum is
  // null, and so is the column.
  vr->CreateColumn("colRemessaQtdeLote", "QUANTIDADE_ENVIADA", "Qtde Lote", 110);
  vr->CreateColumn("colRemessaQtdeExportado", "QUANTIDADE_EXPORTADA", "Quantidade Exportado", 140);
  // The rows belong to the load list that is current at the time of opening, as in the two lists
  // above.
  Q_ItemPedidoExportacao->BeforeOpen = [this](TDataSet *) {
    Q_ItemPedidoExportacao->ParamByName("SEQUENCIAL_ROMANEIO")
        ->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  };

  // ---- handlers ----
  auto saida = [this](TDBEdit *e, void (TF_Faturamento_Detalhe_Romaneio::*h)(TComponent *)) {
    // Stores the handler as a callable on the control, with the member pointer copied into the
    // lambda. Code can then run a field's exit logic itself, as DBEdit7Exit does for the crew
    // fields.
    e->OnExit = [this, h](TComponent *s) { (this->*h)(s); };
  };
  auto clique = [this](TSpeedButton *b, void (TF_Faturamento_Detalhe_Romaneio::*h)(TComponent *)) {
    b->OnClick = [this, h](TComponent *s) { (this->*h)(s); };
  };
  // F3 in a code field clicks its search button.
  auto f3 = [](TDBEdit *e, TSpeedButton *b) {
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3) b->Click();
    };
  };
  saida(DBEdit2, &TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit);
  saida(edtPedidoCTe, &TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit);
  saida(DBEdit7, &TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit);
  saida(DBEdit15, &TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit);
  saida(cmbUF, &TF_Faturamento_Detalhe_Romaneio::cmbUFExit);
  saida(DBEdit13, &TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit);
  saida(DBEProdPredominante, &TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit);
  // The three crew fields share ExitFuncionario and differ in the code field, the name field to
  // fill and the message for an inactive person.
  DBEdit8->OnExit = [this](TComponent *) {
    ExitFuncionario(DBEdit8, "MOTORISTA_NOME",
                    "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
  };
  DBEdit9->OnExit = [this](TComponent *) {
    ExitFuncionario(DBEdit9, "ENTREGADOR_NOME",
                    "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
  };
  DBE_Entregador2->OnExit = [this](TComponent *) {
    ExitFuncionario(DBE_Entregador2, "ENTREGADOR_NOME2",
                    "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
  };
  DBE_CEPInicial->OnExit = [this](TComponent *) { ExitCEP(DBE_CEPInicial); };
  DBE_CEPFinal->OnExit = [this](TComponent *) { ExitCEP(DBE_CEPFinal); };
  clique(b_transportadora, &TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick);
  clique(btnPesquisaPedidoCTe, &TF_Faturamento_Detalhe_Romaneio::btnPesquisaPedidoCTeClick);
  clique(b_veiculo, &TF_Faturamento_Detalhe_Romaneio::b_veiculoClick);
  clique(b_setor_entrega, &TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick);
  clique(btn_pesagem, &TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick);
  clique(B_ProdPredominante, &TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick);
  b_motorista->OnClick = [this](TComponent *) { PesquisaFuncionario(DBEdit8); };
  b_entregador->OnClick = [this](TComponent *) { PesquisaFuncionario(DBEdit9); };
  b_entregador2->OnClick = [this](TComponent *) { PesquisaFuncionario(DBE_Entregador2); };
  B_CEPInicial->OnClick = [this](TComponent *) { PesquisaCEP(DBE_CEPInicial); };
  B_CEPFinal->OnClick = [this](TComponent *) { PesquisaCEP(DBE_CEPFinal); };
  // Pairs each code field with the button that F3 presses. The click goes through the button, so
  // the key and the mouse take the same path.
  for (auto [e, b] : std::initializer_list<std::pair<TDBEdit *, TSpeedButton *>>{
           {DBEdit2, b_transportadora}, {edtPedidoCTe, btnPesquisaPedidoCTe}, {DBEdit7, b_veiculo}, {DBEdit8, b_motorista},
           {DBEdit9, b_entregador}, {DBE_Entregador2, b_entregador2}, {DBEdit15, b_setor_entrega}, {DBEdit13, btn_pesagem}})
    f3(e, b);
  clique(btnInserirValePedagio, &TF_Faturamento_Detalhe_Romaneio::btnInserirValePedagioClick);
  clique(btnAlterarValePedagio, &TF_Faturamento_Detalhe_Romaneio::btnAlterarValePedagioClick);
  clique(btnExcluirValePedagio, &TF_Faturamento_Detalhe_Romaneio::btnExcluirValePedagioClick);
  // A double click runs the button's own handler, so the checks on an enabled button and a
  // non-empty list hold for it as well.
  grdValePedagioDBTV->OnDblClick = [this](TComponent *s) { btnAlterarValePedagioClick(s); };
  clique(B_AddPagFrete, &TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick);
  clique(B_ModPagFrete, &TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick);
  clique(B_ExcluiPagFrete, &TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick);
  CXG_PagamentoFreteDBTV->OnDblClick = [this](TComponent *s) { B_ModPagFreteClick(s); };
  clique(btnExcluirRemessaFormacaoLote, &TF_Faturamento_Detalhe_Romaneio::btnExcluirRemessaFormacaoLoteClick);
  clique(btnInserirRemessaFormacaoLote, &TF_Faturamento_Detalhe_Romaneio::btnInserirRemessaFormacaoLoteClick);
  // The handler already on PageControl1 is copied and called first, so this addition does not
  // replace it. It follows that the earlier handler must be assigned before CriaTransporte runs;
  // one assigned afterwards would drop this part.
  auto mudouPagina = PageControl1->OnChange;
  PageControl1->OnChange = [this, mudouPagina](TComponent *s) {
    if (mudouPagina) mudouPagina(s);
    if (PageControl1->ActivePage() == tbsTransporte) {
      // Coming to the tab starts at the first sub-page with a fresh list of cargo types, whichever
      // sub-page was open before.
      pgcTransporte->SetActivePageIndex(0);
      ReabreDataSet(Q_TipoCarga);
    }
  };
}

// Set-up: the CNPJ mask, then the toll vouchers and freight payments of the load list.
void TF_Faturamento_Detalhe_Romaneio::AbreTransporte() {
  // The mask comes first because the AfterOpen handlers of both queries put it on their CNPJ
  // fields.
  MASK_CNPJ = RetornaConfiguracao("MASCARA_CNPJ").toString();
  ReabreDataSet(Q_CteValePedagio);
  ReabreDataSet(Q_PagamentoFrete);
}

// ---- carrier, CT-e order, vehicle and crew ----------------------------------------

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool Visivel) {
  // The label has no member of its own and is found by name, so it must already have been created
  // under this form with exactly that name. Label, field and button are shown and hidden together.
  for (TComponent *c : std::initializer_list<TComponent *>{FindComponent("lbledtPedidoCTe"), edtPedidoCTe, btnPesquisaPedidoCTe})
    static_cast<TControl *>(c)->SetVisible(Visivel);
}

bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFe(double CodigoEmpresa, double CodigoTransportadora) {
  // Tells whether the manifest applies to this carrier. The carrier's own flags are tried first,
  // then those of the carrier registered under the same CGC as the company. With 1 and 0 on the
  // chosen carrier but 1 and 1 on the company's, the answer is still true.
  auto propria = ConsultaFaturamento(
      "SELECT NVL(MDFE_GERAR,0) MDFE_GERAR, NVL(GERA_MDFE_AUTOMATICO,0) GERA_MDFE_AUTOMATICO FROM KOVRA_VEN.TRANSPORTADORA "
      "WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA");
  propria->ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(CodigoTransportadora);
  propria->Open();
  // Both flags must be 1 on the same row; a carrier that is not found counts as no.
  auto gera = [](TQuery *q) {
    return !q->IsEmpty() && q->FieldByName("MDFE_GERAR")->AsInteger() == 1 &&
           q->FieldByName("GERA_MDFE_AUTOMATICO")->AsInteger() == 1;
  };
  if (gera(propria.get())) return true;
  // Without a company there is no second carrier to look at, so the first answer stands.
  if (CodigoEmpresa <= 0) return false;
  auto empresa = ConsultaFaturamento(
      "SELECT NVL(T.MDFE_GERAR,0) MDFE_GERAR, NVL(T.GERA_MDFE_AUTOMATICO,0) GERA_MDFE_AUTOMATICO FROM KOVRA_VEN.TRANSPORTADORA T, "
      "KOVRA_FIS.EMPRESA E WHERE T.CGC = E.CGC AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  empresa->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  empresa->Open();
  return gera(empresa.get());
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(TComponent *) {
  // Runs when the carrier code is left and again after a search. It fills the name, shows or hides
  // the CT-e order, and then decides which pages are visible. The later steps depend on that
  // order: the form's height follows the visible pages, and the transport defaults are filled only
  // if their tab is shown.
  TDataSet *r = Romaneio();
  // Used for both an empty code and an unknown one. The CT-e order is cleared along with the name
  // because it belongs to a carrier.
  auto semTransportadora = [&] {
    Atribui(r->FieldByName("RAZAO_SOCIAL"), {});
    Atribui(r->FieldByName("ID_CTE_PEDIDO"), {});
    ExibePedidoCTe(false);
  };
  TField *codigo = r->FieldByName("SEQUENCIAL_TRANSPORTADORA");
  if (codigo->IsNull()) {
    semTransportadora();
  } else {
    auto t = ConsultaFaturamento("select t.razao_social, t.gerar_conhecimento_transporte, t.id_entidade from "
                                 "kovra_ven.transportadora t where t.sequencial_transportadora = :sequencial_transportadora");
    t->ParamByName("sequencial_transportadora")->SetAsFloat(codigo->AsFloat());
    t->Open();
    if (t->IsEmpty()) {
      semTransportadora();
    } else {
      // The name is written before the check on the carrier's registration, so the user can see
      // which carrier the message is about.
      Atribui(r->FieldByName("RAZAO_SOCIAL"), t->FieldByName("RAZAO_SOCIAL")->AsString());
      if (RetornaEntidadeAtiva(t->FieldByName("ID_ENTIDADE")->AsFloat()) != 1)
        RecusaFaturamento("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
                          mtError);
      // The CT-e order is offered only for a carrier flagged with 1; a null flag reads as 0 and
      // hides it.
      ExibePedidoCTe(t->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsInteger() == 1);
    }
  }
  // A null company reads as 0, in which case TransportadoraGeraMDFe goes by the carrier's own
  // flags alone.
  tbsTransporte->SetTabVisible(!codigo->IsNull() &&
                               TransportadoraGeraMDFe(r->FieldByName("CODIGO_EMPRESA")->AsFloat(), codigo->AsFloat()));
  // The whole page control is hidden when none of its tabs is visible, so no empty frame remains.
  // The height is adjusted after that, once the outcome is known.
  bool algumaVisivel = false;
  for (int i = 0; i < PageControl1->PageCount(); ++i) algumaVisivel |= PageControl1->Pages(i)->TabVisible();
  PageControl1->SetVisible(algumaVisivel);
  AjustaAlturaFormulario();
  // Opened before the defaults are filled, so that a cargo type taken from the parameters can show
  // its description.
  if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
  if (tbsTransporte->TabVisible()) PreencheDadosTransporte();
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(TComponent *) {
  // The result is column 2 of the statement, the code. A value written by code does not make the
  // field lose focus, so DBEdit2Exit is called by hand to derive the name and the pages. A null
  // choice changes nothing.
  QVariant escolhido;
  F_PesquisaGlobal5->Open("SELECT t.Razao_Social \"Razão Social\", t.Sequencial_Transportadora \"Código\", e.CPF_CNPJ \"CNPJ/CPF\""
                          " FROM KOVRA_VEN.Transportadora t, kovra_ven.v_entidade e /*PRG#4407*/"
                          " WHERE t.id_entidade = e.id_entidade",
                          2, escolhido, {}, pgWordSearch, 3, 1);
  if (escolhido.isNull()) return;
  Romaneio()->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(escolhido.toDouble());
  DBEdit2Exit(DBEdit2);
}

void TF_Faturamento_Detalhe_Romaneio::btnPesquisaPedidoCTeClick(TComponent *) {
  FocaSePuder(this, edtPedidoCTe);
  TDataSet *r = Romaneio();
  // Offers the orders of the load list's company whose issuer is the chosen carrier, in situation
  // P or A and with a balance above zero. These conditions match what edtPedidoCTeExit checks for
  // a typed number, apart from the company. The two parameters are bound through Vincula before
  // the search takes over the statement.
  Vincula("SELECT cp.id_cte_pedido \"Pedido\", cp.data_emissao \"Data Emissao\", e.nome \"Emitente\",\n"
          "       kovra_fis.pkg_cte_pedido.saldo_pedido_cte(cp.id_cte_pedido) \"Saldo Pedido\"\n"
          "  FROM kovra_fis.cte_pedido cp, kovra_ven.entidade e\n"
          " WHERE e.id_entidade = cp.id_remetente AND kovra_fis.pkg_cte_pedido.saldo_pedido_cte(cp.id_cte_pedido) > 0\n"
          "   AND cp.situacao IN ('P','A') AND cp.codigo_empresa = :codigo_empresa\n"
          "   AND cp.id_emitente = (SELECT t.id_entidade FROM kovra_ven.transportadora t\n"
          "                          WHERE t.sequencial_transportadora = :sequencial_transportadora)\n"
          " ORDER BY cp.id_cte_pedido",
          {{"codigo_empresa", r->FieldByName("CODIGO_EMPRESA")->AsFloat()},
           {"sequencial_transportadora", r->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat()}});
  QVariant escolhido;
  // Passes back the text just placed in the same query, so the values already bound to its
  // parameters are kept. The result is column 1, the order number.
  F_PesquisaGlobal5->Open(F_PesquisaGlobal5->Query->SQL()->Text(), 1, escolhido, {}, pgWordSearch, 1, 2);
  // The choice goes through Atribui without an early return, so a null one clears the order.
  Atribui(r->FieldByName("ID_CTE_PEDIDO"), escolhido);
}

void TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit(TComponent *) {
  TDataSet *r = Romaneio();
  TField *pedido = r->FieldByName("ID_CTE_PEDIDO");
  // The CT-e order is optional, so an empty field passes without any check.
  if (pedido->IsNull()) return;
  // The join starts from the issuer, so an order whose issuer is not registered as a carrier
  // yields no row and is reported as not registered.
  auto q = ConsultaFaturamento(
      "select cp.situacao, t.sequencial_transportadora, kovra_fis.pkg_cte_pedido.saldo_pedido_cte(cp.id_cte_pedido) saldo "
      "from kovra_fis.cte_pedido cp, kovra_ven.transportadora t where cp.id_emitente = t.id_entidade and "
      "cp.id_cte_pedido = :id_cte_pedido");
  q->ParamByName("id_cte_pedido")->SetAsFloat(pedido->AsFloat());
  q->Open();
  // The focus goes back to the field before the message, so the user ends up where the number has
  // to be corrected.
  auto recusa = [this](const QString &mensagem, TMsgDlgType tipo) {
    FocaSePuder(this, edtPedidoCTe);
    RecusaFaturamento(mensagem, tipo);
  };
  if (q->IsEmpty()) recusa("Atenção! Pedido CT-e não cadastrado.", mtInformation);
  // The checks run from the general to the specific: the order exists, it belongs to this carrier,
  // it is neither closed nor cancelled, and it has something left.
  if (q->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat() != r->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat())
    recusa("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.", mtConfirmation);
  const QString situacao = q->FieldByName("SITUACAO")->AsString();
  if (situacao == "F") recusa("Atenção! O Pedido CT-e informado já está Fechado.", mtConfirmation);
  if (situacao == "C") recusa("Atenção! O Pedido CT-e informado foi Cancelado.", mtConfirmation);
  // A balance of exactly zero is refused too, in line with the search, which lists only balances
  // above zero.
  if (q->FieldByName("SALDO")->AsFloat() <= 0) recusa("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", mtInformation);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(TComponent *) {
  TDataSet *r = Romaneio();
  TField *veiculo = r->FieldByName("CODIGO_VEICULO");
  // An emptied vehicle code clears the description and leaves the crew and the plate as they are.
  if (Trim(DBEdit7->Text()).isEmpty()) {
    Atribui(r->FieldByName("VEICULO_DESCRICAO"), {});
    AtualizaValoresTela();
    return;
  }
  // The vehicle is checked again only when the code differs from the last one accepted, so passing
  // through the field without a change does not rewrite the load capacity. vCodigoVeiculoOld is
  // set after ConfereVeiculo has returned.
  if (veiculo->AsFloat() != vCodigoVeiculoOld) {
    const TVeiculoRomaneio v = ConfereVeiculo(veiculo->AsFloat());
    vCodigoVeiculoOld = veiculo->AsFloat();
    Atribui(r->FieldByName("VEICULO_DESCRICAO"), v.descricao);
    Atribui(r->FieldByName("CAPACIDADE_CARGA"), v.capacidade);
    FocaSePuder(this, DBEdit8);
    DBEdit101Exit(DBEdit7);
  }
  // A driver or deliverer already on screen is kept: the crew registered for the vehicle is a
  // suggestion for when both fields are blank. Returning here also skips the plate below.
  if (!Trim(DBEdit8->Text()).isEmpty() || !Trim(DBEdit9->Text()).isEmpty()) {
    AtualizaValoresTela();
    return;
  }
  const TTripulacaoVeiculo tripulacao = TripulacaoVeiculo(veiculo->AsFloat());
  // Both codes are written even when one is null, so the pair matches what is registered for the
  // vehicle.
  Atribui(r->FieldByName("CODIGO_MOTORISTA"), tripulacao.motorista);
  Atribui(r->FieldByName("CODIGO_ENTREGADOR"), tripulacao.entregador);
  if (tripulacao.motorista.isNull() && tripulacao.entregador.isNull()) {
    for (const char *c : {"MOTORISTA_NOME", "ENTREGADOR_NOME"}) Atribui(r->FieldByName(c), {});
  } else {
    // The fields' own exit handlers fill in the names and check that each person is active, just
    // as if the codes had been typed.
    DBEdit8->OnExit(DBEdit8);
    DBEdit9->OnExit(DBEdit9);
  }
  // A plate already entered is not overwritten, for example one that a weighing supplied. The
  // state is filled only together with a plate from the vehicle, and only if it is blank.
  if (Trim(r->FieldByName("PLACA_VEICULO")->AsString()).isEmpty()) {
    Atribui(r->FieldByName("PLACA_VEICULO"), tripulacao.placa);
    // the plate the vehicle gives comes with the state it is registered in
    if (!tripulacao.placa.isNull() && r->FieldByName("UF_PLACA")->AsString().trimmed().isEmpty())
      Atribui(r->FieldByName("UF_PLACA"), tripulacao.uf);
  }
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::b_veiculoClick(TComponent *) {
  QVariant escolhido;
  // Lists active equipment. The outer joins keep vehicles that have no parameters or no driver,
  // which then appear with an empty driver column.
  F_PesquisaGlobal5->Open(
      "SELECT DISTINCT SUBSTR(KOVRA_FRO.DESCRICAO_EQUIPAMENTO(e.codigo_equipamento),1,30) \"Descrição\",\n"
      "       e.codigo_equipamento \"Código\", REPLACE(E.NUMERO_PLACA,'-',' ') \"Placa\", f.nome \"Motorista\",\n"
      "       DECODE(E.CONDICAO_EQUIPAMENTO,'P','Próprio','Terceiro') \"Transporte\"\n"
      "  FROM KOVRA_FRO.equipamento e, kovra_ven.parametro_equipamento p, kovra_rh.funcionario f\n"
      " WHERE p.codigo_equipamento(+) = e.codigo_equipamento AND f.codigo_funcionario(+) = p.codigo_motorista\n"
      "   AND e.ATIVO_INATIVO = 'A'",
      2, escolhido, {}, pgWordSearch, 3, 1);
  if (escolhido.isNull()) return;
  // DBEdit7Exit is called by hand to bring in the description, capacity, crew and plate, since a
  // write by code fires no exit event.
  Romaneio()->FieldByName("CODIGO_VEICULO")->SetAsFloat(escolhido.toDouble());
  DBEdit7Exit(DBEdit7);
}

void TF_Faturamento_Detalhe_Romaneio::ExitFuncionario(TDBEdit *Edit, const QString &Nome, const QString &Mensagem) {
  // Shared by the driver and both deliverers: Edit gives the code through its bound field, and
  // Nome is the field on the load list that shows the name.
  TDataSet *r = Romaneio();
  TField *codigo = Edit->Field();
  const QVariant nome = codigo->IsNull() ? QVariant()
                                         : RetornaCampo("KOVRA_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO", "", codigo->AsFloat());
  Atribui(r->FieldByName(Nome), nome);
  // An empty code, or one with no employee behind it, ends here with the name cleared. The check
  // on the registration needs an employee.
  if (nome.toString().isEmpty()) return;
  // Whether a person is active is recorded on the entity and not on the employee, hence the second
  // lookup. A null entity is passed on as 0.
  const QVariant entidade = RetornaCampo("KOVRA_RH.FUNCIONARIO", "ID_ENTIDADE", "CODIGO_FUNCIONARIO", "", codigo->AsFloat());
  if (RetornaEntidadeAtiva(entidade.toDouble()) != 1) RecusaFaturamento(Mensagem, mtError);
}

void TF_Faturamento_Detalhe_Romaneio::PesquisaFuncionario(TDBEdit *Edit) {
  const QVariant escolhido = PesquisaPorPalavra("select f.Nome \"Nome\", f.codigo_funcionario \"Código\"\n"
                                                "from KOVRA_RH.funcionario f, kovra_ven.v_entidade e /*PRG#4407*/\n"
                                                "where f.id_entidade = e.id_entidade and f.nome like :wordsearch ");
  if (escolhido.isNull()) return;
  Edit->Field()->SetAsFloat(escolhido.toDouble());
  // Runs whichever exit handler the field was given, so the right name field and message are used
  // without this method knowing the role.
  Edit->OnExit(Edit);
}

void TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick(TComponent *) {
  // The second column, codigo_setor_entrega, is the result and the code the user would type.
  // DBEdit15Exit turns it into the sector's id and description.
  const QVariant escolhido = PesquisaPorPalavra("select descricao \"Descrição\", codigo_setor_entrega \"Código\"\n"
                                                "from KOVRA_VEN.setor_entrega /*PRG #4407*/\n"
                                                "where descricao like :wordsearch ");
  if (escolhido.isNull()) return;
  Romaneio()->FieldByName("CODIGO_SETOR_ENTREGA")->SetAsFloat(escolhido.toDouble());
  DBEdit15Exit(DBEdit15);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(TComponent *) {
  TDataSet *r = Romaneio();
  // Works only on a load list in edit state; in any other state, insert included, neither the
  // description nor the id is touched.
  if (r->State() != dsEdit) return;
  auto q = ConsultaFaturamento("SELECT /*PRG#4407*/ id_setor_entrega, descricao FROM kovra_ven.setor_entrega WHERE "
                               "codigo_setor_entrega = :codigo_setor_entrega");
  q->ParamByName("codigo_setor_entrega")->SetAsFloat(r->FieldByName("CODIGO_SETOR_ENTREGA")->AsFloat());
  q->Open();
  // With no matching sector both fields read as null, and Atribui clears the description and the
  // id. The id therefore does not stay behind from an earlier code.
  Atribui(r->FieldByName("DESCRICAO_SETOR_ENTREGA"), q->FieldByName("DESCRICAO")->Value());
  Atribui(r->FieldByName("ID_SETOR_ENTREGA"), q->FieldByName("ID_SETOR_ENTREGA")->Value());
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::cmbUFExit(TComponent *) {
  // The format of a plate depends on its state, so the mask is chosen again whenever the state
  // field is left.
  Romaneio()->FieldByName("PLACA_VEICULO")->SetEditMask(RetornaMascaraPlaca(Romaneio()->FieldByName("UF_PLACA")->AsString()));
}

// ---- weighing ---------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(TComponent *) {
  FocaSePuder(this, DBEdit13);
  // Offers the company's recent weighings that have a tare above zero and are not cancelled,
  // newest first. The company is bound through Vincula, because the search form takes over a
  // statement with a parameter.
  Vincula("SELECT /*PRG #7918*/ p.placa \"Placa\", p.uf_placa \"UF\", p.id_pesagem \"Pesagem\", p.data_tara \"Data Pesagem Tara\",\n"
          "       p.observacao \"Observação\"\n"
          "  FROM KOVRA_PEC.PESAGEM p, KOVRA_PEC.CATEGORIA_PESAGEM c\n"
          " WHERE c.id_categoria_pesagem = p.id_categoria_pesagem AND p.codigo_empresa = :codigo_empresa\n"
          "   AND NVL(p.tara,0) > 0 AND NVL(p.cancelado,0) = 0\n"
          "   AND p.data_criacao BETWEEN trunc(SYSDATE) - 7 AND trunc(SYSDATE)\n"
          " ORDER BY p.id_pesagem DESC",
          {{"codigo_empresa", Romaneio()->FieldByName("CODIGO_EMPRESA")->AsFloat()}});
  QVariant escolhido;
  // The result is column 3, the weighing's id; the plate comes first in the list because that is
  // what the user recognises.
  F_PesquisaGlobal5->Open(F_PesquisaGlobal5->Query->SQL()->Text(), 3, escolhido, {}, pgWordSearch, 3, 1);
  if (escolhido.isNull()) return;
  Romaneio()->FieldByName("ID_PESAGEM")->SetAsFloat(escolhido.toDouble());
  DBEdit13Exit(DBEdit13);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(TComponent *) {
  TDataSet *r = Romaneio();
  TField *pesagem = r->FieldByName("ID_PESAGEM");
  // Without a weighing the plate and the state are typed by hand, so both fields are unlocked
  // again.
  if (pesagem->IsNull()) {
    DBEdit1->SetEnabled(true);
    cmbUF->SetEnabled(true);
    return;
  }
  QString mensagem;
  // The reason for a refusal comes back in mensagem; an empty text means the weighing may be used.
  // The load list's own number is passed along with the weighing's.
  ValidaPesagemRomaneio(mensagem, pesagem->AsFloat(), r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  if (!mensagem.isEmpty()) {
    FocaSePuder(this, DBEdit13);
    RecusaFaturamento(mensagem);
  }
  const QString naoCancelada = " nvl(cancelado,0)  = 0 ";
  // The plate is taken from the weighing and replaces the one on the load list. Cancelled
  // weighings are filtered out, so for them the lookup finds nothing and the null plate below is
  // taken as "not found".
  Atribui(r->FieldByName("PLACA_VEICULO"), RetornaCampo("KOVRA_PEC.PESAGEM", "PLACA", "ID_PESAGEM", naoCancelada, pesagem->AsFloat()));
  if (r->FieldByName("PLACA_VEICULO")->IsNull())
    RecusaFaturamento("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!");
  Atribui(r->FieldByName("UF_PLACA"), RetornaCampo("KOVRA_PEC.PESAGEM", "UF_PLACA", "ID_PESAGEM", naoCancelada, pesagem->AsFloat()));
  // From here on the plate is the weighed vehicle's and cannot be edited. The state stays open
  // only when the weighing did not record one, so that the user can supply it.
  DBEdit1->SetEnabled(false);
  cmbUF->SetEnabled(r->FieldByName("UF_PLACA")->IsNull());
}

// ---- "Transporte": manifest data ---------------------------------------------------

QString TF_Faturamento_Detalhe_Romaneio::RetornaNCMProduto(const QString &CodigoProduto) {
  // Two steps: from the product to its fiscal classification, and from there to the NCM code. A
  // missing product or classification turns into 0 and gives an empty text, which callers show as
  // "-".
  const double classificacao =
      RetornaCampo("KOVRA_VEN.PRODUTO", "ID_CLASSIFICACAO_FISCAL", "CODIGO_PRODUTO", "", CodigoProduto).toDouble();
  if (classificacao <= 0) return {};
  return RetornaCampo("KOVRA_FIS.CLASSIFICACAO_FISCAL", "CODIGO_NCM", "ID_CLASSIFICACAO_FISCAL", "", classificacao).toString();
}

QString TF_Faturamento_Detalhe_Romaneio::RetornaGTINProduto(const QString &CodigoProduto, double CodigoEmpresa) {
  // COALESCE takes the first source that has a code: the material's own bar code, then a product
  // EAN within an approved range, then the material's EAN. The range limits are the contract
  // followed by a zero-padded number: PADRAO 13 with a 9-digit contract leaves 4 digits, so a
  // range of 1 to 500 runs from contract plus 0001 to contract plus 0500. Comparing as text works
  // because both sides have the same length. MIN keeps each EAN subquery to one row.
  auto q = ConsultaFaturamento(
      "SELECT /*DB# 9944*/ COALESCE(\n"
      "  (SELECT M.CODIGO_BARRA FROM KOVRA_VEN.PRODUTO P, KOVRA_MAT.MATERIAL M\n"
      "    WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND M.TIPO_MATERIAL = 'M'\n"
      "      AND M.PADRAO_CODIGO_BARRA <> 'UI'),\n"
      "  (SELECT MIN(TRIM(PE.CODIGO_EAN)) FROM KOVRA_VEN.PRODUTO_EAN PE, KOVRA_VEN.PRODUTO P\n"
      "    WHERE P.SEQUENCIAL_PRODUTO = PE.SEQUENCIAL_PRODUTO AND PE.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "      AND NVL(PE.PADRAO,'-') <> 'UI' AND PE.NATUREZA = 'P'\n"
      "      AND P.CODIGO_PRODUTO = :CODIGO_NUMERICO\n"
      "      AND EXISTS (SELECT 1 FROM KOVRA_MAT.EAN_HOMOLOGADO H\n"
      "                   WHERE H.PADRAO - LENGTH(H.CONTRATO) BETWEEN 1 AND 6\n"
      "                     AND LENGTH(TRIM(PE.CODIGO_EAN)) = LENGTH(H.CONTRATO || LPAD(TO_CHAR(H.FAIXA_PRODUTO_INICIAL), CAST(H.PADRAO - LENGTH(H.CONTRATO) AS INTEGER), '0'))\n"
      "                     AND TRIM(PE.CODIGO_EAN) BETWEEN H.CONTRATO || LPAD(TO_CHAR(H.FAIXA_PRODUTO_INICIAL), CAST(H.PADRAO - LENGTH(H.CONTRATO) AS INTEGER), '0')\n"
      "                         AND H.CONTRATO || LPAD(TO_CHAR(H.FAIXA_PRODUTO_FINAL), CAST(H.PADRAO - LENGTH(H.CONTRATO) AS INTEGER), '0'))),\n"
      "  (SELECT MIN(TRIM(PE.CODIGO_EAN)) FROM KOVRA_VEN.PRODUTO_EAN PE, KOVRA_VEN.PRODUTO P\n"
      "    WHERE P.SEQUENCIAL_PRODUTO = PE.SEQUENCIAL_PRODUTO AND PE.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "      AND NVL(PE.PADRAO,'-') <> 'UI' AND PE.NATUREZA = 'M' AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)) EAN\n"
      "  FROM DUAL");
  q->ParamByName("CODIGO_PRODUTO")->SetAsString(CodigoProduto);
  // The second source compares the product code with its digits alone; the other two use the code
  // as given.
  q->ParamByName("CODIGO_NUMERICO")->SetAsString(SomenteNumeros(CodigoProduto));
  q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  // Selecting from DUAL yields one row even when no source has a code; EAN is then null and the
  // method returns an empty text.
  q->Open();
  return q->FieldByName("EAN")->AsString();
}

// Set-up of the page, when the carrier shows it: cargo types, the product's labels,
// the defaults, and the page in front.
void TF_Faturamento_Detalhe_Romaneio::ExibeTransporte() {
  // Nothing is loaded for a carrier without the page, so DBEdit2Exit or an equivalent step has to
  // settle the tab's visibility first.
  if (!tbsTransporte->TabVisible()) return;
  ReabreDataSet(Q_TipoCarga);
  const QString produto = Romaneio()->FieldByName("CODIGO_PRODUTO")->AsString();
  // With no product yet the labels are left alone. If PreencheDadosTransporte then supplies the
  // default product, it fills them through DBEProdPredominanteExit.
  if (!produto.isEmpty()) {
    const QString ncm = RetornaNCMProduto(produto);
    LBL_NCM->SetCaption(ncm.isEmpty() ? "-" : ncm);
    LBL_GTIN->SetCaption(RetornaGTINProduto(produto, F_Faturamento->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat()));
  }
  PreencheDadosTransporte();
  PageControl1->SetActivePage(tbsTransporte);
}

void TF_Faturamento_Detalhe_Romaneio::PreencheDadosTransporte() {
  // Fills the page from the invoicing parameters, touching only fields that are blank, so it can
  // run again after each change of carrier without overwriting what the user chose.
  TDataSet *r = Romaneio();
  TDataSet *p = F_Faturamento->Q_Parametros;
  // Null, empty and only spaces all count as blank.
  auto vazio = [r](const char *campo) { return Trim(r->FieldByName(campo)->AsString()).isEmpty(); };
  if (!Trim(p->FieldByName("TIPO_CARGA")->AsString()).isEmpty() && vazio("TIPO_CARGA")) {
    if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
    r->FieldByName("TIPO_CARGA")->SetAsString(p->FieldByName("TIPO_CARGA")->AsString());
  }
  if (!p->FieldByName("SEQ_PRODUTO_PREDOMINANTE")->IsNull() && vazio("CODIGO_PRODUTO")) {
    // The parameter holds the product's sequential number while the screen works with its code, so
    // the code is looked up. Both are written before the exit handler runs, which then derives the
    // description and the labels from the code.
    const double produto = p->FieldByName("SEQ_PRODUTO_PREDOMINANTE")->AsFloat();
    r->FieldByName("CODIGO_PRODUTO")
        ->SetAsString(RetornaCampo("KOVRA_VEN.PRODUTO", "CODIGO_PRODUTO", "SEQUENCIAL_PRODUTO", "", produto).toString());
    r->FieldByName("SQ_PRODUTO_PREDOMINANTE")->SetAsFloat(produto);
    DBEProdPredominanteExit(DBEProdPredominante);
  }
  // The postal codes are filled only when the parameter asks for it; the cargo type and product
  // above do not depend on it.
  if (p->FieldByName("PREENCHER_CEP_AUTOMATICAMENTE")->AsInteger() != 1) return;
  if (!vazio("PRODUTO_PREDOMINANTE_CEP") && vazio("CEP_INICIAL"))
    r->FieldByName("CEP_INICIAL")->SetAsString(r->FieldByName("PRODUTO_PREDOMINANTE_CEP")->AsString());
  if (vazio("CEP_FINAL")) {
    // The destination is the postal code of the client whose order has the lowest
    // ordem_carregamento: with 3, 1 and 2 on the load list, the client of order 1 is used. The
    // sort sits in an inner SELECT because Oracle assigns ROWNUM before sorting, so the limit has
    // to be applied outside it.
    auto q = ConsultaFaturamento("select * from (select c.cep, p.ordem_carregamento from kovra_ven.pedido p inner join "
                                 "kovra_fin.cliente c on (p.codigo_cliente = c.codigo_cliente) where p.sequencial_romaneio = "
                                 ":sequencial_romaneio order by p.ordem_carregamento asc) where rownum = 1");
    q->ParamByName("sequencial_romaneio")->SetAsFloat(r->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    q->Open();
    if (!q->IsEmpty()) Atribui(r->FieldByName("CEP_FINAL"), q->FieldByName("CEP")->Value());
  }
}

void TF_Faturamento_Detalhe_Romaneio::B_ProdPredominanteClick(TComponent *) {
  QVariant escolhido;
  // Here the code is column 1, so that is the result column, unlike the searches that show the
  // description first.
  F_PesquisaGlobal5->Open("SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_VEN.PRODUTO", 1, escolhido, {},
                          pgWordSearch, 1, 2);
  if (escolhido.isNull()) return;
  TDataSet *r = Romaneio();
  r->FieldByName("CODIGO_PRODUTO")->SetAsString(escolhido.toString());
  r->FieldByName("SQ_PRODUTO_PREDOMINANTE")
      ->SetValue(RetornaCampo("KOVRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "", escolhido));
  DBEProdPredominanteExit(DBEProdPredominante);
}

void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(TComponent *) {
  TDataSet *r = Romaneio();
  TField *codigo = r->FieldByName("CODIGO_PRODUTO");
  // An empty product is accepted, and the description and labels are not touched.
  if (codigo->IsNull()) return;
  const QVariant descricao = RetornaCampo("KOVRA_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", "", codigo->AsString());
  // An unknown code is wiped together with the description and the labels before the refusal, so
  // the load list does not keep a product that does not exist.
  if (descricao.isNull()) {
    codigo->Clear();
    Atribui(r->FieldByName("DESC_PRODUTO"), {});
    LBL_NCM->SetCaption("-");
    LBL_GTIN->SetCaption("");
    FocaSePuder(this, DBEProdPredominante);
    RecusaFaturamento("Produto não encontrado. Por favor, verifique!", mtError);
  }
  Atribui(r->FieldByName("DESC_PRODUTO"), descricao);
  // Keeps the sequential number in step with the typed code; without this it would still point to
  // the product chosen before.
  Atribui(r->FieldByName("SQ_PRODUTO_PREDOMINANTE"),
          RetornaCampo("KOVRA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "", codigo->AsString()));
  // The labels hold no data of their own, so they are worked out again each time the product is
  // confirmed.
  const QString ncm = RetornaNCMProduto(codigo->AsString());
  LBL_NCM->SetCaption(ncm.isEmpty() ? "-" : ncm);
  LBL_GTIN->SetCaption(RetornaGTINProduto(codigo->AsString(), F_Faturamento->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat()));
}

void TF_Faturamento_Detalhe_Romaneio::PesquisaCEP(TDBEdit *Edit) {
  QVariant escolhido;
  F_PesquisaGlobal5->Open("SELECT CEP \"CEP\", LOGRADOURO \"Logradouro\" FROM KOVRA_FIN.CEP", 1, escolhido, {}, pgWordSearch,
                          1, 1);
  if (escolhido.isNull()) return;
  // The chosen code goes into whichever of the two fields asked for it, and then through the same
  // check as a typed one.
  Edit->Field()->SetAsString(escolhido.toString());
  ExitCEP(Edit);
}

void TF_Faturamento_Detalhe_Romaneio::ExitCEP(TDBEdit *Edit) {
  TField *cep = Edit->Field();
  if (cep->IsNull()) return;
  // Looks the postal code up by itself, which amounts to asking whether it exists. An empty field
  // passes; an unknown code is cleared and the focus returns to the field.
  if (!RetornaCampo("KOVRA_FIN.CEP", "CEP", "CEP", "", cep->AsString()).isNull()) return;
  cep->Clear();
  FocaSePuder(this, Edit);
  RecusaFaturamento("CEP Inexistente. Por Favor, verifique!", mtError);
}

// ---- toll vouchers -----------------------------------------------------------------

namespace {
// A detail dialog of the load-list detail over one of its lists: created, run, the
// list read again from the table, and freed, whatever happens.
template <class Dialogo>
void EditaDetalhe(TF_Faturamento_Detalhe_Romaneio *dono, TQuery *lista, const std::function<void(Dialogo &)> &passo) {
  // The order of the two locals matters, as they are destroyed in reverse: the list is reopened
  // first, while the dialog still exists, and the dialog is freed afterwards. Being a destructor,
  // the reopening also happens when passo throws.
  auto dialogo = std::make_unique<Dialogo>(dono);
  struct Reabre {
    TQuery *q;
    ~Reabre() { ReabreDataSet(q); }
  } reabre{lista};
  passo(*dialogo);
}

// The load list stored first, so that the row added under it has its load list.
void GravaRomaneio(TF_Faturamento_Detalhe_Romaneio *f) {
  TDataSet *r = f->MainTable;
  // A load list that is only being viewed has nothing to store and is not put into edit.
  if (r->State() != dsEdit && r->State() != dsInsert) return;
  // Saving ends the edit, so the row is put back into edit state and the user can go on changing
  // the load list after the dialog.
  f->Grava();
  r->Edit();
}
}  // namespace

void TF_Faturamento_Detalhe_Romaneio::btnInserirValePedagioClick(TComponent *) {
  if (!btnInserirValePedagio->Enabled()) return;
  // The voucher's AfterInsert copies the load list number, so the load list is stored before the
  // dialog creates the row.
  GravaRomaneio(this);
  EditaDetalhe<TF_Faturamento_Detalhe_RomaneioValePedagio>(
      this, Q_CteValePedagio, [this](auto &d) { d.NovoRegistro(Q_CteValePedagio); });
}

void TF_Faturamento_Detalhe_Romaneio::btnAlterarValePedagioClick(TComponent *) {
  // The grid's double click comes here too, even with the button disabled or the list empty, so
  // both are tested.
  if (!btnAlterarValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  EditaDetalhe<TF_Faturamento_Detalhe_RomaneioValePedagio>(
      this, Q_CteValePedagio, [this](auto &d) { d.AlteraRegistro(Q_CteValePedagio); });
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluirValePedagioClick(TComponent *) {
  // The same two conditions as for a change: an enabled button and a current row to act on.
  if (!btnExcluirValePedagio->Enabled() || Q_CteValePedagio->IsEmpty()) return;
  EditaDetalhe<TF_Faturamento_Detalhe_RomaneioValePedagio>(
      this, Q_CteValePedagio, [this](auto &d) { d.ExcluiRegistro(Q_CteValePedagio, true, 0); });
}

// ---- freight payment ---------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick(TComponent *) {
  if (!B_AddPagFrete->Enabled()) return;
  // The payment refers to the load list as a voucher does, so the load list is stored first here
  // too.
  GravaRomaneio(this);
  EditaDetalhe<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(
      this, Q_PagamentoFrete, [this](auto &d) { d.NovoRegistro(Q_PagamentoFrete); });
}

void TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick(TComponent *) {
  // An empty list needs no test of its own: AfterOpen disables this button when there are no
  // payments, which also covers the double click.
  if (!B_ModPagFrete->Enabled()) return;
  EditaDetalhe<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(
      this, Q_PagamentoFrete, [this](auto &d) { d.AlteraRegistro(Q_PagamentoFrete); });
}

void TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick(TComponent *) {
  // AfterOpen disables this one together with the button for changes, so an enabled button means
  // there is a payment to delete.
  if (!B_ExcluiPagFrete->Enabled()) return;
  EditaDetalhe<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(
      this, Q_PagamentoFrete, [this](auto &d) { d.ExcluiRegistro(Q_PagamentoFrete, true, 0); });
}

void TF_Faturamento_Detalhe_Romaneio::ExcluiDetalhesPagamentoFrete(double IdPagamentoFrete) {
  // Called from BeforeDelete of Q_PagamentoFrete. The statements run straight against the tables
  // and not through the cached updates. A payment with no rows in either table simply deletes
  // nothing.
  for (const char *tabela : {"KOVRA_FIS.ROM_COMPONENTES_PAG_FRETE", "KOVRA_FIS.ROMANEIO_PAGAMENTO_PRAZO"}) {
    // A table name cannot be a bound parameter, so it is put into the text from the fixed list
    // above, while the id is bound.
    auto q = ConsultaFaturamento(QString("DELETE FROM %1 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID").arg(tabela));
    q->ParamByName("ID")->SetAsFloat(IdPagamentoFrete);
    q->ExecSQL();
  }
}

// ---- batch formation ---------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::ConfiguraRemessaFormacaoLote() {
  // One order is enough to show the page: MAX over categories flagged 0, 1 and 0 gives 1. A load
  // list without orders yields null, which reads as 0 and hides the tab.
  auto q = ConsultaFaturamento("SELECT MAX(NVL(C.VENDA_EXPORTACAO_LOTE,0)) LOTE FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.CATEGORIA_PEDIDO C\n"
                               " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                               "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio()->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  q->Open();
  tabRemessaFormacaoLote->SetTabVisible(q->FieldByName("LOTE")->AsInteger() == 1);
  if (!tabRemessaFormacaoLote->TabVisible()) return;
  // The rows are read before grouping, because FullExpand opens the groups that exist at that
  // moment.
  ReabreDataSet(Q_ItemPedidoExportacao);
  AgrupaRemessaFormacaoLote();
  PageControl1->SetActivePage(tabRemessaFormacaoLote);
}

// The page's grid grouped by order, then by note, every group open.
void TF_Faturamento_Detalhe_Romaneio::AgrupaRemessaFormacaoLote() {
  // The order of the two levels makes the notes appear inside their order. It can be called again
  // after the rows change, since it sets the same levels and expands the groups once more.
  auto *v = grdRemessaFormacaoDBTableView1;
  v->SetGroupByBox(false);
  colRemessaPedido->SetGroupIndex(0);
  colRemessaNota->SetGroupIndex(1);
  v->FullExpand();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluirRemessaFormacaoLoteClick(TComponent *) {
  if (Q_ItemPedidoExportacao->IsEmpty()) return;
  // Any answer other than yes leaves the tie in place.
  if (MessageDlg("Deseja excluir o registro?", mtConfirmation, mbYesNo) != mrYes) return;
  // Delete only marks the row in the cache. ApplyUpdates runs the DELETE statement by the row's
  // old key, and CommitUpdates then clears the cache so that it is not sent again.
  Q_ItemPedidoExportacao->Delete();
  Q_ItemPedidoExportacao->ApplyUpdates();
  Q_ItemPedidoExportacao->CommitUpdates();
  AgrupaRemessaFormacaoLote();
}

void TF_Faturamento_Detalhe_Romaneio::btnInserirRemessaFormacaoLoteClick(TComponent *) {
  // Declared before the window, so it is destroyed after it: the window is freed first, then the
  // list is read again and its groups opened. This happens however the method ends, even if the
  // window was closed without adding anything.
  struct Reabre {
    TF_Faturamento_Detalhe_Romaneio *f;
    ~Reabre() {
      ReabreDataSet(f->Q_ItemPedidoExportacao);
      f->grdRemessaFormacaoDBTableView1->FullExpand();
    }
  } reabre{this};
  auto form = std::make_unique<TF_FaturamentoRemessaFormacaoLote>(this);
  // The window learns its load list through this field, so it has to be set before ShowModal.
  form->FSequencialRomaneio = F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  form->ShowModal();
}
