/*
 * Records which quantities of an order's items are exported against a batch note, under one RE
 * number. FormShow needs FSequencialRomaneio set beforehand; from there the path goes from the
 * order to the batch note, whose items Q_Itens loads into the grid, and ends in B_ConfirmarClick,
 * which writes all rows in one transaction. The exit handlers of the order and note fields do the
 * loading and are also called directly after a lookup. Pairs of current and old values tell them
 * whether something changed, so merely passing through a field does not throw away what was typed
 * in the grid.
 */
#include "U_FaturamentoRemessaFormacaoLote.h"

#include "C_PesquisaGlobal5.h"
#include "U_Faturamento.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// Exports of order items whose order is neither cancelled nor returned (alias O for the
// export row); the condition names the rows to sum.
QString ExportacoesValidas(const QString &condicao) {
  // NVL turns a sum without rows into 0. A NULL would carry over into the balance and make the
  // quantity comparison fail, so items never exported would vanish.
  return "NVL((SELECT SUM(O.QUANTIDADE_EXPORTADA) FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO O, KOVRA_VEN.ITEM_PEDIDO OI,\n"
         "              KOVRA_VEN.PEDIDO OP\n"
         "        WHERE OI.SEQUENCIAL_ITEM_PEDIDO = O.SEQUENCIAL_ITEM_PEDIDO AND OP.SEQUENCIAL_PEDIDO = OI.SEQUENCIAL_PEDIDO\n"
         "          AND OP.SITUACAO <> 'C' AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
         "                                                 WHERE B.SEQUENCIAL_PEDIDO = OP.SEQUENCIAL_PEDIDO)\n"
         "          AND " + condicao + "),0)";
}
// Counts the exports of cancelled and returned orders too, unlike ExportacoesValidas.
QString TodasExportacoes(const QString &condicao) {
  return "NVL((SELECT SUM(O.QUANTIDADE_EXPORTADA) FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO O WHERE " + condicao + "),0)";
}
const QString DaNota = "O.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL";

// Items of batch notes in situation 'A' whose operation code forms a batch (aliases N, I, NS, NO).
const QString TabelasLote =
    "KOVRA_NFE.NOTA_FISCAL N, KOVRA_NFE.ITEM_NOTA I, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_MAT.NATUREZA_OPERACAO NO";
// The operation code is matched by its whole part, so 5905.02 is looked up as 5905. Operations
// without a value in REMESSA_FORMACAO_LOTE count as 0 and are left out.
const QString CondicoesLote =
    "I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.SITUACAO = 'A'\n"
    "   AND NO.CODIGO_NATUREZA_OPERACAO = TRUNC(I.CFOP) AND NVL(NO.REMESSA_FORMACAO_LOTE,0) = 1\n";

// Pairs the order's items with the note's items by material. The callers supply the balance, the
// quantity to propose, the condition that finds the note and the sum already exported. The last
// test keeps an item that is exactly used up: with 100 on the note, 100 exported still passes and
// 101 does not. Without an RE number the column is filled with blanks, which the later checks trim
// away.
QString SelecaoItens(const QString &saldo, const QString &proposta, const QString &nota, const QString &exportadas) {
  return "SELECT N.ID_NOTA_FISCAL, N.NUMERO NUMERO_DOCUMENTO, N.DESTINATARIO NOME_DEST, NS.SEQUENCIAL_NOTA_SAIDA, IP.SEQUENCIAL_ITEM_PEDIDO,\n"
         "       IP.SEQUENCIAL_PEDIDO, PR.CODIGO_MATERIAL, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, I.UNIDADE_MEDIDA,\n"
         "       " + saldo + " SALDO_REMESSA,\n"
         "       " + proposta + " QTDE_EXPORTADA,\n"
         "       NVL(:NUMERO_RE, RPAD(' ',30)) NUMERO_RE\n" +
         "  FROM " + TabelasLote + ", KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PRODUTO PR\n"
         " WHERE " + CondicoesLote +
         "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND PR.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
         "   AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND " + nota + "\n"
         "   AND I.QUANTIDADE >= " + exportadas + "\n";
}

}  // namespace

