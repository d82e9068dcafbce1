// The payment-modality screen opened from a payable title's "Modalidade Pagamento" page: the
// paying bank brings up its tab, the launch form its sub-tab and its defaults, "&Grava"
// stores the row through the record's checks, "&Atualizar Fornecedor" writes the supplier.
#include "TitulosPagarModalidadeFixture.h"
#include "C_PesquisaGlobal.h"

namespace {

using TitulosPagarModalidadeTelaTest = TitulosPagarModalidadeFixture;

// Title 131006 of Laticínios Prado Verde (600.00, account 0123-4 / 0045678-9 at Itaú, CNPJ PIX
// key): half by a credit at Itaú, half by his PIX key at Bradesco, both stored and read back.
TEST_F(TitulosPagarModalidadeTelaTest, HalfByACreditAtItauHalfByAPixKeyAtBradesco) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    EXPECT_EQ(f.Detalhe->Q_Titulo_Modalidade->State(), dsInsert);
    EXPECT_EQ(AbasVisiveis(f), QStringList()) << "no paying bank yet";
    Banco(f, 341);
    EXPECT_EQ(AbasVisiveis(f), QStringList({"TabItau"}));
    EXPECT_EQ(Campo(f, "BANCO_MODALIDADE")->AsString(), "BANCO ITAU S.A.");
    Forma(f, 341, "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
    TTelaBanco &itau = *f.TelaDoBanco(341);
    EXPECT_EQ(SubAbasVisiveis(itau), QStringList({"TabCreditoCCItau"}));
    EXPECT_EQ(Campo(f, "MODALIDADE_PAGAMENTO")->AsString(), "01");
    // the supplier's account with its leading zeros, and his name and document as payee
    EXPECT_EQ(Campo(f, "CODIGO_AGENCIA_FORNECEDOR")->AsString(), "0123");
    EXPECT_EQ(Campo(f, "CONTA_CORRENTE_FORNECEDOR")->AsString(), "0045678");
    EXPECT_EQ(Campo(f, "RAZAO_SOCIAL_FAVORECIDO")->AsString(), "LATICINIOS PRADO VERDE LTDA");
    EXPECT_EQ(Campo(f, "CNPJ_CPF_FAVORECIDO")->AsString(), "11.222.333/0001-81");
    EXPECT_EQ(Campo(f, "TIPO_PESSOA_FAVORECIDO")->AsString(), "J") << "the launch form keeps the supplier's type";
    Campo(f, "CNPJ_CPF_FAVORECIDO")->SetAsString("11222333000181");
    Campo(f, "VALOR")->SetAsFloat(300);
    Grab(&f, "modalidade_itau_credito");
    Clica(f.B_Grava);
    EXPECT_NE(f.ModalResult(), mrNone) << "saved and closed";
  });
  EXPECT_EQ(Committed("select string_agg(codigo_banco_modalidade || '/' || modalidade_pagamento || '/' || valor || '/' ||"
                      " codigo_agencia_fornecedor || '/' || conta_corrente_fornecedor, ';') from kovra_fin.titulo_pagar_modalidade"
                      " where sequencial_titulo_pagar = 131006"),
            "341/01/300.00/0123/0045678");
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    EXPECT_EQ(Campo(f, "VALOR")->AsFloat(), 300) << "what the first row leaves";
    Banco(f, 237);
    EXPECT_EQ(AbasVisiveis(f), QStringList({"TabBradescoCNAB240"}));
    Forma(f, 237, "Pix Transferência");
    TTelaBanco &bradesco = *f.TelaDoBanco(237);
    EXPECT_EQ(SubAbasVisiveis(bradesco), QStringList({"TabPix"}));
    // the supplier's key comes in, the account goes
    EXPECT_EQ(Campo(f, "TIPO_CHAVE")->AsString(), "03");
    EXPECT_EQ(Campo(f, "CHAVE_PIX")->AsString(), "11222333000181");
    EXPECT_TRUE(Campo(f, "CONTA_CORRENTE_FORNECEDOR")->IsNull());
    EXPECT_TRUE(bradesco.Chave->Enabled());
    EXPECT_FALSE(bradesco.QRCode->Enabled());
    Campo(f, "CNPJ_CPF_FAVORECIDO")->SetAsString("11222333000181");
    Grab(&f, "modalidade_bradesco_pix");
    Clica(f.B_Grava);
    EXPECT_NE(f.ModalResult(), mrNone) << "saved and closed";
  });
  EXPECT_EQ(Committed("select string_agg(codigo_banco_modalidade || '/' || modalidade_pagamento || '/' || valor || '/' ||"
                      " coalesce(tipo_chave, '-') || '/' || coalesce(chave_pix, '-') || '/' || tipo_conta || '/' ||"
                      " coalesce(finalidade_doc, '-'), ';' order by id_titulo_pagar_modalidade)"
                      " from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 131006"),
            "341/01/300.00/-/-/1/20;237/45/300.00/03/11222333000181/01/01");
  // reopened: the two rows are there and nothing is left to a third
  NaPagina(131006, &TF_Titulo_Pagar_Detalhe::TabSheet4, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_EQ(Coluna(d.Q_Titulo_Modalidade, "CODIGO_BANCO_MODALIDADE"), QStringList({"341", "237"}));
    EXPECT_FALSE(d.SpeedButton1->Enabled());
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// "&Grava" of a value no payment has: 0,00, negative or above what the title leaves, each
// refused with the focus on the value edit; a slip of another value than the title's, with
// the focus on the launch form. Nothing is stored.
TEST_F(TitulosPagarModalidadeTelaTest, ValuesOutOfRangeAreRefusedWithTheFocusOnTheirEdit) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 341);
    Forma(f, 341, "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
    Campo(f, "CNPJ_CPF_FAVORECIDO")->SetAsString("11222333000181");
    TTelaBanco &itau = *f.TelaDoBanco(341);
    const struct {
      double valor, documento;
      QString mensagem;
      TWinControl *foco;
    } casos[] = {
        {0, 0, "Atenção! O Valor da modalidade deve ser maior que zero (informado: 0,00)!", itau.Valor},
        {-10, 0, "Atenção! O Valor da modalidade deve ser maior que zero (informado: -10,00)!", itau.Valor},
        {600.01, 0, "O valor a pagar não pode ser maior que o valor do título!", itau.Valor},
        {600, 599, "O valor aberto do título é diferente do valor contido na linha digitável do Boleto.", itau.Forma},
    };
    for (const auto &c : casos) {
      SCOPED_TRACE(c.mensagem.toStdString());
      Campo(f, "VALOR")->SetAsFloat(c.valor);
      Campo(f, "VALOR_DOCUMENTO")->SetAsFloat(c.documento);
      dialogs.Answer(mrOk, c.mensagem);
      Clica(f.B_Grava);
      EXPECT_EQ(dialogs.Pending(), 0);
      EXPECT_EQ(f.ModalResult(), mrNone) << "the screen stays";
      EXPECT_EQ(f.ActiveControl(), c.foco);
    }
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 131006"), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A text or a number too large for its column, on the title and on its modality, is refused
// naming the field by the caption the clerk reads, not left to the database's bare
// "ORA-12899" or "ORA-01438"; nothing is stored.
TEST_F(TitulosPagarModalidadeTelaTest, ValuesTooLargeForTheirColumnsNameTheField) {
  const QString antes = Committed("select numero_titulo_banco || '/' || valor from kovra_fin.titulo_pagar"
                                  " where sequencial_titulo_pagar = 131006");
  NaPagina(131006, &TF_Titulo_Pagar_Detalhe::TabSheet1, [&](TF_Titulo_Pagar_Detalhe &d) {
    TQuery *t = d.MainTable;
    t->FieldByName("NUMERO_TITULO_BANCO")->SetAsString(QString(41, u'9'));
    dialogs.Answer(mrOk, "O campo \"Nº Título Banco\" aceita no máximo 40 caracteres; foram informados 41!");
    Clica(d.B_Grava);
    t->FieldByName("NUMERO_TITULO_BANCO")->SetAsString(".");
    t->FieldByName("VALOR")->SetAsFloat(1e13);
    dialogs.Answer(mrOk, "O campo \"Valor\" aceita no máximo 13 dígitos antes da vírgula; foi informado "
                         "10.000.000.000.000,00!");
    Clica(d.B_Grava);
    EXPECT_EQ(d.ActiveControl(), d.DBEdit7);
    EXPECT_EQ(dialogs.Pending(), 0);
    if (d.DadosAlterados()) dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
  });
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 341);
    Forma(f, 341, "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
    Campo(f, "CNPJ_CPF_FAVORECIDO")->SetAsString("11222333000181");
    Campo(f, "RAZAO_SOCIAL_FAVORECIDO")->SetAsString(QString(101, u'A'));
    Campo(f, "VALOR")->SetAsFloat(100);
    dialogs.Answer(mrOk, "O campo \"Favorecido\" aceita no máximo 100 caracteres; foram informados 101!");
    Clica(f.B_Grava);
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_EQ(f.ModalResult(), mrNone);
    ASSERT_TRUE(f.ActiveControl());
    EXPECT_EQ(static_cast<TDBEdit *>(f.ActiveControl())->DataField(), "RAZAO_SOCIAL_FAVORECIDO") << "the focus on the field";
    Grab(&f, "modalidade_campo_grande");
  });
  EXPECT_EQ(Committed("select numero_titulo_banco || '/' || valor from kovra_fin.titulo_pagar"
                      " where sequencial_titulo_pagar = 131006"),
            antes);
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 131006"), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A bank not enabled for electronic payment is refused and hides every tab; an enabled bank
// without a tab of its own (104) shows none; "CNAB 240" picks Bradesco's newer tab, any other
// layout the PAGFOR one.
TEST_F(TitulosPagarModalidadeTelaTest, ThePayingBankBringsUpItsTab) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 1);
    EXPECT_EQ(AbasVisiveis(f), QStringList({"TabBrasil"}));
    dialogs.Answer(mrOk, "Banco não Localizado! Por favor, verifique!");
    Banco(f, 453);
    EXPECT_EQ(AbasVisiveis(f), QStringList());
    EXPECT_TRUE(Campo(f, "BANCO_MODALIDADE")->AsString().isEmpty());
    Banco(f, 104);
    EXPECT_EQ(AbasVisiveis(f), QStringList());
    EXPECT_FALSE(Campo(f, "BANCO_MODALIDADE")->AsString().isEmpty());
    db.Exec("update kovra_fin.banco set leiaute_pagfor = 'PAGFOR' where codigo_banco = 237");
    Banco(f, 237);
    EXPECT_EQ(AbasVisiveis(f), QStringList({"TabBradesco"}));
    Forma(f, 237, "Rastreamento de Titulo (DDA)");
    EXPECT_EQ(f.PageControl2->ActivePage(), f.TabDDA);
    EXPECT_EQ(Campo(f, "MODALIDADE_PAGAMENTO")->AsString(), "30");
    // a supplier bank already typed names itself on the third-party page and proposes its
    // default slip type as the page comes up
    Campo(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(341);
    Forma(f, 237, "Título de Terceiro (Boleto Bancário)");
    EXPECT_FALSE(f.TabDDA->TabVisible());
    EXPECT_TRUE(f.TabSheet_terceiro->TabVisible());
    EXPECT_EQ(f.TelaDoBanco(237)->LabelBancoBoleto->Caption(), "BANCO ITAU S.A.");
    EXPECT_EQ(Campo(f, "ID_TIPO_CODBAR")->AsString(), "132008") << "Itaú's default slip type";
    db.Exec("update kovra_fin.banco set leiaute_pagfor = 'CNAB 240' where codigo_banco = 237");
    Banco(f, 237);
    EXPECT_EQ(AbasVisiveis(f), QStringList({"TabBradescoCNAB240"}));
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// Santander's launch forms that send the title's observation for electronic payment show it,
// read-only; another launch form warns that it will not go and hides it, as other banks do.
TEST_F(TitulosPagarModalidadeTelaTest, SantanderShowsTheObservationItsFileSends) {
  db.Exec("update kovra_fin.titulo_pagar set observacao_pagfor = 'PAGAR NA BOCA DO CAIXA'"
          " where sequencial_titulo_pagar = 131006");
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    auto *painel = dynamic_cast<TPanel *>(f.FindComponent("pnlObservacao"));
    ASSERT_TRUE(painel);
    Banco(f, 33);
    Forma(f, 33, "Caixa \"Autenticação\"");
    EXPECT_TRUE(painel->Visible());
    EXPECT_EQ(dynamic_cast<TDBText *>(f.FindComponent("dbtObservacaoSantander"))->Caption(), "PAGAR NA BOCA DO CAIXA");
    dialogs.Answer(mrOk, "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                         "permite o envio.");
    Forma(f, 33, "Ordem de Crédito por Teleprocessamento - OCT");
    EXPECT_FALSE(painel->Visible());
    Forma(f, 33, "Crédito em Conta Poupança");
    EXPECT_TRUE(painel->Visible());
    Banco(f, 341);
    EXPECT_FALSE(painel->Visible());
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// What a launch form fixes cannot be typed over: the payee bank of Banco do Brasil's order at
// the counter (no account) and of Banco Real's credit at Real itself (the other credits leave it
// free), and the instalment of Real's DPVAT.
TEST_F(TitulosPagarModalidadeTelaTest, ALaunchFormThatFixesAFieldLocksItsEdit) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    const struct {
      int banco;
      const char *forma;
      bool livre;
    } casos[] = {{1, "OP à disposição", false},
                 {1, "DOC/TED - Documento de Crédito", true},
                 {356, "Crédito em Conta Corrente", false},
                 {356, "DOC / TED", true}};
    for (const auto &c : casos) {
      Banco(f, c.banco);
      Forma(f, c.banco, c.forma);
      TTelaBanco *t = f.TelaDoBanco(c.banco);
      EXPECT_EQ(t->BancoCredito->Enabled(), c.livre) << c.banco << " " << c.forma;
      if (c.banco == 356) EXPECT_EQ(t->PesquisaCredito->Enabled(), c.livre) << c.forma;
    }
    // Real's DPVAT writes its instalment itself: the field is not offered; the IPVA's is
    auto *parcela = dynamic_cast<TControl *>(f.FindComponent("dbeParcelaIpvaReal"));
    ASSERT_TRUE(parcela);
    Forma(f, 356, "Tributo - DPVAT SP");
    EXPECT_EQ(Campo(f, "NUMERO_PARCELA_NOTIFICACAO")->AsString(), "5");
    EXPECT_FALSE(parcela->Visible());
    Forma(f, 356, "Tributo - IPVA SP");
    EXPECT_TRUE(parcela->Visible());
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// Itaú's collection slips show the payer (the title's company) and the drawer the bank's file
// sends; a utility bill does not.
TEST_F(TitulosPagarModalidadeTelaTest, ItauCollectionSlipsShowThePayerAndTheDrawer) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    auto *painel = dynamic_cast<TControl *>(f.FindComponent("pnlPagadorItau"));
    ASSERT_TRUE(painel);
    EXPECT_FALSE(painel->Visible());
    Banco(f, 341);
    Forma(f, 341, "PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS");
    EXPECT_TRUE(painel->Visible());
    const QString pagador = Campo(f, "RAZAO_SOCIAL_PAGADOR")->AsString();
    EXPECT_FALSE(pagador.isEmpty());
    EXPECT_EQ(dynamic_cast<TDBEdit *>(f.FindComponent("dbeRazaoPagadorItau"))->Text(), pagador);
    Forma(f, 341, "PAGAMENTO DE CONCESSIONÁRIAS");
    EXPECT_FALSE(painel->Visible());
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// The tribute pages of Santander, Real and Unibanco offer the reference number: typed for a DARF
// Normal (Unibanco also its GPS), not for a GPS (Unibanco: a DARF Simples).
TEST_F(TitulosPagarModalidadeTelaTest, TheReferenceNumberOfATributeIsOfferedWhereItIsTyped) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    const struct {
      int banco;
      const char *forma;
      bool livre;
    } casos[] = {{33, "Tributo - DARF Normal", true},   {33, "Tributo - GPS (Guia da Previdência Social)", false},
                 {356, "Tributo - DARF Normal", true},  {356, "Tributo - GPS (Guia da Previdência Social)", false},
                 {409, "Tributo - DARF Simples", false}, {409, "Tributo - DARF Normal", true},
                 {409, "Tributo - GPS (Guia da Previdência Social)", true}};
    for (const auto &c : casos) {
      Banco(f, c.banco);
      Forma(f, c.banco, c.forma);
      TTelaBanco *t = f.TelaDoBanco(c.banco);
      EXPECT_TRUE(t->PaineisTributo["pnlNumReferencia"]->Visible()) << c.banco << " " << c.forma;
      auto *e = dynamic_cast<TControl *>(f.FindComponent("dbeNumReferencia" + t->Sufixo));
      ASSERT_TRUE(e);
      EXPECT_EQ(e->Enabled(), c.livre) << c.banco << " " << c.forma;
    }
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A credit page asks only what its launch form sends: Santander the account type and the
// clearing chamber of a transfer to another bank, Banco do Brasil no service type for its salary
// card, whose type is written.
TEST_F(TitulosPagarModalidadeTelaTest, ACreditPageAsksOnlyWhatItsLaunchFormSends) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    const auto visivel = [&f](const char *nome) {
      auto *c = dynamic_cast<TControl *>(f.FindComponent(nome));
      return c && c->Visible();
    };
    Banco(f, 33);
    Forma(f, 33, "Transferências para outros bancos (DOC, TED CIP e TED STR)");
    EXPECT_TRUE(visivel("rgTipoContaSantander"));
    EXPECT_TRUE(visivel("dbeCamaraCompensacaoSantander"));
    Forma(f, 33, "Crédito em Conta Poupança");
    EXPECT_FALSE(visivel("rgTipoContaSantander"));
    EXPECT_FALSE(visivel("dbeCamaraCompensacaoSantander"));
    Banco(f, 1);
    Forma(f, 1, "Cartão Salário");
    EXPECT_FALSE(visivel("rgTipoServicoBB"));
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC")->AsString(), "30");
    Forma(f, 1, "DOC/TED - Documento de Crédito");
    EXPECT_TRUE(visivel("rgTipoServicoBB"));
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// PAGFOR's TED page is filled in the file's order: leaving the balance-check
// time gives a DOC/TED type ("C" unless "D" was chosen), leaving that type a
// purpose ("1"), leaving the purpose the DOC's own account type ("01" in place
// of the credit page's "2").
TEST_F(TitulosPagarModalidadeTelaTest,
       PagforTedPageFillsTypePurposeAndAccountInTurn) {
  db.Exec("update kovra_fin.banco set leiaute_pagfor = 'PAGFOR' where "
          "codigo_banco = 237");
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 237);
    Forma(f, 237, "TED STR");
    ASSERT_EQ(f.PageControl2->ActivePage(), f.TabSheet_doc);
    auto *hora =
        static_cast<TWinControl *>(f.FindComponent("ZoruzoDBDateTimeEdit4"));
    auto *tipo =
        static_cast<TWinControl *>(f.FindComponent("ZoruzoRadioGroup2"));
    auto *finalidade =
        static_cast<TWinControl *>(f.FindComponent("ZoruzoRadioGroup3"));
    auto *conta =
        static_cast<TDBRadioGroup *>(f.FindComponent("ZoruzoDBRadioGroup1"));
    ASSERT_TRUE(hora && tipo && finalidade && conta);
    const struct {
      const char *antes, *depois;
    } tipos[] = {{"", "C"}, {"X", "C"}, {"D", "D"}};
    for (const auto &c : tipos) {
      Campo(f, "CAMPO_LIVRE")->SetAsString(c.antes);
      hora->SetFocus();
      f.DBEdit2->SetFocus();
      EXPECT_EQ(Campo(f, "CAMPO_LIVRE")->AsString(), c.depois) << c.antes;
    }
    Campo(f, "FINALIDADE_DOC")->Clear();
    tipo->SetFocus();
    f.DBEdit2->SetFocus();
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC")->AsString(), "1");
    Campo(f, "TIPO_CONTA")->SetAsString("2");
    finalidade->SetFocus();
    f.DBEdit2->SetFocus();
    EXPECT_EQ(Campo(f, "TIPO_CONTA")->AsString(), "01");
    EXPECT_EQ(conta->ItemIndex(), 0)
        << "shown as \"Conta Corrente Individual\"";
    Campo(f, "TIPO_CONTA")->SetAsString("12");
    finalidade->SetFocus();
    f.DBEdit2->SetFocus();
    EXPECT_EQ(Campo(f, "TIPO_CONTA")->AsString(), "12")
        << "a DOC account type is kept";
  });
  db.Exec("update kovra_fin.banco set leiaute_pagfor = 'CNAB 240' where "
          "codigo_banco = 237");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// PAGFOR's slip tracking (DDA): leaving the supplier bank names it and asks the slip's own data
// only of another bank than Bradesco; leaving the account type gives an empty document type "01".
TEST_F(TitulosPagarModalidadeTelaTest, PagforDdaAsksTheSlipsDataOfAnotherBankOnly) {
  db.Exec("update kovra_fin.banco set leiaute_pagfor = 'PAGFOR' where codigo_banco = 237");
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 237);
    Forma(f, 237, "Rastreamento de Titulo (DDA)");
    ASSERT_EQ(f.PageControl2->ActivePage(), f.TabDDA);
    auto *banco = static_cast<TDBEdit *>(f.FindComponent("DBEdit115"));
    auto *conta = static_cast<TWinControl *>(f.FindComponent("cxDBRadioGroup10"));
    ASSERT_TRUE(banco && conta && f.FindComponent("cxDBRadioGroup18"));
    const struct {
      QVariant banco;
      const char *nome;
      bool dados;
    } casos[] = {{237, "BANCO BRADESCO S.A.", false}, {341, "BANCO ITAU S.A.", true}, {QVariant(), "", false}};
    for (const auto &c : casos) {
      // typed by the clerk
      banco->SetFocus();
      banco->SelectAll();
      QTest::keyClick(banco->Widget(), Qt::Key_Delete);
      QTest::keyClicks(banco->Widget(), c.banco.toString());
      f.DBEdit2->SetFocus();
      EXPECT_EQ(Campo(f, "BANCO_CREDITO")->AsString(), c.nome) << c.banco.toString().toStdString();
      EXPECT_EQ(f.Panel14->Visible(), c.dados) << c.banco.toString().toStdString();
    }
    Campo(f, "TIPO_DOCUMENTO")->Clear();
    conta->SetFocus();
    f.DBEdit2->SetFocus();
    EXPECT_EQ(Campo(f, "TIPO_DOCUMENTO")->AsString(), "01");
  });
  db.Exec("update kovra_fin.banco set leiaute_pagfor = 'CNAB 240' where codigo_banco = 237");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Sofisa on a new row: the tribute's exercise takes a day (8 digits) for "16" and "18", a month
