// The orders an incoming invoice delivers or pays: purchase orders (with the requester and
// an item's purchase-order history), cattle purchase orders and fuel-supply orders. Every
// link is written as soon as it is added or removed.
#include "C_PesquisaGlobal5.h"
#include "OwnTransaction.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"
#include "U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include <Dialogs.h>
#include <SysUtils.h>

using namespace nota_entrada;

namespace {

// Shared by the two places that apply the one-order rule: b_add_ordemClick, before the entry form
// opens, and Q_Ordem_Compra_EntregueBeforePost, when the row is posted.
const char *const Repetida =
    "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra "
    "para a mesma nota fiscal. Por favor verifique.";

}  // namespace

// Gives the queries of the three kinds of order their statements and handlers and builds the
// controls that go with them. The order inside matters: the fuel buttons are created before
// MenuDaGrade receives them, and b_Historico_OC before the scroll handlers that show or hide it
// can run.
void TF_Nota_Entrada_Detalhe_Novo::CriaOrdens() {
  // The rows come from a view joined to the order, so the writes go through the hand-written
  // statements of Upd_Ordem_Compra_Entregue, which touch only the three link columns. The outer
  // join keeps a link in the list even when its order row is not found.
  Q_Ordem_Compra_Entregue->SQL()->SetText(
      QString("SELECT V.*, %1 PRAZO_PAGAMENTO FROM KOVRA_MAT.V_ORDEM_COMPRA_ENTREGUE V\n"
              "  LEFT JOIN KOVRA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = V.ANO_ORDEM_COMPRA\n"
              "                                    AND O.NUMERO_ORDEM_COMPRA = V.NUMERO_ORDEM_COMPRA\n"
              "WHERE V.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
              "ORDER BY V.ANO_ORDEM_COMPRA, V.NUMERO_ORDEM_COMPRA")
          .arg(PrazoPagamentoOrdem));
  Upd_Ordem_Compra_Entregue->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)\n"
      "VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA)");
  // The three columns being set are also the ones that identify the row, so the WHERE uses the
  // OLD_ values, those the row had before the edit. With the new values it would look for a link
  // that does not exist yet.
  Upd_Ordem_Compra_Entregue->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.ORDEM_COMPRA_ENTREGUE SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
      "  ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
      "WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA\n"
      "  AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA");
  Upd_Ordem_Compra_Entregue->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA\n"
      "  AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA");
  Q_Ordem_Compra_Entregue->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00"); };
  // A new row starts with the note's key only. The order's own key, commitment and payment term
  // are filled in by the BeforePost handler from the number typed.
  Q_Ordem_Compra_Entregue->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  };
  Q_Ordem_Compra_Entregue->BeforePost = [this](TDataSet *d) { Q_Ordem_Compra_EntregueBeforePost(d); };
  dbgOrdemCompra->AddColumn("CODIGO_EMPENHO", "Conta Contábil", 90);
  dbgOrdemCompra->AddColumn("PRAZO_PAGAMENTO", "Prazo Pagamento", 120);
  btnAddOrdemCompra->OnClick = [this](TComponent *s) { b_add_ordemClick(s); };
  btnDelOrdemCompra->OnClick = [this](TComponent *s) { b_exclui_ordemClick(s); };

  // The total, farmer and property are read from the cattle order and are for display. The outer
  // joins keep a link whose order has no property or farmer, while the plain join to the order
  // itself means a link is listed only with its order.
  qryOrdCompAnimais->SQL()->SetText(
      "SELECT O.*, G.VALOR_TOTAL, P.DESCRICAO PROPRIEDADE, E.NOME PECUARISTA\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO O\n"
      "  JOIN KOVRA_PEC.ORDEM_COMPRA_GADO G ON G.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO\n"
      "  LEFT JOIN KOVRA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = G.ID_PROPRIEDADE_RURAL\n"
      "  LEFT JOIN KOVRA_PEC.PECUARISTA PC ON PC.ID_PECUARISTA = G.ID_PECUARISTA\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PC.ID_ENTIDADE\n"
      "WHERE O.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada ORDER BY O.ID_NOTA_ENTRADA_ORD_COMP_GADO");
  // Only insert and delete are defined here: a link is added or removed as a whole, and the joined
  // columns of the SELECT have no part in either statement.
  updOrdCompAnimais->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA,\n"
      "  ID_ORDEM_COMPRA_GADO) VALUES (:ID_NOTA_ENTRADA_ORD_COMP_GADO, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO)");
  updOrdCompAnimais->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO\n"
      "WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO");
  qryOrdCompAnimais->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00"); };
  qryOrdCompAnimais->AfterInsert = [this](TDataSet *d) {
    // The link has a key of its own, set as soon as the row is created, so that InsertSQL has a
    // value for it when the row is applied.
    d->FieldByName("ID_NOTA_ENTRADA_ORD_COMP_GADO")->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO"));
    d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  };
  dbgOrdCompAnimais->AddColumn("ID_ORDEM_COMPRA_GADO", "Número", 60);
  dbgOrdCompAnimais->AddColumn("PECUARISTA", "Pecuarista", 110);
  dbgOrdCompAnimais->AddColumn("PROPRIEDADE", "Propriedade", 90);
  dbgOrdCompAnimais->AddColumn("VALOR_TOTAL", "Valor Total", 80);
  btnAddOrdCompAnimais->OnClick = [this](TComponent *s) { btnAdicionaOcClick(s); };
  btnDelOrdCompAnimais->OnClick = [this](TComponent *s) { btnExcluiOcClick(s); };

  // Fuel orders have no link table. The link is the SEQUENCIAL_NOTA_ENTRADA column of the fuel
  // record itself, which is why adding and removing one are both updates and why an order can
  // belong to one note at a time.
  Q_OrdemAbastecimento->SQL()->SetText(
      "SELECT A.ID_CTE_VIAGEM_ABASTECIMENTO, A.CODIGO_ORDEM_ABASTECIMENTO, V.ID_CTE_VIAGEM, V.DATA_VIAGEM DATA_EMISSAO\n"
      "FROM KOVRA_FIS.CTE_VIAGEM_ABASTECIMENTO A LEFT JOIN KOVRA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM\n"
      "WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO");
  Q_OrdemAbastecimento->AfterOpen = [](TDataSet *d) {
    // Pads to at least five digits: 42 shows as 00042, while 1234567 is shown in full.
    d->FieldByName("CODIGO_ORDEM_ABASTECIMENTO")->SetDisplayFormat("#00000");
  };
  dbgOrdemAbastecimento = CreateControl<TDBGrid>(this, grpOrdemAbastecimento, "dbgOrdemAbastecimento");
  dbgOrdemAbastecimento->SetBounds(6, 18, 340, 56);
  dbgOrdemAbastecimento->SetDataSource(DS_OrdemAbastecimento);
  dbgOrdemAbastecimento->SetReadOnly(true);
  dbgOrdemAbastecimento->AddColumn("CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento", 100);
  dbgOrdemAbastecimento->AddColumn("ID_CTE_VIAGEM", "Viagem", 90);
  dbgOrdemAbastecimento->AddColumn("DATA_EMISSAO", "Data Emissão", 100);
  // Each tuple carries the address of the member pointer, so the loop fills in
  // btnAddOrdemAbastecimento and btnDelOrdemAbastecimento themselves. Everything below that uses
  // them has to stay after it. The tops of 18 and 48 leave 4 units between buttons 26 high.
  for (auto [botao, nome, titulo, top] : {std::tuple{&btnAddOrdemAbastecimento, "btnAddOrdemAbastecimento", "+", 18},
                                          std::tuple{&btnDelOrdemAbastecimento, "btnDelOrdemAbastecimento", "-", 48}}) {
    *botao = CreateControl<TSpeedButton>(this, grpOrdemAbastecimento, nome);
    (*botao)->SetBounds(352, top, 28, 26);
    (*botao)->SetCaption(titulo);
  }
  btnAddOrdemAbastecimento->SetHint("Adiciona");
  btnDelOrdemAbastecimento->SetHint("Exclui");
  btnAddOrdemAbastecimento->OnClick = [this](TComponent *s) { btnAdicionaOrdemAbastecimentoClick(s); };
  btnDelOrdemAbastecimento->OnClick = [this](TComponent *s) { btnExcluiOrdemAbastecimentoClick(s); };

  // Lists the items of one material across the orders linked to the note, the link table doing the
  // filtering. The balance treats a null as zero: 10 ordered with nothing recorded as received
  // gives 10, and with 4 received gives 6.
  Q_ItensOrdemCompra->SQL()->SetText(
      "SELECT I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA, I.CODIGO_MATERIAL, M.DESCRICAO DESCR_MATERIAL,\n"
      "  I.QUANTIDADE, I.QUANTIDADE_RECEBIDA, I.CODIGO_UNIDADE_MEDIDA, I.VALOR_UNITARIO, I.FRETE,\n"
      "  NVL(I.VALOR_ICMS_ST, 0) + NVL(I.VALOR_IPI, 0) VALOR_IMPOSTOS, I.DESCONTO_VALOR, I.ACRESCIMO_VALOR, I.VALOR_TOTAL,\n"
      "  I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA ANO_NUMERO_ORDEM_COMPRA,\n"
      "  NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0) QUANTIDADE_SALDO,\n"
      "  I.CODIGO_MATERIAL || ' - ' || M.DESCRICAO CODIGO_DESCRICAO_MATERIAL\n"
      "FROM KOVRA_MAT.ITEM_COMPRA I JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "  JOIN KOVRA_MAT.ORDEM_COMPRA_ENTREGUE E ON E.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
      "                                       AND E.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
      "WHERE E.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND I.CODIGO_MATERIAL = :codigo_material\n"
      "ORDER BY I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA");
  b_Historico_OC = CreateControl<TSpeedButton>(this, TabSheetItens, "b_Historico_OC");
  b_Historico_OC->SetBounds(286, 4, 100, 26);
  b_Historico_OC->SetCaption("Histórico OC");
  b_Historico_OC->SetHint("Histórico OC");
  // Hidden until controlaBotaoHistoricoOC finds that the current item has something to show.
  b_Historico_OC->SetVisible(false);
  b_Historico_OC->OnClick = [this](TComponent *s) { b_Historico_OCClick(s); };
  // after what the items' own scroll does, and so for the order items' level
  for (TQuery *q : {Q_Item_Entrada, Q_ItensOrdemCompra})
    q->AfterScroll = [this, antes = q->AfterScroll](TDataSet *d) {
      // The capture copies the previous handler before the assignment replaces it, so both run,
      // the earlier one first. The test is needed because a query may have had no handler at all.
      if (antes) antes(d);
      controlaBotaoHistoricoOC();
    };

  // Each menu entry is tied to the button that does the same job, so grid menu and button lead to
  // one handler. The buttons must already exist at this point.
  MenuDaGrade(dbgOrdemCompra, "PopupMenuOrdemCompra",
              {{"Adiciona", "Ins", btnAddOrdemCompra}, {"Exclui", "Ctrl+Del", btnDelOrdemCompra}});
  MenuDaGrade(dbgOrdCompAnimais, "PopupMenuOrdCompAnimais",
              {{"Adiciona", "Ins", btnAddOrdCompAnimais}, {"Exclui", "Ctrl+Del", btnDelOrdCompAnimais}});
  MenuDaGrade(dbgOrdemAbastecimento, "PopupMenuOrdemAbastecimento",
              {{"Adiciona", "Ins", btnAddOrdemAbastecimento}, {"Exclui", "Ctrl+Del", btnDelOrdemAbastecimento}});
  // Created once and owned by this form. The add and remove handlers of purchase orders hand it
  // the query on each call, so it must exist before either can be clicked.
  F_Nota_Entrada_Detalhe_Ordem_Novo = new TF_Nota_Entrada_Detalhe_Ordem_Novo(this);
}

