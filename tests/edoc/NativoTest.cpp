/*
 * Exercises the component-based manager from its creation to its windows: settings, ticking of
 * notes, emission modes and joint cancellation. A test prepares rows and the list of keys, queues
 * answers for message boxes and callbacks for modal windows, and then calls the gerenciar method
 * that brings them up. Callbacks work on the open window and close it with a modal result; what
 * has to be checked later is captured by reference. The manager is reached through a global
 * pointer, so creating it again affects what that pointer is compared with.
 */
#include "Forms.h"
#include "IniFiles.h"
#include "ModuleFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDocCancelamento.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// The component back end of company 1, its settings files in a folder of the test's own.
class Nativo : public ModuleFixture {
protected:
  // The base is set up first, then the two folders are announced through the environment; both
  // have to be in place before a test creates the manager.
  void SetUp() override {
    ModuleFixture::SetUp();
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    qputenv("KOVRA_TEMP_DIR", temporaria.path().toUtf8());
    // With its settings file the NF-e component takes the company's state.
    TIniFile(programa.filePath("nfeConfig.ini")).WriteString("NFe", "Ambiente", "2");
  }
  // Environment variables belong to the whole process, so they are removed here; otherwise later
  // tests would be pointed at folders that are deleted together with this fixture.
  void TearDown() override {
    qunsetenv("KOVRA_PROGRAM_DIR");
    qunsetenv("KOVRA_TEMP_DIR");
    ModuleFixture::TearDown();
  }
  // Checks that the factory's result is also the instance held by the global. EXPECT is used
  // because googletest's ASSERT macros cannot be used in a function that returns a value.
  TF_eDoc_Nativo *Gerenciador() {
    auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    EXPECT_EQ(edoc, F_eDoc_Nativo);
    return edoc;
  }
  // Clears the keys under 14 before adding the load number, so that the window opens on this load
  // alone. Opening the window uses the keys up, so this is called again before each
  // gerenciarRomaneio.
  void Romaneio(double numero) {
    LimpaClausulaIn(14);
    InsereClausulaIn(14, numero);
  }
  // The demo company has no certificate: the box says so and the tab opens all the same.
  void SemCertificado() { dialogs.Answer(mrOk, "Não foi possível localizar o certificado digital. Favor verifique o parâmetro"); }
  // Pictures go to the system's temporary folder and not to the fixture's own, so they outlive the
  // test; a later run overwrites those of the same name.
  static void Grava(TForm &f, const QString &nome) {
    const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath(nome + ".png")));
  }

  // The box's items as its drop-down draws them, 18 pixels each, the chosen one selected.
  static QImage ListaDesenhada(TComboBox *combo) {
    // Three items give an image 54 pixels high. The black ground makes a row that DrawItem left
    // unpainted differ from a white or highlighted one.
    QImage imagem(160, 18 * combo->Items()->Count(), QImage::Format_RGB32);
    imagem.fill(Qt::black);
    QPainter pintor(&imagem);
    for (int i = 0; i < combo->Items()->Count(); ++i)
      combo->DrawItem(&pintor, i, QRect(0, 18 * i, 160, 18), i == combo->ItemIndex() ? odSelected : 0);
    return imagem;
  }

  // Googletest builds a new fixture for each test, so each starts with two empty folders, which
  // QTemporaryDir deletes on destruction.
  QTemporaryDir programa, temporaria;
};

}  // namespace

TEST_F(Nativo, FactoryCreatesTheComponentManagerForAnythingButAnExactM) {
  EXPECT_NE(Gerenciador(), nullptr);
  // The values carry their own SQL quotes, so that NULL can be put in unquoted.
  for (const char *mensageiro : {"'m'", "NULL", "'N'"}) {
    db.Exec(QString("UPDATE kovra_nfe.parametros SET mensageiro = %1 WHERE codigo_empresa = 2").arg(mensageiro));
    EXPECT_EQ(dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 2)), F_eDoc_Nativo) << mensageiro;
  }
  EXPECT_EQ(dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 99)), F_eDoc_Nativo);  // no parameters row
  // The messenger of company 2, last set to N, must not linger after a company without a row has
  // been asked for.
  EXPECT_TRUE(ParametrosEdocEmpresa().MENSAGEIRO.isEmpty());
}

