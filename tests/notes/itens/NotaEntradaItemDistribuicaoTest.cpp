// The tab "Distribuição Financeira" of an incoming item, worked as the clerk works it from the
// header: the rows and their checks in the row dialog, what is left to distribute and the
// apportionment table, the carrier's trip expenses imported and released, and a save of
// expenses that dies halfway.
#include "ItemEntradaAbas.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include <Menus.h>

#include <atomic>
#include <functional>
#include <thread>

#include <QAbstractButton>
#include <QTest>

namespace {

using TLinha = TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
using TDespesas = TF_Nota_Entrada_Detalhe_Item_Despesa_Novo;

class NotaEntradaItemDistribuicao : public ItemEntradaAbas {
protected:
  // The rows of an item's distribution as "commitment:cost object:value".
  QString Linhas(const QString &nota = "121008") {
    return Committed("select string_agg(coalesce(codigo_empenho::text, '-') || ':' || coalesce(codigo_objeto_custo::text, "
                     "'-') || ':' || valor, ',' order by codigo_empenho desc, codigo_objeto_custo, valor) from "
                     "kovra_mat.objeto_custo_item_entrada where sequencial_nota_entrada = " + nota);
  }
  // The expenses linked to a row, as "expense:value of its row".
  QString Vinculos() {
    return Committed("select string_agg(d.id_cte_viagem_despesa || ':' || o.valor, ',' order by d.id_cte_viagem_despesa) "
                     "from kovra_fis.cte_viagem_despesa d join kovra_mat.objeto_custo_item_entrada o using "
                     "(id_objeto_custo_item_entrada)");
  }
  // The row dialog driven once from "Adiciona".
  void Adiciona(TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t, std::function<void(TLinha &)> trabalha) {
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo",
                    [trabalha](TForm &f) { trabalha(static_cast<TLinha &>(f)); });
    Clica(t.b_add_obj_custo_empenho);
  }
  // A row typed and saved: the dialog closes when it was stored, else it is left unsaved.
  void Linha(TLinha &d, const QVariant &valor, const QString &empenho, const QVariant &objeto,
             const QString &recusa = {}) {
    Digita(d.DBEdit3, valor);
    Digita(d.DBEdit2, empenho);
    Digita(d.DBEdit1, objeto);
    if (!recusa.isEmpty()) dialogs.Answer(mrOk, recusa);
    Clica(d.B_Grava);
    if (recusa.isEmpty()) return;
    dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
    Clica(d.B_Sair);
  }
  // The item screen left without saving the pre-saved item again; the header's check says so
  // when the rows do not add up to the item.
  void Sai(TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t, bool Confere = false) {
    if (!Confere) dialogs.Answer(mrOk, "O total do rateio custo");
    Clica(t.B_Sair);
  }
};

