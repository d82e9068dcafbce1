// The lower tabs of an incoming item, worked as the clerk works them from the header's
// "Modifica": the social-security retention with its legal processes, and the import
// declaration with its additions; what the screen computes, refuses and writes.
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal5.h"
#include "ItemEntradaAbas.h"
#include "U_KOVRA.h"
#include "U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <SysUtils.h>

#include <functional>

namespace {

class NotaEntradaItemAbas : public ItemEntradaAbas {
protected:
  static double Valor(TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t, const char *campo) {
    return t.MainTable->FieldByName(campo)->AsFloat();
  }
  QString Linha(const QString &colunas, double item) {
    return Committed("select concat_ws('|', " + colunas + ") from kovra_mat.item_entrada where sequencial_item_entrada = " +
                     QString::number(item, 'f', 0));
  }
  // The batch of that product filled as the clerk fills it (posted by the caller): an expiry
  // ten days after the server's date.
  static void Preenche(TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t, int produto, double quantidade, const QString &lote) {
    ASSERT_TRUE(t.Q_LoteValidade->Locate("SEQUENCIAL_PRODUTO", produto));
    t.Q_LoteValidade->Edit();
    t.Q_LoteValidade->FieldByName("QUANTIDADE")->SetAsFloat(quantidade);
    t.Q_LoteValidade->FieldByName("DATA_VALIDADE")->SetAsDateTime(DateTimeToQDateTime(double(int(RetornaDataHoraServidor())) + 10));
    t.Q_LoteValidade->FieldByName("NUMERO_LOTE_FABRICA")->SetAsString(lote);
  }
};

}  // namespace

TEST_F(NotaEntradaItemAbas, RetentionIsTheDatabasesLessSubcontractedAndProcessesAndKeepsWhatIsReleased) {
  Item(121001, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    // 1,100.00 less 200.00 subcontracted and 100.00 held back by the judicial process; 55.00
    // additional less 5.00
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_VALOR_PROCESSO_PRINCIPAL"), 100);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_TOTAL_PRINCIPAL"), 800);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_TOTAL_ADICIONAL"), 50);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_TOTAL_GERAL"), 850);
    EXPECT_TRUE(t.edtPrevAliquota->ReadOnly());  // the type's rates are fixed
    EXPECT_TRUE(t.edtRetencaoPrincipal->ReadOnly());
    t.pgcImpostos->SetActivePage(t.tsPrevidencia);
    Grab(&t, "nota-entrada-item-previdencia");
    t.pgcPrevidencia->SetActivePage(t.tsRetencaoAdicional);
    Grab(&t, "nota-entrada-item-previdencia-adicional");
    EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
    t.pgcPrevidencia->SetActivePage(t.tsRetencaoPrincipal);

    // the type typed again brings its rates and the database computes the retentions
    Digita(t.edtTipoImposto, 12101);
    EXPECT_EQ(t.MainTable->FieldByName("DESCRICAO_TIPO_IMPOSTO")->AsString().toStdString(), "INSS RETIDO CESSÃO DE MÃO DE OBRA");
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_ALIQUOTA"), 11);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_RETENCAO_PRINCIPAL"), 1100);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_RETENCAO_ADICIONAL"), 55);

    // a released retention is the clerk's: it stays when the base changes
    t.MainTable->FieldByName("LIBERA_RETENCAO_PRINCIPAL")->SetAsInteger(1);
    t.chkLiberaRetencaoClick(t.chkLiberaRetencaoPrincipal);
    EXPECT_FALSE(t.edtRetencaoPrincipal->ReadOnly());
    EXPECT_EQ(t.edtRetencaoPrincipal->Color(), RGB(255, 255, 174));
    Digita(t.edtRetencaoPrincipal, 1000);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_TOTAL_PRINCIPAL"), 700);
    Digita(t.edtPrevBase, 20000);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_RETENCAO_PRINCIPAL"), 1000);
    // given back, it is computed again
    t.MainTable->FieldByName("LIBERA_RETENCAO_PRINCIPAL")->SetAsInteger(0);
    t.chkLiberaRetencaoClick(t.chkLiberaRetencaoPrincipal);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_RETENCAO_PRINCIPAL"), 2200);
    Digita(t.edtPrevBase, 10000);
    // subcontracted services above the retention leave a negative principal total
    Digita(t.edtRetSubcontratado, 1200);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_TOTAL_PRINCIPAL"), -200);
    // emptied, the subcontracted services are 0
    Digita(t.edtRetSubcontratado, QVariant());
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_RETENCAO_SUBCONTRATADO"), 0);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_TOTAL_PRINCIPAL"), 1000);
    Digita(t.edtRetSubcontratado, 200);

    // an unknown type is refused, its description cleared
    dialogs.Answer(mrOk, "Código tipo imposto informado não foi encontrado.");
    Digita(t.edtTipoImposto, 99999);
    EXPECT_TRUE(t.MainTable->FieldByName("DESCRICAO_TIPO_IMPOSTO")->IsNull());
    // one restricted to other categories is unknown to this note
    dialogs.Answer(mrOk, "Código tipo imposto informado não foi encontrado.");
    Digita(t.edtTipoImposto, 12102);
    Digita(t.edtTipoImposto, 12101);
    dialogs.Answer(mrOk, "Código tipo serviço informado não foi encontrado.");
    Digita(t.edtTipoServico, 7);
    Digita(t.edtTipoServico, 100000002);
    EXPECT_EQ(t.MainTable->FieldByName("DESCRICAO_TIPO_SERVICO")->AsString().toStdString(), "Vigilância ou segurança");
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("codigo_tipo_imposto, codigo_tipo_servico, prev_base_calculo, prev_aliquota, prev_retencao_principal, "
                  "prev_retencao_subcontratado, prev_retencao_adicional, libera_retencao_principal",
                  121001),
            "12101|100000002|10000.00|11.0000|1100.00|200.00|55.00|0");
}