TF_FaturamentoRemessaFormacaoLote::TF_FaturamentoRemessaFormacaoLote(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_FaturamentoRemessaFormacaoLote");
  SetCaption("Remessa Formação Lote");
  SetBounds(0, 0, 820, 480);
  SetPosition(poScreenCenter);
  B_Sair->SetCaption("&Cancelar");
  B_Confirmar = CriaBotao(this, ToolBar1, "B_Confirmar", "&Ok", "Confirmar Remessa Formação Lote", FamiliaNova);

  // Leaves out what this same item has already exported, because confirming replaces those rows.
  // With 100 on the note, 30 from this item and 50 from others, the balance is 50 and not 20.
  const QString saldoOutros =
      "I.QUANTIDADE - " + ExportacoesValidas(DaNota + " AND O.SEQUENCIAL_ITEM_PEDIDO <> IP.SEQUENCIAL_ITEM_PEDIDO");
  // Takes off all exports, this item's included: the same figures give 100 - 80 = 20.
  const QString saldoTodos = "I.QUANTIDADE - " + TodasExportacoes(DaNota);
  // The first half finds the note by its key and the second by its number, so one query serves
  // both the lookup and a typed number. The halves also differ in what they propose: the balance
  // in the first, the ordered quantity in the second. ORDER BY 8 means the eighth column,
  // CODIGO_PRODUTO, so a column added before it would change the sorting.
  Q_Itens = ConsultaNomeada(this, "Q_Itens",
                            SelecaoItens(saldoOutros, saldoOutros, "N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
                                         ExportacoesValidas(DaNota)) +
                                "UNION\n" +
                                SelecaoItens(saldoTodos, "IP.QUANTIDADE", "N.NUMERO = :NUMERO_DOCUMENTO",
                                             TodasExportacoes(DaNota)) +
                                "ORDER BY 8");
  // Posting a row keeps the change in memory only. The database is written by the separate
  // statement in B_ConfirmarClick.
  Q_Itens->SetCachedUpdates(true);
  DS_Itens = new TDataSource(this);
  DS_Itens->SetDataSet(Q_Itens);

  pnlDados = CreateControl<TPanel>(this, this, "pnlDados");
  pnlDados->SetAlign(alTop);
  pnlDados->SetHeight(100);
  int n = 0;
  auto rotulo = [&](const QString &texto, int x, int y, int largura = 120) {
    auto *l = CreateControl<TLabel>(this, pnlDados, QString("lblRemessa%1").arg(++n));
    l->SetCaption(texto);
    l->SetBounds(x, y, largura, 18);
    return l;
  };
  auto campo = [&](const QString &nome, int x, int y, int largura) {
    auto *e = CreateControl<TEdit>(this, pnlDados, nome);
    e->SetBounds(x, y, largura, 22);
    return e;
  };
  auto botao = [&](const QString &nome, TControl *junto) {
    auto *b = CreateControl<TSpeedButton>(this, pnlDados, nome);
    b->SetCaption("...");
    b->SetBounds(junto->Left() + junto->Width() + 2, junto->Top(), 22, 22);
    return b;
  };
  rotulo("Romaneio", 12, 8, 70);
  txtRomaneio = rotulo("", 90, 8);
  txtRomaneio->SetName("txtRomaneio");
  rotulo("Pedido", 12, 38, 70);
  edtPedido = campo("edtPedido", 90, 36, 90);
  btnPedido = botao("btnPedido", edtPedido);
  txtPedido = rotulo("", 210, 38, 240);
  txtPedido->SetName("txtPedido");
  rotulo("NFe Lote", 12, 68, 70);
  edtNFeLote = campo("edtNFeLote", 90, 66, 90);
  btnNFeLote = botao("btnNFeLote", edtNFeLote);
  txtNFeLote = rotulo("", 210, 68, 300);
  txtNFeLote->SetName("txtNFeLote");
  rotulo("Número RE", 520, 38, 90);
  edtNumeroRE = campo("edtNumeroRE", 520, 56, 200);

  grdItens = CreateControl<TDBGrid>(this, this, "grdItens");
  grdItens->SetAlign(alClient);
  grdItens->SetDataSource(DS_Itens);
  for (auto [coluna, titulo, largura, editavel] : std::initializer_list<std::tuple<const char *, const char *, int, bool>>{
           {"CODIGO_PRODUTO", "Produto", 80, false},
           {"DESCRICAO_PRODUTO", "Descrição", 300, false},
           {"SALDO_REMESSA", "Qtde Lote", 110, false},
           {"QTDE_EXPORTADA", "Qtde Exportada", 110, true},
           {"NUMERO_RE", "Número RE", 180, true}}) {
    TColumn *c = grdItens->AddColumn(coluna, titulo, largura);
    c->SetReadOnly(!editavel);
    if (editavel) c->SetColor(clInfoBk);
  }
  pnlAguarde = CreateControl<TPanel>(this, this, "pnlAguarde");
  pnlAguarde->SetCaption("Por favor aguarde... Localizando os dados da NFe Lote Informada");
  pnlAguarde->SetVisible(false);

  Q_Itens->AfterOpen = [this](TDataSet *d) { edtNumeroRE->SetEnabled(!d->IsEmpty()); };
  // Guards each post, whether it comes from the grid, from edtNumeroREExit or from the
  // confirmation. The row's changes are cancelled before the message, so the row is no longer in
  // edit mode when the refusal appears. A quantity equal to the balance is accepted.
  Q_Itens->BeforePost = [](TDataSet *d) {
    auto recusa = [d](const QString &m) {
      d->Cancel();
      RecusaFaturamento(m, mtError);
    };
    if (d->FieldByName("QTDE_EXPORTADA")->AsFloat() > d->FieldByName("SALDO_REMESSA")->AsFloat())
      recusa("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! ");
    if (Trim(d->FieldByName("NUMERO_RE")->AsString()).isEmpty())
      recusa("Atenção! É obrigatório informar o Número RE. Por favor verifique! ");
  };
  B_Confirmar->OnClick = [this](TComponent *s) { B_ConfirmarClick(s); };
  btnPedido->OnClick = [this](TComponent *s) { btnPedidoClick(s); };
  btnNFeLote->OnClick = [this](TComponent *s) { btnNFeLoteClick(s); };
  edtPedido->OnExit = [this](TComponent *s) { edtPedidoExit(s); };
  edtNFeLote->OnEnter = [this](TComponent *s) { edtNFeLoteEnter(s); };
  edtNFeLote->OnExit = [this](TComponent *s) { edtNFeLoteExit(s); };
  edtNumeroRE->OnExit = [this](TComponent *s) { edtNumeroREExit(s); };
  // F3 in either field does the same as the button beside it; each handler keeps its own copy of
  // the button pointer.
  for (auto [e, b] : {std::pair{edtPedido, btnPedido}, std::pair{edtNFeLote, btnNFeLote}})
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3) b->Click();
    };
}

