// The item screen's expedition and export: the sales quota of the product, the boxes and
// pallets reserved for the item, its expedition criteria, sales order and destination
// market, and the incoming notes an indirect export ties to it.
#include "OwnTransaction.h"
#include "U_DigitacaoPedidoDetalheProduto.h"

#include "C_FormKit.h"
#include "C_PesquisaGlobal5.h"
#include "U_DigitacaoPedido.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "U_DigitacaoPedidoDetalheReservaPallet.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>
#include <memory>

namespace {

// Handles the shipping side of an order item: quota, reservations, criteria, sales order,
// destination and indirect-export notes. CriaConsultasExpedicao creates the queries and hooks
// rules to their events; CriaCriterioExpedicao and CriaExportacao bind controls to those sources,
// so the queries must come first. Reservations, criteria and export rows refer to the item by its
// key, so the handlers that add or change them store the item through GravaItemEmEdicao before
// opening a dialog. The criterion limit in BeforePost relies on situacao_alteracao, peso_anterior
// and quantidade_pedido, which the button handlers set just before.
TDataSource *Fonte(TComponent *dono, const QString &nome, TDataSet *dados) {
  auto *f = new TDataSource(dono);
  f->SetName(nome);
  f->SetDataSet(dados);
  return f;
}

// The statements that write the query's cached rows, as its update object.
TUpdateSQL *Atualizacao(TComponent *dono, const QString &nome, TQuery *q, const QString &insere, const QString &altera,
                        const QString &exclui) {
  // Switches the query to cached updates, so a Post stays in memory until the updates are applied
  // through these three statements. A parameter named with the prefix OLD_ takes the value its
  // field had before the change, which is how the WHERE clauses find the stored row.
  auto *u = new TUpdateSQL(dono);
  u->SetName(nome);
  u->InsertSQL()->SetText(insere);
  u->ModifySQL()->SetText(altera);
  u->DeleteSQL()->SetText(exclui);
  q->SetCachedUpdates(true);
  q->SetUpdateObject(u);
  return u;
}

TSpeedButton *Botao(TForm *f, TWinControl *pai, const QString &nome, const QString &titulo, const QString &dica, int x,
                    int y, int w = 90) {
  auto *b = CreateControl<TSpeedButton>(f, pai, nome);
  b->SetCaption(titulo);
  b->SetHint(dica);
  b->SetShowHint(true);
  b->SetBounds(x, y, w, 24);
  return b;
}

}  // namespace

