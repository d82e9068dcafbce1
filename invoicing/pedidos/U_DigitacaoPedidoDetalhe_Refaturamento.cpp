// An occurrence report's order: the report's products still to be invoiced again put on
// the order, after the order joins the report's load list; and an item replaced by the
// products of its composition.
#include "U_DigitacaoPedidoDetalhe.h"

#include "C_FormKit.h"
#include "U_BoletimOcorrenciaRefaturamento.h"
#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

namespace {

// Puts the products an occurrence report still has to be invoiced again onto its order, and swaps
// an item for the products of its composition. The first button saves the order, links it to the
// report's load list, then walks the report's products and posts one item for each amount still
// open. Each post goes through the BeforePost handler, which checks the customer's limits and
// raises the order total, and the AfterPost handler, which writes the row. Both buttons need a
// saved order first and end by reloading the item grid, since the new rows are written outside the
// grid's own query.
const char *const SQLProdutosBoletim =
    "SELECT BI.SEQUENCIAL_PRODUTO, B.OPERACAO, B.ID_BOLETIM_OCORRENCIA_DEV,\n"
    " SUM(NVL(BI.PESO, 0)) PESO_BO, SUM(NVL(BI.QUANTIDADE, 0)) QUANTIDADE_BO, BI.VALOR_UNITARIO VALOR_UNITARIO_BO,\n"
    " SUM(DECODE(NVL(BI.CODIGO_UNIDADE_MEDIDA, 'KG'), 'KG', NVL(BI.PESO, 0), NVL(BI.QUANTIDADE, 0))"
    " * NVL(BI.VALOR_UNITARIO, 0)) VALOR_TOTAL_BO,\n"
    " NVL(BI.CODIGO_UNIDADE_MEDIDA, 'KG') CODIGO_UNIDADE_MEDIDA_BO, NVL(IP.TIPO_UNIDADE_MEDIDA, 'P') TIPO_UNIDADE_MEDIDA,\n"
    " IP.QUANTIDADE_EXPEDIDO, IP.UNIDADE_MEDIDA_FATURAMENTO, IP.PERMITE_CARREGAR_PRODUCAO_DIA, IP.QUANTIDADE_FATURAMENTO,"
    " IP.VALOR_UNITARIO, IP.VALOR_UNITARIO_FATURAMENTO, IP.VALOR_UNITARIO_TABELA, IP.SEQUENCIAL_PRODUTO_FATURAMENTO,"
    " IP.MODO_EMBARQUE,\n"
    " PR.PESO_BRUTO, PR.QUANTIDADE_EMBALAGEM, B.TIPO_REFATURAMENTO,"
    " NVL(PM.RASTREABILIDADE_REFATURAMENTO, 0) RASTREABILIDADE_REFATURAMENTO, BI.CLIENTE_DESTINO_REFATURAMENTO,\n"
    " KOVRA_VEN.PESO_BRUTO_PRODUTO(BI.SEQUENCIAL_PRODUTO, SUM(NVL(BI.PESO, 0)), 0, SUM(NVL(BI.QUANTIDADE, 0)))"
    " QUANTIDADE_PESO_BRUTO_BO\n"
    "  FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "  JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
    "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN KOVRA_VEN.MOTIVO_DEVOLUCAO_VENDA MV ON MV.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
    "  LEFT JOIN KOVRA_VEN.PARAMETROS PM ON PM.CODIGO_EMPRESA = B.CODIGO_EMPRESA\n"
    "  LEFT JOIN KOVRA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO\n"
    " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV AND (BI.CLIENTE_DESTINO_REFATURAMENTO IS NULL"
    " OR BI.CLIENTE_DESTINO_REFATURAMENTO = :CLIENTE_REFATURAMENTO)\n"
    " GROUP BY BI.SEQUENCIAL_PRODUTO, B.OPERACAO, B.ID_BOLETIM_OCORRENCIA_DEV, BI.VALOR_UNITARIO,"
    " NVL(BI.CODIGO_UNIDADE_MEDIDA, 'KG'), NVL(IP.TIPO_UNIDADE_MEDIDA, 'P'), IP.QUANTIDADE_EXPEDIDO,"
    " IP.UNIDADE_MEDIDA_FATURAMENTO, IP.PERMITE_CARREGAR_PRODUCAO_DIA, IP.QUANTIDADE_FATURAMENTO, IP.VALOR_UNITARIO,"
    " IP.VALOR_UNITARIO_FATURAMENTO, IP.VALOR_UNITARIO_TABELA, IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.MODO_EMBARQUE,"
    " PR.PESO_BRUTO, PR.QUANTIDADE_EMBALAGEM, B.TIPO_REFATURAMENTO, NVL(PM.RASTREABILIDADE_REFATURAMENTO, 0),"
    " BI.CLIENTE_DESTINO_REFATURAMENTO\n"
    " ORDER BY BI.SEQUENCIAL_PRODUTO";

// One list feeds both the SELECT of Q_IncluirItemRefaturamento and the INSERT of its update
// object. The insert parameters take their values from the fields of the same name, so a column
// has to stand in both statements, and adding it here does that.
const QStringList ColunasIncluidas = {
    "SEQUENCIAL_ITEM_PEDIDO", "SEQUENCIAL_PEDIDO", "SEQUENCIAL_PRODUTO", "QUANTIDADE", "VALOR_UNITARIO",
    "TIPO_UNIDADE_MEDIDA", "MODO_EMBARQUE", "PERMITE_CARREGAR_PRODUCAO_DIA", "EXPEDIDO", "UNIDADE_MEDIDA_FATURAMENTO",
    "VALOR_UNITARIO_FATURAMENTO", "QUANTIDADE_FATURAMENTO", "SEQUENCIAL_PRODUTO_FATURAMENTO", "VALOR_UNITARIO_TABELA",
    "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "TRAVA_QTDE_ITEM_REFATURADO"};

// Builds the INSERT by giving each listed column a parameter of its own name, so QUANTIDADE gets
// :QUANTIDADE. EXPEDIDO is the exception that takes no field value: it is written as the constant
// 1.
QString InsereIncluido() {
  QStringList valores;
  for (const QString &c : ColunasIncluidas)
    valores << (c == "EXPEDIDO"              ? QString("1")
                : c == "QUANTIDADE_EXPEDIDO" ? QString("ROUND(ROUND(:QUANTIDADE_EXPEDIDO) + 0.499)")
                                             : ":" + c);
  // Columns and values are joined from lists filled in the same order, which keeps each value
  // under its column.
  return "INSERT INTO KOVRA_VEN.ITEM_PEDIDO (" + ColunasIncluidas.join(", ") + ") VALUES (" + valores.join(", ") + ")";
}

}  // namespace

// Builds the panel, its two buttons and the queries behind them in code. It has to run before the
// other methods here, which use these controls and datasets without checking that they exist.
void TF_DigitacaoPedidoDetalhe::CriaRefaturamento() {
  // a row of its own under the item buttons, shown for an occurrence report's order only
  gbAdicionaItensBO = CreateControl<TGroupBox>(this, Tab_Produto, "gbAdicionaItensBO");
  gbAdicionaItensBO->SetCaption("Boletim de Ocorrência");
  gbAdicionaItensBO->SetAlign(alTop);
  gbAdicionaItensBO->SetHeight(50);
  const auto botao = [this](const QString &nome, const QString &titulo, int x, int largura) {
    auto *b = CreateControl<TSpeedButton>(this, gbAdicionaItensBO, nome);
    b->SetCaption(titulo);
    b->SetBounds(x, 18, largura, 26);
    return b;
  };
  B_AdicionaItens = botao("B_AdicionaItens", "Inclui Produto do Boletim de Ocorrência", 8, 280);
  b_Composicao = botao("b_Composicao", "Inclui Produto Composição", 294, 200);
  // Hidden until AtualizaPainelBoletim has looked at where the order was opened from.
  gbAdicionaItensBO->SetVisible(false);
  Q_boletim_ocorrencia_dev_item = ConsultaNomeada(this, "Q_boletim_ocorrencia_dev_item", SQLProdutosBoletim);
  spQuantidadeRefaturar = new TStoredProc(this);
  spQuantidadeRefaturar->SetName("spQuantidadeRefaturar");
  spQuantidadeRefaturar->SetDatabaseName("Data_Base");
  spQuantidadeRefaturar->SetStoredProcName("KOVRA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO");
  Q_IncluirItemRefaturamento =
      ConsultaNomeada(this, "Q_IncluirItemRefaturamento",
                      "SELECT " + ColunasIncluidas.join(", ") +
                          " FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P_SEQUENCIAL_PEDIDO");
  // With cached updates a Post stays in memory. The row reaches the table only when the AfterPost
  // handler applies it through the update object's INSERT.
  Q_IncluirItemRefaturamento->SetCachedUpdates(true);
  UpdQ_Item_Refaturado = new TUpdateSQL(this);
  UpdQ_Item_Refaturado->SetName("UpdQ_Item_Refaturado");
  UpdQ_Item_Refaturado->InsertSQL()->SetText(InsereIncluido());
  Q_IncluirItemRefaturamento->SetUpdateObject(UpdQ_Item_Refaturado);
  Q_IncluirItemRefaturamento->BeforePost = [this](TDataSet *) { Q_IncluirItemRefaturamentoBeforePost(); };
  Q_IncluirItemRefaturamento->AfterPost = [this](TDataSet *) { Q_IncluirItemRefaturamentoAfterPost(); };
  Q_Composicao = ConsultaNomeada(this, "Q_Composicao",
                                 "SELECT SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE FROM KOVRA_VEN.COMPOSICAO"
                                 " WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO ORDER BY SEQUENCIAL_PRODUTO_FILHO");
  B_AdicionaItens->OnClick = [this](TComponent *s) { B_AdicionaItensClick(s); };
  b_Composicao->OnClick = [this](TComponent *s) { b_ComposicaoClick(s); };
}

// Visibility and use are decided separately: the origin BO shows the panel and the menu items,
// while the buttons also need the order in edit and not yet invoiced. An invoiced order of a
// report therefore shows the panel with both buttons off.
void TF_DigitacaoPedidoDetalhe::AtualizaPainelBoletim() {
  const bool boletim = Lista->origem == "BO";
  gbAdicionaItensBO->SetVisible(boletim);
  for (TMenuItem *i : {IncluirProdutoBoletim1, IncluirProdutoComposicao1}) i->SetVisible(boletim);
  const bool liga = boletim && Editando() && MainTable->FieldByName("SITUACAO_PED")->AsString() != "Faturado";
  B_AdicionaItens->SetEnabled(liga);
  b_Composicao->SetEnabled(liga);
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick(TComponent *) {
  // Repeats the button's own state, so a call that does not come from a click on it follows the
  // same rule.
  if (!B_AdicionaItens->Enabled()) return;
  TQuery *m = MainTable;
  if (!F_BoletimOcorrencia) {
    MessageDlg("Não foi possível incluir o pedido. \nNenhum Boletim de Ocorrência está aberto.", mtError, {mbOK});
    Abort();
  }
  const double idBoletim = F_BoletimOcorrencia->Boletim()->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsFloat();
  if (Editando()) {
    // The order is saved before it is linked, because the link and its undoing both work from the
    // order's number. Grava is followed by Edit so that the fields can be written again below.
    Grava();
    F_BoletimOcorrencia->Pedido = m;
    m->Edit();
    const double pedido = m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
    try {
      GeraRomaneioRefaturamento(F_BoletimOcorrencia, pedido, idBoletim);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      DesfazPedidoRefaturamento(F_BoletimOcorrencia, pedido);
      // the order is gone: nothing of it is saved again as the screen closes
      m->Cancel();
      exibeMensagem = false;
      MessageDlg("Não foi possível incluir o pedido. \n" + QString::fromUtf8(e.what()), mtError, {mbOK});
      Abort();
    }
    // what the link wrote, so that the next save keeps it
    m->FieldByName("FECHADO")->SetAsInteger(1);
    // The number goes through qint64 because QString::number on a double keeps six significant
    // digits: 1234567 would become 1.23457e+06 and no longer match the key.
    m->FieldByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(RetornaCampo("KOVRA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO",
                                                                   "SEQUENCIAL_PEDIDO", {}, QString::number(qint64(pedido)))
                                                           .toDouble());
  }
  const QString sintegra = m->FieldByName("SITUACAO_SINTEGRA")->AsString();
  if (sintegra == "B") {
    MessageDlg("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz.", mtError, {mbOK});
    Abort();
  }
  // Only an explicit yes goes on. The answer is kept as F in the order, so a second click does not
  // ask again.
  if (sintegra == "N") {
    if (Application->MessageBox("Não foi possível consultar o Cliente na Sefaz.\nDeseja continuar a digitação do "
                                "pedido?\nObs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente "
                                "tenha restrição.",
                                "", MB_YESNO | MB_ICONQUESTION) != IDYES)
      Abort();
    if (!Editando()) m->Edit();
    m->FieldByName("SITUACAO_SINTEGRA")->SetAsString("F");
  }
  const double pedido = m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  TQuery *bo = Q_boletim_ocorrencia_dev_item;
  // The query is closed so that it runs again with this report and customer. It returns the
  // report's lines with no destination customer or with this one, grouped by product, price and
  // the original item's data. Weights and quantities are summed within each group.
  bo->Close();
  bo->ParamByName("ID_BOLETIM_OCORRENCIA_DEV")->SetAsFloat(idBoletim);
  bo->ParamByName("CLIENTE_REFATURAMENTO")->SetAsFloat(m->FieldByName("CODIGO_CLIENTE")->AsFloat());
  bo->Open();
  TQuery *inc = Q_IncluirItemRefaturamento;
  for (bo->First(); !bo->Eof(); bo->Next()) {
    const QString produto = bo->FieldByName("SEQUENCIAL_PRODUTO")->AsString();
    const QVariant carregaDia =
        RetornaCampo("KOVRA_VEN.PRODUTO", "PERMITE_CARREGAR_PRODUCAO_DIA", "SEQUENCIAL_PRODUTO", {}, produto);
    // Makes the button repeatable: a product already on the order is passed over, so a second
    // click adds only what is not there yet and leaves amounts already present as they are.
    if (ExisteLinha("SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_PRODUTO = :PR",
                    {{"P", pedido}, {"PR", produto.toDouble()}}))
      continue;
    TStoredProc *sp = spQuantidadeRefaturar;
    sp->Prepare();
    sp->ParamByName("P_ID_BOLETIM_OCORRENCIA")->SetAsFloat(idBoletim);
    sp->ParamByName("P_SEQUENCIAL_PRODUTO")->SetAsFloat(produto.toDouble());
    sp->ParamByName("P_SEQUENCIAL_PEDIDO_REFATURA")->SetAsFloat(0);
    // Passed as a value and not as a number, so a line without a destination customer sends null
    // instead of 0.
    sp->ParamByName("P_CLIENTE_DESTINO")->SetValue(bo->FieldByName("CLIENTE_DESTINO_REFATURAMENTO")->Value());
    sp->ExecProc();
    const double qtde = sp->ParamByName("P_QUANTIDADE_REFATURAR")->AsFloat(),
                 peso = sp->ParamByName("P_PESO_REFATURAR")->AsFloat();
    // Both amounts have to be positive. A product with 3 units but 0 kg left is skipped just like
    // one with nothing left.
    if (qtde <= 0 || peso <= 0) continue;
    try {
      // Opened only when a first product has something to add. Later products are appended to the
      // same open dataset.
      if (!inc->Active()) {
        inc->ParamByName("P_SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
        inc->Open();
      }
      if (inc->State() != dsInsert) inc->Append();
      const auto f = [&](const char *c) { return inc->FieldByName(c); };
      const auto b = [&](const char *c) { return bo->FieldByName(c); };
      const bool porPeso = b("TIPO_UNIDADE_MEDIDA")->AsString() == "P";
      // The key is drawn from the sequence here because the INSERT takes it from this field and
      // does not produce one itself.
      f("SEQUENCIAL_ITEM_PEDIDO")->SetAsFloat(RetornaProximoSequencial("KOVRA_VEN.SQ_ITEM_PEDIDO"));
      f("SEQUENCIAL_PEDIDO")->SetAsFloat(pedido);
      f("SEQUENCIAL_PRODUTO")->SetAsFloat(produto.toDouble());
      // An item measured by weight takes the weight left, any other the units. With 3 boxes and
      // 12.5 kg open, type P gives 12.5 and another type gives 3.
      f("QUANTIDADE")->SetAsFloat(porPeso ? peso : qtde);
      f("QUANTIDADE_PESO_BRUTO")->SetValue(sp->ParamByName("P_QTDE_PESO_BRUTO_REFATURA")->Value());
      // These come from the original order item. Copying the values keeps a null as null when the
      // report line has no such item or the item left the column blank.
      for (const char *c : {"VALOR_UNITARIO", "TIPO_UNIDADE_MEDIDA", "VALOR_UNITARIO_TABELA", "UNIDADE_MEDIDA_FATURAMENTO",
                            "VALOR_UNITARIO_FATURAMENTO", "SEQUENCIAL_PRODUTO_FATURAMENTO"})
        f(c)->SetValue(b(c)->Value());
      f("PERMITE_CARREGAR_PRODUCAO_DIA")->SetValue(carregaDia);
      // A null here means the original item had no invoicing quantity, and the new one gets none
      // either. Otherwise the amount is the report's, in the report's unit: for 8 boxes weighing
      // 20 kg, KG stores 20 and another unit stores 8.
      if (b("QUANTIDADE_FATURAMENTO")->IsNull())
        f("QUANTIDADE_FATURAMENTO")->Clear();
      else
        f("QUANTIDADE_FATURAMENTO")
            ->SetAsFloat(b(b("CODIGO_UNIDADE_MEDIDA_BO")->AsString() != "KG" ? "QUANTIDADE_BO" : "PESO_BO")->AsFloat());
      // traced goods are shipped again through the reader; the rest counts as shipped
      const bool rastreia =
          b("RASTREABILIDADE_REFATURAMENTO")->AsInteger() != 0 && b("MODO_EMBARQUE")->AsString() != "B";
      f("MODO_EMBARQUE")->SetAsString(rastreia ? "L" : "B");
      f("TRAVA_QTDE_ITEM_REFATURADO")->SetAsInteger(rastreia ? 1 : 0);
      // With 3 units and 12.5 kg left, a traced item starts at 0 shipped and 0 kg, while one that
      // is not traced gets 3 and 12.5 at once.
      f("QUANTIDADE_EXPEDIDO")->SetAsFloat(rastreia ? 0 : qtde);
      f("QUANTIDADE_PESO")->SetAsFloat(rastreia ? 0 : peso);
      inc->Post();
    } catch (...) {
      // When a limit was exceeded, BeforePost has already cancelled the row, hence the test. The
      // grid is reloaded before the exception goes on, because products posted earlier in the loop
      // are already in the table.
      if (inc->State() == dsInsert) inc->Cancel();
      AbreItens();
      throw;
    }
  }
  // The loop ended past the last row. The tracing parameter belongs to the report's company and is
  // the same in each row, so the first one answers for the whole report.
  bo->First();
  if (!bo->IsEmpty() && bo->FieldByName("RASTREABILIDADE_REFATURAMENTO")->AsInteger() == 0)
    NovaConsulta("UPDATE KOVRA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}})->ExecSQL();
  AbreItens();
}

// Runs inside each Post and can still refuse the item. The item's value is rounded to cents before
// it is tested and added: 12.5 at 3.333 is 41.6625 and counts as 41.66.
void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoBeforePost() {
  TQuery *inc = Q_IncluirItemRefaturamento;
  const double delta =
      ArredondaDecimais(2, inc->FieldByName("QUANTIDADE")->AsFloat() * inc->FieldByName("VALOR_UNITARIO")->AsFloat());
  if (inc->State() == dsInsert && delta > 0) {
    // The customer's credit is read again for each item, so that the test does not rest on figures
    // fetched for an earlier one.
    Q_Credito_Cliente->Close();
    AtualizaCreditoCliente();
    QString recusa;
    // The credit limit is tested first. Only if it holds does the customer's limit type choose the
    // second test, per day for D and per order otherwise, so at most one message appears.
    if (UltrapassouLimiteCredito(true, delta))
      recusa = "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !";
    else if (Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString() == "D" ? UltrapassouLimiteDia(delta)
                                                                               : UltrapassouLimitePedido(delta))
      recusa = Q_Cliente->FieldByName("TIPO_LIMITE_PEDIDO")->AsString() == "D"
                   ? "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"
                   : "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !";
    if (!recusa.isEmpty()) {
      Application->MessageBox(recusa, ".:: Advertência ::.", MB_ICONEXCLAMATION);
      // The row is cancelled before Abort so that the dataset is out of insert mode when the click
      // handler catches the exception.
      inc->Cancel();
      Abort();
    }
  }
  if (!Editando()) MainTable->Edit();
  // The total is raised in the open order only, item by item: 100.00 plus an item of 41.66 gives
  // 141.66. It is stored when the order is next saved.
  MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(MainTable->FieldByName("VALOR_TOTAL")->AsFloat() + delta);
}

void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoAfterPost() {
  // Writes the row at once instead of at the end of the loop. CommitUpdates then empties the
  // cache, so the next item does not send this one again.
  Q_IncluirItemRefaturamento->ApplyUpdates();
  Q_IncluirItemRefaturamento->CommitUpdates();
}

void TF_DigitacaoPedidoDetalhe::b_ComposicaoClick(TComponent *) {
  // Nothing happens without a stored item to replace. An item still being inserted does not count,
  // since it has no row to delete.
  if (!b_Composicao->Enabled() || !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty() ||
      Q_Item_Pedido->State() == dsInsert)
    return;
  TQuery *m = MainTable;
  if (Editando()) {
    // The item's key is kept because saving may move the grid to another row. Locate then returns
    // to the item the user chose, which is the one deleted below.
    const double item = Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat();
    Grava();
    if (F_BoletimOcorrencia) F_BoletimOcorrencia->Pedido = m;
    m->Edit();
    Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", item);
  }
  Q_Composicao->Close();
  Q_Composicao->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
  Q_Composicao->Open();
  // Tested before the Delete, so a product without composition keeps its item on the order.
  if (Q_Composicao->IsEmpty()) {
    MessageDlg("Este produto não possui composição!", mtInformation, {mbOK});
    Abort();
  }
  // the children are sold as the item they replace was
  const QString unidade = Q_Item_Pedido->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "KG" ? "P" : "U";
  const double pedido = m->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat();
  Q_Item_Pedido->Delete();
  for (Q_Composicao->First(); !Q_Composicao->Eof(); Q_Composicao->Next()) {
    const double filho = Q_Composicao->FieldByName("SEQUENCIAL_PRODUTO_FILHO")->AsFloat();
    // Each child enters with quantity 0 and price 0, to be filled in afterwards.
    // ExcluiPedidoSemPreco looks for such a zero price. The row is selected from PRODUTO, so a
    // child not registered there adds nothing.
    NovaConsulta("INSERT INTO KOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                 " QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)\n"
                 "SELECT KOVRA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :PEDIDO, P.SEQUENCIAL_PRODUTO, 0, 0, :UNIDADE, 'B',"
                 " P.PERMITE_CARREGAR_PRODUCAO_DIA FROM KOVRA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = :FILHO",
                 {{"PEDIDO", pedido}, {"UNIDADE", unidade}, {"FILHO", filho}})
        ->ExecSQL();
  }
  AbreItens();
}