// (6) otherwise; leaving a slip form for a credit one clears the typed line's blocks, the
// barcode type and both slip labels.
TEST_F(TitulosPagarModalidadeTelaTest, SofisaExerciseLengthAndTheSlipLeftBehind) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 637);
    TTelaBanco &sofisa = *f.TelaDoBanco(637);
    auto *exercicio = static_cast<TDBEdit *>(f.FindComponent("dbeDataExercicio" + sofisa.Sufixo));
    ASSERT_TRUE(exercicio);
    const struct {
      const char *forma, *rotulo, *fica;
    } casos[] = {{"17", "Exercício (MMAAAA)", "012027"}, {"16", "Exercício (DDMMAAAA)", "31012027"}};
    for (const auto &c : casos) {
      FormaLookup(f, 637, c.forma);
      EXPECT_EQ(sofisa.lblExercicio->Caption(), c.rotulo) << c.forma;
      exercicio->SetFocus();
      exercicio->SelectAll();
      QTest::keyClick(exercicio->Widget(), Qt::Key_Delete);
      QTest::keyClicks(exercicio->Widget(), c.forma == QString("17") ? "01202799" : "3101202799");
      f.DBEdit2->SetFocus();
      EXPECT_EQ(Campo(f, "EXERCICIO")->AsString(), c.fica) << c.forma;
    }
    FormaLookup(f, 637, "30");
    Campo(f, "LINHA_DIGITAVEL_BLOCO1")->SetAsString("836200000005");
    Campo(f, "ID_TIPO_CODBAR")->SetAsFloat(132008);
    sofisa.LabelTipo->SetCaption("ITAU CARTEIRA 109");
    FormaLookup(f, 637, "01");
    EXPECT_TRUE(Campo(f, "LINHA_DIGITAVEL_BLOCO1")->IsNull());
    EXPECT_TRUE(Campo(f, "ID_TIPO_CODBAR")->IsNull());
    EXPECT_EQ(sofisa.LabelTipo->Caption(), "");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Citibank's and Safra's launch forms have three characters: a DOC at Citibank and a TED at