// ---- queries ---------------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::CriaConsultasExpedicao() {
  // The quota comes from a package function through DUAL, and the product's net weight turns it
  // into weight: 20 available at 15.5 each give 310. A product without a net weight gives 0, and a
  // missing weight unit falls back to the unit of measure.
  Q_Disponibilidade = ConsultaNomeada(
      this, "Q_Disponibilidade",
      "SELECT D.DISPONIVEL, D.DISPONIVEL * NVL(P.PESO_LIQUIDO, 0) DISPONIVEL_PESO,"
      " NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA\n"
      "  FROM KOVRA_VEN.PRODUTO P, (SELECT KOVRA_VEN.PKG_DISPONIBILIDADE_PRODUTO.ESTOQUE_DISPONIVEL_COTA(:P_CODIGO_EMPRESA,"
      " :P_SEQUENCIAL_PRODUTO, :P_SEQUENCIAL_REGIAO_VENDA, :P_SEQUENCIAL_SETOR_VENDA, :P_DATA, :P_ID_CAMPANHA_FIFO)"
      " DISPONIVEL FROM DUAL) D\n"
      " WHERE P.SEQUENCIAL_PRODUTO = :P_SEQUENCIAL_PRODUTO");
  DS_Disponibilidade = Fonte(this, "DS_Disponibilidade", Q_Disponibilidade);
  // AUTOMATICO is selected but absent from the insert and update statements below: this screen
  // reads it, to refuse changes to such rows, and does not write it.
  Q_CriterioExpedicao = ConsultaNomeada(
      this, "Q_CriterioExpedicao",
      "SELECT ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL, QUANTIDADE, USUARIO_CRIACAO,"
      " AUTOMATICO, NUMERO_LOTE, CRITERIO\n  FROM KOVRA_VEN.CRITERIO_EXPEDICAO"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO ORDER BY ID_CRITERIO_EXPEDICAO");
  UpdQ_CriterioExpedicao = Atualizacao(
      this, "UpdQ_CriterioExpedicao", Q_CriterioExpedicao,
      "INSERT INTO KOVRA_VEN.CRITERIO_EXPEDICAO (ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL, DATA_FINAL,"
      " QUANTIDADE, USUARIO_CRIACAO, NUMERO_LOTE, CRITERIO) VALUES (:ID_CRITERIO_EXPEDICAO, :SEQUENCIAL_ITEM_PEDIDO,"
      " :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO, :NUMERO_LOTE, :CRITERIO)",
      "UPDATE KOVRA_VEN.CRITERIO_EXPEDICAO SET ID_CRITERIO_EXPEDICAO = :ID_CRITERIO_EXPEDICAO, SEQUENCIAL_ITEM_PEDIDO ="
      " :SEQUENCIAL_ITEM_PEDIDO, DATA_INICIAL = :DATA_INICIAL, DATA_FINAL = :DATA_FINAL, QUANTIDADE = :QUANTIDADE,"
      " USUARIO_CRIACAO = :USUARIO_CRIACAO, NUMERO_LOTE = :NUMERO_LOTE, CRITERIO = :CRITERIO"
      " WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO",
      "DELETE FROM KOVRA_VEN.CRITERIO_EXPEDICAO WHERE ID_CRITERIO_EXPEDICAO = :OLD_ID_CRITERIO_EXPEDICAO");
  DS_CriterioExpedicao = Fonte(this, "DS_CriterioExpedicao", Q_CriterioExpedicao);
  // the item's quantity in units, times its components for a composed product
  Q_Peso = ConsultaNomeada(
      this, "Q_Peso",
      "SELECT NVL((SELECT SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, 0) * C.QUANTIDADE) FROM KOVRA_VEN.COMPOSICAO C"
      " WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, 0)) QUANTIDADE\n"
      "  FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO");
  // The outer joins keep a row whose note or supplier is not found, with blank descriptions.
  // QUANTIDADE adds up the note's lines of the material: two lines of 300 and 200 show 500 as
  // bought.
  Q_ItemPedidoExportacao = ConsultaNomeada(
      this, "Q_ItemPedidoExportacao",
      "SELECT E.ID_ITEM_PEDIDO_EXPORTACAO, E.SEQUENCIAL_ITEM_PEDIDO, E.SEQUENCIAL_NOTA_ENTRADA, E.CODIGO_MATERIAL,"
      " E.QUANTIDADE_EXPORTADA, E.NUMERO_RE, T.NOTA_ENTRADA, T.ESPECIE, T.SERIE, T.DATA_ENTRADA,"
      " F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR,\n"
      "       (SELECT SUM(I.QUANTIDADE) FROM KOVRA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA ="
      " E.SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = E.CODIGO_MATERIAL) QUANTIDADE\n"
      "  FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO E\n"
      "  LEFT JOIN KOVRA_MAT.NOTA_ENTRADA T ON T.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA\n"
      "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
      " WHERE E.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO ORDER BY E.ID_ITEM_PEDIDO_EXPORTACAO");
  UpdQ_ItemPedidoExportacao = Atualizacao(
      this, "UpdQ_ItemPedidoExportacao", Q_ItemPedidoExportacao,
      "INSERT INTO KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
      " SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA, NUMERO_RE) VALUES (:ID_ITEM_PEDIDO_EXPORTACAO,"
      " :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :SEQUENCIAL_ITEM_PEDIDO, :QUANTIDADE_EXPORTADA, :NUMERO_RE)",
      "UPDATE KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL ="
      " :CODIGO_MATERIAL, SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA,"
      " NUMERO_RE = :NUMERO_RE WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO",
      "DELETE FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO");
  DS_ItemPedidoExportacao = Fonte(this, "DS_ItemPedidoExportacao", Q_ItemPedidoExportacao);
  // A box on a pallet is listed at the pallet's address; its own address is used only when the
  // pallet has none or there is no pallet. The outer joins keep a reservation in the list even
  // without an address.
  Q_ReservaCaixa = ConsultaNomeada(
      this, "Q_ReservaCaixa",
      "SELECT R.ID_ITEM_RESERVA_CAIXA, R.ID_LOTE_ENTRADA, LE.ID_PALLET, C.DESCRICAO CAMARA_DESCRICAO,"
      " E.DESCRICAO ENDERECO_DESCRICAO\n  FROM KOVRA_VEN.ITEM_RESERVA_CAIXA R\n"
      "  LEFT JOIN KOVRA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA\n"
      "  LEFT JOIN KOVRA_PCP.PALLET PA ON PA.ID_PALLET = LE.ID_PALLET\n"
      "  LEFT JOIN KOVRA_MAT.ENDERECO_ALMOXARIFADO E"
      " ON E.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, LE.ID_ENDERECO_ALMOXARIFADO)\n"
      "  LEFT JOIN KOVRA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
      " WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO ORDER BY R.ID_ITEM_RESERVA_CAIXA");
  DS_ReservaCaixa = Fonte(this, "DS_ReservaCaixa", Q_ReservaCaixa);
  // QUANTIDADE looks only at the item's product on that pallet. Lots of 10, 12 and 8 give 30 when
  // the product's FORMA_MOVIMENTACAO is 'L' and 3 otherwise, one per lot. QUANTIDADE_RESERVADA is
  // the part held for this item.
  Q_ReservaPallet = ConsultaNomeada(
      this, "Q_ReservaPallet",
      "SELECT R.ID_ITEM_RESERVA_PALLET, R.ID_PALLET, C.DESCRICAO CAMARA_DESCRICAO, E.DESCRICAO ENDERECO_DESCRICAO,"
      " R.QUANTIDADE_RESERVADA,\n"
      "       (SELECT NVL(SUM(DECODE(PR.FORMA_MOVIMENTACAO, 'L', LE.QUANTIDADE, 1)), 0) FROM KOVRA_PCP.LOTE_ENTRADA LE"
      " JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO WHERE LE.ID_PALLET = R.ID_PALLET"
      " AND LE.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO) QUANTIDADE\n"
      "  FROM KOVRA_VEN.ITEM_RESERVA_PALLET R\n"
      "  JOIN KOVRA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO\n"
      "  LEFT JOIN KOVRA_PCP.PALLET PA ON PA.ID_PALLET = R.ID_PALLET\n"
      "  LEFT JOIN KOVRA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = PA.ID_ENDERECO_ALMOXARIFADO\n"
      "  LEFT JOIN KOVRA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
      " WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO ORDER BY R.ID_ITEM_RESERVA_PALLET");
  DS_ReservaPallet = Fonte(this, "DS_ReservaPallet", Q_ReservaPallet);
  // Pallets count by their reserved quantity and boxes by one each: pallets of 40 and 25 plus 3
  // boxes give 68. Without NVL an item with no pallets would have a null sum, and the whole total
  // would be null.
  Q_Reserva = ConsultaNomeada(
      this, "Q_Reserva",
      "SELECT NVL((SELECT SUM(QUANTIDADE_RESERVADA) FROM KOVRA_VEN.ITEM_RESERVA_PALLET WHERE SEQUENCIAL_ITEM_PEDIDO ="
      " :SEQUENCIAL_ITEM_PEDIDO), 0) + (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_RESERVA_CAIXA WHERE SEQUENCIAL_ITEM_PEDIDO ="
      " :SEQUENCIAL_ITEM_PEDIDO) TOTAL_RESERVA FROM DUAL");

  // The key is drawn from the sequence as soon as the row exists, and the item's key is copied
  // from the item dataset, which is why the item is stored before a criterion is added.
  Q_CriterioExpedicao->AfterInsert = [this](TDataSet *) {
    Q_CriterioExpedicao->FieldByName("ID_CRITERIO_EXPEDICAO")
        ->SetAsFloat(RetornaProximoSequencial("Kovra_Ven.SQ_Criterio_Expedicao"));
    Q_CriterioExpedicao->FieldByName("SEQUENCIAL_ITEM_PEDIDO")
        ->SetAsFloat(Item()->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
  };
  // The last gate before a criterion enters the cache: it stamps the user, keeps only the fields
  // of the chosen kind, writes the letter of that kind and, for items in units, enforces the
  // quantity limit. An Abort here stops the post.
  Q_CriterioExpedicao->BeforePost = [this](TDataSet *) {
    TQuery *c = Q_CriterioExpedicao;
    c->FieldByName("USUARIO_CRIACAO")->SetAsString(RetornaUsuario());
    // the dates are those of the dialog's edits, bound to the row
    if (RBDataProducao->Checked() || RbDataValidade->Checked()) {
      // A date criterion carries no lot and a lot criterion carries no dates; the other branch
      // also removes the dates that the dialog's FormShow puts into a new row.
      c->FieldByName("NUMERO_LOTE")->Clear();
    } else {
      c->FieldByName("DATA_INICIAL")->Clear();
      c->FieldByName("DATA_FINAL")->Clear();
    }
    // AtualizaCriterioSelecionado reads this letter back to mark the buttons. With neither button
    // marked the row is a lot criterion, 'L'.
    c->FieldByName("CRITERIO")->SetAsString(RBDataProducao->Checked() ? "P" : RbDataValidade->Checked() ? "V" : "L");
    // Items not measured in 'U' have no limit here. Q_Peso gives 0 for them, so without this
    // return a new criterion with any positive quantity would be refused.
    if (Item()->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() != "U") return;
    // The sum is read from the table, so it includes the stored quantity of a row being changed
    // and nothing of a row being added.
    auto salvos = NovaConsulta(
        "SELECT NVL(SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN C.QUANTIDADE END), 0) TOTAL"
        " FROM KOVRA_VEN.CRITERIO_EXPEDICAO C JOIN KOVRA_VEN.ITEM_PEDIDO I"
        " ON I.SEQUENCIAL_ITEM_PEDIDO = C.SEQUENCIAL_ITEM_PEDIDO WHERE C.SEQUENCIAL_ITEM_PEDIDO = :ITEM");
    salvos->ParamByName("ITEM")->SetAsFloat(Item()->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
    salvos->Open();
    const double s = salvos->FieldByName("TOTAL")->AsFloat(), q = c->FieldByName("QUANTIDADE")->AsFloat();
    // A change first takes its old quantity out: with 60 stored, 20 of them in this row, and 50
    // typed, the total is 60 - 20 + 50 = 90. As a new row the same 50 gives 110. Against an order
    // quantity of 100 the first passes and the second is refused; a total of exactly 100 passes.
    const double total = situacao_alteracao == 1 ? s - peso_anterior + q : s + q;
    if (total > quantidade_pedido) {
      MessageDlg("Quantidade do critério(" + FloatToStr(total) + ") deve ser menor ou igual a quantidade do Pedido(" +
                     FloatToStr(quantidade_pedido) + ")!!\r\r" +
                     "Obs: Aqui é considerado a quantidade da composição do produto.",
                 mtWarning, {mbOK});
      Abort();
    }
  };
  // After a post the query has a row, so the kind buttons are locked; deleting the last row frees
  // them again. This keeps further criteria of the item in the kind already chosen.
  Q_CriterioExpedicao->AfterPost = [this](TDataSet *) { AtualizaCriterioSelecionado(); };
  Q_CriterioExpedicao->AfterDelete = [this](TDataSet *) { AtualizaCriterioSelecionado(); };

  // The material is looked up from the product code because export rows and the notes' items are
  // matched by CODIGO_MATERIAL; the dialog has no edit for it.
  Q_ItemPedidoExportacao->AfterInsert = [this](TDataSet *) {
    TQuery *e = Q_ItemPedidoExportacao;
    e->FieldByName("ID_ITEM_PEDIDO_EXPORTACAO")->SetAsFloat(RetornaProximoSequencial("kovra_Ven.sq_item_pedido_exportacao"));
    e->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(Item()->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
    e->FieldByName("CODIGO_MATERIAL")
        ->SetValue(RetornaCampo("kovra_ven.produto", "codigo_material", "codigo_produto", {},
                                Item()->FieldByName("CODIGO_PRODUTO")->AsString()));
  };
  Q_ItemPedidoExportacao->BeforePost = [this](TDataSet *) {
    TQuery *e = Q_ItemPedidoExportacao;
    // Shows the refusal, returns the focus to the field concerned and aborts the post. Abort
    // leaves by exception, so the second check is not reached after a first refusal.
    const auto recusa = [this](const QString &texto, TDBEdit *foco) {
      MessageDlg(texto, mtError, {mbOK});
      if (Exportacao && foco->CanFocus()) Exportacao->SetActiveControl(foco);
      Abort();
    };
    if (e->FieldByName("NUMERO_RE")->AsString().isEmpty())
      recusa("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!",
             Exportacao->DBEditRE);
    // An empty quantity reads as 0 through AsFloat and is refused as well.
    if (e->FieldByName("QUANTIDADE_EXPORTADA")->AsFloat() <= 0)
      recusa("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!", Exportacao->DBEditqtd);
  };
  // Tied to the opening rather than set once, so that the formats are applied again each time
  // btnExportacaoClick reopens the query.
  Q_ItemPedidoExportacao->AfterOpen = [this](TDataSet *) {
    for (const char *c : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"})
      Q_ItemPedidoExportacao->FieldByName(c)->SetDisplayFormat("###,###0.000");
  };
}

// ---- layout ----------------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::CriaCriterioExpedicao() {
  // DS_Item, DS_CriterioExpedicao, DS_ReservaCaixa and DS_ReservaPallet are handed to the controls
  // as they stand at this moment, so they must have been created before this method runs.
  TWinControl *t = TabSheet2;
  DBCheckBox1 = CreateControl<TDBCheckBox>(this, t, "DBCheckBox1");
  DBCheckBox1->SetCaption("Permite Carregar Produção Dia");
  pnlDesativarValidacaoOrdemVenda = CreateControl<TPanel>(this, t, "pnlDesativarValidacaoOrdemVenda");
  pnlDesativarValidacaoOrdemVenda->SetBevelOuter(bvNone);
  pnlDesativarValidacaoOrdemVenda->SetBounds(260, 4, 300, 24);
  DBCheckBox2 = CreateControl<TDBCheckBox>(this, pnlDesativarValidacaoOrdemVenda, "DBCheckBox2");
  DBCheckBox2->SetCaption("Desativar Validação da Ordem de Venda");
  // Both boxes store 1 or 0 in the item. Positions are relative to the parent, hence 8,6 on the
  // tab itself and 0,2 inside the panel.
  for (auto [c, campo, pai] : {std::tuple{DBCheckBox1, "PERMITE_CARREGAR_PRODUCAO_DIA", t},
                               {DBCheckBox2, "DESATIVAR_CONTRATO", static_cast<TWinControl *>(pnlDesativarValidacaoOrdemVenda)}}) {
    c->SetDataSource(DS_Item);
    c->SetDataField(campo);
    c->SetValueChecked("1");
    c->SetValueUnchecked("0");
    c->SetBounds(pai == t ? 8 : 0, pai == t ? 6 : 2, 260, 20);
  }
  Label18 = CriaRotulo(this, t, "Label18", "Ordem de Venda", 8, 32, 120);
  DBEdit9 = CriaEditDados(this, t, "DBEdit9", DS_Item, "ID_ORDEM_VENDA", 8, 48, 80);
  b_OrdemVenda = CriaBotaoPesquisa(this, t, "b_OrdemVenda", 90, 48);
  DBText9 = CriaTextoDados(this, t, "DBText9", DS_Item, "DESC_ORDEM_VENDA", 118, 48, 260);
  Label28 = CriaRotulo(this, t, "Label28", "Mercado Destino", 400, 32, 120);
  dbedtDestinoAbate = CriaEditDados(this, t, "dbedtDestinoAbate", DS_Item, "ID_DESTINO_ABATE", 400, 48, 70);
  btnDestinoAbate = CriaBotaoPesquisa(this, t, "btnDestinoAbate", 472, 48);
  DBText15 = CriaTextoDados(this, t, "DBText15", DS_Item, "DESCRICAO_DESTINO_ABATE", 500, 48, 290);

  auto *fifo = CreateControl<TGroupBox>(this, t, "gbFIFO");
  fifo->SetCaption(" FIFO / FEFO ");
  fifo->SetBounds(8, 76, 380, 44);
  CriaRotulo(this, fifo, "lblCriterio", "Critério", 8, 18, 50);
  RBDataProducao = CreateControl<TRadioButton>(this, fifo, "RBDataProducao");
  RBDataProducao->SetCaption("Data de Produção");
  RBDataProducao->SetBounds(70, 16, 140, 20);
  RbDataValidade = CreateControl<TRadioButton>(this, fifo, "RbDataValidade");
  RbDataValidade->SetCaption("Data de Validade");
  RbDataValidade->SetBounds(220, 16, 140, 20);
  // Production date is the starting kind. OnClick is attached only afterwards:
  // AjustaColunasCriterio touches DBGrid1, which is created further down, so a click raised by
  // this line would reach a grid that does not exist yet.
  RBDataProducao->SetChecked(true);
  for (TRadioButton *r : {RBDataProducao, RbDataValidade}) r->OnClick = [this](TComponent *) { AjustaColunasCriterio(); };
  // AjustaColunasCriterio addresses these columns by position, 0 and 1 for the dates and 2 for the
  // quantity, so a change of order here must be repeated there.
  DBGrid1 = CriaGradeLeitura(this, t, "DBGrid1", DS_CriterioExpedicao,
                             {{"DATA_INICIAL", "Data Inicial", 110}, {"DATA_FINAL", "Data Final", 110},
                              {"QUANTIDADE", "Quantidade", 110}});
  DBGrid1->SetBounds(8, 124, 380, 120);
  B_Adiciona = Botao(this, t, "B_Adiciona", "Adiciona", "Inclui Itens Pedido", 396, 124);
  B_Altera = Botao(this, t, "B_Altera", "Altera", "Altera Itens Pedido", 396, 152);
  B_Exclui = Botao(this, t, "B_Exclui", "Exclui", "Exclui Itens Pedido", 396, 180);

  gbReservas = CreateControl<TGroupBox>(this, t, "gbReservas");
  gbReservas->SetCaption("Reservas");
  gbReservas->SetBounds(8, 250, 880, 190);
  DBGridReservaCaixas = CriaGradeLeitura(this, gbReservas, "DBGridReservaCaixas", DS_ReservaCaixa,
                                         {{"ID_LOTE_ENTRADA", "Número Caixa", 85}, {"ID_PALLET", "Pallet", 55},
                                          {"CAMARA_DESCRICAO", "Câmara", 150}, {"ENDERECO_DESCRICAO", "Endereço", 70}});
  DBGridReservaCaixas->SetBounds(8, 18, 380, 130);
  btnReservaCaixa = Botao(this, gbReservas, "btnReservaCaixa", "Caixas", "Inclui Itens Pedido", 392, 18, 50);
  btnExcluiReservaCaixa = Botao(this, gbReservas, "btnExcluiReservaCaixa", "Exclui", "Exclui Itens Pedido", 392, 46, 50);
  DBGridResrvaPallet = CriaGradeLeitura(this, gbReservas, "DBGridResrvaPallet", DS_ReservaPallet,
                                        {{"ID_PALLET", "Pallet", 55}, {"CAMARA_DESCRICAO", "Câmara", 150},
                                         {"ENDERECO_DESCRICAO", "Endereço", 70}, {"QUANTIDADE", "Qtde.", 45},
                                         {"QUANTIDADE_RESERVADA", "Reserva", 55}});
  DBGridResrvaPallet->SetBounds(448, 18, 376, 130);
  btnReservaPallet = Botao(this, gbReservas, "btnReservaPallet", "Pallets", "Inclui Itens Pedido", 828, 18, 48);
  btnExcluiReservaPallet = Botao(this, gbReservas, "btnExcluiReservaPallet", "Exclui", "Exclui Itens Pedido", 828, 46, 48);
  lblTotalDoItem = CriaRotulo(this, gbReservas, "lblTotalDoItem", "Total do Ítem:", 8, 158, 90);
  lblTotalDoITemValor = CriaRotulo(this, gbReservas, "lblTotalDoITemValor", "00", 100, 158, 60);
  lblFaltam = CriaRotulo(this, gbReservas, "lblFaltam", "Faltam:", 180, 158, 60);
  lblFaltamValor = CriaRotulo(this, gbReservas, "lblFaltamValor", "00", 240, 158, 60);
  for (TLabel *l : {lblTotalDoITemValor, lblFaltamValor}) l->Font()->SetStyle(fsBold);

  DBCheckBox2->OnClick = [this](TComponent *) { DBCheckBox2Click(); };
  b_OrdemVenda->OnClick = [this](TComponent *s) { b_OrdemVendaClick(s); };
  // The key obeys the state of the button, so F3 cannot open the lookup while the button is
  // disabled.
  DBEdit9->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3 && b_OrdemVenda->Enabled()) b_OrdemVendaClick(s);
  };
  DBEdit9->OnExit = [this](TComponent *s) { DBEdit9Exit(s); };
  btnDestinoAbate->OnClick = [this](TComponent *s) { btnDestinoAbateClick(s); };
  dbedtDestinoAbate->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3 && btnDestinoAbate->Enabled()) btnDestinoAbateClick(s);
  };
  dbedtDestinoAbate->OnExit = [this](TComponent *s) { dbedtDestinoAbateExit(s); };
  B_Adiciona->OnClick = [this](TComponent *s) { B_AdicionaClick(s); };
  B_Altera->OnClick = [this](TComponent *s) { B_AlteraClick(s); };
  DBGrid1->OnDblClick = [this](TComponent *s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TComponent *s) { B_ExcluiClick(s); };
  btnReservaCaixa->OnClick = [this](TComponent *) { btnReservaClick(false); };
  btnReservaPallet->OnClick = [this](TComponent *) { btnReservaClick(true); };
  btnExcluiReservaCaixa->OnClick = [this](TComponent *) { btnExcluiReservaClick(false); };
  btnExcluiReservaPallet->OnClick = [this](TComponent *) { btnExcluiReservaClick(true); };
}