// The balance of a row holds goods, expenses, IPI, freight and ICMS ST less only the other
// rows; the row and the balance are compared in cents rounded half to even.
TEST_F(NotaEntradaItemDistribuicao, ARowAboveTheBalanceInCentsRoundedHalfToEvenIsRefusedAndWritesNothing) {
  struct Caso {
    double mercadoria, despesas, ipi, frete, outras, valor;
    const char *gravado;  // the row as stored, none when refused
  };
  for (const Caso &c : std::initializer_list<Caso>{{1000, 15, 100, 10, 300, 825.01, nullptr},
                                                  {1000, 15, 100, 10, 300, 825.00, "825.00"},
                                                  {0.12, 0, 0, 0, 0, 0.125, "0.13"},
                                                  {0.37, 0, 0, 0, 0, 0.375, nullptr}}) {
    const bool recusada = !c.gravado;
    db.Exec(QString("delete from kovra_mat.objeto_custo_item_entrada where sequencial_nota_entrada = 121008;"
                    "update kovra_mat.nota_entrada set total_produtos = %1, despesas_acessorias = %2, valor_ipi = %3 "
                    "where sequencial_nota_entrada = 121008;"
                    "update kovra_mat.item_entrada set valor_mercadoria = %1, valor_unitario_item = %1, "
                    "valor_total = %1 + %3, despesas_acessorias = %2, valor_ipi = %3, valor_frete = %4 "
                    "where sequencial_item_entrada = 121008;"
                    "insert into kovra_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, "
                    "sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho, valor) "
                    "select 121900, 121008, 121004, 91001, 121002, %5 where %5 > 0")
                .arg(c.mercadoria)
                .arg(c.despesas)
                .arg(c.ipi)
                .arg(c.frete)
                .arg(c.outras));
    Item(121008, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      ASSERT_TRUE(t.TabSheet2->TabVisible());
      EXPECT_EQ(t.PageControl1->ActivePage(), t.TabSheet2);
      Adiciona(t, [&](TLinha &d) {
        Linha(d, c.valor, "121001", 36001, recusada ? "Valor maior que saldo a ser Distribuído!!!" : "");
      });
      Sai(t, c.gravado && QString(c.gravado) == "825.00");
    });
    QStringList esperadas;
    if (c.outras > 0) esperadas << "121002:-:" + QString::number(c.outras, 'f', 2);
    if (!recusada) esperadas << QString("121001:36001:") + c.gravado;
    EXPECT_EQ(Linhas(), esperadas.join(",")) << c.valor;
  }
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(dialogs.Unexpected(), QStringList());
}

// An item of direct application whose value is distributed keeps the box: clearing it is
// refused, the box ticked again, and its rows stay, also through the item's save.
TEST_F(NotaEntradaItemDistribuicao, ClearingDirectApplicationOverDistributionRowsIsRefused) {
  db.Exec("update kovra_mat.categoria_nota_entrada set objeto_custo_item_nota_entrada = 0 where categoria = 121006;"
          "update kovra_mat.item_entrada set aplicacao_direta = 1 where sequencial_item_entrada = 121008;"
          "insert into kovra_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
          "codigo_material, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor) values "
          "(121901, 121008, 121004, 91001, 121001, 36001, 1000)");
  const QString antes = Linhas();
  Item(121008, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    ASSERT_TRUE(t.cbTipoAplicacao->Checked());
    dialogs.Answer(mrOk, "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras "
                         "relacionadas !");
    ASSERT_TRUE(t.cbTipoAplicacao->Enabled());
    // the clerk's mouse on the box
    auto *caixa = qobject_cast<QAbstractButton *>(t.cbTipoAplicacao->Widget());
    ASSERT_TRUE(caixa);
    QTest::mouseClick(caixa, Qt::LeftButton, Qt::NoModifier, QPoint(6, caixa->height() / 2));
    EXPECT_TRUE(t.cbTipoAplicacao->Checked());
    EXPECT_EQ(dialogs.Pending(), 0);
    Clica(t.B_Grava);
  });
  EXPECT_EQ(Linhas(), antes);
  EXPECT_EQ(Committed("select aplicacao_direta from kovra_mat.item_entrada where sequencial_item_entrada = 121008"), "1");
}

