// The apportionment of a payable title on its detail's "Distribuição Financeira" page, over
// the demo titles 130000 (1,000.00 on commitment 4.1.1.01 without cost object, 700 + 300)
// and 130011 (1,500.00 over ABATE and DESOSSA): lines added, changed and deleted with their
// totals and warnings, the rights, the save-time checks in both modes, and the note's title
// whose lines the note's distribution rebuilds in the title's save.
#include "TitulosPagarDetalheFixture.h"
#include "U_Titulo_Pagar_Detalhe_Custo.h"

#include <SysUtils.h>

#include <functional>

namespace {

class TitulosPagarCustoTest : public TitulosPagarDetalheFixture {
protected:
  void NoDetalhe(double titulo, const std::function<void(TF_Titulo_Pagar_Detalhe &)> &Faz) {
    NaPagina(titulo, &TF_Titulo_Pagar_Detalhe::TabSheet2, Faz);
  }
  // The line form, shown by the next add or change: Preenche types into it, then "Grava"
  // (a refusal's message is answered and the line given up).
  void Linha(const std::function<void(TF_Titulo_Pagar_Detalhe_Custo &)> &Preenche, const QString &recusa = {}) {
    dialogs.OnModal("F_Titulo_Pagar_Detalhe_Custo", [=](TForm &form) {
      auto &c = static_cast<TF_Titulo_Pagar_Detalhe_Custo &>(form);
      Preenche(c);
      if (!recusa.isEmpty()) dialogs.Answer(mrOk, recusa);
      Clica(c.B_Grava);
      if (!recusa.isEmpty()) {
        c.MainTable->Cancel();
        c.MainTable->CancelUpdates();
        c.Close();
      }
    });
  }
  // The title's stored lines: commitment, object and value, by key.
  QString Linhas(double titulo) const {
    return Committed(QString("select string_agg(codigo_empenho || '/' || coalesce(codigo_objeto_custo::text, '-') || '/' ||"
                             " valor, ' ' order by id_custo_titulo_pagar) from kovra_fin.custo_titulo_pagar"
                             " where sequencial_titulo_pagar = %1")
                         .arg(titulo, 0, 'f', 0));
  }
};

// Deleting the 300 line warns of what is left; a new line proposes it and takes DESOSSA (its
// account shown); a change of its value leaves 50 to distribute; the totals follow.
TEST_F(TitulosPagarCustoTest, LinesAreAddedChangedAndDeletedWithTheirTotals) {
  NoDetalhe(130000, [&](TF_Titulo_Pagar_Detalhe &d) {
    TQuery *c = d.Q_Custo_Titulo_Pagar;
    EXPECT_EQ(Coluna(c, "VALOR"), QStringList({"700", "300"}));
    EXPECT_EQ(c->FieldByName("DESCRICAO_EMPENHO")->AsString(), "(4.1.1.01) DESPESAS ADMINISTRATIVAS");
    EXPECT_EQ(d.lblADistribuir->Caption(), "0,00");
    Grab(&d, "titulo_pagar_detalhe_distribuicao");
    ASSERT_TRUE(c->Locate("VALOR", 300));
    dialogs.Answer(mrYes, "Deseja excluir registro?")
        .Answer(mrOk, "Atenção! Faltam 300 a serem distribuídos na apuração dos custos!!!");
    Clica(d.b_exclui);
    EXPECT_EQ(d.lblDistribuido->Caption(), "700,00");
    Linha([&](TF_Titulo_Pagar_Detalhe_Custo &f) {
      EXPECT_EQ(f.MainTable->FieldByName("VALOR")->AsFloat(), 300);
      EXPECT_TRUE(f.pnlHistorico->Visible());
      EXPECT_EQ(f.lblEmpenho->Caption(), "Empenho");
      f.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString("4.1.1.01");
      f.edtEmpenhoExit(f.edtEmpenho);
      f.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetAsFloat(36002);
      f.edtObjetoExit(f.edtObjeto);
      f.MainTable->FieldByName("CODIGO_HISTORICO")->SetAsFloat(130002);
      f.edtHistoricoExit(f.edtHistorico);
      EXPECT_EQ(f.MainTable->FieldByName("DESCRICAO_HISTORICO")->AsString(), "RATEIO DE DESPESAS ADMINISTRATIVAS");
      EXPECT_EQ(f.L_Conta_Contabil->Caption(), "4.1.1.01 - DESPESAS ADMINISTRATIVAS");
      Grab(&f, "titulo_pagar_distribuicao_linha");
    });
    Clica(d.b_adiciona);
    EXPECT_EQ(d.lblADistribuir->Caption(), "0,00");
    ASSERT_TRUE(c->Locate("CODIGO_OBJETO_CUSTO", 36002));
    Linha([](TF_Titulo_Pagar_Detalhe_Custo &f) { f.MainTable->FieldByName("VALOR")->SetAsFloat(250); });
    Clica(d.b_modifica);
    EXPECT_EQ(d.lblADistribuir->Caption(), "50,00");
    // the species needs no apportionment: the title closes with 50 left
  });
  EXPECT_EQ(Linhas(130000), "4.1.1.01/-/700.00 4.1.1.01/36002/250.00");
  EXPECT_EQ(Committed("select id_historico from kovra_fin.custo_titulo_pagar where codigo_objeto_custo = 36002"
                      " and sequencial_titulo_pagar = 130000"),
            "130001");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A title whose value was changed is saved before a line is changed: the line the clerk
// chose is the one the form opens on, not the first of the list read again.
TEST_F(TitulosPagarCustoTest, AChangedValueIsSavedAndTheChosenLineIsTheOneChanged) {
  NoDetalhe(130000, [&](TF_Titulo_Pagar_Detalhe &d) {
    d.MainTable->FieldByName("VALOR")->SetAsFloat(1200);
    ASSERT_TRUE(d.Q_Custo_Titulo_Pagar->Locate("VALOR", 300));
    Linha([](TF_Titulo_Pagar_Detalhe_Custo &f) {
      EXPECT_EQ(f.MainTable->FieldByName("VALOR")->AsFloat(), 300);
      f.MainTable->FieldByName("VALOR")->SetAsFloat(500);
    });
    Clica(d.b_modifica);
    EXPECT_EQ(d.lblADistribuir->Caption(), "0,00");
  });
  EXPECT_EQ(Committed("select valor from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 130000"), "1200.00");
  EXPECT_EQ(Linhas(130000), "4.1.1.01/-/700.00 4.1.1.01/-/500.00");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A user without the apportionment right, or without an employee row, changes nothing; an
// approved title also needs the right to change approved apportionments.
TEST_F(TitulosPagarCustoTest, TheRightsGuardEveryAction) {
  db.Exec("update kovra_rh.funcionario set permite_excluir_distrib_fin = 0 where username = 'FATURISTA'");
  NoDetalhe(130000, [&](TF_Titulo_Pagar_Detalhe &d) {
    dialogs.Answer(mrOk, "Usuário não possui permissão para adicionar a Distribuição Financeira !")
        .Answer(mrOk, "Usuário não possui permissão para alterar a Distribuição Financeira !")
        .Answer(mrOk, "Usuário não possui permissão para excluir a Distribuição Financeira !");
    Clica(d.b_adiciona);
    Clica(d.b_modifica);
    Clica(d.b_exclui);
  });
  db.Exec("update kovra_rh.funcionario set permite_excluir_distrib_fin = 1 where username = 'FATURISTA'");
  db.Exec("update kovra_fin.titulo_pagar set situacao_aprovacao = 'A' where sequencial_titulo_pagar = 130011");
  NoDetalhe(130011, [&](TF_Titulo_Pagar_Detalhe &d) {
    dialogs.Answer(mrOk, "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou "
                         "Vistados !");
    Clica(d.b_exclui);
  });
  db.Exec("delete from kovra_rh.funcionario where username = 'FATURISTA'");
  NoDetalhe(130000, [&](TF_Titulo_Pagar_Detalhe &d) {
    dialogs.Answer(mrOk, "Usuário não possui permissão para excluir a Distribuição Financeira !");
    Clica(d.b_exclui);
  });
  EXPECT_EQ(Linhas(130000), "4.1.1.01/-/700.00 4.1.1.01/-/300.00");
  EXPECT_EQ(Linhas(130011), "4.1.1.01/36001/1000.00 4.1.1.01/36002/500.00");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Lines of 130011 the save refuses, each leaving the stored lines as they were.
TEST_F(TitulosPagarCustoTest, TheSaveChecksRefuseAndStoreNothing) {
  struct {
    const char *preparo, *empenho;
    double objeto;
    const char *mensagem;
  } casos[] = {
      {"", "130001", 36002, "Objeto Custo Inexistente ou não permitido para o usuário!"},
      {"", "130002", 0, "Empenho não cadastrado ou não permitido para o objeto de custo!"},
      {"delete from kovra_ger.objeto_custo_funcionario where codigo_funcionario = 1 and codigo_objeto_custo = 36002", "130002",
       36002, "Empenho Inexistente ou não permitido para o usuário!"},
      {"update kovra.config_kovra set calculo_faturamento = 'METODO_C'", "3.1.1.01", 36001,
       "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
      {"insert into kovra_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento)"
       " values (1, '4.1.1.01', 40)", "4.1.1.01", 36001,
       "O prazo de vencimento deve ser maior que 40 dias!"},
  };
  for (const auto &c : casos) {
    if (*c.preparo) db.Exec(c.preparo);
    NoDetalhe(130011, [&](TF_Titulo_Pagar_Detalhe &d) {
      Linha(
          [&](TF_Titulo_Pagar_Detalhe_Custo &f) {
            f.MainTable->FieldByName("VALOR")->SetAsFloat(10);
            f.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString(c.empenho);
            if (c.objeto != 0) f.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetAsFloat(c.objeto);
          },
          c.mensagem);
      Clica(d.b_adiciona);
    });
    EXPECT_EQ(Linhas(130011), "4.1.1.01/36001/1000.00 4.1.1.01/36002/500.00") << c.mensagem;
  }
  // the commitment's term of 0 lets the same line through
  db.Exec("update kovra_fin.parametros_empenho set dias_minimo_vencimento = 0 where codigo_empenho = '4.1.1.01'");
  NoDetalhe(130011, [&](TF_Titulo_Pagar_Detalhe &d) {
    Linha([](TF_Titulo_Pagar_Detalhe_Custo &f) {
      f.MainTable->FieldByName("VALOR")->SetAsFloat(10);
      f.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString("4.1.1.01");
      f.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetAsFloat(36001);
    });
    Clica(d.b_adiciona);
    // the species needs the lines to add up: the extra 10 keeps the title open
    ASSERT_TRUE(d.Q_Custo_Titulo_Pagar->Locate("VALOR", 10));
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(d.b_exclui);
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.custo_titulo_pagar where sequencial_titulo_pagar = 130011"), "2");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// With the unified chart the commitment is an account: the freight account's single cost
// object is filled and locked, an account without cost centre clears the object at the
// save, an account of revenues is refused, and an apportionment table replaces the lines.
TEST_F(TitulosPagarCustoTest, TheUnifiedChartsAccountDecidesTheCostObject) {
  db.Exec("update kovra.config_kovra set plano_contas_unificado = 1");
  db.Exec("update kovra_fis.conta_contabil set possui_centro_custo = 0 where codigo_conta_contabil = 130000");
  db.Exec("delete from kovra_fis.conta_contabil_objeto_custo where codigo_conta_contabil = 130000");
  NoDetalhe(130000, [&](TF_Titulo_Pagar_Detalhe &d) {
    ASSERT_TRUE(d.Q_Custo_Titulo_Pagar->Locate("VALOR", 300));
    Linha([](TF_Titulo_Pagar_Detalhe_Custo &f) {
      EXPECT_EQ(f.lblEmpenho->Caption(), "Conta Contábil");
      EXPECT_FALSE(f.L_Conta_Contabil->Visible());
      f.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString("4.1.2.01");
      f.edtEmpenhoExit(f.edtEmpenho);
      EXPECT_EQ(f.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->AsFloat(), 36001);
      EXPECT_TRUE(f.edtObjeto->ReadOnly());
      EXPECT_FALSE(f.b_objeto->Enabled());
      Grab(&f, "titulo_pagar_distribuicao_linha_conta");
    });
    Clica(d.b_modifica);
    ASSERT_TRUE(d.Q_Custo_Titulo_Pagar->Locate("VALOR", 700));
    Linha([](TF_Titulo_Pagar_Detalhe_Custo &f) {
      f.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetAsFloat(36002);
      f.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString("4.1.1.01");
    });
    Clica(d.b_modifica);
    ASSERT_TRUE(d.Q_Custo_Titulo_Pagar->Locate("VALOR", 700));
    Linha(
        [](TF_Titulo_Pagar_Detalhe_Custo &f) {
          f.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString("3.1");
          f.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
        },
        "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !");
    Clica(d.b_modifica);
    EXPECT_EQ(Linhas(130000), "4.1.1.01/-/700.00 4.1.2.01/36001/300.00");
    // the table's percentages replace the lines
    EXPECT_TRUE(d.Panel12->Visible());
    EXPECT_EQ(d.DBGrid2->Columns(2)->Caption(), "Conta Contábil");
    d.edtTabela->SetText("130000");
    d.edtTabelaExit(d.edtTabela);
    dialogs.Answer(mrYes, "Deseja incluir a Distribuição Financeira com base na Tabela ABATE 60% / DESOSSA 40%?");
    Clica(d.b_aplica_tabela);
    EXPECT_EQ(Coluna(d.Q_Custo_Titulo_Pagar, "VALOR"), QStringList({"600", "400"}));
  });
  EXPECT_EQ(Linhas(130000), "4.1.1.01/36001/600.00 4.1.1.01/36002/400.00");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The open note's title (130006, 620.00) from the day the note owns its distribution: the
// page rebuilds its lines from the note's 465 + 155; a value changed to 700.00 is stored with
// lines rebuilt in the same commit; the clerk may change a line's value, not where it goes.
TEST_F(TitulosPagarCustoTest, ANotesTitleTakesItsLinesFromTheNote) {
  db.Exec("update kovra.config_kovra set data_sistema_custo_ne = trunc(oracle.sysdate()) - 30");
  db.Exec("update kovra_mat.nota_entrada set origem = 'M' where sequencial_nota_entrada = 130001");
  NoDetalhe(130006, [&](TF_Titulo_Pagar_Detalhe &d) {
    EXPECT_EQ(Coluna(d.Q_Custo_Titulo_Pagar, "VALOR"), QStringList({"465", "155"}));
    d.MainTable->FieldByName("VALOR")->SetAsFloat(700);
    d.DBEdit7Exit(d.DBEdit7);
    EXPECT_EQ(Coluna(d.Q_Custo_Titulo_Pagar, "VALOR"), QStringList({"525", "175"}));
    const QString nota = "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas "
                         "de Entrada, é necessário ajustar a Distribuição Financeira da Nota!";
    Linha(
        [](TF_Titulo_Pagar_Detalhe_Custo &f) {
          f.MainTable->FieldByName("CODIGO_EMPENHO")->SetAsString("130001");
          f.MainTable->FieldByName("CODIGO_OBJETO_CUSTO")->SetAsFloat(36001);
        },
        nota);
    Clica(d.b_adiciona);
    dialogs.Answer(mrYes, "Deseja excluir registro?").Answer(mrOk, nota);
    Clica(d.b_exclui);
  });
  EXPECT_EQ(Committed("select valor from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 130006"), "700.00");
  EXPECT_EQ(Linhas(130006), "130001/36001/525.00 130002/36002/175.00");
  EXPECT_EQ(Committed("select count(*) from kovra_mat.pkg_nota_entrada_chamada where rotina = 'GERA_CUSTO_TITULO_PAGAR'"
                      " and argumento = 130006"),
            "2");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
