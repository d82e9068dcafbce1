// The incoming-invoice browser's "Importação XML" tab: the documents the tax authority lists
// for the company in the colours of their state, the selection rules, the ignore mark, the
// recipient's manifest sent through company 1's component to the tax-authority stand-in and
// the history of a key; and its "Multi CTe" tab, the freight integration's CT-e imported.
#include "FakeManagerEdoc.h"
#include "FakeXmlDb.h"
#include "FiscalFixtures.h"
#include "FormReader.h"
#include "NativoAutoridade.h"
#include "TelaFixture.h"
#include "Certificate.h"
#include "XmlSignature.h"
#include "U_ControleTipoDocumento.h"
#include "U_Dados_XML_Novo.h"
#include "U_HistoricoManifesto.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_ExportarXml.h"
#include "U_Nota_Entrada_Mapeamento.h"
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Notas_Destinadas_Mde.h"

#include <ComCtrls.h>
#include <DBGrids.h>
#include <StdCtrls.h>
#include <cxEdits.h>
#include <cxGrid.h>
#include <Shell.h>
#include <SupplierDocument.h>
#include <Zip.h>
#include <spdNFe.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

template <class Base>
class ImportacaoXmlSobre : public Base {
protected:
  void SetUp() override {
    Base::SetUp();
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    browser->FormShow(browser);
    browser->PageControl1->SetActivePage(browser->TabImportacaoXml);
    browser->PageControl1->OnChange(browser->PageControl1);
    // the tab opens on today's documents: the demo's came in the last days
    browser->DataInicialImportacaoXmlEd->SetDate(CurrentDate().addDays(-30));
    browser->btnLocaliza->Click();
    lista = browser->Q_ImportaXML;
  }
  void TearDown() override {
    delete browser;
    Base::TearDown();
  }
  void Localiza() { browser->btnLocaliza->Click(); }
  // The key of a listed document of the demo (db/demo/notes/entrada/nota_entrada_xml.sql) by its number.
  QString ChaveDemo(int nnf) {
    return this->Committed(QString("select chave from kovra_fis.mde_consultaretorno where nnf = %1").arg(nnf));
  }
  // Ticks the row of the key as the clerk does, in the grid's check cell.
  void Marca(const QString &chave) {
    TcxGridDBBandedTableView *v = browser->view_ImportacaoXml;
    ASSERT_TRUE(lista->Locate("CHAVE", chave));
    const int linha = v->RowLine(v->RowOfRecNo(lista->RecNo()));
    const auto &colunas = v->VisibleColumns();
    const int check = int(std::find(colunas.begin(), colunas.end(), v->ColumnByFieldName("CHECK")) - colunas.begin());
    Application->Invoke(v, [&] { v->UserClicked(linha, check, 10); });
  }
  QStringList Log() const {
    QStringList linhas;
    for (const QString &l : browser->redtResultado->Lines()->Text().split('\n'))
      if (!l.trimmed().isEmpty()) linhas << l.trimmed();
    return linhas;
  }
  QColor CorLinha(const QString &texto) const {
    const QStringList linhas = browser->redtResultado->Lines()->Text().split('\n');
    for (int i = 0; i < linhas.size(); ++i)
      if (linhas[i].contains(texto)) return ColorToQColor(browser->redtResultado->LineColor(i));
    return {};
  }

  TF_Nota_Entrada_Novo *browser = nullptr;
  TQuery *lista = nullptr;
};
using ImportacaoXml = ImportacaoXmlSobre<TelaFixture>;

TEST_F(ImportacaoXml, ListsTheDocumentsIssuedToTheCompanyInTheColoursOfTheirState) {
  // the tab opened on an empty list filled it
  ASSERT_TRUE(lista->Active());
  EXPECT_TRUE(lista->Locate("NNF", 101001));
  Localiza();
  // the key with an incoming invoice and the ignored document are not listed
  EXPECT_EQ(Coluna(lista, "NNF"), (QStringList{"7311", "101102", "101101", "101007", "101006", "101005", "101004",
                                               "101003", "101002", "101001"}));
  struct Caso {
    int nnf;
    const char *mde, *descricao;
    TLabel *TF_Nota_Entrada_Novo::*legenda;  // null: black
    bool riscado;
  };
  const Caso casos[] = {
      {101001, "Não", "", &TF_Nota_Entrada_Novo::lbLegendaPendente, false},
      {101002, "Sim", "Ciência da Operação", &TF_Nota_Entrada_Novo::lbLegendaManifestado, false},
      {101003, "Sim/Confirmado", "Confirmação da Operação", &TF_Nota_Entrada_Novo::lbLegendaManifestadoConfirmado,
       false},
      {101004, "Sim", "Desconhecimento", &TF_Nota_Entrada_Novo::lbLegendaManifestadoOperacaoNaoRealizada, false},
      {101005, "Sim", "Ciência da Operação", &TF_Nota_Entrada_Novo::lbLegendaXmlBaixado, false},
      {101006, "Não", "", &TF_Nota_Entrada_Novo::lbLegendaXmlBaixadoManual, false},
      {101007, "Não", "", nullptr, true},
      {101102, "Sim", "Desacordo", nullptr, false},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nnf);
    ASSERT_TRUE(lista->Locate("NNF", c.nnf));
    EXPECT_EQ(lista->FieldByName("MDE")->AsString(), c.mde);
    EXPECT_EQ(lista->FieldByName("MDEDESCRICAO")->AsString(), c.descricao);
    const auto [cor, riscado] = browser->CorImportaXML();
    EXPECT_EQ(cor, c.legenda ? (browser->*c.legenda)->Font()->Color() : clBlack);
    EXPECT_EQ(riscado, c.riscado);
  }
  EXPECT_EQ(browser->lbLegendaPendente->Font()->Color(), clRed);
  EXPECT_EQ(browser->lbLegendaXmlBaixadoManual->Font()->Color(), RGB(162, 48, 222));
  ASSERT_TRUE(lista->Locate("NNF", 101001));
  EXPECT_EQ(lista->FieldByName("NOMEEMITENTE")->AsString(), "AGROPECUARIA SERRA AZUL LTDA");  // from the supplier
  EXPECT_EQ(lista->FieldByName("NSU_COMPLETO")->AsString(), "000000000101001");
  browser->SetBounds(0, 0, 1280, 640);
  Grab(browser, "nota_entrada_importacao_xml");

  // A key search ignores the period; the search bar takes only the key's digits.
  browser->DataInicialImportacaoXmlEd->SetDate(CurrentDate());
  browser->ComboCampo->SetItemIndex(1);
  browser->ComboOperador->SetItemIndex(3);
  browser->Word_Search->SetText(ChaveDemo(101004).insert(2, '.'));
  Localiza();
  EXPECT_EQ(Coluna(lista, "NNF"), QStringList{"101004"});
  browser->ComboCampo->SetItemIndex(0);
  browser->Word_Search->SetText("abc");
  dialogs.Answer(mrOk, "Conteúdo digitado é inválido para pesquisar o campo \"Documento\".");
  EXPECT_THROW(Localiza(), EAbort);
}

TEST_F(ImportacaoXml, EachTabShowsAndKeepsItsOwnPeriod) {
  const QDate hoje = CurrentDate();
  // the fixture moved the XML tab's start back 30 days; the notes' tab kept its 60
  EXPECT_TRUE(browser->DataInicialImportacaoXmlEd->Visible());
  EXPECT_FALSE(browser->DataInicialEd->Visible());
  EXPECT_EQ(browser->LabelPeriodo->Caption(), "Período Emissão");
  EXPECT_EQ(browser->DataFinalImportacaoXmlEd->Date(), hoje);
  EXPECT_EQ(browser->DataInicialMultiCTeEd->Date(), hoje);
  EXPECT_EQ(browser->DataFinalMultiCTeEd->Date(), hoje);
  browser->PageControl1->SetActivePage(browser->TabNotasEntrada);
  browser->PageControl1->OnChange(browser->PageControl1);
  EXPECT_TRUE(browser->DataInicialEd->Visible());
  EXPECT_FALSE(browser->DataInicialImportacaoXmlEd->Visible());
  EXPECT_EQ(browser->LabelPeriodo->Caption(), "Período Entrada");
  EXPECT_EQ(browser->DataInicialEd->Date(), hoje.addDays(-60));
  EXPECT_EQ(browser->DataFinalEd->Date(), hoje);
  // shown again, the browser opens on the notes' tab with the periods of a new day
  browser->PageControl1->SetActivePage(browser->TabImportacaoXml);
  browser->FormShow(browser);
  EXPECT_EQ(browser->PageControl1->ActivePage(), browser->TabNotasEntrada);
  EXPECT_TRUE(browser->DataInicialEd->Visible());
  EXPECT_EQ(browser->DataInicialImportacaoXmlEd->Date(), hoje);
  // a key search greys every tab's period and the captions beside them
  browser->ComboCampo->SetItemIndex(1);
  browser->Word_Search->SetText("5224");
  for (TControl *c : std::initializer_list<TControl *>{browser->DataInicialEd, browser->DataInicialImportacaoXmlEd,
                                                       browser->DataFinalMultiCTeEd, browser->LabelPeriodo,
                                                       browser->LabelSituacao})
    EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
}

TEST_F(ImportacaoXml, AnIgnoredDocumentLeavesTheListUntilTheIgnoredBoxShowsItAndIsUndone) {
  Localiza();
  ASSERT_TRUE(lista->Locate("NNF", 101001));
  dialogs.Answer(mrNo, "Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?");
  browser->btnIgnorarImportacao->Click();
  EXPECT_EQ(Committed("select ignorar_importacao from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 101001"),
            "0");
  ASSERT_TRUE(lista->Locate("NNF", 101001));
  dialogs.Answer(mrYes, "Deseja realmente marcar");
  browser->btnIgnorarImportacao->Click();
  EXPECT_FALSE(Coluna(lista, "NNF").contains("101001"));

  browser->cbExibiDocumentosImportacaoXmllgnorada->SetChecked(true);
  browser->cbExibiDocumentosImportacaoXmllgnorada->Click();
  EXPECT_EQ(Coluna(lista, "NNF"), (QStringList{"101008", "101001"}));
  EXPECT_FALSE(browser->btnIgnorarImportacao->Visible());
  EXPECT_TRUE(browser->btnDesfazerIgnorarImportacao->Visible());
  ASSERT_TRUE(lista->Locate("NNF", 101001));
  dialogs.Answer(mrYes, "Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?");
  browser->btnDesfazerIgnorarImportacao->Click();
  EXPECT_EQ(Coluna(lista, "NNF"), QStringList{"101008"});
  EXPECT_EQ(Committed("select ignorar_importacao from kovra_fis.mde_consultaretorno where id_mdeconsultaretorno = 101001"),
            "0");
}

TEST_F(ImportacaoXml, ASelectionMixesNoSpeciesAndHoldsOneToFiftyKeysOfOneDisagreementState) {
  const QString manifestos = Committed("select count(*) from kovra_nfe.historico_manifesto");
  Localiza();
  Marca(ChaveDemo(101001));
  Marca(ChaveDemo(101101));  // a CT-e beside the NF-e
  EXPECT_EQ(Log(), QStringList{"Não é permitido selecionar NF-e e CTe simultaneamente!"});
  EXPECT_EQ(CorLinha("simultaneamente"), QColor(Qt::red));
  EXPECT_EQ(browser->ContaSelecionadas(), 1);
  ASSERT_TRUE(lista->Locate("NNF", 101101));
  EXPECT_EQ(lista->FieldByName("CHECK")->AsInteger(), 0);

  browser->b_DesmarcarTodos->Click();
  browser->b_mde->Click();
  EXPECT_EQ(Log().last(), "Nenhuma nota foi selecionada para Manifestar!");
  // "Selecionar Todos" and "Inverter Seleção" do not apply the species rule
  browser->b_SelecionarTodos->Click();
  EXPECT_EQ(browser->ContaSelecionadas(), 10);
  browser->b_InverterSelecao->Click();
  EXPECT_EQ(browser->ContaSelecionadas(), 0);

  // A CT-e in disagreement beside one that is not.
  Marca(ChaveDemo(101101));
  Marca(ChaveDemo(101102));
  browser->b_mde->Click();
  EXPECT_EQ(Log().last(), "As chaves selecionadas estão com situação MDe Diferentes. Por favor verifique!");

  // The CT-e in disagreement alone is offered only the cancellation of its disagreement.
  Marca(ChaveDemo(101101));
  dialogs.OnModal("F_Notas_Destinadas_Mde", [this](TForm &f) {
    auto &d = static_cast<TF_Notas_Destinadas_Mde &>(f);
    EXPECT_EQ(d.ComboBox1->Text(), "Cancelamento Desacordo");
    EXPECT_FALSE(d.ComboBox1->Enabled());
    EXPECT_EQ(d.Memo1->Lines()->Text().trimmed(), ChaveDemo(101102));
    d.SpeedButton1->Click();
  });
  browser->b_mde->Click();
  EXPECT_EQ(dialogs.Pending(), 0);

  // 51 keys are refused, 50 taken to the dialog.
  db.Exec("insert into kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, nnf, situacao_nfe, "
          "tipo_consulta, dhemi) select 102000 + g, 1, lpad(g::text, 44, '9'), 102000 + g, 'AUTORIZADA', 'NFE', "
          "localtimestamp from generate_series(1, 51) g");
  browser->ComboCampo->SetItemIndex(0);
  browser->ComboOperador->SetItemIndex(6);  // ">"
  browser->Word_Search->SetText("102000");
  Localiza();
  ASSERT_EQ(lista->RecordCount(), 51);
  browser->b_SelecionarTodos->Click();
  browser->b_mde->Click();
  EXPECT_EQ(Log(), QStringList{"Selecione no mímino 1 chave e no máximo 50 chaves."});
  Marca(QString("1").rightJustified(44, '9'));
  dialogs.OnModal("F_Notas_Destinadas_Mde", [this](TForm &f) {
    auto &d = static_cast<TF_Notas_Destinadas_Mde &>(f);
    Grab(&d, "notas_destinadas_mde");
    EXPECT_EQ(d.Memo1->Lines()->Count(), 50);
    EXPECT_EQ(d.ComboBox1->Items()->Count(), 4);  // the NF-e events only
    EXPECT_EQ(d.ComboBox1->Text(), "Conhecimento da Operação");
    d.SpeedButton1->Click();
  });
  browser->b_mde->Click();
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(Committed("select count(*) from kovra_nfe.historico_manifesto"), manifestos);
}

