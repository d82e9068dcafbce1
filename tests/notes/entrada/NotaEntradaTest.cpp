// The incoming-invoice record: what a save through the header writes, what it refuses,
// the number a note the company prints takes, and the notes the browser lists.
#include "C_PesquisaGlobal5.h"
#include "ComCtrls.h"
#include "LinhasIguais.h"
#include "TelaFixture.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <cxGrid.h>

#include <functional>

namespace {

class NotaEntrada : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    nota = browser->Q_Nota_Entrada;
    nota->Open();
  }
  void TearDown() override {
    delete browser;
    EXPECT_EQ(F_Nota_Entrada_Novo, nullptr);
    EXPECT_EQ(F_Nota_Entrada_Detalhe_Novo, nullptr);
    TelaFixture::TearDown();
  }
  // A supplier's note of the demo company as a clerk types it.
  void Digita(TQuery *q, const QVariant &categoria = 100001) {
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
    q->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(CurrentDate().addDays(-1), QTime(0, 0)));
    q->FieldByName("TOTAL_PRODUTOS")->SetAsFloat(150.25);
    q->FieldByName("VALOR_TOTAL")->SetAsFloat(150.25);
  }
  // Opens the header on a new note, lets the test type it and saves.
  void NovaNota(std::function<void(TF_Nota_Entrada_Detalhe_Novo &, TQuery *)> digita) {
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [digita](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      f.DBEdit1->SetFocus();  // the clerk starts with the issuer, past the category
      digita(f, f.MainTable);
      f.B_Grava->Click();
    });
    browser->Detalhe->NovoRegistro(nota);
  }
  // The same, for a save the checks refuse with the message: the clerk then leaves
  // without saving.
  void Recusada(const QString &mensagem, std::function<void(TF_Nota_Entrada_Detalhe_Novo &, TQuery *)> digita) {
    dialogs.Answer(mrOk, mensagem);
    dialogs.Answer(mrNo, "Dados alterados");
    NovaNota(digita);
  }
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
  EXPECT_EQ(Committed("select concat_ws('|', codigo_empresa, nota_entrada, serie, especie, codigo_fornecedor, "
                      "coalesce(codigo_cliente::text, 'nulo'), situacao, origem, conferida, tipo_frete, codigo_indice, "
                      "valor_total, descontos, coalesce(chave_acesso_nfe, 'sem chave'), senha > 0, "
                      "data_entrada = current_date, tipo_documentos_relacionados) from kovra_mat.nota_entrada "
                      "where nota_entrada = 7001"),
            "1|7001|1|NF|100001|nulo|F|M|N|C|1|150.25|0.00|sem chave|t|t|NE");
  EXPECT_FALSE(browser->Detalhe->DBEdit28->Enabled());  // a saved note keeps its category
  EXPECT_FALSE(browser->Detalhe->DBEdit5->Enabled());
}

TEST_F(NotaEntrada, RefusedSavesShowTheirMessageAndWriteNothing) {
  struct Caso {
    const char *nome;
    QString mensagem;
    std::function<void(TQuery *)> digita;
  };
  const std::vector<Caso> casos = {
      {"sem emissor", "Informe o Fornecedor para prosseguir",
       [&](TQuery *q) {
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
         q->FieldByName("VALOR_TOTAL")->SetAsFloat(-1);
       }},
      {"complemento de si", "não pode ser igual ao N° da NF Complementar(7001/1)",
       [&](TQuery *q) {
         Digita(q);
         q->FieldByName("NOTA_COMPLEMENTO")->SetAsFloat(7001);
         q->FieldByName("SERIE_COMPLEMENTO")->SetAsString("1");
       }},
      {"frete sem municípios", "obrigatório informar o campo Município Origem",
       [&](TQuery *q) {
         Digita(q, 100004);
         q->FieldByName("CODIGO_MODELO_DOCUMENTO")->SetAsString("57");
         q->FieldByName("ID_MODELO_DOCUMENTO_EFD")->SetAsFloat(100001);
       }},
  };
  const QString antes = Notas();
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    Recusada(c.mensagem, [&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) { c.digita(q); });
    EXPECT_EQ(Notas(), antes);
  }
}

TEST_F(NotaEntrada, ARefusalAtAFieldShowsItsPageAndPutsTheFocusThere) {
  dialogs.Answer(mrOk, "É necessário informar o Modelo do Documento na Aba Dados!");
  dialogs.Answer(mrNo, "Dados alterados");
  bool recusada = false;
  dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [&](TForm &form) {
    auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
    f.DBEdit1->SetFocus();
    Digita(f.MainTable);
    f.MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO")->Clear();
    f.PageControl1->SetActivePage(f.tbsFinanceiro);
    Clica(f.B_Grava);
    EXPECT_EQ(dialogs.Pending(), 1);  // the message read; the leaving question still to come
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheetItens);
    EXPECT_TRUE(f.DBEdtModeloDocumento->Focused());
    recusada = true;
  });
  browser->Detalhe->NovoRegistro(nota);
  EXPECT_TRUE(recusada);
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where nota_entrada = 7001"), "0");
}

TEST_F(NotaEntrada, TheContractInstalmentBoundsTheEntryDate) {
  auto comVencimento = [&](int dias) {
    return [&, dias](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
      f.contrato_despesa = 1;  // as an expense-contract category leaves it
      Digita(q);
      f.DBEdit4->SetFocus();  // a new supplier clears the contract: it is typed after
      q->FieldByName("ID_CONTRATO")->SetAsFloat(1);
      q->FieldByName("VENCIMENTO_PARCELA")->SetAsDateTime(QDateTime(CurrentDate().addDays(dias), QTime(0, 0)));
    };
  };
  Recusada("A data de entrada da nota não pode ser maior que a data de vencimento", comVencimento(-1));
  NovaNota(comVencimento(0));  // the same day passes
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where nota_entrada = 7001"), "1");
}

TEST_F(NotaEntrada, ARuralProducersSeriesLiesBetween920And969) {
  int numero = 7100;
  for (const char *serie : {"919", "970"}) {
    SCOPED_TRACE(serie);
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
      q->FieldByName("NOTA_ENTRADA")->SetAsFloat(++numero);
      q->FieldByName("SERIE")->SetAsString(serie);
    });
  }
  EXPECT_EQ(Committed("select string_agg(serie, ',' order by serie) from kovra_mat.nota_entrada where nota_entrada between 7101 and 7102"),
            "920,969");
}

TEST_F(NotaEntrada, ASpeciesDifferingInCaseAsksBeforeASecondNote) {
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) { Digita(q); });
  dialogs.Answer(mrNo, "divergindo apenas caracteres em maiúsculo ou minúsculo");
  dialogs.Answer(mrNo, "Dados alterados");
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) {
    Digita(q);
    q->FieldByName("ESPECIE")->SetAsString("nf");
  });
  // asked at each post: the check's save, then the save itself
  dialogs.Answer(mrYes, "divergindo apenas caracteres");
  dialogs.Answer(mrYes, "divergindo apenas caracteres");
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) {
    Digita(q);
    q->FieldByName("ESPECIE")->SetAsString("Nf");
  });
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) {  // another species is another note
    Digita(q);
    q->FieldByName("ESPECIE")->SetAsString("NFS");
  });
  EXPECT_EQ(Committed("select string_agg(especie, ',' order by especie) from kovra_mat.nota_entrada "
                      "where nota_entrada = 7001"),
            "NF,NFS,Nf");
}