// Goods 1,000.00 of an item of 1,100.00 with 15.00 of expenses, 10.00 of freight and 25.00 of
// the note's 50.00 discount on 2,000.00 (half the note's goods), 300.00 distributed: 800.00 is left and a new row
// offers it; the 40/60 table then splits it, and a cancelled question writes nothing.
TEST_F(NotaEntradaItemDistribuicao, ANewRowOffersWhatIsLeftAndTheTableSplitsIt) {
  db.Exec("update kovra_mat.nota_entrada set total_produtos = 2000, descontos = 50, despesas_acessorias = 30, "
          "valor_ipi = 100 where sequencial_nota_entrada = 121008;"
          "update kovra_mat.item_entrada set valor_mercadoria = 1000, valor_total = 1100, valor_ipi = 100, "
          "despesas_acessorias = 15, valor_frete = 10, desconto_nota = 25 where sequencial_item_entrada = 121008;"
          "insert into kovra_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
          "codigo_material, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor) "
          "values (121900, 121008, 121004, 91001, 121002, 36001, 300)");
  db.Exec("update kovra.config_kovra set plano_contas_unificado = 1");
  Item(121008, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    EXPECT_TRUE(t.Panel5->Visible());
    EXPECT_EQ(t.cxGridDistribuicao->ColumnByFieldName("CODIGO_EMPENHO")->Caption(), "Conta Contábil");
    Adiciona(t, [&](TLinha &d) {
      EXPECT_DOUBLE_EQ(t.Q_Objeto_Custo_Empenho->FieldByName("VALOR")->AsFloat(), 800);
      EXPECT_FALSE(d.DBEdit4->Visible());
      EXPECT_FALSE(d.gbFrotas->Visible());
      Grab(&d, "nota-entrada-item-distribuicao-linha");
      Clica(d.B_Sair);
    });
    t.Edit2->SetText("121001");
    t.Edit2->OnExit(t.Edit2);
    EXPECT_EQ(t.lblTabelaRateio->Caption(), "FROTA: ABATE 40% / DESOSSA 60%");
    dialogs.Answer(mrNo, "Deseja incluir a Distribuição Financeira com base na Tabela FROTA: ABATE 40% / DESOSSA 60%?");
    Clica(t.btnIncluiTabela);
    EXPECT_EQ(Linhas(), "121002:36001:300.00");
    dialogs.Answer(mrYes, "Deseja incluir a Distribuição Financeira com base na Tabela");
    Clica(t.btnIncluiTabela);
    EXPECT_EQ(t.Q_Objeto_Custo_Empenho->RecordCount(), 3);
    Grab(&t, "nota-entrada-item-distribuicao");
    Sai(t, true);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linhas(), "121002:36001:300.00,121001:36001:320.00,121001:36002:480.00");
}

// A table of 25 % and 35 % takes only its share of the 1,000.10 of a direct-application
// freight: each row rounded to cents halves away from zero (250.025 to 250.03, 350.035 to
// 350.04), the last one giving back the cent that makes the table's 600.06; the 400.04 left is
// what a new row offers.
TEST_F(NotaEntradaItemDistribuicao, ATableBelowAHundredPercentTakesOnlyItsShare) {
  db.Exec("update kovra.config_kovra set plano_contas_unificado = 1");
  Item(121013, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    ASSERT_TRUE(t.TabSheet2->TabVisible());
    t.Edit2->SetText("121002");
    t.Edit2->OnExit(t.Edit2);
    dialogs.Answer(mrYes, "Deseja incluir a Distribuição Financeira com base na Tabela FRETE FIXO: ABATE 25% / DESOSSA 35%?");
    Clica(t.btnIncluiTabela);
    Adiciona(t, [&](TLinha &d) {
      EXPECT_DOUBLE_EQ(t.Q_Objeto_Custo_Empenho->FieldByName("VALOR")->AsFloat(), 400.04);
      Clica(d.B_Sair);
    });
    Sai(t);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linhas("121013"), "121004:36001:250.03,121004:36002:350.03");
}

