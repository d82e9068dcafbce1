// The tab "Patrimônio" of an incoming item, worked as the clerk works it from the header: the
// assets an item becomes and their codes, also with another clerk saving at the same time,
// the CIAP instalments and their checks, and the units handed to the cost objects on close.
#include "C_PesquisaGlobal2.h"
#include "ItemEntradaAbas.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <SysUtils.h>

#include <QThread>

#include <functional>
#include <thread>

namespace {

class NotaEntradaItemPatrimonio : public ItemEntradaAbas {
protected:
  // A box of the item ticked or cleared by the clerk: the field follows, then the box's click.
  static void Marca(TDBCheckBox *c, bool marcado) {
    Application->Invoke(c, [c, marcado] {
      c->Field()->SetAsString(marcado ? c->ValueChecked() : "0");
      c->Click();
    });
  }
  // The item's assets as "code:cost object", in the register's order.
  QString Bens(double item) {
    return Committed("select string_agg(codigo_bem || ':' || coalesce(codigo_objeto_custo::text, '-'), ',' order by id_bem) "
                     "from kovra_fis.bem where sequencial_item_entrada = " + QString::number(item, 'f', 0));
  }
  QString Parcelas(double item) {
    return Committed("select concat_ws('|', count(*), sum(valor), count(*) filter (where valor = 20.83)) "
                     "from kovra_mat.item_entrada_bem_ciap where sequencial_item_entrada = " + QString::number(item, 'f', 0));
  }
};

// Only a single unit bought for the asset register can be added to an existing asset.
TEST_F(NotaEntradaItemPatrimonio, TheAggregateTabFollowsAPurchaseOfOneUnit) {
  Item(121005, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    Digita(t.DBEdit1, 121002);
    EXPECT_FALSE(t.tsAgregado->TabVisible());
    Digita(t.DBEdit13, 1);
    EXPECT_TRUE(t.tsAgregado->TabVisible());
    Digita(t.DBEdit13, 6);
    EXPECT_FALSE(t.tsAgregado->TabVisible());
    dialogs.Answer(mrYes, "A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo");
    dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    Clica(t.B_Sair);
  }, true);
  EXPECT_EQ(falhas, QStringList());
}

