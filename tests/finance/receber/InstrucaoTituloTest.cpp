// The batch instruction screen on the demo titles 36750-36757 and the instruction catalogue
// 36001-36007: pending rows, their complements, the species change with its account and
// the fine and interest it stores, and one transaction for every row.
#include "C_PesquisaGlobal.h"
#include "TelaFixture.h"
#include "U_Instrucao_Titulo.h"
#include "U_Instrucao_Titulo_Detalhe.h"

namespace {

class InstrucaoTituloTest : public TelaFixture {
protected:
  void TearDown() override {
    if (tela) tela->Free();
    tela = nullptr;
    TelaFixture::TearDown();
  }
  void Abre() {
    tela = CreateForm<TF_Instrucao_Titulo>(Application);
    tela->Show();
  }
  void Faz(const std::function<void()> &acao) { Application->Invoke(tela, acao); }
  void Instrucao(const QString &codigo) {
    tela->Edit_Instrucao->SetText(codigo);
    Faz([this] { tela->Edit_InstrucaoExit(tela->Edit_Instrucao); });
  }
  // Titles whose number starts with the text.
  void Procura(const QString &numero) {
    tela->ComboBox1->SetItemIndex(tela->ComboBox1->Items()->IndexOf("Numero"));
    tela->ComboBox2->SetItemIndex(1);  // "Iniciado"
    tela->Edit_Pesquisa->SetText(numero);
    Clica(tela->B_Pesquisa);
  }
  void Marca(std::initializer_list<int> chaves) {
    for (int c : chaves) {
      ASSERT_TRUE(tela->Q_Titulo->Locate("Chave", c));
      tela->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    }
  }
  // "Adiciona" with the detail dialog answered by a step.
  void Adiciona(const std::function<void(TF_Instrucao_Titulo_Detalhe &)> &passo) {
    dialogs.OnModal("F_Instrucao_Titulo_Detalhe", [&](TForm &f) {
      passo(static_cast<TF_Instrucao_Titulo_Detalhe &>(f));
      if (f.ModalResult() == mrNone) f.Close();
    });
    Clica(tela->b_adiciona);
  }
  QString Gravadas(const QString &condicao = "true") {
    return Committed("select coalesce(string_agg(sequencial_titulo_receber || ':' || id_instrucao_cobranca || ':' || "
                     "complemento, ',' order by sequencial_titulo_receber), '') from kovra_fin.instrucao_titulo "
                     "where sequencial_titulo_receber between 36750 and 36757 and " + condicao);
  }
  TF_Instrucao_Titulo *tela = nullptr;
};

TEST_F(InstrucaoTituloTest, OneInstructionOnTwoTitlesInOneConfirm) {
  Abre();
  dialogs.Answer(mrOk, "não tem permissão na instrução de cobrança: \"PROTESTAR\"");
  Instrucao("36007");  // the supervisor's
  Instrucao("22002");
  EXPECT_EQ(tela->Lb_Instrucao->Caption(), "NAO RECEBER APOS O VENCIMENTO");
  EXPECT_EQ(tela->ActiveControl(), tela->ComboBox1);  // no species to ask: on to the search
  Procura("3675");
  Marca({36752, 36753});
  Adiciona([&](TF_Instrucao_Titulo_Detalhe &d) {
    EXPECT_FALSE(d.DBEdit1->Enabled());  // no complement: "."
    d.Tela->Q_Pendente->FieldByName("OBSERVACAO")->SetAsString("Protestar ambos");
    Clica(d.B_OK);
  });
  EXPECT_EQ(Coluna(tela->Q_Pendente, "NUMERO_TITULO"), QStringList({"36752-1", "36753-1"}));
  EXPECT_EQ(tela->Lb_Total->Caption(), "770,00");
  EXPECT_FALSE(tela->Q_Titulo->Locate("Chave", 36752));  // pending titles leave the grid
  Grab(tela, "instrucao_titulo");
  // a transaction some other work left open: the stand-alone confirmation commits it all the same
  Database1()->StartTransaction();
  dialogs.Answer(mrOk, "Operação confirmada !");
  Clica(tela->b_confirmar);
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_EQ(Gravadas(), "36752:22002:.,36753:22002:.");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.instrucao_titulo where observacao = 'Protestar ambos'"), "2");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(InstrucaoTituloTest, ComplementsAreCheckedAndRemoveTakesTheCurrentRowOnly) {
  Abre();
  Instrucao("36002");  // a date
  Procura("3675");
  ASSERT_TRUE(tela->Q_Titulo->Locate("Chave", 36750));
  Adiciona([&](TF_Instrucao_Titulo_Detalhe &d) {
    d.Tela->Q_Pendente->FieldByName("COMPLEMENTO")->SetAsString("31/02/2027");
    dialogs.Answer(mrOk, "Data inválida. Por favor, verifique!");
    Clica(d.B_OK);
    EXPECT_EQ(d.ModalResult(), mrNone);
    d.Tela->Q_Pendente->FieldByName("COMPLEMENTO")->SetAsString("28/02/2027");
    Clica(d.B_OK);
  });
  ASSERT_TRUE(tela->Q_Titulo->Locate("Chave", 36751));
  Adiciona([&](TF_Instrucao_Titulo_Detalhe &d) { Clica(d.B_Cancela); });  // cancelled: nothing pending
  ASSERT_TRUE(tela->Q_Titulo->Locate("Chave", 36752));
  Adiciona([&](TF_Instrucao_Titulo_Detalhe &d) {
    d.Tela->Q_Pendente->FieldByName("COMPLEMENTO")->SetAsString("15/03/2027");
    Clica(d.B_OK);
  });
  EXPECT_EQ(Coluna(tela->Q_Pendente, "SEQUENCIAL_TITULO_RECEBER"), QStringList({"36750", "36752"}));
  tela->Q_Pendente->First();
  Clica(tela->b_remove);
  EXPECT_EQ(Coluna(tela->Q_Pendente, "SEQUENCIAL_TITULO_RECEBER"), QStringList({"36752"}));
  EXPECT_TRUE(tela->Q_Titulo->Locate("Chave", 36750));  // back in the grid
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A species change to a bank collection of another bank: its account, and the species' fine
// and daily interest stored on a title of miscellaneous origin, by either method.
TEST_F(InstrucaoTituloTest, SpeciesChangeStoresFineAndInterestByEitherMethod) {
  db.Exec("update kovra_fin.especie_cobranca set codigo_banco = 1, percentual_mora_diaria = 2, multa = 2 "
          "where id_especie_cobranca = 22003");
  db.Exec("update kovra_fin.conta_corrente set codigo_empresa = 1, ativa = 'S' where sequencial_conta_corrente = 2");
  db.Exec("update kovra_fin.titulo_receber set valor = 500 where sequencial_titulo_receber = 36755");
  struct Caso {
    const char *mora, *multa, *esperado;
  } casos[] = {{"METODO_A", "METODO_B", "2.0000/10.0000"}, {"METODO_C", "METODO_C", "10.0000/2.0000"}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.mora);
    db.Exec(QString("update kovra.config_kovra set calculo_mora = '%1', calculo_multa = '%2'").arg(c.mora, c.multa));
    Abre();
    Instrucao("36003");
    EXPECT_TRUE(tela->Edit_Especie->Enabled());
    tela->Edit_Especie->SetText("22003");
    Faz([this] { tela->Edit_EspecieExit(tela->Edit_Especie); });
    EXPECT_TRUE(tela->Panel_Conta->Visible());
    EXPECT_EQ(tela->LbMora->Caption(), "2,00");
    tela->EdtEmpresaLocal->SetText("1");
    tela->EdtContaCorrente->SetText("98765");
    Procura("36755");
    Clica(tela->b_adiciona);  // no dialog for a species change
    EXPECT_EQ(tela->LbBanco->Caption(), "1 - BANCO DO BRASIL S.A.");
    if (c.mora == QString("METODO_A")) Grab(tela, "instrucao_titulo_especie");
    dialogs.Answer(mrOk, "Operação confirmada !");
    Clica(tela->b_confirmar);
    EXPECT_EQ(Committed("select multa || '/' || mora_diaria from kovra_fin.titulo_receber where sequencial_titulo_receber = 36755"),
              c.esperado);
    tela->Free();
    tela = nullptr;
  }
  EXPECT_EQ(Gravadas("seq_conta_corrente = 2"), "36755:36003:22003,36755:36003:22003");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(InstrucaoTituloTest, AnAccountOfAnotherBankIsRefused) {
  Abre();
  Instrucao("36003");
  tela->Edit_Especie->SetText("22001");  // Bradesco
  Faz([this] { tela->Edit_EspecieExit(tela->Edit_Especie); });
  tela->EdtEmpresaLocal->SetText("1");
  tela->EdtContaCorrente->SetText("98765");  // an account of Banco do Brasil
  Procura("36755");
  dialogs.Answer(IDOK, "Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!");
  Clica(tela->b_adiciona);
  EXPECT_TRUE(tela->Q_Pendente->IsEmpty());
}

// The local company found by its lookup runs the search; unknown, it is refused. A click on
// a column caption sorts the titles by it, the next click replacing the sort.
TEST_F(InstrucaoTituloTest, LocalCompanyLookupAndColumnSort) {
  Abre();
  Instrucao("36003");
  tela->Edit_Especie->SetText("22001");
  Faz([this] { tela->Edit_EspecieExit(tela->Edit_Especie); });
  Procura("3675");
  dialogs.OnModal("F_PesquisaGlobal", [&](TForm &f) {
    auto &p = static_cast<TF_PesquisaGlobal &>(f);
    ASSERT_TRUE(p.Query->Locate("Código", 2));
    Clica(p.B_OK);
  });
  Clica(tela->b_pesquisaEmpresaLocal);
  EXPECT_EQ(tela->EdtEmpresaLocal->Text(), "2");
  EXPECT_EQ(tela->LbEmpresaLocal->Caption(), "FRIGORIFICO VALE DO RIO VERDE LTDA - FILIAL CUIABA");
  EXPECT_TRUE(tela->Q_Titulo->Active());  // the search ran
  tela->EdtEmpresaLocal->SetText("99");
  dialogs.Answer(IDOK, "Empresa Local não cadastrada!");
  Faz([this] { tela->EdtEmpresaLocalExit(tela->EdtEmpresaLocal); });
  EXPECT_EQ(tela->LbEmpresaLocal->Caption(), "");

  Procura("3675");
  auto coluna = [this](const QString &campo) {
    for (TColumn *c : tela->DBGrid1->VisibleColumns())
      if (c->FieldName() == campo) return c;
    return static_cast<TColumn *>(nullptr);
  };
  Faz([&] { tela->DBGrid1->OnTitleClick(coluna("Valor")); });
  const QStringList valores = Coluna(tela->Q_Titulo, "Valor");
  EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end(), [](const QString &a, const QString &b) {
    return QString(a).replace(',', '.').toDouble() < QString(b).replace(',', '.').toDouble();
  })) << valores.join(" ").toStdString();
  Faz([&] { tela->DBGrid1->OnTitleClick(coluna("Numero")); });
  const QStringList numeros = Coluna(tela->Q_Titulo, "Numero");
  EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end())) << numeros.join(",").toStdString();
  EXPECT_EQ(tela->Q_Titulo->SQL()->Text().count("/* Clausula ORDER BY T */"), 1);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(InstrucaoTituloTest, AFailingThirdInstructionLeavesNone) {
  Abre();
  Instrucao("22002");
  Procura("3675");
  Marca({36750, 36751, 36752});
  Adiciona([&](TF_Instrucao_Titulo_Detalhe &d) { Clica(d.B_OK); });
  ASSERT_EQ(tela->Q_Pendente->RecordCount(), 3);
  tela->Q_Pendente->Last();
  tela->Q_Pendente->Edit();
  tela->Q_Pendente->FieldByName("COMPLEMENTO")->SetAsString(QString(61, 'x'));  // longer than the column
  tela->Q_Pendente->Post();
  Clica(tela->b_confirmar);
  EXPECT_EQ(falhas.size(), 1);
  EXPECT_EQ(Gravadas(), "");
  EXPECT_FALSE(Database1()->InTransaction());
}