// The carrier's pending expenses on this company's accounts are listed (not another
// supplier's, not another company's); 150.00 and 249.99 edited to 200.00 become rows of 150.00
// and 200.00 linked to them, which open locked; deleting the first makes it pending again.
TEST_F(NotaEntradaItemDistribuicao, TripExpensesBecomeLinkedRowsAndADeletedRowReleasesItsExpense) {
  Item(121008, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    ASSERT_TRUE(t.btnDespesa->Enabled());
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_Despesa_Novo", [&](TForm &f) {
      auto &d = static_cast<TDespesas &>(f);
      EXPECT_EQ(Coluna(d.Q_ViagemDespesa, "ID_CTE_VIAGEM_DESPESA"), QStringList({"121001", "121002"}));
      EXPECT_EQ(d.cbCampo->Text(), "Cód. Veiculo");
      d.Q_ViagemDespesa->Last();
      d.Q_ViagemDespesa->Edit();
      d.Q_ViagemDespesa->FieldByName("DESPESA_VALOR")->SetAsFloat(200);
      d.Q_ViagemDespesa->Post();
      Clica(d.Marcacao.Todos);
      EXPECT_EQ(d.lblTotalSelecionado->Caption(), FormatFloat(",00000000.00", 350));
      EXPECT_EQ(d.grdDespesas->FooterText(d.grdDespesas->Columns(8)).trimmed(), "350,00");
      Grab(&d, "nota-entrada-item-despesa");
      Clica(d.B_Grava);
    });
    Clica(t.btnDespesa);
    EXPECT_EQ(t.Q_Objeto_Custo_Empenho->RecordCount(), 2);
    // an imported row keeps its destination and value
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo", [&](TForm &f) {
      auto &d = static_cast<TLinha &>(f);
      EXPECT_FALSE(d.DBEdit3->Enabled());
      EXPECT_FALSE(d.b_empenho->Enabled());
      Clica(d.B_Sair);
    });
    t.Q_Objeto_Custo_Empenho->First();
    Clica(t.b_modify_obj_custo_empenho);
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(t.b_exc_obj_custo_empenho);
    Sai(t);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linhas(), "121002:36002:200.00");
  EXPECT_EQ(Vinculos(), "121002:200.00");
  EXPECT_EQ(Committed("select despesa_valor from kovra_fis.cte_viagem_despesa where id_cte_viagem_despesa = 121002"),
            "249.99");
  EXPECT_EQ(Committed("select count(*) from kovra_fis.cte_viagem_despesa where id_objeto_custo_item_entrada is null"), "3");
}

// A search narrows the list (a number it cannot read is refused) and "Todos" then selects only
// what the search left: one expense imported, the other still pending.
TEST_F(NotaEntradaItemDistribuicao, SelectAllAfterASearchImportsOnlyTheExpensesFound) {
  Item(121008, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_Despesa_Novo", [&](TForm &f) {
      auto &d = static_cast<TDespesas &>(f);
      d.cbCampo->SetItemIndex(8);  // "Valor Despesa"
      d.edtConteudo->SetText("cento e cinquenta");
      dialogs.Answer(mrOk, "Valor Inválido!");
      Clica(d.B_Localizar);
      EXPECT_EQ(d.Q_ViagemDespesa->RecordCount(), 2);
      d.cbCampo->SetItemIndex(5);  // "Descrição Conta"
      d.edtConteudo->SetText("pedágio's");
      Clica(d.B_Localizar);
      EXPECT_EQ(d.Q_ViagemDespesa->RecordCount(), 0);
      d.edtConteudo->SetText("pedágios");
      Clica(d.B_Localizar);
      EXPECT_EQ(Coluna(d.Q_ViagemDespesa, "ID_CTE_VIAGEM_DESPESA"), QStringList({"121002"}));
      // an operator typed outside the list never reaches the statement: nothing is searched
      d.cbOperador->SetText("<> '' OR 1 = 1 OR 'A' =");
      Clica(d.B_Localizar);
      EXPECT_EQ(Coluna(d.Q_ViagemDespesa, "ID_CTE_VIAGEM_DESPESA"), QStringList({"121002"}));
      Clica(d.Marcacao.Todos);
      Clica(d.B_Grava);
    });
    Clica(t.btnDespesa);
    Sai(t);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Vinculos(), "121002:249.99");
}

// In the unified chart of accounts an account with one cost object fixes it, read-only; one
// without cost centre takes none; the row stored keeps what the account allows.
TEST_F(NotaEntradaItemDistribuicao, TheAccountDecidesTheCostObjectInTheUnifiedChart) {
  db.Exec("update kovra.config_kovra set plano_contas_unificado = 1;"
          "update kovra_fis.conta_contabil set possui_centro_custo = 0 where codigo_conta_contabil = 121001;"
          "delete from kovra_fis.conta_contabil_objeto_custo where codigo_conta_contabil = 121002 "
          "and codigo_objeto_custo = 36002");
  Item(121008, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    Adiciona(t, [&](TLinha &d) {
      Digita(d.DBEdit1, 36002);
      Digita(d.DBEdit2, "121001");
      EXPECT_TRUE(t.Q_Objeto_Custo_Empenho->FieldByName("CODIGO_OBJETO_CUSTO")->IsNull());
      EXPECT_TRUE(d.DBEdit1->ReadOnly());
      Digita(d.DBEdit2, "121002");
      EXPECT_EQ(t.Q_Objeto_Custo_Empenho->FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 36001);
      EXPECT_TRUE(d.DBEdit1->ReadOnly());
      EXPECT_FALSE(d.b_objeto_custo->Enabled());
      Clica(d.B_Grava);
    });
    Sai(t, true);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linhas(), "121002:36001:1000.00");
}

