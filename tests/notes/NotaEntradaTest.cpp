// The incoming-invoice record: what a save through the header writes, what it refuses,
// the number a note the company prints takes, and the notes the browser lists.
#include "TelaFixture.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <functional>

namespace {

// Exercises the entry header end to end and checks the rows it leaves in the database. A test
// queues in `dialogs` the answers it expects to need, then NovaNota or Recusada opens the header
// through the browser, types into its dataset and clicks save while the form is modal. Queuing
// comes first because the form and its messages appear inside that one call. Committed then reads
// the result back with SQL, independently of the browser's query. The list tests further down use
// a browser that is shown, and drive its search bar and buttons.
class NotaEntrada : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    // This only points at the browser's own query, so it is valid until TearDown deletes the
    // browser.
    nota = browser->Q_Nota_Entrada;
    nota->Open();
  }
  // Deleting the browser must also leave both global form pointers null; a header that outlived it
  // would show up here. The base fixture is torn down last, once no form is left.
  void TearDown() override {
    delete browser;
    EXPECT_EQ(F_Nota_Entrada_Novo, nullptr);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo, nullptr);
    TelaFixture::TearDown();
  }
  // A supplier's note of the demo company as a clerk types it.
  void Digita(TQuery *q, const QVariant &categoria = 100001) {
    // With the default category these fields are enough for a save, as the first test proves.
    // Other tests call this first and then change the one field they are about, so the order
    // matters: called afterwards, it would overwrite their change.
    q->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetValue(categoria);
    q->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(100001);
    q->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("AGROPECUARIA SERRA AZUL LTDA");
    q->FieldByName("CGC_FORNECEDOR")->SetAsString("04.252.011/0001-10");
    q->FieldByName("UF_CLIENTE_FORNECEDOR")->SetAsString("GO");
    q->FieldByName("NOTA_ENTRADA")->SetAsFloat(7001);
    q->FieldByName("SERIE")->SetAsString("1");
    q->FieldByName("ESPECIE")->SetAsString("NF");
    q->FieldByName("ID_MODELO_DOCUMENTO_EFD")->SetAsFloat(100001);
    q->FieldByName("CODIGO_MODELO_DOCUMENTO")->SetAsString("01");
    // Yesterday keeps the issue date before the entry date, which is not typed here and defaults
    // to today.
    q->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)));
    q->FieldByName("TOTAL_PRODUTOS")->SetAsFloat(150.25);
    q->FieldByName("VALOR_TOTAL")->SetAsFloat(150.25);
  }
  // Opens the header on a new note, lets the test type it and saves.
  void NovaNota(std::function<void(TF_Nota_Entrada_Detalhe_Novo &, TQuery *)> digita) {
    // The callback is found by the form's name and runs while NovoRegistro has the form open, so
    // the static_cast relies on that name belonging to this form class.
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [digita](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      f.DBEdit1->SetFocus();  // the clerk starts with the issuer, past the category
      // Values go straight into the dataset, not through the edits, so no edit gains or loses
      // focus by typing. A test that depends on leaving an edit has to move the focus itself.
      digita(f, f.MainTable);
      f.B_Grava->Click();
    });
    browser->Detalhe->NovoRegistro(nota);
  }
  // The same, for a save the checks refuse with the message: the clerk then leaves
  // without saving.
  void Recusada(const QString &mensagem, std::function<void(TF_Nota_Entrada_Detalhe_Novo &, TQuery *)> digita) {
    // Answers are queued in the order the questions come: the refusal first, then the question
    // raised on leaving. The text may be a fragment of the message; the species test below matches
    // the same question with a longer and a shorter piece.
    dialogs.Answer(mrOk, mensagem);
    dialogs.Answer(mrNo, "Dados alterados");
    NovaNota(digita);
  }
  // Counts the whole table, demo notes included, so callers compare it with a count taken
  // beforehand and not with a fixed number.
  QString Notas() const { return Committed("select count(*) from kovra_mat.nota_entrada"); }

  TF_Nota_Entrada_Novo *browser = nullptr;
  TQuery *nota = nullptr;
};

