// The payable titles of the incoming invoice on "Fin&anceiro", on the demo's notes of supplier
// 103100 (note 93004 of 100.00 whose order was paid in advance with 30.00, two more advances,
// two open receivables of the partner), carrier 103200 (note 93005, a 30/70 rule), note 93006
// (a withheld tax without title set-up) and the contract-expense note 93007.
#include "CabecalhoNotaEntrada.h"
#include "TelaFixture.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Titulo_Pagar_Detalhe.h"

#include <DBDateEditCalendar.h>

#include "Golden.h"

#include <QProcess>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

class NotaEntradaTitulos : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1, data_emissao = current_date - 2 "
            "where sequencial_nota_entrada between 103004 and 103007");
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    browser->Q_Nota_Entrada->Open();
  }
  void TearDown() override {
    delete browser;
    TelaFixture::TearDown();
  }
  // The note open in its header on "Fin&anceiro".
  void Financeiro(double nota, std::function<void(TF_Nota_Entrada_Detalhe_Novo &)> trabalha) {
    AbreCabecalhoNotaEntrada(*browser, dialogs, nota, [trabalha](TF_Nota_Entrada_Detalhe_Novo &f) {
      f.PageControl1->SetActivePage(f.tbsFinanceiro);
      f.PageControl1Change(f.PageControl1);
      trabalha(f);
    });
  }
  // The note's titles as the database has them: number:value:origin[:approval], by due date.
  QString Titulos(double nota) const {
    return Committed(QString("select string_agg(numero_titulo || ':' || valor || ':' || origem || "
                             "coalesce(':' || situacao_aprovacao, ''), ',' order by data_vencimento, numero_titulo) "
                             "from kovra_fin.titulo_pagar where sequencial_nota_entrada = %1")
                         .arg(nota));
  }

  TF_Nota_Entrada_Novo *browser = nullptr;
};

}  // namespace