// The session dies while the expenses' rows and links are written: none of either is left, and
// the clerk is told that nothing was imported.
TEST_F(NotaEntradaItemDistribuicao, ASessionKilledDuringTheTripExpenseSaveLeavesNoRowAndNoLink) {
  db.Exec("insert into kovra_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, "
          "despesa_valor, quantidade, id_bem, codigo_conta_contabil, codigo_objeto_custo) "
          "select 121100 + n, 121001, 100002, 1, 0, 121010, 121002, 36002 from generate_series(1, 400) n");
  const int pid = PQbackendPID(host);
  std::atomic<bool> morto{false};
  auto *d = new TDespesas(Application, 121008, 121004, 91001);
  d->Q_ViagemDespesa->ParamByName("codigo_empresa")->SetAsFloat(1);
  d->Q_ViagemDespesa->ParamByName("codigo_fornecedor")->SetAsFloat(100002);
  d->Q_ViagemDespesa->Open();
  Clica(d->Marcacao.Todos);
  std::thread assassino([&] {
    PGconn *admin = db.ConnectAdmin();
    for (int i = 0; i < 20000 && !morto; ++i) {
      PGresult *r = PQexec(admin, QString("select pg_terminate_backend(pid) from pg_stat_activity where pid = %1 "
                                          "and backend_xid is not null").arg(pid).toUtf8().constData());
      if (PQntuples(r) > 0 && QString(PQgetvalue(r, 0, 0)) == "t") morto = true;
      PQclear(r);
    }
    PQfinish(admin);
  });
  Clica(d->B_Grava);
  const bool matou = morto;
  morto = true;
  assassino.join();
  delete d;
  // the host reconnects the clerk
  PGconn *velho = std::exchange(host, ConectaComoHost(db));
  DataModule_Library->Database1->SetHandle(host);
  PQfinish(velho);  // only once the database has let it go
  ASSERT_TRUE(matou) << "the session was not killed during the save";
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas.first().startsWith("Nenhuma despesa foi incluída. Falha na despesa 121")) << falhas.first().toStdString();
  EXPECT_EQ(Linhas(), "");
  EXPECT_EQ(Committed("select count(*) from kovra_fis.cte_viagem_despesa where id_objeto_custo_item_entrada is not null"),
            "0");
}

// The database refuses the second expense's row: the first one's row and link are undone too,
// the clerk reads the database's reason, and the same import run again once the cause is gone
// stores both (the session was left clean).
TEST_F(NotaEntradaItemDistribuicao, AnExpenseTheDatabaseRefusesUndoesTheWholeImportAndLeavesTheSessionClean) {
  db.Exec("create function public.uma_linha() returns trigger language plpgsql as $$ begin "
          "if exists (select 1 from kovra_mat.objeto_custo_item_entrada where sequencial_nota_entrada = "
          "new.sequencial_nota_entrada) then raise exception 'uma linha por nota'; end if; return new; end $$; "
          "create trigger uma_linha before insert on kovra_mat.objeto_custo_item_entrada "
          "for each row execute function public.uma_linha()");
  const auto importa = [&] {
    auto *d = new TDespesas(Application, 121008, 121004, 91001);
    d->Q_ViagemDespesa->ParamByName("codigo_empresa")->SetAsFloat(1);
    d->Q_ViagemDespesa->ParamByName("codigo_fornecedor")->SetAsFloat(100002);
    d->Q_ViagemDespesa->Open();
    Clica(d->Marcacao.Todos);
    Clica(d->B_Grava);
    delete d;
  };
  importa();
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas.first().startsWith("Nenhuma despesa foi incluída. Falha na despesa 12100")) << falhas.first().toStdString();
  EXPECT_TRUE(falhas.first().contains("uma linha por nota")) << falhas.first().toStdString();
  EXPECT_EQ(Linhas(), "");
  EXPECT_EQ(Vinculos(), "");
  EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
  db.Exec("drop trigger uma_linha on kovra_mat.objeto_custo_item_entrada");
  falhas.clear();
  importa();
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select count(*) from kovra_fis.cte_viagem_despesa where id_objeto_custo_item_entrada is not null"),
            "2");
}