TEST_F(Nativo, ReceiptPollingSettingsTakeTheirDefaultsAndWriteThemBack) {
  const QString arquivo = programa.filePath("nfeConfig.ini");
  {
    // The inner block ends this object's life before the manager opens the same file.
    TIniFile ini(arquivo);
    ini.WriteString("Outra", "Chave", "1");  // a file without section "NFe"
  }
  TF_eDoc_Nativo *edoc = Gerenciador();
  // Both keys are missing from the file, so the defaults apply; the reads below show that they
  // were also written into it.
  EXPECT_EQ(edoc->FIntervaloConsultaSefaz, 5000);
  EXPECT_EQ(edoc->FNumeroTentativas, 2);
  TIniFile ini(arquivo);
  EXPECT_EQ(ini.ReadString("NFe", "IntervaloConsulta", ""), "5000");
  EXPECT_EQ(ini.ReadString("NFe", "NumeroTentativas", ""), "2");

  // A value already present wins over the default and is not overwritten: 7 comes back, not 2.
  ini.WriteString("NFe", "NumeroTentativas", "7");
  EXPECT_EQ(Gerenciador()->FNumeroTentativas, 7);
  // The creation ends with the conversion error, which names the file and the key.
  ini.WriteString("NFe", "IntervaloConsulta", "cinco");
  dialogs.Answer(mrOk, arquivo + ", NFe, IntervaloConsulta");
  // Called directly and not through Gerenciador, whose check of the result has no place when
  // creation ends in an error.
  CriaGerenciadorEdoc(0, 1);
}

TEST_F(Nativo, LoadListOpensOnItsNotesTicksTheOnesToSendAndSelectsTheTicked) {
  TF_eDoc_Nativo *edoc = Gerenciador();
  Romaneio(2008);
  // Filled inside the callback and compared after the window has closed.
  QStringList selecionadas;
  SemCertificado();
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    EXPECT_TRUE(edoc->TabSheetRomaneio->TabVisible());
    EXPECT_FALSE(edoc->TabSheetNFe->TabVisible());
    EXPECT_TRUE(edoc->Panel1->Visible());
    EXPECT_EQ(edoc->DBTVRomaneio->RowCount(), 4);
    EXPECT_EQ(edoc->comboModo->Items()->Count(), 3);
    EXPECT_EQ(edoc->comboModo->Items()->Strings(1), "SVC-RS");  // GO
    edoc->exibirLog("Enviando NF-e 1103", clBlack);
    edoc->exibirLog("NF-e 1104 autorizada", TColor(32768));
    edoc->exibirLog("NF-e 1105 rejeitada", clRed);
    Grava(f, "romaneio");
    // Receipts of notes still in typing are refused by number.
    dialogs.Answer(mrOk, "Os Documentos 1103, 1237 não serão impressos pois não se encontram Autorizados, Cancelados ou"
                         " Denegados!");
    edoc->btnComprovante->Click();
    edoc->inverterSelecaoRomaneio();
    // The row is found by its id, 904, whereas the loop below collects numero, so the expected
    // 1104 is a note number. Edit has to come before the field is set, and Post stores the tick.
    edoc->Q_Romaneio->Locate("ID_NOTA_FISCAL", 904);
    edoc->Q_Romaneio->Edit();
    edoc->Q_Romaneio->FieldByName("SEL")->SetAsInteger(1);
    edoc->Q_Romaneio->Post();
    for (TQuery *q = edoc->selecionarNFe(); !q->Eof(); q->Next()) selecionadas << q->FieldByName("numero")->AsString();
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
  EXPECT_EQ(selecionadas, QStringList{"1104"});
  EXPECT_EQ(edoc->lblInfoCertificado->Caption(), "");
  // The keys are gone once the window has been opened, so a second opening cannot pick up the old
  // load.
  EXPECT_EQ(db.Scalar("select count(*) from kovra.clausula_in where chave = 14"), "0");
  Romaneio(999999);
  edoc->gerenciarRomaneio();  // no notes: nothing shown, nothing said
}

TEST_F(Nativo, SelectAllOnMoreThanFiftyNotesMayTickOnlyTheFirstFifty) {
  // 51 notes, ids 5001 to 5051, are one more than the limit of 50 that brings up the question. The
  // second insert ties them to load 7777 through the same ids.
  db.Exec("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao)"
          " SELECT 5000 + g, 1, '55', 1, 5000 + g, 'D', 1 FROM generate_series(1, 51) g");
  db.Exec("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, id_nota_fiscal,"
          " sequencial_romaneio) SELECT 5000 + g, 1, 5000 + g, '1', 5000 + g, 7777 FROM generate_series(1, 51) g");
  TF_eDoc_Nativo *edoc = Gerenciador();
  for (const int resposta : {IDNO, IDYES}) {
    Romaneio(7777);
    SemCertificado();
    // Starts at a count that no query returns, so a window that never opened fails the comparison.
    int marcadas = -1;
    dialogs.Answer(resposta, "Deseja selecionar apenas as 50 primeiras NFe´s ?");
    dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
      // The call with 0 comes first so that ticks set on opening do not add to the count; it then
      // reflects the second call alone, 51 after no and 50 after yes.
      edoc->marcarRomaneio(0);
      edoc->marcarRomaneio(1);
      marcadas = edoc->selecionarNFe()->RecordCount();
      f.SetModalResult(mrCancel);
    });
    edoc->gerenciarRomaneio();
    EXPECT_EQ(marcadas, resposta == IDYES ? 50 : 51);
  }
}

