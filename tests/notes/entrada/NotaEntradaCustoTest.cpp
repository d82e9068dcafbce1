// Where an incoming invoice's value goes, on the demo's notes of supplier Serra Azul: note
// 93300 (1000.00, 400.00 of it distributed by its item on the boning's cold room, a
// maintenance account with one cost object), note 93301 (export invoices, a purchase-
// commission closing) and note 93302 (a sales-commission closing).
#include "CabecalhoNotaEntrada.h"
#include "TelaFixture.h"
#include "C_PesquisaGlobal5.h"
#include "U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <functional>

namespace {

class NotaEntradaCusto : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1, data_emissao = current_date - 2 "
            "where sequencial_nota_entrada between 103300 and 103302");
    db.Exec("update kovra.config_kovra set data_sistema_custo_ne = current_date - 30");
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    browser->Q_Nota_Entrada->Open();
  }
  void TearDown() override {
    delete browser;
    TelaFixture::TearDown();
  }
  void Aba(double nota, TTabSheet *TF_Nota_Entrada_Detalhe_Novo::*aba, std::function<void(TF_Nota_Entrada_Detalhe_Novo &)> trabalha) {
    AbreCabecalhoNotaEntrada(*browser, dialogs, nota, [aba, trabalha](TF_Nota_Entrada_Detalhe_Novo &f) {
      f.PageControl1->SetActivePage(f.*aba);
      f.PageControl1Change(f.PageControl1);
      trabalha(f);
    });
  }
  // A value typed into one of the header's edits as the clerk types it: entered, changed, left.
  static void Digita(TDBEdit *e, const QString &v) {
    Application->Invoke(e, [e, v] {
      e->SetFocus();
      if (e->OnEnter) e->OnEnter(e);
      e->DataSource()->DataSet()->FieldByName(e->DataField())->SetAsString(v);
      if (e->OnExit) e->OnExit(e);
    });
  }
  // The note's distribution as the database has it: commitment:object:account:value:origin.
  QString Distribuicao(double nota) const {
    return Committed(QString("select string_agg(codigo_empenho || ':' || coalesce(codigo_objeto_custo::text, '-') || ':' || "
                             "coalesce(codigo_conta_contabil::text, '-') || ':' || valor || ':' || origem, ',' "
                             "order by id_nota_entrada_custo) from kovra_mat.nota_entrada_custo "
                             "where sequencial_nota_entrada = %1")
                         .arg(nota));
  }
  // A row typed in the distribution dialog: the commitment left, the cost object left, saved.
  void Digita(const QString &empenho, const QString &objeto, std::function<void(TF_Nota_Entrada_Detalhe_Custo_Novo &)> confere = {}) {
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Custo_Novo", [this, empenho, objeto, confere](TForm &form) {
      auto &c = static_cast<TF_Nota_Entrada_Detalhe_Custo_Novo &>(form);
      TQuery *q = c.MainTable;
      q->FieldByName("CODIGO_EMPENHO")->SetAsString(empenho);
      c.DBEdit2Exit();
      if (!objeto.isEmpty()) {
        q->FieldByName("CODIGO_OBJETO_CUSTO")->SetAsString(objeto);
        c.DBEdit1Exit();
      }
      if (confere) confere(c);
      Clica(c.B_Grava);
      if (c.ModalResult() == mrNone) Clica(c.B_Sair);
    });
  }

  TF_Nota_Entrada_Novo *browser = nullptr;
};

}  // namespace

// A new row starts with the whole remainder; once nothing is left, adding is refused. The
// account the commitment posts to is suggested from it.
TEST_F(NotaEntradaCusto, ANewRowTakesTheWholeRemainderAndNothingIsLeftAfterIt) {
  db.Exec("update kovra_ger.empenho_conta set codigo_conta_contabil = 130000 where codigo_empenho = '130001'");
  Aba(103300, &TF_Nota_Entrada_Detalhe_Novo::tbsFinanceiro, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_TRUE(f.grpDistribuicaoCusto->Visible());
    EXPECT_EQ(f.Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat(), 600);
    // nothing can be added to the titles while something is left to distribute
    EXPECT_FALSE(f.btnAddTitulo->Enabled());
    Digita("130001", "36001", [this](TF_Nota_Entrada_Detalhe_Custo_Novo &c) {
      EXPECT_EQ(c.MainTable->FieldByName("VALOR")->AsFloat(), 600);
      EXPECT_EQ(c.MainTable->FieldByName("CONTA")->AsString(), "4.1.1.01");
      EXPECT_EQ(c.dbADistribuir->Caption(), "600,00");
      EXPECT_TRUE(c.DBEdit4->Visible());
      Grab(&c, "nota_entrada_custo_detalhe");
    });
    Clica(f.b_AdicionaCusto);
    EXPECT_EQ(f.Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat(), 0);
    EXPECT_TRUE(f.btnAddTitulo->Enabled());
    dialogs.Answer(mrOk, "Não há mais Saldo a ser Distribuído!!!");
    Clica(f.b_AdicionaCusto);
    Grab(&f, "nota_entrada_distribuicao_financeira");
  });
  EXPECT_EQ(Distribuicao(103300), "130002:36002:-:400.00:A,130001:36001:130000:600.00:M");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Before the cost date nothing is distributed, neither row by row nor by a table; a