// The fleet's fuel: the asset is required, the fuel data too, and the fleet's service order
// must be an open one of that asset; the row stored carries them all.
TEST_F(NotaEntradaItemDistribuicao, AFleetFuelRowNeedsItsAssetFuelDataAndAnOpenOrderOfTheAsset) {
  Item(121009, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    EXPECT_TRUE(t.cxGridDistribuicao->ColumnByFieldName("KM_ATUAL")->Visible());
    Adiciona(t, [&](TLinha &d) {
      EXPECT_TRUE(d.DBEdit4->Visible());
      EXPECT_TRUE(d.gbFrotas->Visible());
      EXPECT_TRUE(d.gbOSFrotas->Visible());
      EXPECT_FALSE(d.gbManutencao->Visible());
      dialogs.Answer(mrOk, "É Necessário Infromar o Bem!");
      Clica(d.b_OrdemServicoFrotas);
      Digita(d.DBEdit3, 3000);
      Digita(d.DBEdit2, "121001");
      dialogs.Answer(mrOk, "É obrigatório a escolha um patrimônio.!");
      Clica(d.B_Grava);
      Digita(d.DBEdit4, "121010");
      EXPECT_EQ(t.Q_Objeto_Custo_Empenho->FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 36001);  // the truck's own
      dialogs.Answer(mrOk, "Os campos Quantidade e KM Atual são obrigatórios!");
      Clica(d.B_Grava);
      Digita(d.edtQuantidadeComb, 500);
      Digita(d.edtKMAtual, 182340);
      dialogs.Answer(mrOk, "ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.");
      Digita(d.DBEdit6, 121002);  // closed
      EXPECT_TRUE(t.Q_Objeto_Custo_Empenho->FieldByName("NUM_OS_FROTAS")->IsNull());
      Digita(d.DBEdit6, 121001);
      Digita(d.DBEdit5, 500);
      Grab(&d, "nota-entrada-item-distribuicao-frota");
      Clica(d.B_Grava);
    });
    Sai(t, true);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select concat_ws('|', codigo_empenho, codigo_objeto_custo, valor, id_bem, quantidade_combustivel, "
                      "km_atual, num_os_frotas, quantidade_os_manutencao) from kovra_mat.objeto_custo_item_entrada "
                      "where sequencial_nota_entrada = 121009"),
            "121001|36001|3000.00|121010|500.0000|182340|121001|500.0000");
}