TEST_F(NotaEntrada, AReturnTheCompanyPrintsTakesItsNumberInTheSaveAndARefusedSaveTakesNone) {
  auto devolucao = [&](double valor) {
    return [&, valor](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
      q->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsFloat(100003);
      q->FieldByName("IMPRIME_NOTA")->SetAsInteger(1);
      f.HabilitaFornecedorOuCliente(1);
      EXPECT_EQ(f.Label1->Caption(), "Cliente");
      q->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1001);
      q->FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString("SUPERMERCADO BOA COMPRA LTDA");
      q->FieldByName("NOTA_ENTRADA")->SetAsFloat(1);  // typed, replaced by the company's number
      q->FieldByName("SERIE")->SetAsString("1");
      q->FieldByName("ESPECIE")->SetAsString("NFE");
      q->FieldByName("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
      q->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(CurrentDate(), QTime(0, 0)));
      q->FieldByName("VALOR_TOTAL")->SetAsFloat(valor);
    };
  };
  const QString contador = "select coalesce(max(ultimo_numero), 0) from kovra_mat.numeracao_nfe where codigo_empresa = 1";
  const int antes = Committed(contador).toInt();
  Recusada("O valor total não pode ser negativo!", devolucao(-5));
  EXPECT_EQ(Committed(contador).toInt(), antes);
  NovaNota(devolucao(80));
  EXPECT_EQ(Committed(contador).toInt(), antes + 1);
  EXPECT_EQ(Committed("select concat_ws('|', nota_entrada, origem, codigo_cliente, "
                      "coalesce(codigo_fornecedor::text, 'nulo')) from kovra_mat.nota_entrada "
                      "where sequencial_categoria_entrada = 100003 and sequencial_nota_entrada <> 100012"),
            QString("%1|D|1001|nulo").arg(antes + 1));
}

// The save reads its checks' rows ahead, before the number is taken; the physical reception's
// check reads under the number the save took, not the one typed (a reception of the typed
// number would answer a stale read: it must not be asked about).
TEST_F(NotaEntrada, TheReceptionCheckTakesTheNumberTheSaveTook) {
  const int numero = Committed("select coalesce(max(ultimo_numero), 0) from kovra_mat.numeracao_nfe "
                               "where codigo_empresa = 1").toInt() + 1;
  db.Exec("update kovra_mat.categoria_nota_entrada set possui_recepcao_fisica = 1 where categoria = 100001");
  // receptions of supplier 1001 (entity 1): one of the typed number, one of the number taken
  db.Exec(QString("insert into kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota_entrada, "
                  "serie, data_recepcao, tipo_documento, id_entidade) values "
                  "(990001, 1, 7001, '1', current_date - 2, 'N', 1), (990002, 1, %1, '1', current_date - 1, 'N', 1)")
              .arg(numero));
  dialogs.Answer(mrYes, "Recepção Física no. 990002 feita na data: " +
                            CurrentDate().addDays(-1).toString("dd/MM/yyyy"));
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &, TQuery *q) {
    Digita(q);
    q->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(1001);
    q->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("SUPERMERCADO BOA COMPRA LTDA");
    q->FieldByName("IMPRIME_NOTA")->SetAsInteger(1);
  });
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("; ").toStdString();
  EXPECT_EQ(Committed("select concat_ws('|', nota_entrada, data_entrada = current_date - 1) from kovra_mat.nota_entrada "
                      "where codigo_fornecedor = 1001 and sequencial_categoria_entrada = 100001"),
            QString("%1|t").arg(numero));
}

TEST_F(NotaEntrada, ChangingANoteRefusesACategoryDeactivatedMeanwhileAndAnAccountingApiNote) {
  db.Exec("update kovra_mat.categoria_nota_entrada set ativa = 0 where categoria = 100001");
  for (auto [chave, mensagem] : {std::pair{100001, "Usuário não possui permissão para a Categoria escolhida!"},
                                 {100008, "Esse Documento foi importado pela API Contábil"}}) {
    SCOPED_TRACE(chave);
    ASSERT_TRUE(nota->Locate("SEQUENCIAL_NOTA_ENTRADA", chave));
    dialogs.Answer(mrOk, mensagem);
    dialogs.Answer(mrNo, "Dados alterados");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      f.MainTable->FieldByName("OBSERVACOES")->SetAsString("ALTERADA");
      f.B_Grava->Click();
    });
    browser->Detalhe->AlteraRegistro(nota);
    EXPECT_EQ(Committed(QString("select coalesce(observacoes, '-') from kovra_mat.nota_entrada "
                                "where sequencial_nota_entrada = %1").arg(chave)),
              "-");
  }
}

TEST_F(NotaEntrada, TheOriginWalkEndsAtANoteAlreadyVisited) {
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
  const TRetornoNFOrigem origem = browser->BuscaNFOrigem(nf);
  EXPECT_EQ(origem.sequencial_nota_entrada, 100002);
  EXPECT_EQ(origem.Nota_Entrada, 4513);
}

TEST_F(NotaEntrada, TheListShowsEverySituationAndASettledDivergenceAsClosed) {
  QStringList situacoes;
  for (nota->First(); !nota->Eof(); nota->Next())
    if (nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger() >= 100001 &&
        nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger() <= 100011)
      situacoes << nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsString().right(2) + ":" +
                       nota->FieldByName("DESCRICAO_SITUACAO")->AsString();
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
    browser->Show();
  }
  void TearDown() override {
    delete browser;
    TelaFixture::TearDown();
  }
  QStringList Numeros() { return Coluna(browser->Q_Nota_Entrada, "NOTA_ENTRADA"); }
  void Pesquisa(int campo, int operador, const QString &texto) {
    browser->ComboCampo->SetItemIndex(campo);
    browser->ComboOperador->SetItemIndex(operador);
    browser->Word_Search->SetText(texto);
    browser->btnLocaliza->Click();
  }
  TF_Nota_Entrada_Novo *browser = nullptr;
};

TEST_F(NotaEntradaLista, OpensOnTheOpenNotesOfTheCompanyAndSearchesByBoundValues) {
  EXPECT_EQ(Numeros(), QStringList({"88120", "9810", "7602", "5120", "1190", "7603", "4512", "4520", "4519", "4513", "4514",
                                     "4517"}));  // by entry date
  Grab(browser, "nota_entrada_lista");
  Pesquisa(0, 0, "451");  // "Contendo"
  EXPECT_EQ(Numeros(), QStringList({"4512", "4519", "4513", "4514", "4517"}));
  Pesquisa(0, 3, "4513");  // "="
  EXPECT_EQ(Numeros(), QStringList({"4513"}));
  Pesquisa(4, 0, "EMBALAGENS' OR '1'='1");  // a quote is only text
  EXPECT_TRUE(Numeros().isEmpty());
  dialogs.Answer(mrOk, "Conteúdo digitado é inválido para pesquisar o campo \"Documento\".");
  EXPECT_THROW(Pesquisa(0, 3, "12A"), EAbort);
}