void TF_DigitacaoPedidoDetalheProduto::CriaExportacao() {
  // The top panel shows the quantity to be exported, which PageControl1Change fills in; the group
  // below, with the referenced notes, is shown or hidden by ConfiguraExportacao.
  TWinControl *t = TabSheetExport;
  Panel4 = CreateControl<TPanel>(this, t, "Panel4");
  Panel4->SetAlign(alTop);
  Panel4->SetHeight(60);
  Panel4->SetBevelOuter(bvNone);
  CriaRotulo(this, Panel4, "lblProdutoExp", "Produto", 8, 6, 60);
  DBTextProdExpo = CriaTextoDados(this, Panel4, "DBTextProdExpo", DS_Item, "NOME", 70, 6, 420);
  CriaRotulo(this, Panel4, "lblQuantidadeExp", "Quantidade", 8, 32, 70);
  lblQuantExpt = CriaRotulo(this, Panel4, "lblQuantExpt", "0", 88, 32, 92);
  lblQuantExpt->Font()->SetStyle(fsBold);
  lblpesoexpr = CriaRotulo(this, Panel4, "lblpesoexpr", "Quilos", 184, 32, 70);
  CriaRotulo(this, Panel4, "lblDrawnback", "Drawnback", 300, 32, 70);
  DBEditdrAWN = CriaEditDados(this, Panel4, "DBEditdrAWN", DS_Item, "NUMERO_DRAWNBACK", 372, 28, 160);
  GroupBoxExp = CreateControl<TGroupBox>(this, t, "GroupBoxExp");
  GroupBoxExp->SetCaption("Nota Entrada Referenciada (Exportação Indireta)");
  GroupBoxExp->SetAlign(alClient);
  Panel5expindireta = CreateControl<TPanel>(this, GroupBoxExp, "Panel5expindireta");
  Panel5expindireta->SetAlign(alTop);
  Panel5expindireta->SetHeight(32);
  Panel5expindireta->SetBevelOuter(bvNone);
  btnincluiNEEXP = Botao(this, Panel5expindireta, "btnincluiNEEXP", "Inclui Nota Referenciada",
                         "Inclui Nota Referenciada", 8, 4, 180);
  btnAlteraItemExp = Botao(this, Panel5expindireta, "btnAlteraItemExp", "Altera Nota Relacionada de exportação",
                           "Altera Nota Relacionada de exportação", 192, 4, 250);
  btnexcluiItemExp = Botao(this, Panel5expindireta, "btnexcluiItemExp", "Exclui Nota Relacionada de Exportação",
                           "Exclui Nota Relacionada de Exportação", 446, 4, 250);
  grdExportacao = CriaGradeLeitura(this, GroupBoxExp, "grdExportacao", DS_ItemPedidoExportacao,
                                   {{"ESPECIE", "Espécie", 60}, {"SERIE", "Série", 50}, {"NOTA_ENTRADA", "Documento", 80},
                                    {"FORNECEDOR", "Fornecedor", 200}, {"DATA_ENTRADA", "Emissão", 90},
                                    {"QUANTIDADE", "Qtd. Compra", 90}, {"QUANTIDADE_EXPORTADA", "Qtd. Exportada", 100},
                                    {"NUMERO_RE", "Nro. RE", 110}});
  grdExportacao->SetAlign(alClient);
  // Position 6 is QUANTIDADE_EXPORTADA in the list above; a column inserted before it would shift
  // the total to another column.
  grdExportacao->Columns(6)->SetFooterSummary(skSum, " ,0.000;- ,0.000");
  // The number selects the branch in btnExportacaoClick: 0 adds, 1 changes and 2 deletes.
  btnincluiNEEXP->OnClick = [this](TComponent *) { btnExportacaoClick(0); };
  btnAlteraItemExp->OnClick = [this](TComponent *) { btnExportacaoClick(1); };
  btnexcluiItemExp->OnClick = [this](TComponent *) { btnExportacaoClick(2); };
  PageControl1->OnChange = [this](TComponent *) { PageControl1Change(); };
}

