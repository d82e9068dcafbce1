// Items of notes made by hand: the batches an item takes and marks, components and
// substitutes, the quantity limit over the load list's notes, the tax situation, and the
// note's totals and weights after each addition and removal.
#include "FaturamentoFixture.h"
#include "U_Gera_Nota_Saida.h"
#include "U_Gera_Nota_Saida_Produto.h"

#include <DBCtrls.h>

class GeraNotaProdutoTest : public FaturamentoFixture {
protected:
  void TearDown() override {
    delete F_Gera_Nota_Saida;
    F_Gera_Nota_Saida = nullptr;
    FaturamentoFixture::TearDown();
  }
  // The note form on load list 2304, customer and category proposed by its order.
  TF_Gera_Nota_Saida &Forma(double romaneio = 2304) {
    F_Gera_Nota_Saida = new TF_Gera_Nota_Saida(&TelaListadaAte(2, romaneio));
    F_Gera_Nota_Saida->Show();
    return *F_Gera_Nota_Saida;
  }
  // One item typed in the item dialog and saved; an empty quantity keeps the balance
  // proposed. What the dialog showed after the product is kept in `proposto`.
  void Item(const QString &produto, double quantidade = -1) {
    dialogs.OnModal("F_Gera_Nota_Saida_Produto", [this, produto, quantidade](TForm &form) {
      auto &d = static_cast<TF_Gera_Nota_Saida_Produto &>(form);
      d.MainTable->FieldByName("CODIGO_PRODUTO")->SetAsString(produto);
      d.DBEdit1Exit(d.DBEdit1);
      proposto = Linha(d.MainTable, "QUANTIDADE,VALOR_UNITARIO,DESCONTO,TIPO_UNIDADE_MEDIDA");
      if (!retrato.isEmpty()) Grab(&d, std::exchange(retrato, QString()));
      if (quantidade >= 0) d.MainTable->FieldByName("QUANTIDADE")->SetAsFloat(quantidade);
      d.B_Grava->Click();
    });
  }
  // "Gerar Nota" for a customer and category, with its first item.
  void Gera(TF_Gera_Nota_Saida &f, const QString &cliente, const QString &categoria, const QString &produto,
            double quantidade = -1) {
    f.Edit2->SetText(cliente);
    f.Edit3->SetText(categoria);
    MesmoDia(cliente);
    Item(produto, quantidade);
    Clica(f.b_executa);
  }
  void Adiciona(TF_Gera_Nota_Saida &f, const QString &produto, double quantidade = -1) {
    Item(produto, quantidade);
    Clica(f.SpeedButton1);
  }
  // The demo has notes of today for most customers: the clerk goes on.
  void MesmoDia(const QString &cliente) {
    if (Committed("select count(*) from kovra_mat.nota_saida where data_emissao = current_date and codigo_cliente = " +
                  cliente) > 0)
      dialogs.Answer(mrYes, "Já existe Nota para o cliente nesta data! Deseja continuar?");
  }
  static QString Linha(TDataSet *d, const QString &campos) {
    QStringList valores;
    for (const QString &c : campos.split(',')) valores << d->FieldByName(c)->AsString();
    return valores.join('/');
  }
  QString Nota(double chave, const QString &campos) {
    return TelaFixture::Committed(QString("select concat_ws('/', %1) from kovra_mat.nota_saida "
                                          "where sequencial_nota_saida = %2")
                                      .arg(campos)
                                      .arg(chave, 0, 'f', 0));
  }
  // The batches of a product marked for items of the note, and their count.
  QString Marcados(double nota) {
    return TelaFixture::Committed(
        QString("select coalesce(string_agg(l.id_item_pedido_lote::text, ',' order by l.id_item_pedido_lote), '') "
                "from kovra_ven.item_pedido_lote l join kovra_ven.item_saida_produto i "
                "on i.id_item_saida_produto = l.id_item_saida_produto where l.distribuido = 1 "
                "and i.sequencial_nota_saida = %1")
            .arg(nota, 0, 'f', 0));
  }
  QString proposto;
  QString retrato;  // the next item dialog is grabbed under this name
};