// A new item of six saws: a code the register holds is refused at the field; one another clerk
// takes while this save waits for the register moves on to the next free code, and each unit
// becomes an asset with its series row.
TEST_F(NotaEntradaItemPatrimonio, ANewItemsUnitsBecomeAssetsFromAFreeCodeAlsoWhenAnotherClerkTakesItMeanwhile) {
  const auto executa = [](PGconn *c, const QString &sql) { PQclear(PQexec(c, sql.toUtf8().constData())); };
  PGconn *outro = db.ConnectAdmin();
  std::thread confirma;
  Item(121005, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    ASSERT_TRUE(t.tsPatrimonio->TabVisible());
    EXPECT_TRUE(t.edtCodigoBemInicial->Visible());
    EXPECT_FALSE(t.DBEdit29->Visible());
    EXPECT_FALSE(t.edtDepreciacaoAcumulada->Visible());
    Digita(t.DBEdit1, 121002);
    Digita(t.DBEdit13, 6);
    Digita(t.edtValorUnitario, 3000);
    Digita(t.DBEdit18, 1102);
    Digita(t.DBEdit20, "040");
    Digita(t.DBEdit38, "03");
    Digita(t.DBEdit51, "70");
    Digita(t.edtDescricaoBem, "SERRA DE CARCAÇA ELÉTRICA JARVIS");
    Digita(t.edtCategoriaBem, 121002);  // vehicles: 20 % a year, five years
    EXPECT_EQ(t.MainTable->FieldByName("VIDA_UTIL_BEM")->AsInteger(), 5);
    EXPECT_FALSE(t.edtTaxaDepreciacao->Enabled());
    Digita(t.edtMarcaBem, 121001);
    Digita(t.edtModeloBem, 1);
    EXPECT_EQ(t.MainTable->FieldByName("DESC_MODELO_BEM")->AsString(), "SERRA DE PEITO JARVIS EBS-1");
    dialogs.Answer(mrOk, "O Código do Bem informado já existe! Por favor verifique");
    Digita(t.edtCodigoBemInicial, "121001");
    Digita(t.edtCodigoBemInicial, "121030");
    t.PageControl1->SetActivePage(t.tsPatrimonio);
    for (TTabSheet *p : {t.tsBemGeral, t.tsSeriePlaca, t.tsDepreciacao, t.tsAgregado, t.tsComplemento}) {
      if (!p->TabVisible()) continue;
      t.pgcPatrimonio->SetActivePage(p);
      Grab(&t, "nota-entrada-item-patrimonio-" + p->Name());
    }
    EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
    // the other clerk saves an asset with that code, holding the register until he commits
    executa(outro, "begin; select kovra_mat.\"pkg_item_entrada.incluir_bem\"(121006, 1, 999121, 'OUTRA SERRA', null, null, "
                   "null, null, 10, 10, 0, 0, 0, '', '', '', null, null, '121030', 0, 0, 0, 0, 0, '', 0, 0)");
    confirma = std::thread([&] {
      QThread::msleep(400);
      executa(outro, "commit");
    });
    dialogs.Answer(mrYes, "A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo");
    Clica(t.B_Grava);
    EXPECT_EQ(t.MainTable->FieldByName("CODIGO_BEM_INICIAL")->AsString(), "121031");
  }, true);
  confirma.join();
  PQfinish(outro);
  EXPECT_EQ(falhas, QStringList());
  const QString item = Committed("select max(sequencial_item_entrada) from kovra_mat.item_entrada where sequencial_nota_entrada = 121005");
  EXPECT_EQ(Bens(item.toDouble()), "121031:-,121032:-,121033:-,121034:-,121035:-,121036:-");
  EXPECT_EQ(Committed("select codigo_bem_inicial || '|' || count(s.*) || '|' || count(s.id_bem) from kovra_mat.item_entrada i "
                      "join kovra_mat.item_entrada_bem s using (sequencial_item_entrada) where i.sequencial_item_entrada = " +
                      item + " group by codigo_bem_inicial"),
            "121031|6|6");
  EXPECT_EQ(Committed("select string_agg(distinct descricao || '|' || id_categoria || '|' || id_modelo_bem || '|' || "
                      "valor_aquisicao || '|' || vida_util, ',') from kovra_fis.bem where sequencial_item_entrada = " + item),
            "SERRA DE CARCAÇA ELÉTRICA JARVIS|121002|121001|3000.00|5");
  EXPECT_EQ(Committed("select string_agg(codigo_bem, ',') from kovra_fis.bem where sequencial_item_entrada = 999121"), "121030");
}

