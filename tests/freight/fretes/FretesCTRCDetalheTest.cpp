// The road freight bill editor and its note form, on the demo's load list 161100 of
// company 1 (CT-e in its test environment, the common numbering pool with company 3).
#include "C_PesquisaGlobal2.h"
#include "TeclasDoEscriturario.h"
#include "TelaFixture.h"
#include "U_Frete_CTRC_Nota.h"
#include "U_Fretes_CTRC.h"
#include "U_Fretes_CTRC_Detalhe.h"

#include <DBGrids.h>

#include <functional>

namespace {

// Drives the freight bill list, its editor and the note form as a clerk would, and checks the
// dataset's fields while a form is open and the committed rows after it closes. Lista opens the
// list, Editor presses one of its buttons, and the callback works in the editor until it clicks
// B_Grava or B_Sair. Answers to message boxes are given to dialogs before the action that brings
// them up.
class FretesCTRCDetalheTest : public TelaFixture {
protected:
  void TearDown() override {
    // The list goes before the base fixture takes down what it was built on.
    delete F_Fretes_CTRC;
    TelaFixture::TearDown();
  }
  TF_Fretes_CTRC &Lista() {
    auto *l = CreateForm<TF_Fretes_CTRC>(Application);
    l->Show();
    // Printed and cancelled bills are shown as well, so that Locate finds a demo bill in either
    // state. Filtra then runs the query with both boxes set.
    l->cbImpressos->SetChecked(true);
    l->cbCancelados->SetChecked(true);
    l->Filtra();
    return *l;
  }
  // The editor opened by the list's button, worked on by the callback while it is shown.
  void Editor(TSpeedButton *botao, const std::function<void(TF_Fretes_CTRC_Detalhe &, TDataSet &)> &trabalho) {
    // Registered before the click, because a modal form returns control only once it is closed:
    // the callback has to be waiting already. It must close the editor itself. The cast relies on
    // the form's name matching its class.
    dialogs.OnModal("F_Fretes_CTRC_Detalhe", [trabalho](TForm &f) {
      auto &d = static_cast<TF_Fretes_CTRC_Detalhe &>(f);
      trabalho(d, *d.MainTable);
    });
    Clica(botao);
  }
  // What a clerk types for a whole bill: parties, cities, nature, vehicle, tax situation.
  static void Preenche(TF_Fretes_CTRC_Detalhe &d, TDataSet &q) {
    // Values go straight to the dataset, not through the controls, so the matching exits are
    // called by hand after them. Both parties come before the nature, whose exit works out the
    // CFOP from the two states.
    auto poe = [&](const char *campo, const QVariant &valor) { q.FieldByName(campo)->SetAsVariant(valor); };
    poe("ID_ENTIDADE_REMETENTE", 71001);  // SP
    d.RemetenteExit();
    poe("ID_ENTIDADE_DESTINATARIO", 2);  // GO
    d.DestinatarioExit();
    poe("ID_CIDADE_COLETA", 22001);
    d.CidadeExit(d.DBEditColeta, d.l_coleta, d.l_uf_coleta);
    poe("ID_CIDADE_ENTREGA", 22003);
    d.CidadeExit(d.DBEditEntrega, d.l_entrega, d.l_uf_entrega);
    poe("ID_NATUREZA_CARGA", 161001);
    d.NaturezaExit();
    poe("CODIGO_VEICULO", 161001);
    d.VeiculoExit();
    poe("SITUACAO_TRIBUTACAO_ICMS", "000");
    poe("TOTAL_FATURA", 12480);
  }
  // Restricted to company 1: a bill of company 3 with the same number, from the common pool, is
  // not counted.
  QString Bill(const QString &colunas, int numero) {
    return Committed(QString("select %1 from kovra_pec.frete_ctrc where codigo_empresa = 1 and numero_ctrc = %2")
                         .arg(colunas)
                         .arg(numero));
  }
};

TEST_F(FretesCTRCDetalheTest, ANewBillIsFilledByItsExitsAndTakesThePoolsNumberAgainWhenSaved) {
  TF_Fretes_CTRC &l = Lista();
  double proposto = 0;
  Editor(l.B_Novo, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &q) {
    // Kept outside the callback, together with the number the editor opened with, to compare the
    // field with it.
    proposto = d.NumeroProposto;
    EXPECT_EQ(proposto, 161005);
    EXPECT_EQ(q.FieldByName("NUMERO_CTRC")->AsFloat(), proposto);
    EXPECT_EQ(q.FieldByName("SERIE")->AsString(), "U");  // test environment, no freight category
    EXPECT_EQ(q.FieldByName("TIPO_PRECO")->AsInteger(), 3);
    EXPECT_EQ(q.FieldByName("QUEMPAGA")->AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("DATA_EMISSAO")->AsDateTime().date(), CurrentDate());
    Preenche(d, q);
    EXPECT_EQ(d.l_uf_remetente->Caption(), "SP");
    EXPECT_EQ(q.FieldByName("UF_DESTINATARIO")->AsString(), "GO");
    EXPECT_EQ(q.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat(), 6353);  // SP to GO
    EXPECT_EQ(q.FieldByName("MARCA_VEICULO")->AsString(), "VOLVO");
    EXPECT_EQ(q.FieldByName("PLACA")->AsString(), "FRT1C61");
    EXPECT_FALSE(d.DBEditPlaca->Enabled());
    EXPECT_TRUE(d.DBEditCidadePlaca->Enabled());
    // the tallow price on the bill's first exit: its toll is not copied yet
    d.PrecoEnter();
    q.FieldByName("ID_PRECO_FRETE")->SetAsFloat(161003);
    q.FieldByName("PESO_FRETE")->SetAsFloat(800);
    d.PrecoExit();
    EXPECT_EQ(d.l_valor_tonelada->Caption(), "92,40");
    EXPECT_EQ(q.FieldByName("VALOR_PEDAGIO")->AsFloat(), 0);
    // 800 kg at 92,40 a tonne: 0.8 x 92.40 = 73.92.
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_SUBTOTAL")->AsFloat(), 73.92);
    q.FieldByName("OBSERVACAO")->SetAsString("carga fria");
    Grab(&d, "fretes_ctrc_detalhe_ctrc");
    d.PageControl1->SetActivePage(d.TabSheet2);
    Grab(&d, "fretes_ctrc_detalhe_adicionais");
    d.PageControl1->SetActivePage(d.TabSheet3);
    Grab(&d, "fretes_ctrc_detalhe_notas");
    // another session saves a bill of the pool with the number proposed here
    db.Exec("insert into kovra_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc) values (161960, 3, 161005)");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Bill("count(*)", 161005), "0");
  // One text for the whole row: subtotal, base and total are all 73.92, the observation is stored
  // in capitals, and the return date equals the issue date.
  EXPECT_EQ(Bill("serie || ' ' || situacao || ' ' || tipo_frete || ' ' || valor_subtotal || ' ' || base_calculo || ' ' || "
                 "valor_total || ' ' || codigo_natureza_operacao || ' ' || observacao || ' ' || (data_retorno = data_emissao)",
                 161006),
            "U P P 73.92 73.92 73.92 6353 CARGA FRIA true");
  // listed, with the list's joins
  ASSERT_TRUE(l.Q_Fretes->Locate("NUMERO_CTRC", 161006));
  EXPECT_EQ(l.Q_Fretes->FieldByName("NOME_DESTINATARIO")->AsString().isEmpty(), false);
}

// The composition typed field by field as the clerk types it (each field focused, typed over
// and left with Tab): the price's exit moves on to "Valor do Frete", whose entry works out the
// value; "Alíquota"'s exit the ICMS; entering "Total Prestação" the total.
TEST_F(FretesCTRCDetalheTest, FreightValueTotalAndIcms) {
  // Worked through: 1.5 t x 8.75 = 13.125, which goes to the even cent 13.12; 12% of that is
  // 1.5744, left unrounded. In the second case 12 t x 85 = 1020 and the ICMS is 122.4. With
  // icms_pago_tomador at 1 the ICMS is added to the total, 1142.4; with 0 it is not, so 40 with an
  // ICMS of 4.8 stays 40.
  struct Caso {
    const char *nome;
    int tomador;  // ICMS_PAGO_TOMADOR
    const char *preco, *peso, *digitado, *aliquota, *icmsAntes;
    double subtotal, base, icms, total;
  } casos[] = {
      {"1 500 kg at 8,75: 13,125 then the even cent", 0, "161002", "1500", "0", "12", "0", 13.12, 13.12, 1.5744, 13.12},
      {"12 000 kg at 85,00", 1, "161001", "12000", "0", "12", "0", 1020, 1020, 122.4, 1142.4},
      {"no weight keeps what was typed", 0, "161001", "0", "55,5", "0", "0", 55.5, 55.5, 0, 55.5},
      {"price code 0 keeps what was typed", 0, "0", "12000", "40", "12", "0", 40, 40, 4.8, 40},
      {"a base shown 0,00 keeps the ICMS", 1, "0", "0", "0", "12", "7", 0, 0, 7, 7},
  };
  TF_Fretes_CTRC &l = Lista();
  for (const Caso &c : casos) {
    db.Exec(QString("update kovra_ven.parametros set icms_pago_tomador = %1 where codigo_empresa = 1").arg(c.tomador));
    // The list is already open, so the changed parameter is read again before the editor uses it.
    l.AbreParametros();
    ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", 161001));
    Editor(l.B_Altera, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &q) {
      d.PageControl1->SetActivePage(d.TabSheet1);
      Tecla(d.DBEditPedagio, "0");
      // Typed before the rate, whose exit works the ICMS out again. Only the last case, with a
      // base of zero, keeps this 7, which then also makes up the total.
      Tecla(d.DBEditIcms, c.icmsAntes);
      Tecla(d.DBEditPeso, c.peso);
      // Typed before the price: leaving the price enters this field and calculates over it. Where
      // the weight or the price code is 0, the typed value has to survive that.
      Tecla(d.DBEditSubtotal, c.digitado);
      Tecla(d.DBEditPreco, c.preco);
      Tecla(d.DBEditAliquota, c.aliquota);
      // Nothing is typed here; receiving the focus is what works out the total.
      d.DBEditTotal->Widget()->setFocus(Qt::MouseFocusReason);
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_SUBTOTAL")->AsFloat(), c.subtotal) << c.nome;
      EXPECT_DOUBLE_EQ(q.FieldByName("BASE_CALCULO")->AsFloat(), c.base) << c.nome;
      // 13.12 x 0.12 has no exact binary form, so a small tolerance is allowed.
      EXPECT_NEAR(q.FieldByName("VALOR_ICMS")->AsFloat(), c.icms, 1e-9) << c.nome;
      EXPECT_NEAR(q.FieldByName("VALOR_TOTAL")->AsFloat(), c.total, 1e-9) << c.nome;
      // No discards the changes, so each case starts from the same stored bill.
      dialogs.Answer(mrNo, "Dados alterados");
      Clica(d.B_Sair);
    });
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FretesCTRCDetalheTest, ChangingThePriceReplacesTheTollAndKeepingItKeepsATypedOne) {
  TF_Fretes_CTRC &l = Lista();
  ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", 161001));
  Editor(l.B_Altera, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &q) {
    EXPECT_EQ(d.l_preco->Caption(), "RIO VERDE X GOIANIA");  // replayed at opening
    // A toll that differs from the one of the price, so that a copy would show.
    q.FieldByName("VALOR_PEDAGIO")->SetAsFloat(9.9);
    d.PrecoEnter();
    d.PrecoExit();  // same code: the typed toll stays
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_PEDAGIO")->AsFloat(), 9.9);
    d.PrecoEnter();
    q.FieldByName("ID_PRECO_FRETE")->SetAsFloat(161003);
    d.PrecoExit();
    // A different code brings the toll of the new price, 48.3, over the typed 9.9. On a new bill
    // the first price does not do so, as the first test shows.
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_PEDAGIO")->AsFloat(), 48.3);
    EXPECT_EQ(q.FieldByName("TIPO_PRECO")->AsInteger(), 3);
    d.PrecoEnter();
    q.FieldByName("ID_PRECO_FRETE")->SetAsFloat(999);
    dialogs.Answer(mrOk, "Código preço frete inválido");
    Application->Invoke(d.DBEditNatureza, [&] { d.PrecoExit(); });
    // The unknown code does not stay in the field after the message.
    EXPECT_TRUE(q.FieldByName("ID_PRECO_FRETE")->IsNull());
    dialogs.Answer(mrNo, "Dados alterados");
    Clica(d.B_Sair);
  });
  // Answering No wrote nothing: neither 9.9 nor 48.3 reached the table.
  EXPECT_EQ(Committed("select valor_pedagio from kovra_pec.frete_ctrc where id_frete_ctrc = 161001"), "0.00");
}