// ---- sales quota -----------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::AbreDisponibilidade() {
  // The quota depends on the item's product and campaign and on the order's company, region,
  // sector and issue date, so it must be opened again when one of them changes. An item without a
  // campaign sends 0, because AsFloat of a null field is 0.
  TQuery *i = Item(), *m = Pedido();
  Q_Disponibilidade->Close();
  for (auto [nome, valor] : {std::pair<const char *, double>{"P_CODIGO_EMPRESA", m->FieldByName("CODIGO_EMPRESA")->AsFloat()},
                             {"P_SEQUENCIAL_PRODUTO", i->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()},
                             {"P_SEQUENCIAL_REGIAO_VENDA", m->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsFloat()},
                             {"P_SEQUENCIAL_SETOR_VENDA", m->FieldByName("SEQUENCIAL_SETOR_VENDA")->AsFloat()},
                             {"P_ID_CAMPANHA_FIFO", i->FieldByName("ID_CAMPANHA_FIFO")->AsFloat()}})
    Q_Disponibilidade->ParamByName(nome)->SetAsFloat(valor);
  Q_Disponibilidade->ParamByName("P_DATA")->SetAsDateTime(m->FieldByName("DATA_EMISSAO")->AsDateTime());
  Q_Disponibilidade->Open();
  for (const char *c : {"DISPONIVEL", "DISPONIVEL_PESO"}) Q_Disponibilidade->FieldByName(c)->SetDisplayFormat(",0.000");
}