// 1,000.00 of credit in 48: 47 instalments of 20.83 and one of 20.99; the save checks their
// count and their sum to four decimals; a credit not below the unit price is refused.
TEST_F(NotaEntradaItemPatrimonio, CiapInstalmentsAddUpToTheCreditAndTheSaveChecksTheirCountAndSum) {
  Item(121005, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    t.PageControl1->SetActivePage(t.tsPatrimonio);
    t.pgcPatrimonio->SetActivePage(t.tsCiap);
    Digita(t.edtDescricaoBem, "SERRA DE CARCAÇA ELÉTRICA JARVIS");
    Marca(t.chkGerarCiap, true);
    EXPECT_EQ(t.MainTable->FieldByName("NUMERO_PARCELA_CIAP_BEM")->AsInteger(), 48);
    EXPECT_FALSE(t.cbNumeroParcelaCiap->Visible());
    dialogs.Answer(mrOk, "ATENÇÃO! O valor ICMS unitário do CIAP");
    Digita(t.edtValorBaseCiap, 3000);
    Clica(t.btnGerarParcelas);
    EXPECT_EQ(Parcelas(121005), "0|0");
    // the asset depreciates from its cost less the credit
    t.MainTable->FieldByName("VALOR_UNITARIO")->SetAsFloat(1500);
    Digita(t.edtValorBaseCiap, 180);
    EXPECT_DOUBLE_EQ(t.MainTable->FieldByName("VALOR_BASE_DEPRECIACAO_BEM")->AsFloat(), 1320);
    t.MainTable->FieldByName("VALOR_UNITARIO")->SetAsFloat(3000);
    Digita(t.edtValorBaseCiap, 1000);
    EXPECT_DOUBLE_EQ(t.MainTable->FieldByName("VALOR_ORIGINAL_CIAP_BEM")->AsFloat(), 1000);
    Clica(t.btnGerarParcelas);
    EXPECT_EQ(Parcelas(121005), "48|1000.00000|47");
    EXPECT_EQ(t.Q_CiapBem->RecordCount(), 48);
    // the silent save made the six assets from the next free code
    EXPECT_EQ(Committed("select count(*) from kovra_fis.bem where sequencial_item_entrada = 121005"), "6");
    EXPECT_EQ(t.MainTable->FieldByName("CODIGO_BEM_INICIAL")->AsString(),
              Committed("select min(codigo_bem) from kovra_fis.bem where sequencial_item_entrada = 121005"));
    Grab(&t, "nota-entrada-item-patrimonio-ciap");
    struct Caso {
      const char *muda, *mensagem;
    };
    for (const Caso &c : std::initializer_list<Caso>{
             {"delete from kovra_mat.item_entrada_bem_ciap where sequencial_item_entrada = 121005",
              "As parcelas do CIAP não foram geradas."},
             {"delete from kovra_mat.item_entrada_bem_ciap where numero_parcela = 48 and sequencial_item_entrada = 121005",
              "A quantidade de parcelas do CIAP não confere com o número de parcelas informado."},
             {"update kovra_mat.item_entrada_bem_ciap set valor = 20.83 where sequencial_item_entrada = 121005",
              "A Soma das parcelas do CIAP (R$ 999"},
             {"update kovra_mat.item_entrada_bem_ciap set valor = case when numero_parcela < 48 then 20.83333 else 20.83345 "
              "end where sequencial_item_entrada = 121005",
              nullptr}}) {
      db.Exec(QString("select kovra_mat.\"pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada\"(121005, 48, 1000, 20.83);") +
              c.muda);
      dialogs.Answer(c.mensagem ? mrOk : mrYes, c.mensagem ? c.mensagem : "A soma das quantidades informada");
      Clica(t.B_Grava);
      EXPECT_EQ(t.MainTable->State() == dsEdit, c.mensagem != nullptr) << c.muda;
      if (!c.mensagem) break;
    }
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select gerar_ciap_bem || '|' || valor_base_ciap_bem || '|' || numero_parcela_ciap_bem || '|' || "
                      "descricao_bem from kovra_mat.item_entrada where sequencial_item_entrada = 121005"),
            "1|1000.000|48|SERRA DE CARCAÇA ELÉTRICA JARVIS");
}

// The item's only lower tab and its CIAP sub-tab chosen with the mouse, the box ticked, the
// asset's name and the credit typed key by key and left with Tab: the fields take them, and
// "Gerar Parcelas" shares that credit.
TEST_F(NotaEntradaItemPatrimonio, WhatTheClerkTypesOnTheTabReachesTheItem) {
  Item(121005, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    Application->Invoke(&t, [&t] {
      ClicaAba(t.PageControl1, "Patrimônio");
      Tecla(t.edtDescricaoBem, "SERRA JARVIS");
      ClicaAba(t.pgcPatrimonio, "CIAP");
      static_cast<QAbstractButton *>(t.chkGerarCiap->Widget())->click();
      Tecla(t.edtValorBaseCiap, "1000,00");
    });
    EXPECT_TRUE(t.edtValorBaseCiap->Widget()->isVisible());
    EXPECT_EQ(t.MainTable->FieldByName("DESCRICAO_BEM")->AsString(), "SERRA JARVIS");
    EXPECT_EQ(t.MainTable->FieldByName("NUMERO_PARCELA_CIAP_BEM")->AsInteger(), 48);
    Clica(t.btnGerarParcelas);
    EXPECT_EQ(Parcelas(121005), "48|1000.00000|47");
    dialogs.Answer(mrYes, "A soma das quantidades informada");
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select gerar_ciap_bem || '|' || valor_base_ciap_bem || '|' || numero_parcela_ciap_bem || '|' || "
                      "descricao_bem from kovra_mat.item_entrada where sequencial_item_entrada = 121005"),
            "1|1000.000|48|SERRA JARVIS");
}