void TF_FaturamentoRemessaFormacaoLote::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // The cast matters: QString::number keeps six significant digits of a double, so 1234567 would
  // appear as 1.23457e+06.
  txtRomaneio->SetCaption(QString::number(qint64(FSequencialRomaneio)));
  FIDNotaFiscal = FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
  edtPedido->SetText("0");
  txtPedido->SetCaption("");
  edtNFeLote->SetText("0");
  txtNFeLote->SetCaption("");
  edtNumeroRE->SetText("");
  edtNumeroRE->SetEnabled(false);
  auto pedidos = ConsultaFaturamento("select sequencial_pedido from kovra_ven.pedido where sequencial_romaneio = :romaneio");
  pedidos->ParamByName("romaneio")->SetAsFloat(FSequencialRomaneio);
  pedidos->Open();
  // Only a load list with a single order can be filled in for the user; with none or several the
  // order stays 0 until one is chosen.
  if (pedidos->RecordCount() != 1) return;
  edtPedido->SetText(pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsString());
  // Setting the text does not leave the field, so the exit handler is called by hand to check the
  // order and load its name.
  edtPedidoExit(edtPedido);
}

// The batch note is forgotten with its remembered key, so that only the note found for
// the order in the field is read.
void TF_FaturamentoRemessaFormacaoLote::ReiniciaNFeLote() {
  FIDNotaFiscal = FIDNotaFiscalOld = 0;
  edtNFeLote->SetText("0");
  // FNumeroNFeOld is left alone on purpose of this call: with note 1234 loaded, the 0 in the field
  // differs from it, so the handler goes on to close Q_Itens. Were it zeroed too, the handler
  // would see no change and return with the old items still in the grid.
  edtNFeLoteExit(edtNFeLote);
}