TEST_F(NotaEntrada, ASuppliersNoteIsWrittenWithTheDefaultsOfANewNote) {
  const QString antes = Notas();
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
    EXPECT_EQ(f.Label1->Caption(), "Fornecedor");
    Digita(q);
    // a model that is not electronic carries no key
    q->FieldByName("CHAVE_ACESSO_NFE")->SetAsString("52240104252011000110550010000070011000070010");
    Grab(&f, "nota_entrada_detalhe");
  });
  EXPECT_EQ(Notas().toInt(), antes.toInt() + 1);
  // concat_ws skips nulls, which would shift the later values, so the columns expected to be null
  // are wrapped in coalesce. Values that vary from run to run, such as the password and today's
  // date, are compared inside the SQL and come out as t. The situation, origin, freight type and
  // index were not typed: they are the new note's defaults.
  EXPECT_EQ(Committed("select concat_ws('|', codigo_empresa, nota_entrada, serie, especie, codigo_fornecedor, "
                      "coalesce(codigo_cliente::text, 'nulo'), situacao, origem, conferida, tipo_frete, codigo_indice, "
                      "valor_total, descontos, coalesce(chave_acesso_nfe, 'sem chave'), senha > 0, "
                      "data_entrada = current_date, tipo_documentos_relacionados) from kovra_mat.nota_entrada "
                      "where nota_entrada = 7001"),
            "1|7001|1|NF|100001|nulo|A|M|N|C|1|150.25|0.00|sem chave|t|t|NE");
  EXPECT_FALSE(browser->Detalhe->DBEdit28->Enabled());  // a saved note keeps its category
  // The company edit is locked in the same way once the note is stored.
  EXPECT_FALSE(browser->Detalhe->DBEdit5->Enabled());
}

// Every case types a note and spoils it in one respect, or picks a category that is refused; the
// loop then expects that case's message and an unchanged row count.
TEST_F(NotaEntrada, RefusedSavesShowTheirMessageAndWriteNothing) {
  struct Caso {
    const char *nome;
    QString mensagem;
    std::function<void(TQuery *)> digita;
  };
  const std::vector<Caso> casos = {
      {"sem emissor", "Informe o Fornecedor para prosseguir",
       [&](TQuery *q) {
         // The good note is typed first and the issuer cleared afterwards; the other way round
         // Digita would fill it in again.
         Digita(q);
         q->FieldByName("CODIGO_FORNECEDOR")->Clear();
       }},
      {"entidade inativa", "Esse Fornecedor encontra-se inativado",  // its entity is inactive
       [&](TQuery *q) {
         Digita(q);
         q->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(100003);
       }},
      {"categoria inativa", "Categoria informada não está ativa!", [&](TQuery *q) { Digita(q, 100008); }},
      {"categoria reservada", "Usuário não possui permissão para a Categoria", [&](TQuery *q) { Digita(q, 100009); }},
      {"sem modelo", "É necessário informar o Modelo do Documento",
       [&](TQuery *q) {
         Digita(q);
         q->FieldByName("CODIGO_MODELO_DOCUMENTO")->Clear();
       }},
      {"total negativo", "O valor total não pode ser negativo!",
       [&](TQuery *q) {
         Digita(q);
         // The products total stays at 150.25, so only the note total is negative.
         q->FieldByName("VALOR_TOTAL")->SetAsFloat(-1);
       }},
      {"complemento de si", "não pode ser igual ao N° da NF Complementar(7001/1)",
       [&](TQuery *q) {
         Digita(q);
         // Digita typed note 7001 series 1, so this complement names the note itself, which is why
         // the message ends in 7001/1.
         q->FieldByName("NOTA_COMPLEMENTO")->SetAsFloat(7001);
         q->FieldByName("SERIE_COMPLEMENTO")->SetAsString("1");
       }},
      {"frete sem municípios", "obrigatório informar o campo Município Origem",
       [&](TQuery *q) {
         // Digita types no municipality, so this category with model 57 is stopped at the origin
         // one.
         Digita(q, 100004);
         q->FieldByName("CODIGO_MODELO_DOCUMENTO")->SetAsString("57");
         q->FieldByName("ID_MODELO_DOCUMENTO_EFD")->SetAsFloat(100001);
       }},
  };
  // Taken once, before the first case: a row written by one case also fails the comparison in the
  // cases after it.
  const QString antes = Notas();
  for (const Caso &c : casos) {
    // The cases fail on the same source lines, so the name in the trace is what tells them apart.
    SCOPED_TRACE(c.nome);
    Recusada(c.mensagem, [&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) { c.digita(q); });
    EXPECT_EQ(Notas(), antes);
  }
}