TEST_F(NotaEntradaLista, AKeySearchIgnoresAndGreysPeriodAndSituation) {
  db.Exec("update kovra_mat.nota_entrada set chave_acesso_nfe = '52240104252011000110550010000045161000045160', "
          "data_entrada = current_date - 400 where sequencial_nota_entrada = 100006");
  browser->ComboCampo->SetItemIndex(1);
  browser->Word_Search->SetText("5224 0104");
  EXPECT_FALSE(browser->CkbFechadas->Enabled());
  EXPECT_FALSE(browser->DataInicialEd->Enabled());
  Pesquisa(1, 0, "52240104252011000110550010000045161000045160");
  EXPECT_EQ(Numeros(), QStringList({"4516"}));  // closed and out of the period
  browser->Word_Search->SetText("");
  EXPECT_TRUE(browser->CkbFechadas->Enabled());
}

// "Código Emitente": a narrow edit with the supplier's lookup and, on leaving it, the supplier's
// name; the other fields show neither.
TEST_F(NotaEntradaLista, TheIssuersCodeIsLookedUpAndNamedBesideTheEdit) {
  const auto escolhe = [&](const char *campo) {
    browser->ComboCampo->SetItemIndex(browser->ComboCampo->Items()->IndexOf(campo));
    browser->ComboCampo->OnCloseUp(browser->ComboCampo);
  };
  EXPECT_FALSE(browser->btnPesquisaEmitente->Visible());
  escolhe("Código Emitente");
  EXPECT_TRUE(browser->btnPesquisaEmitente->Visible());
  EXPECT_EQ(browser->Word_Search->Width(), 50);
  Application->Invoke(browser, [&] {
    browser->Word_Search->SetFocus();
    browser->Word_Search->SetText("100001");
    browser->Word_Search->OnExit(browser->Word_Search);
  });
  EXPECT_EQ(browser->lbEmitente->Caption(), "AGROPECUARIA SERRA AZUL LTDA");
  dialogs.OnModal("F_PesquisaGlobal5", [&](TForm &form) {
    auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
    EXPECT_TRUE(p.Query->Locate("Código", 100004));
    Clica(p.B_OK);
  });
  Clica(browser->btnPesquisaEmitente);
  EXPECT_EQ(browser->Word_Search->Text(), "100004");
  EXPECT_EQ(browser->lbEmitente->Caption(),
            Committed("select razao_social from kovra_mat.fornecedor where codigo_fornecedor = 100004"));
  browser->btnLocaliza->Click();
  EXPECT_EQ(dialogs.Pending(), 0);
  escolhe("Documento");
  EXPECT_FALSE(browser->lbEmitente->Visible());
  EXPECT_EQ(browser->Word_Search->Width(), 280);
}

TEST_F(NotaEntradaLista, AllCompaniesListEveryCompanyButTakeNoNewNote) {
  browser->Combo_Empresa->SetKeyValue(0);
  browser->btnLocaliza->Click();
  EXPECT_TRUE(Numeros().contains("30411"));  // company 2's
  dialogs.Answer(mrOk, "Empresa não foi selecionada.");
  EXPECT_THROW(browser->B_Novo->Click(), EAbort);
  EXPECT_EQ(browser->Combo_Empresa->KeyValue().toInt(), 1);
  EXPECT_EQ(browser->Q_Nota_Entrada->State(), dsBrowse);
}

TEST_F(NotaEntradaLista, RowsCarryTheManifestTheCteIntegrationAndTheIssuersRegime) {
  db.Exec("insert into kovra_ven.item_multicte (id_item_multicte, cte_chave_acesso) "
          "select 900001, chave_acesso_nfe from kovra_mat.nota_entrada where sequencial_nota_entrada = 100009;"
          "insert into kovra_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_evento) "
          "select 900001, chave_acesso_nfe, '4' from kovra_mat.nota_entrada where sequencial_nota_entrada = 100009;"
          // the customer of the card-paid return is a final consumer; the demo supplier is simplified
          "update kovra_fin.cliente set consumidor_final = 1 where codigo_cliente = 1002;"
          "update kovra_ven.entidade set simples_nacional = 1 where id_entidade = 5;"
          // a note the customer-return flow made is not the fiscal desk's
          "insert into kovra_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente) "
          "values (900001, 100002, 1002)");
  browser->Combo_Empresa->SetKeyValue(0);
  browser->btnLocaliza->Click();
  TQuery *q = browser->Q_Nota_Entrada;
  EXPECT_FALSE(Numeros().contains("4513"));
  ASSERT_TRUE(q->Locate("NOTA_ENTRADA", 30411));
  EXPECT_EQ(q->FieldByName("MDE")->AsString(), "");  // the last event is no longer a confirmation
  EXPECT_EQ(q->FieldByName("ULTIMO_EVENTO")->AsString(), "Operação não Realizada");
  EXPECT_EQ(q->FieldByName("MultiCte")->AsString(), "Sim");
  EXPECT_EQ(q->FieldByName("SITUACAO_MDE")->AsString(), "1");
  EXPECT_EQ(q->FieldByName("ENQUADRAMENTO")->AsInteger(), 2);
  ASSERT_TRUE(q->Locate("NOTA_ENTRADA", 5120));
  EXPECT_EQ(q->FieldByName("ENQUADRAMENTO")->AsInteger(), 1);  // a return: the customer's
  EXPECT_EQ(q->FieldByName("MultiCte")->AsString(), "Não");
  EXPECT_EQ(q->FieldByName("TRANSFERENCIA")->AsInteger(), 0);
  EXPECT_EQ(browser->grd_NotasEntrada->ColumnByFieldName("ULTIMO_EVENTO")->Title()->Caption(), "MDe");
}

TEST_F(NotaEntradaLista, ACompanyOfCountry5860ShowsItsNumbersInItsMask) {
  db.Exec("update kovra.config_kovra set codigo_pais_empresa = 5860");
  browser->Q_ConfigKovra->Close();  // the installation's country as it now stands
  browser->Combo_Empresa->SetKeyValue(58);
  browser->btnLocaliza->Click();
  ASSERT_EQ(Numeros(), QStringList({"1000123"}));
  EXPECT_EQ(browser->Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->DisplayText(), "001-000123");
}

TEST_F(NotaEntradaLista, AmountsShowWithThousandsAndCents) {
  db.Exec("update kovra_mat.nota_entrada set sequencial_titulo_pagar = 130004 where sequencial_nota_entrada = 100001");
  browser->btnLocaliza->Click();
  TQuery *q = browser->Q_Nota_Entrada;
  ASSERT_TRUE(q->Locate("SEQUENCIAL_NOTA_ENTRADA", 100001));
  EXPECT_EQ(q->FieldByName("VALOR_TITULO")->DisplayText(), "3.200,00");  // the note's payable title
  EXPECT_EQ(q->FieldByName("VALOR_TOTAL")->DisplayFormat(), "###,###,##0.00");
}

