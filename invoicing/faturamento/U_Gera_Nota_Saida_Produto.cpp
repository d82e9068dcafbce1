/*
 * Fills one item row of a note typed by hand. Leaving the code field or choosing a product in the
 * search window leads to DBEdit1Exit, which runs three lookups and writes description, unit kind,
 * open quantity, price and discount into the current row of MainTable; Valor_Total then derives
 * the row's value. The load list and the pricing choice come from the note form F_Gera_Nota_Saida,
 * which must exist before these handlers run. The edits see MainTable from FormShow on, when
 * DataSource1 receives it.
 */
#include "U_Gera_Nota_Saida_Produto.h"

#include <DBCtrls.h>
#include <Dialogs.h>
#include <StdCtrls.h>

#include <cmath>

#include "C_PesquisaGlobal2.h"
#include "DecimalRound.h"
#include "U_Faturamento.h"
#include "U_Gera_Nota_Saida.h"
#include "U_KOVRA.h"

TF_Gera_Nota_Saida_Produto *F_Gera_Nota_Saida_Produto = nullptr;

namespace {

// Takes just the order items that have a lot, in a fixed order so that the first row, the one
// read, is predictable. SelectProdutoDistribuir returns the same column names, so DBEdit1Exit
// reads either result in the same way.
const char *const SelectProduto =
    "SELECT IP.SEQUENCIAL_PRODUTO, IP.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_UNIDADE_MEDIDA, IP.QUANTIDADE_FATURAR QUANTIDADE,\n"
    "  IP.PRECO_UNITARIO VALOR, NVL(IP.DESCONTO,0) DESCONTO, P.DESCRICAO NOME,\n"
    "  (SELECT SUM(L.PESO) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO) PESO\n"
    "FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO PE, KOVRA_VEN.PRODUTO P\n"
    "WHERE PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  AND PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
    "  AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)\n"
    "ORDER BY P.DESCRICAO, IP.SEQUENCIAL_ITEM_PEDIDO";

// Sums the shipped quantity over the orders of the load list into one row for the product. Price
// and discount are the constant 0, so here a price comes from the price table or stays 0. The
// filter sits outside because it tests the summed column; a product whose sum is 0 gives no row
// and is refused like an unknown one.
const char *const SelectProdutoDistribuir =
    "SELECT * FROM (SELECT P.SEQUENCIAL_PRODUTO, 0 SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_UNIDADE_MEDIDA,\n"
    "  SUM(NVL(IP.QUANTIDADE_EXPEDIDO,0)) QUANTIDADE, 0 VALOR, 0 DESCONTO, P.DESCRICAO NOME, SUM(IP.QUANTIDADE_PESO) PESO\n"
    "FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO PE, KOVRA_VEN.PRODUTO P\n"
    "WHERE PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  AND PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
    "GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_UNIDADE_MEDIDA, P.DESCRICAO) X\n"
    "WHERE QUANTIDADE <> 0";

}  // namespace