// Tests both sides of the limit: an instalment due yesterday is refused, one due today is
// accepted.
TEST_F(NotaEntrada, TheContractInstalmentBoundsTheEntryDate) {
  auto comVencimento = [&](int dias) {
    // `dias` is captured by value because the returned lambda outlives the call it was a parameter
    // of; a reference would dangle.
    return [&, dias](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
      f.contrato_despesa = 1;  // as an expense-contract category leaves it
      Digita(q);
      f.DBEdit4->SetFocus();  // a new supplier clears the contract: it is typed after
      q->FieldByName("ID_CONTRATO")->SetAsFloat(1);
      // The entry date is left at its default of today, so -1 puts the due date one day before it
      // and 0 on the same day.
      q->FieldByName("VENCIMENTO_PARCELA")->SetAsDateTime(QDateTime(QDate::currentDate().addDays(dias), QTime(0, 0)));
    };
  };
  Recusada("A data de entrada da nota não pode ser maior que a data de vencimento", comVencimento(-1));
  NovaNota(comVencimento(0));  // the same day passes
  // Exactly one row shows both results: the refused attempt wrote nothing and the second one was
  // stored.
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where nota_entrada = 7001"), "1");
}

// Checks the range at its edges: 919 and 970 are the nearest values outside, 920 and 969 the first
// and last inside.
TEST_F(NotaEntrada, ARuralProducersSeriesLiesBetween920And969) {
  int numero = 7100;
  for (const char *serie : {"919", "970"}) {
    SCOPED_TRACE(serie);
    // The refused attempts can both keep number 7001, since neither is written.
    Recusada("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)!",
             [&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
               f.vNFE_Produtor_Rural = 1;  // as a rural producer's category leaves it
               Digita(q);
               q->FieldByName("SERIE")->SetAsString(serie);
             });
  }
  for (const char *serie : {"920", "969"}) {
    NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
      f.vNFE_Produtor_Rural = 1;
      Digita(q);
      // The increment runs inside NovaNota, giving 7101 and 7102. Distinct numbers keep the two
      // stored notes apart and let the query below pick out just these.
      q->FieldByName("NOTA_ENTRADA")->SetAsFloat(++numero);
      q->FieldByName("SERIE")->SetAsString(serie);
    });
  }
  EXPECT_EQ(Committed("select string_agg(serie, ',' order by serie) from kovra_mat.nota_entrada where nota_entrada between 7101 and 7102"),
            "920,969");
}

// All four attempts share number, series and supplier, so only the species decides whether the
// save asks, and the answer decides whether a row is written.
TEST_F(NotaEntrada, ASpeciesDifferingInCaseAsksBeforeASecondNote) {
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) { Digita(q); });
  // Declining leaves the clerk in the header with unsaved data, hence the second answer.
  // Accepting, further down, needs only one because the save goes through.
  dialogs.Answer(mrNo, "divergindo apenas caracteres em maiúsculo ou minúsculo");
  dialogs.Answer(mrNo, "Dados alterados");
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) {
    Digita(q);
    q->FieldByName("ESPECIE")->SetAsString("nf");
  });
  dialogs.Answer(mrYes, "divergindo apenas caracteres");
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) {
    Digita(q);
    // The comparison is still with the stored NF, because the lower-case attempt was declined and
    // left no row.
    q->FieldByName("ESPECIE")->SetAsString("Nf");
  });
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) {  // another species is another note
    Digita(q);
    q->FieldByName("ESPECIE")->SetAsString("NFS");
  });
  // The declined nf is absent. The expected order puts upper case before lower, as a byte-wise
  // collation does, so NFS comes before Nf.
  EXPECT_EQ(Committed("select string_agg(especie, ',' order by especie) from kovra_mat.nota_entrada "
                      "where nota_entrada = 7001"),
            "NF,NFS,Nf");
}