TEST_F(NotaEntradaLista, ANoteIsChangedAndDeletedThroughTheHeaderUnlessItHasPurchaseOrders) {
  ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", 100003));
  dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &form) {
    auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
    EXPECT_FALSE(f.DBEdit5->Enabled());  // a stored note keeps its company
    f.MainTable->FieldByName("DESCONTOS")->SetAsFloat(10);
    f.MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(300);
    f.B_Grava->Click();
  });
  browser->B_Altera->Click();
  EXPECT_EQ(Committed("select concat_ws('|', descontos, valor_total) from kovra_mat.nota_entrada "
                      "where sequencial_nota_entrada = 100003"),
            "10.00|300.00");
  // the save closed it, having found nothing against it; reopened for the deletes
  EXPECT_EQ(Committed("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = 100003"), "F");
  db.Exec("update kovra_mat.nota_entrada set situacao = 'A' where sequencial_nota_entrada = 100003");
  browser->Q_Nota_Entrada->Close();
  browser->Q_Nota_Entrada->Open();

  db.Exec("insert into kovra_mat.ordem_compra_entregue values (100003, 2026, 55, current_date - 9)");
  ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", 100003));
  dialogs.Answer(mrYes, "Deseja excluir registro?");
  dialogs.Answer(mrOk, "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA");
  try {
    browser->B_Exclui->Click();
  } catch (const EAbort &) {
  }
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where sequencial_nota_entrada = 100003"), "1");

  db.Exec("delete from kovra_mat.ordem_compra_entregue");
  ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", 100003));
  dialogs.Answer(mrYes, "Deseja excluir registro?");
  browser->B_Exclui->Click();
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where sequencial_nota_entrada = 100003"), "0");
}

}  // namespace

namespace {

// The header of a new note as the clerk works in it, left without saving.
class NotaEntradaCabecalho : public NotaEntrada {
protected:
  void Cabecalho(std::function<void(TF_Nota_Entrada_Detalhe_Novo &, TQuery *)> trabalha) {
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [this, trabalha](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      try {
        trabalha(f, f.MainTable);
      } catch (const std::exception &e) {
        ADD_FAILURE() << "the header raised " << e.what();
      }
      dialogs.Answer(mrNo, "Dados alterados");
      f.B_Sair->Click();
    });
    browser->Detalhe->NovoRegistro(nota);
  }
  // Note 4514's diesel entered as another material: the reclassification webhook is due.
  void ItemRecebidoComoOutroMaterial() {
    db.Exec("insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "quantidade, valor_unitario, valor_total) values (900001, 100003, 201, 1, 10, 10);"
            "insert into kovra_mat.conta_corrente_estoque (sequencial_estoque, codigo_material) values (900001, 106);"
            "insert into kovra_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, "
            "codigo_material, sequencial_estoque) values (900001, 900001, 106, 900001)");
  }
  // The category typed and left.
  static void Categoria(TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q, double categoria) {
    q->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsFloat(categoria);
    f.DBEdit28Exit(f.DBEdit28);
  }
  // The lookup answered with the row whose column holds the value, or cancelled.
  void Escolhe(const QString &coluna, const QVariant &valor, int *linhas = nullptr) {
    dialogs.OnModal("F_PesquisaGlobal5", [=](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
      if (linhas) *linhas = p.Query->RecordCount();
      if (!valor.isNull() && p.Query->Locate(coluna, valor)) Clica(p.B_OK);
      else Clica(p.B_Cancela);
    });
  }
};

}  // namespace

TEST_F(NotaEntradaCabecalho, ASharedCnpjAsksWhichSupplierAndCancellingLeavesItEmpty) {
  Cabecalho([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
    int linhas = 0;
    for (const QVariant &escolha : {QVariant(), QVariant(100004)}) {
      q->FieldByName("CGC_FORNECEDOR")->SetAsString("04.252.011/0001-10");
      Escolhe("Código", escolha, &linhas);
      f.DBEdit1Exit(f.DBEdtCNPJPessoa);
      EXPECT_EQ(linhas, 2);
      // cancelled, the choice leaves code, name and state empty
      EXPECT_EQ(q->FieldByName("CODIGO_FORNECEDOR")->IsNull(), escolha.isNull());
      EXPECT_EQ(q->FieldByName("UF_CLIENTE_FORNECEDOR")->IsNull(), escolha.isNull());
    }
    EXPECT_EQ(q->FieldByName("CODIGO_FORNECEDOR")->AsString(), "100004");
    EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "SERRA AZUL ARMAZENS GERAIS");
    // retyping only the tax number keeps the supplier
    q->FieldByName("CGC_FORNECEDOR")->SetAsString("11.444.777/0001-61");
    f.DBEdit1Exit(f.DBEdtCNPJPessoa);
    EXPECT_EQ(q->FieldByName("CODIGO_FORNECEDOR")->AsString(), "100004");
    // a code typed names its supplier; one of an inactive entity is refused
    q->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(100002);
    f.DBEdit1Exit(f.DBEdit1);
    EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "TRANSPORTES RIO VERDE LTDA");
    dialogs.Answer(mrOk, "Esse Fornecedor encontra-se inativado");
    q->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(100003);
    EXPECT_THROW(f.DBEdit1Exit(f.DBEdit1), EAbort);
  });
}