// commitment of a revenue group or a cost object the commitment does not carry is refused.
TEST_F(NotaEntradaCusto, RefusedRowsSayWhyAndWriteNothing) {
  db.Exec("update kovra.config_kovra set data_sistema_custo_ne = current_date");
  Aba(103300, &TF_Nota_Entrada_Detalhe_Novo::tbsFinanceiro, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    EXPECT_FALSE(f.grpDistribuicaoCusto->Visible());
    dialogs.Answer(mrOk, "Data de Entrada menor que a Data do Sistema de Custo!!!");
    Clica(f.b_AdicionaCusto);
    f.Edit2->SetText("103300");
    dialogs.Answer(mrOk, "Data de Entrada menor que a Data do Sistema de Custo!!!");
    Clica(f.SpeedButton3);
  });
  db.Exec("update kovra.config_kovra set data_sistema_custo_ne = current_date - 30");
  struct Caso {
    const char *empenho, *objeto, *mensagem;
  };
  for (const Caso &c : {Caso{"103302", "36001", "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
                        Caso{"130001", "36002", "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"}}) {
    SCOPED_TRACE(c.mensagem);
    Aba(103300, &TF_Nota_Entrada_Detalhe_Novo::tbsFinanceiro, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Custo_Novo", [&](TForm &form) {
        auto &d = static_cast<TF_Nota_Entrada_Detalhe_Custo_Novo &>(form);
        d.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString(c.empenho);
        d.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetAsString(c.objeto);
        dialogs.Answer(mrOk, c.mensagem);
        Clica(d.B_Grava);
        EXPECT_EQ(d.ModalResult(), mrNone);  // the row stays open in its dialog
        d.MainTable->Cancel();
        Clica(d.B_Sair);
      });
      Clica(f.b_AdicionaCusto);
    });
  }
  EXPECT_EQ(Distribuicao(103300), "130002:36002:-:400.00:A");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Rows the items' distribution made are changed through the item; a user without the right
// neither changes nor deletes a row.
TEST_F(NotaEntradaCusto, ItemMadeRowsAndUsersWithoutTheRightAreRefused) {
  db.Exec("insert into kovra_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
          "codigo_objeto_custo, valor, origem) values (103301, 103300, 130001, 36001, 100, 'A'), "
          "(103302, 103300, 130001, 36001, 50, 'M')");
  Aba(103300, &TF_Nota_Entrada_Detalhe_Novo::tbsFinanceiro, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    TQuery *q = f.Q_DistribuicaoCusto;
    ASSERT_TRUE(q->Locate("ID_NOTA_ENTRADA_CUSTO", 103300));
    EXPECT_FALSE(f.b_ExcluiCusto->Enabled());
    dialogs.Answer(mrOk, "altere a distribuição pelo item !");
    Clica(f.b_ModificaCusto);
    ASSERT_TRUE(q->Locate("ID_NOTA_ENTRADA_CUSTO", 103301));
    dialogs.Answer(mrOk, "verifique as configurações de Conta Contábil e Objeto de Custo do Material!");
    Clica(f.b_ModificaCusto);
    ASSERT_TRUE(q->Locate("ID_NOTA_ENTRADA_CUSTO", 103302));
    EXPECT_TRUE(f.b_ExcluiCusto->Enabled());
    db.Exec("update kovra_rh.funcionario set permite_excluir_distrib_fin = 0 where username = 'FATURISTA'");
    dialogs.Answer(mrOk, "Usuário não possui permissão para alterar a Distribuição Financeira !");
    Clica(f.b_ModificaCusto);
    dialogs.Answer(mrOk, "Usuário não possui permissão para excluir a Distribuição Financeira !");
    Clica(f.b_ExcluiCusto);
  });
  EXPECT_EQ(Distribuicao(103300), "130002:36002:-:400.00:A,130001:36001:-:100.00:A,130001:36001:-:50.00:M");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Under the unified chart the commitment is the account: one with a single cost object fills