// The number has to be taken only by a save that succeeds, so the counter is read before and after
// a refused save and again after a good one.
TEST_F(NotaEntrada, AReturnTheCompanyPrintsTakesItsNumberInTheSaveAndARefusedSaveTakesNone) {
  auto devolucao = [&](double valor) {
    return [&, valor](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
      q->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsFloat(100003);
      q->FieldByName("IMPRIME_NOTA")->SetAsInteger(1);
      // Switches the issuer from supplier to customer, which the caption confirms; the customer
      // fields are filled only after that.
      f.HabilitaFornecedorOuCliente(1);
      EXPECT_EQ(f.Label1->Caption(), "Cliente");
      q->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1001);
      q->FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString("SUPERMERCADO BOA COMPRA LTDA");
      q->FieldByName("NOTA_ENTRADA")->SetAsFloat(1);  // typed, replaced by the company's number
      q->FieldByName("SERIE")->SetAsString("1");
      q->FieldByName("ESPECIE")->SetAsString("NFE");
      q->FieldByName("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
      q->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
      q->FieldByName("VALOR_TOTAL")->SetAsFloat(valor);
    };
  };
  // coalesce makes a company without a counter row count as 0, so the arithmetic below works on an
  // empty table too.
  const QString contador = "select coalesce(max(ultimo_numero), 0) from kovra_mat.numeracao_nfe where codigo_empresa = 1";
  const int antes = Committed(contador).toInt();
  // The refused save goes first and with the same data except the total, so a number used up by it
  // would show as a gap before the good one.
  Recusada("O valor total não pode ser negativo!", devolucao(-5));
  EXPECT_EQ(Committed(contador).toInt(), antes);
  NovaNota(devolucao(80));
  EXPECT_EQ(Committed(contador).toInt(), antes + 1);
  // The row is found by its category, so the number itself is under test. With a counter at 12 the
  // note must read 13, not the typed 1. The origin is D here, where the supplier's note had M.
  EXPECT_EQ(Committed("select concat_ws('|', nota_entrada, origem, codigo_cliente, "
                      "coalesce(codigo_fornecedor::text, 'nulo')) from kovra_mat.nota_entrada "
                      "where sequencial_categoria_entrada = 100003"),
            QString("%1|D|1001|nulo").arg(antes + 1));
}

TEST_F(NotaEntrada, ChangingANoteRefusesACategoryDeactivatedMeanwhileAndAnAccountingApiNote) {
  // The category is switched off directly in the database, after the browser has opened its list,
  // so the header has to notice a change made behind it.
  db.Exec("update kovra_mat.categoria_nota_entrada set ativa = 0 where categoria = 100001");
  for (auto [chave, mensagem] : {std::pair{100001, "Usuário não possui permissão para a Categoria escolhida!"},
                                 {100008, "Esse Documento foi importado pela API Contábil"}}) {
    SCOPED_TRACE(chave);
    // An ASSERT, because with the cursor left on another row the test would go on to edit the
    // wrong note.
    ASSERT_TRUE(nota->Locate("SEQUENCIAL_NOTA_ENTRADA", chave));
    dialogs.Answer(mrOk, mensagem);
    dialogs.Answer(mrNo, "Dados alterados");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      // Only the remarks change, so the refusal comes from the note's category or origin and not
      // from the edit.
      f.MainTable->FieldByName("OBSERVACOES")->SetAsString("ALTERADA");
      f.B_Grava->Click();
    });
    browser->Detalhe->AlteraRegistro(nota);
    // The dash stands for null: the remarks were empty before and must still be so after the
    // refused save.
    EXPECT_EQ(Committed(QString("select coalesce(observacoes, '-') from kovra_mat.nota_entrada "
                                "where sequencial_nota_entrada = %1").arg(chave)),
              "-");
  }
}