TEST_F(NotaEntradaItemAbas, ASupplierOnGrossRevenueRetainsAtItsRateAndABaseStartsFromTheGoods) {
  db.Exec("update kovra_mat.nota_entrada set codigo_fornecedor = 121001 where sequencial_nota_entrada = 121001;"
          "update kovra_mat.item_entrada set prev_possui_contribuicao = 0, prev_base_calculo = 0 "
          "where sequencial_item_entrada = 121001");
  Item(121001, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    EXPECT_FALSE(t.edtPrevBase->Enabled());
    // goods 1,000.00, expenses 15.00, the note's discount 25.00
    t.MainTable->FieldByName("VALOR_MERCADORIA")->SetAsFloat(1000);
    t.MainTable->FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(15);
    t.MainTable->FieldByName("DESCONTO_NOTA")->SetAsFloat(25);
    auto marca = [&t](int possui) {
      t.MainTable->FieldByName("PREV_POSSUI_CONTRIBUICAO")->SetAsInteger(possui);
      Clica(t.chkPossuiContribuicao);
    };
    marca(1);
    EXPECT_TRUE(t.edtPrevBase->Enabled());
    EXPECT_TRUE(t.chkLiberaRetencaoPrincipal->Enabled());
    // goods and expenses less the note's discount
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_BASE_CALCULO"), 990);
    Digita(t.edtPrevBase, 10000);
    Digita(t.edtTipoImposto, 12101);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_ALIQUOTA"), 3.5);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_RETENCAO_PRINCIPAL"), 350);
    // ignoring the discount in the taxes, a cleared base starts from goods and expenses
    marca(0);
    EXPECT_FALSE(t.edtPrevBase->Enabled());
    t.MainTable->FieldByName("PREV_BASE_CALCULO")->SetAsFloat(0);
    t.MainTable->FieldByName("NAO_CONSIDERA_DESCONTO")->SetAsInteger(1);
    marca(1);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_BASE_CALCULO"), 1015);
    // checked without a service type: the save is refused, nothing written
    t.MainTable->FieldByName("CODIGO_TIPO_SERVICO")->Clear();
    dialogs.Answer(mrOk, "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço");
    Clica(t.B_Grava);
    dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    Clica(t.B_Sair);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("prev_possui_contribuicao, prev_base_calculo", 121001), "0|0.00");
}