// Transferred assets: the count is chosen, "Gerar Parcelas" refuses without it; clearing
// "Gerar CIAP" drops the instalments with the item's save, a discarded change keeps them.
TEST_F(NotaEntradaItemPatrimonio, ATransfersCountIsChosenAndClearedCiapGoesWithTheSaveOnly) {
  Item(121006, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    t.PageControl1->SetActivePage(t.tsPatrimonio);
    t.pgcPatrimonio->SetActivePage(t.tsCiap);
    EXPECT_TRUE(t.edtDepreciacaoAcumulada->Visible());
    EXPECT_TRUE(t.cbNumeroParcelaCiap->Visible());
    EXPECT_EQ(t.MainTable->FieldByName("NUMERO_PARCELA_CIAP_BEM")->AsInteger(), 30);  // as stored
    Marca(t.chkGerarCiap, false);
    Marca(t.chkGerarCiap, true);
    EXPECT_TRUE(t.MainTable->FieldByName("NUMERO_PARCELA_CIAP_BEM")->IsNull());
    dialogs.Answer(mrOk, "O número de parcelas do CIAP deve ser informado. Por favor verifique!");
    Clica(t.btnGerarParcelas);
    Digita(t.edtValorBaseCiap, 600);
    Application->Invoke(t.cbNumeroParcelaCiap, [&t] {
      t.cbNumeroParcelaCiap->SetItemIndex(30);
      t.MainTable->FieldByName("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(30);
      t.cbNumeroParcelaCiap->OnChange(t.cbNumeroParcelaCiap);
      t.cbNumeroParcelaCiap->OnExit(t.cbNumeroParcelaCiap);
    });
    EXPECT_EQ(t.edtValorParcelaCiap->Text(), FormatFloat("0.000", 20));
    // an instalment typed as 0 is the credit's share, shown where the clerk typed it
    Application->Invoke(t.edtValorParcelaCiap, [&t] { t.edtValorParcelaCiap->SetText("0"); });
    t.MainTable->FieldByName("VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(1440);
    Clica(t.btnGerarParcelas);
    EXPECT_EQ(t.edtValorParcelaCiap->Text(), FormatFloat("0.000", 20));
    EXPECT_EQ(Parcelas(121006), "30|600.00000|0");
    EXPECT_FALSE(t.grdCiap->ColumnByFieldName("VALOR")->ReadOnly());
    Grab(&t, "nota-entrada-item-patrimonio-transferencia");
    Marca(t.chkGerarCiap, false);
    dialogs.Answer(mrYes, "A soma das quantidades informada");
    dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    Clica(t.B_Sair);
  });
  EXPECT_EQ(Parcelas(121006), "30|600.00000|0");
  Item(121006, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    t.PageControl1->SetActivePage(t.tsPatrimonio);
    Marca(t.chkGerarCiap, false);
    dialogs.Answer(mrYes, "A soma das quantidades informada");
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Parcelas(121006), "0|0");
}

// Location rows of 2, 1, 0 and 3 over six assets: the first two go to the first row's cost
// object, the next one to the second's, none to the empty row, the last three to the fourth's.
TEST_F(NotaEntradaItemPatrimonio, OnCloseTheUnitsGoToTheCostObjectsOfTheLocationRowsInOrder) {
  db.Exec("update kovra_mat.item_entrada set descricao_bem = 'SERRA DE CARCAÇA ELÉTRICA JARVIS' "
          "where sequencial_item_entrada = 121005");
  Item(121005, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    t.PageControl1->SetActivePage(t.tsPatrimonio);
    t.pgcPatrimonio->SetActivePage(t.tsLocalizacao);
    ASSERT_TRUE(t.tsObjetoCusto->TabVisible());
    // a fifth row above the six bought is said and stays until the clerk deletes it
    for (auto [objeto, quantidade] :
         std::initializer_list<std::pair<int, int>>{{36001, 2}, {36002, 1}, {36001, 0}, {36002, 3}, {36001, 1}}) {
      Clica(t.btnAdicionaLocal);
      ASSERT_EQ(t.Q_Localizacao_Bem->State(), dsInsert);
      t.Q_Localizacao_Bem->FieldByName("CODIGO_OBJETO_CUSTO")->SetAsInteger(objeto);
      t.Q_Localizacao_Bem->FieldByName("QUANTIDADE")->SetAsInteger(quantidade);
      if (t.Q_Localizacao_Bem->RecordCount() == 5)
        dialogs.Answer(mrOk, "A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota!");
      Application->Invoke(&t, [&t] { t.Q_Localizacao_Bem->Post(); });
    }
    EXPECT_EQ(t.Q_Localizacao_Bem->FieldByName("DESCRICAO")->AsString(), "ABATE");
    Grab(&t, "nota-entrada-item-patrimonio-localizacao");
    ASSERT_TRUE(t.Q_Localizacao_Bem->Locate(
        "ID_LOCALIZACAO_BEM",
        Committed("select max(id_localizacao_bem) from kovra_fis.localizacao_bem where sequencial_item_entrada = 121005")
            .toDouble()));
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(t.btnExcluiLocal);
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  const QString bens = Bens(121005);
  QStringList objetos;
  for (const QString &b : bens.split(',')) objetos << b.section(':', 1);
  EXPECT_EQ(objetos.join(','), "36001,36001,36002,36002,36002,36002") << bens.toStdString();
}

// A repair tied to an asset already registered: no series, no CIAP; the asset is picked from
// those not written off and its data fill the item.
TEST_F(NotaEntradaItemPatrimonio, ARepairIsTiedToARegisteredAssetThatFillsTheItem) {
  db.Exec("update kovra_mat.item_entrada set codigo_bem = null, id_bem = null where sequencial_item_entrada = 121007");
  Item(121007, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    t.PageControl1->SetActivePage(t.tsPatrimonio);
    EXPECT_TRUE(t.DBEdit29->Visible());
    EXPECT_TRUE(t.DBEdit29->Enabled());
    EXPECT_FALSE(t.edtCodigoBemInicial->Visible());
    EXPECT_FALSE(t.tsSeriePlaca->TabVisible());
    EXPECT_FALSE(t.tsCiap->TabVisible());
    EXPECT_FALSE(t.pnlCategoriaBem->Visible());
    EXPECT_TRUE(t.edtObjetoCustoBem->Visible());
    QStringList oferecidos;
    dialogs.OnModal("F_PesquisaGlobal2", [&](TForm &f) {
      auto &q = static_cast<TF_PesquisaGlobal2 &>(f);
      oferecidos = Coluna(q.Query, "Código");
      ASSERT_TRUE(q.Query->Locate("Código", "121001"));
      q.B_OK->Click();
    });
    Clica(t.SpeedButton8);
    EXPECT_TRUE(oferecidos.contains("121001"));
    EXPECT_FALSE(oferecidos.contains("121003"));  // written off
    EXPECT_EQ(t.MainTable->FieldByName("DESCRICAO_BEM")->AsString(), "BALANÇA AÉREA TOLEDO 2180 - TRILHAGEM");
    EXPECT_EQ(t.MainTable->FieldByName("DESC_LOCAL")->AsString(), "SALA DE DESOSSA - LINHA 2");
    EXPECT_EQ(t.MainTable->FieldByName("DESC_MODELO_BEM")->AsString(), "BALANÇA AÉREA TOLEDO 2180");
    Grab(&t, "nota-entrada-item-patrimonio-bem-existente");
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select concat_ws('|', codigo_bem, id_bem, codigo_objeto_custo_bem, id_local_bem, responsavel_bem) "
                      "from kovra_mat.item_entrada where sequencial_item_entrada = 121007"),
            "121001|121001|36002|121001|ANA PAULA FERREIRA");
}

}  // namespace