TEST_F(ImportacaoXml, AManifestedInvoiceOpensItsKeysHistoryWhichSynchronises) {
  browser->PageControl1->SetActivePage(browser->TabNotasEntrada);
  browser->Combo_Empresa->SetKeyValue(0);
  Localiza();
  TQuery *notas = browser->Q_Nota_Entrada;
  ASSERT_TRUE(notas->Locate("NOTA_ENTRADA", 30411));
  const QString chave = notas->FieldByName("CHAVE_ACESSO_NFE")->AsString();
  TDBGrid *g = browser->grd_NotasEntrada;
  const auto &colunas = g->VisibleColumns();
  const int mde = int(std::find(colunas.begin(), colunas.end(), g->ColumnByFieldName("ULTIMO_EVENTO")) - colunas.begin());
  const int largura = g->View()->columnWidth(mde);
  dialogs.OnModal("F_HistoricoManifesto", [&](TForm &f) {
    auto &h = static_cast<TF_HistoricoManifesto &>(f);
    EXPECT_TRUE(h.B_Grava->Visible());
    EXPECT_EQ(h.B_Grava->Caption(), "&Sincronizar");
    EXPECT_EQ(Coluna(h.Q_Historico, "DESCRICAO_EVENTO").size(), 2);
    db.Exec("insert into kovra_nfe.historico_manifesto (chave_acesso, codigo_evento, data_evento) values ('" + chave +
            "', '4', localtimestamp + interval '1 minute')");
    h.B_Grava->Click();
    EXPECT_EQ(Coluna(h.Q_Historico, "DESCRICAO_EVENTO").value(0), "Operação não Realizada");
    h.B_Sair->Click();
  });
  Application->Invoke(g, [&] { g->UserClicked(g->RowLine(g->RowOfRecNo(notas->RecNo())), mde, largura - 4); });
  EXPECT_EQ(dialogs.Pending(), 0);
}

TEST_F(ImportacaoXml, TheMdeCellOpensTheHistoryOfAnImportedOrConfirmedNoteOnly) {
  // note 4512, typed by hand: its key given a last event that is no confirmation
  db.Exec("update kovra_mat.nota_entrada set chave_acesso_nfe = '52261211222333000181550010000045121000045120' "
          "where sequencial_nota_entrada = 100001;"
          "insert into kovra_nfe.historico_manifesto (chave_acesso, codigo_evento, data_evento) "
          "values ('52261211222333000181550010000045121000045120', '4', localtimestamp)");
  struct Caso {
    const char *quando, *muda;
    bool abre;
  };
  for (const Caso &c : {Caso{"typed, its last event no confirmation", "", false},
                        Caso{"its last event a confirmation", "insert into kovra_nfe.historico_manifesto (chave_acesso, "
                             "codigo_evento, data_evento) values ('52261211222333000181550010000045121000045120', 'CO', "
                             "localtimestamp + interval '1 minute')", true},
                        Caso{"imported, without events", "update kovra_mat.nota_entrada set importada = 1 "
                             "where sequencial_nota_entrada = 100001; delete from kovra_nfe.historico_manifesto "
                             "where chave_acesso = '52261211222333000181550010000045121000045120'", true}}) {
    SCOPED_TRACE(c.quando);
    if (*c.muda) db.Exec(c.muda);
    browser->PageControl1->SetActivePage(browser->TabNotasEntrada);
    Localiza();
    TQuery *notas = browser->Q_Nota_Entrada;
    ASSERT_TRUE(notas->Locate("NOTA_ENTRADA", 4512));
    TDBGrid *g = browser->grd_NotasEntrada;
    const auto &colunas = g->VisibleColumns();
    const int mde = int(std::find(colunas.begin(), colunas.end(), g->ColumnByFieldName("ULTIMO_EVENTO")) - colunas.begin());
    const int largura = g->View()->columnWidth(mde);
    bool aberto = false;
    if (c.abre)
      dialogs.OnModal("F_HistoricoManifesto", [&](TForm &f) {
        aberto = true;
        static_cast<TF_HistoricoManifesto &>(f).B_Sair->Click();
      });
    Application->Invoke(g, [&] { g->UserClicked(g->RowLine(g->RowOfRecNo(notas->RecNo())), mde, largura - 4); });
    EXPECT_EQ(aberto, c.abre);
    EXPECT_EQ(dialogs.Pending(), 0);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
  }
}

TEST_F(ImportacaoXml, MissingDocumentManagerSettingsAreNamedAndNothingIsSent) {
  db.Exec("update kovra_nfe.parametros set xml_host = null, xml_grupo = null where codigo_empresa = 1");
  Localiza();
  Marca(ChaveDemo(101001));
  Clica(browser->b_mde);
  EXPECT_EQ(Log(), (QStringList{"Atenção! Host não configurado!", "Atenção! Grupo não configurado!"}));
  EXPECT_EQ(falhas, QStringList{"Atenção! Host não configurado para CNPJ 11222333000181"});
  EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

// Company 1 receives notes of its own demo issuer at the stand-in: the recipient is the
// company, which alone may manifest them.
class ManifestoImportacaoXml : public ImportacaoXmlSobre<NativoAutoridadeSobre<TelaFixture>> {
protected:
  // A note of the demo supplier (04.252.011/0001-10) to company 1, signed and authorised.
  QString Autoriza(const QString &nNF, bool listada = true) {
    std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(1);
    nfe->SetCNPJ("04252011000110");
    QString chave;
    const QString tx2 = DemoNFeTx2Terceiro(nNF, "04252011000110", "11222333000181", chave);
    const QString assinada = nfe->AssinarNota(nfe->ConverterLoteParaXml(tx2));
    const QString enviado = nfe->EnviarNF("1", assinada);
    nfe->ConsultarRecibo(QRegularExpression("<nRec>(\\d+)</nRec>").match(enviado).captured(1));
    EXPECT_EQ(authority.NoteState(chave), "100");
    if (listada) Lista(chave, nNF);
    return chave;
  }
  void Lista(const QString &chave, const QString &nNF) {
    db.Exec(QString("insert into kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, nnf, "
                    "situacao_nfe, tipo_consulta, cnpj_emitente, dhemi) values (%1, 1, '%2', %1, 'AUTORIZADA', 'NFE', "
                    "'04252011000110', localtimestamp)")
                .arg(nNF, chave));
  }
  // One manifest run of the keys with the dialog's event and justification.
  void Manifesta(const QStringList &chaves, int evento, const QString &justificativa = {}) {
    browser->b_DesmarcarTodos->Click();
    for (const QString &c : chaves) Marca(c);
    dialogs.OnModal("F_Notas_Destinadas_Mde", [=](TForm &f) {
      auto &d = static_cast<TF_Notas_Destinadas_Mde &>(f);
      d.ComboBox1->SetItemIndex(evento);
      d.Memo2->Lines()->SetText(justificativa);
      d.SpeedButton2->Click();
    });
    Clica(browser->b_mde);
    EXPECT_EQ(dialogs.Pending(), 0);
  }
  // "Gerar Nota Entrada" on the key alone: what the run wrote.
  QStringList GeraNota(const QString &chave) {
    browser->b_DesmarcarTodos->Click();
    Marca(chave);
    Clica(browser->b_importa_nota);
    return Log();
  }
  TspdCTe emissorCTe;
  // A carrier's CT-e to company 1, authorised at the stand-in (whose component the company's
  // then is) and listed.
  QString AutorizaCTe(const QString &nCT) {
    ConfiguraParaAutoridade(emissorCTe, programa.path(), "CTe", authority.CertFile(), authority.BaseURL(),
                            "AutoridadesEmitentes=" + certs.caPem + "\n");
    EXPECT_TRUE(emissorCTe.EnviarCTSincrono(emissorCTe.AssinarCT(emissorCTe.GerarXMLporTX(DemoCTeTx2(nCT))))
                    .contains("<cStat>100</cStat>"));
    const QString chave = DemoNFeKey(nCT, "1", "57");
    db.Exec(QString("insert into kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, nnf, "
                    "situacao_nfe, tipo_consulta, cnpj_emitente, dhemi, cienciaoperacao_confirmada) values (%1, 1, "
                    "'%2', %1, 'AUTORIZADA', 'CTE', '04252011000110', localtimestamp, 'N')")
                .arg(nCT, chave));
    return chave;
  }
  QString Historico(const QString &chave) {
    return Committed("select string_agg(codigo_evento || ':' || coalesce(justificativa, '-') || ':' || "
                     "(usuario is not null) || ':' || substring(webservice_retorno from '<retEvento.*?<cStat>([0-9]+)</cStat>'), "
                     "',' order by id_historico_manifesto) from kovra_nfe.historico_manifesto where chave_acesso = '" +
                     chave + "'");
  }
};

// The process and the server run in UTC; the dialog proposes the company's hour and offset
// (Goiás: -03:00), and an offset typed for another zone is refused, not sent shifted.
TEST_F(ManifestoImportacaoXml, TheEventIsProposedOnTheCompanysClockAndAnotherZoneIsRefused) {
  const QString chave = Autoriza("5102");
  Localiza();
  browser->b_DesmarcarTodos->Click();
  Marca(chave);
  dialogs.OnModal("F_Notas_Destinadas_Mde", [&](TForm &f) {
    auto &d = static_cast<TF_Notas_Destinadas_Mde &>(f);
    const QDateTime parede = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600);
    EXPECT_LT(std::abs(QDateTime(parede.date(), parede.time()).secsTo(d.cxDataEvento->DateTime())), 5);
    EXPECT_EQ(d.edFuso->Text(), "-03:00");
    d.edFuso->SetText("-04:00");
    d.ComboBox1->SetItemIndex(emCiencia);
    d.SpeedButton2->Click();
  });
  Clica(browser->b_mde);
  EXPECT_EQ(Log().last(), "O fuso -04:00 não é o da empresa (-03:00): o evento é enviado com a data e a hora da "
                          "empresa, no fuso dela.");
  EXPECT_EQ(Historico(chave), "") << "nothing sent";
}