void TF_FaturamentoRemessaFormacaoLote::btnPedidoClick(TComponent *) {
  if (edtPedido->CanFocus()) SetActiveControl(edtPedido);
  TQuery *q = F_PesquisaGlobal5->Query;
  q->Close();
  // Offers only orders of this load list whose category is marked for batch export, the same
  // conditions edtPedidoExit applies to a typed number.
  q->SQL()->SetText("SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", C.NOME_FANTAZIA \"Nome Fantasia\"\n"
                    "  FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.CATEGORIA_PEDIDO CP, KOVRA_FIN.CLIENTE C\n"
                    " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                    "   AND NVL(CP.VENDA_EXPORTACAO_LOTE,0) = 1 AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(FSequencialRomaneio);
  QVariant escolhido;
  F_PesquisaGlobal5->Open(q->SQL()->Text(), 1, escolhido, {}, pgWordSearch, 3, 2);
  if (escolhido.isNull()) return;
  edtPedido->SetText(escolhido.toString());
  edtPedidoExit(edtPedido);
}

void TF_FaturamentoRemessaFormacaoLote::edtPedidoExit(TComponent *) {
  FSequencialPedido = TextoParaNumero(edtPedido->Text(), 0);
  // Without an order there is nothing to match a note against, so the note and its items go as
  // well.
  if (FSequencialPedido <= 0) {
    txtPedido->SetCaption("");
    FSequencialPedidoOLD = 0;
    ReiniciaNFeLote();
    return;
  }
  // Looks for the customer's name under the conditions of the lookup, so an order of another load
  // list or category comes back as null like one that does not exist.
  const QVariant nome = RetornaCampo(
      "KOVRA_VEN.PEDIDO P, KOVRA_VEN.CATEGORIA_PEDIDO CP, KOVRA_FIN.CLIENTE C", "C.NOME_FANTAZIA", "P.SEQUENCIAL_PEDIDO",
      "C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND NVL(CP.VENDA_EXPORTACAO_LOTE, 0) = 1 AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
      "P.SEQUENCIAL_CATEGORIA_PEDIDO AND P.SEQUENCIAL_ROMANEIO = " + QString::number(qint64(FSequencialRomaneio)),
      FSequencialPedido);
  if (nome.isNull()) {
    // Both resets come before the refusal. With the remembered order at 0, typing the former order
    // again counts as a change.
    FSequencialPedidoOLD = 0;
    ReiniciaNFeLote();
    RecusaFaturamento("Atenção! Pedido não localizado. Por favor verifique! ", mtError);
  }
  txtPedido->SetCaption(nome.toString());
  // The batch note is dropped only when the order really changed; leaving the field with the same
  // order keeps the note and the edited items.
  if (FSequencialPedido != FSequencialPedidoOLD) ReiniciaNFeLote();
  FSequencialPedidoOLD = FSequencialPedido;
}

void TF_FaturamentoRemessaFormacaoLote::btnNFeLoteClick(TComponent *) {
  // The list of notes is filtered by the materials of the order, so it cannot be built without
  // one.
  if (TextoParaNumero(edtPedido->Text(), 0) <= 0) {
    if (edtPedido->CanFocus()) SetActiveControl(edtPedido);
    RecusaFaturamento("Atenção! É necessário informa o Pedido. Por favor verifique! ", mtError);
  }
  if (edtNFeLote->CanFocus()) SetActiveControl(edtNFeLote);
  TQuery *q = F_PesquisaGlobal5->Query;
  q->Close();
  // Shows one line per note and unit of measure with the summed quantity. The tests on material
  // and on exported quantity work on single items before the sum, so "Qtde Enviada" covers only
  // the items that pass them.
  q->SQL()->SetText(QString("SELECT N.ID_NOTA_FISCAL \"Chave\", N.DATA_EMISSAO \"Data Emissão\", N.ESPECIE \"Espécie\", N.SERIE \"Série\",\n"
                    "       N.NUMERO \"Documento\", N.DESTINATARIO \"Cliente\", SUM(I.QUANTIDADE) \"Qtde Enviada\",\n"
                    "       I.UNIDADE_MEDIDA \"Unidade Medida\"\n") +
                    "  FROM " + TabelasLote + "\n WHERE " + CondicoesLote + "   AND I.QUANTIDADE >= " + ExportacoesValidas(DaNota) + "\n" +
                    "   AND I.CODIGO_MATERIAL IN (SELECT PR.CODIGO_MATERIAL FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PRODUTO PR\n"
                    "                              WHERE PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                    "                                AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n"
                    " GROUP BY N.ID_NOTA_FISCAL, N.DATA_EMISSAO, N.ESPECIE, N.SERIE, N.NUMERO, N.DESTINATARIO, I.UNIDADE_MEDIDA\n"
                    " ORDER BY N.DATA_EMISSAO DESC");
  q->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(TextoParaNumero(edtPedido->Text(), 0));
  QVariant escolhido;
  F_PesquisaGlobal5->Open(q->SQL()->Text(), 1, escolhido, {}, pgWordSearch, 3, 2);
  if (escolhido.isNull()) return;
  // Zeroing the remembered key makes the chosen one count as new, even if it is the note already
  // loaded. It also keeps edtNFeLoteExit from discarding the key in favour of the number in the
  // field.
  FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
  FIDNotaFiscal = escolhido.toDouble();
  edtNFeLoteExit(edtNFeLote);
}

// Keeps the number as it stood on entry, so the exit handler can tell whether the user typed
// another one.
void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteEnter(TComponent *) { FNumeroNFeOld = TextoParaNumero(edtNFeLote->Text(), 0); }

void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteExit(TComponent *) {
  FNumeroNFe = TextoParaNumero(edtNFeLote->Text(), 0);
  // Nothing changed since the last load, so the query is not reopened; reopening would lose the
  // quantities and RE numbers entered in the grid.
  if (FIDNotaFiscal == FIDNotaFiscalOld && FNumeroNFe == FNumeroNFeOld) return;
  // A number typed over a note found before stands for itself.
  if (FNumeroNFe != FNumeroNFeOld && FIDNotaFiscal == FIDNotaFiscalOld) FIDNotaFiscal = 0;
  // Neither key nor number is left: the items are closed and the RE field is locked, as it serves
  // only to fill loaded items.
  if (FIDNotaFiscal <= 0 && FNumeroNFe <= 0) {
    edtNFeLote->SetText("0");
    txtNFeLote->SetCaption("");
    Q_Itens->Close();
    edtNumeroRE->SetEnabled(false);
    return;
  }
  pnlAguarde->SetBounds(0, 0, Width(), Height());
  pnlAguarde->SetVisible(true);
  {
    // The destructor hides the waiting panel at the end of this block, also when opening the query
    // raises an exception. The block ends before the empty check, so the panel is gone when the
    // refusal is shown.
    struct Esconde {
      TPanel *p;
      ~Esconde() { p->SetVisible(false); }
    } esconde{pnlAguarde};
    Q_Itens->Close();
    // Key and number are both bound, since each half of the UNION uses one of them; after a typed
    // number the key is 0 and the second half does the search.
    Q_Itens->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(FIDNotaFiscal);
    Q_Itens->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(FSequencialPedido);
    Q_Itens->ParamByName("NUMERO_RE")->SetAsString(edtNumeroRE->Text());
    Q_Itens->ParamByName("NUMERO_DOCUMENTO")->SetAsFloat(FNumeroNFe);
    Q_Itens->Open();
  }
  if (Q_Itens->IsEmpty())
    RecusaFaturamento("Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor verifique! ", mtError);
  txtNFeLote->SetCaption(Q_Itens->FieldByName("NOME_DEST")->AsString());
  // Takes key and number from the row found and makes the old values equal to them. A note found
  // by its number thus has its key from here on, and the next exit sees no change.
  FIDNotaFiscal = FIDNotaFiscalOld = Q_Itens->FieldByName("ID_NOTA_FISCAL")->AsFloat();
  FNumeroNFe = FNumeroNFeOld = Q_Itens->FieldByName("NUMERO_DOCUMENTO")->AsFloat();
  edtNFeLote->SetText(QString::number(qint64(FNumeroNFe)));
}

// Spreads the RE number over the items that have none and leaves those entered in the grid as they
// are. Each Post passes through the BeforePost check, so a row whose quantity exceeds its balance
// is refused here too.
void TF_FaturamentoRemessaFormacaoLote::edtNumeroREExit(TComponent *) {
  const QString re = edtNumeroRE->Text();
  if (Trim(re).isEmpty() || !Q_Itens->Active()) return;
  for (Q_Itens->First(); !Q_Itens->Eof(); Q_Itens->Next()) {
    if (!Trim(Q_Itens->FieldByName("NUMERO_RE")->AsString()).isEmpty()) continue;
    Q_Itens->Edit();
    Q_Itens->FieldByName("NUMERO_RE")->SetAsString(re);
    Q_Itens->Post();
  }
  Q_Itens->First();
}

void TF_FaturamentoRemessaFormacaoLote::B_ConfirmarClick(TComponent *) {
  // Puts the cursor in the field concerned first. No return follows the calls below, so the checks
  // count on RecusaFaturamento leaving by an exception.
  auto recusa = [this](const QString &mensagem, TWinControl *foco) {
    if (foco->CanFocus()) SetActiveControl(foco);
    RecusaFaturamento(mensagem, mtError);
  };
  if (TextoParaNumero(edtPedido->Text(), 0) <= 0) recusa("É obrigatório informar o Pedido.", edtPedido);
  if (TextoParaNumero(edtNFeLote->Text(), 0) <= 0) recusa("É obrigatório informar a NFe Lote.", edtNFeLote);
  if (Trim(edtNumeroRE->Text()).isEmpty()) recusa("É obrigatório informar o Número RE.", edtNumeroRE);
  if (!Q_Itens->Active() || Q_Itens->IsEmpty()) recusa("Não existem itens para serem incluídos.", edtNumeroRE);
  TDatabase *db = Q_Itens->Database();
  try {
    // A row still being edited in the grid is posted first; otherwise its latest values would be
    // missing from what is written. This happens before the transaction starts, so a refusal at
    // this point has nothing of its own to undo.
    if (Q_Itens->State() == dsEdit || Q_Itens->State() == dsInsert) Q_Itens->Post();
    Q_Itens->First();
    // Joins a transaction that is already open, in which case the commit or rollback below ends
    // that one as well.
    if (!db->InTransaction()) db->StartTransaction();
    // Deletes before inserting, so confirming the same item, note and material again replaces the
    // earlier row: 30 recorded before and 50 now leave one row of 50, not 80 in total.
    auto grava = ConsultaFaturamento(
        "BEGIN\n"
        "  DELETE FROM KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
        "     AND SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND CODIGO_MATERIAL = :CODIGO_MATERIAL;\n"
        "  INSERT INTO KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO, CODIGO_MATERIAL,\n"
        "    QUANTIDADE_EXPORTADA, NUMERO_RE, SEQUENCIAL_NOTA_SAIDA)\n"
        "  VALUES (KOVRA_VEN.SQ_ITEM_PEDIDO_EXPEDIR.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, :CODIGO_MATERIAL, :QUANTIDADE_EXPORTADA,\n"
        "    :NUMERO_RE, :SEQUENCIAL_NOTA_SAIDA);\n"
        "END;");
    for (; !Q_Itens->Eof(); Q_Itens->Next()) {
      for (const char *c : {"SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_NOTA_SAIDA", "CODIGO_MATERIAL", "NUMERO_RE"})
        grava->ParamByName(c)->SetValue(Q_Itens->FieldByName(c)->Value());
      grava->ParamByName("QUANTIDADE_EXPORTADA")->SetAsFloat(Q_Itens->FieldByName("QTDE_EXPORTADA")->AsFloat());
      grava->ExecSQL();
    }
    // Committed once after the last row, so the items are stored all together or not at all.
    db->Commit();
  } catch (const EAbort &) {
    // EAbort is caught ahead of the general Exception, its base class, and passed on after the
    // rollback; the branch below would report it as a failure.
    if (db->InTransaction()) db->Rollback();
    throw;
  } catch (const Exception &e) {
    if (db->InTransaction()) db->Rollback();
    MessageDlg("Falha ao inserir a Remessa Formação Lote. Erro: " + e.Message(), mtError, {mbOK});
    // After a database error the form stays open with its items, so the user can try again.
    return;
  }
  // Reached only after the commit, so mrOk tells the caller that the export rows are stored.
  SetModalResult(mrOk);
}