TEST_F(GeraNotaProdutoTest, ItemsTakeTheirBatchesAndTheNoteFollowsItsStoredItems) {
  TF_Gera_Nota_Saida &f = Forma();
  // six boxes of 24.5 kg (0.5 kg packing), list price 95.00 over the order's 98.00, 10 % off
  retrato = "gera_nota_saida_produto";
  Gera(f, "1001", "1", "2301", 3);
  ASSERT_GT(f.nota_saida, 0) << falhas.join("\n").toStdString();
  EXPECT_EQ(proposto, "6/95/10/U");
  EXPECT_EQ(Marcados(f.nota_saida), "23101,23102,23103");
  EXPECT_EQ(Nota(f.nota_saida, "total_produtos, valor_total, peso_liquido, peso_bruto"), "256.50/306.50/72.000/73.500");
  // the kit packed as its parts: per part up to 2 x 2 pieces, every one of them marked
  Adiciona(f, "2302", 2);
  EXPECT_EQ(Marcados(f.nota_saida), "23101,23102,23103,23111,23112,23113,23114,23115,23116,23117,23118");
  // the plain cupim has no free batch: its vacuum-packed substitute's are taken
  Adiciona(f, "2305", 2);
  EXPECT_EQ(Marcados(f.nota_saida).right(11), "23122,23123");
  EXPECT_EQ(TelaFixture::Committed(QString("select string_agg(concat_ws('/', quantidade, peso, codigo_situacao_tributaria, "
                                           "cfop, valor_total), ',' order by id_item_saida_produto) from "
                                           "kovra_ven.item_saida_produto where sequencial_nota_saida = %1")
                                       .arg(f.nota_saida, 0, 'f', 0)),
            "3.0000/72.000/000/6101/256.50,2.0000/14.000/000/6101/120.00,2.0000/12.000/000/6101/378.00");
  EXPECT_EQ(f.L_Total_Pecas->Caption(), "Total Peças: 7");
  EXPECT_EQ(f.L_Total_Quilos->Caption(), "Total Quilos: 98,00");
  Grab(&f, "gera_nota_saida_itens");
  // removing the kit frees all its parts' batches and takes its weight off the note
  ASSERT_TRUE(f.Q_Item_Saida->Locate("CODIGO_PRODUTO", "2302"));
  dialogs.Answer(mrYes, "Deseja excluir registro?");
  Clica(f.SpeedButton2);
  EXPECT_EQ(Marcados(f.nota_saida), "23101,23102,23103,23122,23123");
  EXPECT_EQ(Nota(f.nota_saida, "peso_liquido, peso_bruto"), "84.000/86.100");
  EXPECT_EQ(TelaFixture::Committed("select count(*) from kovra_ven.item_pedido_lote where distribuido = 1 "
                                   "and id_item_pedido_lote between 23111 and 23118"),
            "0");
  // the taxes worked out on "Nova Nota" and again on leaving count once
  Clica(f.SpeedButton3);
  dialogs.Answer(IDYES, "Deseja Sair?");
  bool pode = false;
  f.FormCloseQuery(&f, pode);
  EXPECT_TRUE(pode);
  EXPECT_EQ(TelaFixture::Committed(QString("select count(*) from kovra_fis.tributacao_saida t join "
                                           "kovra_ven.item_saida_produto i on i.id_item_saida_produto = "
                                           "t.id_item_saida_produto where i.sequencial_nota_saida = %1")
                                       .arg(f.nota_saida, 0, 'f', 0)),
            "2");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(GeraNotaProdutoTest, RefusedItemsWriteNothing) {
  TF_Gera_Nota_Saida &f = Forma();
  Gera(f, "1001", "1", "2301", 4);
  ASSERT_GT(f.nota_saida, 0) << falhas.join("\n").toStdString();
  const double primeira = f.nota_saida;
  Clica(f.SpeedButton3);
  struct Caso {
    QString produto, cliente;
    double quantidade;
    const char *mensagem;
  } casos[] = {
      // the second note can take only what the first left
      {"2301", "1003", 3, "Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é 2"},
      {"1001", "1003", 1, "Este produto não pertence a este pedido! "},
      // the customer's region (the North) has no row of the product's ICMS group
      {"2301", "1004", 1, "Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! "},
  };
  f.Edit3->SetText("1");
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mensagem);
    f.Edit2->SetText(c.cliente);
    if (f.nota_saida == primeira) MesmoDia(c.cliente);
    dialogs.OnModal("F_Gera_Nota_Saida_Produto", [&](TForm &form) {
      auto &d = static_cast<TF_Gera_Nota_Saida_Produto &>(form);
      d.MainTable->FieldByName("CODIGO_PRODUTO")->SetAsString(c.produto);
      Application->Invoke(&d, [&] { d.DBEdit1Exit(d.DBEdit1); });
      if (c.produto == "2301") EXPECT_EQ(d.MainTable->FieldByName("QUANTIDADE")->AsFloat(), 2);
      d.MainTable->FieldByName("QUANTIDADE")->SetAsFloat(c.quantidade);
      if (!d.Q_Produto->IsEmpty()) Application->Invoke(&d, [&] { d.B_Grava->Click(); });
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      d.B_Sair->Click();
    });
    dialogs.Answer(mrOk, QString::fromUtf8(c.mensagem));
    Clica(f.nota_saida == primeira ? f.b_executa : f.SpeedButton1);
  }
  ASSERT_NE(f.nota_saida, primeira);
  EXPECT_EQ(TelaFixture::Committed(QString("select count(*) from kovra_ven.item_saida_produto where "
                                           "sequencial_nota_saida = %1")
                                       .arg(f.nota_saida, 0, 'f', 0)),
            "0");
  EXPECT_EQ(Marcados(primeira), "23101,23102,23103,23104");
  EXPECT_EQ(TelaFixture::Committed("select count(*) from kovra_ven.item_pedido_lote where distribuido = 1 "
                                   "and id_item_pedido_lote between 23101 and 23106"),
            "4");
}

