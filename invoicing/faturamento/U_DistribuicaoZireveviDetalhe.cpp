/*
 * Builds and runs the dialog in which one item of a share is typed: product, quantity, unit price
 * and, in one variant, weight. Leaving the product field loads what is left of that product into
 * Q_Produto, copies its description and key into the item and fetches the order's price; leaving
 * the quantity field measures the typed amount against the same Q_Produto. Both exits do nothing
 * unless the row in MainTable is being edited or inserted. Tela->quantidade, shared with the split
 * screen, is what the item already held, and 0 stands for a new item.
 */
#include "U_DistribuicaoZireveviDetalhe.h"

#include <DBCtrls.h>
#include <Dialogs.h>
#include <StdCtrls.h>
#include <SysUtils.h>

#include "C_PesquisaGlobal2.h"
#include "U_DistribuicaoZirevevi.h"
#include "U_Faturamento.h"
#include "U_KOVRA.h"

TF_DistribuicaoZireveviDetalhe *F_DistribuicaoZireveviDetalhe = nullptr;

// Peso moves the price row from y 136 to 176 to make room for the weight, and enables the price
// for typing. Without it the price is disabled and gets its value from the product field's exit.
TF_DistribuicaoZireveviDetalhe::TF_DistribuicaoZireveviDetalhe(TF_DistribuicaoZirevevi *AOwner, bool Peso)
    : TF_DetailGrid2(AOwner), Tela(AOwner) {
  SetName("F_DistribuicaoZireveviDetalhe");
  SetCaption("Detalhes Distribuição");
  SetBounds(0, 0, 560, 250);
  DataSource1 = new TDataSource(this);
  const struct {
    const char *nome, *rotulo;
    int y;
  } rotulos[] = {{"Label1", "Produto", 56}, {"Label2", "Quantidade", 96}, {"Label3", "Valor Unitário", Peso ? 176 : 136}};
  for (const auto &r : rotulos) {
    auto *l = CreateControl<TLabel>(this, this, r.nome);
    l->SetCaption(QString::fromUtf8(r.rotulo));
    l->SetBounds(12, r.y + 4, 100, 16);
  }
  DBEdit1 = CreateControl<TDBEdit>(this, this, "DBEdit1");
  DBEdit1->SetBounds(120, 56, 90, 23);
  DBEdit1->SetDataField("CODIGO_PRODUTO");
  b_produto = CreateControl<TSpeedButton>(this, this, "b_produto");
  b_produto->SetCaption("...");
  b_produto->SetBounds(212, 56, 24, 23);
  DBText1 = CreateControl<TDBText>(this, this, "DBText1");
  DBText1->SetBounds(242, 60, 300, 16);
  DBText1->SetDataField("DESCRICAO");
  DBEdit2 = CreateControl<TDBEdit>(this, this, "DBEdit2");
  DBEdit2->SetBounds(120, 96, 90, 23);
  DBEdit2->SetDataField("QUANTIDADE");
  if (Peso) {
    auto *l = CreateControl<TLabel>(this, this, "Label4");
    l->SetCaption("Peso");
    l->SetBounds(12, 140, 100, 16);
    DBEdit4 = CreateControl<TDBEdit>(this, this, "DBEdit4");
    DBEdit4->SetBounds(120, 136, 110, 23);
    DBEdit4->SetDataField("PESO_ZIREVEVI");
    // Bound here because DBEdit4 stays null without Peso and so cannot be in the common list
    // below.
    DBEdit4->SetDataSource(DataSource1);
  }
  DBEdit3 = CreateControl<TDBEdit>(this, this, "DBEdit3");
  DBEdit3->SetBounds(120, Peso ? 176 : 136, 110, 23);
  DBEdit3->SetDataField("VALOR_UNITARIO");
  DBEdit3->SetEnabled(Peso);
  for (TDBControlBinding *c : std::initializer_list<TDBControlBinding *>{DBEdit1, DBEdit2, DBEdit3, DBText1})
    c->SetDataSource(DataSource1);
  Q_Produto = ConsultaNomeada(this, "Q_Produto", "");

  // The lambdas call virtual methods, so the overrides of a derived dialog run without wiring the
  // events again.
  b_produto->OnClick = [this](TComponent *s) { b_produtoClick(s); };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TComponent *s) { DBEdit2Exit(s); };
  DBEdit1->OnKeyDown = [this](TComponent *s, int &Key, TShiftState) { if (Key == VK_F3) b_produtoClick(s); };
  DBEdit3->OnKeyDown = [this](TComponent *, int &Key, TShiftState) { if (Key == VK_RETURN) B_Novo->Click(); };
}

