// The return order's items: the returned items copied into the order, the grid's changes
// written at once after the price checks of the order's table, and a product replaced by
// its components.
#include "DecimalRound.h"
#include "U_DevolucaoDigitacaoPedido.h"

#include "U_DevolucaoMercadoria.h"
#include "U_DevolucaoMercadoriaAssistente.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <cmath>

namespace {

// Position of "Refaturamento" in ZoruzoRadioGroup1, counted from 0. It depends on the order of the
// Tipos list in U_DevolucaoMercadoria.cpp: a type inserted before it there would change which
// returns keep their table price here.
const int Refaturamento = 1;

}  // namespace

// Reads the stored items and the order's gross weight again by the order's key. Methods that write
// items with their own INSERT call it because the open query would not show those rows. Closing
// the query loses the cursor position, so a caller that must come back to an item saves its key
// first, as Q_Item_PedidoAfterPost does.
void TF_DevolucaoDigitacaoPedido::AbreItens() {
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Campo("SEQUENCIAL_PEDIDO")->Value());
  Q_Item_Pedido->Open();
  Q_Peso->Close();
  Q_Peso->ParamByName("SEQUENCIAL_PEDIDO")->SetValue(Campo("SEQUENCIAL_PEDIDO")->Value());
  Q_Peso->Open();
  Lb_PesoTotal->SetCaption(FormatFloat("###,##0.000", Q_Peso->FieldByName("PESO_BRUTO")->AsFloat()));
}

void TF_DevolucaoDigitacaoPedido::B_AdicionaItensClick(TComponent *) {
  TF_DevolucaoMercadoriaAssistente *a = Assistente();
  TF_DevolucaoMercadoria *tela = F_DevolucaoMercadoria;
  TQuery *pedido = a->Q_Pedido;
  if (B_AdicionaItens->Enabled() && B_AdicionaItens->Visible() && tela) {
    if (Editando()) {
      // The order must be stored before the link row and the items that carry its key are
      // inserted, so pending header changes are posted and applied first. The Edit() after the
      // link puts the header back in the state the user was working in.
      pedido->Post();
      pedido->ApplyUpdates();
      pedido->CommitUpdates();
      // Once per order: adding again after a deleted item links nothing more.
      NovaConsulta("INSERT INTO /*PRG #5122*/ kovra_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado,"
                   " id_devolucao_pedido, sequencial_pedido)\n"
                   "SELECT kovra_ven.sq_devolucao_pedido_refaturado.NEXTVAL, :D, :P FROM DUAL WHERE NOT EXISTS (SELECT 1"
                   " FROM kovra_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = :D AND sequencial_pedido = :P)",
                   {{"D", tela->id_devolucao}, {"P", Campo("SEQUENCIAL_PEDIDO")->Value()}})
          ->ExecSQL();
      pedido->Edit();
    }
    // Only this type copies VALOR_UNITARIO_TABELA from the returned item. For the others the
    // column goes in as null and is left to Q_Item_PedidoBeforePost.
    const bool refaturamento = tela->ZoruzoRadioGroup1->ItemIndex() == Refaturamento;
    // One statement per returned item: its key from the sequence, the product's own flag, and
    // nothing when the product is already in the order (a failing check stops with its error).
    auto insere = NovaConsulta(
        "INSERT INTO /*PRG #5122*/ KOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
        " QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO,"
        " UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO, VALOR_UNITARIO_TABELA)\n"
        "SELECT KOVRA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, PR.SEQUENCIAL_PRODUTO, :Q, :V, :U, 'B',"
        " PR.PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UF, :VF, :QF, :VT\n"
        "  FROM KOVRA_VEN.PRODUTO PR WHERE PR.SEQUENCIAL_PRODUTO = :PR\n"
        "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :P"
        " AND I.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO)",
        {});
    TDataSet *itens = tela->Q_WorkItemPedido;
    // the return screen's grid shows the first item again at the end, not each one on the way
    const TControlsDisabled quieto(itens);
    for (itens->First(); !itens->Eof(); itens->Next()) {
      auto f = [itens](const char *c) { return itens->FieldByName(c); };
      const QString unidade = f("TIPO_UNIDADE_MEDIDA")->AsString();
      auto valor = [&](const char *param, const QVariant &v) { DefineParametro(insere.get(), param, v); };
      // One prepared statement serves the whole loop, so each pass sets every parameter again and
      // nothing of the previous item is carried into the next.
      valor("P", Campo("SEQUENCIAL_PEDIDO")->Value());
      valor("PR", f("SEQUENCIAL_PRODUTO")->Value());
      valor("Q", unidade == "U" ? f("QUANTIDADE_CAIXAS")->AsFloat() : f("QUANTIDADE")->AsFloat());
      // Without an invoicing unit the item enters with price 0; with one it keeps the unit price
      // of the returned note.
      valor("V", f("UNIDADE_MEDIDA_FATURAMENTO")->AsString().isEmpty() ? 0.0 : f("VALOR_UNITARIO")->AsFloat());
      valor("U", unidade);
      valor("UF", f("UNIDADE_MEDIDA_FATURAMENTO")->Value());
      valor("VF", f("VALOR_UNITARIO_FATURAMENTO")->Value());
      valor("QF", f("QUANTIDADE_FATURAMENTO")->Value());
      valor("VT", refaturamento ? f("VALOR_UNITARIO_TABELA")->Value() : QVariant());
      insere->ExecSQL();
    }
    itens->First();
  }
  AbreItens();
  // RecalculaItem works only in dsEdit, so the row is opened for editing at once. An empty order
  // is left alone because Edit on an empty dataset would begin an insert.
  if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
  FocaControle(DBGrid1);
  DBGrid1->SetSelectedIndex(3);
  // Stays off until B_ExcluiItemClick removes an item; adding again then brings back only products
  // that are not in the order.
  B_AdicionaItens->SetEnabled(false);
  B_Composicao->SetEnabled(true);
}