TEST_F(FretesCTRCDetalheTest, TheCfopFollowsTheStatesOfAnyCompanyAndNeedsBoth) {
  // The only SP to SP row this test adds belongs to company 3, while the bill is of company 1.
  // Finding 5353 shows that the look-up does not filter by company.
  db.Exec("insert into kovra_ven.natureza_operacao_frete values (161905, 3, 'SP', 'SP', 5353)");
  TF_Fretes_CTRC &l = Lista();
  ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", 161002));  // sender SP, recipient SP, CFOP 6353
  Editor(l.B_Altera, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &q) {
    q.FieldByName("ID_NATUREZA_CARGA")->SetAsFloat(161002);
    d.NaturezaExit();
    EXPECT_EQ(q.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsFloat(), 5353);  // company 3's row
    q.FieldByName("UF_DESTINATARIO")->SetAsString("");
    q.FieldByName("ID_NATUREZA_CARGA")->SetAsFloat(161003);
    dialogs.Answer(mrOk, "U.F. do Destinatário inexistente ou não Informado!");
    Application->Invoke(d.DBEditNatureza, [&] { d.NaturezaExit(); });
    // The recipient's state is still empty, yet the message is about the nature: that check comes
    // first.
    q.FieldByName("ID_NATUREZA_CARGA")->Clear();
    dialogs.Answer(mrOk, "A Natureza da Carga é de preenchimento Obrigatório!");
    Application->Invoke(d.DBEditNatureza, [&] { d.NaturezaExit(); });
    dialogs.Answer(mrNo, "Dados alterados");
    Clica(d.B_Sair);
  });
}