TF_Gera_Nota_Saida_Produto::TF_Gera_Nota_Saida_Produto(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Gera_Nota_Saida_Produto");
  SetCaption("Detalhes do Produto");
  SetBounds(0, 0, 560, 220);
  DataSource1 = new TDataSource(this);
  const struct {
    const char *rotulo;
    int y;
  } rotulos[] = {{"Produto", 56}, {"Quantidade", 96}, {"Valor Unitário", 136}};
  for (const auto &r : rotulos) {
    // Four letters keep blank and accent out of the component name: Valor Unitário gives
    // Label_Valo.
    auto *l = CreateControl<TLabel>(this, this, QString("Label_") + QString(r.rotulo).left(4));
    l->SetCaption(QString::fromUtf8(r.rotulo));
    l->SetBounds(12, r.y + 4, 100, 16);
  }
  DBEdit1 = CreateControl<TDBEdit>(this, this, "DBEdit1");
  DBEdit1->SetBounds(120, 56, 90, 23);
  DBEdit1->SetDataField("CODIGO_PRODUTO");
  b_cliente = CreateControl<TSpeedButton>(this, this, "b_cliente");
  b_cliente->SetCaption("...");
  b_cliente->SetBounds(212, 56, 24, 23);
  DBText1 = CreateControl<TDBText>(this, this, "DBText1");
  DBText1->SetBounds(242, 60, 300, 16);
  DBText1->SetDataField("DESCRICAO_PRODUTO");
  DBEdit2 = CreateControl<TDBEdit>(this, this, "DBEdit2");
  DBEdit2->SetBounds(120, 96, 90, 23);
  DBEdit2->SetDataField("QUANTIDADE");
  DBEdit3 = CreateControl<TDBEdit>(this, this, "DBEdit3");
  DBEdit3->SetBounds(120, 136, 110, 23);
  DBEdit3->SetDataField("VALOR_UNITARIO");
  for (TDBControlBinding *c : std::initializer_list<TDBControlBinding *>{DBEdit1, DBEdit2, DBEdit3, DBText1})
    c->SetDataSource(DataSource1);
  FirstTabField = DBEdit1;

  Q_Produto = ConsultaNomeada(this, "Q_Produto", SelectProduto);
  Q_ProdutoDistribuir = ConsultaNomeada(this, "Q_ProdutoDistribuir", SelectProdutoDistribuir);
  Q_Produto_Nota = ConsultaNomeada(
      this, "Q_Produto_Nota",
      "SELECT NVL(SUM(I.QUANTIDADE),0) QUANTIDADE FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_MAT.NOTA_SAIDA N\n"
      "WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "  AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");
  Q_ValorPauta = ConsultaNomeada(
      this, "Q_ValorPauta",
      "SELECT I.PRECO FROM KOVRA_VEN.ITEM_PRECO I, KOVRA_VEN.TABELA_PRECO T, KOVRA_VEN.PRODUTO P\n"
      "WHERE T.SEQUENCIAL_TABELA_PRECO = I.SEQUENCIAL_TABELA_PRECO AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "  AND T.SEQUENCIAL_TABELA_PRECO = :NUMERO_TABELA AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO");

  b_cliente->OnClick = [this](TComponent *s) { b_clienteClick(s); };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) {
    if (Key == VK_F3) b_clienteClick(s);
  };
}

void TF_Gera_Nota_Saida_Produto::FormCreate(TComponent *Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // The hook looks F_Gera_Nota_Saida up when it runs, at commit, not when it is installed here.
  OnCommit = [](int Operacao) { F_Gera_Nota_Saida->MarcaLotesDistribuidos(Operacao); };
}

void TF_Gera_Nota_Saida_Produto::FormShow(TComponent *Sender) {
  DataSource1->SetDataSet(MainTable);
  TF_DetailGrid2::FormShow(Sender);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // Cleared last, so after an earlier exit by Sair a focus change during the show still finds sair
  // true and starts no lookup.
  sair = false;
}

void TF_Gera_Nota_Saida_Produto::B_SairClick(TComponent *Sender) {
  TF_DetailGrid2::B_SairClick(Sender);
  sair = true;
}

void TF_Gera_Nota_Saida_Produto::b_clienteClick(TComponent *Sender) {
  QVariant codigo;
  // The load list number goes into the text with format 'f' and no decimals, because the default
  // would write 1234567 as 1.23457e+06.
  F_PesquisaGlobal2->Open(
      "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\", SUM(IP.QUANTIDADE_FATURAR) \"Quantidade\"\n"
      "FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO PE, KOVRA_VEN.PRODUTO P\n"
      "WHERE PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "  AND PE.SEQUENCIAL_ROMANEIO = " +
          QString::number(F_Gera_Nota_Saida->Romaneio(), 'f', 0) + "\nGROUP BY P.CODIGO_PRODUTO, P.DESCRICAO",
      1, codigo, pgWordSearch, 1, 2);
  if (codigo.isNull()) return;
  MainTable->FieldByName("CODIGO_PRODUTO")->SetAsString(codigo.toString());
  DBEdit1Exit(Sender);
}

void TF_Gera_Nota_Saida_Produto::DBEdit1Exit(TComponent *) {
  TField *codigo = MainTable->FieldByName("CODIGO_PRODUTO");
  // An empty code or 0 is no product. A quantity other than 0 means the row is already filled, so
  // passing through the code field again does not overwrite it.
  if (codigo->IsNull() || codigo->AsString().trimmed() == "0" || sair ||
      MainTable->FieldByName("QUANTIDADE")->AsFloat() != 0)
    return;
  const QString produto = codigo->AsString().trimmed();
  const double tabela = RetornaConfiguracao("tabela_pauta").toDouble();
  Q_ValorPauta->Close();
  Q_ValorPauta->ParamByName("NUMERO_TABELA")->SetAsFloat(tabela);
  Q_ValorPauta->ParamByName("CODIGO_PRODUTO")->SetAsString(produto);
  Q_ValorPauta->Open();
  Q_Produto->Close();
  // Both texts take the same two parameters, so the lines below serve either.
  if (F_Gera_Nota_Saida->Consolidado()) Q_Produto->SQL()->SetText(Q_ProdutoDistribuir->SQL()->Text());
  Q_Produto->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(F_Gera_Nota_Saida->Romaneio());
  Q_Produto->ParamByName("CODIGO_PRODUTO")->SetAsString(produto);
  Q_Produto->Open();
  if (Q_Produto->IsEmpty()) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    RecusaFaturamento("Este produto não pertence a este pedido! ", mtError);
  }
  Q_Produto_Nota->Close();
  Q_Produto_Nota->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(F_Gera_Nota_Saida->Romaneio());
  Q_Produto_Nota->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(Q_Produto->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
  Q_Produto_Nota->Open();
  MainTable->FieldByName("DESCRICAO_PRODUTO")->SetAsString(Q_Produto->FieldByName("NOME")->AsString());
  MainTable->FieldByName("SEQUENCIAL_PRODUTO")->SetAsFloat(Q_Produto->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
  // The kind decides how Valor_Total counts: KG gives P, valued by weight, and any other unit
  // gives U, valued by quantity.
  MainTable->FieldByName("TIPO_UNIDADE_MEDIDA")
      ->SetAsString(Q_Produto->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString() == "KG" ? "P" : "U");
  // What is left to invoice: 100 on the order item less 30 already in notes of this load list
  // gives 70.
  MainTable->FieldByName("QUANTIDADE")
      ->SetAsFloat(Q_Produto->FieldByName("QUANTIDADE")->AsFloat() -
                   Q_Produto_Nota->FieldByName("QUANTIDADE")->AsFloat());
  // The list price needs the note's check box, a configured table and a row for the product;
  // failing one of them, the order's price is taken.
  const bool pauta = F_Gera_Nota_Saida->CheckBox1->Checked() && tabela != 0 && !Q_ValorPauta->IsEmpty();
  MainTable->FieldByName("VALOR_UNITARIO")
      ->SetAsFloat(pauta ? Q_ValorPauta->FieldByName("PRECO")->AsFloat() : Q_Produto->FieldByName("VALOR")->AsFloat());
  MainTable->FieldByName("DESCONTO")->SetAsFloat(Q_Produto->FieldByName("DESCONTO")->AsFloat());
  Valor_Total();
}

// Kind U uses the quantity, other kinds the weight held in the row, which DBEdit1Exit does not
// write. A price of 0.5 and a weight of 20.25 make 10.125, stored as 10.12, while 20.75 makes
// 10.375, stored as 10.38.
void TF_Gera_Nota_Saida_Produto::Valor_Total() {
  const double unitario = MainTable->FieldByName("VALOR_UNITARIO")->AsFloat();
  const double base = MainTable->FieldByName("TIPO_UNIDADE_MEDIDA")->AsString() == "U"
                          ? MainTable->FieldByName("QUANTIDADE")->AsFloat()
                          : MainTable->FieldByName("PESO")->AsFloat();
  // rounded to cents with halves to the even neighbour
  MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(RoundStored(unitario * base, 2, arMetadePar));
}