TEST_F(GeraNotaProdutoTest, LineValueRoundsHalvesToEven) {
  TF_Gera_Nota_Saida &f = Forma();
  f.nota_saida = 0;
  F_Gera_Nota_Saida_Produto = new TF_Gera_Nota_Saida_Produto(&f);
  f.Q_Item_Saida->Open();
  F_Gera_Nota_Saida_Produto->MainTable = f.Q_Item_Saida;
  f.Q_Item_Saida->Insert();
  struct Caso {
    const char *unidade;
    double unitario, quantidade, peso, total;
  } casos[] = {{"U", 0.0125, 10, 0, 0.12}, {"U", 0.0135, 10, 0, 0.14}, {"P", 12.5, 3, 10, 125}, {"P", 0.125, 1, 1, 0.12}};
  for (const Caso &c : casos) {
    f.Q_Item_Saida->FieldByName("TIPO_UNIDADE_MEDIDA")->SetAsString(c.unidade);
    f.Q_Item_Saida->FieldByName("VALOR_UNITARIO")->SetAsFloat(c.unitario);
    f.Q_Item_Saida->FieldByName("QUANTIDADE")->SetAsFloat(c.quantidade);
    f.Q_Item_Saida->FieldByName("PESO")->SetAsFloat(c.peso);
    F_Gera_Nota_Saida_Produto->Valor_Total();
    EXPECT_DOUBLE_EQ(f.Q_Item_Saida->FieldByName("VALOR_TOTAL")->AsFloat(), c.total) << c.unitario;
  }
  f.Q_Item_Saida->Cancel();
  delete F_Gera_Nota_Saida_Produto;
  F_Gera_Nota_Saida_Produto = nullptr;
}