// The order's advance is taken at once, a second one in the dialog (the unpaid one refused,
// nothing attached with it), a receivable chosen for offsetting, and the rest keyed in the
// payables screens. Leaving those screens without saving stops the add: nothing it wrote stays.
TEST_F(NotaEntradaTitulos, AdvancesOffsettingAndTheKeyedTitleCoverTheNoteOrNothingIsKept) {
  db.Exec("update kovra_fin.parametros set utiliza_compensacao_financeira = 1 where codigo_empresa = 1");
  // each dialog queues the answers of the next one, in the order the add asks them
  const auto titulo = [this](bool grava) {
    dialogs.OnModal("F_Titulo_Pagar_Detalhe", [this, grava](TForm &form) {
      auto &d = static_cast<TF_Titulo_Pagar_Detalhe &>(form);
      TQuery *t = d.MainTable;
      EXPECT_EQ(t->FieldByName("VALOR")->AsFloat(), 50);
      EXPECT_EQ(t->FieldByName("CODIGO_FORNECEDOR")->AsFloat(), 103100);
      EXPECT_EQ(t->FieldByName("NUMERO_TITULO")->AsString(), "93004/1");
      EXPECT_FALSE(d.B_Novo->Visible());
      EXPECT_FALSE(d.RG_Origem->Enabled());
      if (!grava) {
        t->Cancel();
        d.Close();
        return;
      }
      t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(QDateTime(CurrentDate().addDays(20), QTime()));
      d.DBDateEdit2Exit(d.DBDateEdit2);
      Grab(&d, "nota_entrada_titulo_manual");
      Clica(d.B_Grava);
    });
  };
  const auto compensacao = [this, titulo](bool grava) {
    dialogs.Answer(mrYes, "Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Titulos_Compensacao", [this, titulo, grava](TForm &form) {
      auto &c = static_cast<TF_Nota_Entrada_Detalhe_Titulos_Compensacao &>(form);
      TQuery *q = c.Q_Titulo_Compensacao;
      EXPECT_EQ(Coluna(q, "NUMERO_TITULO"), QStringList({"RC-103101", "RC-103102"}));  // the settled one is not open
      dialogs.Answer(mrOk, "Não há Títulos selecionados!");
      Clica(c.btnAdiciona);
      // a tick survives a new order of the grid: the choice is taken by key
      ASSERT_TRUE(q->Locate("NUMERO_TITULO", "RC-103101"));
      q->Edit();
      q->FieldByName("SELECIONADO")->SetAsString("1");
      q->Post();
      c.view_Titulo->OnTitleClick(c.view_Titulo->ColumnByFieldName("VALOR_ABERTO"));
      Clica(c.b_InverterSelecao);
      Grab(&c, "nota_entrada_titulos_compensacao");
      titulo(grava);
      Clica(c.btnAdiciona);
    });
  };
  const auto adiantamentos = [this, compensacao](bool liquidadoEAberto, bool grava) {
    dialogs.Answer(IDOK, "Adiantamento gerado a partir da Ordem de Compra 2026/103004 incluído automaticamente.");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento", [this, liquidadoEAberto, grava, compensacao](TForm &form) {
      auto &a = static_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento &>(form);
      TQuery *q = a.Q_Titulo_Adiantamento;
      // the order's own advance was taken and is no longer open; the contract's parcels are offered too
      EXPECT_EQ(Coluna(q, "NUMERO_TITULO"), QStringList({"AD-103032", "AD-103033", "CT-103001/1", "CT-103001/2", "CT-103001/0"}));
      EXPECT_FALSE(a.DBGrid1->ColumnByFieldName("OC")->Visible());
      Grab(&a, "nota_entrada_titulo_adiantamento");
      dialogs.Answer(mrOk, "ATENÇÃO: É necessário selecionar o(s) Titulo(s) !");
      Clica(a.b_Adiciona);
      for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName("NUMERO_TITULO")->AsString() == "AD-103032" ||
            (liquidadoEAberto && q->FieldByName("NUMERO_TITULO")->AsString() == "AD-103033"))
          a.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
      if (liquidadoEAberto) {
        dialogs.Answer(mrOk, "Efetue a liquidação deste título (AD-103033)");
        Clica(a.b_Adiciona);
        EXPECT_EQ(Coluna(q, "NUMERO_TITULO").size(), 5);  // none attached
        a.DBGrid1->SelectedRows()->Clear();
        ASSERT_TRUE(q->Locate("NUMERO_TITULO", "AD-103032"));
        a.DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
      }
      Clica(a.b_Adiciona);
      EXPECT_EQ(Coluna(q, "NUMERO_TITULO"), QStringList({"AD-103033", "CT-103001/1", "CT-103001/2", "CT-103001/0"}));
      compensacao(grava);
      Clica(a.B_Sair);
    });
  };

  // first attempt: everything chosen, then the title's screen left without saving; made twice
  // in one session, the advance dialog shows its list as it is and no tick of the first time
  Financeiro(103004, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_TRUE(f.btnAddTitulo->Enabled());
    for (int vez = 0; vez < 2; ++vez) {
      SCOPED_TRACE(vez);
      adiantamentos(false, false);
      Clica(f.btnAddTitulo);
      EXPECT_TRUE(f.Q_Titulo_Pagar->IsEmpty());
    }
  });
  EXPECT_EQ(Titulos(103004), "");
  EXPECT_EQ(Committed("select count(*) from kovra_mat.vencimentos_nota where sequencial_nota_entrada = 103004"), "0");
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada_compensacao where sequencial_nota_entrada = 103004"), "0");

  // second attempt, saved: the unpaid advance refused on the way
  Financeiro(103004, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    adiantamentos(true, true);
    Clica(f.btnAddTitulo);
    EXPECT_EQ(Coluna(f.Q_Titulo_Pagar, "VALOR_TITULO"), QStringList({"30", "20", "50"}));
    EXPECT_EQ(Coluna(f.Q_Titulo_Compensacao, "NUMERO_TITULO"), QStringList({"RC-103102"}));
    Grab(&f, "nota_entrada_financeiro");
  });
  EXPECT_EQ(Titulos(103004), "AD-103031:30.00:A,AD-103032:20.00:A,93004/1:50.00:M");
  EXPECT_EQ(Committed("select string_agg(v.sequencial_titulo_pagar || ':' || v.valor_pago, ',' order by v.sequencial_titulo_pagar) "
                      "from kovra_mat.vencimentos_nota v where v.sequencial_nota_entrada = 103004"),
            "103031:30.00,103032:20.00");
  EXPECT_EQ(Committed("select c.sequencial_titulo_receber || ':' || t.numero_titulo from kovra_mat.nota_entrada_compensacao c "
                      "join kovra_fin.titulo_pagar t on t.sequencial_titulo_pagar = c.sequencial_titulo_pagar "
                      "where c.sequencial_nota_entrada = 103004"),
            "103102:93004/1");
  // a receivable already offset against the note is not offered again
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada_compensacao where sequencial_nota_entrada = 103004"), "1");

  // The keyed title deleted: both lists are read again (the offsetting one shows what another
  // clerk offset meanwhile); keyed anew without offsetting, the last add's choice is gone.
  Financeiro(103004, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    db.Exec("insert into kovra_mat.nota_entrada_compensacao (sequencial_nota_entrada, sequencial_titulo_receber) "
            "values (103004, 103101)");
    ASSERT_TRUE(f.Q_Titulo_Pagar->Locate("VALOR_TITULO", 50));
    dialogs.Answer(mrYes, "Deseja excluir registro?");
    Clica(f.btnDelTitulo);
    EXPECT_EQ(Coluna(f.Q_Titulo_Pagar, "VALOR_TITULO"), QStringList({"30", "20"}));
    EXPECT_EQ(Coluna(f.Q_Titulo_Compensacao, "NUMERO_TITULO"), QStringList({"RC-103101", "RC-103102"}));
    EXPECT_TRUE(f.btnDelTitulo->Enabled());
    EXPECT_EQ(Visto("select string_agg(to_char(numero), ',') from kovra.clausula_in where chave = 3"), "103102");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento", [this, titulo](TForm &form) {
      dialogs.Answer(mrNo, "Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?");
      titulo(true);
      Clica(static_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento &>(form).B_Sair);
    });
    Clica(f.btnAddTitulo);
    EXPECT_EQ(Coluna(f.Q_Titulo_Pagar, "VALOR_TITULO"), QStringList({"30", "20", "50"}));
    EXPECT_EQ(Visto("select count(*) from kovra.clausula_in where chave = 3"), "0");
  });
  EXPECT_EQ(Titulos(103004), "AD-103031:30.00:A,AD-103032:20.00:A,93004/1:50.00:M");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// An advance that already paid part of another title at its settlement is offered for what is