// Works on the unit as the grid shows it, "UN" or "KG". A unit item is priced by weight: 10 units
// of 1.2 at 2.50 give 10 × 2.50 × 1.2 = 30.00, while 10 KG at 2.50 give 25.00. Outside dsEdit it
// returns, since setting a field would fail there.
void TF_DevolucaoDigitacaoPedido::RecalculaItem() {
  if (Q_Item_Pedido->State() != dsEdit) return;
  auto f = [this](const char *c) { return Q_Item_Pedido->FieldByName(c); };
  const double base = f("QUANTIDADE")->AsFloat() * f("VALOR_UNITARIO")->AsFloat();
  f("VALOR_TOTAL")->SetAsFloat(
      RoundStored(f("TIPO_UNIDADE_MEDIDA")->AsString() == "UN" ? base * f("PESO_BRUTO")->AsFloat() : base, 2, arMetadePar));
}

// Turns the shown unit into the stored letter, then runs the limit, table and price checks before
// the row is written. A refusal leaves by exception, which cancels the post and keeps the row in
// edit. On success the letter stays in the field and Q_Item_PedidoAfterPost reloads the row from
// the database.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoBeforePost() {
  auto f = [this](const char *c) { return Q_Item_Pedido->FieldByName(c); };
  TField *unidade = f("TIPO_UNIDADE_MEDIDA");
  if (unidade->AsString() == "UN") unidade->SetAsString("U");
  else if (unidade->AsString() == "KG") unidade->SetAsString("P");
  const QString letra = unidade->AsString();
  auto restauraUnidade = [&] { unidade->SetAsString(letra == "U" ? "UN" : "KG"); };
  // Its destructor gives the unit its shown form back on any exit by exception, from a refusal or
  // a failing query alike. Without it the user would go on editing a row marked "U", and
  // RecalculaItem would leave out the weight.
  struct TRestaura {
    std::function<void()> f;
    bool feito = false;
    ~TRestaura() {
      if (!feito) f();
    }
  } restaura{restauraUnidade};

  // The limit counts the stored items; an unset limit checks nothing.
  if (LimiteItensPedido > 0) {
    auto q = NovaConsulta("select /*PRG#4189*/ count(*) QTD_ITENS from KOVRA_VEN.ITEM_PEDIDO where SEQUENCIAL_PEDIDO = :P",
                          {{"P", Campo("SEQUENCIAL_PEDIDO")->Value()}});
    q->Open();
    // Items added by B_AdicionaItensClick are stored already, so the one being edited is part of
    // the count. With a limit of 30, 30 stored items pass and 31 are refused.
    if (q->FieldByName("QTD_ITENS")->AsInteger() > LimiteItensPedido)
      RecusaPedido("Quantidade de itens maior que a quantidade permitida.", mtWarning);
  }
  auto preco = NovaConsulta("SELECT 1 FROM kovra_ven.item_preco WHERE sequencial_produto = :PR AND sequencial_tabela_preco = :T",
                            {{"PR", f("SEQUENCIAL_PRODUTO")->Value()}, {"T", Campo("SEQUENCIAL_TABELA_PRECO")->Value()}});
  preco->Open();
  if (preco->IsEmpty()) RecusaPedido("Este produto não pertence à esta tabela! ", mtError);
  // Kept now because the price check below overwrites the field; a "Refaturamento" return puts
  // this value back.
  const QVariant tabelaAntes = f("VALOR_UNITARIO_TABELA")->Value();
  // The typed price and the limits are compared after rounding to cents, so a minimum of 10.004
  // does not refuse a price of 10.00.
  const double unitario = RoundStored(f("VALOR_UNITARIO")->AsFloat(), 2, arMetadePar);
  double precoMinimo = 0;
  if (RetornaConfiguracao("UTILIZA_TABELA_PRECO").toInt() == 1) {
    auto t = NovaConsulta("SELECT t.tipo_preco, t.tabela_preco_base, c.condicao_pagamento_vista\n"
                          "  FROM KOVRA_VEN.TABELA_PRECO t, KOVRA.CONFIG_KOVRA c WHERE t.sequencial_tabela_preco = :T",
                          {{"T", Campo("SEQUENCIAL_TABELA_PRECO")->Value()}});
    t->Open();
    const QString tipo = t->IsEmpty() ? QString() : t->FieldByName("tipo_preco")->AsString();
    // Tables of type "CA" or "CO" are priced with the payment condition set in the configuration.
    // 0 means there is none to impose, and the order's own condition is sent.
    const double vista = (tipo == "CA" || tipo == "CO") && !t->FieldByName("condicao_pagamento_vista")->IsNull()
                             ? t->FieldByName("condicao_pagamento_vista")->AsFloat()
                             : 0;
    TQuery *q = Q_PPL_TABELA_PRECO;
    q->Close();
    auto p = [q](const char *n, const QVariant &v) { DefineParametro(q, n, v); };
    p("SEQ_TABELA_PRECO", Campo("SEQUENCIAL_TABELA_PRECO")->Value());
    p("SEQ_PRODUTO", f("SEQUENCIAL_PRODUTO")->Value());
    p("CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value());
    p("CODIGO_CLIENTE", Campo("CODIGO_CLIENTE")->Value());
    p("SEQ_CONDICAO_PAGAMENTO", vista != 0 ? QVariant(vista) : Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
    q->ParamByName("DATA")->SetAsDateTime(Campo("DATA_EMISSAO")->AsDateTime());
    p("SEQUENCIAL_LINHA", sequencial_linha);
    p("SEQUENCIAL_REGIAO_VENDA", Campo("SEQUENCIAL_REGIAO_VENDA")->Value());
    p("CODIGO_REPRESENTANTE", Campo("CODIGO_REPRESENTANTE")->Value());
    p("SEQ_ESPECIE_COBRANCA", Campo("ID_ESPECIE_COBRANCA")->Value());
    p("ID_SECAO_COMERCIAL", Campo("ID_SECAO_COMERCIAL")->Value());
    // The query is given a weight: 10 units of 1.5 send 15, and an item sold by weight sends its
    // quantity as it is.
    p("PESO", letra == "U" ? f("QUANTIDADE")->AsFloat() * f("PESO_BRUTO")->AsFloat() : f("QUANTIDADE")->AsFloat());
    q->Open();
    // With no price row every figure reads as 0, so no limit applies and the minimum is stored as
    // 0.
    auto r = [q](const char *n) { return q->IsEmpty() ? 0.0 : q->FieldByName(n)->AsFloat(); };
    auto recusa = [](double v) { RecusaPedido(Format("Valor unitário não pode ser menor que %.2F !", {v}), mtWarning); };
    if (r("TABELA_PRECO_BASE") != 0) {
      if (q->FieldByName("SEQUENCIAL_PRODUTO_BASE")->IsNull())
        RecusaPedido("O Produto " + f("CODIGO_PRODUTO")->AsString() + " não está informado na Tabela Base " +
                  q->FieldByName("NUMERO_TABELA_BASE")->AsString() + " .Verifique!",
              mtWarning);
      // A price at or above the base passes. Below it, a released price is the floor if there is
      // one, otherwise the promotion price. With base 10.00, no release and promotion 8.50, 9.00
      // passes and 8.00 is refused naming 8.50; with a release at 9.20, 9.00 is refused whatever
      // the promotion.
      if (RoundStored(r("PRECO_BASE"), 2, arMetadePar) > unitario) {
        if (r("PRECO_LIBERADO") <= 0) {
          const double promocao = RoundStored(r("PRECO_PROMOCAO"), 2, arMetadePar);
          // recusa never returns, so the next line is reached only with a promotion price above 0.
          if (promocao <= 0) recusa(r("PRECO_BASE"));
          if (unitario < promocao) recusa(promocao);
        } else if (RoundStored(r("PRECO_LIBERADO"), 2, arMetadePar) > unitario) {
          recusa(r("PRECO_LIBERADO"));
        }
      }
    } else if (RoundStored(r("PRECO_MINIMO"), 2, arMetadePar) > unitario) {
      recusa(r("PRECO_MINIMO"));
    }
    precoMinimo = r("PRECO_MINIMO");
    f("VALOR_UNITARIO_TABELA")->SetAsFloat(precoMinimo);
    f("PESO_MINIMO_NEGOCIADO")->SetValue(q->IsEmpty() ? QVariant() : q->FieldByName("PESO_MINIMO_NEGOCIADO")->Value());
    f("VALOR_UNITARIO_MINIMO")->SetAsFloat(precoMinimo);
  }
  // Re-invoicing keeps the table price copied from the returned item, undoing the minimum written
  // above. For other returns, and when the return screen is not open, the representative's
  // commission type decides.
  if (F_DevolucaoMercadoria && F_DevolucaoMercadoria->ZoruzoRadioGroup1->ItemIndex() == Refaturamento) {
    f("VALOR_UNITARIO_TABELA")->SetValue(tabelaAntes);
  } else {
    Q_TipoComissao->Close();
    Q_TipoComissao->ParamByName("CODIGO_REPRESENTANTE")->SetValue(Campo("CODIGO_REPRESENTANTE")->Value());
    Q_TipoComissao->Open();
    // Only composition "O" replaces the table price, with the package's figure when the
    // configuration says "T" and with the minimum otherwise. For other compositions the value set
    // by the price check stands.
    if (!Q_TipoComissao->IsEmpty() && Q_TipoComissao->FieldByName("COMPOSICAO")->AsString() == "O") {
      if (RetornaConfiguracao("valor_unitario_tabela_preco").toString() == "T") {
        auto v = NovaConsulta("SELECT KOVRA_VEN.PKG_TABELA_PRECO.VALOR_UNITARIO_TABELA(:T, :PR, :L, :C, :CL, :R) valor_tabela"
                              " FROM DUAL",
                              {{"T", Campo("SEQUENCIAL_TABELA_PRECO")->Value()},
                               {"PR", f("SEQUENCIAL_PRODUTO")->Value()},
                               {"L", sequencial_linha},
                               {"C", Campo("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value()},
                               {"CL", Campo("CODIGO_CLIENTE")->Value()},
                               {"R", Campo("SEQUENCIAL_REGIAO_VENDA")->Value()}});
        v->Open();
        f("VALOR_UNITARIO_TABELA")->SetValue(v->FieldByName("valor_tabela")->Value());
      } else {
        f("VALOR_UNITARIO_TABELA")->SetAsFloat(precoMinimo);
      }
    }
  }
  // Reached only when every check has passed, so the stored letter is what gets written.
  restaura.feito = true;
}

// Sends the cached row to the database, reloads, and returns to the same item in edit so that
// typing can go on. The key is read first because AbreItens closes the query that holds it.
void TF_DevolucaoDigitacaoPedido::Q_Item_PedidoAfterPost() {
  const QVariant item = Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->Value();
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
  AbreItens();
  Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", item, {});
  DBGrid1->SetSelectedIndex(3);
  Q_Item_Pedido->Edit();
}

void TF_DevolucaoDigitacaoPedido::B_ExcluiItemClick(TComponent *) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  // The grid normally leaves the row in edit. Its changes are dropped, not posted, so the price
  // checks cannot hold up a deletion.
  if (Q_Item_Pedido->State() != dsBrowse) Q_Item_Pedido->Cancel();
  Q_Item_Pedido->Delete();
  Q_Item_Pedido->ApplyUpdates();
  Q_Item_Pedido->CommitUpdates();
  B_AdicionaItens->SetEnabled(true);
}

// Replaces the current product by its components. The product's key is read and its composition
// confirmed before the item is deleted: a product without components is refused with its item
// still in the order.
void TF_DevolucaoDigitacaoPedido::B_ComposicaoClick(TComponent *) {
  if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty() || Q_Item_Pedido->State() == dsInsert) return;
  TQuery *pedido = Assistente()->Q_Pedido;
  if (Editando()) {
    pedido->Post();
    pedido->ApplyUpdates();
    pedido->CommitUpdates();
    pedido->Edit();
  }
  const QVariant produto = Q_Item_Pedido->FieldByName("SEQUENCIAL_PRODUTO")->Value();
  Q_Composicao->Close();
  Q_Composicao->ParamByName("SEQUENCIAL_PRODUTO")->SetValue(produto);
  Q_Composicao->Open();
  if (Q_Composicao->IsEmpty()) RecusaPedido("Este produto não possui composição!", mtInformation);
  B_ExcluiItemClick(B_Composicao);
  TDataSet *devolvidos = F_DevolucaoMercadoria ? F_DevolucaoMercadoria->Q_WorkItemPedido : nullptr;
  // Without returned items to take the unit from, the components enter by weight, "P".
  const QString unidade = devolvidos && !devolvidos->IsEmpty() ? devolvidos->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString()
                                                               : QString("P");
  auto insere = NovaConsulta(
      "INSERT INTO /*PRG #5122*/ KOVRA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
      " QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)\n"
      "SELECT KOVRA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :P, P.SEQUENCIAL_PRODUTO, 0, 0, :U, 'B', P.PERMITE_CARREGAR_PRODUCAO_DIA\n"
      "  FROM KOVRA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = :F",
      {});
  // Components go in with quantity and price 0, to be filled in on the grid, where each one meets
  // the checks of Q_Item_PedidoBeforePost when posted.
  for (Q_Composicao->First(); !Q_Composicao->Eof(); Q_Composicao->Next()) {
    insere->ParamByName("P")->SetValue(Campo("SEQUENCIAL_PEDIDO")->Value());
    insere->ParamByName("U")->SetAsString(unidade);
    insere->ParamByName("F")->SetValue(Q_Composicao->FieldByName("SEQUENCIAL_PRODUTO_FILHO")->Value());
    insere->ExecSQL();
  }
  AbreItens();
  if (!Q_Item_Pedido->IsEmpty()) Q_Item_Pedido->Edit();
  FocaControle(DBGrid1);
  DBGrid1->SetSelectedIndex(3);
}