TEST_F(FretesCTRCDetalheTest, TheSaveRulesRefuseWithTheirMessagesAndWriteNothing) {
  // Each case spoils one field of a bill that would otherwise save, so the message can come only
  // from the rule for that field. "020" exists but needs the reduction rate as well, while "999"
  // is not a known code.
  struct Caso {
    const char *campo;
    QVariant valor;
    const char *mensagem;
  } casos[] = {
      {"NUMERO_CTRC", QVariant(), "É necessário Informar o número CTRC!"},
      {"ID_CIDADE_COLETA", QVariant(), "É necessário Informar o Local de Coleta!"},
      {"TOTAL_FATURA", QVariant(), "É necessário Informar o Valor da Fatura!"},
      {"SITUACAO_TRIBUTACAO_ICMS", QVariant(), "É necessário Informar a Situação Tributária do ICMS!"},
      {"SITUACAO_TRIBUTACAO_ICMS", "020", "É necessário informar o campo Alíquota de Redução!"},
      {"SITUACAO_TRIBUTACAO_ICMS", "999", "Situação Tributária ICMS inexistente !"},
      {"CODIGO_VEICULO", QVariant(), "É necessário Informar o campo Código Veículo!"},
      {"CODIGO_NATUREZA_OPERACAO", 1353, "Natureza de Operação inexistente !"},
      {"CODIGO_VEICULO", 161002, "É necessário cadastrar Registro Nacional de Transportadores(RNTRC)"},
      {"ID_VIAGEM_TRANSPORTADORA", 161001, "Esta viagem não possui a mesma placa e motorista"},
  };
  TF_Fretes_CTRC &l = Lista();
  const QString fretes = Committed("select count(*) from kovra_pec.frete_ctrc");
  for (const Caso &c : casos) {
    Editor(l.B_Novo, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &q) {
      Preenche(d, q);
      // Set after Preenche and without calling an exit. The exit of the nature would otherwise put
      // its own CFOP over 1353.
      q.FieldByName(c.campo)->SetAsVariant(c.valor);
      // The trip rule is a question and is declined with No; the others only inform and have OK.
      dialogs.Answer(QString(c.mensagem).startsWith("Esta viagem") ? mrNo : mrOk, c.mensagem);
      Clica(d.B_Grava);
      EXPECT_EQ(q.State(), dsInsert) << c.mensagem;  // still being edited, as typed
      dialogs.Answer(mrNo, "Dados alterados");
      Clica(d.B_Sair);
    });
  }
  // Compared with the count taken before the cases, so rows of the demo data do not matter.
  EXPECT_EQ(Committed("select count(*) from kovra_pec.frete_ctrc"), fretes);
  // the trip of another plate and driver saves on Yes
  Editor(l.B_Novo, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &q) {
    Preenche(d, q);
    q.FieldByName("ID_VIAGEM_TRANSPORTADORA")->SetAsFloat(161001);
    dialogs.Answer(mrYes, "Esta viagem não possui a mesma placa e motorista");
    Clica(d.B_Grava);
  });
  // Still the number proposed at the start: the refused saves used none up.
  EXPECT_EQ(Committed("select count(*) from kovra_pec.frete_ctrc where numero_ctrc = 161005"), "1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FretesCTRCDetalheTest, TheRecord70QuestionIsAskedWhenTheTransportedNoteIsIncomplete) {
  // The question depends on two settings: a category marked for record 70, and that category as
  // the company's outgoing freight category. Both are written before the list opens, so
  // AbreParametros need not be called again.
  db.Exec("update kovra_ven.categoria_pedido set registro_70 = 1 where sequencial_categoria_pedido = 90001");
  db.Exec("update kovra_ven.parametros set categoria_frete_saida = 90001 where codigo_empresa = 1");
  TF_Fretes_CTRC &l = Lista();
  ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", 161001));
  Editor(l.B_Altera, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &q) {
    q.FieldByName("OBSERVACAO")->SetAsString("revisto");
    // No stops the save and leaves the bill in edit with the text as typed. The second click asks
    // again, and Yes saves it.
    dialogs.Answer(mrNo, "arquivo 70 do Sintegra");
    Clica(d.B_Grava);
    EXPECT_EQ(q.State(), dsEdit);
    dialogs.Answer(mrYes, "arquivo 70 do Sintegra");
    Clica(d.B_Grava);
  });
  // Saving a change also marks the row as altered and notes the user.
  EXPECT_EQ(Committed("select observacao || ' ' || alterado || ' ' || usuario_alteracao from kovra_pec.frete_ctrc "
                      "where id_frete_ctrc = 161001"),
            "REVISTO 1 FATURISTA");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(FretesCTRCDetalheTest, TheStandardObservationFitsUpTo92Characters) {
  TF_Fretes_CTRC &l = Lista();
  ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", 161001));
  Editor(l.B_Altera, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &q) {
    // One character too many: the message appears and the text stays as it was. With 92 the line
    // break and the 32 characters of the standard text follow, 125 in all.
    q.FieldByName("OBSERVACAO")->SetAsString(QString(93, 'X'));
    dialogs.Answer(mrOk, "Não há espaço suficiente para colar a Observação padrão!!!");
    Clica(d.b_observacao);
    EXPECT_EQ(q.FieldByName("OBSERVACAO")->AsString(), QString(93, 'X'));
    q.FieldByName("OBSERVACAO")->SetAsString(QString(92, 'X'));
    Clica(d.b_observacao);
    EXPECT_EQ(q.FieldByName("OBSERVACAO")->AsString(), QString(92, 'X') + "\nCARGA REFRIGERADA - NAO EMPILHAR");
    dialogs.Answer(mrNo, "Dados alterados");
    Clica(d.B_Sair);
  });
}