// left of it, and no longer once it is spent.
TEST_F(NotaEntradaTitulos, AnAdvanceSpentOnAnotherTitleIsOfferedForWhatIsLeft) {
  std::unique_ptr<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> a(CreateForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(nullptr));
  TQuery *q = a->Q_Titulo_Adiantamento;
  const auto aberto = [&]() -> QString {
    if (!a->Abre("10.310.000/0001-41", 1) || !q->Locate("NUMERO_TITULO", "AD-103032")) return "not offered";
    return q->FieldByName("VALOR_ABERTO")->DisplayText();
  };
  EXPECT_EQ(aberto(), "20,00");
  db.Exec("insert into kovra_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, "
          "sequencial_titulo_pagar, sequencial_titulo_adiantamento, codigo_fornecedor, valor_pago) "
          "values (103901, 103041, 103032, 103100, 15)");
  EXPECT_EQ(aberto(), "5,00");
  db.Exec("update kovra_fin.pagamento_tit_com_adiantamento set valor_pago = 20 where id_pagamento_tit_com_adiantamento = 103901");
  EXPECT_EQ(aberto(), "not offered");
}

// The carrier's parcels by its rule: the last takes what rounding left and the withheld taxes
// come off it; with approval "S" only the first is approved; without parcels one title of the
// rest falls due on the entry date. Deleting one removes them all.
TEST_F(NotaEntradaTitulos, ACarriersRuleSplitsTheRestIntoParcels) {
  db.Exec("insert into kovra_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) values (1, 13001) "
          "on conflict (codigo_empresa) do update set sequencial_especie_default = 13001");
  struct Caso {
    const char *nome;
    double total;
    QList<std::pair<double, int>> parcelas;  // share, days
    double retido;
    QString titulos;
    const char *complemento = "null";  // the company's text and the note's number of a complement
    const char *numeroComplemento = "null";
  };
  for (const Caso &c : {Caso{"30/70", 100.01, {{30, 0}, {70, 30}}, 0, "93005/1:30.00:M:A,93005/2:70.01:M"},
                        Caso{"nota complementar", 100.01, {{30, 0}, {70, 30}}, 0, "93005-7/1:30.00:M:A,93005-7/2:70.01:M",
                             "'-'", "7"},
                        Caso{"50/50 em centavos", 0.25, {{50, 0}, {50, 30}}, 0, "93005/1:0.12:M:A,93005/2:0.13:M"},
                        Caso{"três parcelas, imposto retido", 100.01, {{30, 0}, {30, 30}, {40, 60}}, 1,
                             "93005/1:30.00:M:A,93005/2:30.00:M,93005/3:39.01:M"},
                        Caso{"sem parcelas", 80, {}, 0, "93005/1:80.00:M"}}) {
    SCOPED_TRACE(c.nome);
    db.Exec("delete from kovra_ven.transp_parametros_parcelas where id_transp_parametros_regras = 103001");
    db.Exec("delete from kovra_mat.tributacao_entrada where sequencial_nota_entrada = 103005");
    int numero = 0;
    for (auto [percentual, dias] : c.parcelas) {
      ++numero;
      db.Exec(QString("insert into kovra_ven.transp_parametros_parcelas values (%1, 103001, %2, %3, %4)")
                  .arg(103000 + numero)
                  .arg(numero)
                  .arg(percentual)
                  .arg(dias));
    }
    if (c.retido > 0)
      db.Exec(QString("insert into kovra_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, "
                      "id_tipo_imposto, base_calculo, imposto_creditado, codigo_tipo_tributacao, aliquota, origem) "
                      "values (103005, 103005, 901, 100, %1, 1, 1, 'M')")
                  .arg(c.retido));
    db.Exec(QString("update kovra_mat.nota_entrada set valor_total = %1, total_produtos = %1, numero_complemento = %2 "
                    "where sequencial_nota_entrada = 103005; "
                    "update kovra_mat.parametro_materiais set complemento_titulo = %3 where codigo_empresa = 1")
                .arg(c.total)
                .arg(c.numeroComplemento, c.complemento));
    Financeiro(103005, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
      Clica(f.btnAddTitulo);
      ASSERT_FALSE(f.Q_Titulo_Pagar->IsEmpty());
      // a parcel opens for change in the payables screens
      bool aberto = false;
      dialogs.OnModal("F_Titulo_Pagar_Detalhe", [&aberto](TForm &form) {
        aberto = true;
        form.Close();
      });
      Clica(f.btnAltTitulo);
      EXPECT_TRUE(aberto);
    });
    EXPECT_EQ(Titulos(103005), c.titulos);
    EXPECT_EQ(Committed("select string_agg((data_vencimento - data_emissao)::text, ',' order by data_vencimento) "
                        "from kovra_fin.titulo_pagar where sequencial_nota_entrada = 103005"),
              c.parcelas.isEmpty() ? QString("0") : [&] {
                QStringList dias;
                for (auto p : c.parcelas) dias << QString::number(p.second);
                return dias.join(',');
              }());
    Financeiro(103005, [](TF_Nota_Entrada_Detalhe_Novo &f) { Clica(f.btnDelTitulo); });
    EXPECT_EQ(Titulos(103005), "");
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The database refuses a parcel of three (the second; the last, whose writes carry the add's
// COMMIT; or the last at the COMMIT itself, by a check deferred to it): the clerk is told its
// reason, and the add leaves nothing, not the first parcel, its approval or its cost rows. The
// next add, once the database takes them, writes all three.
TEST_F(NotaEntradaTitulos, AParcelTheDatabaseRefusesUndoesTheWholeAdd) {
  db.Exec("insert into kovra_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) values (1, 13001) "
          "on conflict (codigo_empresa) do update set sequencial_especie_default = 13001; "
          "delete from kovra_ven.transp_parametros_parcelas where id_transp_parametros_regras = 103001; "
          "insert into kovra_ven.transp_parametros_parcelas values (103001, 103001, 1, 30, 0), "
          "(103002, 103001, 2, 30, 30), (103003, 103001, 3, 40, 60)");
  const struct {
    const char *parcela, *gatilho;
  } casos[] = {
      {"93005/2", "create trigger recusa_parcela before insert on kovra_fin.titulo_pagar"},
      {"93005/3", "create trigger recusa_parcela before insert on kovra_fin.titulo_pagar"},
      {"93005/3", "create constraint trigger recusa_parcela after insert on kovra_fin.titulo_pagar "
                  "deferrable initially deferred"},
  };
  const QString custos = "select count(*) from kovra_fin.custo_titulo_pagar";
  const QString antes = Committed(custos);
  for (const auto &c : casos) {
    const std::string caso = std::string(c.parcela) + ", " + c.gatilho;
    db.Exec(QString("create or replace function public.recusa_parcela() returns trigger language plpgsql as $$ begin "
                    "  if new.numero_titulo = '%1' then raise exception 'ORA-20001: Parcela recusada pelo financeiro'; "
                    "  end if; return new; end $$; ")
                .arg(c.parcela) +
            c.gatilho + " for each row execute function public.recusa_parcela()");
    Financeiro(103005, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
      Clica(f.btnAddTitulo);
      EXPECT_TRUE(f.Q_Titulo_Pagar->IsEmpty()) << caso;
      EXPECT_FALSE(f.Q_Titulo_Pagar->Database()->InTransaction()) << caso;
    });
    ASSERT_EQ(falhas.size(), 1) << caso;
    EXPECT_TRUE(falhas[0].startsWith("ORA-20001: Parcela recusada pelo financeiro")) << falhas[0].toStdString() << caso;
    falhas.clear();
    EXPECT_EQ(Titulos(103005), "") << caso;
    EXPECT_EQ(Committed(custos), antes) << caso;
    db.Exec("drop trigger recusa_parcela on kovra_fin.titulo_pagar");
  }
  Financeiro(103005, [](TF_Nota_Entrada_Detalhe_Novo &f) { Clica(f.btnAddTitulo); });
  EXPECT_EQ(Titulos(103005), "93005/1:30.00:M:A,93005/2:30.00:M,93005/3:40.01:M");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The header's save, which the add runs first, refused at its COMMIT (a check deferred to it):
// the clerk is told its reason where the save stands, and the add writes no title.
TEST_F(NotaEntradaTitulos, AHeaderSaveRefusedAtItsCommitStopsTheAddBeforeAnyTitle) {
  db.Exec("insert into kovra_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) values (1, 13001) "
          "on conflict (codigo_empresa) do update set sequencial_especie_default = 13001; "
          "create or replace function public.recusa_nota() returns trigger language plpgsql as $$ begin "
          "  raise exception 'ORA-20003: Nota recusada pelo fiscal'; end $$");
  Financeiro(103005, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    // from the click on: the tab's opening saves the header too
    db.Exec("create constraint trigger recusa_nota after update on kovra_mat.nota_entrada deferrable initially deferred "
            "for each row when (new.sequencial_nota_entrada = 103005) execute function public.recusa_nota()");
    Clica(f.btnAddTitulo);
    EXPECT_TRUE(f.Q_Titulo_Pagar->IsEmpty());
    EXPECT_FALSE(f.Q_Titulo_Pagar->Database()->InTransaction());
  });
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("ORA-20003: Nota recusada pelo fiscal")) << falhas[0].toStdString();
  falhas.clear();
  EXPECT_EQ(Titulos(103005), "");
  db.Exec("drop trigger recusa_nota on kovra_mat.nota_entrada");
  Financeiro(103005, [](TF_Nota_Entrada_Detalhe_Novo &f) { Clica(f.btnAddTitulo); });
  EXPECT_EQ(Titulos(103005), "93005/1:30.00:M:A,93005/2:70.01:M");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The add reads the carrier's rule with its checks, before the header's save, only while the
// note's supplier stands as stored: a supplier the clerk changed on the header is the one the
// rule is read for, once the save stored it.
TEST_F(NotaEntradaTitulos, TheCarriersRuleIsThatOfTheSupplierTheHeadersSaveStores) {
  db.Exec("insert into kovra_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) values (1, 13001) "
          "on conflict (codigo_empresa) do update set sequencial_especie_default = 13001; "
          "update kovra_mat.nota_entrada set codigo_fornecedor = 130003 where sequencial_nota_entrada = 103005");
  Financeiro(103005, [](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.MainTable->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(103200);
    Clica(f.btnAddTitulo);
  });
  EXPECT_EQ(Committed("select codigo_fornecedor from kovra_mat.nota_entrada where sequencial_nota_entrada = 103005"),
            "103200");
  EXPECT_EQ(Titulos(103005), "93005/1:30.00:M:A,93005/2:70.01:M");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotaEntradaTitulos, RefusedAddsSayWhyAndWriteNothing) {
  struct Caso {
    double nota;
    const char *preparo, *mensagem;
  };
  for (const Caso &c : {
           Caso{103006, "", "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\r"
                            "Tipo Imposto: \r930-CSLL RETIDA"},
           Caso{103004, "update kovra_mat.nota_entrada set valor_total = 0 where sequencial_nota_entrada = 103004",
                "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"},
           Caso{103004,
                "update kovra_mat.nota_entrada set valor_total = 10 where sequencial_nota_entrada = 103004;"
                "insert into kovra_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) "
                "values (103004, 103041, 50)",
                "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"},
           Caso{103004,
                "update kovra_mat.nota_entrada set valor_total = 100 where sequencial_nota_entrada = 103004;"
                "delete from kovra_mat.vencimentos_nota where sequencial_nota_entrada = 103004;"
                "delete from kovra_fin.especie_titulo_usuario where usuario = 'FATURISTA'",
                "Espécie de Título não permitida para o usuário! Verifique!"}}) {
    SCOPED_TRACE(c.mensagem);
    if (*c.preparo) db.Exec(c.preparo);
    const QString antes = Titulos(c.nota);
    Financeiro(c.nota, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
      if (c.nota == 103004 && QString(c.mensagem).contains("Espécie")) {
        dialogs.Answer(IDOK, "incluído automaticamente");
        dialogs.OnModal("F_Nota_Entrada_Detalhe_Titulo_Adiantamento", [](TForm &form) { form.Close(); });
      }
      dialogs.Answer(mrOk, c.mensagem);
      Clica(f.btnAddTitulo);
    });
    EXPECT_EQ(Titulos(c.nota), antes);
    EXPECT_EQ(Committed(QString("select count(*) from kovra_fin.titulo_pagar where sequencial_nota_entrada = %1 "
                                "and origem = 'A'").arg(c.nota)),
              "0");
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The contract-expense note takes one free parcel of its supplier's contract.
TEST_F(NotaEntradaTitulos, TheContractsFreeParcelIsLinkedToTheNote) {
  Financeiro(103007, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_TRUE(f.grpContratoDespesa->Visible());
    TField *contrato = f.MainTable->FieldByName("ID_CONTRATO");
    if (f.MainTable->State() == dsBrowse) f.MainTable->Edit();
    // a parcel needs its contract
    dialogs.Answer(mrOk, "É necessário informar o contrato antes de pesquisar a parcela!");
    Clica(f.btnParcela);
    f.MainTable->FieldByName("NUMERO_TITULO")->SetAsString("CT-103001/2");
    dialogs.Answer(mrOk, "É necessário informar o contrato!");
    Application->Invoke(f.DBEdit_Parcela, [&f] { f.edtParcelaExit(f.DBEdit_Parcela); });
    EXPECT_TRUE(f.MainTable->FieldByName("NUMERO_TITULO")->IsNull());
    contrato->SetAsFloat(103001);
    f.edtContratoExit(f.DBEdit_Contrato);
    EXPECT_EQ(f.MainTable->FieldByName("DESCRICAO_CONTRATO")->AsString(), "Manutenção das câmaras frias");
    // the paid parcel is not free
    f.MainTable->FieldByName("NUMERO_TITULO")->SetAsString("CT-103001/0");
    f.edtParcelaExit(f.DBEdit_Parcela);
    EXPECT_TRUE(f.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR")->IsNull());
    f.MainTable->FieldByName("NUMERO_TITULO")->SetAsString("CT-103001/2");
    f.edtParcelaExit(f.DBEdit_Parcela);
    EXPECT_EQ(f.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat(), 103042);
    EXPECT_EQ(f.MainTable->FieldByName("VALOR_TITULO")->AsFloat(), 50);
    EXPECT_EQ(f.txtValor->Caption(), "50,00");
    // a parcel due before the entry is refused
    f.MainTable->FieldByName("VENCIMENTO_PARCELA")->SetAsDateTime(QDateTime(CurrentDate().addDays(-5), QTime()));
    dialogs.Answer(mrOk, "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela");
    Application->Invoke(f.DBDateEdit_Vencimento, [&f] { f.edtDataVencimentoExit(f.DBDateEdit_Vencimento); });
    // a contract whose parcels are all taken: its description is cleared
    db.Exec("update kovra_mat.nota_entrada set sequencial_titulo_pagar = 103041 where sequencial_nota_entrada = 103006");
    db.Exec("update kovra_fin.titulo_pagar set data_baixa = current_date where sequencial_titulo_pagar = 103042");
    f.edtContratoExit(f.DBEdit_Contrato);
    EXPECT_TRUE(f.MainTable->FieldByName("DESCRICAO_CONTRATO")->IsNull());
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A row the title list takes is one of the note's own titles, written at once: the header's
// number, value, entry date and the category's species, the commitment of the delivered order's
// request; a company the clerk may not use is stored as none.
TEST_F(NotaEntradaTitulos, ARowOfTheTitleListIsWrittenAsOneOfTheNotesOwnTitles) {
  db.Exec("update kovra_mat.ordem_compra set codigo_empenho = '130002' where numero_ordem_compra = 103004");
  db.Exec("update kovra_mat.nota_entrada set numero_complemento = 93009 where sequencial_nota_entrada = 103004");
  Financeiro(103004, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    TQuery *t = f.Q_Titulo_Pagar;
    t->Append();
    t->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(CurrentDate().addDays(30), QTime()));
    t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetValue(t->FieldByName("DATA_VENCIMENTO")->Value());
    t->Post();
    EXPECT_EQ(Committed("select numero_titulo || ':' || numero_titulo_banco || ':' || valor || ':' || origem || ':' || "
                        "valor_pago || ':' || codigo_empresa || ':' || codigo_empenho || ':' || sequencial_especie_titulo || "
                        "':' || codigo_indice || ':' || (data_emissao = current_date - 1) || ':' || multa "
                        "from kovra_fin.titulo_pagar where sequencial_nota_entrada = 103004"),
              "93004 a 93009:93004:100.00:M:0.00:1:130002:13001:1:true:0.00");
    db.Exec("insert into kovra.empresa_usuario_negada (codigo_empresa, usuario) values (1, 'FATURISTA')");
    t->Append();
    t->Post();
    EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar where sequencial_nota_entrada = 103004 "
                        "and codigo_empresa is null"),
              "1");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// "Protocolo" prints a protocol per title the note pays, advances left out; the payee's bank
// region shows only for a payee with a bank.
TEST_F(NotaEntradaTitulos, TheProtocolListsTheTitlesTheNotePaysButTheAdvances) {
  db.Exec("update kovra_mat.fornecedor set codigo_banco = 1, codigo_agencia = '3344', digito_agencia = '5', "
          "conta_corrente = '120988', digito_conta = 'X' where codigo_fornecedor = 103200");
  db.Exec("update kovra_fin.titulo_pagar set sequencial_nota_entrada = 103004 where sequencial_titulo_pagar = 103031");
  // "Protocolo" serves closed notes only
  db.Exec("update kovra_mat.nota_entrada set situacao = 'F' where sequencial_nota_entrada = 103004");
  Financeiro(103004, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_TRUE(f.btnProtocolo->Enabled());
    ASSERT_EQ(Coluna(f.Q_Titulo_Pagar, "NUMERO_TITULO"), QStringList({"AD-103031"}));
    dialogs.Answer(mrOk, "Não existe Protocolo a ser impresso!");
    Clica(f.btnProtocolo);
  });
  // a company of country 5860 prints the note's number in its own format
  Financeiro(103005, [this](TF_Nota_Entrada_Detalhe_Novo &f) { Clica(f.btnAddTitulo); });
  db.Exec("update kovra_mat.nota_entrada set situacao = 'F' where sequencial_nota_entrada = 103005");
  Financeiro(103005, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    ASSERT_TRUE(f.btnProtocolo->Enabled());
    for (const auto &[pais, nome] : {std::pair{1058, QString("nota_entrada_protocolo")}, {5860, "nota_entrada_protocolo_5860"}}) {
      SCOPED_TRACE(pais);
      db.Exec(QString("update kovra.config_kovra set codigo_pais_empresa = %1").arg(pais));
      browser->Q_ConfigKovra->Close();
      browser->Q_ConfigKovra->Open();
      QStringList titulos, bancos;
      dialogs.OnModal("F_Preview", [&, nome = nome](TForm &form) {
        for (f.Q_Protocolo->First(); !f.Q_Protocolo->Eof(); f.Q_Protocolo->Next()) {
          titulos << f.Q_Protocolo->FieldByName("TITULO")->AsString() + ":" +
                         f.Q_Protocolo->FieldByName("VALOR_TITULO")->AsString();
          bancos << f.Q_Protocolo->FieldByName("BANCO_FAV")->AsString();
        }
        const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
        f.ppProtocolo->WritePdf(pasta + "/" + nome + ".pdf");
        QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pasta + "/" + nome + ".pdf", pasta + "/" + nome});
        // the printed page, its dates, times and keys aside
        QProcess texto;
        texto.start("pdftotext", {"-layout", pasta + "/" + nome + ".pdf", "-"});
        texto.waitForFinished();
        QString pagina = QString::fromUtf8(texto.readAllStandardOutput());
        pagina.replace(QRegularExpression("\\d{2}/\\d{2}/\\d{4}"), "dd/mm/aaaa")
            .replace(QRegularExpression("\\d{2}:\\d{2}(:\\d{2})?"), "hh:mm");
        // the title's key is the sequence's
        pagina.replace(QRegularExpression("(Chave: +)\\d+"), "\\1n");
        ExpectGolden(pagina.toUtf8(), nome + "_pdf.txt");
        form.Close();
      });
      Clica(f.btnProtocolo);
      EXPECT_EQ(titulos, QStringList({"93005/1:30", "93005/2:70,01"}));
      EXPECT_EQ(bancos, QStringList({"1 - BANCO DO BRASIL S.A.", "1 - BANCO DO BRASIL S.A."}));
      EXPECT_FALSE(f.Q_Protocolo->Active());
    }
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotaEntradaTitulos, ANoteWithAnOccurrenceReportKeepsItsDatesAndTheReturnRuleFollowsTheEntryDate) {
  db.Exec("update kovra_mat.categoria_nota_entrada set imprime_nota_devolucao = 1 where categoria = 103001");
  db.Exec("insert into kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, operacao, data) "
          "values (103004, 103004, 'I', current_date)");
  db.Exec("update kovra.config_kovra set inicio_nova_dev_financeira = current_date - 10");
  Financeiro(103004, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.FsolicitarBoletimOcorrencia = 1;
    dialogs.Answer(mrOk, "Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado");
    f.dbDataEmissaoEnter(f.dbDataEmissao);
    EXPECT_TRUE(f.dbDataEmissao->ReadOnly());
    f.DBDateEdit1Exit(f.DBDateEdit1);
    EXPECT_TRUE(f.grpRegraFinanceira->Visible());
    db.Exec("update kovra.config_kovra set inicio_nova_dev_financeira = current_date + 10");
    f.DBDateEdit1Exit(f.DBDateEdit1);
    EXPECT_FALSE(f.grpRegraFinanceira->Visible());
    // closing the entry date's calendar counts as leaving the date
    db.Exec("update kovra.config_kovra set inicio_nova_dev_financeira = current_date - 10");
    f.DBDateEdit1Calendario->CloseUp();
    EXPECT_TRUE(f.grpRegraFinanceira->Visible());
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}