TEST_F(ManifestoImportacaoXml, EachAcceptedEventIsRecordedAtOnceARefusedOneIsNamedAndTheRunGoesOn) {
  const QString chave = Autoriza("5101");
  const QString desconhecida = DemoNFeKey("5199");  // never authorised
  Lista(desconhecida, "5199");
  Localiza();
  Manifesta({chave, desconhecida}, emCiencia);
  EXPECT_EQ(falhas, QStringList());
  // the list's order: the newer row first
  const QStringList log = Log();
  ASSERT_EQ(log.size(), 6) << log.join('\n').toStdString();
  EXPECT_EQ(log[0], "Chave: " + desconhecida);
  EXPECT_EQ(log[1], "Enviando MDe a Sefaz...");
  EXPECT_EQ(CorLinha("Enviando MDe a Sefaz..."), QColor(Qt::blue));
  EXPECT_EQ(log[3], "Chave: " + chave);
  EXPECT_EQ(log[5], "Manifesto da Chave " + chave + " - Evento registrado e vinculado a NF-e!");
  EXPECT_EQ(CorLinha("Manifesto da Chave " + chave), QColor(Qt::darkGreen));
  EXPECT_EQ(CorLinha("Manifesto da Chave " + desconhecida), QColor(Qt::red));
  EXPECT_EQ(Historico(chave), "2:-:true:135");
  EXPECT_EQ(Historico(desconhecida), "");
  EXPECT_FALSE(browser->ProgressBar1->Visible());

  // The same event again is a duplicate the authority names (573): recorded like an accepted one.
  Manifesta({chave}, emCiencia);
  EXPECT_EQ(Historico(chave), "2:-:true:135,2:-:true:573");

  // "Operação não realizada" takes a justification of 15 to 255 characters, checked before sending.
  Manifesta({chave}, emNaoRealizada, "curta");
  EXPECT_EQ(Log(), QStringList{"A justificativa da Operação não realizada deve ter de 15 a 255 caracteres!"});
  Manifesta({chave}, emNaoRealizada, "Mercadoria devolvida na portaria");
  EXPECT_EQ(Historico(chave), "2:-:true:135,2:-:true:573,4:-:true:135");

  // The list shows the last event; its cell opens the key's history, newest first.
  Localiza();
  ASSERT_TRUE(lista->Locate("CHAVE", chave));
  EXPECT_EQ(lista->FieldByName("MDEDESCRICAO")->AsString(), "Operação não Realizada");
  TcxGridDBBandedTableView *v = browser->view_ImportacaoXml;
  const auto &colunas = v->VisibleColumns();
  const int mde = int(std::find(colunas.begin(), colunas.end(), v->ColumnByFieldName("MDEDESCRICAO")) - colunas.begin());
  const int linha = v->RowLine(v->RowOfRecNo(lista->RecNo()));
  const int largura = v->View()->columnWidth(mde);
  EXPECT_EQ(v->CellHint(linha, mde, 4), "Clique aqui para visualizar os Detalhes da Manifestação");
  EXPECT_EQ(v->CellHint(linha, mde, largura - 4), "Histórico de Manifesto");
  ASSERT_TRUE(lista->Locate("CHAVE", desconhecida));
  EXPECT_EQ(v->CellHint(v->RowLine(v->RowOfRecNo(lista->RecNo())), mde, largura - 4),
            "Clique aqui para visualizar os Detalhes da Manifestação");  // no history, no button
  dialogs.OnModal("F_HistoricoManifesto", [&](TForm &f) {
    auto &h = static_cast<TF_HistoricoManifesto &>(f);
    EXPECT_EQ(Coluna(h.Q_Historico, "DESCRICAO_EVENTO"),
              (QStringList{"Operação não Realizada", "Ciência da Operação", "Ciência da Operação"}));
    EXPECT_FALSE(h.B_Grava->Visible());
    EXPECT_TRUE(h.DBMemo1->Text().contains("<cStat>135</cStat>"));
    h.SetBounds(0, 0, 900, 520);
    Grab(&h, "historico_manifesto");
    h.B_Sair->Click();
  });
  ASSERT_TRUE(lista->Locate("CHAVE", chave));
  Application->Invoke(v, [&] { v->UserClicked(v->RowLine(v->RowOfRecNo(lista->RecNo())), mde, largura - 4); });
  EXPECT_EQ(dialogs.Pending(), 0);
}

// On a machine kept in UTC the manifest carries the current instant at the company's offset
// (Goiás, "-03:00"), not the UTC wall clock labelled "-03:00": the authority, which refuses an
// event dated after its clock, takes it, and the row shows the event.
TEST_F(ManifestoImportacaoXml, OnAUtcMachineTheManifestIsDatedTheInstantAtTheCompanysOffset) {
  const QByteArray tz = qgetenv("TZ");
  qputenv("TZ", "UTC");
  tzset();
  const QString chave = Autoriza("5111");
  Localiza();
  const QDateTime antes = QDateTime::currentDateTimeUtc().addSecs(-1);
  Manifesta({chave}, emCiencia);
  const QDateTime depois = QDateTime::currentDateTimeUtc().addSecs(1);
  QString dhEvento;
  for (const FakeAuthorityRequest &r : authority.Requests())
    if (r.Message.contains(chave.toUtf8()) && r.Message.contains("<tpEvento>210210</tpEvento>"))
      dhEvento = QRegularExpression("<dhEvento>([^<]+)</dhEvento>").match(QString::fromUtf8(r.Message)).captured(1);
  EXPECT_TRUE(dhEvento.endsWith("-03:00")) << dhEvento.toStdString();
  const QDateTime quando = QDateTime::fromString(dhEvento, Qt::ISODate);
  EXPECT_GE(quando, antes.addMSecs(-antes.time().msec())) << dhEvento.toStdString();
  EXPECT_LE(quando, depois) << dhEvento.toStdString();
  EXPECT_EQ(Historico(chave), "2:-:true:135");
  EXPECT_EQ(CorLinha("Manifesto da Chave " + chave), QColor(Qt::darkGreen));
  // the row's new state without a search of the clerk's
  ASSERT_TRUE(lista->Locate("CHAVE", chave));
  EXPECT_EQ(lista->FieldByName("MDE")->AsString(), "Sim");
  if (tz.isNull()) qunsetenv("TZ");
  else qputenv("TZ", tz);
  tzset();
}

TEST_F(ManifestoImportacaoXml, ACTeDisagreementIsSentAndItsCancellationWithdrawsItAtTheAuthority) {
  const QString chave = AutorizaCTe("5201");
  const auto estado = [&] {
    Localiza();
    EXPECT_TRUE(lista->Locate("CHAVE", chave));
    // the row in the colour of a pending document, its manifest not ended by a disagreement
    const bool pendente = browser->CorImportaXML().first == browser->lbLegendaPendente->Font()->Color();
    return lista->FieldByName("MDEDESCRICAO")->AsString() + "/" + (pendente ? "Pendente" : "outra cor");
  };
  const QString pendente = "Pendente";
  EXPECT_EQ(estado(), "/" + pendente);

  // The history holds no disagreement yet: its cancellation has no protocol to name and sends nothing.
  Manifesta({chave}, emCancelamentoDesacordo);
  EXPECT_EQ(Log(), QStringList{"Manifesto da Chave " + chave +
                               " - o protocolo do Desacordo não consta no histórico de manifesto!"});
  EXPECT_EQ(Historico(chave), "");

  Manifesta({chave}, emDesacordo, "Carga recebida com avaria total");
  EXPECT_EQ(Log().last(), "Manifesto da Chave " + chave + " - Evento registrado e vinculado a CT-e!");
  EXPECT_EQ(CorLinha("Manifesto da Chave"), QColor(Qt::darkGreen));
  EXPECT_EQ(Historico(chave), "X:-:true:135");
  EXPECT_EQ(estado(), "Desacordo/" + pendente);

  // Sent again, the authority names the duplicate (631): recorded like an accepted one.
  Manifesta({chave}, emDesacordo, "Carga recebida com avaria total");
  EXPECT_EQ(Historico(chave), "X:-:true:135,X:-:true:631");

  // The cancellation names the disagreement's protocol; the authority takes it once.
  Manifesta({chave}, emCancelamentoDesacordo);
  EXPECT_EQ(Log().last(), "Manifesto da Chave " + chave + " - Evento registrado e vinculado a CT-e!");
  EXPECT_EQ(Historico(chave), "X:-:true:135,X:-:true:631,CX:-:true:135");
  EXPECT_EQ(estado(), "Cancelamento Desacordo/" + pendente);
  Manifesta({chave}, emCancelamentoDesacordo);
  EXPECT_TRUE(Log().last().startsWith("Manifesto da Chave " + chave + " - Rejeição: Erro não catalogado"))
      << Log().join('\n').toStdString();
  EXPECT_EQ(CorLinha("Manifesto da Chave"), QColor(Qt::red));
  EXPECT_EQ(Historico(chave), "X:-:true:135,X:-:true:631,CX:-:true:135");

  // An unknown key is refused and recorded nowhere, and the run goes on to the next key.
  const QString desconhecida = DemoNFeKey("5299", "1", "57");
  db.Exec("insert into kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, nnf, situacao_nfe, "
          "tipo_consulta, dhemi) values (5299, 1, '" + desconhecida + "', 5299, 'AUTORIZADA', 'CTE', localtimestamp)");
  Localiza();
  Manifesta({desconhecida, chave}, emDesacordo, "Servico nao contratado pela planta");
  EXPECT_EQ(CorLinha("Manifesto da Chave " + desconhecida), QColor(Qt::red));
  EXPECT_EQ(CorLinha("Manifesto da Chave " + chave), QColor(Qt::darkGreen));
  EXPECT_EQ(Historico(desconhecida), "");
  EXPECT_EQ(Historico(chave), "X:-:true:135,X:-:true:631,CX:-:true:135,X:-:true:135");
  EXPECT_EQ(falhas, QStringList());
}

TEST_F(ManifestoImportacaoXml, ACTeGenerationAsksTheAuthorityItsSituationAndRefusesACancelledOne) {
  const QString chave = AutorizaCTe("5211");
  Localiza();
  const auto gera = [&] { return GeraNota(chave); };
  // authorised, its XML is looked for; the download's failure is named and nothing is stored
  const QStringList log = gera();
  ASSERT_EQ(log.size(), 4) << log.join('\n').toStdString();
  EXPECT_EQ(log.mid(0, 3), (QStringList{"Consultando situação do CTe na Sefaz.", "Buscando xml pendente de importação.",
                                        "Executando download da CTe."}));
  EXPECT_TRUE(log[3].startsWith("Falha no download do CTe " + chave + ": ")) << log[3].toStdString();
  EXPECT_EQ(Committed("select concat_ws('|', situacao_nfe, xml_download, (select count(*) from kovra_fis.mde_xmlnfe x "
                      "where x.chave = m.chave)) from kovra_fis.mde_consultaretorno m where chave = '" + chave + "'"),
            "AUTORIZADA|N|0");

  // cancelled by its issuer, the authority's situation marks the row and stops the generation
  ASSERT_TRUE(emissorCTe.CancelarCTEvento(chave, QRegularExpression("<nProt>(\\d+)</nProt>")
                                                     .match(emissorCTe.ConsultarCT(chave)).captured(1),
                                          "Frete emitido em duplicidade", "2024-03-06T11:00:00", 1, "-03:00")
                  .contains("<cStat>135</cStat>"));
  EXPECT_EQ(gera(), (QStringList{"Consultando situação do CTe na Sefaz.",
                                 "Esse CTe foi cancelado na SEFAZ! Chave de acesso: " + chave}));
  EXPECT_EQ(Committed("select situacao_nfe from kovra_fis.mde_consultaretorno where chave = '" + chave + "'"),
            "CANCELADA");
  EXPECT_EQ(falhas, QStringList());
}

