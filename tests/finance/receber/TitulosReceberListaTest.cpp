// The receivables list: its searches over the demo titles, the selection, the export
// and the listing.
#include "RegistroShell.h"
#include "U_MensagemNossoNumero.h"
#include "U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "TitulosReceberFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// A CSV line read as RFC 4180 fields.
QStringList CamposCSV(const QString &linha) {
  QStringList campos;
  QString atual;
  bool aspas = false;
  for (int i = 0; i < linha.size(); ++i) {
    const QChar c = linha[i];
    if (aspas) {
      if (c == '"' && i + 1 < linha.size() && linha[i + 1] == '"') atual += '"', ++i;
      else if (c == '"') aspas = false;
      else atual += c;
    } else if (c == '"') aspas = true;
    else if (c == ',') campos << atual, atual.clear();
    else atual += c;
  }
  campos << atual;
  return campos;
}

class ListaTest : public TitulosReceberFixture {
 protected:
  // 22002-1 as a title made while its bank had no default account: a new title takes its bank's.
  void SemConta22003() {
    db.Exec("update kovra_fin.banco set sequencial_conta_corrente = null where codigo_banco = 341");
    db.Exec("update kovra_fin.titulo_receber set sequencial_conta_corrente = null where sequencial_titulo_receber = 22003");
  }
};