TEST_F(FretesCTRCDetalheTest, AReleasedBillOpensWithItsDataPagesDisabled) {
  TF_Fretes_CTRC &l = Lista();
  ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", 161004));
  Editor(l.B_Altera, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &) {
    EXPECT_FALSE(d.TabSheet1->Enabled());
    EXPECT_FALSE(d.TabSheet2->Enabled());
    EXPECT_FALSE(d.GB_Mercadoria->Enabled());
    EXPECT_FALSE(d.b_nota_adiciona->Enabled());
    // The notes of a released bill can still be looked through, though none can be added.
    EXPECT_TRUE(d.DBGridNotas->Enabled());
    EXPECT_EQ(d.l_nome_remetente->Caption().isEmpty(), false);
    Grab(&d, "fretes_ctrc_detalhe_liberado");
    // No answer is prepared, because opening the bill changes nothing and leaving asks nothing.
    Clica(d.B_Sair);
  });
}

TEST_F(FretesCTRCDetalheTest, TheEntityLookupOffersTheUsersEntityTypesAndAPickRunsTheExit) {
  TF_Fretes_CTRC &l = Lista();
  Editor(l.B_Novo, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &q) {
    // Registered from inside the editor's callback, since the look-up opens on top of the editor.
    // Capturing by reference holds because the handler runs during the click on b_remetente, while
    // the locals still exist.
    dialogs.OnModal("F_PesquisaGlobal2", [&](TForm &f) {
      auto &p = static_cast<TF_PesquisaGlobal2 &>(f);
      // the entities related by the type set up for FATURISTA, each once; entity 4 has no such relation
      const QStringList oferecidas = Coluna(p.Query, "Entidade");
      EXPECT_EQ(oferecidas.count("71001"), 1);
      EXPECT_FALSE(oferecidas.contains("4"));
      ASSERT_TRUE(p.Query->Locate("Entidade", 71001));
      p.B_OK->Click();
    });
    Clica(d.b_remetente);
    EXPECT_EQ(q.FieldByName("ID_ENTIDADE_REMETENTE")->AsFloat(), 71001);
    // The name is there without a call to RemetenteExit: the pick ran it.
    EXPECT_EQ(d.l_nome_remetente->Caption(), "EMPORIO PAULISTA LTDA");
    dialogs.Answer(mrNo, "Dados alterados");
    Clica(d.B_Sair);
  });
}