TEST_F(ManifestoImportacaoXml, AManualLoadStoresACheckedFileWithItsListRowOnceAndRefusesTheRest) {
  const QString chave = Autoriza("5111");  // listed by the distribution, its XML not yet stored
  QTemporaryDir pasta;
  // the supplier's file as the authority left it, and copies of it
  QFile autorizada(programa.filePath("xml/" + chave + "-nfe.xml"));
  ASSERT_TRUE(autorizada.open(QIODevice::ReadOnly));
  const QByteArray texto = autorizada.readAll();
  const auto grava = [&](const QString &nome, const QByteArray &conteudo) {
    QFile f(pasta.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    return f.fileName();
  };
  const QString nota = grava("nota.xml", texto);
  const QString alterada = grava("alterada.xml", QByteArray(texto).replace("<vNF>", "<vNF>1"));
  const QString outroDestino = grava("outro.xml", DemoNFeAutorizada("5112").toUtf8());
  const auto carrega = [&](const QString &arquivo) {
    dialogs.AnswerFile(arquivo);
    Clica(browser->btnImportarManual);
    EXPECT_EQ(dialogs.Pending(), 0);
    return Log();
  };
  const auto linhas = [&] {
    return Committed("select count(*) from kovra_fis.mde_consultaretorno") + "|" +
           Committed("select count(*) from kovra_fis.mde_xmlnfe");
  };
  const QString antes = linhas();
  EXPECT_EQ(carrega(alterada).value(0).left(24), "Arquivo \"alterada.xml\": ");
  EXPECT_EQ(CorLinha("alterada.xml"), QColor(Qt::red));
  EXPECT_EQ(carrega(outroDestino),
            QStringList{"Não é permitido importar a chave " + DemoNFeKey("5112") + " Tomador diferente da empresa selecionada"});
  EXPECT_EQ(linhas(), antes);

  EXPECT_EQ(carrega(nota), QStringList{"Importada a chave " + chave + " com retorno DFe com sucesso"});
  // the stored file is valid: 0 in the numeric invalid-file flag
  EXPECT_EQ(Committed("select concat_ws('|', x.tipo_consulta, x.arquivo_xml = m.chave, length(x.arquivo_xml) > 1000, "
                      "m.origem_xml, m.xml_download, m.cienciaoperacao_confirmada, m.arquivo_xml_invalido) from "
                      "kovra_fis.mde_xmlnfe x join kovra_fis.mde_consultaretorno m on m.id_mdeconsultaretorno = "
                      "x.id_mdeconsultaretorno where x.chave = '" + chave + "'"),
            "NFE|f|t|M|S|S|0");
  ASSERT_TRUE(lista->Locate("CHAVE", chave));  // the list read again, in the manual colour
  EXPECT_EQ(browser->CorImportaXML().first, browser->lbLegendaXmlBaixadoManual->Font()->Color());
  EXPECT_EQ(carrega(nota), QStringList{"Não é permitido importar a chave " + chave + " já possui download"});

  // A file nobody listed gets its list row with its XML; an entered note's key is refused first.
  const QString nova = Autoriza("5113", false);
  EXPECT_EQ(carrega(grava("nova.xml", [&] {
              QFile f(programa.filePath("xml/" + nova + "-nfe.xml"));
              f.open(QIODevice::ReadOnly);
              return f.readAll();
            }())),
            QStringList{"Importada a chave " + nova + "com sucesso"});
  EXPECT_EQ(Committed("select concat_ws('|', codigo_empresa, nsu, tipo_consulta, nnf, situacao_nfe, valor_total > 0, "
                      "cnpj_emitente, origem_xml, webservice_retorno, arquivo_xml_invalido) from "
                      "kovra_fis.mde_consultaretorno where chave = '" + nova + "'"),
            "1|99999|NFE|5113|AUTORIZADA|t|04252011000110|M|Importaçao Manual|0");
  db.Exec("update kovra_mat.nota_entrada set chave_acesso_nfe = '" + chave + "' where sequencial_nota_entrada = 100001");
  db.Exec("delete from kovra_fis.mde_xmlnfe where chave = '" + chave + "'");
  EXPECT_EQ(carrega(nota), QStringList{"Não é permitido importar a chave " + chave + ", pois já possui uma nota de entrada"});
}

// "&Gerar Nota Entrada": the summary the authority gives before the "ciência" stops the
// import and clears the row's flags; after it the whole XML is fetched, checked and stored,
// and the note goes to the mapping screen with its supplier, or stops naming the screen.
TEST_F(ManifestoImportacaoXml, GenerationFetchesTheWholeXmlOnceTheCienciaIsSentAndHandsItToTheMapping) {
  const QString chave = Autoriza("5121");
  Localiza();
  const auto gera = [&] { return GeraNota(chave); };
  EXPECT_EQ(gera(), (QStringList{"Consultando situação da NFe na Sefaz.", "Buscando xml pendente de importação.",
                                 "Executando download da NFe.",
                                 "Xml completo ainda não disponível, caso a chave não possua um manifesto de ciência "
                                 "execute-o novamente e aguarde até a Sefaz disponibilizar o arquivo completo."}));
  EXPECT_EQ(Committed("select concat_ws('|', xml_download, cienciaoperacao_confirmada, webservice_retorno, "
                      "(select count(*) from kovra_fis.mde_xmlnfe x where x.chave = m.chave)) "
                      "from kovra_fis.mde_consultaretorno m where chave = '" + chave + "'"),
            "N|N|XML Resumo|0");

  // After the "ciência" the whole note comes down (the download reads the list again); while
  // no supplier's entity carries its issuer's number, the issuer is no supplier of the company.
  Manifesta({chave}, emCiencia);
  db.Exec("update kovra_ven.entidade set cpf_cnpj = '27.987.654/0001-07' where id_entidade = "
          "(select id_entidade from kovra_mat.fornecedor where codigo_fornecedor = 100001)");
  // the refusal names the register where the clerk makes him
  EXPECT_EQ(gera(), (QStringList{"Fornecedor não cadastrado! Chave de Acesso: " + chave,
                                 "(cadastre o fornecedor de CNPJ 04252011000110 em Cadastros › Fornecedores)"}));
  EXPECT_EQ(Committed("select concat_ws('|', m.xml_download, m.cienciaoperacao_confirmada, m.webservice_retorno, "
                      "x.tipo_consulta, x.arquivo_xml like '%<nfeProc%') from kovra_fis.mde_consultaretorno m join "
                      "kovra_fis.mde_xmlnfe x on x.id_mdeconsultaretorno = m.id_mdeconsultaretorno where m.chave = '" +
                      chave + "'"),
            "S|S|Download NFe gerado a partir da importação|NFE|t");

  // The demo supplier's entity gets its number back: the note goes to the mapping screen, which
  // the clerk leaves without importing.
  db.Exec("update kovra_ven.entidade set cpf_cnpj = '04.252.011/0001-10' where id_entidade = "
          "(select id_entidade from kovra_mat.fornecedor where codigo_fornecedor = 100001)");
  dialogs.OnModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [](TForm &f) { f.Close(); });
  gera();
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where chave_acesso_nfe = '" + chave + "'"), "0");
  TEntregaMapeamento entregue;
  QString chaveLida;
  RegistraMapeamento(gmV3, [&](const TEntregaMapeamento &e) {
    entregue = e;
    chaveLida = e.Documento->Value("protNFe.chNFe").Text();
  });
  gera();
  RegistraMapeamento(gmV3, nullptr);
  EXPECT_EQ(entregue.CodigoEmpresa, 1);
  EXPECT_EQ(entregue.UfEmpresa, "GO");
  EXPECT_EQ(entregue.nChaveAcesso, chave);
  EXPECT_EQ(entregue.nEspecie, "NFE");
  EXPECT_EQ(entregue.codigo_fornecedor, 100001);
  EXPECT_EQ(chaveLida, chave);
  EXPECT_EQ(falhas, QStringList());
}

TEST_F(ManifestoImportacaoXml, GenerationRefusesTwoNotesACancelledOneAndOneTheCompanyDisowned) {
  const QString chave = Autoriza("5131"), outra = Autoriza("5132");
  Localiza();
  Marca(chave);
  Marca(outra);
  dialogs.Answer(mrOk, "Não é permitido selecionar mais que 1 nota simultaneamente!");
  Clica(browser->b_importa_nota);
  EXPECT_EQ(Log().last(), "Não é permitido selecionar mais que 1 nota simultaneamente!");

  // the note came down after the "ciência"; then the company said the operation did not happen
  Manifesta({outra}, emCiencia);
  Manifesta({outra}, emNaoRealizada, "Mercadoria nao entregue na planta");
  browser->b_DesmarcarTodos->Click();
  Localiza();
  Marca(outra);
  Clica(browser->b_importa_nota);
  EXPECT_EQ(Log().last(), "Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da "
                          "Operação\", \"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: " + outra);

  std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(1);
  const QString protocolo =
      QRegularExpression("<nProt>(\\d+)</nProt>").match(nfe->ConsultarNF(chave)).captured(1);
  ASSERT_TRUE(nfe->CancelarNFeEvento(chave, protocolo, "Nota emitida com erro de digitacao", "2026-12-05T17:00:00", 1,
                                     "-03:00").contains("<cStat>135</cStat>"));
  browser->b_DesmarcarTodos->Click();
  Marca(chave);
  // a transaction some earlier work of the session left open is committed first: the run's
  // writes are not kept in it
  TDatabase *banco = browser->Q_ImportaXML->Database();
  banco->StartTransaction();
  Clica(browser->b_importa_nota);
  EXPECT_FALSE(banco->InTransaction());
  EXPECT_EQ(Log(), (QStringList{"Consultando situação da NFe na Sefaz.",
                                "Essa NFe foi cancelada na SEFAZ! Chave de acesso: " + chave}));
  EXPECT_EQ(Committed("select situacao_nfe from kovra_fis.mde_consultaretorno where chave = '" + chave + "'"), "CANCELADA");
  EXPECT_EQ(Committed("select count(*) from kovra_fis.mde_xmlnfe where chave = '" + chave + "'"), "0");
  EXPECT_EQ(falhas, QStringList());
}


// Closing a supplier's NF-e note with the conference at the tax authority on: the document
// is asked for, the recipient's confirmation sent once for a listed key, and a cancelled
// document stops the closing with the note and its key named.
TEST_F(ManifestoImportacaoXml, ClosingANoteAsksTheAuthorityAndConfirmsAListedKeyOnce) {
  db.Exec("update kovra.config_kovra set valida_situacao_ne_fechamento = 1");
  const QString listada = Autoriza("5141"), fora = Autoriza("5142", false);
  // the demo's notes 103003 and 103002 entered as the supplier's two NF-e
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1, especie = 'NFE', id_modelo_documento_efd = 55, "
          "codigo_fornecedor = 100001, data_emissao = date '2024-03-05', nota_entrada = 108144 - sequencial_nota_entrada, "
          "chave_acesso_nfe = case sequencial_nota_entrada when 103003 then '" + listada + "' else '" + fora + "' end "
          "where sequencial_nota_entrada in (103003, 103002)");
  db.Exec("update kovra_mat.item_entrada set valor_unitario = 2.50 where sequencial_item_entrada = 103002");
  browser->PageControl1->SetActivePage(browser->TabNotasEntrada);
  browser->CkbFechadas->SetChecked(true);
  const auto fechaOuReabre = [this](double nota) {
    browser->btnLocaliza->Click();
    ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", nota));
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      Clica(f.b_conferir_nota);
      f.B_Sair->Click();
    });
    browser->B_Altera->Click();
  };
  const auto situacao = [this](double nota) {
    return Committed(QString("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = %1").arg(nota));
  };
  fechaOuReabre(103003);
  EXPECT_EQ(situacao(103003), "F");
  EXPECT_EQ(Historico(listada), "1:-:true:135");
  // reopened and closed again: confirmed already, not sent again
  fechaOuReabre(103003);
  EXPECT_EQ(situacao(103003), "A");
  fechaOuReabre(103003);
  EXPECT_EQ(situacao(103003), "F");
  EXPECT_EQ(Historico(listada), "1:-:true:135");
  // a key the company's list does not hold is conferred, never confirmed
  fechaOuReabre(103002);
  EXPECT_EQ(situacao(103002), "F");
  EXPECT_EQ(Historico(fora), "");

  // cancelled at the authority after the closing: reopened, it closes no more
  std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(1);
  const QString protocolo =
      QRegularExpression("<nProt>(\\d+)</nProt>").match(nfe->ConsultarNF(listada)).captured(1);
  ASSERT_TRUE(nfe->CancelarNFeEvento(listada, protocolo, "Nota emitida com erro de digitacao", "2026-12-05T17:00:00", 1,
                                     "-03:00").contains("<cStat>135</cStat>"));
  fechaOuReabre(103003);
  ASSERT_EQ(situacao(103003), "A");
  dialogs.Answer(mrOk, "Nota de Entrada 5141, Chave de Acesso " + listada +
                           " não pode ser fechada, pois encontra-se com a situação na sefaz de CANCELADA!");
  fechaOuReabre(103003);
  EXPECT_EQ(situacao(103003), "A");
  EXPECT_EQ(Committed("select situacao_nfe from kovra_fis.mde_consultaretorno where chave = '" + listada + "'"),
            "CANCELADA");
  EXPECT_EQ(falhas, QStringList());
}

// Closing a carrier's CT-e note asks the authority about the CT-e and sends no recipient's
// confirmation (an NF-e's event); a CT-e cancelled afterwards stops the closing, naming the
// note and its key.
TEST_F(ManifestoImportacaoXml, ClosingACTeNoteAsksTheAuthorityAndACancelledOneStopsIt) {
  db.Exec("update kovra.config_kovra set valida_situacao_ne_fechamento = 1");
  const QString chave = AutorizaCTe("5151");
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1, especie = 'CTE', id_modelo_documento_efd = 100057, "
          "origem_frete = (select min(id_cidade) from kovra_fin.cidade), destino_frete = (select max(id_cidade) from kovra_fin.cidade), "
          "codigo_fornecedor = 100001, data_emissao = date '2024-03-05', nota_entrada = 5151, chave_acesso_nfe = '" + chave +
          "' where sequencial_nota_entrada = 103003");
  browser->PageControl1->SetActivePage(browser->TabNotasEntrada);
  browser->CkbFechadas->SetChecked(true);
  const auto fechaOuReabre = [this] {
    browser->btnLocaliza->Click();
    ASSERT_TRUE(browser->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", 103003));
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      Clica(f.b_conferir_nota);
      f.B_Sair->Click();
    });
    browser->B_Altera->Click();
  };
  const auto situacao = [this] {
    return Committed("select situacao from kovra_mat.nota_entrada where sequencial_nota_entrada = 103003");
  };
  fechaOuReabre();
  EXPECT_EQ(situacao(), "F");
  EXPECT_EQ(Historico(chave), "");
  fechaOuReabre();
  ASSERT_EQ(situacao(), "A");
  const QString protocolo = QRegularExpression("<nProt>(\\d+)</nProt>").match(emissorCTe.ConsultarCT(chave)).captured(1);
  ASSERT_TRUE(emissorCTe.CancelarCTEvento(chave, protocolo, "Conhecimento emitido com erro de digitacao",
                                          "2026-12-05T17:00:00", 1, "-03:00")
                  .contains("<cStat>135</cStat>"));
  dialogs.Answer(mrOk, "Nota de Entrada 5151, Chave de Acesso " + chave +
                           " não pode ser fechada, pois encontra-se com a situação na sefaz de CANCELADA!");
  fechaOuReabre();
  EXPECT_EQ(situacao(), "A");
  EXPECT_EQ(Committed("select situacao_nfe from kovra_fis.mde_consultaretorno where chave = '" + chave + "'"), "CANCELADA");
  EXPECT_EQ(falhas, QStringList());
}