// and locks it, one without cost centres clears and locks it; the header's own account does
// the same to the note's cost object.
TEST_F(NotaEntradaCusto, UnderTheUnifiedChartTheAccountGovernsTheCostObject) {
  db.Exec("update kovra.config_kovra set plano_contas_unificado = 1");
  db.Exec("update kovra_mat.nota_entrada set valor_total = 700 where sequencial_nota_entrada = 103300");
  Aba(103300, &TF_Nota_Entrada_Detalhe_Novo::tbsFinanceiro, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    EXPECT_EQ(f.view_DistribuicaoCusto->ColumnByFieldName("CODIGO_EMPENHO")->Caption(), "Conta Contábil");
    EXPECT_FALSE(f.view_DistribuicaoCusto->ColumnByFieldName("DESCRICAO_CONTA_CONTABIL")->Visible());
    Digita("103300", "", [](TF_Nota_Entrada_Detalhe_Custo_Novo &c) {
      EXPECT_EQ(c.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->AsString(), "36002");
      EXPECT_EQ(c.MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->AsString(), "DESOSSA");
      EXPECT_TRUE(c.DBEdit1->ReadOnly());
      EXPECT_FALSE(c.b_objeto_custo->Enabled());
      EXPECT_FALSE(c.DBEdit4->Visible());
      EXPECT_EQ(c.lblEmpenho->Caption(), "Conta Contábil");
      c.MainTable->FieldByName("VALOR")->SetAsFloat(200);
    });
    Clica(f.b_AdicionaCusto);
    Digita("103301", "", [](TF_Nota_Entrada_Detalhe_Custo_Novo &c) {
      EXPECT_TRUE(c.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull());
      EXPECT_TRUE(c.DBEdit1->ReadOnly());
      EXPECT_EQ(c.MainTable->FieldByName("VALOR")->AsFloat(), 100);
    });
    Clica(f.b_AdicionaCusto);
    // the header's account
    if (f.MainTable->State() == dsBrowse) f.MainTable->Edit();
    f.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString("103300");
    f.verifica_conta_contabil(103300);
    EXPECT_EQ(f.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->AsString(), "36002");
    EXPECT_TRUE(f.DBEdit24->ReadOnly());
    f.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString("103301");
    f.verifica_conta_contabil(103301);
    EXPECT_TRUE(f.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull());
    EXPECT_FALSE(f.b_objeto_custo->Enabled());
    f.MainTable->Cancel();
  });
  EXPECT_EQ(Distribuicao(103300), "130002:36002:-:400.00:A,103300:36002:103300:200.00:M,103301:-:103301:100.00:M");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The header's save under the unified chart: a cost object the account does not list and a
// commitment that is no account of the company are refused, naming the field the focus goes
// to, and nothing is written; an account without cost centre saves without its object.
TEST_F(NotaEntradaCusto, TheHeadersSaveRefusesACostObjectOrAnAccountTheChartDoesNotAllow) {
  db.Exec("update kovra.config_kovra set plano_contas_unificado = 1");
  // a second object on the maintenance account: the header no longer fills it alone
  db.Exec("insert into kovra_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) "
          "values (103300, 36003)");
  const QString cabecalho = "select concat_ws('|', coalesce(codigo_empenho::text, '-'), "
                            "coalesce(codigo_objeto_custo::text, '-')) from kovra_mat.nota_entrada "
                            "where sequencial_nota_entrada = 103300";
  const QString antes = Committed(cabecalho);
  struct Caso {
    const char *empenho, *objeto, *mensagem;
    TDBEdit *TF_Nota_Entrada_Detalhe_Novo::*campo;
  };
  const Caso casos[] = {
      {"103300", "36001", "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
       &TF_Nota_Entrada_Detalhe_Novo::DBEdit24},
      {"103302", "", "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                     "necessário configurá-la no cadastro de Plano de Contas! ",
       &TF_Nota_Entrada_Detalhe_Novo::DBEdit23},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.empenho);
    Aba(103300, &TF_Nota_Entrada_Detalhe_Novo::tbsContabil, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
      Digita(f.DBEdit23, c.empenho);
      if (*c.objeto) Digita(f.DBEdit24, c.objeto);
      dialogs.Answer(mrOk, c.mensagem);
      Clica(f.B_Grava);
      EXPECT_EQ(dialogs.Pending(), 0);
      EXPECT_NE(f.MainTable->State(), dsBrowse);  // the row stays in edit
      EXPECT_TRUE((f.*c.campo)->Focused());
    });
    EXPECT_EQ(Committed(cabecalho), antes);
  }
  Aba(103300, &TF_Nota_Entrada_Detalhe_Novo::tbsContabil, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    Digita(f.DBEdit23, "103301");
    Clica(f.B_Grava);
  });
  EXPECT_EQ(Committed(cabecalho), "103301|-");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A table spreads what is left by its shares, the last row taking the cents.