bool TF_DistribuicaoZireveviDetalhe::EditandoItem() const {
  return !abrindo && MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

void TF_DistribuicaoZireveviDetalhe::FormShow(TComponent *Sender) {
  DataSource1->SetDataSet(MainTable);
  // An item that already holds a quantity starts on the quantity field, a new one on the product.
  FirstTabField = Tela->quantidade != 0 ? static_cast<TWinControl *>(DBEdit2) : DBEdit1;
  abrindo = true;
  // The destructor clears abrindo on every way out, an exception from the base show included; left
  // true, it would keep EditandoItem false and silence both exits.
  struct Fim {
    bool &abrindo;
    ~Fim() { abrindo = false; }
  } fim{abrindo};
  TF_DetailGrid2::FormShow(Sender);
  // Loaded at once because the user may go straight to the quantity: with Q_Produto closed,
  // CortaQuantidade would count a remainder of 0.
  if (Tela->quantidade > 0) AbreProduto(MainTable->FieldByName("CODIGO_PRODUTO")->AsString());
  produto_original = MainTable->FieldByName("CODIGO_PRODUTO")->AsString();
}

// Leaves Q_Produto open for TomaProduto and CortaQuantidade to read. The text goes in before the
// parameters, which are found by the names in it.
void TF_DistribuicaoZireveviDetalhe::AbreProduto(const QString &Codigo) {
  Q_Produto->Close();
  // the screen's own list of what is left, for one product; a product without components
  // counts its ordered quantity here
  Q_Produto->SQL()->SetText(SqlRestante(true));
  Q_Produto->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(Tela->Pedido());
  Q_Produto->ParamByName("CODIGO_PRODUTO")->SetAsString(Codigo.trimmed());
  Q_Produto->Open();
}

QString TF_DistribuicaoZireveviDetalhe::SqlRestante(bool UmProduto) const {
  // here a product without components counts its ordered quantity, not the one to invoice
  return SqlAPartilhar("QUANTIDADE", UmProduto ? " AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO" : "");
}

void TF_DistribuicaoZireveviDetalhe::b_produtoClick(TComponent *Sender) {
  QVariant codigo;
  QString sql = SqlRestante(false);
  // The statement is handed to the search as text, so the order's key is written into it as plain
  // digits in place of every :SEQUENCIAL_PEDIDO.
  sql.replace(":SEQUENCIAL_PEDIDO", FormatFloat("0", Tela->Pedido()));
  F_PesquisaGlobal2->Open("SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\", QUANTIDADE \"Quantidade\" FROM (" +
                              sql + ") Z",
                          1, codigo, pgWordSearch, 1, 2);
  // Null means nothing was picked and the item stays as it is; a picked code goes through the same
  // exit as a typed one.
  if (codigo.isNull()) return;
  MainTable->FieldByName("CODIGO_PRODUTO")->SetAsString(codigo.toString());
  DBEdit1Exit(Sender);
}

// With 3 left and 5 already held by this item, 8 are available: 8 passes, 10 brings the notice and
// becomes 8. With no open row in Q_Produto the remainder is 0, which leaves just the quantity held
// before.
void TF_DistribuicaoZireveviDetalhe::CortaQuantidade() {
  const double restante = Q_Produto->Active() && !Q_Produto->IsEmpty() ? Q_Produto->FieldByName("QUANTIDADE")->AsFloat() : 0;
  const double disponivel = restante + Tela->quantidade;
  if (MainTable->FieldByName("QUANTIDADE")->AsFloat() <= disponivel) return;
  // Fifteen significant digits, since the default six would show 1234567 as 1.23457e+06.
  Tela->Aviso("Quantidade Informada maior que disponível ! Qtde a ser inserida: " + QString::number(disponivel, 'g', 15));
  MainTable->FieldByName("QUANTIDADE")->SetAsFloat(disponivel);
}

void TF_DistribuicaoZireveviDetalhe::DBEdit1Exit(TComponent *) {
  if (!EditandoItem()) return;
  const QString codigo = MainTable->FieldByName("CODIGO_PRODUTO")->AsString().trimmed();
  const double digitada = MainTable->FieldByName("QUANTIDADE")->AsFloat();
  // The quantity held before belonged to the old product, so it must not be added to what is left
  // of the new one.
  if (codigo != produto_original)
    Tela->quantidade = 0;  // the item now counts as new
  else
    produto_original = codigo;
  if (!TomaProduto(codigo)) return;
  // A first test that ignores what the item held: with 3 left and 8 in the item it gives -5 and
  // calls the quantity exit, where 3 + 5 held may still let the 8 stand.
  if (!Q_Produto->IsEmpty() && Q_Produto->FieldByName("QUANTIDADE")->AsFloat() - digitada < 0) DBEdit2Exit(this);
  // The highest price among the order's lines that sell the product itself or a product it is a
  // component of. MAX without grouping returns one row even when no line matches, and NVL makes
  // that 0, so the result needs no empty test.
  auto preco = ConsultaFaturamento(
      "SELECT NVL(MAX(V.VALOR_UNITARIO),0) VALOR_UNITARIO FROM (\n"
      "  SELECT IP.PRECO_UNITARIO VALOR_UNITARIO FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PRODUTO P\n"
      "   WHERE P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND IP.SEQUENCIAL_PEDIDO = :PEDIDO\n"
      "     AND P.CODIGO_PRODUTO LIKE :CODIGO\n"
      "  UNION ALL\n"
      "  SELECT IP.PRECO_UNITARIO FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.COMPOSICAO C, KOVRA_VEN.PRODUTO P\n"
      "   WHERE C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
      "     AND IP.SEQUENCIAL_PEDIDO = :PEDIDO AND P.CODIGO_PRODUTO LIKE :CODIGO) V");
  preco->ParamByName("PEDIDO")->SetAsFloat(Tela->Pedido());
  preco->ParamByName("CODIGO")->SetAsString(codigo);
  preco->Open();
  MainTable->FieldByName("VALOR_UNITARIO")->SetAsFloat(preco->FieldByName("VALOR_UNITARIO")->AsFloat());
}

// True means the dialog goes on, not that the product was found: with nothing left it warns,
// returns the focus to the code and still answers true. An empty code cancels the item and closes
// the dialog, so callers must stop on false.
bool TF_DistribuicaoZireveviDetalhe::TomaProduto(const QString &Codigo) {
  if (Codigo.isEmpty()) {
    Cancela();
    Close();
    return false;
  }
  AbreProduto(Codigo);
  if (Q_Produto->IsEmpty()) {
    MessageDlg("Este produto não consta na lista de produtos ou já foi distribuído ! ", mtWarning, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  } else if (Q_Produto->FieldByName("QUANTIDADE")->AsFloat() > 0) {
    MainTable->FieldByName("DESCRICAO")->SetAsString(Q_Produto->FieldByName("DESCRICAO")->AsString());
    MainTable->FieldByName("SEQUENCIAL_PRODUTO")->SetAsFloat(Q_Produto->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
  }
  return true;
}

void TF_DistribuicaoZireveviDetalhe::DBEdit2Exit(TComponent *) {
  if (EditandoItem()) CortaQuantidade();
}