TEST_F(NotaEntrada, TheOriginWalkEndsAtANoteAlreadyVisited) {
  // Together with the next update this closes a circle: 4512 complements 4513, and 4513
  // complements 4512.
  db.Exec("update kovra_mat.nota_entrada set nota_complemento = 4513, serie_complemento = '1' "
          "where sequencial_nota_entrada = 100001");
  db.Exec("update kovra_mat.nota_entrada set nota_complemento = 4512, serie_complemento = '1' "
          "where sequencial_nota_entrada = 100002");
  TRetornoNFOrigem nf;
  nf.codigo_empresa = 1;
  nf.sequencial_nota_entrada = 100001;
  nf.cod_cli_for = 100001;
  nf.Nota_Entrada = 4512;
  nf.Serie = "1";
  nf.Nota_Complemento = 4513;
  nf.Serie_Complemento = "1";
  // The walk starts at 4512 and steps to 4513, whose complement is 4512 again. As that one was
  // already visited, 4513 is returned; without the check the walk would go round forever.
  const TRetornoNFOrigem origem = browser->BuscaNFOrigem(nf);
  EXPECT_EQ(origem.sequencial_nota_entrada, 100002);
  EXPECT_EQ(origem.Nota_Entrada, 4513);
}

TEST_F(NotaEntrada, TheListShowsEverySituationAndASettledDivergenceAsClosed) {
  QStringList situacoes;
  // The key range limits the comparison to the eleven demo notes listed below, whatever else the
  // query returns.
  for (nota->First(); !nota->Eof(); nota->Next())
    if (nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger() >= 100001 &&
        nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger() <= 100011)
      situacoes << nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsString().right(2) + ":" +
                       nota->FieldByName("DESCRICAO_SITUACAO")->AsString();
  // The list's own order is not under test here. Each entry begins with the last two digits of its
  // key, so sorting the text sorts by key.
  situacoes.sort();
  EXPECT_EQ(situacoes.join(" "),
            "01:ABERTA 02:DIVERGÊNCIAS 03:ADVERTÊNCIAS 04:CANCELADA 05:DENEGADA 06:FECHADA 07:FECHADA 08:FECHADA "
            "09:ABERTA 10:AG. ANÁLISE 11:ANALISADO");
}

// The browser as the clerk opens it: the open notes of the session's company in the last
// sixty days, then the searches of its bar.
class NotaEntradaLista : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    // This fixture does not open the query itself: showing the form must do that, with the default
    // company, period and situation.
    browser->Show();
  }
  void TearDown() override {
    delete browser;
    TelaFixture::TearDown();
  }
  QStringList Numeros() { return Coluna(browser->Q_Nota_Entrada, "NOTA_ENTRADA"); }
  // The numbers are positions in the combos. Field 0 is the document and 1 the access key;
  // operator 0 is "Contendo" and 3 is "=". Reordering either combo's items changes what these
  // tests search for.
  void Pesquisa(int campo, int operador, const QString &texto) {
    browser->ComboCampo->SetItemIndex(campo);
    browser->ComboOperador->SetItemIndex(operador);
    browser->Word_Search->SetText(texto);
    browser->btnLocaliza->Click();
  }
  TF_Nota_Entrada_Novo *browser = nullptr;
};

TEST_F(NotaEntradaLista, OpensOnTheOpenNotesOfTheCompanyAndSearchesByBoundValues) {
  EXPECT_EQ(Numeros(), QStringList({"4512", "4520", "4519", "4513", "4514", "4517"}));  // by entry date
  Grab(browser, "nota_entrada_lista");
  // 4520 drops out, as it does not contain 451; the rest keep their order.
  Pesquisa(0, 0, "451");  // "Contendo"
  EXPECT_EQ(Numeros(), QStringList({"4512", "4519", "4513", "4514", "4517"}));
  Pesquisa(0, 3, "4513");  // "="
  EXPECT_EQ(Numeros(), QStringList({"4513"}));
  // Spliced into the SQL, the OR would be true for every row and list them; as a bound value it
  // matches no name and the list is empty.
  Pesquisa(4, 0, "EMBALAGENS' OR '1'='1");  // a quote is only text
  EXPECT_TRUE(Numeros().isEmpty());
  dialogs.Answer(mrOk, "Conteúdo digitado é inválido para pesquisar o campo \"Documento\".");
  // Text that is no number is reported and then ends the click with EAbort, which passes through
  // the helper to here.
  EXPECT_THROW(Pesquisa(0, 3, "12A"), EAbort);
}