// What the register says at the save decides over what the fields allowed when they were
// left: a written-off truck, a cost object whose asset was written off, and in the unified
// chart a cost object or an account taken out of use meanwhile are refused with their message,
// the row stays open and nothing is written.
TEST_F(NotaEntradaItemDistribuicao, TheSaveRefusesWrittenOffAssetsAndWhatTheRegisterNoLongerAllows) {
  struct Caso {
    const char *antes, *depois;  // the register before the screen opens, and while the row is typed
    int objeto;
    const char *recusa;
  };
  for (const Caso &c : std::initializer_list<Caso>{
           {"update kovra_fis.bem set data_baixa = current_date - 1 where id_bem = 121010", "", 36001,
            "OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."},
           {"update kovra_fis.bem set data_baixa = current_date - 1 where codigo_objeto_custo = 36002", "", 36002,
            "OPERAÇÃO NÃO PERMITIDA! O Objeto de Custo informado está vinculado a um Bem que já foi baixado. Por favor "
            "verifique."},
           {"update kovra.config_kovra set plano_contas_unificado = 1",
            "update kovra_ger.objeto_custo set ativo = 0 where codigo_objeto_custo = 36002", 36002,
            "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
           {"update kovra.config_kovra set plano_contas_unificado = 1",
            "update kovra_ger.empenho set tipo_empenho_financeiro = 0 where codigo_empenho = '121001'", 36002,
            "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
            "configurá-la no cadastro de Plano de Contas! "}}) {
    db.Exec(c.antes);
    Item(121009, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      Adiciona(t, [&](TLinha &d) {
        Digita(d.DBEdit3, 3000);
        Digita(d.DBEdit2, "121001");
        Digita(d.DBEdit4, "121010");
        Digita(d.DBEdit1, c.objeto);
        Digita(d.edtQuantidadeComb, 500);
        Digita(d.edtKMAtual, 182340);
        Digita(d.DBEdit6, 121001);
        Digita(d.DBEdit5, 500);
        if (*c.depois) db.Exec(c.depois);
        dialogs.Answer(mrOk, c.recusa);
        Clica(d.B_Grava);
        EXPECT_EQ(t.Q_Objeto_Custo_Empenho->State(), dsInsert) << c.recusa;
        EXPECT_EQ(Linhas("121009"), "") << c.recusa;
        dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
        Clica(d.B_Sair);
      });
      Sai(t);
    });
    db.Exec("update kovra.config_kovra set plano_contas_unificado = 0;"
            "update kovra_fis.bem set data_baixa = null where id_bem in (121010, 121011) or codigo_objeto_custo = 36002;"
            "update kovra_ger.objeto_custo set ativo = 1 where codigo_objeto_custo = 36002;"
            "update kovra_ger.empenho set tipo_empenho_financeiro = 1 where codigo_empenho = '121001'");
  }
  EXPECT_EQ(Linhas("121009"), "");
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(dialogs.Unexpected(), QStringList());
}

// A closed invoice takes no trip expenses: the button is off and its context-menu twin does
// nothing either, so no dialog opens and no expense is linked.
TEST_F(NotaEntradaItemDistribuicao, AClosedInvoiceGetsNoTripExpensesFromTheButtonOrTheMenu) {
  db.Exec("update kovra_mat.nota_entrada set situacao = 'F' where sequencial_nota_entrada = 121008");
  Item(121008, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
    EXPECT_FALSE(t.btnDespesa->Enabled());
    auto *menu = dynamic_cast<TMenuItem *>(t.FindComponent("Despesa1"));
    ASSERT_NE(menu, nullptr);
    Application->Invoke(&t, [menu] { menu->Click(); });  // the menu item, the button being greyed
    EXPECT_EQ(t.Q_Objeto_Custo_Empenho->RecordCount(), 0);
    Clica(t.B_Sair);
  });
  EXPECT_EQ(dialogs.Unexpected(), QStringList());
  EXPECT_EQ(Linhas(), "");
  EXPECT_EQ(Vinculos(), "");
}