// Each search-and-include adds its titles to those of the searches before; the first one
// found is added at once; a pending title never shows again.
TEST_F(InstrucaoTituloTest, SearchAndIncludeTwiceAccumulates) {
  Abre();
  Instrucao("22002");
  tela->ComboBox1->SetItemIndex(tela->ComboBox1->Items()->IndexOf("Numero"));
  tela->ComboBox2->SetItemIndex(1);
  for (const char *numero : {"36751", "36750"}) {
    tela->Edit_Pesquisa->SetText(numero);
    dialogs.OnModal("F_Instrucao_Titulo_Detalhe", [&](TForm &f) { Clica(static_cast<TF_Instrucao_Titulo_Detalhe &>(f).B_Cancela); });
    Clica(tela->SpeedButton2);
  }
  QStringList chaves = Coluna(tela->Q_Titulo, "Chave");
  chaves.sort();
  EXPECT_EQ(chaves, QStringList({"36750", "36751"}));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// With one title marked, that one is added, not the one under the cursor.
TEST_F(InstrucaoTituloTest, OneMarkedTitleIsTheOneAdded) {
  Abre();
  Instrucao("22002");
  Procura("3675");
  Marca({36753});
  ASSERT_TRUE(tela->Q_Titulo->Locate("Chave", 36750));
  Adiciona([&](TF_Instrucao_Titulo_Detalhe &d) { Clica(d.B_OK); });
  EXPECT_EQ(Coluna(tela->Q_Pendente, "SEQUENCIAL_TITULO_RECEBER"), QStringList({"36753"}));
}

// The demo's load list 36780 is closed, 36781 open: the closed one's open titles that go to
// the bank (36780-36782, 36787 of the branch) are offered until an instruction for the bank
// is recorded on them; a title species and the company narrow them.
TEST_F(InstrucaoTituloTest, ClosedLoadListsOfferTheirTitlesUntilOneGoesToTheBank) {
  Abre();
  auto pesquisa = [this] {
    Clica(tela->B_Pesquisa);
    QStringList chaves = Coluna(tela->Q_Titulo, "Chave");
    chaves.sort();
    return chaves;
  };
  EXPECT_FALSE(tela->cbEspecie->Visible());
  tela->CheckBox2->SetChecked(true);
  EXPECT_TRUE(tela->cbEspecie->Visible());
  EXPECT_FALSE(tela->edEspecie->Enabled());
  EXPECT_EQ(pesquisa(), QStringList({"36780", "36781", "36782", "36787"}));

  tela->cbEspecie->SetChecked(true);
  EXPECT_TRUE(tela->SpeedButton1->Enabled());
  dialogs.OnModal("F_PesquisaGlobal", [&](TForm &f) {
    auto &p = static_cast<TF_PesquisaGlobal &>(f);
    ASSERT_TRUE(p.Query->Locate("Código", "DM"));
    Clica(p.B_OK);
  });
  Clica(tela->SpeedButton1);
  EXPECT_EQ(tela->Lb_EspecieTitulo->Caption(), "DUPLICATA MERCANTIL");
  EXPECT_EQ(pesquisa(), QStringList({"36780", "36781", "36787"}));  // not the service duplicate
  tela->DBLookupComboBox1->SetKeyValue(1);
  EXPECT_EQ(pesquisa(), QStringList({"36780", "36781"}));
  Grab(tela, "instrucao_titulo_pastas");

  // An instruction for the bank takes 36780 out; an internal one leaves 36781 in.
  for (const auto &[codigo, chave] : {std::pair{"36009", 36780}, std::pair{"36006", 36781}}) {
    Instrucao(codigo);
    ASSERT_TRUE(tela->Q_Titulo->Locate("Chave", chave));
    Adiciona([&](TF_Instrucao_Titulo_Detalhe &d) { Clica(d.B_OK); });
    dialogs.Answer(mrOk, "Operação confirmada !");
    Clica(tela->b_confirmar);
  }
  EXPECT_EQ(Committed("select count(*) from kovra_fin.instrucao_titulo where sequencial_titulo_receber in (36780, 36781)"),
            "2");
  EXPECT_EQ(pesquisa(), QStringList({"36781"}));

  tela->CheckBox1->SetChecked(true);  // the period search instead
  EXPECT_FALSE(tela->CheckBox2->Checked());
  EXPECT_FALSE(tela->cbEspecie->Visible());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// A species change to a bank collection names its local company: only the closed lists'
// titles of that local company are offered.
TEST_F(InstrucaoTituloTest, ClosedLoadListsOfTheLocalCompany) {
  Abre();
  tela->CheckBox2->SetChecked(true);
  Instrucao("36003");
  tela->Edit_Especie->SetText("22001");
  Faz([this] { tela->Edit_EspecieExit(tela->Edit_Especie); });
  ASSERT_TRUE(tela->Panel_Conta->Visible());
  tela->EdtEmpresaLocal->SetText("2");
  Faz([this] { tela->EdtEmpresaLocalExit(tela->EdtEmpresaLocal); });  // runs the search
  EXPECT_EQ(Coluna(tela->Q_Titulo, "Chave"), QStringList({"36787"}));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// ---- the goods-return mode

TEST(Truncar, RoundsHalfUpOnTheThirdDecimal) {
  const std::pair<double, double> casos[] = {{10.005, 10.01}, {10.004, 10.00}, {0.125, 0.13}, {7.0, 7.0}};
  for (const auto &[valor, esperado] : casos) EXPECT_NEAR(TF_Instrucao_Titulo::Truncar(valor), esperado, 1e-9) << valor;
}

// A return of order 36990, whose titles are 36752-1 (450.00 open) and 36753-1 (320.00 open);
// the wizard stands in as the test.
class DevolucaoInstrucaoTest : public InstrucaoTituloTest {
protected:
  void SetUp() override {
    InstrucaoTituloTest::SetUp();
    db.Exec("insert into kovra_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, "
            "sequencial_nota_saida, sequencial_pedido) values (36990, 36752, 0, 36990), (36991, 36753, 0, 36990)");
    retorno.SequencialPedido = 36990;
    retorno.IdDevolucaoPedido = 77;
  }
  // The screen in return mode, driven by a step; the screen is the wizard's to release.
  void Devolve(const std::function<void(TF_Instrucao_Titulo &)> &passo) {
    dialogs.OnModal("F_Instrucao_Titulo", [&](TForm &f) {
      tela = static_cast<TF_Instrucao_Titulo *>(&f);
      passo(*tela);
      tela = nullptr;
    });
    Application->Invoke(Application, [this] { TF_Instrucao_Titulo::AbreDevolucao(Application, retorno); });
  }
  // Both titles added with the instruction shown, its detail confirmed as it comes.
  void AdicionaOsDois() {
    Marca({36752, 36753});
    Adiciona([&](TF_Instrucao_Titulo_Detalhe &d) { Clica(d.B_OK); });
  }
  TContextoDevolucao retorno;
};

// The screen's title list comes in the database's order (its statement sorts nothing).
QStringList Ordenada(QStringList valores) {
  valores.sort();
  return valores;
}

// A whole return: each title's complement is what the return takes off it (its open value
// when smaller), each instruction is linked to the return and the instructed titles leave the
// list; complements adding up to the return close the screen without a question.
TEST_F(DevolucaoInstrucaoTest, WholeReturnTakesItsAmountOffEachTitleAndCloses) {
  retorno.Extensao = 1;
  retorno.TotalDesconto2 = 390;
  retorno.TotalValorIcmsSt = 10;
  retorno.TotalDesconto = 720;
  QStringList titulos, instrucao;
  Devolve([&](TF_Instrucao_Titulo &t) {
    titulos = Ordenada(Coluna(t.Q_Titulo, "Chave"));
    instrucao << t.Edit_Instrucao->Text() << t.Lb_Instrucao->Caption();
    EXPECT_FALSE(t.B_Pesquisa->Enabled());
    AdicionaOsDois();
    EXPECT_EQ(Ordenada(Coluna(t.Q_Pendente, "COMPLEMENTO")), QStringList({"320,00", "400,00"}));
    dialogs.Answer(mrOk, "Operação confirmada !");
    Clica(t.b_confirmar);
    EXPECT_TRUE(t.Q_Titulo->IsEmpty());
    t.Close();
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(titulos, QStringList({"36752", "36753"}));
  EXPECT_EQ(instrucao, QStringList({"36005", "ABATIMENTO"}));
  EXPECT_EQ(Gravadas(), "36752:36005:400,00,36753:36005:320,00");
  EXPECT_EQ(Committed("select count(*) from kovra_ven.devolucao_pedido_instrucao d join kovra_fin.instrucao_titulo i "
                      "using (sequencial_instrucao_receber) where d.id_devolucao_pedido = 77"),
            "2");
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// Complements short of the return: answered No, this return's instructions go and the screen
// stays; answered Yes, it closes with them.
TEST_F(DevolucaoInstrucaoTest, ClosingQuestionAnsweredNoThenYes) {
  db.Exec("insert into kovra_fin.instrucao_titulo (sequencial_instrucao_receber, id_instrucao_cobranca, "
          "sequencial_titulo_receber, data, complemento) values (36990, 22002, 36752, current_date, '.')");
  retorno.Extensao = 1;
  retorno.TotalDesconto2 = 100;
  retorno.TotalDesconto = 720;
  Devolve([&](TF_Instrucao_Titulo &t) {
    AdicionaOsDois();
    dialogs.Answer(mrOk, "Operação confirmada !");
    Clica(t.b_confirmar);
    bool fecha = true;
    dialogs.Answer(mrNo, "Valor da Instrução (R$ 200,00) não confere com o Valor Total da Devolução (R$ 720,00). Deseja "
                         "Continuar!");
    t.FormCloseQuery(&t, fecha);
    EXPECT_FALSE(fecha);
    EXPECT_EQ(Gravadas(), "36752:22002:.");  // what another flow recorded stays
    EXPECT_EQ(Ordenada(Coluna(t.Q_Titulo, "Chave")), QStringList({"36752", "36753"}));
    AdicionaOsDois();
    dialogs.Answer(mrOk, "Operação confirmada !");
    Clica(t.b_confirmar);
    dialogs.Answer(mrYes, "não confere com o Valor Total da Devolução");
    t.Close();
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Gravadas("id_instrucao_cobranca = 36005"), "36752:36005:100,00,36753:36005:100,00");
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// The instruction a partial return proposes follows the species' electronic collection; a
// partial return's complement is the return's total.
TEST_F(DevolucaoInstrucaoTest, PartialReturnProposesByTheSpeciesAndTakesTheTotal) {
  retorno.TotalGeral = 55.5;
  QStringList propostas, complementos;
  Devolve([&](TF_Instrucao_Titulo &t) {
    propostas << t.Edit_Instrucao->Text();
    for (const char *especie : {"26001", "22001"}) {
      t.Edit_Especie->SetText(especie);
      Faz([&] { t.Edit_EspecieExit(t.Edit_Especie); });
      propostas << t.Edit_Instrucao->Text();
    }
    t.Edit_Especie->SetText({});
    Instrucao("36005");
    AdicionaOsDois();
    complementos = Coluna(t.Q_Pendente, "COMPLEMENTO");
    t.Close();
  });
  EXPECT_EQ(propostas, QStringList({"36001", "36001", "22001"}));
  EXPECT_EQ(complementos, QStringList({"55,50", "55,50"}));
}

}  // namespace