TEST_F(NotaEntradaCabecalho, TheCategoryShapesTheHeader) {
  struct Caso {
    double categoria;
    std::function<void(TF_Nota_Entrada_Detalhe_Novo &, TQuery *)> confere;
  };
  const std::vector<Caso> casos = {
      {100007, [](auto &f, TQuery *q) {  // fixed-asset ICMS credit: totals zero and locked
         EXPECT_EQ(q->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 0);
         EXPECT_EQ(q->FieldByName("VALOR_TOTAL")->AsFloat(), 0);
         EXPECT_FALSE(f.DBEdit7->Enabled());
         EXPECT_FALSE(f.btnAddTitulo->Enabled());
       }},
      {100002, [](auto &f, TQuery *q) {  // model 55 on a new note
         EXPECT_EQ(q->FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString(), "55");
         EXPECT_EQ(q->FieldByName("ESPECIE")->AsString(), "NFe");
         EXPECT_TRUE(f.DBEdit_ChaveAcessoNFe->Enabled());
         EXPECT_TRUE(f.DBEdit7->Enabled());
       }},
      {100010, [](auto &f, TQuery *) {  // a return with occurrence reports
         EXPECT_EQ(f.Label1->Caption(), "Cliente");
         EXPECT_TRUE(f.grpBoletimOcorrencia->Visible());
         EXPECT_TRUE(f.grpRegraFinanceira->Visible());
         EXPECT_FALSE(f.grpOrdemCompra->Visible());
         EXPECT_TRUE(f.SpeedButton8->Enabled());
       }},
      {100011, [](auto &f, TQuery *) {  // reports asked for, cattle orders win
         EXPECT_FALSE(f.grpBoletimOcorrencia->Visible());
         EXPECT_TRUE(f.grpOrdemCompraAnimais->Visible());
         EXPECT_EQ(f.solicita_boletim_ocorrencia, 0);
       }},
      {100012, [](auto &f, TQuery *) {
         EXPECT_TRUE(f.grpContratoDespesa->Visible());
         EXPECT_EQ(f.pnTopo->Height(), 320 + (f.pnlInferior->Visible() ? f.pnlInferior->Height() : 0));
         EXPECT_EQ(f.contrato_despesa, 1);
       }},
      {100013, [](auto &f, TQuery *) { EXPECT_TRUE(f.grpInformacoesfisco->Visible()); }},
      {100014, [](auto &f, TQuery *) {
         EXPECT_TRUE(f.v_nf_importacao_cat108);
         EXPECT_TRUE(f.tbsTransporte->TabVisible());
         EXPECT_TRUE(f.PnlQuantVol->Visible());
       }},
      {100015, [](auto &f, TQuery *) { EXPECT_TRUE(f.grpOrdemAbastecimento->Visible()); }},
      {100004, [](auto &f, TQuery *q) {  // CT-e freight: transport from the category
         EXPECT_TRUE(f.tbsTransporte->TabVisible());
         EXPECT_TRUE(f.pnUFDestino->Visible());
         EXPECT_EQ(q->FieldByName("TIPO_FRETE")->AsString(), "C");
         EXPECT_EQ(q->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->AsString(), "01");
         EXPECT_EQ(q->FieldByName("DESCRICAO_MODALIDADE_TRANSP")->AsString(), "RODOVIÁRIO");
         EXPECT_FALSE(f.PnlModalidadeFrete->Enabled());
       }},
      {100006, [](auto &f, TQuery *q) {  // an energy bill takes the company's defaults
         EXPECT_TRUE(f.tbsEnergia->TabVisible());
         EXPECT_EQ(q->FieldByName("CODIGO_TIPO_LIGACAO")->AsString(), "3");
         EXPECT_EQ(q->FieldByName("CODIGO_GRUPO_TENSAO")->AsString(), "B3");
       }},
      {100001, [](auto &f, TQuery *q) {  // goods: no energy, no transport
         EXPECT_FALSE(f.tbsEnergia->TabVisible());
         EXPECT_FALSE(f.tbsTransporte->TabVisible());
         EXPECT_TRUE(q->FieldByName("CODIGO_TIPO_LIGACAO")->IsNull());
         EXPECT_EQ(q->FieldByName("ESPECIE")->AsString(), "NF");
         EXPECT_EQ(q->FieldByName("NOME_CATEGORIA")->AsString(), "COMPRA DE MERCADORIAS");
         EXPECT_TRUE(f.grpOrdemCompra->Visible());
       }},
  };
  // the company's defaults of an energy bill
  db.Exec("insert into kovra_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao) "
          "values (1, 3, 'B3')");
  for (const Caso &caso : casos) {
    SCOPED_TRACE(caso.categoria);
    Cabecalho([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
      q->FieldByName("TOTAL_PRODUTOS")->SetAsFloat(10);
      q->FieldByName("VALOR_TOTAL")->SetAsFloat(10);
      Categoria(f, q, caso.categoria);
      caso.confere(f, q);
      Grab(&f, QString("nota_entrada_categoria_%1").arg(caso.categoria, 0, 'f', 0));
    });
  }
}

TEST_F(NotaEntradaCabecalho, AReturnTheCompanyPrintsShowsTheNextNumberWithoutTakingIt) {
  const QString contador = "select coalesce(max(ultimo_numero), 0) from kovra_mat.numeracao_nfe where codigo_empresa = 1";
  const QString antes = Committed(contador);
  Cabecalho([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
    Categoria(f, q, 100003);  // the company issues NF-e: its own number
    EXPECT_EQ(q->FieldByName("NOTA_ENTRADA")->AsInteger(), antes.toInt() + 1);
    EXPECT_EQ(q->FieldByName("ORIGEM")->AsString(), "D");
    EXPECT_EQ(q->FieldByName("SERIE")->AsString(), "1");
    EXPECT_FALSE(f.DBEdit4->Enabled());
    EXPECT_FALSE(f.DBEdit_ChaveAcessoNFe->Enabled());  // its key comes when it is sent
  });
  EXPECT_EQ(Committed(contador), antes);

  // without NF-e, a company that numbers its returns takes one above the greater of its
  // outbound notes and returns of that species and series
  db.Exec("update kovra_ven.parametros set controla_numeracao_nota = 1 where codigo_empresa = 1");
  const int maior = Committed("select greatest((select max(nota_saida) from kovra_mat.nota_saida where codigo_empresa = 1 "
                              "and especie = 'NFE' and serie = '1'), coalesce((select max(nota_entrada) from "
                              "kovra_mat.nota_entrada where codigo_empresa = 1 and especie = 'NFE' and serie = '1' "
                              "and origem = 'D'), 0))")
                        .toInt();
  browser->utiliza_nfe = 0;
  Cabecalho([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
    Categoria(f, q, 100003);
    EXPECT_EQ(q->FieldByName("NOTA_ENTRADA")->AsInteger(), maior + 1);
    EXPECT_EQ(q->FieldByName("ORIGEM")->AsString(), "M");
    EXPECT_TRUE(f.DBEdit4->Enabled());
  });
}