TEST_F(NotaEntradaItemAbas, ProcessesHoldBackTheirValueAndAreWrittenAsPosted) {
  Item(121001, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_Processos", [this](TForm &form) {
      auto &p = static_cast<TF_Nota_Entrada_Detalhe_Item_Processos &>(form);
      EXPECT_EQ(p.qryItemProcesso->RecordCount(), 1);
      EXPECT_EQ(p.qryItemProcesso->FieldByName("TIPO_PROCESSO")->AsString(), "Judicial");
      Grab(&p, "nota-entrada-item-processos");
      // a lookup left without a choice adds nothing
      dialogs.OnModal("F_PesquisaGlobal5", [](TForm &f) { Clica(static_cast<TF_PesquisaGlobal5 &>(f).B_Cancela); });
      Clica(p.btnAdiciona);
      EXPECT_EQ(p.qryItemProcesso->RecordCount(), 1);
      dialogs.OnModal("F_PesquisaGlobal5", [](TForm &f) {
        auto &l = static_cast<TF_PesquisaGlobal5 &>(f);
        ASSERT_TRUE(l.Query->Locate("ID", 121002));
        Clica(l.B_OK);
      });
      Clica(p.btnAdiciona);
      EXPECT_EQ(p.qryItemProcesso->FieldByName("INDICATIVO_SUSPENSAO")->AsString().toStdString(),
                "Depósito Administrativo do Montante Integral");
      // a process without the value it holds back is not posted
      dialogs.Answer(mrOk, "O valor retido não foi informado");
      Application->Invoke(&p, [&p] { p.qryItemProcesso->Post(); });
      EXPECT_EQ(Committed("select count(*) from kovra_mat.item_entrada_processo where sequencial_item_entrada = 121001 "
                          "and tipo = 'P'"),
                "1");
      p.qryItemProcesso->FieldByName("VALOR")->SetAsFloat(50);
      Clica(p.B_Sair);
    });
    Clica(t.lblDetalhesPrincipal);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_VALOR_PROCESSO_PRINCIPAL"), 150);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_TOTAL_PRINCIPAL"), 750);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_TOTAL_GERAL"), 800);
    // deleted in the dialog, the additional process holds nothing back
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_Processos", [](TForm &form) {
      auto &p = static_cast<TF_Nota_Entrada_Detalhe_Item_Processos &>(form);
      Clica(p.btnExclui);
      Clica(p.B_Sair);
    });
    Clica(t.lblDetalhesAdicional);
    EXPECT_DOUBLE_EQ(Valor(t, "PREV_TOTAL_ADICIONAL"), 55);
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select string_agg(tipo || ':' || valor, ',' order by tipo desc, valor) "
                      "from kovra_mat.item_entrada_processo where sequencial_item_entrada = 121001"),
            "P:50.00,P:100.00");
}