// ---- transported notes --------------------------------------------------------

TEST_F(FretesCTRCDetalheTest, NotesOfOneSpeciesPerBillThroughTheNoteForm) {
  db.Exec("insert into kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, "
          "situacao, forma_emissao) values (161901, 1, '55', 1, 1161, '52260311222333000181550010000011611000011610', 'A', 1)");
  // Ties the own exit note to the electronic note just inserted. Through this link the note form
  // gets from a number to the access key.
  db.Exec("update kovra_mat.nota_saida set id_nota_fiscal = 161901 where sequencial_nota_saida = 161101");
  TF_Fretes_CTRC &l = Lista();
  ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", 161001));  // carries one NF-e
  Editor(l.B_Altera, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &) {
    // a paper note beside the NF-e: refused, naming the species there
    dialogs.OnModal("F_Frete_CTRC_Nota", [&](TForm &f) {
      auto &n = static_cast<TF_Frete_CTRC_Nota &>(f);
      TDataSet *q = n.MainTable;
      EXPECT_EQ(q->FieldByName("MODELO_NF")->AsString(), "55");
      EXPECT_TRUE(n.panelNFe->Visible());
      EXPECT_TRUE(n.panelPropria->Visible());
      EXPECT_EQ(n.Height(), 200);
      // Filler in two fields, only there to show that changing the species empties them.
      q->FieldByName("CHAVE_ACESSO_NFE")->SetAsString("X");
      q->FieldByName("NUMERO_DOCUMENTO")->SetAsFloat(77);
      n.cxRadioEspecie->ButtonClicked(1);  // "NF Modelo 1A": every note field emptied
      EXPECT_TRUE(q->FieldByName("CHAVE_ACESSO_NFE")->IsNull());
      EXPECT_TRUE(q->FieldByName("NUMERO_DOCUMENTO")->IsNull());
      EXPECT_TRUE(n.panelNF->Visible());
      EXPECT_EQ(n.Height(), 300);
      q->FieldByName("NUMERO_DOCUMENTO")->SetAsFloat(5501);
      q->FieldByName("SERIE")->SetAsString("1");
      Grab(&n, "frete_ctrc_nota_1a");
      dialogs.Answer(mrOk, "já existe(m) nota(s) cadastras com a espécie NFe!");
      Clica(n.B_Grava);
      // The refused note stays in insert, so leaving asks about the changes.
      EXPECT_EQ(q->State(), dsInsert);
      dialogs.Answer(mrNo, "Dados alterados");
      Clica(n.B_Sair);
    });
    Clica(d.b_nota_adiciona);
    // The bill still has just the NF-e it came with.
    EXPECT_EQ(Coluna(d.Q_FreteCTRCNota, "MODELO_NF"), QStringList{"55"});
    // an own NF-e picked by its number: the access key of that electronic note
    dialogs.OnModal("F_Frete_CTRC_Nota", [&](TForm &f) {
      auto &n = static_cast<TF_Frete_CTRC_Nota &>(f);
      n.MainTable->FieldByName("NUMERO_DOCUMENTO")->SetAsFloat(1161);
      // The number was set on the dataset, so the exit that looks up the key is called by hand.
      n.DBEdit1Exit(n.DBEdit1);
      EXPECT_EQ(n.MainTable->FieldByName("CHAVE_ACESSO")->AsString(), "52260311222333000181550010000011611000011610");
      n.checkNotaPropria->SetChecked(false);
      EXPECT_TRUE(n.panelTerceiro->Visible());
      EXPECT_FALSE(n.panelPropria->Visible());
      Grab(&n, "frete_ctrc_nota_nfe");
      // Unticking was only to see the panels change places. It is ticked again so that the note is
      // saved as an own one.
      n.checkNotaPropria->SetChecked(true);
      Clica(n.B_Grava);
    });
    Clica(d.b_nota_adiciona);
    // The bill already carried a note numbered 1161, and a second one with that number is
    // accepted.
    EXPECT_EQ(Coluna(d.Q_FreteCTRCNota, "NUMERO_DOCUMENTO"), (QStringList{"1161", "1161"}));
    // Adding a note does not count as a change of the bill itself, so leaving asks nothing.
    Clica(d.B_Sair);
  });
  // the other way round: an NF-e beside a paper note names "NF Modelo 1A"
  db.Exec("update kovra_pec.frete_ctrc_nota set modelo_nf = '1A' where id_frete_ctrc = 161001");
  // Located again, so that the editor opens on the same bill whose notes are now both of species
  // 1A.
  ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", 161001));
  Editor(l.B_Altera, [&](TF_Fretes_CTRC_Detalhe &d, TDataSet &) {
    dialogs.OnModal("F_Frete_CTRC_Nota", [&](TForm &f) {
      auto &n = static_cast<TF_Frete_CTRC_Nota &>(f);
      dialogs.Answer(mrOk, "já existe(m) nota(s) cadastras com a espécie NF Modelo 1A!");
      // The form opens on the electronic species, so saving it untouched is enough to clash with
      // the paper notes.
      Clica(n.B_Grava);
      Clica(n.B_Sair);  // a row left as it opened: nothing to ask
    });
    Clica(d.b_nota_adiciona);
    Clica(d.B_Sair);
  });
  // Two rows whose lowest and highest species are both 1A: the refused NF-e was not written.
  EXPECT_EQ(Committed("select count(*) || ' ' || min(modelo_nf) || max(modelo_nf) from kovra_pec.frete_ctrc_nota "
                      "where id_frete_ctrc = 161001"),
            "2 1A1A");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