// Under an industrial-maintenance category a new row takes the service order the invoice's
// purchase order was requested for, with the item's quantity; another open order is refused
// while the invoice's orders name one, and taken once they name none.
TEST_F(NotaEntradaItemDistribuicao, AnIndustrialRowTakesTheServiceOrderOfTheInvoicesPurchaseOrders) {
  for (const bool comOrdem : {true, false}) {
    if (!comOrdem) db.Exec("delete from kovra_mat.ordem_compra_entregue where sequencial_nota_entrada = 121012");
    Item(121012, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      Adiciona(t, [&](TLinha &d) {
        TDataSet *linha = t.Q_Objeto_Custo_Empenho;
        ASSERT_TRUE(d.gbManutencao->Visible());
        EXPECT_FALSE(d.gbOSFrotas->Visible());
        EXPECT_EQ(linha->FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL")->AsString(), comOrdem ? "121001" : "");
        EXPECT_EQ(linha->FieldByName("QUANTIDADE_OS_MANUTENCAO")->AsString(), comOrdem ? "1" : "");
        EXPECT_EQ(linha->FieldByName("DESC_ORDEM_SERVICO")->AsString(),
                  comOrdem ? "REPARO DO EVAPORADOR DA CÂMARA FRIA 3" : "");
        if (comOrdem) Grab(&d, "nota-entrada-item-distribuicao-manutencao");
        Digita(d.DBEdit2, "121002");
        Digita(d.DBEdit1, 36002);
        Digita(d.DBEditNROS, 121002);  // open, but no request of the invoice's orders names it
        Digita(d.DBEditQTOS, 1);
        if (comOrdem) {
          dialogs.Answer(mrOk, "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição "
                               "financeira do item que esteja relacionado com as Orden(s) de Compra(s) informado(s) na "
                               "Nota de Entrada!");
          Clica(d.B_Grava);
          EXPECT_EQ(Linhas("121012"), "");
          Digita(d.DBEditNROS, 121001);
        }
        Clica(d.B_Grava);
      });
      Sai(t, true);
    });
    EXPECT_EQ(Committed("select string_agg(concat_ws('|', num_os_manutencao_industrial, quantidade_os_manutencao, valor), "
                        "',') from kovra_mat.objeto_custo_item_entrada where sequencial_nota_entrada = 121012"),
              comOrdem ? "121001|1.0000|1800.00" : "121002|1.0000|1800.00");
    db.Exec("delete from kovra_mat.objeto_custo_item_entrada where sequencial_nota_entrada = 121012");
  }
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(dialogs.Unexpected(), QStringList());
}

// "Adiciona" refuses a warehouse that the physical reception of the note did not use for the
// material, naming both and the note, and opens no row; a reception in the item's warehouse too
// lets the row be added.
TEST_F(NotaEntradaItemDistribuicao, AddingARowRefusesAWarehouseTheReceptionDidNotUseForTheMaterial) {
  db.Exec("insert into kovra_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) values "
          "(91210, 'ALMOXARIFADO DE MANUTENÇÃO', 1);"
          "insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
          "codigo_unidade_medida) values (121901, '121901', 'REPARO DE EVAPORADOR', 121006, 'UN');"
          "insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, quantidade, valor_mercadoria) values (121901, 121012, 121004, 91210, 1, 0);"
          "insert into kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, nota_entrada, serie, "
          "codigo_fornecedor, data_recepcao) values (121901, 1, 12112, '1', 100001, current_date - 90);"
          "insert into kovra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
          "sequencial_produto, codigo_almoxarifado, quantidade) values (121901, 121901, 121901, 91210, 1)");
  const QString emissao = Committed("select to_char(data_emissao, 'DD/MM/YYYY') from kovra_mat.nota_entrada "
                                    "where sequencial_nota_entrada = 121012");
  for (const bool tambemNoDoItem : {false, true}) {
    if (tambemNoDoItem)
      db.Exec("insert into kovra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
              "sequencial_produto, codigo_almoxarifado, quantidade) values (121902, 121901, 121901, 91001, 1)");
    bool aberta = false;
    Item(121012, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      if (tambemNoDoItem) {
        Adiciona(t, [&](TLinha &d) {
          aberta = true;
          dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
          Clica(d.B_Sair);
        });
      } else {
        dialogs.Answer(mrOk, "O Almoxarifado: 91001 - ALMOXARIFADO CENTRAL está Divergente do Almoxarifado 91210 - "
                             "ALMOXARIFADO DE MANUTENÇÃO Informado nos Itens da Nota: 12112 Série: 1 Emitida Dia: " +
                                 emissao + " Por Favor, Verifique o Almoxarifado!");
        Clica(t.b_add_obj_custo_empenho);
      }
      Sai(t);
    });
    EXPECT_EQ(aberta, tambemNoDoItem);
  }
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(dialogs.Unexpected(), QStringList());
}

}  // namespace