TEST_F(NotaEntradaCabecalho, TransportTotalsAndTheOperationNature) {
  Cabecalho([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
    // the company's NF-e 4.00 lists every freight modality, 3.10 all but the new one
    Categoria(f, q, 100004);
    EXPECT_EQ(f.Q_ModalidadeFrete->RecordCount(), 7);
    db.Exec("update kovra_ven.parametros set versao_xml_nfe = '3.10' where codigo_empresa = 1");
    ReabreDataSet(f.Q_Parametros);
    ReabreDataSet(f.Q_ModalidadeFrete);
    EXPECT_EQ(f.Q_ModalidadeFrete->RecordCount(), 6);
    // a modality without plate hides the plate fields; an unknown one is refused
    q->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->SetAsString("02");
    f.DBEdit17Exit(f.DBEdit17);
    EXPECT_FALSE(f.DBEdit14->Visible());
    dialogs.Answer(mrOk, "Modalidade de Transporte não encontrada!");
    q->FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->SetAsString("77");
    EXPECT_THROW(f.DBEdit17Exit(f.DBEdit17), EAbort);
    // the transport company brings its plate
    q->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(
        Committed("select min(sequencial_transportadora) from kovra_ven.transportadora t join kovra_ven.entidade e "
                  "using (id_entidade) where e.ativa = 1").toDouble());
    f.DBEdit13Exit(f.DBEdit13);
    EXPECT_FALSE(q->FieldByName("RAZAO_SOCIAL")->AsString().isEmpty());

    // a discount recomputes the total
    Categoria(f, q, 100001);
    q->FieldByName("TOTAL_PRODUTOS")->SetAsFloat(100);
    q->FieldByName("DESPESAS_ACESSORIAS")->SetAsFloat(2.5);
    q->FieldByName("DESCONTOS")->SetAsFloat(15);
    f.DBEdit8Exit(f.DBEdit8);
    EXPECT_EQ(q->FieldByName("VALOR_TOTAL")->AsFloat(), 87.5);

    // an issuer of the company's state takes a CFOP of inside the state; with the taxes
    // page hidden the box cannot hold the clerk, the failure is only marked
    q->FieldByName("UF_CLIENTE_FORNECEDOR")->SetAsString("GO");
    f.Edit1->SetText("2102");
    dialogs.Answer(mrOk, "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
    f.Edit1Exit(f.Edit1);
    EXPECT_TRUE(f.encontrouDivergencia);
    f.Edit1->SetText("9999");
    dialogs.Answer(mrOk, "CFOP inexistente !");
    f.Edit1Exit(f.Edit1);
    f.Edit1->SetText("1102");
    f.Edit1Exit(f.Edit1);
    EXPECT_EQ(f.Label32->Caption(), "COMPRA PARA COMERCIALIZAÇÃO");
    EXPECT_TRUE(f.b_gera_tributacao->Enabled());

    // a reception the open note already settles is refused, a free one taken
    q->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(100001);
    q->FieldByName("ID_RECEPCAO_PRODUTO")->SetAsFloat(100002);
    dialogs.Answer(mrOk, "Recepção do Produto não informada no Sistema!");
    EXPECT_THROW(f.DBEdit16Exit(f.DBEdit16), EAbort);
    EXPECT_TRUE(q->FieldByName("ID_RECEPCAO_PRODUTO")->IsNull());
    q->FieldByName("ID_RECEPCAO_PRODUTO")->SetAsFloat(100001);
    f.DBEdit16Exit(f.DBEdit16);
    // an unknown model is refused
    q->FieldByName("CODIGO_MODELO_DOCUMENTO")->SetAsString("X9");
    dialogs.Answer(mrOk, "Modelo do Documento inválido ou não cadastrado!");
    EXPECT_THROW(f.DBEdtModeloDocumentoExit(f.DBEdtModeloDocumento), EAbort);
    EXPECT_TRUE(q->FieldByName("ID_MODELO_DOCUMENTO_EFD")->IsNull());
  });
}

TEST_F(NotaEntradaCabecalho, OccurrenceReportsAddTheirTotalsAndARemovedOneTakesOnlyItsOwn) {
  const QString ligados = "select coalesce(string_agg(id_boletim_ocorrencia_dev::text, ',' order by id_boletim_ocorrencia_dev::text), '') from "
                          "kovra_ven.boletim_ocorrencia_dev where sequencial_nota_entrada is not null and id_boletim_ocorrencia_dev >= 100000 "
                          "and sequencial_nota_entrada <> 100014";  // the demo's card-paid return
  NovaNota([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
    Categoria(f, q, 100010);
    q->FieldByName("CODIGO_CLIENTE")->SetAsFloat(1002);
    f.DBEdit1Exit(f.DBEdit1);
    q->FieldByName("NOTA_ENTRADA")->SetAsFloat(880);
    q->FieldByName("SERIE")->SetAsString("1");
    Escolhe("Número", 100001);
    Clica(f.SpeedButton8);
    EXPECT_EQ(q->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 2410);  // 120.5 kg at 20.00
    EXPECT_FALSE(q->FieldByName("DATA_EMISSAO")->IsNull());
    EXPECT_EQ(Committed(ligados), "100001");  // the first report saved the note
    Escolhe("Número", 100002);
    Clica(f.SpeedButton8);
    EXPECT_EQ(q->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 2860.3);  // plus 3 boxes at 150.10
    EXPECT_EQ(q->FieldByName("VALOR_TOTAL")->AsFloat(), 2860.3);
    // a report without items is not added
    dialogs.Answer(mrOk, "Não foram encontrados itens para este B.O.");
    Escolhe("Número", 100003);
    Clica(f.SpeedButton8);
    EXPECT_EQ(f.Q_BO->RecordCount(), 2);
    ASSERT_TRUE(f.Q_BO->Locate("ID_BOLETIM_OCORRENCIA_DEV", 100001));
    dialogs.Answer(mrYes, "Deseja excluir o registro selecionado?");
    Clica(f.SpeedButton9);
    EXPECT_EQ(q->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 450.3);
    EXPECT_EQ(q->FieldByName("VALOR_TOTAL")->AsFloat(), 450.3);
    EXPECT_EQ(Committed(ligados), "100002");
    // the conference of a return shows what went out, and neither complement nor return notes
    f.PageControl1->SetActivePage(f.tbsConferencia);
    f.PageControl1Change(f.PageControl1);
    const auto visivel = [&](const char *c) { return f.view_RecepcaoFisica->ColumnByFieldName(c)->Visible(); };
    EXPECT_TRUE(visivel("QUANTIDADE_SAIDA") && visivel("PESO_SAIDA"));
    EXPECT_FALSE(visivel("QTDE_NF_COMPLEMENTO") || visivel("PESO_NF_DEVOLUCAO"));
    f.PageControl1->SetActivePage(f.TabSheetItens);
    f.PageControl1Change(f.PageControl1);
    Grab(&f, "nota_entrada_boletins");
  });
  EXPECT_EQ(Committed("select concat_ws('|', codigo_cliente, total_produtos, valor_total) from kovra_mat.nota_entrada "
                      "where nota_entrada = 880"),
            "1002|450.30|450.30");
}

TEST_F(NotaEntradaCabecalho, EachSituationOpensWithWhatItAllows) {
  struct Caso {
    double nota;
    const char *botao;
    bool botaoAtivo, grava;
  };
  const std::vector<Caso> casos = {{100001, "&Fechar Nota", true, true},   {100002, "&Fechar Nota", true, true},
                                   {100003, "&Fechar Nota", true, true},   {100004, "&Reabrir Nota", false, true},
                                   {100005, "&Reabrir Nota", false, true}, {100006, "&Reabrir Nota", true, true},
                                   {100010, "&Fechar Nota", false, false}, {100011, "&Fechar Nota", true, true}};
  for (const Caso &caso : casos) {
    SCOPED_TRACE(caso.nota);
    ASSERT_TRUE(nota->Locate("SEQUENCIAL_NOTA_ENTRADA", caso.nota));
    const QString situacao = nota->FieldByName("SITUACAO")->AsString();
    if (situacao == "D") dialogs.Answer(mrYes, "Ainda possue(m) divergência(s)");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [&](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      EXPECT_EQ(f.b_conferir_nota->Caption(), caso.botao);
      EXPECT_EQ(f.b_conferir_nota->Enabled(), caso.botaoAtivo);
      EXPECT_EQ(f.B_Grava->Enabled(), caso.grava);
      EXPECT_EQ(f.btnProtocolo->Enabled(), situacao == "F");
      EXPECT_EQ(f.btnBaixarDivergencias->Enabled(), situacao == "V");
      EXPECT_EQ(f.DBEdit7->ReadOnly(), !QString("ADVL").contains(situacao));  // read-only, not greyed
      EXPECT_EQ(f.pnTopoEsquerdo->Enabled(), QString("ADVL").contains(situacao));
      Grab(&f, "nota_entrada_situacao_" + situacao);
      f.MainTable->Cancel();
      f.B_Sair->Click();
    });
    browser->B_AlteraClick(browser->B_Altera);
  }
  // an open note without findings closes, and its button turns to reopening
  ASSERT_TRUE(nota->Locate("SEQUENCIAL_NOTA_ENTRADA", 100001));
  dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [&](TForm &form) {
    auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
    Clica(f.b_conferir_nota);
    EXPECT_EQ(f.b_conferir_nota->Caption(), "&Reabrir Nota");
    f.B_Sair->Click();
  });
  browser->B_AlteraClick(browser->B_Altera);
  EXPECT_EQ(Committed("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = 100001"), "F");
}