TEST_F(NotaEntradaItemAbas, AnImportItemNeedsItsDeclarationAndValuesAndItsAdditionsTheirMaker) {
  Item(121002, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    ASSERT_TRUE(t.tsImportacao->TabVisible());
    EXPECT_TRUE(t.PageControl1->Visible());
    EXPECT_EQ(t.MainTable->FieldByName("UF_DESEMBARACO_DESCRICAO")->AsString(), "PARANA");
    EXPECT_EQ(t.MainTable->FieldByName("CODIGO_FORNECEDOR_EXPORTADOR")->AsString(), "121002");
    EXPECT_EQ(t.Q_Adicao->RecordCount(), 2);
    t.PageControl1->SetActivePage(t.tsImportacao);
    for (TTabSheet *p : {t.tsDeclaracao, t.tsValoresImportacao, t.tsIntermediador, t.tsAdicao}) {
      t.pgcImportacao->SetActivePage(p);
      Grab(&t, "nota-entrada-item-importacao-" + p->Name());
    }
    EXPECT_EQ(TextosCortados(t.Widget()), QStringList());

    // each missing field refused on its page, in the order the declaration is read
    t.MainTable->FieldByName("NUMERO_DI")->Clear();
    t.MainTable->FieldByName("DESPESAS_ADUANEIRAS")->Clear();
    dialogs.Answer(mrOk, "Para nota de importação é necessário informar o Número DI!");
    Clica(t.B_Grava);
    EXPECT_EQ(t.pgcImportacao->ActivePage(), t.tsDeclaracao);
    t.MainTable->FieldByName("NUMERO_DI")->SetAsString("2612345679");
    dialogs.Answer(mrOk, "Para nota de importação é necessário informar o valor de despesas aduaneiras!");
    Clica(t.B_Grava);
    EXPECT_EQ(t.pgcImportacao->ActivePage(), t.tsValoresImportacao);
    // zero passes for the customs expenses
    t.MainTable->FieldByName("DESPESAS_ADUANEIRAS")->SetAsFloat(0);
    // an inactive exporter clears the exporter
    db.Exec("update kovra_mat.fornecedor set situacao = 'I' where codigo_fornecedor = 121002");
    Digita(t.edtExportador, 121002);
    EXPECT_TRUE(t.MainTable->FieldByName("ID_ENTIDADE_EXPORTADOR")->IsNull());
    dialogs.Answer(mrOk, "Código do exportador incorreto ou não informado!");
    Clica(t.B_Grava);
    db.Exec("update kovra_mat.fornecedor set situacao = 'A' where codigo_fornecedor = 121002");
    Digita(t.edtExportador, 121002);
    EXPECT_EQ(t.MainTable->FieldByName("ID_ENTIDADE_EXPORTADOR")->AsInteger(), 170003);

    // the surcharge is for maritime transport only; an intermediary for imports on behalf of others
    t.MainTable->FieldByName("IMPORT_VALOR_ADICIONAL_RENOV")->SetAsFloat(10);
    t.rgViaTransporte->SetItemIndex(3);
    Clica(t.rgViaTransporte);
    EXPECT_DOUBLE_EQ(Valor(t, "IMPORT_VALOR_ADICIONAL_RENOV"), 0);
    EXPECT_FALSE(t.edtAdicionalRenovacao->Visible());
    t.rgTipoIntermediador->SetItemIndex(1);
    Clica(t.rgTipoIntermediador);
    EXPECT_TRUE(t.edtIntermediador->Visible());
    dialogs.Answer(mrOk, "Campo Intermediador não informado.(Aba Importação / Intermediador)");
    Clica(t.B_Grava);
    Digita(t.edtIntermediador, 5);
    EXPECT_FALSE(t.MainTable->FieldByName("NOME_INTERMEDIADOR")->AsString().isEmpty());

    // an addition needs its number and its maker
    dialogs.OnModal("F_NotaEntradaDetalheItemAdicao_Novo", [this](TForm &form) {
      auto &a = static_cast<TF_NotaEntradaDetalheItemAdicao_Novo &>(form);
      Grab(&a, "nota-entrada-item-adicao");
      dialogs.Answer(mrOk, "O campo número adição deve ser informado!");
      Clica(a.B_Grava);
      Digita(a.edtNumeroAdicao, "3");
      Digita(a.edtCodigoFabricante, 999999);
      dialogs.Answer(mrOk, "Código do Fabricante inválido ou não informado!");
      Clica(a.B_Grava);
      Digita(a.edtCodigoFabricante, 121002);
      Digita(a.edtDesconto, 7.5);
      Clica(a.B_Grava);
    });
    Clica(t.btnAdicionaAdicao);
    EXPECT_EQ(t.Q_Adicao->RecordCount(), 3);
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("numero_di, despesas_aduaneiras, import_tipo_intermediador, import_id_entidade_inter, "
                  "tpvia_transporte_intermediario",
                  121002),
            "2612345679|0.00|2|5|4");
  EXPECT_EQ(Committed("select string_agg(numero_adicao || ':' || codigo_fabricante || ':' || desconto, ',' order by "
                      "numero_adicao) from kovra_mat.item_entrada_adicao where sequencial_item_entrada = 121002"),
            "1:170003:0.00,2:170003:12.50,3:170003:7.50");
}