// Safra are stored with their codes.
TEST_F(TitulosPagarModalidadeTelaTest, ThreeCharacterLaunchFormsAreStored) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 745);
    Forma(f, 745, "DOC COMPE");
    EXPECT_EQ(Campo(f, "MODALIDADE_PAGAMENTO")->AsString(), "071");
    Campo(f, "CNPJ_CPF_FAVORECIDO")->SetAsString("11222333000181");
    Campo(f, "VALOR")->SetAsFloat(100);
    Clica(f.B_Grava);
    EXPECT_NE(f.ModalResult(), mrNone) << "saved and closed";
  });
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 422);
    FormaLookup(f, 422, "TED");
    EXPECT_EQ(Campo(f, "MODALIDADE_PAGAMENTO")->AsString(), "TED");
    Campo(f, "CNPJ_CPF_FAVORECIDO")->SetAsString("11222333000181");
    Campo(f, "VALOR")->SetAsFloat(100);
    Clica(f.B_Grava);
    EXPECT_NE(f.ModalResult(), mrNone) << "saved and closed";
  });
  EXPECT_EQ(Committed("select string_agg(codigo_banco_modalidade || '/' || modalidade_pagamento, ';'"
                      " order by id_titulo_pagar_modalidade) from kovra_fin.titulo_pagar_modalidade"
                      " where sequencial_titulo_pagar = 131006"),
            "745/071;422/TED");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A stored Safra collection row without document type or occurrence opens with "Outros" and