TEST_F(NotaEntradaLista, SituationsTakeTheScreensLabelsAndColoursAndTheRowsTheirs) {
  // the procedure's letter "D" is the open notes' box, "I" the divergent ones'
  EXPECT_EQ(browser->CkbAbertas->Caption(), "Abertas");
  EXPECT_EQ(browser->CkbDivergentes->Caption(), "Divergente");
  EXPECT_EQ(browser->CkbDivergentes->Font()->Color(), clRed);
  EXPECT_EQ(browser->CorSituacao("A"), browser->CkbAbertas->Font()->Color());
  EXPECT_EQ(browser->CorSituacao("D"), clRed);
  EXPECT_EQ(browser->CorSituacao("F"), clGray);
  EXPECT_EQ(browser->CorSituacao("X"), clBlack);  // a letter outside the eight
  ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("NOTA_ENTRADA", 1190));
  EXPECT_EQ(browser->Q_Nota_Entrada->FieldByName("DESC_SITUACAO")->AsString(), "Em Digitação");  // its own NF-e's
  browser->CkbFechadas->SetChecked(true);
  browser->CkbCanceladas->SetChecked(true);
  browser->btnLocaliza->Click();
  Grab(browser, "nota_entrada_lista_cores");
  EXPECT_EQ(browser->grd_NotasEntrada->VisibleColumns().size(), 18u);  // MDE is read by the MDe cell, hidden
}

TEST_F(NotaEntradaLista, TheScreenInUseFlagAndTheCompanysEntryFlow) {
  const QString chamadas = "select string_agg(rotina || '=' || argumento, ',' order by id_chamada) from "
                           "kovra_mat.pkg_nota_entrada_chamada";
  EXPECT_EQ(Committed(chamadas), "SET_NOTA_SUPRIMENTO=1");
  EXPECT_EQ(browser->vFluxoEntrada, Committed("select coalesce(fluxo_entrada, '') from kovra_ven.parametros where codigo_empresa = 1"));
  delete browser;
  browser = nullptr;
  EXPECT_EQ(Committed(chamadas), "SET_NOTA_SUPRIMENTO=1,SET_NOTA_SUPRIMENTO=0");
}

TEST_F(NotaEntradaLista, EDocOpensTheManagerOfTheNotesOwnNfeAndTheListExports) {
  ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("NOTA_ENTRADA", 4512));
  dialogs.Answer(mrOk, "Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!");
  Clica(browser->BtneDoc);
  // the return the company issued: its NF-e goes to the manager of its company
  ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("NOTA_ENTRADA", 1190));
  bool gerenciada = false;
  dialogs.Answer(mrOk, "Não foi possível localizar o certificado digital");  // the demo company has none
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    auto *aba = dynamic_cast<TTabSheet *>(f.FindComponent("TabSheetNFe"));
    gerenciada = aba && aba->TabVisible();
    f.SetModalResult(mrCancel);
  });
  Clica(browser->BtneDoc);
  EXPECT_TRUE(gerenciada);
  const QString arquivo = QDir::temp().filePath("notas_entrada_export.xlsx");
  QFile::remove(arquivo);
  dialogs.AnswerFile(arquivo);
  dialogs.Answer(mrOk, "Exportação do grid concluída.");
  Clica(browser->btn_ExportaExcelNotaEntrada);
  EXPECT_TRUE(QFile::exists(arquivo));
}

TEST_F(NotaEntradaCabecalho, AForeignSupplierNumbersWithoutTheCompanysMasks) {
  db.Exec("update kovra_mat.nota_entrada_parametros set mascara_numero_documento = '999.999' where codigo_empresa = 1;"
          "update kovra_ven.entidade set id_pais = 1 where id_entidade = 5;"  // Brazil
          "insert into kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, uf, ativa, tipo_entidade) "
          "values (100901, 100901, 'PAMPAS MEAT SUPPLIES S.A.', 'EX', 1, 'E');"
          "insert into kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, uf, situacao) "
          "values (100005, 100901, 'PAMPAS MEAT SUPPLIES S.A.', 'EX', 'A')");
  browser->LeParametros();
  Cabecalho([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
    q->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(100001);
    f.DBEdit1Exit(f.DBEdit1);
    EXPECT_EQ(q->FieldByName("NOTA_ENTRADA")->EditMask(), "999.999");
    EXPECT_EQ(f.DBEdit14->EditMask(), "LLL 0A00");
    q->FieldByName("CODIGO_FORNECEDOR")->SetAsFloat(100005);
    f.DBEdit1Exit(f.DBEdit1);
    EXPECT_EQ(q->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "PAMPAS MEAT SUPPLIES S.A.");
    EXPECT_EQ(q->FieldByName("NOTA_ENTRADA")->EditMask(), "");
    EXPECT_EQ(f.DBEdit14->EditMask(), "");
  });
}

TEST_F(NotaEntradaCabecalho, TheReclassificationWebhookIsDueOnlyForCompositeItems) {
  // the webhooks server is down: a save that needed it would fail
  db.Exec("update kovra_mat.integracao_api set url = 'http://127.0.0.1:1/webhooks' where id_integracao_api = 1");
  ASSERT_TRUE(nota->Locate("SEQUENCIAL_NOTA_ENTRADA", 100003));
  dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [&](TForm &form) {
    auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
    f.Tipo_Operacao = "I";  // as the closing leaves them
    f.EnviaWebHooks = "S";
    f.MainTable->FieldByName("OBSERVACOES")->SetAsString("sem reclassificação");
    EXPECT_FALSE(f.possuiReclassificacao());
    Clica(f.B_Grava);
  });
  browser->B_AlteraClick(browser->B_Altera);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("; ").toStdString();
  EXPECT_EQ(Committed("select observacoes from kovra_mat.nota_entrada where sequencial_nota_entrada = 100003"),
            "sem reclassificação");
  // an item received as another product makes it due
  ItemRecebidoComoOutroMaterial();
  browser->Detalhe->MainTable = nota;
  EXPECT_TRUE(browser->Detalhe->possuiReclassificacao());
}