// ---- reservations ----------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::AtualizaDadosReserva() {
  const double item = Item()->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
  // A new parameter value takes effect on the next Open, hence the close before it. Q_Reserva is
  // reopened along with the two grids because the missing quantity below is worked out from it.
  for (TQuery *q : {Q_ReservaPallet, Q_ReservaCaixa, Q_Reserva}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(item);
    q->Open();
  }
  const qint64 total = std::llround(Item()->FieldByName("QUANTIDADE")->AsFloat());
  // Both figures are rounded to whole numbers before the subtraction: 12.4 ordered and 5 reserved
  // give 12 - 5 = 7, shown as 07. When the reservations reach or exceed the item, the label shows
  // 0 instead of a negative number.
  const qint64 faltam = total - std::llround(Q_Reserva->FieldByName("TOTAL_RESERVA")->AsFloat());
  lblFaltamValor->SetCaption(faltam < 1 ? QString("0") : FormatFloat("00", double(faltam)));
  lblTotalDoITemValor->SetCaption(FormatFloat("00", double(total)));
}

void TF_DigitacaoPedidoDetalheProduto::btnReservaClick(bool pallet) {
  // the reservations refer to the stored item
  GravaItemEmEdicao();
  // Both dialogs derive from this type, so the search and the modal run are written once for the
  // two; each dialog is also kept in its own global pointer.
  TF_DigitacaoPedidoDetalheReserva *d;
  if (pallet) d = F_DigitacaoPedidoDetalheReservaPallet = new TF_DigitacaoPedidoDetalheReservaPallet(this);
  else d = F_DigitacaoPedidoDetalheReservaCaixa = new TF_DigitacaoPedidoDetalheReservaCaixa(this);
  // Fires the dialog's search button in advance, before ShowModal hands control to the user.
  d->B_Pesquisa->Click();
  d->ShowModal();
}