TEST_F(NotaEntradaLista, AKeySearchIgnoresAndGreysPeriodAndSituation) {
  // Note 4516 is closed, and an entry date 400 days back lies outside the sixty-day period, so the
  // default filters would hide it on both counts.
  db.Exec("update kovra_mat.nota_entrada set chave_acesso_nfe = '52240104252011000110550010000045161000045160', "
          "data_entrada = current_date - 400 where sequencial_nota_entrada = 100006");
  browser->ComboCampo->SetItemIndex(1);
  // Typing is enough to grey the filters: no search has run yet, and the key is incomplete and
  // contains a space.
  browser->Word_Search->SetText("5224 0104");
  EXPECT_FALSE(browser->CkbFechadas->Enabled());
  EXPECT_FALSE(browser->DataInicialEd->Enabled());
  Pesquisa(1, 0, "52240104252011000110550010000045161000045160");
  EXPECT_EQ(Numeros(), QStringList({"4516"}));  // closed and out of the period
  // Clearing the text gives the filters back, again without a search.
  browser->Word_Search->SetText("");
  EXPECT_TRUE(browser->CkbFechadas->Enabled());
}

TEST_F(NotaEntradaLista, AllCompaniesListEveryCompanyButTakeNoNewNote) {
  // Key 0 is the entry for all companies.
  browser->Combo_Empresa->SetKeyValue(0);
  browser->btnLocaliza->Click();
  EXPECT_TRUE(Numeros().contains("30411"));  // company 2's
  dialogs.Answer(mrOk, "Empresa não foi selecionada.");
  EXPECT_THROW(browser->B_Novo->Click(), EAbort);
  // The refused insert puts the combo back on the session's company, and the query must stay in
  // browse state with no half-started record.
  EXPECT_EQ(browser->Combo_Empresa->KeyValue().toInt(), 1);
  EXPECT_EQ(browser->Q_Nota_Entrada->State(), dsBrowse);
}

TEST_F(NotaEntradaLista, ANoteIsChangedAndDeletedThroughTheHeaderUnlessItHasPurchaseOrders) {
  ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", 100003));
  dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &form) {
    auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
    EXPECT_FALSE(f.DBEdit5->Enabled());  // a stored note keeps its company
    f.MainTable->FieldByName("DESCONTOS")->SetAsFloat(10);
    // The total is typed with the discount, as both are written as they stand here.
    f.MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(300);
    f.B_Grava->Click();
  });
  browser->B_Altera->Click();
  EXPECT_EQ(Committed("select concat_ws('|', descontos, valor_total) from kovra_mat.nota_entrada "
                      "where sequencial_nota_entrada = 100003"),
            "10.00|300.00");

  // One delivered purchase order for the note is enough to block its deletion.
  db.Exec("insert into kovra_mat.ordem_compra_entregue values (100003, 2026, 55, current_date - 9)");
  ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", 100003));
  dialogs.Answer(mrYes, "Deseja excluir registro?");
  dialogs.Answer(mrOk, "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA");
  // The refusal may or may not end in EAbort, so either is accepted; what counts is that the row
  // is still there.
  try {
    browser->B_Exclui->Click();
  } catch (const EAbort &) {
  }
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where sequencial_nota_entrada = 100003"), "1");

  // With the order gone, the same steps need only the confirmation and the note is deleted, which
  // shows that the order was the sole obstacle.
  db.Exec("delete from kovra_mat.ordem_compra_entregue");
  ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", 100003));
  dialogs.Answer(mrYes, "Deseja excluir registro?");
  browser->B_Exclui->Click();
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where sequencial_nota_entrada = 100003"), "0");
}

}  // namespace