// 36001 due tomorrow, 36002 yesterday, 36004 today, 36005-36008 later, all open;
// 36003 and 36009 settled in the past.
TEST_F(ListaTest, TheStateBoxesChooseOpenSettledAndOverdueTitles) {
  Lista();
  const QStringList abertosNaoVencidos = {"36001", "36004", "36005", "36006", "36007", "36008"};
  const struct {
    bool a, l, v;
    QStringList chaves;
  } casos[] = {
      {true, false, false, abertosNaoVencidos},
      {true, true, false, abertosNaoVencidos + QStringList{"36003", "36009"}},
      {true, false, true, abertosNaoVencidos + QStringList{"36002"}},
      {false, true, false, {"36003", "36009"}},
      {false, true, true, {"36002", "36003", "36009"}},
      {false, false, true, {"36002"}},
      {true, true, true, abertosNaoVencidos + QStringList{"36002", "36003", "36009"}},
  };
  for (const auto &c : casos) {
    QStringList esperado = c.chaves;
    esperado.sort();
    EXPECT_EQ(Pesquisa(c.a, c.l, c.v), esperado) << c.a << c.l << c.v;
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ListaTest, UncheckingTheLastStateBoxChecksAnother) {
  TF_Titulo_Receber_Novo &l = Lista();
  ASSERT_TRUE(l.CheckBox1->Checked());
  l.CheckBox1->SetChecked(false);
  EXPECT_TRUE(l.CheckBox2->Checked());
  l.CheckBox2->SetChecked(false);
  EXPECT_TRUE(l.CheckBox1->Checked());
  EXPECT_FALSE(l.CheckBox3->Checked());
}

// ... and the screen says so, naming what gives him the right to see them all: the list of an
// employee without the right, or of a login without an employee, is never a silent one.
TEST_F(ListaTest, AUserWithoutEmployeeRowSeesOnlyTheTitlesHeCreated) {
  Lista();
  EXPECT_TRUE(Pesquisa(true, true, true, "Numero Titulo", "3602").contains("36021"));  // the supervisor's
  EXPECT_FALSE(lista->Label_Restricao->Visible());
  db.Exec("update kovra_rh.funcionario set visualizar_titulo_receber = 0 where username = 'FATURISTA'");
  EXPECT_FALSE(Pesquisa(true, true, true, "Numero Titulo", "3602").contains("36021"));
  EXPECT_TRUE(lista->Label_Restricao->Visible());
  EXPECT_EQ(lista->Label_Restricao->Caption(),
            "  Só aparecem os títulos a receber criados por você: o seu cadastro de funcionário não tem o direito de ver "
            "todos (o administrador o dá com: kovra-db clerk faturista --existing --direitos visualizar_titulo_receber).");
  db.Exec("delete from kovra_rh.funcionario where username = 'FATURISTA'");
  const QStringList vistos = Pesquisa(true, true, true, "Numero Titulo", "3602");
  EXPECT_FALSE(vistos.isEmpty());
  EXPECT_FALSE(vistos.contains("36021"));
  for (const QString &u : Coluna(lista->Q_Titulo_Receber, "USUARIO_CRIACAO")) EXPECT_EQ(u, "FATURISTA");
  EXPECT_TRUE(lista->Label_Restricao->Visible());
  EXPECT_TRUE(lista->Label_Restricao->Caption().contains("o usuário FATURISTA não tem cadastro de funcionário"))
      << lista->Label_Restricao->Caption().toStdString();
  // nothing of his in another company: the empty list still says why
  EXPECT_TRUE(Pesquisa(true, true, true, "Numero Titulo", "99999").isEmpty());
  EXPECT_TRUE(lista->Label_Restricao->Visible());
  Grab(lista, "titulos-receber-restritos");
}

TEST_F(ListaTest, TextSearchesFollowTheOperatorAndTheCase) {
  Lista();
  // "Contendo" with "Maiúsculas": the text is upper-cased and found inside the name
  const QStringList contendo = Pesquisa(true, true, true, "Favorecido", "boa compra", "Contendo", 0);
  EXPECT_TRUE(contendo.contains("36001"));
  for (const QString &f : Coluna(lista->Q_Titulo_Receber, "RAZAO_SOCIAL_CLIENTE")) EXPECT_TRUE(f.contains("BOA COMPRA"));
  // "Iniciado" with "Idêntico": the text as typed must begin the name
  EXPECT_TRUE(Pesquisa(true, true, true, "Favorecido", "Supermercado", "Iniciado", 2).isEmpty());
  EXPECT_TRUE(Pesquisa(true, true, true, "Favorecido", "SUPERMERCADO", "Iniciado", 2).contains("36001"));
  // "NAO" for the slip summary is "Não"; 36004 has its slip
  const QStringList semBoleto = Pesquisa(true, true, true, "Boleto Gerado", "NAO", "=");
  EXPECT_EQ(lista->Word_Search->Text(), "Não");
  EXPECT_TRUE(semBoleto.contains("36023"));
  EXPECT_FALSE(semBoleto.contains("36004"));
  // and the slip tab's demo titles 36510-36518 theirs
  EXPECT_EQ(Pesquisa(true, true, true, "Boleto Gerado", "sim", "="),
            QStringList({"36004", "36510", "36511", "36512", "36516", "36517", "36518"}));
  // a comparison on a number field
  EXPECT_EQ(Pesquisa(true, true, true, "Chave", "36003", "="), QStringList({"36003"}));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ListaTest, ASearchTextThatIsNoDateOrNumberNamesTheField) {
  Lista();
  dialogs.Answer(mrOk, "Data Emissao");
  Pesquisa(true, false, false, "Data Emissao", "31/02/2025", "=");
  dialogs.Answer(mrOk, "campo Valor");
  Pesquisa(true, false, false, "Valor", "doze", "=");
  // "Borderô" takes a text that is no number as 0
  EXPECT_TRUE(Pesquisa(true, true, true, "Borderô", "abc", "=").isEmpty());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ListaTest, TheGridSortsThroughTheStatementInGridMode) {
  TF_Titulo_Receber_Novo &l = Lista();
  Pesquisa(true, true, true);
  ASSERT_TRUE(l.view_TituloReceber->DataController()->GridMode());
  l.view_TituloReceber->ColumnByFieldName("VALOR")->SetSortOrder(soDescending);
  QApplication::processEvents();
  EXPECT_EQ(l.OrdenacaoCxGrid, "VALOR DESC ");
  EXPECT_EQ(Coluna(l.Q_Titulo_Receber, "CHAVE").first(), "36005");  // 15.000,00
  EXPECT_TRUE(l.Q_Titulo_Receber->SQL()->Text().contains("ORDER BY VALOR DESC"));
}

// A list sorted again by a column it was sorted by before opens the statement the session kept
// for that order: the sorts down, up and down again leave two statements on the server, not three.
TEST_F(ListaTest, ASortAgainRunsTheStatementTheSessionKept) {
  TF_Titulo_Receber_Novo &l = Lista();
  Pesquisa(true, true, true);
  const auto kept = [] {
    PGresult *r = PQexec(DataModule_Library->Database1->Handle(),
                         "select count(*) from pg_prepared_statements where statement like '%CRITERIO-21(R)%ORDER BY VALOR%'");
    const QByteArray n = PQgetvalue(r, 0, 0);
    PQclear(r);
    return n;
  };
  for (const TSortOrder ordem : {soDescending, soAscending, soDescending}) {
    l.view_TituloReceber->ColumnByFieldName("VALOR")->SetSortOrder(ordem);
    QApplication::processEvents();
    EXPECT_EQ(Coluna(l.Q_Titulo_Receber, "CHAVE").first(), ordem == soDescending ? "36005" : "36003");
  }
  EXPECT_EQ(kept(), "2");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// 250 titles more of company 1 (numbers B1-1 ... B250-1), open and due later.
TEST_F(ListaTest, GridModeReadsTheTitlesAPacketAtATimeAndTheMarksCoverThemAll) {
  db.Exec("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
          "numero_titulo, codigo_cliente, data_emissao, data_vencimento_original, data_vencimento, valor, "
          "id_especie_cobranca, sequencial_especie_titulo, codigo_empenho, origem, codigo_indice, usuario_criacao) "
          "select 500000 + g, 1, 1, 'B' || g || '-1', 1001, current_date, current_date + 10, current_date + 10, 100 + g, "
          "22001, 26001, '3.1.1.01', 'D', 1, 'FATURISTA' from generate_series(1, 250) g");
  TF_Titulo_Receber_Novo &l = Lista();
  l.ComboBox2->SetItemIndex(l.ComboBox2->Items()->IndexOf("Iniciado"));
  l.Word_Search->SetText("B");
  Clica(l.B_Pesquisa);
  TQuery *t = l.Q_Titulo_Receber;
  TcxGridDataController *dc = l.view_TituloReceber->DataController();
  EXPECT_EQ(t->FetchedRecordCount(), 100);
  EXPECT_EQ(dc->RowCount(), 100);
  EXPECT_EQ(t->FieldByName("NUMERO_TITULO")->AsString(), "B1-1");  // the key orders the packets
  // the grid reaches its last row: the next packet
  l.view_TituloReceber->View()->scrollToBottom();
  for (int i = 0; i < 20 && dc->RowCount() == 100; ++i) QApplication::processEvents();
  EXPECT_EQ(dc->RowCount(), 200);
  // a sort through the statement starts again from its first packet
  l.view_TituloReceber->ColumnByFieldName("VALOR")->SetSortOrder(soDescending);
  QApplication::processEvents();
  EXPECT_EQ(t->FetchedRecordCount(), 100);
  EXPECT_EQ(t->FieldByName("NUMERO_TITULO")->AsString(), "B250-1");
  // the marks cover every title found
  Clica(l.b_SelecionarTodos);
  EXPECT_EQ(l.QuantidadeMarcados(), 250);
  EXPECT_EQ(dc->RowCount(), 250);
  // out of grid mode the grid holds every title from the start
  l.ToggleSwitchFiltros->SetChecked(true);
  Clica(l.B_Pesquisa);
  EXPECT_EQ(t->FetchedRecordCount(), 250);
  EXPECT_FALSE(t->RowsPending());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ListaTest, TwoTitlesAreExportedQuotedSoACommaShiftsNothing) {
  TF_Titulo_Receber_Novo &l = Lista();
  db.Exec("update kovra_fin.cliente set razao_social = 'CASA DE CARNES SAO JORGE, FILIAL 2' where codigo_cliente = 1003");
  ASSERT_EQ(Pesquisa(false, true, false), QStringList({"36003", "36009"}));
  QTemporaryDir pasta;
  const QString nome = pasta.filePath("titulos");
  dialogs.AnswerFile(nome).Answer(mrOk, "Arquivo gerado !");
  Clica(l.b_exportar);
  QFile arquivo(nome + ".csv");
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(linhas.size(), 3);
  for (const QString &linha : linhas) EXPECT_EQ(CamposCSV(linha).size(), 15) << linha.toStdString();
  QStringList primeira, segunda;
  for (const QString &linha : linhas.mid(1)) (CamposCSV(linha)[1] == "36003" ? primeira : segunda) = CamposCSV(linha);
  EXPECT_EQ(primeira[4], "CASA DE CARNES SAO JORGE, FILIAL 2");
  EXPECT_EQ(primeira[10], "500.00");
  EXPECT_EQ(primeira[12], "500.00");
  EXPECT_EQ(segunda[1], "36009");
  // a file name left empty is refused
  dialogs.AnswerFile(" ").Answer(mrOk, "Escolha um arquivo de saída válido");
  Clica(l.b_exportar);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(ListaTest, MarksCountTheSelectedTitlesAndSettledOnesGetNoSlip) {
  TF_Titulo_Receber_Novo &l = Lista();
  const QStringList liquidados = Pesquisa(false, true, false);
  dialogs.Answer(mrOk, "Nenhum título foi selecionado.");
  Clica(l.b_Boleto);
  Clica(l.b_SelecionarTodos);
  EXPECT_EQ(l.QuantidadeMarcados(), 2);
  EXPECT_EQ(l.QuantidadeBoletosNovos(), 2);
  Clica(l.b_InverterSelecao);
  EXPECT_EQ(l.QuantidadeMarcados(), 0);
  Clica(l.b_InverterSelecao);
  // a selection runs no rule of the title (the settled title's account is not checked)
  EXPECT_TRUE(l.vSelecao == false);
  dialogs.Answer(mrYes, "Confirma a geração dos boletos dos Títulos selecionados?")
      .Answer(mrOk, "Título(s) sem boleto, com a inconsistência registrada:\n"
                    "36003-1: Não é permitido gerar boleto de títulos liquidados!\n"
                    "36009-1: Não é permitido gerar boleto de títulos liquidados!");
  Clica(l.b_Boleto);
  EXPECT_EQ(Visto("select string_agg(mensagem, '|') from kovra_fin.titulo_receb_inconsistencia "
                  "where sequencial_titulo_receber in (" + liquidados.join(",") + ")"),
            "Não é permitido gerar boleto de títulos liquidados!|Não é permitido gerar boleto de títulos liquidados!");
  Clica(l.b_DesmarcarTodos);
  EXPECT_EQ(l.QuantidadeMarcados(), 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The demo's load-list titles 22001-1 and 22001-2 at Bradesco's account and 22002-1 without
// an account of its own: the batch asks once for the slip's data, makes the two slips and
// views each, and leaves the third as an inconsistency.
TEST_F(ListaTest, BatchOfThreeSlipsOneWithoutAccount) {
  RegistroShell shell;
  db.Exec("update kovra_fin.titulo_receber set sequencial_conta_corrente = 1 where sequencial_titulo_receber in (22001, 22002)");
  SemConta22003();
  TF_Titulo_Receber_Novo &l = Lista();
  ASSERT_EQ(Pesquisa(true, false, true, "Numero Titulo", "2200").size(), 3);
  Clica(l.b_SelecionarTodos);
  dialogs.Answer(mrYes, "Confirma a geração dos boletos dos Títulos selecionados?")
      .OnModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [this](TForm &form) {
        auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto &>(form);
        d.mmJustificativa->SetText("boletos do romaneio 2201");
        Grab(&d, "titulo_receber_boleto");
        d.B_Visualiza->Click();
      });
  // Bradesco's range is near its end in the demo: said once for the batch, not once per title
  dialogs.OnModal("F_MensagemNossoNumero",
                  [](TForm &form) { static_cast<TF_MensagemNossoNumero &>(form).B_Sair->Click(); });
  dialogs.Answer(mrOk, "com a inconsistência registrada:\n22002-1: Não foi informado a Conta Corrente no Título a Receber!");
  Clica(l.b_Boleto);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Visto("select string_agg(sequencial_titulo_receber || ':' || justificativa, ',' order by sequencial_titulo_receber || ':' || justificativa) from "
                  "kovra_fin.titulo_receber_boleto where sequencial_titulo_receber between 22001 and 22003"),
            "22001:boletos do romaneio 2201,22002:boletos do romaneio 2201");
  EXPECT_EQ(Visto("select string_agg(mensagem, '|') from kovra_fin.titulo_receb_inconsistencia "
                  "where sequencial_titulo_receber = 22003"),
            "Não foi informado a Conta Corrente no Título a Receber!");
  EXPECT_EQ(shell.chamadas.size(), 2);
  for (const auto &[verbo, arquivo] : shell.chamadas) EXPECT_EQ(verbo, svOpen) << arquivo.toStdString();
  // the list shows the slips made
  ASSERT_TRUE(l.Q_Titulo_Receber->Locate("CHAVE", 22001));
  EXPECT_EQ(Campo("GERADO")->AsString(), "Sim");
}

// A batch whose slip data is refused skips its titles and names them with the reason at its
// end; printed, it says where the slips went; the grid stays on the clerk's row.
TEST_F(ListaTest, ABatchNamesTheTitlesItSkippedAndWhereItsPrintsWent) {
  QTemporaryDir pasta;
  qputenv("KOVRA_PRINT_TO", pasta.path().toUtf8());
  struct Limpa {
    ~Limpa() { qunsetenv("KOVRA_PRINT_TO"); }
  } limpa;
  db.Exec("update kovra_fin.titulo_receber set sequencial_conta_corrente = 1 where sequencial_titulo_receber in (22001, 22002)");
  SemConta22003();
  TF_Titulo_Receber_Novo &l = Lista();
  ASSERT_EQ(Pesquisa(true, false, true, "Numero Titulo", "2200").size(), 3);
  auto lote = [&](const QString &justificativa) {
    Clica(l.b_SelecionarTodos);
    ASSERT_TRUE(l.Q_Titulo_Receber->Locate("CHAVE", 22002));
    dialogs.Answer(mrYes, "Confirma a geração dos boletos dos Títulos selecionados?")
        .OnModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [justificativa](TForm &form) {
          auto &d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto &>(form);
          d.mmJustificativa->SetText(justificativa);
          Clica(d.B_Imprime);
          EXPECT_NE(form.ModalResult(), mrNone);  // the clerk is not left clicking
        });
  };
  lote("curta");
  dialogs.Answer(mrOk, "Título(s) sem boleto, nada foi gerado nem gravado:\n"
                       "22001-1: ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.\n"
                       "22001-2: ATENÇÃO: É necessário informar a Data Base. Por favor verifique.");
  Clica(l.b_Boleto);
  EXPECT_EQ(Visto("select count(*) from kovra_fin.titulo_receber_boleto where sequencial_titulo_receber between 22001 and 22003"),
            "0");
  EXPECT_EQ(Campo("CHAVE")->AsInteger(), 22002);
  lote("boletos do romaneio 2201");
  // the range near its end, once for the batch
  dialogs.OnModal("F_MensagemNossoNumero",
                  [](TForm &form) { static_cast<TF_MensagemNossoNumero &>(form).B_Sair->Click(); });
  dialogs.Answer(mrOk, "Boletos enviados para " + pasta.path() + "/");
  Clica(l.b_Boleto);
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
  EXPECT_EQ(Campo("CHAVE")->AsInteger(), 22002);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

TEST_F(ListaTest, TheListingPrintsTheTitlesFoundWithTheirTotals) {
  TF_Titulo_Receber_Novo &l = Lista();
  Pesquisa(false, true, false);
  const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/titulos_receber_listagem.pdf";
  l.ExportaListagemPDF(pdf);
  EXPECT_TRUE(QFile::exists(pdf));
  Grab(&l, "titulos_receber_lista");
}

}  // namespace