// "Inclusão", the ones its remittance needs; a chosen one is kept.
TEST_F(TitulosPagarModalidadeTelaTest, SafraCollectionRowGetsItsDocumentTypeAndOccurrence) {
  db.Exec("insert into kovra_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
          " codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, tipo_documento) values"
          " (131901, 131006, 100, 422, 'CAB', 'Cobrança Safra', null),"
          " (131902, 131006, 100, 422, 'COB', 'Cobrança de Outros Bancos', 'DUP')");
  const struct {
    int linha;
    const char *documento;
  } casos[] = {{0, "OUT"}, {1, "DUP"}};
  for (const auto &c : casos)
    NaPagina(131006, &TF_Titulo_Pagar_Detalhe::TabSheet4, [&](TF_Titulo_Pagar_Detalhe &d) {
      d.Q_Titulo_Modalidade->First();
      d.Q_Titulo_Modalidade->MoveBy(c.linha);
      dialogs.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TForm &form) {
        auto &f = static_cast<TTela &>(form);
        EXPECT_EQ(AbasVisiveis(f), QStringList({"tabSafra"}));
        EXPECT_EQ(Campo(f, "TIPO_DOCUMENTO")->AsString(), c.documento);
        EXPECT_EQ(Campo(f, "INDICATIVO_FORMA_PAGAMENTO")->AsString(), "01");
        if (f.DadosAlterados()) dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
        f.SetModalResult(mrCancel);
      });
      Clica(d.SpeedButton2);
    });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// HSBC's credit page shows the account type the launch form gives ("2" for a savings account),