// The printed forms and the XML files of the suppliers' documents whose XML a manual load
// stored: one DANFE or DACTE opened, several in one archive; the XML of the invoices written
// once into the company's archive folder.
TEST_F(ManifestoImportacaoXml, StoredDocumentsPrintTheirDanfeAndDacteAndTheirXmlIsExportedOnce) {
  const QString nfe1 = Autoriza("5601"), nfe2 = Autoriza("5602"), cte = AutorizaCTe("5603");
  for (const QString &arquivo : {nfe1 + "-nfe.xml", nfe2 + "-nfe.xml", cte + "-cte.xml"}) {
    dialogs.AnswerFile(programa.filePath("xml/" + arquivo));
    Clica(browser->btnImportarManual);
    ASSERT_TRUE(Log().value(0).startsWith("Importada a chave")) << Log().join('\n').toStdString();
  }
  QStringList abertos;
  const TShellHandler anterior = SetShellHandler([&](TShellVerb, const QString &f) { abertos << f; });
  QTemporaryDir pasta;
  const auto exporta = [&](const QStringList &chaves) {
    browser->b_DesmarcarTodos->Click();
    for (const QString &c : chaves) Marca(c);
    dialogs.AnswerFolder(pasta.path());
    if (chaves.size() > 1) dialogs.Answer(mrOk, "Danfe/Dactes(s) exportado(s) com sucesso!");
    Clica(browser->btnArquivoRTM);
  };
  // Nothing authorised selected: a red line and no folder asked.
  browser->b_DesmarcarTodos->Click();
  Clica(browser->btnArquivoRTM);
  EXPECT_EQ(Log().last(), "Nenhuma nota foi selecionada para gerar a entrada!");

  // One: its PDF in the folder, opened.
  exporta({nfe1});
  const QString danfe = pasta.filePath(nfe1 + "-NFE.pdf");
  ASSERT_TRUE(QFile::exists(danfe));
  ASSERT_EQ(abertos.size(), 1);
  EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith("Danfe")) << abertos[0].toStdString();
  const QString texto = PdfTexto(danfe);
  EXPECT_EQ(Faltando(texto, LegendasDanfe()), QStringList());
  EXPECT_TRUE(texto.contains("Nº 000.005.601")) << texto.toStdString();
  GuardaParaVer(danfe, "nota_entrada_danfe_fornecedor");
  exporta({cte});
  const QString dacte = pasta.filePath(cte + "-CTE.pdf");
  ASSERT_TRUE(QFile::exists(dacte));
  EXPECT_EQ(Faltando(PdfTexto(dacte), LegendasDacte()), QStringList());
  GuardaParaVer(dacte, "nota_entrada_dacte_fornecedor");
  // Two: one archive with both, and the success box.
  exporta({nfe1, nfe2});
  TZipFile zip;
  zip.Open(pasta.filePath("ArquivosCompactados - .zip"), zmRead);
  EXPECT_EQ(zip.FileNames(), (QStringList{nfe1 + "-NFE.pdf", nfe2 + "-NFE.pdf"}));
  EXPECT_EQ(abertos.size(), 2);
  SetShellHandler(anterior);

  // The XML export lists the invoices with a stored XML of the browser's company, entered today.
  QTemporaryDir arquivoFiscal;
  db.Exec("update kovra_fis.parametro_livros set caminho_base = '" + arquivoFiscal.path() + "' where codigo_empresa = 1");
  db.Exec("update kovra_mat.nota_entrada set chave_acesso_nfe = '" + nfe1 + "', origem = 'A', data_entrada = current_date "
          "where sequencial_nota_entrada = 100001");
  const QString destino = arquivoFiscal.filePath("11222333000181/" + CurrentDate().toString("yyyy-MM") + "/NF" +
                                                 nfe1 + ".xml");
  const auto exportaXml = [&](std::function<void(TF_Nota_Entrada_ExportarXml &)> trabalha) {
    dialogs.OnModal("F_Nota_Entrada_ExportarXml", [&](TForm &f) {
      auto &e = static_cast<TF_Nota_Entrada_ExportarXml &>(f);
      trabalha(e);
      e.B_Sair->Click();
    });
    Clica(browser->btnExportarXML);
    EXPECT_EQ(dialogs.Pending(), 0);
  };
  exportaXml([&](TF_Nota_Entrada_ExportarXml &e) {
    EXPECT_EQ(Coluna(e.Q_Nota_Entrada, "NOTA_ENTRADA"), QStringList{"4512"});
    EXPECT_EQ(e.lblCaminho->Caption(), arquivoFiscal.path());
    EXPECT_EQ(e.lbAbertas->Font()->Color(), browser->CkbAbertas->Font()->Color());
    dialogs.Answer(mrOk, "Não há notas fiscais selecionadas.");
    e.B_Grava->Click();
    e.b_SelecionarTodos->Click();
    e.SetBounds(0, 0, 1180, 420);
    Grab(&e, "nota_entrada_exportar_xml");
    dialogs.Answer(mrYes, "Deseja exportar o arquivo XML das Notas selecionadas?");
    dialogs.Answer(mrOk, "Arquivos exportados com sucesso no caminho \"" + arquivoFiscal.path() + "\"!");
    e.B_Grava->Click();
    EXPECT_EQ(e.Q_Nota_Entrada->FieldByName("CHECK")->AsInteger(), 0);
  });
  QFile exportado(destino);
  ASSERT_TRUE(exportado.open(QIODevice::ReadOnly)) << destino.toStdString();
  EXPECT_EQ(exportado.readAll(), Committed("select arquivo_xml from kovra_fis.mde_xmlnfe where chave = '" + nfe1 + "'").toUtf8());
  exportado.close();
  // Exported again: the file already there stays as it is, and success is told again.
  ASSERT_TRUE(exportado.open(QIODevice::WriteOnly));
  exportado.write("kept");
  exportado.close();
  exportaXml([&](TF_Nota_Entrada_ExportarXml &e) {
    e.b_SelecionarTodos->Click();
    dialogs.Answer(mrYes, "Deseja exportar");
    dialogs.Answer(mrOk, "Arquivos exportados com sucesso");
    e.B_Grava->Click();
    // "<Todas>" has no archive folder: refused
    e.Combo_Empresa->SetKeyValue(0);
    e.Combo_Empresa->OnCloseUp(e.Combo_Empresa);
    EXPECT_EQ(e.lblCaminho->Caption(), "");
    e.b_SelecionarTodos->Click();
    dialogs.Answer(mrOk, "É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.");
    e.B_Grava->Click();
  });
  ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
  EXPECT_EQ(exportado.readAll(), "kept");
  EXPECT_EQ(falhas, QStringList());
}

// A supplier's NF-e keyed by hand into a new note: its key is looked up in the XML-database
// service's list of the notes addressed to company 1, which the document manager fills from
// the tax authority's distribution when asked to synchronise.
class ChaveAcessoSefaz : public ManifestoImportacaoXml {
protected:
  void SetUp() override {
    ManifestoImportacaoXml::SetUp();
    manager.UseDistribution({programa.filePath("nfeConfig.ini"), {}, "GO", certs.a1, certs.password});
    db.Exec(QString("update kovra_nfe.parametros set xml_host = 'http://127.0.0.1', xml_porta = '%1' where codigo_empresa = 1")
                .arg(manager.Port()));
    db.Exec("update kovra_mat.integracao_api set url = '" + xmldb.BaseURL() + "' where nome = 'XmlDbISDM'");
    browser->Q_Nota_Entrada->Open();
  }
  // The header of a new NF-e of the demo supplier as the clerk types its key, left without saving.
  void Cabecalho(std::function<void(TF_Nota_Entrada_Detalhe_Novo &, TQuery *)> trabalha) {
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [this, trabalha](TForm &form) {
      auto &f = static_cast<TF_Nota_Entrada_Detalhe_Novo &>(form);
      TQuery *q = f.MainTable;
      q->FieldByName("CODIGO_MODELO_DOCUMENTO")->SetAsString("55");
      f.DBEdtModeloDocumentoExit(f.DBEdtModeloDocumento);
      q->FieldByName("DATA_EMISSAO")->SetAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
      try {
        trabalha(f, q);
      } catch (const std::exception &e) {
        ADD_FAILURE() << "the header raised " << e.what();
      }
      dialogs.Answer(mrNo, "Dados alterados");
      f.B_Sair->Click();
    });
    browser->Detalhe->NovoRegistro(browser->Q_Nota_Entrada);
    EXPECT_EQ(dialogs.Pending(), 0);
  }
  static void Digita(TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q, const QString &chave) {
    q->FieldByName("CHAVE_ACESSO_NFE")->SetAsString(chave);
    f.DBEdit_ChaveAcessoNFeExit(f.DBEdit_ChaveAcessoNFe);
  }
  // The ISDM calls the XML-database service took, as their customwhere.
  QStringList Consultas() const {
    QStringList c;
    for (const FakeRequest &r : xmldb.Requests())
      c << QRegularExpression("<customwhere[^>]*>([^<]*)</customwhere>").match(QString::fromUtf8(r.Body)).captured(1);
    return c;
  }
  FakeManagerEdoc manager;
  FakeXmlDb xmldb{manager};
};