TEST_F(Nativo, NoteOfACompanyWithoutNFeGetsThePrintingPanel) {
  TF_eDoc_Nativo *edoc = Gerenciador();
  dialogs.Answer(mrOk, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  // An id without a document brings up the warning, and the returned record has id 0.
  EXPECT_EQ(edoc->gerenciarNFe(424242).id_nota, 0);
  db.Exec("UPDATE kovra_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1");
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    EXPECT_TRUE(edoc->TabSheetNFe->TabVisible());
    EXPECT_FALSE(edoc->Panel1->Visible());
    EXPECT_TRUE(edoc->Pnl_Impressao->Visible());
    EXPECT_FALSE(edoc->BtnCancelaFormulario->Enabled());
    Grava(f, "nfe-sem-utiliza-nfe");
    f.SetModalResult(mrCancel);
  });
  // The window is cancelled, yet the record comes back with the note's id and its situation.
  const TNFe nota = edoc->gerenciarNFe(903);
  EXPECT_EQ(nota.id_nota, 903);
  EXPECT_EQ(nota.situacao, "P");
  // No CT-e in the list: the warning, and no screen.
  LimpaClausulaIn(15);
  dialogs.Answer(mrOk, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  edoc->gerenciarCTe();
}

TEST_F(Nativo, EmissionModesReasonsAndFsdaByItsText) {
  // Split at the semicolons this gives four pieces, "Falha SEFAZ", a blank, "Sem internet" and an
  // empty end; the blank and the empty one are dropped, which leaves two reasons.
  db.Exec("UPDATE kovra_nfe.parametros SET edoc_motivos_contingencia = 'Falha SEFAZ; ;Sem internet;' WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = 1");
  TF_eDoc_Nativo *edoc = Gerenciador();
  Romaneio(2008);
  SemCertificado();
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    ASSERT_EQ(edoc->ComboBoxMotivoContingencia->Items()->Count(), 2);
    EXPECT_EQ(edoc->ComboBoxMotivoContingencia->Items()->Strings(0), "Falha SEFAZ");
    EXPECT_EQ(edoc->ComboBoxMotivoContingencia->Items()->Strings(1), "Sem internet");
    EXPECT_EQ(edoc->ComboBoxMotivoContingencia->ItemIndex(), -1);
    EXPECT_FALSE(edoc->vPermiteContigenciaFSDA);
    // Owner drawing lets the box paint its own rows, which the grey FS-DA entry further down
    // depends on.
    EXPECT_EQ(edoc->comboModo->Style(), csOwnerDrawFixed);

    // Item 1 is SVC-RS here: choosable though FS-DA is not.
    EXPECT_EQ(edoc->comboModo->Items()->Strings(1), "SVC-RS");
    // Setting the index in code does not run the box's handlers, so the test calls them itself in
    // the order of a user's pick: change first, then close-up, where the question is asked and the
    // mode switched.
    edoc->comboModo->SetItemIndex(1);
    edoc->comboModoChange(edoc->comboModo);
    dialogs.Answer(mrYes, "Deseja realmente mudar o Modo de Transmissão?")
        .Answer(mrOk, "Modo de Emissão alterado com sucesso para Contingência SVC-RS");
    edoc->comboModoCloseUp(edoc->comboModo);
    EXPECT_EQ(edoc->spdNFe->ModoOperacao(), moSVCRS);
    EXPECT_TRUE(edoc->GroupBoxMotivo->Visible());
    // The reason group is visible but nothing is chosen yet, index -1, and that yields an empty
    // text instead of an error.
    EXPECT_EQ(edoc->retornaMotivoContingencia(), "");
    edoc->ComboBoxMotivoContingencia->SetItemIndex(1);
    QString descricao;
    // The code is the return value, while the mode's name is written through the pointer.
    EXPECT_EQ(edoc->retornaFormaEmissao(&descricao), 7);
    EXPECT_EQ(descricao, "SVC-RS");
    EXPECT_EQ(edoc->retornaMotivoContingencia(), "Sem internet");
    Grava(f, "modo-sem-fsda");

    // A box that offers FS-DA: drawn grey and never highlighted, SVC-RS still chosen; picked,
    // the previous choice comes back; closed on it, the warning and item 0.
    edoc->comboModo->Items()->Add("FS-DA");
    edoc->comboModo->SetItemIndex(1);  // a changed item list drops the choice: SVC-RS again
    // Rows are 18 pixels high, so item 1 starts at 18 and item 3 at 54. The samples lie 2 pixels
    // below those edges and near the right border, to hit the background and not the text.
    const QImage lista = ListaDesenhada(edoc->comboModo);
    EXPECT_EQ(lista.pixelColor(150, 18 + 2), QColor(ColorToQColor(clHighlight)));  // SVC-RS
    EXPECT_EQ(lista.pixelColor(150, 3 * 18 + 2), QColor(Qt::white));               // FS-DA
    // The folder exists already, because Grava created it for the picture before; QImage's save
    // does not create folders.
    const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
    EXPECT_TRUE(lista.save(QDir(pasta).filePath("modo-sem-fsda-lista.png")));
    edoc->comboModo->SetItemIndex(3);
    edoc->comboModoChange(edoc->comboModo);
    EXPECT_EQ(edoc->comboModo->Text(), "SVC-RS");
    // Chosen again without the change handler, so that close-up itself meets the disabled item. It
    // warns, puts the box on item 0 and leaves by EAbort, so no change of mode is confirmed.
    edoc->comboModo->SetItemIndex(3);
    dialogs.Answer(mrOk, "O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
    EXPECT_THROW(edoc->comboModoCloseUp(edoc->comboModo), EAbort);
    EXPECT_EQ(edoc->comboModo->ItemIndex(), 0);

    // The box now stands on item 0, so closing it asks about the change to Normal. Accepting it
    // also clears the chosen reason and hides its group.
    dialogs.Answer(mrYes, "Deseja realmente").Answer(mrOk, "alterado com sucesso para Normal");
    edoc->comboModoCloseUp(edoc->comboModo);
    EXPECT_EQ(edoc->spdNFe->ModoOperacao(), moNormal);
    EXPECT_EQ(edoc->ComboBoxMotivoContingencia->ItemIndex(), -1);
    EXPECT_FALSE(edoc->GroupBoxMotivo->Visible());
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
}

// Two notes of a load list whose orders were loaded by reader, cancelled together from the
// component manager: its selection carries what the dialog works on, so the dialog shows the
// documents grid of both instead of stopping.
TEST_F(Nativo, TwoReaderNotesCancelledTogetherGetTheDocumentsGrid) {
  db.Exec("UPDATE kovra_ven.parametros SET exige_recepcao_cancelamento = 1 WHERE codigo_empresa = 2");
  TF_eDoc_Nativo *edoc = Gerenciador();
  // 27300 is the load number here; the same figure serves below as the id of one of its two notes.
  Romaneio(27300);
  SemCertificado();
  QStringList naGrade;
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    for (double nota : {27300, 27301}) {
      // Stops if the note is not in the list, since Edit would otherwise tick whichever row
      // happens to be current.
      ASSERT_TRUE(edoc->Q_Romaneio->Locate("ID_NOTA_FISCAL", nota));
      edoc->Q_Romaneio->Edit();
      edoc->Q_Romaneio->FieldByName("SEL")->SetAsInteger(1);
      edoc->Q_Romaneio->Post();
    }
    // Question and dialog are queued before the click because both come up while Click is still
    // running.
    dialogs.Answer(mrYes, "Deseja realmente Cancelar esta(s) NFe(s)?");
    dialogs.OnModal("F_eDocCancelamento", [&](TForm &d) {
      auto &dialogo = static_cast<TF_eDocCancelamento &>(d);
      EXPECT_TRUE(dialogo.pnlDocumentosItensLeitor->Visible());
      dialogo.rdbNovoFaturamento->SetChecked(true);
      EXPECT_TRUE(dialogo.cxGrid2Level1NotasFatPedidoDestino->Visible());
      // If the dialog has no query the loop is skipped, naGrade stays empty and the comparison at
      // the end fails without a null pointer being followed.
      for (TQuery *s = dialogo.Q_NFeSelecionada; s && !s->Eof(); s->Next())
        naGrade << s->FieldByName("numero_documento")->AsString();
      Grava(d, "cancelamento-leitor");
      d.Close();
    });
    // A disabled button would bring up neither the question nor the dialog, so the test stops here
    // with a clear cause.
    ASSERT_TRUE(edoc->btnCancela->Enabled());
    edoc->btnCancela->Click();
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
  // The lists are compared in order, so the grid has to give 27300 before 27301 and each of them
  // once.
  EXPECT_EQ(naGrade, QStringList({"27300", "27301"}));
}