TEST_F(NotaEntradaCusto, ATableSpreadsWhatIsLeft) {
  db.Exec("update kovra_mat.nota_entrada set valor_total = 400.01 + 400 where sequencial_nota_entrada = 103300");
  Aba(103300, &TF_Nota_Entrada_Detalhe_Novo::tbsFinanceiro, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.Edit2->SetText("103300");
    f.Edit2Exit();
    EXPECT_EQ(f.Label39->Caption().toStdString(), "MANUTENÇÃO: ABATE 50% / DESOSSA 50%");
    dialogs.Answer(mrYes, "Deseja incluir a Distribuição Financeira com base na Tabela MANUTENÇÃO: ABATE 50% / DESOSSA 50%?");
    Clica(f.SpeedButton3);
    EXPECT_EQ(f.Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat(), 0);
  });
  EXPECT_EQ(Distribuicao(103300), "130002:36002:-:400.00:A,130001:36001:-:200.01:T,130002:36002:-:200.00:T");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A note on an asset needs one the note's items were allocated to; the grid shows it cut.
TEST_F(NotaEntradaCusto, AnEquipmentNoteTakesOnlyAnAssetOfTheNotesItems) {
  const QString nota = QString("Troca do evaporador e do ventilador da câmara fria 3, com teste de estanqueidade. ").repeated(8);
  Aba(103300, &TF_Nota_Entrada_Detalhe_Novo::tbsHistoricoBem, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    EXPECT_TRUE(f.tbsHistoricoBem->TabVisible());
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo", [&](TForm &form) {
      auto &h = static_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo &>(form);
      TQuery *q = h.MainTable;
      q->FieldByName("CODIGO_BEM")->SetAsString("121010");  // the truck: not this note's
      dialogs.Answer(mrOk, "Bem Inválido! Não existe lançamento para o mesmo nesta nota !");
      Application->Invoke(&h, [&h] { h.DBEdit1Exit(); });
      q->FieldByName("CODIGO_BEM")->SetAsString("121011");
      h.DBEdit1Exit();
      EXPECT_EQ(q->FieldByName("DESCRICAO")->AsString(), "CÂMARA FRIA 3 - DESOSSA");
      EXPECT_EQ(h.DBMemo1->MaxLength(), 512);
      q->FieldByName("OBSERVACOES")->SetAsString(nota.left(512));
      Grab(&h, "nota_entrada_historico_equipamento");
      Clica(h.B_Grava);
    });
    Clica(f.b_AdicionaHistorico);
    EXPECT_EQ(f.Q_HistoricoEquip->FieldByName("OBSERVACAO")->AsString(), nota.left(40));
    Grab(&f, "nota_entrada_historico_do_bem");
  });
  EXPECT_EQ(Committed("select b.codigo_bem || ':' || length(h.observacoes) from kovra_mat.historico_nota_equipamento h "
                      "join kovra_fis.bem b on b.id_bem = h.id_bem where h.sequencial_nota_entrada = 103300"),
            "121011:512");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Export invoices carry the note's expenses: an invoice the note already carries is refused