TEST_F(ChaveAcessoSefaz, AMissingKeySynchronisesOnceAndIsFoundAuthorisedOrNamedNotFound) {
  const QString chave = Autoriza("5401", false);
  const QString desconhecida = DemoNFeKey("5499");
  Cabecalho([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
    EXPECT_TRUE(f.PnConsultaChaveAcesso->Visible());
    EXPECT_EQ(f.SBConsultaSEFAZ->Hint(), "Consultar situação da Nota na SEFAZ.");
    // Not listed yet: the manager fetches the company's documents, the key is found authorised.
    Digita(f, q, chave);
    EXPECT_EQ(Consultas(), (QStringList{"chave like '" + chave + "'", "chave like '" + chave + "'"}));
    EXPECT_EQ(f.ErroChaveAcessoSefaz, "N");
    EXPECT_TRUE(f.SBResultadoSefazOk->Visible());
    EXPECT_FALSE(f.SBResultadoSefazErro->Visible());
    EXPECT_EQ(manager.Destinadas("11222333000181").size(), 1u);
    // leaving the field with the same key asks nothing
    f.DBEdit_ChaveAcessoNFeExit(f.DBEdit_ChaveAcessoNFe);
    EXPECT_EQ(Consultas().size(), 2);
    f.SetBounds(0, 0, 1100, 700);
    Grab(&f, "nota_entrada_chave_sefaz_ok");

    // A key the authority never gave: one synchronisation (nothing more to fetch), then named not found.
    dialogs.Answer(mrOk, "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\r"
                         "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r"
                         "\"Sincronizar com SEFAZ\" e repita a operação! ");
    Digita(f, q, desconhecida);
    EXPECT_EQ(f.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
    EXPECT_EQ(f.LblResultadoSefaz->Caption(), "Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
    EXPECT_TRUE(f.SBResultadoSefazErro->Visible());
    EXPECT_EQ(Consultas().size(), 4);
    Grab(&f, "nota_entrada_chave_sefaz_nao_localizada");
    // asked again at once, the authority refuses (656): no second look-up
    authority.SetDistributionInterval(60000);
    f.SBSinconizaSEFAZ->Click();
    EXPECT_EQ(f.LblResultadoSefaz->Caption(), "Consumo indevido, tente mais tarde.");
    EXPECT_EQ(f.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
    EXPECT_EQ(Consultas().size(), 4);
    authority.SetDistributionInterval(0);
    // a reply whose code is not followed by the delimiter is no code: it is shown as it came
    manager.ScriptReply("138", "envia");
    f.SBSinconizaSEFAZ->Click();
    EXPECT_EQ(f.LblResultadoSefaz->Caption(), "138");
    EXPECT_TRUE(f.SBResultadoSefazErro->Visible());
    EXPECT_EQ(Consultas().size(), 4);

    // Without an emission date the window is the 15 days before entry: the 2024 note is not in it.
    q->FieldByName("DATA_EMISSAO")->Clear();
    dialogs.Answer(mrOk, "Nota não localizada na SEFAZ!");
    Digita(f, q, chave);
    EXPECT_EQ(f.ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
  });
  EXPECT_EQ(falhas, QStringList());
}

TEST_F(ChaveAcessoSefaz, ACancelledKeyIsNamedAndABadKeyOrMissingSettingsAskNothing) {
  const QString chave = Autoriza("5402", false);
  std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(1);
  const QString protocolo = QRegularExpression("<nProt>(\\d+)</nProt>").match(nfe->ConsultarNF(chave)).captured(1);
  ASSERT_TRUE(nfe->CancelarNFeEvento(chave, protocolo, "Nota emitida com erro de digitacao", "2026-12-05T17:00:00", 1,
                                     "-03:00").contains("<cStat>135</cStat>"));
  Cabecalho([&](TF_Nota_Entrada_Detalhe_Novo &f, TQuery *q) {
    dialogs.Answer(mrOk, "Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!");
    Digita(f, q, chave);
    EXPECT_EQ(f.ErroChaveAcessoSefaz, "CANCELADA");
    EXPECT_EQ(f.LblResultadoSefaz->Caption(), "Nota Cancelada na SEFAZ!");
    EXPECT_TRUE(f.SBResultadoSefazErro->Visible());

    // A key with a quote never reaches the service's condition.
    const int antes = Consultas().size();
    dialogs.Answer(mrOk, "Chave de acesso inválida! Informe os 44 dígitos da chave.");
    Digita(f, q, chave.left(20) + "' or '1'='1");
    EXPECT_EQ(Consultas().size(), antes);

    // Missing settings are named on the label and nothing is asked.
    db.Exec("update kovra_nfe.parametros set xml_host = null, edoc_delimitador = null where codigo_empresa = 1");
    Application->Invoke(&f, [&] { Digita(f, q, DemoNFeKey("5498")); });
    EXPECT_EQ(f.LblResultadoSefaz->Caption(), "Atenção! Delimitador não configurado!");
    EXPECT_EQ(Consultas().size(), antes);
  });
  EXPECT_EQ(falhas, QStringList{"Atenção! Host não configurado para CNPJ 11222333000181"});
}


// "Dados XML" from the import tab: an NF-e the manager received whole, fetched by its key; a
// key it does not hold; a CT-e found by its key in a folder; the refusals of empty fields.
TEST_F(ChaveAcessoSefaz, DadosXmlHandsANoteByKeyAndACteFromAFolderToTheMapping) {
  const QString chave = Autoriza("5701");
  Localiza();
  Manifesta({chave}, emCiencia);
  // the manager fetches what the authority distributes to the company, the whole note among it
  TConexaoManagerEdoc sincroniza;
  sincroniza.Configura({"http://127.0.0.1", QString::number(manager.Port()), "11222333000181", "FRIGOVALE", "demo", "demo", "|"});
  ASSERT_TRUE(sincroniza.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", "Documento=dfe")})
                  .startsWith("138|"));
  // settings given for one company serve it alone: the branch's own certificate (not there)
  manager.UseDistribution({programa.filePath("nfeConfig.ini"), "11222333000262", "MT", programa.filePath("filial.pfx"),
                           "x"});
  TConexaoManagerEdoc filial;
  filial.Configura({"http://127.0.0.1", QString::number(manager.Port()), "11222333000262", "FRIGOVALE", "demo", "demo", "|"});
  const QString semCertificado =
      filial.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", "Documento=dfe")});
  EXPECT_TRUE(semCertificado.startsWith("EXCEPTION|EspdManDFeException|")) << semCertificado.toStdString();
  EXPECT_TRUE(sincroniza.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", "Documento=dfe")})
                  .startsWith("137|"));
  const QString cte = AutorizaCTe("5702");
  QTemporaryDir pasta, backup;
  QFile::copy(programa.filePath("xml/" + cte + "-cte.xml"), pasta.filePath("a-" + cte + ".xml"));
  QFile::copy(programa.filePath("xml/" + cte + "-cte.xml"), pasta.filePath("b-" + cte + ".xml"));
  QFile::copy(programa.filePath("xml/" + cte + "-cte.xml"), pasta.filePath("outro.xml"));

  const QString mapeamento = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
  dialogs.OnModal("F_Dados_XML_Novo", [&](TForm &f) {
    auto &d = static_cast<TF_Dados_XML_Novo &>(f);
    EXPECT_EQ(d.Caption(), "Dados XML");
    EXPECT_FALSE(d.ModoDesenvolvedor);
    EXPECT_FALSE(d.RGTipoImportacao->Enabled());
    EXPECT_EQ(d.lblComando->Caption(), "Chave de Acesso");
    dialogs.Answer(mrOk, "É necessário informar uma chave de acesso! Por favor Verifique!");
    Clica(d.B_Importa);
    // by key: the checked note goes to the V3 mapping, left without importing
    d.edt_ChaveAcesso->SetText(chave);
    dialogs.OnModal(mapeamento, [](TForm &m) { m.Close(); });
    Clica(d.B_Importa);
    const FakeRequest pedido = manager.Server().Requests().back();
    EXPECT_TRUE(pedido.Query.contains("ChaveNota=" + chave + "&encode=true&grupo=FRIGOVALE&cnpj=11222333000181"))
        << pedido.Query.toStdString();
    // the password travels in the Basic authorisation alone: neither the address, nor a
    // message, nor the log carries it
    EXPECT_EQ(pedido.Header("Authorization"), "Basic " + QString::fromLatin1(QByteArray("demo:demo").toBase64()));
    EXPECT_FALSE((d.ServerURL + pedido.Path + pedido.Query).contains("demo"));
    EXPECT_FALSE(pedido.Header("Cookie").contains("senha"));
    d.SetBounds(0, 0, 560, 290);
    Grab(&d, "dados_xml_nfe");
    // a key the manager does not hold: the advice as a warning, then as the error
    d.edt_ChaveAcesso->SetText(DemoNFeKey("5799"));
    dialogs.Answer(mrOk, "Nota Fiscal não encontrada!");
    dialogs.Answer(mrOk, "Erro ao importar XML");
    Clica(d.B_Importa);
    // Ctrl+Shift+M: developer mode, the caption says so
    int m = 'M';
    d.OnKeyDown(&d, m, ssCtrl | ssShift);
    EXPECT_EQ(d.Caption(), "Dados XML - Modo Desenvolvedor Ativado");
    d.OnKeyDown(&d, m, ssCtrl | ssShift);
    EXPECT_EQ(d.Caption(), "Dados XML");

    // CT-e from a file that is not there
    d.RGPTIPO->SetItemIndex(1);
    d.rdgTipoDocumentoClick(d.RGPTIPO);
    EXPECT_EQ(d.lblComando->Caption(), "Arquivo XML");
    EXPECT_TRUE(d.b_arquivo->Visible());
    d.edt_ChaveAcesso->SetText(pasta.filePath("falta"));
    dialogs.Answer(mrOk, "Arquivo Inexistente !");
    Clica(d.B_Importa);
    Grab(&d, "dados_xml_cte_arquivo");
    // CT-e from a folder: two files carry the key, the last listed is taken
    d.RGTipoImportacao->SetItemIndex(1);
    d.RGTipoImportacaoClick(d.RGTipoImportacao);
    EXPECT_EQ(d.lblComando->Caption(), "Caminho");
    EXPECT_TRUE(d.edtChaveAcesso->Visible());
    d.edt_ChaveAcesso->SetText(pasta.path());
    d.edtCaminhoBackup->SetText("");
    dialogs.Answer(mrOk, "É necessário informar o caminho de backup dos arquivos! Por favor Verifique!");
    Clica(d.B_Importa);
    d.edtCaminhoBackup->SetText(backup.filePath("movidos"));
    d.edtChaveAcesso->SetText(cte.left(40));
    dialogs.Answer(mrOk, "Informe uma chave válida! Por favor Verifique!");
    Clica(d.B_Importa);
    d.edtChaveAcesso->SetText(cte);
    dialogs.OnModal(mapeamento, [](TForm &m) { m.Close(); });
    Clica(d.B_Importa);
    Grab(&d, "dados_xml_cte_pasta");
    // the mapping saved the invoice: the file goes to the backup folder
    d.moverXML();
    EXPECT_FALSE(QFile::exists(pasta.filePath("b-" + cte + ".xml")));
    EXPECT_TRUE(QFile::exists(pasta.filePath("a-" + cte + ".xml")));
    EXPECT_TRUE(QFile::exists(backup.filePath("movidos/b-" + cte + ".xml")));
    d.B_Sair->Click();
  });
  Clica(browser->btnDadosXml);
  EXPECT_EQ(dialogs.Pending(), 0);
  for (const QString &texto : dialogs.Texts() + falhas + Log()) EXPECT_FALSE(texto.contains("demo")) << texto.toStdString();
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where chave_acesso_nfe in ('" + chave + "', '" + cte +
                      "')"),
            "0");

  // the settings are checked before the dialog shows
  db.Exec("update kovra_nfe.parametros set xml_grupo = null where codigo_empresa = 1");
  Clica(browser->btnDadosXml);
  EXPECT_EQ(falhas, QStringList{"Atenção! Grupo não configurado!"});
}

// The "Multi CTe" tab: the CT-e the freight integration stored for the loads (and a
// complement), each imported unattended; every refusal lands in the row's log, no box.
class MultiCTe : public ManifestoImportacaoXml {
protected:
  void SetUp() override {
    ManifestoImportacaoXml::SetUp();
    db.Exec("update kovra_ven.parametros set ativar_integracao_multi_cte = 1 where codigo_empresa = 1");
    browser->LeParametros();
  }
  void TearDown() override {
    RegistraMapeamento(gmV2, nullptr);
    RegistraMapeamento(gmV3, nullptr);
    ManifestoImportacaoXml::TearDown();
  }
  static QString Arquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  // A CT-e row of the integration: the load's (or the complement's) with its stored XML.
  void Linha(const QString &tabela, int id, int protocolo, const QString &chave, const QString &xml, int finalizado = 0) {
    const bool carga = tabela == "item_multicte";
    db.Exec(QString("insert into kovra_ven.%1 (%2, protocolo_integracao, cte_numero, cte_serie, cte_chave_acesso, "
                    "cte_data_emissao, cte_situacao, cte_xml, cte_finalizado%3) values (%4, %5, %4, '1', '%6', "
                    "localtimestamp, 'A', $x$%7$x$, %8%9)")
                .arg(tabela, carga ? "id_item_multicte" : "id_multicte_complementar",
                     carga ? ", sequencial_romaneio, token_nf" : "")
                .arg(id)
                .arg(protocolo)
                .arg(chave, xml)
                .arg(finalizado)
                .arg(carga ? ", 2001, 'TK" + QString::number(id) + "'" : ""));
  }
  // The carrier's CT-e written in the layout 3.00 (without the issuer's tax regime, which 4.00
  // added) and signed again with the tests' certificate.
  static QString Leiaute300(const QString &cte400) {
    QString t = QString(cte400).replace("versao=\"4.00\"", "versao=\"3.00\"")
                    .replace("versaoModal=\"4.00\"", "versaoModal=\"3.00\"")
                    .remove(QRegularExpression("<CRT>[0-9]</CRT>"));
    const TTestCertificates &certs = TTestCertificates::Shared();
    return QString::fromUtf8(SignXml(t.toUtf8(), "infCte", *TA1Certificate::Load(certs.a1, certs.password)));
  }
  // One import of the row, as the clerk clicks it; the row's log after it.
  QString Importa(int id) {
    EXPECT_TRUE(browser->Q_MultiCTE->Locate("ID_ITEM_MULTICTE", id));
    const int caixas = dialogs.Texts().size();
    Clica(browser->btnImportarMultiCTE);
    EXPECT_EQ(dialogs.Texts().size(), caixas) << dialogs.Texts().join('\n').toStdString();
    EXPECT_FALSE(vImportacaoAutomaticaMultiCTe);
    EXPECT_FALSE(browser->pnlAguardeMultiCTe->Visible());
    return Committed(QString("select coalesce(cte_log_erros, '<vazio>') from kovra_ven.item_multicte where "
                             "id_item_multicte = %1 union all select coalesce(cte_log_erros, '<vazio>') from "
                             "kovra_ven.multicte_complementar where id_multicte_complementar = %1")
                         .arg(id));
  }
};

// A carrier's CT-e 4.00 from its file, mapped on the freight category: a related note not
// entered drawn red, an outbound one not authorised blue, each refusing the import until it is
// there; then the invoice with the carrier's bill from its invoice, the freight's cost row and
// the related documents.
TEST_F(MultiCTe, ACTe400FromItsFileIsMappedOnTheFreightCategoryAndImported) {
  const QString cte = AutorizaCTe("5721");
  db.Exec("insert into kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) values "
          "(110981, 71001, 'EMPORIO PAULISTA LTDA', '11.222.333/0001-81', 'GO');"
          "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, "
          "situacao, valor_total, chave_acesso_nfe) values (110981, 1, 1002, '1', current_date, 'C', 1500, '" +
          DemoNFeKey("1002") + "')");
  QFile arquivo(programa.filePath("xml/" + cte + "-cte.xml"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const TSupplierDocument d = browser->CarregaMapeamentoCTe(1, QString::fromUtf8(arquivo.readAll()), cte, "CTE");
  EXPECT_EQ(d.Layout(), "4.00");
  TEntregaMapeamento e;
  e.CodigoEmpresa = 1;
  e.UfEmpresa = "GO";
  e.nChaveAcesso = cte;
  e.nEspecie = "CTE";
  e.Documento = &d;
  dialogs.OnModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](TForm &f) {
    auto &t = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &>(f);
    EXPECT_TRUE(t.grpDocReferenciados->Visible());
    EXPECT_EQ(Coluna(t.RxMemoryDocRelacionados, "tipo_doc"), (QStringList{"Não Encon.", "Saida"}));
    EXPECT_EQ(Coluna(t.RxMTitulos, "Valor"), QStringList{"350"});
    t.edt_Data->SetDate(CurrentDate());
    t.edt_CategoriaEntrada->SetText("110002");
    Application->Invoke(&t, [&] { t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada); });
    EXPECT_EQ(Coluna(t.RxMemoryData, "ProdutoPara"), QStringList{"25001"});
    t.SetBounds(0, 0, 1280, 760);
    Grab(&t, "mapeamento_v3_cte_documentos");
    EXPECT_TRUE(t.pnlDocRefNaoEncontrado->Visible());
    EXPECT_EQ(t.pnlDocRefNaoEncontrado->Caption(), "Documento Referenciado não encontrado");
    EXPECT_TRUE(t.pnlDocRefNaoEncontradoSaida->Visible());
    dialogs.Answer(mrOk, "Não foi encontrada a Nota de Entrada ou Saída correspondente");
    Clica(t.B_Grava);
    db.Exec("insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
            "codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, valor_total, situacao, origem, "
            "codigo_indice, importada, chave_acesso_nfe) values (110981, 1, 1001, '1', 'NFe', 100001, 110001, "
            "current_date, current_date, 1500, 'F', 'M', 1, 1, '" + DemoNFeKey("1001") + "')");
    dialogs.Answer(mrOk, "A Nota de Saida correspondente a Nota informada em \"Documentos Referenciados\" não está");
    Clica(t.B_Grava);
    db.Exec("update kovra_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = 110981");
    dialogs.Answer(mrOk, "Documento 5721 - ");
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
    Clica(t.B_Grava);
  });
  // the header last showed a closed note (as after an earlier import): the new one is closed all the same
  ASSERT_TRUE(browser->Detalhe);
  browser->Detalhe->MostraNotaAberta(false);
  EntregaMapeamento(gmV3, e);
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(Committed("select concat_ws('|', especie, codigo_fornecedor, sequencial_categoria_entrada, valor_total, "
                      "situacao) from kovra_mat.nota_entrada where chave_acesso_nfe = '" + cte + "'"),
            "CTe|110981|110002|350.00|F");
  EXPECT_EQ(Committed("select string_agg(t.numero_titulo || ':' || t.valor, ',') from kovra_fin.titulo_pagar t join "
                      "kovra_mat.nota_entrada n on n.sequencial_nota_entrada = t.sequencial_nota_entrada where "
                      "n.chave_acesso_nfe = '" + cte + "'"),
            "5721-1:350.00");
  EXPECT_EQ(Committed("select string_agg(concat_ws('|', o.codigo_material, coalesce(o.codigo_empenho::text, '-'), "
                      "o.valor), ',') from kovra_mat.objeto_custo_item_entrada o join kovra_mat.nota_entrada n on "
                      "n.sequencial_nota_entrada = o.sequencial_nota_entrada where n.chave_acesso_nfe = '" + cte + "'"),
            "25001|-|350.00");
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada_documentos d join kovra_mat.nota_entrada n on "
                      "n.sequencial_nota_entrada = d.sequencial_nota_entrada where n.chave_acesso_nfe = '" + cte + "'"),
            "2");
}