TEST_F(NotaEntradaItemAbas, UFEXIsRefusedForEveryItem) {
  Item(121001, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    EXPECT_FALSE(t.tsImportacao->TabVisible());
    t.MainTable->FieldByName("UF_DESEMBARACO")->SetAsString("EX");
    dialogs.Answer(mrOk, "UF do desembaraço deve ser diferente de EX!");
    Clica(t.B_Grava);
    dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    Clica(t.B_Sair);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("coalesce(uf_desembaraco, '-')", 121001), "-");
}

TEST_F(NotaEntradaItemAbas, BatchesAddUpInTheMaterialsUnitBeforeTheItemCloses) {
  Item(121003, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    ASSERT_TRUE(t.tsLote->TabVisible());
    t.PageControl1->SetActivePage(t.tsLote);
    t.PageControl1->OnChange(t.PageControl1);
    // the box moved to this item again shows once, with the quantity moved: 1 box of 12
    EXPECT_EQ(t.Q_LoteValidade->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(t.Q_LoteValidade->FieldByName("QUANTIDADE")->AsFloat(), 1);
    EXPECT_DOUBLE_EQ(t.TotalLote(), 12);
    // 12 of 24 kilos: not saved
    dialogs.Answer(mrOk, "Quantidade da Nota divergente da Quantidade do Lote!");
    Clica(t.B_Grava);
    EXPECT_EQ(t.MainTable->State(), dsEdit);

    // a material with a product in its own unit and two box products offers the boxes only
    int oferecidos = 0;
    dialogs.OnModal("F_PesquisaGlobal", [&oferecidos](TForm &f) {
      auto &l = static_cast<TF_PesquisaGlobal &>(f);
      oferecidos = l.Query->RecordCount();
      ASSERT_TRUE(l.Query->Locate("Código", "121003"));
      Clica(l.B_OK);
    });
    Clica(t.btnAdicionaLote);
    EXPECT_EQ(oferecidos, 2);
    ASSERT_EQ(t.Q_LoteValidade->RecordCount(), 2);
    Grab(&t, "nota-entrada-item-lote");
    // the new batch is completed through "Modifica": each missing value refused on its column
    Clica(t.btnModificaLote);
    ASSERT_TRUE(t.Q_LoteValidade->Locate("SEQUENCIAL_PRODUTO", 121003));
    t.Q_LoteValidade->Edit();
    auto posta = [&t] { Application->Invoke(&t, [&t] { t.Q_LoteValidade->Post(); }); };
    dialogs.Answer(mrOk, "Quantidade do Lote não pode ser zero!");
    posta();
    t.Q_LoteValidade->FieldByName("QUANTIDADE")->SetAsFloat(2);
    dialogs.Answer(mrOk, "Data de Validade não pode ser nula!");
    posta();
    t.Q_LoteValidade->FieldByName("DATA_VALIDADE")->SetAsDateTime(DateTimeToQDateTime(double(int(RetornaDataHoraServidor()))));
    t.Q_LoteValidade->FieldByName("NUMERO_LOTE_FABRICA")->SetAsString("QMF-2701");
    dialogs.Answer(mrOk, "Data de Validade tem que ser maior que a Data Atual !");
    posta();
    t.Q_LoteValidade->FieldByName("DATA_VALIDADE")->SetAsDateTime(DateTimeToQDateTime(double(int(RetornaDataHoraServidor())) + 30));
    posta();
    // two boxes of 6 kilos: 24 of 24
    EXPECT_DOUBLE_EQ(t.TotalLote(), 24);
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select string_agg(sequencial_produto || ':' || quantidade || ':' || numero_lote_fabrica, ',' order by "
                      "id_lote_validade) from kovra_mat.lote_validade where sequencial_item_entrada = 121003"),
            "121002:2.0000:QMF-2612,121003:2.0000:QMF-2701");
}

TEST_F(NotaEntradaItemAbas, ANewItemsBatchesComeFromTheDatabaseAndEmptyOnesGoOnClose) {
  Item(121004, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    t.PageControl1->SetActivePage(t.tsLote);
    t.PageControl1->OnChange(t.PageControl1);
    // one batch at 0 for each product of the material
    EXPECT_EQ(t.Q_LoteValidade->RecordCount(), 3);
    Preenche(t, 121002, 2, "QMF-2702");
    // two boxes of 12 are more than the 12 kilos bought: stored, and said
    dialogs.Answer(mrOk, "Quantidade do Lote não pode ser maior que a Quantidade da Nota !");
    Application->Invoke(&t, [&t] { t.Q_LoteValidade->Post(); });
    EXPECT_DOUBLE_EQ(t.TotalLote(), 24);
    t.Q_LoteValidade->Edit();
    t.Q_LoteValidade->FieldByName("QUANTIDADE")->SetAsFloat(1);
    Application->Invoke(&t, [&t] { t.Q_LoteValidade->Post(); });
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  // the batches left at 0 are gone with the close
  EXPECT_EQ(Committed("select string_agg(sequencial_produto || ':' || quantidade, ',') from kovra_mat.lote_validade "
                      "where sequencial_item_entrada = 121004"),
            "121002:1.0000");
}

// A second batch of a product that already has one: the clerk types into the new batch.
TEST_F(NotaEntradaItemAbas, AnAddedBatchIsTheRowTheClerkGoesOnTyping) {
  double novo = 0;
  Item(121004, [this, &novo](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    t.PageControl1->SetActivePage(t.tsLote);
    t.PageControl1->OnChange(t.PageControl1);
    ASSERT_EQ(t.Q_LoteValidade->RecordCount(), 3);  // made by the database, one per product
    dialogs.OnModal("F_PesquisaGlobal", [](TForm &f) {
      auto &l = static_cast<TF_PesquisaGlobal &>(f);
      ASSERT_TRUE(l.Query->Locate("Código", "121002"));
      Clica(l.B_OK);
    });
    Clica(t.btnAdicionaLote);
    ASSERT_EQ(t.Q_LoteValidade->RecordCount(), 4);
    novo = Committed("select max(id_lote_validade) from kovra_mat.lote_validade where sequencial_item_entrada = 121004")
               .toDouble();
    EXPECT_EQ(t.Q_LoteValidade->FieldByName("ID_LOTE_VALIDADE")->AsFloat(), novo);
    t.Q_LoteValidade->Edit();
    t.Q_LoteValidade->FieldByName("QUANTIDADE")->SetAsFloat(1);
    t.Q_LoteValidade->FieldByName("DATA_VALIDADE")->SetAsDateTime(DateTimeToQDateTime(double(int(RetornaDataHoraServidor())) + 10));
    t.Q_LoteValidade->FieldByName("NUMERO_LOTE_FABRICA")->SetAsString("QMF-2703");
    Application->Invoke(&t, [&t] { t.Q_LoteValidade->Post(); });
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  // the batches left at 0, the one the database made among them, go with the close
  EXPECT_EQ(Committed("select string_agg(id_lote_validade || ':' || quantidade || ':' || numero_lote_fabrica, ',') "
                      "from kovra_mat.lote_validade where sequencial_item_entrada = 121004"),
            QString::number(novo, 'f', 0) + ":1.0000:QMF-2703");
}

// The item's only lower tab is "Lote Validade": the screen opens on it with the batches made,
// and the clerk's click on it (no change of tab) makes no more.
TEST_F(NotaEntradaItemAbas, AnItemOpenedOnItsBatchTabHasEnteredIt) {
  Item(121004, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    EXPECT_EQ(t.PageControl1->ActivePage(), t.tsLote);
    EXPECT_TRUE(t.grdLote->Widget()->isVisible());
    Application->Invoke(&t, [&t] { ClicaAba(t.PageControl1, "Lote Validade"); });
    EXPECT_EQ(t.PageControl1->ActivePage(), t.tsLote);
    EXPECT_EQ(Committed("select count(*) from kovra_mat.lote_validade where sequencial_item_entrada = 121004 "
                        "and quantidade = 0"),
              "3");
    ASSERT_EQ(t.Q_LoteValidade->RecordCount(), 3);
    Preenche(t, 121002, 1, "QMF-2706");
    Application->Invoke(&t, [&t] { t.Q_LoteValidade->Post(); });
    Clica(t.B_Grava);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select string_agg(sequencial_produto || ':' || quantidade, ',') from kovra_mat.lote_validade "
                      "where sequencial_item_entrada = 121004"),
            "121002:1.0000");
}

// Entering the tab stores the zero batches at once, and only them: what the clerk changed on
// the item meanwhile is still his to save or drop, and dropped it is gone while the batches he
// filled stay.
TEST_F(NotaEntradaItemAbas, GeneratedBatchesAreStoredAloneAndTheItemsChangesStayTheClerks) {
  Item(121004, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    t.MainTable->FieldByName("DESCRICAO_BEM")->SetAsString("QUEIJO DA FEIRA");
    t.PageControl1->SetActivePage(t.tsLote);
    t.PageControl1->OnChange(t.PageControl1);
    EXPECT_EQ(Committed("select count(*) from kovra_mat.lote_validade where sequencial_item_entrada = 121004 "
                        "and quantidade = 0"),
              "3");
    EXPECT_EQ(Linha("coalesce(descricao_bem, '-')", 121004), "-");
    EXPECT_EQ(t.MainTable->FieldByName("DESCRICAO_BEM")->AsString(), "QUEIJO DA FEIRA");
    Preenche(t, 121002, 1, "QMF-2704");
    Application->Invoke(&t, [&t] { t.Q_LoteValidade->Post(); });
    dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    Clica(t.B_Sair);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("coalesce(descricao_bem, '-')", 121004), "-");
  EXPECT_EQ(Committed("select string_agg(sequencial_produto || ':' || quantidade, ',') from kovra_mat.lote_validade "
                      "where sequencial_item_entrada = 121004 and quantidade > 0"),
            "121002:1.0000");
}

TEST_F(NotaEntradaItemAbas, AReturnsBatchesChangeTheirExpiryOnly) {
  db.Exec("update kovra_mat.nota_entrada set origem = 'R' where sequencial_nota_entrada = 121003;"
          "update kovra_mat.lote_validade_transferencia set quantidade = 2 where id_lote_validade = 121001");
  Item(121003, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    EXPECT_FALSE(t.btnAdicionaLote->Enabled());
    EXPECT_FALSE(t.btnExcluiLote->Enabled());
    EXPECT_TRUE(t.btnModificaLote->Enabled());
    EXPECT_TRUE(t.DBEdit13->ReadOnly());  // the item's quantities stay as they came
    EXPECT_TRUE(t.grdLote->ColumnByFieldName("QUANTIDADE")->ReadOnly());
    EXPECT_FALSE(t.grdLote->ColumnByFieldName("DATA_VALIDADE")->ReadOnly());
    dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    Clica(t.B_Sair);
  });
  EXPECT_EQ(falhas, QStringList());
}