// and dropped; a sum one cent above the note's total is an error, equal to it none.
TEST_F(NotaEntradaCusto, ExportInvoicesCarryAtMostTheNotesTotal) {
  const auto invoice = [this](TF_Nota_Entrada_Detalhe_Novo &f, const char *numero, double valor) {
    Clica(f.SpeedButton4);
    dialogs.OnModal("F_PesquisaGlobal5", [numero](TForm &p) {
      auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
      ASSERT_TRUE(pesquisa.Query->Locate("Número Invoice", numero));
      pesquisa.B_OK->Click();
    });
    f.cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick();
    f.Q_NotaEntradaInvoice->FieldByName("VALOR")->SetAsFloat(valor);
    Application->Invoke(&f, [&f] { f.Q_NotaEntradaInvoice->Post(); });
  };
  Aba(103301, &TF_Nota_Entrada_Detalhe_Novo::tbsInvoices, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_TRUE(f.tbsInvoices->TabVisible());
    invoice(f, "INV-103300", 300);
    dialogs.Answer(mrOk, "Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !");
    invoice(f, "INV-103300", 50);
    EXPECT_EQ(Coluna(f.Q_NotaEntradaInvoice, "VALOR"), QStringList({"300"}));
    invoice(f, "INV-103301", 200);
    EXPECT_EQ(f.view_NotaEntradaInvoice->FooterText(f.view_NotaEntradaInvoice->ColumnByFieldName("VALOR")), "500,00");
    EXPECT_EQ(f.valor_total_invoice, 500);
    ASSERT_TRUE(f.Q_NotaEntradaInvoice->Locate("NUMERO_INVOICE", "INV-103301"));
    f.Q_NotaEntradaInvoice->Edit();
    f.Q_NotaEntradaInvoice->FieldByName("VALOR")->SetAsFloat(200.01);
    dialogs.Answer(mrOk, "A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ");
    f.Q_NotaEntradaInvoice->Post();
    f.view_NotaEntradaInvoice->FooterText(f.view_NotaEntradaInvoice->ColumnByFieldName("VALOR"));
    Grab(&f, "nota_entrada_invoices");
    dialogs.Answer(mrYes, "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?");
  });
  EXPECT_EQ(Committed("select string_agg(i.numero_invoice || ':' || n.valor, ',' order by i.numero_invoice) "
                      "from kovra_mat.nota_entrada_invoice n join kovra_ven.invoice i on i.id_invoice = n.id_invoice "
                      "where n.sequencial_nota_entrada = 103301"),
            "INV-103300:300.00,INV-103301:200.01");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The lookup offers the supplier's eligible closings only; a key typed of another
// supplier's closing is cleared with the supplier message, a key not eligible with the other.
TEST_F(NotaEntradaCusto, ClosingsOfTheSupplierOnly) {
  Aba(103301, &TF_Nota_Entrada_Detalhe_Novo::TabSheetItens, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_TRUE(f.Pnl_FechamentoComissaEntidade->Visible());
    EXPECT_EQ(f.lblContaCorrenteEntidade->Caption(), "Fechamento Comissão Compra");
    dialogs.OnModal("F_PesquisaGlobal5", [](TForm &p) {
      auto &pesquisa = static_cast<TF_PesquisaGlobal5 &>(p);
      // not the freight one, another supplier's, an older one, one paid by its title, one taken
      EXPECT_EQ(Coluna(pesquisa.Query, "Código Fechamento Comissão"), QStringList({"103300"}));
      pesquisa.B_OK->Click();
    });
    Clica(f.b_comissaoentidade);
    EXPECT_EQ(f.MainTable->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->AsString(), "103300");
    if (f.MainTable->State() == dsBrowse) f.MainTable->Edit();
    struct Caso {
      const char *chave, *mensagem;
    };
    for (const Caso &c : {Caso{"103302", "Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!"},
                          Caso{"103305", "Código de Fechamento não Localizado!\rVerifique se a Comissão Compra foi fechada ou \r"},
                          Caso{"103301", "Se está setado a Data de Início do Processo de Fechamento de Comissão de Compra no Config"}}) {
      SCOPED_TRACE(c.chave);
      f.MainTable->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->SetAsString(c.chave);
      dialogs.Answer(mrOk, c.mensagem);
      Application->Invoke(&f, [&f] { f.DBE_ComissaoEntidadeExit(); });
      EXPECT_TRUE(f.MainTable->FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->IsNull());
    }
    f.MainTable->Cancel();
    dialogs.Answer(mrYes, "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?");
  });
  Aba(103302, &TF_Nota_Entrada_Detalhe_Novo::TabSheetItens, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_TRUE(f.PnlContaCorrente->Visible());
    if (f.MainTable->State() == dsBrowse) f.MainTable->Edit();
    f.MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE")->SetAsString("103301");  // a representative of another entity
    dialogs.Answer(mrOk, "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!");
    Application->Invoke(&f, [&f] { f.DBContaCorrenteExit(); });
    EXPECT_TRUE(f.MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE")->IsNull());
    f.MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE")->SetAsString("103300");
    Application->Invoke(&f, [&f] { f.DBContaCorrenteExit(); });
    EXPECT_EQ(f.MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE")->AsString(), "103300");
    Grab(&f, "nota_entrada_fechamento_comissao_venda");
    f.MainTable->Cancel();
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}