// A carrier's CT-e 3.00 (valid against its published schema) picked as a file in "Dados XML":
// the third-generation screen maps its freight row on the freight category and imports it.
TEST_F(MultiCTe, ACTe300FromAFileInDadosXmlIsImportedByTheThirdScreen) {
  const QString cte = AutorizaCTe("5731");
  const QString xml = Leiaute300(Arquivo(programa.filePath("xml/" + cte + "-cte.xml")));
  EXPECT_EQ(XmllintSchema(xml.toUtf8(), "cte300/procCTe_v3.00.xsd"), "");
  QTemporaryDir pasta;
  QFile arquivo(pasta.filePath(cte + "-cte.xml"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(xml.toUtf8());
  arquivo.close();
  // the carrier's supplier row, and the two notes the CT-e carries, entered and authorised
  db.Exec("insert into kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) values "
          "(110982, 71001, 'EMPORIO PAULISTA LTDA', '11.222.333/0001-81', 'GO');"
          "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, "
          "situacao, valor_total, chave_acesso_nfe) values (110982, 1, 1002, '1', current_date, 'I', 1500, '" +
          DemoNFeKey("1002") + "');"
          "insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
          "codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, valor_total, situacao, origem, "
          "codigo_indice, importada, chave_acesso_nfe) values (110982, 1, 1001, '1', 'NFe', 100001, 110001, "
          "current_date, current_date, 1500, 'F', 'M', 1, 1, '" + DemoNFeKey("1001") + "')");
  QString leiaute;
  dialogs.OnModal("F_Dados_XML_Novo", [&](TForm &f) {
    auto &d = static_cast<TF_Dados_XML_Novo &>(f);
    d.RGPTIPO->SetItemIndex(1);
    d.rdgTipoDocumentoClick(d.RGPTIPO);
    d.edt_ChaveAcesso->SetText(arquivo.fileName());
    dialogs.OnModal("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](TForm &m) {
      auto &t = static_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &>(m);
      EXPECT_EQ(t.Caption(), "Importação de XML CTe 3.00 e NFe 4.00");
      EXPECT_EQ(Coluna(t.RxMemoryDocRelacionados, "tipo_doc"), (QStringList{"Entrada", "Saida"}));
      t.edt_Data->SetDate(CurrentDate());
      t.edt_CategoriaEntrada->SetText("110002");
      Application->Invoke(&t, [&] { t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada); });
      EXPECT_EQ(Coluna(t.RxMemoryData, "ProdutoPara"), QStringList{"25001"});
      dialogs.Answer(mrOk, "Documento 5731 - Dados Importados com sucesso.");
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [](TForm &h) { h.Close(); });
      Clica(t.B_Grava);
    });
    Clica(d.B_Importa);
    d.B_Sair->Click();
  });
  Clica(browser->btnDadosXml);
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(Committed("select concat_ws('|', especie, codigo_fornecedor, sequencial_categoria_entrada, valor_total, "
                      "situacao, tipo_frete, length(arquivo_xml) > 5000) from kovra_mat.nota_entrada where "
                      "chave_acesso_nfe = '" + cte + "'"),
            "CTe|110982|110002|350.00|F|C|t");
  EXPECT_EQ(Committed("select string_agg(concat_ws('|', i.codigo_material, i.quantidade, i.valor_total, "
                      "i.codigo_natureza_operacao, i.base_calculo_icms), ',') from kovra_mat.item_entrada i join "
                      "kovra_mat.nota_entrada n on n.sequencial_nota_entrada = i.sequencial_nota_entrada where "
                      "n.chave_acesso_nfe = '" + cte + "'"),
            "25001|1.0000|350.00|2102.0|350.00");
  EXPECT_EQ(Committed("select string_agg(t.numero_titulo || ':' || t.valor, ',') from kovra_fin.titulo_pagar t join "
                      "kovra_mat.nota_entrada n on n.sequencial_nota_entrada = t.sequencial_nota_entrada where "
                      "n.chave_acesso_nfe = '" + cte + "'"),
            "5731-1:350.00");
  // (neither is an electronic document of the company's own registry: both are kept as informed, 'I')
  EXPECT_EQ(Committed("select string_agg(concat_ws('|', d.tipo, d.chave_acesso), ',' order by d.chave_acesso) from "
                      "kovra_mat.nota_entrada_documentos d join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                      "d.sequencial_nota_entrada where n.chave_acesso_nfe = '" + cte + "'"),
            "I|" + DemoNFeKey("1001") + ",I|" + DemoNFeKey("1002"));
}