// and leaving the document or the account type makes an empty service a supplier's payment.
TEST_F(TitulosPagarModalidadeTelaTest, HsbcCreditShowsTheAccountTypeAndPaysASupplier) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 399);
    ASSERT_EQ(AbasVisiveis(f), QStringList({"TabHSBC"}));
    Forma(f, 399, "Crédito em Conta Poupança");
    auto *conta = static_cast<TDBRadioGroup *>(f.FindComponent("ZoruzoDBRadioGroup6"));
    ASSERT_TRUE(conta);
    EXPECT_EQ(conta->ItemIndex(), 1) << "\"2 - Poupança\"";
    TTelaBanco &hsbc = *f.TelaDoBanco(399);
    auto *cnpj = static_cast<TWinControl *>(f.FindComponent("dbeCnpjCpf" + hsbc.Sufixo));
    for (TWinControl *saida : {cnpj, static_cast<TWinControl *>(conta)}) {
      Campo(f, "FINALIDADE_DOC")->Clear();
      saida->SetFocus();
      f.DBEdit2->SetFocus();
      EXPECT_EQ(Campo(f, "FINALIDADE_DOC")->AsString(), "20") << saida->Name().toStdString();
    }
    Campo(f, "FINALIDADE_DOC")->SetAsString("30");
    cnpj->SetFocus();
    f.DBEdit2->SetFocus();
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC")->AsString(), "30") << "a chosen service is kept";
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A change of bank or launch form shows the page it brings up and hides the one it leaves,
// and shows no other page on the way; the same form laid out again shows and hides nothing
// (each page shown or hidden shows or hides every control on it).
TEST_F(TitulosPagarModalidadeTelaTest, ALayoutShowsOnlyThePagesItBringsUp) {
  struct Vistas : QObject {
    QStringList eventos;
    bool eventFilter(QObject *o, QEvent *e) override {
      if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
        eventos << (e->type() == QEvent::Show ? "+" : "-") + o->objectName();
      return false;
    }
  } vistas;
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    for (TTelaBanco &b : f.Bancos) {
      b.Aba->Widget()->installEventFilter(&vistas);
      if (b.Paginas) b.Paginas->Widget()->installEventFilter(&vistas);
      for (auto &[tipo, aba] : b.SubAbas) aba->Widget()->installEventFilter(&vistas);
    }
    auto depois = [&](const std::function<void()> &faz) {
      vistas.eventos.clear();
      faz();
      vistas.eventos.sort();
      return vistas.eventos;
    };
    Banco(f, 341);
    Forma(f, 341, "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
    EXPECT_EQ(depois([&] { Banco(f, 41); }), QStringList({"+pgctabBanrisul", "+tabBanrisul", "+tabBanrisulContaCorrente", "-TabCreditoCCItau",
                                                            "-TabItau", "-pgcTabItau"}));
    FormaLookup(f, 41, "01");
    // a form of the view: the same again, then another sub-tab
    EXPECT_EQ(depois([&] { FormaLookup(f, 41, "01"); }), QStringList());
    EXPECT_EQ(depois([&] { FormaLookup(f, 41, "20"); }), QStringList({"+tabBanrisulTT", "-tabBanrisulContaCorrente"}));
    // a fixed list: Bradesco's PIX sub-tab, which every layout hides on the other Bradesco tab
    Banco(f, 237);
    Forma(f, 237, "Pix Transferência");
    EXPECT_EQ(depois([&] { f.FormaLancamentoChange(*f.TelaDoBanco(237)); }), QStringList());
    EXPECT_EQ(SubAbasVisiveis(*f.TelaDoBanco(237)), QStringList({"TabPix"}));
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// What a launch form writes and shows, bank by bank.
TEST_F(TitulosPagarModalidadeTelaTest, LaunchFormsWriteTheirDefaults) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    // Banco do Brasil "11": the tribute sub-tab only with FGTS, else the service type "98"
    Banco(f, 1);
    Forma(f, 1, "Pagamento de Contas e Tributos com Código de Barras");
    TTelaBanco &bb = *f.TelaDoBanco(1);
    EXPECT_EQ(SubAbasVisiveis(bb), QStringList({"TabDupBB"}));
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC")->AsString(), "98");
    Campo(f, "PAGAMENTO_FGTS")->SetAsInteger(1);
    f.FGTSClick(bb.FGTS);
    EXPECT_EQ(SubAbasVisiveis(bb), QStringList({"TabDupBB", "TabTributoBB"}));
    EXPECT_TRUE(bb.PaineisTributo["pnlFGTS"]->Visible());
    EXPECT_FALSE(bb.PaineisTributo["pnlDataExercicio"]->Visible());
    Campo(f, "PAGAMENTO_FGTS")->SetAsInteger(0);
    Forma(f, 1, "Tributo - DARJ");
    EXPECT_EQ(bb.lblExercicio->Caption(), "Exercício (MMAAAA) / N° Parcela");
    EXPECT_TRUE(bb.PaineisTributo["pnlIeTributo"]->Visible());
    EXPECT_FALSE(bb.PaineisTributo["pnlValorOutrasEntidades"]->Visible());
    EXPECT_FALSE(bb.pnlFavorecido->Visible());
    // Real "DARF Simples" on a new row: service type, revenue code and gross revenue
    Banco(f, 356);
    Forma(f, 356, "Tributo - DARF Simples");
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC")->AsString() + "|" + Campo(f, "CODIGO_RECEITA_TRIBUTO")->AsString() + "|" +
                  Campo(f, "VALOR_RECEITA_BRUTA_ACUMULADA")->AsString(),
              "22|6106|0");
    EXPECT_EQ(Campo(f, "RAZAO_SOCIAL_FAVORECIDO")->AsString(), "") << "a tribute names no payee";
    // Santander "01" with a payee at Itaú: the clerk is told, the payee bank becomes 33
    Banco(f, 33);
    Campo(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(341);
    dialogs.Answer(IDOK, "É necessário que o fornecedor, possua uma conta no Banco Santander");
    Forma(f, 33, "Crédito em Conta Corrente");
    EXPECT_EQ(Campo(f, "CODIGO_BANCO_FORNECEDOR")->AsInteger(), 33);
    EXPECT_EQ(Campo(f, "CODIGO_COMPENSACAO")->AsString(), "000");
    EXPECT_FALSE(f.TelaDoBanco(33)->BancoCredito->Enabled());
    Forma(f, 33, "Tributo - GPS (Guia da Previdência Social)");
    EXPECT_EQ(f.TelaDoBanco(33)->SubAbas[saTributo]->Caption(),
              "Tributos e Impostos SEM código de barras - Tributo - GPS (Guia da Previdência Social)");
    // Citibank's cheque order keeps its branch and names it; a DOC drops it
    Banco(f, 745);
    Campo(f, "CODIGO_FILIAL")->SetAsString("003");
    Forma(f, 745, "Cheque administrativo");
    EXPECT_TRUE(f.FindComponent("pnlFilialCCCtb") && static_cast<TPanel *>(f.FindComponent("pnlFilialCCCtb"))->Visible());
    EXPECT_EQ(f.lblFilialCitiBank->Caption(), "RIO DE JANEIRO");
    Forma(f, 745, "DOC COMPE");
    EXPECT_TRUE(Campo(f, "CODIGO_FILIAL")->IsNull());
    EXPECT_FALSE(static_cast<TPanel *>(f.FindComponent("pnlFilialCCCtb"))->Visible());
    // Itaú PIX by QR code: the key goes, the QR code is the one to fill
    Banco(f, 341);
    Campo(f, "CHAVE_PIX")->SetAsString("X");
    Forma(f, 341, "PIX QR-CODE");
    EXPECT_TRUE(Campo(f, "CHAVE_PIX")->IsNull());
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC")->AsString(), "20");
    EXPECT_EQ(SubAbasVisiveis(*f.TelaDoBanco(341)), QStringList({"tbPIX"}));
  });
  // Real "DARF Simples" on a stored row changes only the code
  db.Exec("insert into kovra_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
          " codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, finalidade_doc) values"
          " (131900, 131006, 100, 356, '01', 'Crédito em Conta Corrente', '20')");
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton2, [&](TTela &f) {
    EXPECT_EQ(AbasVisiveis(f), QStringList({"TabReal"}));
    Forma(f, 356, "Tributo - DARF Simples");
    EXPECT_EQ(Campo(f, "MODALIDADE_PAGAMENTO")->AsString() + "|" + Campo(f, "FINALIDADE_DOC")->AsString() + "|" +
                  Campo(f, "CODIGO_RECEITA_TRIBUTO")->AsString(),
              "18|20|");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// Itaú offers on its credit and slip sub-tabs only the service types of the launch form;
// the last two credit items stay as they are.
TEST_F(TitulosPagarModalidadeTelaTest, ItauOffersTheServiceTypesOfTheLaunchForm) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 341);
    TTelaBanco &t = *f.TelaDoBanco(341);
    auto oferecidos = [](TDBRadioGroup *g) {
      QString s;
      for (int i = 0; i < g->Items()->Count(); ++i) s += g->Buttons(i)->Enabled() ? '1' : '0';
      return s;
    };
    const struct {
      const char *forma, *credito, *boleto;
    } casos[] = {
        {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "11101111111", "000"},
        {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "10100100111", "000"},
        {"DARF NORMAL", "00010000011", "000"},
        {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "00100000111", "110"},
        {"IPTU", "00010000011", "001"},
        {"CARTÃO SALÁRIO", "00001000011", "000"},
    };
    for (const auto &c : casos) {
      Forma(f, 341, c.forma);
      EXPECT_EQ(oferecidos(t.TipoServico), c.credito) << c.forma;
      EXPECT_EQ(oferecidos(t.TipoServicoBoleto), c.boleto) << c.forma;
    }
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// Banco do Brasil, Real and CNAB 240 Bradesco offer on their credit and slip sub-tabs only the
// service types the launch form may send: Banco do Brasil's savings credit is no supplier's
// payment, the own and other banks' slips of Banco do Brasil and Real have theirs written, and a
// Bradesco form that brings up no sub-tab still sets the items. A chosen item stores the code
// the bank's file reads.
TEST_F(TitulosPagarModalidadeTelaTest, TheServiceTypesOfferedFollowTheLaunchForm) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    auto oferecidos = [](TDBRadioGroup *g) {
      QString s;
      for (int i = 0; i < g->Items()->Count(); ++i) s += g->Enabled() && g->Buttons(i)->Enabled() ? '1' : '0';
      return s;
    };
    const struct {
      int banco;
      const char *forma, *credito, *boleto;
    } casos[] = {
        {1, "Crédito em Conta Corrente", "111", "111"},
        {1, "Crédito em Conta Poupança", "011", "111"},
        {1, "Liquidação de Títulos do próprio Banco", "111", "000"},
        {1, "Pagamento de Títulos de outros Bancos", "111", "000"},
        {1, "Pagamento de Contas e Tributos com Código de Barras", "111", "111"},
        {356, "Pagamento de Títulos de Outros Bancos", nullptr, "000"},
        {356, "Pagamento de Contas e Tributos com Código de Barras", nullptr, "111"},
        {237, "Crédito em Conta Corrente\t", "11101111111", "000"},
        {237, "Crédito em Conta Poupança\t", "10100100111", "000"},
        {237, "Cartão Salário\t", "00001000011", "000"},
        {237, "Cadastro de favorecidos \t", "00000000011", "000"},
        {237, "Tributo - DARJ\t", "00010000011", "000"},
        {237, "Liquidação de Títulos do Próprio Banco", "00100000111", "110"},
    };
    for (const auto &c : casos) {
      SCOPED_TRACE(QString("%1 %2").arg(c.banco).arg(c.forma).toStdString());
      if (Campo(f, "CODIGO_BANCO_MODALIDADE")->AsInteger() != c.banco) Banco(f, c.banco);
      TTelaBanco &t = *f.TelaDoBanco(c.banco);
      Forma(f, c.banco, c.forma);
      if (c.credito) EXPECT_EQ(oferecidos(t.TipoServico), c.credito);
      EXPECT_EQ(oferecidos(t.TipoServicoBoleto), c.boleto);
    }
    Banco(f, 1);
    Forma(f, 1, "DOC/TED - Documento de Crédito");
    TTelaBanco &bb = *f.TelaDoBanco(1);
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC")->AsString(), "20");
    EXPECT_EQ(bb.TipoServico->ItemIndex(), 0) << "the launch form's code is the supplier's payment";
    ASSERT_TRUE(bb.TipoServico->Buttons(2)->Enabled());
    static_cast<QAbstractButton *>(bb.TipoServico->Buttons(2)->Widget())->click();
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC")->AsString(), "98");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// Banrisul's launch forms come from the bank's rows: "30" after "01" clears the credit's
// clearing house and shows the slip; "45" with "Dados Bancários" keeps the account editable;
// "4" counts as "45" in the save's PIX checks.
TEST_F(TitulosPagarModalidadeTelaTest, BanrisulFollowsItsRows) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    Banco(f, 41);
    TTelaBanco &b = *f.TelaDoBanco(41);
    FormaLookup(f, 41, "41");
    EXPECT_EQ(SubAbasVisiveis(b), QStringList({"tabBanrisulContaCorrente"}));
    EXPECT_EQ(Campo(f, "CODIGO_COMPENSACAO")->AsString(), "018");
    EXPECT_EQ(Campo(f, "DESCRICAO_MODALIDADE")->AsString(), "TED - Outra Titularidade");
    FormaLookup(f, 41, "30");
    EXPECT_EQ(SubAbasVisiveis(b), QStringList({"tabBanrisulTT"}));
    EXPECT_TRUE(Campo(f, "CODIGO_COMPENSACAO")->IsNull());
    EXPECT_EQ(Campo(f, "FINALIDADE_DOC")->AsString(), "3");
    FormaLookup(f, 41, "45");
    EXPECT_EQ(Campo(f, "CODIGO_COMPENSACAO")->AsString(), "009");
    EXPECT_EQ(Campo(f, "CHAVE_PIX")->AsString(), "11222333000181") << "the supplier's key";
    b.TipoChave->ButtonClicked(4);
    EXPECT_FALSE(static_cast<TDBEdit *>(f.FindComponent("dbCcFornBanrisul"))->ReadOnly());
    b.TipoChave->ButtonClicked(2);
    EXPECT_TRUE(static_cast<TDBEdit *>(f.FindComponent("dbCcFornBanrisul"))->ReadOnly());
    // "4" is inside "45": choosing PIX as the clearing house keeps the key, and the save asks
    // for the PIX key type
    Campo(f, "MODALIDADE_PAGAMENTO")->SetAsString("4");
    b.Compensacao->ButtonClicked(2);
    EXPECT_EQ(Campo(f, "CODIGO_COMPENSACAO")->AsString(), "009");
    EXPECT_EQ(Campo(f, "CHAVE_PIX")->AsString(), "11222333000181");
    Campo(f, "TIPO_CHAVE")->Clear();
    dialogs.Answer(IDOK, "é obrigatório o campo \"Tipo PIX\" prenchido");
    Clica(f.B_Grava);
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_EQ(f.Detalhe->Q_Titulo_Modalidade->State(), dsInsert);
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 131006"), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// The PIX key memos: a telephone key starts with +55, an e-mail needs its @, a CPF or CNPJ
// eleven or fourteen characters; an existing PIX row opened again drops the account.
TEST_F(TitulosPagarModalidadeTelaTest, PixKeysAndTheirCleanUpsOnOpening) {
  NaTela(131000, &TF_Titulo_Pagar_Detalhe::SpeedButton2, [&](TTela &f) {
    // the first row is Itaú's credit; the PIX row is the second
    EXPECT_EQ(AbasVisiveis(f), QStringList({"TabItau"}));
  });
  NaPagina(131000, &TF_Titulo_Pagar_Detalhe::TabSheet4, [&](TF_Titulo_Pagar_Detalhe &d) {
    d.Q_Titulo_Modalidade->Last();
    dialogs.OnModal("F_Titulo_Pagar_Detalhe_Modalidade", [&](TForm &form) {
      auto &f = static_cast<TTela &>(form);
      TTelaBanco &b = *f.TelaDoBanco(237);
      EXPECT_EQ(AbasVisiveis(f), QStringList({"TabBradescoCNAB240"}));
      EXPECT_EQ(SubAbasVisiveis(b), QStringList({"TabPix"}));
      for (const char *c : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "PIX_QRCODE"})
        EXPECT_TRUE(Campo(f, c)->IsNull()) << c;
      b.TipoChave->ButtonClicked(0);
      Campo(f, "CHAVE_PIX")->Clear();
      b.Chave->SetFocus();
      QTest::keyClicks(b.Chave->Widget(), "1a19");
      EXPECT_EQ(b.Chave->Text(), "+55119");
      b.TipoChave->ButtonClicked(1);
      b.Chave->SetText("financeiro.pradoverde.com");
      dialogs.Answer(mrOk, "O padrão do Tipo Chave E-mail está incorreto");
      Application->Invoke(b.Chave, [&] { b.Chave->OnExit(b.Chave); });
      b.TipoChave->ButtonClicked(2);
      b.Chave->SetText("1234567890");
      dialogs.Answer(mrOk, "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!");
      Application->Invoke(b.Chave, [&] { b.Chave->OnExit(b.Chave); });
      b.Chave->SetText("123.456.789-09");
      Application->Invoke(b.Chave, [&] { b.Chave->OnExit(b.Chave); });
      EXPECT_EQ(Campo(f, "CHAVE_PIX")->AsString(), "123.456.789-09") << "fourteen characters pass";
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      f.SetModalResult(mrCancel);
    });
    Clica(d.SpeedButton2);
  });
  EXPECT_EQ(Committed("select chave_pix from kovra_fin.titulo_pagar_modalidade where id_titulo_pagar_modalidade = 131001"),
            "12345678909") << "left without saving";
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// "&Atualizar Fornecedor" writes the supplier's account as typed, leading zeros kept, and
// nothing of the modality; a refused PIX key leaves the supplier as he was.
TEST_F(TitulosPagarModalidadeTelaTest, AtualizarFornecedorKeepsTheLeadingZeros) {
  const QString antes = Fornecedor("codigo_banco || '|' || codigo_agencia || '|' || conta_corrente", 131001);
  NaTela(131003, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    EXPECT_TRUE(f.B_AtualizaCadForn->Enabled());
    Banco(f, 341);
    Forma(f, 341, "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
    Campo(f, "CODIGO_BANCO_FORNECEDOR")->SetAsInteger(1);
    Campo(f, "CODIGO_AGENCIA_FORNECEDOR")->SetAsString("0042");
    Campo(f, "DIGITO_AGENCIA_FORNECEDOR")->SetAsString("7");
    Campo(f, "CONTA_CORRENTE_FORNECEDOR")->SetAsString("000987");
    Campo(f, "DIGITO_CONTA_FORNECEDOR")->SetAsString("X");
    dialogs.Answer(mrYes, "Confirma a atualização dos dados referente");
    dialogs.Answer(mrOk, "Dados atualizados!");
    Clica(f.B_AtualizaCadForn);
    // a CPF key of ten characters at a PIX launch form
    Banco(f, 237);
    Forma(f, 237, "Pix Transferência");
    Campo(f, "TIPO_CHAVE")->SetAsString("03");
    Campo(f, "CHAVE_PIX")->SetAsString("1234567890");
    dialogs.Answer(mrYes, "Confirma a atualização dos dados referente");
    dialogs.Answer(mrOk, "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!");
    dialogs.Answer(mrOk, "Não foi possível atualizar os dados no cad. do forncedor!");
    Clica(f.B_AtualizaCadForn);
  });
  EXPECT_NE(antes, "1|0042|000987");
  EXPECT_EQ(Fornecedor("codigo_banco || '|' || codigo_agencia || '|' || digito_agencia || '|' || conta_corrente || '|' ||"
                       " digito_conta || '|' || coalesce(chave_pix, '-')",
                       131001),
            "1|0042|7|000987|X|-");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar_modalidade where sequencial_titulo_pagar = 131003"), "1")
      << "the modality left unsaved";
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// Title 130004 pays João da Silva, a favoured party with his own account: a new row takes his
// account and name, the account cannot be edited, and the supplier is not to be updated.
TEST_F(TitulosPagarModalidadeTelaTest, AFavouredPartysAccountOnANewRow) {
  // the title pays him to the account his register keeps for the supplier's entity
  db.Exec("update kovra_fin.titulo_pagar set id_conta_corrente_entidade = 130000 where sequencial_titulo_pagar = 130004");
  NaTela(130004, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    EXPECT_FALSE(f.B_AtualizaCadForn->Enabled());
    Banco(f, 341);
    Forma(f, 341, "CRÉDITO EM CONTA CORRENTE NO ITAÚ");
    EXPECT_EQ(Campo(f, "RAZAO_SOCIAL_FAVORECIDO")->AsString(), "JOAO DA SILVA FAVORECIDO");
    EXPECT_EQ(Campo(f, "CODIGO_AGENCIA_FORNECEDOR")->AsString() + "/" + Campo(f, "CONTA_CORRENTE_FORNECEDOR")->AsString(),
              "0001/55555");
    EXPECT_EQ(Campo(f, "CNPJ_CPF_FAVORECIDO")->AsString(), "123.456.789-09");
    TTelaBanco &itau = *f.TelaDoBanco(341);
    EXPECT_TRUE(itau.BancoCredito->ReadOnly());
    EXPECT_FALSE(itau.PesquisaCredito->Enabled());
    EXPECT_TRUE(static_cast<TDBEdit *>(f.FindComponent("dbCcFornItau"))->ReadOnly());
  });
  // the screen, reused for a title without a favoured party, gives the account back
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    EXPECT_TRUE(f.B_AtualizaCadForn->Enabled());
    EXPECT_FALSE(static_cast<TDBEdit *>(f.FindComponent("dbCcFornItau"))->ReadOnly());
    EXPECT_TRUE(f.TelaDoBanco(341)->PesquisaCredito->Enabled());
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// The INSS payment codes of a tribute at Itaú (an unknown code says so and clears the
// parameter) and the GPS codes of Unibanco's, picked from their lookups.
TEST_F(TitulosPagarModalidadeTelaTest, TributeCodesFromTheirLookups) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    auto escolhe = [&](const QString &nome, const QString &codigo, const QString &png) {
      QStringList oferecidos;
      dialogs.OnModal("F_PesquisaGlobal", [&](TForm &l) {
        auto &p = static_cast<TF_PesquisaGlobal &>(l);
        if (p.Query->Active()) oferecidos = Coluna(p.Query, "Código");
        Grab(&l, png);
        ASSERT_TRUE(p.Query->Locate("Código", codigo)) << codigo.toStdString();
        Clica(p.B_OK);
      });
      Clica(static_cast<TSpeedButton *>(f.FindComponent(nome)));
      return oferecidos;
    };
    Banco(f, 341);
    Forma(f, 341, "DARF NORMAL");
    TTelaBanco &itau = *f.TelaDoBanco(341);
    EXPECT_EQ(SubAbasVisiveis(itau), QStringList({"TabTributoItau"}));
    EXPECT_TRUE(itau.PaineisTributo["pnlCodigoPagamento"]->Visible());
    escolhe("psqCodigoPagamentoItau", "2100", "modalidade_pesquisa_inss");
    EXPECT_EQ(Campo(f, "ID_PARAMETRO_PAGAMENTO_INSS")->AsInteger(), 131000);
    EXPECT_EQ(Campo(f, "DESCRICAO_PARAMETRO_PAG_INSS")->AsString(), "EMPRESAS EM GERAL - CNPJ");
    // an unknown code typed and left
    auto *inss = static_cast<TDBEdit *>(f.FindComponent("dbtCodigoPagamentoItau"));
    inss->SetFocus();
    inss->SelectAll();
    QTest::keyClicks(inss->Widget(), "9999");
    dialogs.Answer(mrOk, "Código de Pagamento não localizado!");
    f.DBEdit2->SetFocus();
    EXPECT_EQ(Campo(f, "CODIGO_PARAMETRO_PAG_INSS")->AsString(), "9999");
    EXPECT_TRUE(Campo(f, "ID_PARAMETRO_PAGAMENTO_INSS")->IsNull());
    Banco(f, 409);
    Forma(f, 409, "Tributo - GPS (Guia da Previdência Social)");
    TTelaBanco &unibanco = *f.TelaDoBanco(409);
    auto *tipoDoc = static_cast<TSpeedButton *>(f.FindComponent("psqTipoDocUnb"));
    ASSERT_TRUE(tipoDoc);
    EXPECT_TRUE(static_cast<TControl *>(f.FindComponent("psqCodPagGPSUnb"))->Visible());
    EXPECT_TRUE(unibanco.PaineisTributo["pnlTipoDocumentoTrib"]->Visible());
    const QStringList gps = escolhe("psqCodPagGPSUnb", "2100", "modalidade_pesquisa_gps");
    EXPECT_EQ(gps.size(), 76);
    EXPECT_EQ(Campo(f, "CODIGO_RECEITA_TRIBUTO")->AsString(), "2100");
    // the document type comes from the same row's third column
    QString tipo;
    dialogs.OnModal("F_PesquisaGlobal", [&](TForm &l) {
      auto &p = static_cast<TF_PesquisaGlobal &>(l);
      ASSERT_TRUE(p.Query->Locate("Código", "2100"));
      tipo = p.Query->FieldByName("Tipo documento")->AsString();
      Clica(p.B_OK);
    });
    Clica(tipoDoc);
    EXPECT_FALSE(tipo.isEmpty());
    EXPECT_EQ(Campo(f, "TIPO_DOCUMENTO")->AsString(), tipo);
    EXPECT_EQ(Campo(f, "CODIGO_RECEITA_TRIBUTO")->AsString(), "2100") << "the code stays";
    // a DARF has neither
    Forma(f, 409, "Tributo - DARF Simples");
    EXPECT_FALSE(static_cast<TControl *>(f.FindComponent("psqCodPagGPSUnb"))->Visible());
    EXPECT_FALSE(unibanco.PaineisTributo["pnlTipoDocumentoTrib"]->Visible());
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// Every bank tab in each of its sub-tabs, the PAGFOR and HSBC pages, as the clerk sees them.
TEST_F(TitulosPagarModalidadeTelaTest, EveryBankTabGrabbed) {
  NaTela(131006, &TF_Titulo_Pagar_Detalhe::SpeedButton1, [&](TTela &f) {
    for (TTelaBanco &b : f.Bancos) {
      for (TTelaBanco &o : f.Bancos) o.Aba->SetTabVisible(&o == &b);
      f.PageControl1->SetActivePage(b.Aba);
      TPageControl *paginas = b.Paginas ? b.Paginas : b.Banco == 399 ? f.PageControl3 : f.PageControl2;
      paginas->SetVisible(true);
      for (int i = 0; i < paginas->PageCount(); ++i) {
        TTabSheet *aba = paginas->Pages(i);
        aba->SetTabVisible(true);
        paginas->SetActivePage(aba);
        Grab(&f, "modalidade_" + b.Aba->Name() + "_" + aba->Name());
        // the sub-tabs' row scrolls, and the lookup buttons carry their glyph only
        QStringList cortados = TextosCortados(f.Widget());
        cortados.removeIf([](const QString &c) { return c.endsWith("\"...\"") || c.endsWith("\"+\"") || c.startsWith("qt_tabwidget"); });
        EXPECT_TRUE(cortados.isEmpty()) << b.Aba->Name().toStdString() << "/" << aba->Name().toStdString() << ": "
                                        << cortados.join(", ").toStdString();
      }
    }
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