void TF_DigitacaoPedidoDetalheProduto::btnExcluiReservaClick(bool pallet) {
  TQuery *q = pallet ? Q_ReservaPallet : Q_ReservaCaixa;
  if (MessageDlg(pallet ? "Deseja excluir o Pallet da reserva?" : "Deseja excluir a Caixa da reserva?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  // With a closed or empty query nothing is deleted, and the figures are simply reloaded below.
  if (q->Active() && !q->IsEmpty()) {
    const QString chave = pallet ? "ID_ITEM_RESERVA_PALLET" : "ID_ITEM_RESERVA_CAIXA";
    // The table and the key column are fixed texts chosen by the flag; the key of the grid's
    // current row goes in as a parameter.
    auto exclui = NovaConsulta(QString(pallet ? "DELETE FROM kovra_ven.item_reserva_pallet " : "DELETE FROM kovra_ven.item_reserva_caixa ") +
                               "where " + chave + " = :CHAVE");
    exclui->ParamByName("CHAVE")->SetAsFloat(q->FieldByName(chave)->AsFloat());
    TDatabase *db = exclui->Database();
    // Commit comes after the statement, so a delete that throws leaves the block without
    // committing, and the reload below is skipped too.
    TOwnTransaction transacao(db);
    exclui->ExecSQL();
    transacao.Commit();
  }
  AtualizaDadosReserva();
}

// ---- sales order and destination -------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::DBCheckBox2Click() {
  // An item whose EXPEDIDO_ITEM is not 0 keeps its sales order and the state of these controls,
  // whatever the box says.
  if (Item()->FieldByName("EXPEDIDO_ITEM")->AsInteger() != 0) return;
  const bool desativa = DBCheckBox2->Checked();
  DBEdit9->SetEnabled(!desativa);
  DBText9->SetEnabled(!desativa);
  b_OrdemVenda->SetEnabled(!desativa);
  DBEdit9->SetColor(desativa ? clMenu : clWindow);
  // Turning the validation off also drops the chosen sales order. The fields are cleared only
  // while the item is being edited, because writing to a dataset in browse state raises an error;
  // the enabled states and the colour above follow the box either way.
  if (desativa && Editando()) {
    Item()->FieldByName("ID_ORDEM_VENDA")->Clear();
    Item()->FieldByName("DESC_ORDEM_VENDA")->Clear();
  }
}

void TF_DigitacaoPedidoDetalheProduto::b_OrdemVendaClick(TComponent *) {
  if (DBEdit9->CanFocus()) SetActiveControl(DBEdit9);
  QVariant v;
  // Only sales orders that contain this product are offered. The product key is joined into the
  // text through qint64, since a large double printed directly could come out in exponent form.
  F_PesquisaGlobal5->Open("SELECT C.ID_ORDEM_VENDA \"Código\", C.DESCRICAO \"Descrição\" FROM KOVRA_VEN.ORDEM_VENDA C\n"
                          " WHERE EXISTS (SELECT 1 FROM KOVRA_VEN.ORDEM_VENDA_ITEM I WHERE I.ID_ORDEM_VENDA ="
                          " C.ID_ORDEM_VENDA AND I.SEQUENCIAL_PRODUTO = " +
                              QString::number(qint64(sequencial_produto)) + ")",
                          1, v, {}, pgWordSearch, 3, 2);
  if (v.isNull()) return;
  EditaItem();
  Item()->FieldByName("ID_ORDEM_VENDA")->SetValue(v);
  // Called by hand because setting the field from code does not trigger the edit's exit, and the
  // description would stay that of the previous order.
  DBEdit9Exit(DBEdit9);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit9Exit(TComponent *) {
  // An unknown sales order is not refused here: its description becomes an empty text. Outside
  // edit state nothing is looked up, as the result could not be written.
  if (!Editando()) return;
  const QVariant d =
      RetornaCampo("KOVRA_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA", {}, Item()->FieldByName("ID_ORDEM_VENDA")->AsString());
  Item()->FieldByName("DESC_ORDEM_VENDA")->SetValue(d.isNull() ? QVariant(QString()) : d);
}

void TF_DigitacaoPedidoDetalheProduto::btnDestinoAbateClick(TComponent *) {
  if (dbedtDestinoAbate->CanFocus()) SetActiveControl(dbedtDestinoAbate);
  QVariant v;
  // This list and the check in dbedtDestinoAbateExit follow the same rule, a null ATIVO counting
  // as active, so a destination picked here is also accepted there.
  F_PesquisaGlobal5->Open("SELECT ID_DESTINO_ABATE \"Código\", DESCRICAO \"Descrição\", SIGLA \"Sigla\""
                          " FROM KOVRA_PEC.DESTINO_ABATE WHERE NVL(ATIVO, 1) = 1",
                          1, v, {}, pgWordSearch, 3, 2);
  if (v.isNull()) return;
  EditaItem();
  Item()->FieldByName("ID_DESTINO_ABATE")->SetValue(v);
  dbedtDestinoAbateExit(dbedtDestinoAbate);
}

void TF_DigitacaoPedidoDetalheProduto::dbedtDestinoAbateExit(TComponent *) {
  TQuery *i = Item();
  // Leaving the field empty is allowed and takes the description away with it.
  if (i->FieldByName("ID_DESTINO_ABATE")->IsNull()) {
    if (Editando()) i->FieldByName("DESCRICAO_DESTINO_ABATE")->Clear();
    return;
  }
  const QVariant d = RetornaCampo("kovra_pec.destino_abate", "descricao", "id_destino_abate", "NVL(ATIVO,1) = 1 ",
                                  i->FieldByName("ID_DESTINO_ABATE")->AsString());
  // Comes before the test because both outcomes write fields of the item.
  EditaItem();
  // Unlike the sales order, an unknown or inactive destination is refused. The fields are emptied
  // before Abort, since nothing after it runs, so the rejected code does not stay in the item.
  if (d.isNull()) {
    MessageDlg("Destino Abate não cadastrado ou inativo!", mtWarning, {mbOK});
    i->FieldByName("ID_DESTINO_ABATE")->Clear();
    i->FieldByName("DESCRICAO_DESTINO_ABATE")->Clear();
    Abort();
  }
  i->FieldByName("DESCRICAO_DESTINO_ABATE")->SetValue(d);
}

// ---- expedition criteria ---------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::AtualizaCriteriosExpedicao() {
  // Reopening is what moves the list to the item's current key and picks up the rows stored since;
  // the parameter alone changes nothing on an open query.
  Q_CriterioExpedicao->Close();
  Q_CriterioExpedicao->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
      ->SetAsFloat(Item()->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
  Q_CriterioExpedicao->Open();
}

void TF_DigitacaoPedidoDetalheProduto::AtualizaCriterioSelecionado() {
  // The buttons play two roles: with criteria present they show the kind of the current row and
  // are locked; with none they are free and keep their last mark. A letter other than P or V
  // leaves both unmarked, which BeforePost and AjustaColunasCriterio treat as a lot criterion.
  if (Q_CriterioExpedicao->Active() && !Q_CriterioExpedicao->IsEmpty()) {
    const QString criterio = Q_CriterioExpedicao->FieldByName("CRITERIO")->AsString();
    RBDataProducao->SetEnabled(false);
    RbDataValidade->SetEnabled(false);
    RBDataProducao->SetChecked(criterio == "P");
    RbDataValidade->SetChecked(criterio == "V");
  } else {
    RBDataProducao->SetEnabled(true);
    RbDataValidade->SetEnabled(true);
  }
  AjustaColunasCriterio();
}

void TF_DigitacaoPedidoDetalheProduto::AjustaColunasCriterio() {
  // For a lot criterion the grid swaps the two date columns for the quantity.
  const bool datas = RBDataProducao->Checked() || RbDataValidade->Checked();
  DBGrid1->Columns(0)->SetVisible(datas);
  DBGrid1->Columns(1)->SetVisible(datas);
  DBGrid1->Columns(2)->SetVisible(!datas);
}

void TF_DigitacaoPedidoDetalheProduto::GravaItemEmEdicao() {
  // Nothing is done when the item is not being edited. If Grava throws, Edit is not reached and
  // the calling handler stops as well, so no dialog goes on over an item that failed to save.
  if (!Editando()) return;
  Grava();
  Item()->Edit();
}

namespace {
// The criterion dialog of one add, change or delete, released however it ends.
struct TDialogoCriterio {
  // The pointer is kept in the global variable and not in this struct, so only one such object may
  // live at a time: a second would overwrite the pointer and the first dialog would be lost.
  explicit TDialogoCriterio(TF_DigitacaoPedidoDetalheProduto *dono) {
    F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = new TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(dono);
  }
  ~TDialogoCriterio() {
    delete F_DigitacaoPedidoDetalheProdutoCriterioExpedicao;
    F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = nullptr;
  }
  TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao *operator->() const {
    return F_DigitacaoPedidoDetalheProdutoCriterioExpedicao;
  }
};
}  // namespace

void TF_DigitacaoPedidoDetalheProduto::B_AdicionaClick(TComponent *) {
  if (Item()->FieldByName("ID_CAMPANHA_FIFO")->AsFloat() != 0) {
    MessageDlg("Para a campanha FIFO o critério de Expedição será incluido automaticamente!", mtWarning, {mbYes});
    return;
  }
  TDialogoCriterio dialogo(this);
  // The save must precede Q_Peso, which reads the item from the table: in the other order the
  // limit would come from the quantity stored before the current typing.
  GravaItemEmEdicao();
  // Makes the BeforePost check add the typed quantity to the stored sum instead of replacing an
  // old one.
  situacao_alteracao = 0;
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(Item()->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
  Q_Peso->Open();
  // For a composed product the units are multiplied by its components: 10 units with components of
  // 2 and 3 give 10 x 2 + 10 x 3 = 50. Without components the sum over no rows is null and NVL
  // falls back to the plain 10.
  quantidade_pedido = Q_Peso->FieldByName("QUANTIDADE")->AsFloat();
  dialogo->NovoRegistro(Q_CriterioExpedicao);
  // Reloaded once the dialog is done, so that the grid and the kind buttons match what the table
  // holds, whether or not a row was added.
  AtualizaCriteriosExpedicao();
  AtualizaCriterioSelecionado();
}

void TF_DigitacaoPedidoDetalheProduto::B_AlteraClick(TComponent *) {
  if (!Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty()) return;
  if (Q_CriterioExpedicao->FieldByName("AUTOMATICO")->AsInteger() == 1) {
    MessageDlg("Critério de Expedição incluido automaticamente, não será possível Alterar !", mtWarning, {mbYes});
    return;
  }
  TDialogoCriterio dialogo(this);
  // The key is kept and located again in case saving the item moves the criteria's cursor.
  // peso_anterior is read only after that, or it could hold the quantity of another row.
  const QVariant criterio = Q_CriterioExpedicao->FieldByName("ID_CRITERIO_EXPEDICAO")->Value();
  GravaItemEmEdicao();
  Q_CriterioExpedicao->Locate("ID_CRITERIO_EXPEDICAO", criterio);
  peso_anterior = int(Q_CriterioExpedicao->FieldByName("QUANTIDADE")->AsFloat());
  situacao_alteracao = 1;
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(Item()->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
  Q_Peso->Open();
  quantidade_pedido = Q_Peso->FieldByName("QUANTIDADE")->AsFloat();
  // Puts the mode back to 0 on every way out, also when AlteraRegistro throws, so that a later
  // post is not taken for a change. It refers to the member itself, not to a copy.
  struct TFimAlteracao {
    int &situacao;
    ~TFimAlteracao() { situacao = 0; }
  } fim{situacao_alteracao};
  dialogo->AlteraRegistro(Q_CriterioExpedicao);
}

void TF_DigitacaoPedidoDetalheProduto::B_ExcluiClick(TComponent *) {
  if (!Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty()) return;
  // Rows marked 1 are kept from deletion, as B_AlteraClick keeps them from changes. A null
  // AUTOMATICO reads as 0 and does not block.
  if (Q_CriterioExpedicao->FieldByName("AUTOMATICO")->AsInteger() == 1) {
    MessageDlg("Critério de Expedição incluido automaticamente, não será possível Excluir !", mtWarning, {mbYes});
    return;
  }
  TDialogoCriterio dialogo(this);
  // Reloads the criteria however the delete ends. Declared after the dialog object, it is
  // destroyed before it, so the reload runs while the dialog still exists.
  struct TReleCriterios {
    TF_DigitacaoPedidoDetalheProduto *t;
    ~TReleCriterios() {
      // A destructor is noexcept by default: an exception leaving it would end the program, so
      // errors of the reload stop here.
      try {
        t->AtualizaCriteriosExpedicao();
        t->AtualizaCriterioSelecionado();
      } catch (...) {
        // a failing delete has shown its own message
      }
    }
  } rele{this};
  dialogo->ExcluiRegistro(Q_CriterioExpedicao, true, mrNone);
}

// ---- export ----------------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::ConfiguraExportacao() {
  // Everything starts hidden, so each early return below leaves a complete state. The visibility
  // also serves as data: validaQuantidadeExpIndireta compares quantities only when both the tab
  // and this group are shown.
  GroupBoxExp->SetVisible(false);
  TabSheetExport->SetTabVisible(false);
  // the tab is considered only while the configuration's utiliza_exportacao is 0
  if (RetornaConfiguracao("utiliza_exportacao").toInt() != 0) return;
  auto categoria = NovaConsulta("SELECT NVL(VENDA_EXPORTACAO_INDIRETA, 0) VENDA_EXPORTACAO_INDIRETA, SUB_OPERACAO"
                                " FROM KOVRA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA");
  categoria->ParamByName("CATEGORIA")->SetAsFloat(Pedido()->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat());
  categoria->Open();
  // There are two levels: SUB_OPERACAO 'EXP' shows the tab, and only with
  // VENDA_EXPORTACAO_INDIRETA equal to 1 do the referenced notes appear as well. An order whose
  // category is not found gets neither.
  if (categoria->IsEmpty() || categoria->FieldByName("SUB_OPERACAO")->AsString() != "EXP") return;
  TabSheetExport->SetTabVisible(true);
  if (categoria->FieldByName("VENDA_EXPORTACAO_INDIRETA")->AsInteger() != 1) return;
  GroupBoxExp->SetVisible(true);
  // btnExportacaoClick later reopens this query without setting the parameter again, so it depends
  // on the item key given here.
  Q_ItemPedidoExportacao->Close();
  Q_ItemPedidoExportacao->ParamByName("SEQUENCIAL_ITEM_PEDIDO")
      ->SetAsFloat(Item()->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
  Q_ItemPedidoExportacao->Open();
  // Indirect export forces MODO_EMBARQUE to 'B'. The write is skipped when the value is already
  // there or the item is not being edited, so that merely viewing an item does not modify it.
  if (Editando() && Item()->FieldByName("MODO_EMBARQUE")->AsString() != "B")
    Item()->FieldByName("MODO_EMBARQUE")->SetAsString("B");
  ZoruzoDBRadioGroup2->SetEnabled(false);
}

double TF_DigitacaoPedidoDetalheProduto::PesoPorUnidade() {
  TQuery *i = Item();
  // A PESO_MEDIO other than 0 in the item being edited wins and saves the query. Otherwise the
  // stored row decides: NULLIF turns a stock average of 0 into null so that NVL moves on, and 0
  // with a net weight of 18.5 gives 18.5.
  if (i->FieldByName("PESO_MEDIO")->AsFloat() != 0) return i->FieldByName("PESO_MEDIO")->AsFloat();
  auto peso = NovaConsulta("SELECT NVL(NULLIF(I.PESO_MEDIO_ESTOQUE, 0), P.PESO_LIQUIDO) PESO FROM KOVRA_VEN.ITEM_PEDIDO I"
                           " JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                           " WHERE I.SEQUENCIAL_ITEM_PEDIDO = :ITEM");
  peso->ParamByName("ITEM")->SetAsFloat(i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
  peso->Open();
  // An item that is not in the table yet yields 0, and so does any total multiplied by it.
  return peso->IsEmpty() ? 0 : peso->FieldByName("PESO")->AsFloat();
}

void TF_DigitacaoPedidoDetalheProduto::PageControl1Change() {
  TQuery *i = Item();
  // An index other than 0 means the quantity is already in weight and is shown as it stands, with
  // no conversion.
  if (dbRgTipoUnidadeMedida->ItemIndex() != 0) {
    lblpesoexpr->SetCaption("Quilos");
    lblQuantExpt->SetCaption(i->FieldByName("QUANTIDADE")->AsString());
    return;
  }
  const QString tipo = i->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString();
  // Without an average weight PesoPorUnidade reads the stored item, so one still being typed is
  // saved first and put back into edit. The type is then written as 'U', the value that Q_Peso and
  // the criterion limit compare with, also when it was 'UN'.
  if ((tipo == "UN" || tipo == "U") && i->FieldByName("PESO_MEDIO")->AsFloat() == 0 && Editando()) {
    Grava();
    i->Edit();
    i->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString("U");
  }
  lblpesoexpr->SetCaption("Unidade");
  // Units times the weight per unit: 10 units at 18.5 show 185, the same figure that
  // validaQuantidadeExpIndireta compares with the export rows.
  lblQuantExpt->SetCaption(FloatToStr(i->FieldByName("QUANTIDADE_ITEM")->AsFloat() * PesoPorUnidade()));
}

void TF_DigitacaoPedidoDetalheProduto::btnExportacaoClick(int operacao) {
  // Export rows carry the item's key, so the item is stored before any of the three operations,
  // deletion included.
  GravaItemEmEdicao();
  switch (operacao) {
    case 0: Exportacao->NovoRegistro(Q_ItemPedidoExportacao); break;
    case 1:
      if (!Q_ItemPedidoExportacao->IsEmpty()) Exportacao->AlteraRegistro(Q_ItemPedidoExportacao);
      break;
    default:
      if (!Q_ItemPedidoExportacao->IsEmpty()) Exportacao->ExcluiRegistro(Q_ItemPedidoExportacao, true, mrNone);
  }
  // Brings back the joined note data and the bought quantity, which the select works out and the
  // dialog does not write. It also runs when there was no row to change or delete.
  Q_ItemPedidoExportacao->Close();
  Q_ItemPedidoExportacao->Open();
}

void TF_DigitacaoPedidoDetalheProduto::validaQuantidadeExpIndireta() {
  // Only an indirect export on an order whose FECHADO is 0 is checked; in the other cases the item
  // goes through without a comparison.
  if (!TabSheetExport->TabVisible() || !GroupBoxExp->Visible() || Pedido()->FieldByName("FECHADO")->AsInteger() != 0)
    return;
  TQuery *i = Item();
  const bool quilos = dbRgTipoUnidadeMedida->ItemIndex() != 0;
  // The figure expected is a weight in both cases: QUANTIDADE as typed, or units times weight, as
  // in 10 x 18.5 = 185. PageControl1Change shows the user the same calculation, so the two must
  // change together.
  const double q = quilos ? i->FieldByName("QUANTIDADE")->AsFloat() : i->FieldByName("QUANTIDADE_ITEM")->AsFloat() * PesoPorUnidade();
  // The sum comes from the table, so rows still held only in the query's cache do not count. It is
  // rounded to three decimals, and with no rows it is 0, which makes the difference the whole
  // quantity with a minus sign.
  auto soma = NovaConsulta(
      "SELECT NVL((SELECT ROUND(SUM(QUANTIDADE_EXPORTADA), 3) FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE"
      " SEQUENCIAL_ITEM_PEDIDO = :ITEM), 0) - :QTDE TOTALEXPORTADO, NVL((SELECT ROUND(SUM(QUANTIDADE_EXPORTADA), 3)"
      " FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM), 0) TOTALITEM FROM DUAL");
  soma->ParamByName("ITEM")->SetAsFloat(i->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat());
  soma->ParamByName("QTDE")->SetAsFloat(q);
  soma->Open();
  // Rows of 60.5 and 39.5 against 120 give 100 - 120 = -20, reported as "menor"; against 80 they
  // give 20, "maior". Only a difference of exactly 0 lets the item through.
  const double diferenca = soma->FieldByName("TOTALEXPORTADO")->AsFloat();
  if (diferenca == 0) return;
  MessageDlg("Atenção! Na aba exportação, a quantidade informada que será exportada está " +
                 QString(diferenca > 0 ? "maior" : "menor") +
                 " que a quantidade do item do Pedido! Quantidade exportada:" +
                 FloatToStr(soma->FieldByName("TOTALITEM")->AsFloat()) + ", Quantidade do pedido:" + FloatToStr(q) +
                 ".  Por Favor verifique!",
             mtError, {mbOK});
  // The focus has to be moved before Abort, which leaves by exception and stops the caller too.
  FocaEditAposMensagem();
  Abort();
}