TEST_F(MultiCTe, TheTabListsTheOpenCTeOfBothKindsAndEachRefusalGoesToTheRowsLog) {
  const QString cte = AutorizaCTe("5801"), complemento = AutorizaCTe("5802");
  const QString xml = Arquivo(programa.filePath("xml/" + cte + "-cte.xml"));
  ASSERT_FALSE(xml.isEmpty());
  Linha("item_multicte", 9001, 7001, cte, xml);
  Linha("multicte_complementar", 9002, 7002, complemento, Arquivo(programa.filePath("xml/" + complemento + "-cte.xml")));
  Linha("item_multicte", 9003, 7003, DemoNFeKey("5803", "1", "57"), xml, 1);         // finalised
  Linha("multicte_complementar", 9004, 7004, DemoNFeKey("5804", "1", "57"), xml);  // its key not listed
  Linha("item_multicte", 9005, 7005, DemoNFeKey("5805", "1", "57"), "");
  const QString alterado = QString(xml).replace(QRegularExpression("<vTPrest>[^<]*</vTPrest>"), "<vTPrest>1.00</vTPrest>");
  ASSERT_NE(alterado, xml);
  Linha("item_multicte", 9006, 7006, cte, alterado);
  Linha("item_multicte", 9007, 7007, cte,
        "<GTVeProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"/>");

  // the tab shows with the integration only; opening it loads its list
  db.Exec("update kovra_ven.parametros set ativar_integracao_multi_cte = 0 where codigo_empresa = 1");
  browser->LeParametros();
  EXPECT_FALSE(browser->TabMultiCTe->TabVisible());
  db.Exec("update kovra_ven.parametros set ativar_integracao_multi_cte = 1 where codigo_empresa = 1");
  browser->LeParametros();
  EXPECT_TRUE(browser->TabMultiCTe->TabVisible());
  browser->PageControl1->SetActivePage(browser->TabMultiCTe);
  browser->PageControl1->OnChange(browser->PageControl1);
  TQuery *lista = browser->Q_MultiCTE;
  // it opens on today's CT-e; the demo's are of the last days
  EXPECT_FALSE(lista->Locate("ID_ITEM_MULTICTE", 101002));
  browser->DataInicialMultiCTeEd->SetDate(CurrentDate().addDays(-60));
  browser->btnLocaliza->Click();
  // every company's, the demo's among them
  const auto ids = [lista] { return Coluna(lista, "ID_ITEM_MULTICTE").filter(QRegularExpression("^90")); };
  EXPECT_EQ(ids(), (QStringList{"9007", "9006", "9005", "9002", "9001"}));
  EXPECT_TRUE(lista->Locate("ID_ITEM_MULTICTE", 101002));
  ASSERT_TRUE(lista->Locate("ID_ITEM_MULTICTE", 9002));
  EXPECT_EQ(lista->FieldByName("TIPO")->AsString(), "MultiCTe Complementar");
  EXPECT_EQ(lista->FieldByName("DESCRICAO_CTE_SITUACAO")->AsString(), "Autorizada");
  EXPECT_EQ(lista->FieldByName("NOME_EMITENTE")->AsString(), "AGROPECUARIA SERRA AZUL LTDA");
  // a key search finds it whatever the period
  browser->ComboCampo->SetItemIndex(1);
  browser->Word_Search->SetText(complemento);
  browser->DataInicialMultiCTeEd->SetDate(CurrentDate().addDays(-400));
  browser->DataFinalMultiCTeEd->SetDate(CurrentDate().addDays(-300));
  browser->btnLocaliza->Click();
  EXPECT_EQ(ids(), QStringList{"9002"});
  browser->Word_Search->SetText("");
  browser->btnLocaliza->Click();
  EXPECT_TRUE(lista->IsEmpty());
  browser->DataInicialMultiCTeEd->SetDate(CurrentDate().addDays(-30));
  browser->DataFinalMultiCTeEd->SetDate(CurrentDate());
  browser->btnLocaliza->Click();

  // the entry-tax switch and its start, then each kind's category
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = null");
  EXPECT_EQ(Importa(9001), "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = to_char(localtimestamp + interval '40 days', "
          "'MM/yyyy')");
  EXPECT_EQ(Importa(9001), "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático");
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = '01/2020'");
  db.Exec("update kovra_ven.parametros set multicte_categoria = 100004, multicte_comp_categoria = null where codigo_empresa = 1");
  const QString semCategoria = "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
                               "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".";
  EXPECT_EQ(Importa(9002), semCategoria);

  // the stored XML: missing, changed after signing, a GTVe (its list row ignored)
  const QString falta = DemoNFeKey("5805", "1", "57");
  EXPECT_EQ(Importa(9005), "Erro ao importar XML do CTe: Chave de Acesso: " + falta + " não encontrada!");
  const QString mudado = Importa(9006);
  EXPECT_TRUE(mudado.startsWith("Erro ao importar XML: ") && mudado.endsWith(" - Chave de Acesso: " + cte) &&
              mudado.size() > QString("Erro ao importar XML:  - Chave de Acesso: ").size() + 44)
      << mudado.toStdString();
  EXPECT_EQ(Importa(9007), "Erro ao importar XML: Tipo GTVe! Chave de Acesso Removida da Listagem, Clique no botão "
                                 "Localizar para atualizar - Chave de Acesso: " + cte);
  // marked invalid with the numeric flag's 1
  EXPECT_EQ(Committed("select situacao_nfe || arquivo_xml_invalido || ignorar_importacao from "
                      "kovra_fis.mde_consultaretorno where chave = '" + cte + "'"),
            "GTVe11");
  EXPECT_FALSE(Log().join(u'\n').contains("Operation aborted"));

  // a 4.00 CT-e goes to the V2 mapping: it is handed the category and the date, not the
  // accounting; what it raises is logged, its success leaves the log empty
  std::optional<TEntregaMapeamento> entregue;
  QString recusa = "Produto do CTe sem mapeamento";
  RegistraMapeamento(gmV2, [&](const TEntregaMapeamento &e) {
    EXPECT_TRUE(vImportacaoAutomaticaMultiCTe);
    EXPECT_TRUE(browser->pnlAguardeMultiCTe->Visible());
    entregue = e;
    if (!recusa.isEmpty()) throw Exception(recusa);
  });
  EXPECT_EQ(Importa(9001), recusa);
  ASSERT_TRUE(entregue && entregue->Automatico);
  EXPECT_EQ(entregue->nChaveAcesso, cte);
  EXPECT_EQ(entregue->nEspecie, "CTE");
  EXPECT_EQ(entregue->UfEmpresa, "GO");
  EXPECT_EQ(entregue->Automatico->Categoria, 100004);
  EXPECT_EQ(entregue->Automatico->DataEmissao.date(), CurrentDate());
  EXPECT_TRUE(entregue->Automatico->Conta.isEmpty());
  recusa.clear();
  EXPECT_EQ(Importa(9001), "<vazio>");
  // the complement takes its own category
  db.Exec("update kovra_ven.parametros set multicte_comp_categoria = 100001 where codigo_empresa = 1");
  EXPECT_EQ(Importa(9002), "<vazio>");
  EXPECT_EQ(entregue->Automatico->Categoria, 100001);
  EXPECT_EQ(entregue->nChaveAcesso, complemento);
  // a 3.00 CT-e goes to the V3 mapping, with the freight's accounting account and cost object
  db.Exec("insert into kovra_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) values "
          "(9001, 1, '3.1.02.005', 'FRETES SOBRE COMPRAS');"
          "insert into kovra_ger.objeto_custo (codigo_objeto_custo, descricao) values (9001, 'LOGISTICA DE ENTRADA');"
          "update kovra_ven.parametros set multicte_conta_contabil = 9001, multicte_objeto_custo = 9001 "
          "where codigo_empresa = 1");
  Linha("item_multicte", 9008, 7008, cte, Leiaute300(xml));
  browser->btnLocaliza->Click();
  QString leiaute;
  RegistraMapeamento(gmV3, [&](const TEntregaMapeamento &e) {
    entregue = e;
    leiaute = e.Documento->Layout();
  });
  EXPECT_EQ(Importa(9008), "<vazio>");
  RegistraMapeamento(gmV3, nullptr);
  EXPECT_EQ(leiaute, "3.00");
  EXPECT_EQ(entregue->Automatico->Categoria, 100004);
  EXPECT_EQ(entregue->Automatico->Conta, "3.1.02.005");
  EXPECT_EQ(entregue->Automatico->DescrContaContabil, "FRETES SOBRE COMPRAS");
  EXPECT_EQ(entregue->Automatico->ObjetoCusto, 9001);
  EXPECT_EQ(entregue->Automatico->DescrObjetoCusto, "LOGISTICA DE ENTRADA");
  // the list's own handler is back, and nothing was entered
  Application->OnException(nullptr, Exception("depois"));
  EXPECT_EQ(falhas, QStringList{"depois"});
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_entrada where chave_acesso_nfe in ('" + cte + "', '" +
                      complemento + "')"),
            "0");
  browser->SetBounds(0, 0, 1800, 560);
  ASSERT_TRUE(lista->Locate("ID_ITEM_MULTICTE", 9006));
  Grab(browser, "nota_entrada_multicte");
}

// Unattended, the third-generation screen imports a carrier's CT-e 3.00 for the integration:
// the freight row from the category's CT-e parameter and the entry-tax rules, the related notes
// checked, one cost row on the integration's account; each refusal lands in the row's log.
TEST_F(MultiCTe, ACTe300ImportedUnattendedBecomesAnInvoiceWithOneCostRow) {
  const QString cte = AutorizaCTe("5821");
  Linha("item_multicte", 9021, 7021, cte, Leiaute300(Arquivo(programa.filePath("xml/" + cte + "-cte.xml"))));
  // the integration dates the CT-e on its issue, the month its key names
  db.Exec("update kovra_ven.item_multicte set cte_data_emissao = date '2024-03-05' where id_item_multicte = 9021");
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = '01/2020'");
  db.Exec("insert into kovra_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) values "
          "(9021, 1, '3.1.02.021', 'FRETES SOBRE COMPRAS');"
          "insert into kovra_ger.objeto_custo (codigo_objeto_custo, descricao) values (9021, 'LOGISTICA DE ENTRADA');"
          "update kovra_ven.parametros set multicte_categoria = 110002, multicte_conta_contabil = 9021, "
          "multicte_objeto_custo = 9021 where codigo_empresa = 1");
  browser->PageControl1->SetActivePage(browser->TabMultiCTe);
  browser->PageControl1->OnChange(browser->PageControl1);
  browser->DataInicialMultiCTeEd->SetDate(QDate(2024, 3, 1));
  browser->btnLocaliza->Click();
  // the notes the CT-e carries are not entered yet
  EXPECT_EQ(Importa(9021), "Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota informada em "
                           "\"Documentos Referenciados\"!\rChave de acesso: " + DemoNFeKey("1001") +
                               "\rÉ necessário lança-la primeiro.");
  for (const char *n : {"1001", "1002"})
    db.Exec(QString("insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
                    "especie, codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, valor_total, "
                    "situacao, origem, codigo_indice, importada, chave_acesso_nfe) values (10%1, 1, %1, '1', 'NFe', "
                    "100001, 110001, current_date, current_date, 500, 'F', 'M', 1, 1, '%2')")
                .arg(n, DemoNFeKey(n)));
  // the carrier's entity is no supplier of the plant
  EXPECT_EQ(Importa(9021), "Erro ao importar nota 5821 -  - Atenção! Para notas de entrada a entidade cadastrada deve "
                           "ser um Fornecedor.");
  db.Exec("insert into kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) values "
          "(109021, 71001, 'EMPORIO PAULISTA LTDA', '11.222.333/0001-81', 'GO')");
  // the carrier's 30/30/40 rule, the first parcel approved, the last taking the remainder
  db.Exec("update kovra.config_kovra set utiliza_fechamento_fin_frete = 1;"
          "insert into kovra_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) values (9021, '30/30/40');"
          "insert into kovra_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, "
          "numero, percentual, dias_vencimento) values (90211, 9021, 1, 30, 10), (90212, 9021, 2, 30, 20), "
          "(90213, 9021, 3, 40, 30);"
          "insert into kovra_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
          "id_transp_parametros_regras, criterio_aprovacao_parcelas) values (9021, 71001, 'EMPORIO PAULISTA LTDA', 9021, 'S')");
  EXPECT_EQ(Importa(9021), "<vazio>");
  EXPECT_EQ(Committed("select string_agg(concat_ws('|', t.numero_titulo, t.valor, t.data_vencimento - n.data_emissao, "
                      "coalesce(t.situacao_aprovacao, '-')), ',' order by t.numero_titulo) from kovra_fin.titulo_pagar t "
                      "join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = t.sequencial_nota_entrada "
                      "where n.chave_acesso_nfe = '" + cte + "'"),
            "5821-1|105.00|10|A,5821-2|105.00|20|-,5821-3|140.00|30|-");
  EXPECT_EQ(Committed("select concat_ws('|', especie, codigo_fornecedor, sequencial_categoria_entrada, valor_total, "
                      "situacao) from kovra_mat.nota_entrada where chave_acesso_nfe = '" + cte + "'"),
            "CTe|109021|110002|350.00|F");
  EXPECT_EQ(Committed("select string_agg(concat_ws('|', i.codigo_material, i.codigo_natureza_operacao, "
                      "i.codigo_situacao_tributaria, i.base_calculo_icms, i.id_parametro_imp_ent_icms), ',') from "
                      "kovra_mat.item_entrada i join kovra_mat.nota_entrada n on n.sequencial_nota_entrada = "
                      "i.sequencial_nota_entrada where n.chave_acesso_nfe = '" + cte + "'"),
            "25001|2102.0|090|350.00|110005");
  EXPECT_EQ(Committed("select string_agg(concat_ws('|', o.codigo_material, o.codigo_empenho, o.codigo_objeto_custo, "
                      "o.valor), ',') from kovra_mat.objeto_custo_item_entrada o join kovra_mat.nota_entrada n on "
                      "n.sequencial_nota_entrada = o.sequencial_nota_entrada where n.chave_acesso_nfe = '" + cte + "'"),
            "25001|9021|9021|350.00");
  EXPECT_EQ(Committed("select string_agg(tipo || ':' || coalesce(nota_entrada_relacionada::text, '-'), ',' order by "
                      "chave_acesso) from kovra_mat.nota_entrada_documentos d join kovra_mat.nota_entrada n on "
                      "n.sequencial_nota_entrada = d.sequencial_nota_entrada where n.chave_acesso_nfe = '" + cte + "'"),
            "I:-,I:-");
}

// A double click on a row goes to its document: the XML import without an invoice, the
// invoice opened for change while it is open.
TEST_F(MultiCTe, ADoubleClickGoesToTheRowsDocument) {
  const QString cte = AutorizaCTe("5811");
  Linha("item_multicte", 9011, 7011, cte, "");
  browser->PageControl1->SetActivePage(browser->TabMultiCTe);
  browser->PageControl1->OnChange(browser->PageControl1);
  ASSERT_TRUE(browser->Q_MultiCTE->Locate("ID_ITEM_MULTICTE", 9011));
  browser->view_MultiCTE->OnDblClick(browser->view_MultiCTE);
  EXPECT_EQ(browser->PageControl1->ActivePage(), browser->TabImportacaoXml);
  EXPECT_EQ(Coluna(browser->Q_ImportaXML, "CHAVE"), QStringList{cte});
  EXPECT_EQ(browser->Word_Search->Text(), "");

  db.Exec("update kovra_mat.nota_entrada set chave_acesso_nfe = '" + cte + "', situacao = 'A', data_entrada = "
          "localtimestamp where sequencial_nota_entrada = (select min(n.sequencial_nota_entrada) from "
          "kovra_mat.nota_entrada n where n.codigo_empresa = 1 and n.origem = 'M' and not exists (select 1 from "
          "kovra_ven.devolucao_cliente d where d.sequencial_nota_entrada = n.sequencial_nota_entrada))");
  browser->PageControl1->SetActivePage(browser->TabMultiCTe);
  browser->PageControl1->OnChange(browser->PageControl1);
  ASSERT_TRUE(browser->Q_MultiCTE->Locate("ID_ITEM_MULTICTE", 9011));
  EXPECT_FALSE(browser->Q_MultiCTE->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull());
  bool aberta = false;
  dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [&](TForm &f) {
    aberta = browser->Q_Nota_Entrada->FieldByName("CHAVE_ACESSO_NFE")->AsString() == cte;
    f.SetModalResult(mrCancel);
  });
  browser->view_MultiCTE->OnDblClick(browser->view_MultiCTE);
  EXPECT_EQ(browser->PageControl1->ActivePage(), browser->TabNotasEntrada);
  EXPECT_TRUE(aberta);
}

}  // namespace