TEST_F(NotaEntradaCabecalho, AFailingWebhookRollsTheSaveBackWithItsReason) {
  ItemRecebidoComoOutroMaterial();
  db.Exec("update kovra_mat.integracao_api set url = 'http://127.0.0.1:1/webhooks' where id_integracao_api = 1;"
          // the note's reception brought the diesel's product in as another product
          "insert into kovra_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade, "
          "codigo_almoxarifado) values (6, 7, 1, 1);"
          "insert into kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, nota_entrada, serie, "
          "codigo_fornecedor) values (900001, 1, 4514, '1', 100001);"
          "insert into kovra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, "
          "sequencial_produto, codigo_almoxarifado, quantidade, peso) values (900001, 900001, 7, 1, 2, 40)");
  const QString antes = Committed("select observacoes from kovra_mat.nota_entrada where sequencial_nota_entrada = 100003");
  ASSERT_TRUE(nota->Locate("SEQUENCIAL_NOTA_ENTRADA", 100003));
  dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [&](TForm &form) {
    auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
    f.Tipo_Operacao = "I";  // as the closing leaves them
    f.EnviaWebHooks = "S";
    f.MainTable->FieldByName("OBSERVACOES")->SetAsString("não chega ao banco");
    Clica(f.B_Grava);
    EXPECT_EQ(f.MainTable->State(), dsEdit);  // the clerk keeps the note on screen
    EXPECT_EQ(f.EnviaWebHooks, "S");
    dialogs.Answer(mrNo, "Dados alterados");
    Clica(f.B_Sair);
  });
  browser->B_AlteraClick(browser->B_Altera);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("Erro ao comunicar com o WebHooks ")) << falhas[0].toStdString();
  EXPECT_EQ(Committed("select observacoes from kovra_mat.nota_entrada where sequencial_nota_entrada = 100003"), antes);
}

TEST_F(NotaEntradaCabecalho, AChangedNumberWritesOneAuditEntryWithBothNumbers) {
  db.Exec("update kovra.config_kovra set ativa_log_auditoria = 0");
  auto altera = [&](double numero) {
    ASSERT_TRUE(nota->Locate("SEQUENCIAL_NOTA_ENTRADA", 100003));
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [&](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      f.MainTable->FieldByName("NOTA_ENTRADA")->SetAsFloat(numero);
      Clica(f.B_Grava);
    });
    browser->B_AlteraClick(browser->B_Altera);
  };
  altera(4599);
  altera(4599);  // saved again with the same number: no entry
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("; ").toStdString();
  EXPECT_EQ(Committed("select nota_entrada from kovra_mat.nota_entrada where sequencial_nota_entrada = 100003"), "4599");
  EXPECT_EQ(Committed("select count(*) from kovra.log_kovra where form = 'F_Nota_Entrada_Detalhe' and action = 'update'"),
            "1");
  EXPECT_TRUE(Committed("select observacao from kovra.log_kovra where form = 'F_Nota_Entrada_Detalhe'")
                  .startsWith("(Alteração) Numero Antigo da Nota: 4514 - Numero Novo da Nota: 4599 - Usuário: "));
}

TEST_F(NotaEntradaCabecalho, TheInvoicesTotalAsksBeforeLeavingUnlessItMatchesTheNote) {
  // note 4514 totals 310.00; its category carries export invoices' expenses
  db.Exec("update kovra_mat.categoria_nota_entrada set utiliza_invoice = 1 where categoria = 100001;"
          "insert into kovra_ven.ordem_venda (id_ordem_venda, descricao) values (900001, 'EXPORTAÇÃO CHILE');"
          "insert into kovra_ven.invoice (id_invoice, numero_invoice, id_ordem_venda, codigo_empresa) "
          "values (900001, 'INV-77', 900001, 1);"
          "insert into kovra_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor) "
          "values (900001, 100003, 900001, 300)");
  const QString pergunta = "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota!";
  auto sai = [&](std::function<void(TF_Nota_Entrada_Detalhe_Novo &)> clerk) {
    ASSERT_TRUE(nota->Locate("SEQUENCIAL_NOTA_ENTRADA", 100003));
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo",
                    [&](TForm &form) { clerk(static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form)); });
    browser->B_AlteraClick(browser->B_Altera);
  };
  for (double invoices : {300.0, 320.0}) {
    db.Exec(QString("update kovra_mat.nota_entrada_invoice set valor = %1").arg(invoices));
    sai([&](TF_Nota_Entrada_Detalhe_Novo &f) {
      EXPECT_TRUE(f.tbsInvoices->TabVisible());
      EXPECT_DOUBLE_EQ(f.valor_total_invoice, invoices);
      EXPECT_EQ(f.view_NotaEntradaInvoice->DataSource()->DataSet()->FieldByName("NUMERO_INVOICE")->AsString(), "INV-77");
      dialogs.Answer(mrNo, pergunta);
      Clica(f.B_Sair);
      // No keeps the form open: the clerk is back on it and leaves again
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [&](TForm &form) {
        dialogs.Answer(mrYes, pergunta);
        Clica(static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form).B_Sair);
      });
    });
  }
  db.Exec("update kovra_mat.nota_entrada_invoice set valor = 310");
  sai([&](TF_Nota_Entrada_Detalhe_Novo &f) { Clica(f.B_Sair); });
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("; ").toStdString();
  EXPECT_EQ(dialogs.Texts().filter(pergunta).size(), 4);
}

namespace {

// The list's statement as it stood: each note's last manifest event found by a subquery of its own.
QString ListaComoEra(QString texto) {
  texto.replace("\r\n", "\n");
  const QString novo =
      "  LEFT JOIN (SELECT H.CHAVE_ACESSO, H.CODIGO_EVENTO,\n"
      "                    ROW_NUMBER() OVER (PARTITION BY H.CHAVE_ACESSO ORDER BY H.ID_HISTORICO_MANIFESTO DESC) ORDEM\n"
      "               FROM KOVRA_NFE.HISTORICO_MANIFESTO H) HM ON HM.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE AND HM.ORDEM = 1\n";
  if (!texto.contains(novo)) return {};
  return texto.replace(novo, "  LEFT JOIN KOVRA_NFE.HISTORICO_MANIFESTO HM ON HM.ID_HISTORICO_MANIFESTO = (SELECT MAX(H.ID_HISTORICO_MANIFESTO)\n"
                             "       FROM KOVRA_NFE.HISTORICO_MANIFESTO H WHERE H.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)\n");
}

}  // namespace

// Every column of every note of every company and situation, as the statement that looked up
// each note's last manifest event apart gave them, over the demo's keys with one event and with
// two, and a key whose later event is a confirmation.
TEST_F(NotaEntradaLista, TheListsRowsAreThoseOfTheStatementThatLookedUpEachNotesLastManifestApart) {
  db.Exec("insert into kovra_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_evento) "
          "select 900001, chave_acesso_nfe, 'CO' from kovra_mat.nota_entrada where sequencial_nota_entrada = 100009");
  browser->Combo_Empresa->SetKeyValue(0);
  for (TCheckBox *c : {browser->CkbAbertas, browser->CkbAdvertencia, browser->CkbDivergentes, browser->CkbCanceladas,
                       browser->CkbDenegadas, browser->CkbFechadas, browser->ChkAgAnalise, browser->ChkAnalisado})
    c->SetChecked(true);
  browser->btnLocaliza->Click();
  TQuery *q = browser->Q_Nota_Entrada;
  ASSERT_GE(q->RecordCount(), 15);
  ASSERT_FALSE(ListaComoEra(q->SQL()->Text()).isEmpty());
  ASSERT_TRUE(q->Locate("SEQUENCIAL_NOTA_ENTRADA", 100009));
  EXPECT_EQ(q->FieldByName("MDE")->AsString(), "Sim/Confirmado");
  EXPECT_EQ(Linhas(q), LinhasDoTexto(q, ListaComoEra(q->SQL()->Text())));
}