void TF_Nota_Entrada_Detalhe_Novo::MenuDaGrade(
    TDBGrid *Grade, const QString &Nome, std::initializer_list<std::tuple<const char *, const char *, TSpeedButton *>> Itens) {
  TPopupMenu *menu = CriaPopup(this, Nome);
  // The item's name is the menu's name plus its caption, such as PopupMenuOrdemCompraAdiciona,
  // which keeps the names distinct among the three menus that use the same captions.
  for (const auto &[titulo, atalho, botao] : Itens)
    CriaItemDoBotao(this, menu, Nome + titulo, titulo, atalho, botao);
  Grade->SetPopupMenu(menu);
}

// Saves the note first, so that a new note has its key before a link names it.
void TF_Nota_Entrada_Detalhe_Novo::GravaAntesDeVincular() {
  // The note is put into edit state even if the user changed nothing, saved, and put back into
  // edit state so that the user can go on. If Grava throws, the exception leaves through the
  // caller and no link is written.
  if (!Editando()) MainTable->Edit();
  Grava();
  MainTable->Edit();
}

// Adds a purchase order in a fixed sequence: confirm, save the note, check the one-order rule, let
// the entry form post the link, then recompute the header and save again.
void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick(TComponent *) {
  if (!btnAddOrdemCompra->Enabled()) return;
  // Only a note that already has items asks for confirmation. Answering no leaves before the save,
  // so nothing has changed.
  if (ExisteLinha("SELECT 1 FROM KOVRA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                  {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}}) &&
      MessageDlg("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  GravaAntesDeVincular();
  // Refuses early, so that the user does not fill in a form that cannot be posted. It looks at the
  // rows of the open list; the BeforePost check asks the database.
  if (!permiteVariasOrdens() && !Q_Ordem_Compra_Entregue->IsEmpty()) {
    MessageDlg(Repetida, mtError, {mbOK});
    return;
  }
  // Opened again after the save because a new note may only now have its key. The second opening,
  // after the form returns, shows what is really stored.
  AbreDaNota(Q_Ordem_Compra_Entregue);
  F_Nota_Entrada_Detalhe_Ordem_Novo->NovoRegistro(Q_Ordem_Compra_Entregue);
  AbreDaNota(Q_Ordem_Compra_Entregue);
  // the order's items weigh and cost: the header takes them in before it is saved again
  if (!Editando()) MainTable->Edit();
  PesoNota();
  // Runs the exit handlers by hand, as if the user had left the two fields, so that their
  // recalculation happens without any movement of focus. The second is called through its event,
  // which may be unset.
  DBEdit7Exit(DBEdit7);
  if (DBEdit29->OnExit) DBEdit29->OnExit(DBEdit29);
  GravaAntesDeVincular();
}

// Has the database package generate the note's items, inside a transaction of its own: they are
// committed together or, on an error, rolled back together.
void TF_Nota_Entrada_Detalhe_Novo::GeraItensNota(double SequencialNota) {
  TDatabase *db = Q_Item_Entrada->Database();
  TOwnTransaction transacao(db);
  try {
    NovaConsulta("BEGIN\n  kovra_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota);\nEND;",
                 {{"sequencial_nota", SequencialNota}})
        ->ExecSQL();
    transacao.Commit();
  } catch (const std::exception &e) {
    // The rollback comes first, then the error goes on to the caller with the database's text. It
    // names the note by NOTA_ENTRADA, the number the user sees, not by the key passed to the
    // procedure.
    transacao.Rollback();
    throw Exception("Não foi possível gerar os itens da nota de entrada " + Nota("NOTA_ENTRADA")->AsString() + ": " +
                    QString::fromUtf8(e.what()));
  }
}

// Leaves the removal to the order form and then reads the list again. With an empty list there is
// no current row to remove, so it returns at once.
void TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick(TComponent *) {
  if (!btnDelOrdemCompra->Enabled() || Q_Ordem_Compra_Entregue->IsEmpty()) return;
  F_Nota_Entrada_Detalhe_Ordem_Novo->ExcluiRegistro(Q_Ordem_Compra_Entregue);
  AbreDaNota(Q_Ordem_Compra_Entregue);
}

// Several orders are allowed unless the company's parameter is exactly 0: a null becomes 1 and a
// company without a parameter row counts as allowed. It is read from the database on each call, so
// a changed setting applies at once.
bool TF_Nota_Entrada_Detalhe_Novo::permiteVariasOrdens() const {
  auto p = NovaConsulta("SELECT NVL(PERMITE_VARIAS_ORDENS_COMPRA, 1) P FROM KOVRA_MAT.NOTA_ENTRADA_PARAMETROS\n"
                        " WHERE CODIGO_EMPRESA = :EMPRESA",
                        {{"EMPRESA", Nota("CODIGO_EMPRESA")->AsFloat()}});
  p->Open();
  return p->IsEmpty() || p->FieldByName("P")->AsInteger() != 0;
}

// Decides whether a purchase-order link may be stored and completes it from the number typed. Each
// refusal ends in Abort, whose exception stops the Post and leaves the row as it is being edited.
void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost(TDataSet *d) {
  // Trimmed here and in the query's WHERE, so that blanks around the number on either side do not
  // prevent a match.
  const QString numero = d->FieldByName("NUMERO_ORDEM")->AsString().trimmed();
  // 1
  if (!permiteVariasOrdens() && !numero.isEmpty() &&
      ExisteLinha("SELECT 1 FROM KOVRA_MAT.V_ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                  {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}})) {
    // Abort raises a silent exception, so the reason has to be shown before it.
    MessageDlg(Repetida, mtError, {mbOK});
    Abort();
  }
  // 2
  if (numero.isEmpty()) Abort();
  // 3
  const QString cgc = FornecedorDaNota(MainTable);
  // The user types NUMERO_ORDEM, but the link is stored by year and NUMERO_ORDEM_COMPRA, so the
  // order has to be looked up. The same number may match several orders of the supplier; the
  // sorting then decides, and the first row is used. If number 15 exists in 2022 and in 2023, the
  // one of 2022 is linked.
  auto ordem = Consulta(QString("SELECT O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA, O.CODIGO_EMPENHO, O.DATA_EMISSAO,\n"
                                "  %1 PRAZO_PAGAMENTO\n"
                                "FROM KOVRA_MAT.ORDEM_COMPRA O\n"
                                "WHERE TRIM(O.NUMERO_ORDEM) = :NUMERO AND O.CODIGO_FORNECEDOR IN (%2)\n"
                                "ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA")
                            .arg(PrazoPagamentoOrdem, FornecedoresDaNota),
                        {{"NUMERO", numero}, {"FORNECEDOR", cgc}});
  // An unknown number and an order of another supplier both give an empty result, so one message
  // covers the two.
  if (ordem->IsEmpty()) {
    MessageDlg("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !", mtError, {mbOK});
    Abort();
  }
  // 4
  for (const char *campo : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
    d->FieldByName(campo)->SetValue(ordem->FieldByName(campo)->Value());
  // 5: both with their time of day
  const QDateTime emissaoOrdem = ordem->FieldByName("DATA_EMISSAO")->AsDateTime(),
                  emissaoNota = Nota("DATA_EMISSAO")->AsDateTime();
  // Since the time counts, an order issued on 10/05 at 14:00 is refused for a note issued that day
  // at 09:00. Equal moments pass. The message prints the time too, as the dates alone could look
  // the same.
  if (validar_emissao_compra() && emissaoNota < emissaoOrdem) {
    MessageDlg("A emissão da ordem compra (" + emissaoOrdem.toString("dd/MM/yyyy hh:mm:ss") +
                   ") não pode ser maior que a emissão da nota (" + emissaoNota.toString("dd/MM/yyyy hh:mm:ss") + ") !",
               mtError, {mbOK});
    Abort();
  }
}

// ---- requester is in the header unit; the purchase-order history of an item

void TF_Nota_Entrada_Detalhe_Novo::controlaBotaoHistoricoOC() {
  // The tests run from left to right: without an open, non-empty item list the database is not
  // asked and no field is read. The statement asks whether an order linked to the note contains
  // the current item's material. This runs on each scroll, so it must stay cheap.
  const bool possui =
      Q_Item_Entrada->Active() && !Q_Item_Entrada->IsEmpty() &&
      ExisteLinha("SELECT 1 FROM KOVRA_MAT.ORDEM_COMPRA_ENTREGUE E JOIN KOVRA_MAT.ITEM_COMPRA I\n"
                  "    ON I.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA\n"
                  " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND I.CODIGO_MATERIAL = :MATERIAL",
                  {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()},
                   {"MATERIAL", Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->AsFloat()}});
  b_Historico_OC->SetVisible(possui);
}

void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick(TComponent *) {
  // The query is closed before its parameters change, so that Open runs it for the current item
  // and not for the one shown last time.
  Q_ItensOrdemCompra->Close();
  Q_ItensOrdemCompra->ParamByName("sequencial_nota_entrada")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  Q_ItensOrdemCompra->ParamByName("codigo_material")->SetAsFloat(Q_Item_Entrada->FieldByName("CODIGO_MATERIAL")->AsFloat());
  Q_ItensOrdemCompra->Open();
  if (Q_ItensOrdemCompra->IsEmpty()) return;
  // The formats are set after Open, when the fields are there to receive them, and again on each
  // click.
  for (const char *campo : {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR", "DESCONTO_VALOR", "VALOR_TOTAL"})
    Q_ItensOrdemCompra->FieldByName(campo)->SetDisplayFormat("#,###,###,##0.00");
  for (const char *campo : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"})
    Q_ItensOrdemCompra->FieldByName(campo)->SetDisplayFormat("#,###,###,##0.0000 UN");
  // The window is deleted on both ways out. Ownership by this form would free it only when this
  // form goes, and each click creates another.
  auto *historico = new TF_Nota_Entrada_Detalhe_OC_Novo(this);
  try {
    historico->Abre(Q_ItensOrdemCompra);
    historico->ShowModal();
  } catch (...) {
    delete historico;
    throw;
  }
  delete historico;
}

// ---- cattle purchase orders

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOcClick(TComponent *) {
  if (!btnAddOrdCompAnimais->Enabled()) return;
  // the save that gives the note its key does not ask for the cattle order it is adding
  valida_ordem_compra_animais = false;
  // The flag is set back whether the save succeeds or throws. Left at false after a failed save,
  // it would switch the check off for later saves too.
  try {
    GravaAntesDeVincular();
  } catch (...) {
    valida_ordem_compra_animais = true;
    throw;
  }
  valida_ordem_compra_animais = true;
  if (dbgOrdCompAnimais->CanFocus()) dbgOrdCompAnimais->SetFocus();
  // Offers cattle orders with a positive total that are not yet linked to this note; one linked to
  // another note can still be chosen. The first column, the order's number, is the value returned,
  // null if the user cancels.
  const QVariant ordem = Pesquisa5(
      "SELECT G.ID_ORDEM_COMPRA_GADO \"Número\", TO_CHAR(G.VALOR_TOTAL, 'FM999G999G999D90') \"Valor\",\n"
      "  PC.ID_PECUARISTA \"Código\", E.NOME \"Pecuarista\", P.DESCRICAO \"Propriedade\"\n"
      "FROM KOVRA_PEC.ORDEM_COMPRA_GADO G\n"
      "  LEFT JOIN KOVRA_PEC.PECUARISTA PC ON PC.ID_PECUARISTA = G.ID_PECUARISTA\n"
      "  LEFT JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PC.ID_ENTIDADE\n"
      "  LEFT JOIN KOVRA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = G.ID_PROPRIEDADE_RURAL\n"
      "WHERE G.VALOR_TOTAL > 0 AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO L\n"
      "                                         WHERE L.ID_ORDEM_COMPRA_GADO = G.ID_ORDEM_COMPRA_GADO\n"
      "                                           AND L.SEQUENCIAL_NOTA_ENTRADA = :NOTA)\n"
      "ORDER BY G.DATA_EMISSAO DESC",
      {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}}, 1, 1, 4);
  try {
    if (!ordem.isNull()) {
      TDatabase *db = qryOrdCompAnimais->Database();
      // A transaction that is already open is used as it is and not started twice. The Commit or
      // Rollback below ends it in both cases.
      if (!db->InTransaction()) db->StartTransaction();
      try {
        // Insert fires the AfterInsert handler, which sets the link's key and the note's. Only the
        // chosen order is left to fill in.
        qryOrdCompAnimais->Insert();
        qryOrdCompAnimais->FieldByName("ID_ORDEM_COMPRA_GADO")->SetAsFloat(ordem.toDouble());
        qryOrdCompAnimais->Post();
        // Post keeps the row in the query's cache and ApplyUpdates sends it to the database.
        // CommitUpdates clears the cache only after the Commit, so a failure before that still
        // finds the pending row there to cancel.
        qryOrdCompAnimais->ApplyUpdates();
        db->Commit();
        qryOrdCompAnimais->CommitUpdates();
      } catch (...) {
        // The database is undone first, then the cached row is dropped; otherwise it would still
        // be pending at the next ApplyUpdates.
        if (db->InTransaction()) db->Rollback();
        qryOrdCompAnimais->CancelUpdates();
        throw;
      }
    }
  } catch (...) {
    // The list is read again on failure as well, so the grid shows what is stored while the error
    // goes on to the caller.
    AbreDaNota(qryOrdCompAnimais);
    throw;
  }
  AbreDaNota(qryOrdCompAnimais);
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOcClick(TComponent *) {
  if (!btnDelOrdCompAnimais->Enabled() || qryOrdCompAnimais->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // Removes the link by its own key. The cattle order stays and is offered again for this note.
  auto d = NovaConsulta("DELETE FROM KOVRA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :ID",
                        {{"ID", qryOrdCompAnimais->FieldByName("ID_NOTA_ENTRADA_ORD_COMP_GADO")->AsFloat()}});
  d->ExecSQL();
  AbreDaNota(qryOrdCompAnimais);
}

// ---- fuel-supply orders

void TF_Nota_Entrada_Detalhe_Novo::btnAdicionaOrdemAbastecimentoClick(TComponent *) {
  if (!btnAddOrdemAbastecimento->Enabled()) return;
  if (dbgOrdemAbastecimento->CanFocus()) dbgOrdemAbastecimento->SetFocus();
  // The save comes before the lookup, since the update below needs the note's key and the list
  // depends on the supplier in the header.
  GravaAntesDeVincular();
  // Offers only fuel orders of the note's supplier that are neither cancelled nor linked to any
  // note.
  const QVariant ordem = Pesquisa5(
      "SELECT VA.CODIGO_ORDEM_ABASTECIMENTO \"Abastecimento\", VA.ID_CTE_VIAGEM \"Viagem\", V.DATA_VIAGEM \"Data Emissão\"\n"
      "FROM KOVRA_FIS.CTE_VIAGEM_ABASTECIMENTO VA LEFT JOIN KOVRA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VA.ID_CTE_VIAGEM\n"
      "WHERE VA.CODIGO_FORNECEDOR = :FORNECEDOR AND VA.DATA_CANCELAMENTO IS NULL AND VA.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
      "ORDER BY 1",
      {{"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->AsFloat()}}, 1, 1, 1);
  if (!ordem.isNull()) {
    // The condition that the order is still free is repeated in the update. If someone else linked
    // it while the lookup was open, no row changes, their link stays, and the reopened list simply
    // does not show the order.
    auto u = NovaConsulta("UPDATE KOVRA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                          " WHERE CODIGO_ORDEM_ABASTECIMENTO = :ORDEM AND SEQUENCIAL_NOTA_ENTRADA IS NULL",
                          {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}, {"ORDEM", ordem.toDouble()}});
    u->ExecSQL();
  }
  AbreDaNota(Q_OrdemAbastecimento);
}

void TF_Nota_Entrada_Detalhe_Novo::btnExcluiOrdemAbastecimentoClick(TComponent *) {
  if (!btnDelOrdemAbastecimento->Enabled() || Q_OrdemAbastecimento->IsEmpty()) return;
  if (MessageDlg("Deseja remover a Ordem de Abastecimento selecionada?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // Clears the link column and keeps the fuel record, which the lookup can then offer again. The
  // row is found by its own key.
  auto u = NovaConsulta("UPDATE KOVRA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
                        " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :ID",
                        {{"ID", Q_OrdemAbastecimento->FieldByName("ID_CTE_VIAGEM_ABASTECIMENTO")->AsFloat()}});
  u->ExecSQL();
  AbreDaNota(Q_OrdemAbastecimento);
}
