/*
 * Runs GUI walks of the invoicing clerk's day against a private database, local fake services and
 * a logged-in host session, and supplies the steps those walks share. Before a test, certificates
 * and seed files are written, the services start on the ports they are given, the database and ini
 * files are pointed at those ports, and only then does the session open. Walks drive windows by
 * object name through the Clerk and often check the outcome in the database or in the print
 * folder. Most steps leave a window open for the next one, so order matters: an order is typed,
 * put on a load list, sent, loaded, closed, invoiced and authorised. Changing user closes the
 * whole session and opens another on the same database.
 */
#include "DiaDoFaturista.h"
#include "FakeTransportServices.h"
#include "FiscalFixtures.h"
#include "KitConfig.h"
#include "NotasDemo.h"
#include "SandboxService.h"

#include <SysUtils.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStatusBar>

namespace {

// Where the demo keeps each stand-in's address: the text of an address (its port
// replaced) or a port of its own.
struct Endereco {
  // servico must equal a name in SandboxServices. A service may have several rows, and SetUp runs
  // one UPDATE for each of them.
  const char *servico, *tabela, *coluna;
  // Picks the form of the UPDATE in SetUp: true replaces a column that holds just the port, false
  // replaces the port inside a longer address.
  bool porta;
};
// Services that have no row here, such as plugboleto, cargorisk and taxauthority, get their ports
// into the ini files through the portas map instead. The smtp and smtp-starttls rows share the
// column porta_smtp without clashing, because each UPDATE touches only rows that still hold that
// service's own demo port.
const Endereco enderecos[] = {
    {"webhooks", "kovra_mat.integracao_api", "url", false},
    {"atm", "kovra_mat.integracao_api", "url", false},
    {"xmldb", "kovra_mat.integracao_api", "url", false},
    {"routerelease", "kovra_mat.integracao_api", "url", false},
    {"tripregistry", "kovra_mat.integracao_api", "url", false},
    {"tripplanner", "kovra_mat.integracao_api", "url", false},
    {"tripplanner", "kovra_ven.parametros", "web_service_url", false},
    {"traceability", "kovra_ven.parametros", "url_safe_trace", false},
    {"transport", "kovra_mat.integracao_api", "url", false},
    {"postalcode", "kovra.config_kovra", "endereco_servico_cep", false},
    {"managerdoc", "kovra_nfe.parametros", "edoc_porta", true},
    {"managerdoc", "kovra_pdv.parametros", "edoc_porta", true},
    {"managerdoc", "kovra_nfe.parametros", "xml_porta", true},
    {"sat", "kovra_pdv.pdv", "sat_porta", true},
    {"smtp", "kovra_nfe.parametros", "porta_smtp", true},
    {"smtp-starttls", "kovra_nfe.parametros", "porta_smtp", true},
    {"smtp", "kovra_fis.empresa", "porta", true},
};

// Replaces the whole file with the text in UTF-8. The folder must already exist, which is why
// SetUp calls mkpath first. A failed ASSERT leaves only this function: the test is marked as
// failed, but the caller goes on to its next line.
void Grava(const QString &arquivo, const QString &texto) {
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << arquivo.toStdString();
  f.write(texto.toUtf8());
}

}  // namespace

// A fatal failure here makes googletest skip the test body but still run TearDown, so Sai has to
// cope with a session that was never opened.
void DiaDoFaturista::SetUp() {
  // The test's name becomes its folder, which keeps its captures and prints apart from those of
  // differently named tests.
  const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
  pasta = QString(KOVRA_WALK_DIR) + "/" + info->name();
  clerk = std::make_unique<Clerk>(pasta);
  impressoes = pasta + "/impressao";
  QDir().mkpath(impressoes);
  // Impressos and Pagina read this same folder, so it has to be set before anything prints.
  qputenv("KOVRA_PRINT_TO", impressoes.toUtf8());

  // the tax authority's stand-in shows a certificate of its own for 127.0.0.1 and takes
  // the demo company's A1 certificate, as scripts/fiscal-demo.sh sets it up
  const TTestCertificates &certs = TTestCertificates::Shared();
  const QString autoridade = sandboxDados.filePath("taxauthority");
  QDir().mkpath(autoridade);
  QProcess openssl;
  openssl.setStandardOutputFile(QProcess::nullDevice());
  openssl.setStandardErrorFile(QProcess::nullDevice());
  // The certificate is self-signed, so cert.pem serves both as the server's certificate and as the
  // authority the clients are told to accept in the ini files below. The address is in
  // subjectAltName because TLS clients match an IP against that entry. With -nodes the key has no
  // passphrase, so the service's ini needs none.
  openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-keyout",
                            autoridade + "/key.pem", "-out", autoridade + "/cert.pem", "-subj", "/CN=127.0.0.1",
                            "-addext", "subjectAltName=IP:127.0.0.1"});
  // Also false when openssl could not be started at all, so a machine without it stops here and
  // not later in a TLS handshake.
  ASSERT_TRUE(openssl.waitForFinished(60000));
  ASSERT_EQ(openssl.exitCode(), 0);
  // One arg call with several values fills all markers in a single pass, so %3 may appear twice
  // and a percent sign inside a path is not taken for a marker.
  Grava(autoridade + "/taxauthority.ini",
        QString("[TaxAuthority]\nSchemas=%1\nClientAuthority=%2\nCertificate=%3/cert.pem\nKey=%3/key.pem\n")
            .arg(SchemaDir(), certs.caPem, autoridade));

  // the demo's authorised notes signed and known to the authority, as kovra-demo-notas leaves them
  PGconn *admin = db.ConnectAdmin();
  // An exception becomes a non-fatal failure: the connection is still closed below, the services
  // still start and the test body still runs, with the error already on record.
  try {
    AssinaNotasDemo(admin, certs.a1, certs.password, SchemaDir(), ConfiguracaoNfceDemo());
    std::vector<TNotaDemo> notas = NotasDemoAutorizadas(admin);
    // Called before the received documents are appended to notas, so this folder gets the
    // companies' own authorised notes only. The authority's seed and the earlier CT-e below are
    // written from the longer list.
    GravaXmlDestinatario(notas, programa.filePath("xml"));
    // the supplier's documents to the companies, signed by a certificate of the same authority
    for (TNotaDemo &n : AssinaDocumentosRecebidos(admin, certs.a1, certs.password, SchemaDir())) notas.push_back(n);
    GravaSementeAutoridade(notas, autoridade + "/notas-demo.json");
    GravaConhecimentosAnteriores(notas, programa.filePath("xml/cte-recebidos"));
    GravaConhecimentosDemo(admin, programa.filePath("xml"));
    QDir().mkpath(sandboxDados.filePath("managerdoc"));
    GravaSementeGerenciador(admin, sandboxDados.filePath("managerdoc/notas-demo.json"));
  } catch (const std::exception &e) {
    ADD_FAILURE() << e.what();
  }
  PQfinish(admin);

  // the transport-management stand-in's carrier signs its CT-e and MDF-e with a certificate of
  // the same authority, as scripts/fiscal-demo.sh sets it up
  const QString transporte = sandboxDados.filePath("transport");
  QDir().mkpath(transporte);
  // The password goes into a file of its own, and transport.ini carries only the path to it.
  Grava(transporte + "/senha", certs.password);
  Grava(transporte + "/transport.ini", QString("[Transport]\nSchemas=%1\nCertificate=%2\nPasswordFile=%3/senha\n")
                                           .arg(SchemaDir(), certs.a1, transporte));
  // and has issued those of the demo's resolved load lists, as kovra-demo-notas leaves them
  admin = db.ConnectAdmin();
  try {
    const auto cargas = EmiteCargasDemo(admin, {SchemaDir(), certs.a1, certs.password});
    // Written before the loop below starts the services, since each Start is handed its folder
    // with the seed already in it.
    FakeTransportServices::GravaSemente(cargas, transporte + "/cargas-demo.json");
  } catch (const std::exception &e) {
    ADD_FAILURE() << e.what();
  }
  PQfinish(admin);

  QMap<QString, int> portas;
  // Starts each service, notes its port and moves the database's addresses over to it. The sandbox
  // map keeps the services alive until TearDown clears it.
  for (const TSandboxService &servico : SandboxServices()) {
    int porta = 0;
    // porta goes in as 0 and holds the service's actual port afterwards; the UPDATEs and ini files
    // below depend on that value.
    sandbox[servico.Name] = servico.Start(porta, sandboxDados.filePath(servico.Name));
    portas[servico.Name] = porta;
    for (const Endereco &e : enderecos) {
      if (servico.Name != e.servico) continue;
      const QString demo = QString::number(servico.Port), livre = QString::number(porta);
      // With a demo port of 9001 and a free port of 40123, an address containing ':9001/' comes
      // out with ':40123/'. The colon and slash keep 9001 from matching inside 19001, and an
      // address without a slash after its port is left alone. QString::arg does not reduce the
      // doubled percent signs, but LIKE treats two in a row as one wildcard.
      db.Exec(e.porta ? QString("UPDATE %1 SET %2 = %3 WHERE %2::text = '%4'").arg(e.tabela, e.coluna, livre, demo)
                      : QString("UPDATE %1 SET %2 = replace(%2, ':%3/', ':%4/') WHERE %2 LIKE '%%:%3/%%'")
                            .arg(e.tabela, e.coluna, demo, livre));
    }
  }

  // the fiscal components' settings beside the program, pointing at the stand-in
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  QFile::copy(QString(KOVRA_BUILD_BIN_DIR) + "/cobrebemx.ini", programa.filePath("cobrebemx.ini"));
  const QString boletos = QString("http://127.0.0.1:%1").arg(portas["plugboleto"]);
  // Can be written only after the loop above, because the slip and cargo-risk ports are not known
  // before those services run.
  Grava(programa.filePath("kovra.ini"),
        QString("[PlugBoleto]\nUrlProducao=%1/producao\nUrlHomologacao=%1/homologacao\n"
                "UrlImpressaoProducao=%1/producao/impressao\nUrlImpressaoHomologacao=%1/homologacao/impressao\n"
                "CnpjSoftwareHouse=11222333000181\nCnpjCedentePadrao=45997418000153\n"
                "[ApisulLog]\nEnderecoSMP=http://127.0.0.1:%2/ApisulLog.Integracao.SMP.svc\n")
            .arg(boletos, QString::number(portas["cargorisk"])));
  const QString base = QString("https://127.0.0.1:%1").arg(portas["taxauthority"]);
  // an NF-e's EPEC goes to the national environment, up while the state's authority may be down
  // (a CT-e's to the state's contingency service)
  const QString nacional = Autoridade().NationalURL();
  // Writes nfeConfig.ini, nfceConfig.ini, cteConfig.ini and mdfeConfig.ini; the name is in lower
  // case while the section keeps its capitals. The first arg call fills %1 to %8, and the second
  // fills %9, by then the lowest marker left. None of the first eight values may therefore contain
  // a percent sign followed by a digit. Only the EPEC address varies: the national one for NFe,
  // the common base for the other three.
  for (const QString &tipo : QStringList{"NFe", "NFCe", "CTe", "MDFe"})
    Grava(programa.filePath(tipo.toLower() + "Config.ini"),
          QString("[%1]\nAmbiente=2\nModoOperacao=Normal\nDiretorioEsquemas=%2\nDiretorioXmlDestinatario=%3/xml/\n"
                  "AutoridadeServidor=%4/cert.pem\nAutoridadesEmitentes=%8\nTimeOutConexao=5000\nTimeOutLeitura=30000\n"
                  "[Servidores]\n"
                  "Homologacao.Normal=%5/ws\nHomologacao.SVCAN=%5/svc-an\nHomologacao.SVCRS=%5/svc-rs\n"
                  "Homologacao.SVCSP=%5/svc-sp\nHomologacao.EPEC=%9/epec\nHomologacao.Contingencia=%5/contingencia\n"
                  "[Email]\nAutoridadeServidor=%6/servidor.pem\n%7")
              .arg(tipo, SchemaDir(), programa.path(), autoridade, base, sandboxDados.filePath("smtp-starttls"),
                   tipo == "NFCe" ? "[NFCe]\n" + QrCodeNfceDemo() : QString(), certs.caPem)
              .arg(tipo == "NFe" ? nacional : base));
  // Both companies sign with the same A1 certificate that the authority was set up to accept. The
  // rows are changed before Entra, so the session finds them in place from its start.
  db.Exec(QString("UPDATE kovra_nfe.parametros SET caminho_certificado = '%1', senha_certificado = '%2'"
                  " WHERE codigo_empresa IN (1, 87)")
              .arg(certs.a1, certs.password));

  // as the host starts: Qt's own dialogs in Portuguese
  static const bool traduzido = InstalaTraducoes();
  // The static installs the translations once per process; later tests check the remembered result
  // and do not install them again.
  ASSERT_TRUE(traduzido) << "qt6-translations-l10n";
  Entra();
}

// Opens a session for the current usuario and empresa, with the user's name as password too. Any
// earlier session must have gone through Sai first. A failed ASSERT returns from here with janela
// still null.
void DiaDoFaturista::Entra() {
  session = std::make_unique<HostSession>(DefaultModuleDir());
  LoginParams login;
  login.Server = "127.0.0.1";
  login.Port = TestDatabase::Port();
  login.Database = db.Name();
  login.User = usuario;
  login.Password = usuario;
  login.DefaultCompany = empresa;
  ASSERT_TRUE(session->Login(login)) << session->Error().toStdString();
  // Both modules are loaded before the main window is built from the session.
  for (const char *modulo : {"libfaturix.so", "libvendix.so"})
    ASSERT_NE(session->LoadModule(modulo), nullptr) << session->Error().toStdString();
  janela = std::make_unique<MainWindow>(*session);
  janela->show();
}

void DiaDoFaturista::Sai() {
  // The host's process ends with its session; this program goes on to the next walk's session,
  // and its modules stay loaded, their windows with them: a list left open here (its session's
  // datasets closed with it) must not be what the next clerk finds and prints from.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) w->hide();
  // The window was built from the session, so it goes first, then the modules are unloaded, and
  // the session goes last. After an Entra that failed, either pointer may be null: reset accepts
  // that, and the check guards UnloadAll.
  janela.reset();
  if (session) session->UnloadAll();
  session.reset();
}

// Windows left open by the previous user are hidden or destroyed, while the database and the
// running services carry over. The new name stays in usuario until the next change.
void DiaDoFaturista::EntraComo(const QString &outro) {
  Sai();
  usuario = outro;
  Entra();
}

// The session ends before the services it may be talking to. The variables are removed because the
// process goes on to other tests, which would otherwise inherit this one's folders.
void DiaDoFaturista::TearDown() {
  Sai();
  sandbox.clear();
  for (const char *nome : {"KOVRA_PRINT_TO", "KOVRA_PROGRAM_DIR", "KOVRA_TEMP_DIR"}) qunsetenv(nome);
}

void DiaDoFaturista::Caminha(const std::function<void(Clerk &)> &walk) {
  clerk->Walk(walk);
}

void DiaDoFaturista::ComoAdministrador(const std::function<void(Clerk &)> &walk) {
  // A copy is needed, since EntraComo overwrites usuario and the way back would be lost. The
  // session is replaced twice, so no window the caller had open is there afterwards.
  const QString quem = usuario;
  EntraComo("kovra");
  Caminha(walk);
  EntraComo(quem);
}

// Each pair is a field's object name and its value. A name starting with Check_ is a check box,
// ticked for "1" and cleared for any other value; other names are typed into.
void DiaDoFaturista::ConfiguraSistema(const std::vector<std::pair<QString, QString>> &campos) {
  ComoAdministrador([&](Clerk &c) {
    c.Step("configuracoes-do-sistema");
    const QString lista = "F_Cadastro_Configuracoes", editor = lista + "_Detalhe";
    c.Menu("cadastro_configuracoes");
    c.Window(lista);
    c.Click(lista, "B_Altera");
    c.Window(editor);
    for (const auto &[campo, valor] : campos)
      if (campo.startsWith("Check_")) c.Check(editor, campo, valor == "1");
      else c.Type(editor, campo, valor);
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    // The editor closing is not taken as proof of the save; the walk also waits for the status
    // line to confirm it. The widget is read through Gui, as in the other direct looks at widgets
    // here.
    c.WaitFor([&] { return c.Gui([&] { return janela->statusBar()->currentMessage(); }) == "Configuração do sistema alterada."; },
              "\"Configuração do sistema alterada.\" na linha de status", 10000);
    c.Click(lista, "B_Sair");
    c.Gone(lista);
  });
}

// The parameter empresa hides the member of the same name: it says which company's row is edited,
// while the login company stays as it was. The box can only be ticked this way, not cleared.
void DiaDoFaturista::MarcaParametroDaEmpresa(int empresa, const QString &caixa) {
  ComoAdministrador([&](Clerk &c) {
    c.Step("parametros-da-empresa");
    const QString lista = "F_Cadastro_ParametrosEmpresas";
    const QString editor = cadastro::Altera(c, "cadastro_parametros_empresas", lista, "Empresa", QString::number(empresa));
    c.Check(editor, caixa, true);
    c.Click(editor, "B_Grava");
    c.Gone(editor);
    const QString aviso = QString("Parâmetro da empresa %1 alterado.").arg(empresa);
    c.WaitFor([&] { return c.Gui([&] { return janela->statusBar()->currentMessage(); }) == aviso; },
              "\"" + aviso + "\" na linha de status", 10000);
    c.Click(lista, "B_Sair");
    c.Gone(lista);
  });
}

// The same text is typed into the field and compared with what the query returns, so inicio must
// be written in the form in which the database gives the column back.
void DiaDoFaturista::LigaImpostoEntradaAutomatico(const QString &inicio) {
  ConfiguraSistema({{"Edit_INICIO_IMPOSTO_ENTRADA_AUTO", inicio}});
  EXPECT_EQ(Banco("select inicio_imposto_entrada_auto from kovra.config_kovra"), inicio);
}

// The cast is unchecked and relies on the service registered as "taxauthority" being a
// FakeTaxAuthority. at() throws if that service was never started, and the reference is good only
// until TearDown clears the map.
FakeTaxAuthority &DiaDoFaturista::Autoridade() const {
  return *std::static_pointer_cast<FakeTaxAuthority>(sandbox.at("taxauthority"));
}

// The "-" sends the text to standard output, from where it is read once pdftotext has ended. If it
// cannot run, the expectation fails and the result is empty.
QString DiaDoFaturista::TextoDoPdf(const QString &arquivo) {
  QProcess texto;
  texto.start("pdftotext", {arquivo, "-"});
  EXPECT_TRUE(texto.waitForFinished(60000)) << arquivo.toStdString();
  return QString::fromUtf8(texto.readAllStandardOutput());
}

// Lists every kind of file a print leaves, in name order, so callers filter by ending. With
// zero-padded job numbers, name order is also job order.
QStringList DiaDoFaturista::Impressos() const { return QDir(impressoes).entryList(QDir::Files, QDir::Name); }

// trabalho is the job's name without its ending. A page that is not there gives an empty string,
// so the caller's comparison fails and nothing is thrown.
QString DiaDoFaturista::Pagina(const QString &trabalho) const {
  QFile grade(QDir(impressoes).filePath(trabalho + ".grid.txt"));
  return grade.open(QIODevice::ReadOnly) ? QString::fromUtf8(grade.readAll()) : QString();
}

// Trabalho is the number the print will get in this test's folder, so the caller has to count the
// jobs printed before it. A number already used would satisfy the wait at once and return the
// older page. Previa tells whether the layout opens a preview, from which the print is then made.
QString DiaDoFaturista::ImprimeNotaAvulsaPorNome(Clerk &c, const QString &Layout, const QString &Notas, int Trabalho,
                                                 bool Previa) {
  c.Menu("impressao_por_nome");
  c.Type("ImpressaoPorNome", "Texto", Layout);
  c.Press("OK");
  c.Type("ImpressaoPorNomeNotas", "Texto", Notas);
  c.Grab();
  c.Press("OK");
  if (Previa) {
    c.Window("PrintPreview", 30000);
    c.Grab();
    c.Click("PrintPreview", "Print");
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
  }
  // Padded to three digits: job 7 is looked for as 007-RDprint.grid.txt.
  const QString nome = QString("%1-RDprint").arg(Trabalho, 3, 10, QChar('0'));
  c.WaitFor([&] { return Impressos().contains(nome + ".grid.txt"); }, "a nota avulsa impressa", 30000);
  return Pagina(nome);
}

// tela must already be open and have the B_Novo button and the DBGrid1 grid. numero is the event
// id expected in that grid once the letter has been accepted.
void EnviaCarta(Clerk &c, const QString &tela, const QString &texto, const QString &numero) {
  const QString Detalhe = "F_CartaCorrecaoEletronicaDetalhe";
  c.Click(tela, "B_Novo");
  c.Window(Detalhe);
  c.Type(Detalhe, "cxMemoTextoCorrecao", texto);
  c.Click(Detalhe, "B_Grava");
  c.Answer("Carta de Correção enviada com sucesso!", "OK");
  c.Gone(Detalhe);
  c.SeeInGrid(tela, "DBGrid1", "Id Evento", numero);
}

// Moves the start of the period 60 days back, so documents older than that stay out of the list.
// The entry window has to be open.
void ListaImportacaoXml(Clerk &c, const QString &entrada) {
  c.Type(entrada, "DataInicialImportacaoXmlEd", CurrentDate().addDays(-60).toString("dd/MM/yyyy"));
  c.Click(entrada, "btnLocaliza");
}

// Returns the result box's text for the caller to judge. It is read only after the manifestation
// window has closed, so it is not taken halfway through the step.
QString ManifestaCiencia(Clerk &c, const QString &entrada, const QString &documento) {
  const QString mde = "F_Notas_Destinadas_Mde";
  ListaImportacaoXml(c, entrada);
  c.ClickCell(entrada, "view_ImportacaoXml", "Documento", documento, "");
  c.Click(entrada, "b_mde");
  c.Window(mde);
  c.Choose(mde, "ComboBox1", "Conhecimento da Operação");
  c.Click(mde, "SpeedButton2");
  c.Gone(mde);
  return c.Text(entrada, "redtResultado");
}

// Looks once and does not wait, which makes it fit for use inside WaitFor conditions. Visibility
// is tested because a hidden window can still be among the top-level widgets.
bool FaixaAcabando(Clerk &c) {
  return c.Gui([] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->objectName() == "F_MensagemNossoNumero" && w->isVisible()) return true;
    return false;
  });
}

// Closes each range warning until the expected message shows with no warning open, and returns how
// many were closed. With one warning before the message, the first round closes it, the second
// finds the message and the result is 1. The timeout applies to each wait, not to the whole. The
// message stays on screen for the caller to answer.
int PassaAvisosDaFaixa(Clerk &c, const QString &mensagem, int timeoutMs) {
  for (int avisos = 0;; ++avisos) {
    c.WaitFor([&] { return FaixaAcabando(c) || c.Showing().contains(mensagem); }, "a mensagem \"" + mensagem + "\"",
              timeoutMs, true);
    if (!FaixaAcabando(c)) return avisos;
    c.Grab();
    c.Click("F_MensagemNossoNumero", "B_Sair");
    c.Gone("F_MensagemNossoNumero");
  }
}

// Leaves the detail window open and the note unsaved, and returns the number shown there so that
// the caller can find the note later.
QString NovaNotaAvulsa(Clerk &c, const QString &natureza, const QString &cliente) {
  const QString Avulsa = "F_Nota_Avulsa", Detalhe = "F_Nota_Avulsa_Detalhe";
  c.Menu("ex_nota_avulsa");
  c.Window(Avulsa);
  c.Click(Avulsa, "B_Novo");
  c.Window(Detalhe);
  c.Type(Detalhe, "DBEdit17", natureza);
  c.Type(Detalhe, "DBEdit1", cliente);
  return c.Text(Detalhe, "DBEdit2");
}

// Types a note with one item and returns its number. The item is saved but the note's own window
// stays open, so the caller decides what else to enter and when to save. passo prefixes the names
// of both steps.
QString DigitaNotaAvulsa(Clerk &c, const QString &passo, const QString &produto, const QString &preco) {
  const QString Detalhe = "F_Nota_Avulsa_Detalhe", Item = "F_Nota_Avulsa_Detalhe_Item";
  c.Step(passo + "-nova");
  const QString numero = NovaNotaAvulsa(c, "90001", "1002");
  c.Type(Detalhe, "DBEdit16", "1");
  c.Grab();

  c.Step(passo + "-item");
  c.Tab(Detalhe, "PageControl1", "Itens");
  c.Click(Detalhe, "b_add_item");
  c.Window(Item);
  EXPECT_EQ(c.Gui([&] { return c.Window(Item)->windowTitle(); }), "Detalhes Produtos");
  c.Type(Item, "DBEdit9", produto);
  // The item window reuses names from the note's window: DBEdit2 here is a field of the item,
  // while in the note's window it is the box the number was read from. The window argument is what
  // tells them apart.
  c.Type(Item, "DBEdit2", "2");
  c.Type(Item, "DBEdit3", "20,5");
  c.Type(Item, "DBEdit4", preco);
  c.Type(Item, "DBEditCstIpi", "53");
  c.Type(Item, "DBEditCstPis", "07");
  c.Grab();
  c.Click(Item, "B_Grava");
  c.Gone(Item);
  return numero;
}

// The text must match exactly. A status line still showing the same message from an earlier action
// satisfies the wait at once, so messages that carry a number make the better check.
void DiaDoFaturista::Avisou(Clerk &c, const QString &aviso) {
  c.WaitFor([&] { return c.Gui([&] { return janela->statusBar()->currentMessage(); }) == aviso; },
            "\"" + aviso + "\" na linha de status", 10000);
}

// Registers a carrier, its truck and its trailer, in that order, because both vehicles choose
// their owner by the carrier's name. Returns the truck's code, the value FechaNoVeiculo takes as
// veiculo.
QString DiaDoFaturista::RegistraTransportadoraEVeiculo(Clerk &c) {
  c.Step("transportadora");
  const QString transportadora = cadastro::Novo(c, "cadastro_transportadoras", "F_Cadastro_Transportadoras");
  // No city is typed: the check further down expects SAO PAULO and its code to have been found
  // from the CEP, which is typed without a hyphen and stored as 01310-100.
  cadastro::Preenche(c, transportadora,
           {{"Edit_CGC", "51.357.924/0001-80"},
            {"Edit_RAZAO_SOCIAL", "TRANSPORTES VILA NOVA LTDA"},
            {"Edit_RNTRC", "12345678"},
            {"Edit_UF", "SP"},
            {"Edit_INSCRICAO_ESTADUAL", "ISENTO"},
            {"Edit_CEP", "01310100"},
            {"Edit_ENDERECO", "RUA AUGUSTA"},
            {"Edit_NUMERO", "1200"}});
  cadastro::GravaEFecha(c, "F_Cadastro_Transportadoras");
  // The carrier's number is generated on saving, so it is read back from the database to build the
  // expected message.
  Avisou(c, "Transportadora " +
                Banco("select sequencial_transportadora from kovra_ven.transportadora where razao_social = "
                      "'TRANSPORTES VILA NOVA LTDA'") +
                " cadastrada.");
  // its entity with the address the notes' transport block and the CT-e read, the city by the CEP
  EXPECT_EQ(Banco("select concat_ws('/', t.rntrc, e.cpf_cnpj, p.descricao, a.logradouro, a.numero_endereco,"
                  " a.codigo_municipio, a.municipio, a.cep) from kovra_ven.transportadora t"
                  " join kovra_ven.entidade e on e.id_entidade = t.id_entidade"
                  " join kovra_ven.entidade_endereco a on a.id_entidade = t.id_entidade"
                  " join kovra_fro.proprietario p on p.cnpj_cpf = t.cgc where t.razao_social = 'TRANSPORTES VILA NOVA LTDA'"),
            "12345678/51.357.924/0001-80/TRANSPORTES VILA NOVA LTDA/RUA AUGUSTA/1200/3550308/SAO PAULO/01310-100");

  c.Step("veiculo-placa-errada");
  const QString veiculo = cadastro::Novo(c, "cadastro_veiculos", "F_Cadastro_Veiculos");
  cadastro::Preenche(c, veiculo,
           {{"Edit_DESCRICAO", "TRUCK BAU VILA NOVA"},
            {"Edit_NUMERO_PLACA", "VN12345"},
            {"Edit_UF_PLACA", "SP"},
            {"Edit_RNTRC", "12345678"},
            {"Edit_CAPACIDADE_CARGA", "14000"},
            {"Lista_TIPO_RODADO", "01 - Truck"},
            {"Lista_TIPO_CARROCERIA", "02 - Fechada/Baú"},
            {"Lista_CODIGO_PROPRIETARIO", "TRANSPORTES VILA NOVA LTDA"}});
  // Clicked directly and not through GravaEFecha, which expects the editor to close; here the save
  // is refused and the editor must stay open with its other fields kept.
  c.Click(veiculo, "B_Grava");
  c.Answer("Placa inválida: VN12345", "OK");
  // Typed in lower case and with a hyphen on purpose: the query below expects it stored as
  // VNV1A23.
  c.Type(veiculo, "Edit_NUMERO_PLACA", "vnv-1a23");
  c.Grab();
  cadastro::GravaEFecha(c, "F_Cadastro_Veiculos");
  // and its trailer, a vehicle without traction, whose body type the documents read
  const QString reboque = cadastro::Novo(c, "cadastro_veiculos", "F_Cadastro_Veiculos");
  cadastro::Preenche(c, reboque,
           {{"Edit_DESCRICAO", "CARRETA GRANELEIRA VILA NOVA"},
            {"Edit_NUMERO_PLACA", "VNV2B34"},
            {"Edit_UF_PLACA", "SP"},
            {"Edit_RNTRC", "12345678"},
            {"Edit_CAPACIDADE_CARGA", "30000"},
            {"Lista_TIPO_RODADO", "00 - Reboque (carreta, sem tração)"},
            {"Lista_TIPO_CARROCERIA", "03 - Graneleira"},
            {"Lista_CODIGO_PROPRIETARIO", "TRANSPORTES VILA NOVA LTDA"}});
  cadastro::GravaEFecha(c, "F_Cadastro_Veiculos");
  // Ordering by plate gives string_agg a fixed result. Of each list choice only the code before
  // the dash is stored, so "01 - Truck" is read back as 01.
  EXPECT_EQ(Banco("select string_agg(numero_placa || '/' || rntrc || '/' || capacidade_carga || '/' || tipo_rodado || '/' ||"
                  " tipo_carroceria, ',' order by numero_placa) from kovra_fro.equipamento"
                  " where descricao in ('TRUCK BAU VILA NOVA', 'CARRETA GRANELEIRA VILA NOVA')"),
            "VNV1A23/12345678/14000.000/01/02,VNV2B34/12345678/30000.000/00/03");
  return Banco("select codigo_equipamento from kovra_fro.equipamento where descricao = 'TRUCK BAU VILA NOVA'");
}

// Needs the invoicing window open and the load list already invoiced. Sends its notes, waits for
// authorisation, prints the DANFE and returns the sheet's text. The document manager is closed at
// the end, the invoicing window is not. quem names the steps and the image.
QString DiaDoFaturista::DanfeAutorizado(Clerk &c, const QString &romaneio, const QString &quem) {
  using namespace venda;
  c.Step("nfe-" + quem);
  // This is the text of the query, not its result; each poll below runs it again through Banco.
  const QString situacao = SituacaoDaNFe(romaneio);
  c.Check(Fat, "cbFaturados", true);
  c.Click(Fat, "B_Localiza");
  Gerenciador(c, romaneio);
  c.Click(Edoc, "b_SelecionarTodos");
  c.Click(Edoc, "btnEnvia");
  // A rejection ends the wait too, so the walk fails at the expectation with the progress log as
  // its message and does not sit out the whole timeout. The range warning also ends it, because
  // the warning has to be closed before sending can go on.
  c.WaitFor([&] { return FaixaAcabando(c) || Banco(situacao) == "A" || c.Text(Edoc, "RichProgresso").contains("Rejeição"); },
            "a NF-e autorizada", 120000);
  if (FaixaAcabando(c)) c.Click("F_MensagemNossoNumero", "B_Sair");
  // Matters when the warning cut the first wait short; otherwise its condition already holds and
  // it passes straight through.
  c.WaitFor([&] { return Banco(situacao) == "A" || c.Text(Edoc, "RichProgresso").contains("Rejeição"); },
            "a NF-e autorizada", 90000);
  EXPECT_EQ(Banco(situacao), "A") << c.Text(Edoc, "RichProgresso").toStdString();
  // The database can show A while the window is still finishing the send, so the preview is used
  // only once its button is enabled.
  c.WaitFor([&] { return c.Enabled(Edoc, "btnPreview"); }, "o fim do envio", 90000);
  c.Grab();

  c.Step("danfe-" + quem);
  const QString folha = ImprimeDanfePelaPrevia(c, "danfe-" + quem);
  c.Close(Edoc);
  c.Gone(Edoc);
  return folha;
}

QString DiaDoFaturista::ImprimeDanfePelaPrevia(Clerk &c, const QString &png) {
  const QString edoc = venda::Edoc;
  c.Click(edoc, "btnPreview");
  c.Window("PrintPreview", 60000);
  // Taken just before Print is clicked, so that the sheet about to be printed is the one counted
  // as new.
  const QStringList antes = Impressos();
  c.Click("PrintPreview", "Print");
  c.WaitFor([&] { return Aviso(c).startsWith("Impressão enviada para "); }, "o aviso da impressão do DANFE", 30000);
  c.Close("PrintPreview");
  c.Gone("PrintPreview");
  // first() relies on NovosImpressos waiting until its list has at least one name.
  return FolhaImpressa(NovosImpressos(c, antes, "o DANFE impresso").first(), png);
}

namespace cadastro {

// Returns the editor's name, which for these registers is the list's name plus _Detalhe. Both
// windows stay open; GravaEFecha closes the pair.
QString Novo(Clerk &c, const QString &menu, const QString &lista) {
  c.Menu(menu);
  c.Window(lista);
  c.Click(lista, "B_Novo");
  c.Window(lista + "_Detalhe");
  return lista + "_Detalhe";
}

// Finds the row by the value chave in the column coluna and clicks that same column, so the chosen
// row is the one B_Altera opens.
QString Altera(Clerk &c, const QString &menu, const QString &lista, const QString &coluna, const QString &chave) {
  c.Menu(menu);
  c.Window(lista);
  c.ClickCell(lista, "DBGrid1", coluna, chave, coluna);
  c.Click(lista, "B_Altera");
  c.Window(lista + "_Detalhe");
  return lista + "_Detalhe";
}

// A name starting with Lista_ is chosen from a list and everything else is typed, in the order
// given. Check boxes are not handled here, unlike in ConfiguraSistema.
void Preenche(Clerk &c, const QString &janela, const std::vector<std::pair<QString, QString>> &campos) {
  for (const auto &[campo, valor] : campos)
    campo.startsWith("Lista_") ? c.Choose(janela, campo, valor) : c.Type(janela, campo, valor);
}

// Only for a save that should succeed, since the editor has to disappear before the list is
// closed.
void GravaEFecha(Clerk &c, const QString &lista) {
  c.Click(lista + "_Detalhe", "B_Grava");
  c.Gone(lista + "_Detalhe");
  c.Click(lista, "B_Sair");
  c.Gone(lista);
}

// Leaves the editor open and unsaved, so the caller can add fields before GravaEFecha. The common
// sales fields are filled after the caller's own, so a value passed in campos for one of those
// five is replaced.
void NovoCliente(Clerk &c, const QString &pessoa, const QString &regiao,
                 const std::vector<std::pair<QString, QString>> &campos) {
  const QString Cliente = Novo(c, "cadastro_clientes", "F_Cadastro_Clientes");
  c.Pick(Cliente, "Radio_TIPO_PESSOA", pessoa);
  Preenche(c, Cliente, campos);
  Preenche(c, Cliente,
           {{"Lista_CODIGO_REPRESENTANTE", "2001 - REPRESENTACOES CENTRO OESTE LTDA"},
            {"Lista_SEQUENCIAL_REGIAO_VENDA", regiao},
            {"Lista_ID_ESPECIE_COBRANCA", "26001 - BOLETO BANCARIO"},
            {"Lista_SEQUENCIAL_SITUACAO_CLIENTE", "71001 - A VISTA"},
            {"Lista_ID_SITUACAO_CLIENTE", "1 - ATIVO"}});
}

}  // namespace cadastro

// Returns the text of the visible print notice, or an empty string when there is none, which lets
// callers poll it with startsWith.
QString DiaDoFaturista::Aviso(Clerk &c) {
  return c.Gui([] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *aviso = qobject_cast<QLabel *>(w); aviso && w->objectName() == "PrintNotice" && w->isVisible())
        return aviso->text();
    return QString();
  });
}

QStringList DiaDoFaturista::NovosImpressos(Clerk &c, const QStringList &antes, const QString &oque) const {
  QStringList novos;
  c.WaitFor(
      [&] {
        // Each poll starts from an empty list, so no name is collected twice.
        novos.clear();
        for (const QString &nome : Impressos())
          if (!antes.contains(nome) && nome.endsWith(".pdf")) novos << nome;
        return !novos.isEmpty();
      },
      oque, 60000);
  return novos;
}

// The image shows the first page only, because of -singlefile, and goes to the walk's own folder;
// the returned text covers the whole PDF. simplified() turns line breaks and runs of blanks into
// single spaces, so a phrase can be found even where the layout splits it.
QString DiaDoFaturista::FolhaImpressa(const QString &pdf, const QString &png) const {
  QProcess::execute("pdftoppm", {"-png", "-r", "70", "-singlefile", QDir(impressoes).filePath(pdf), pasta + "/" + png});
  return TextoDoPdf(QDir(impressoes).filePath(pdf)).simplified();
}

namespace venda {

void NovoPedido(Clerk &c) {
  c.Menu("ex_digitacao_pedido");
  c.Window(Ped);
  c.Click(Ped, "B_Localiza");
  c.Click(Ped, "B_Novo");
  c.Window("F_DigitacaoPedidoDetalhe");
}

// Types a one-item order, closes it and returns its number. The order list stays open, which
// AdicionaAoRomaneio relies on.
QString DigitaEFechaPedido(Clerk &c, const QString &cliente, const QString &tipoVenda, const QString &produto,
                           const QString &quantidade, const QString &preco) {
  const QString det = "F_DigitacaoPedidoDetalhe", item = "F_DigitacaoPedidoDetalheProduto";
  NovoPedido(c);
  c.Type(det, "DBEdit1", "2001");
  // Entering the customer brings up the item window without a click, hence the wait for it on the
  // next line.
  c.Type(det, "DBEdit4", cliente);
  c.Window(item);
  const QString numero = c.Text(det, "DBEdit_Numero");
  c.Type(item, "Codigo_Produto", produto);
  c.Pick(item, "rgTipoVenda", tipoVenda);
  c.Type(item, "DBEdit2", quantidade);
  c.Type(item, "DBEdit3", preco);
  c.Click(item, "B_Sair");
  c.Gone(item);
  // Compares the whole column, so a second or a missing item fails as well as a wrong one.
  EXPECT_EQ(c.Column(det, "cxGridItens", "Produto"), QStringList{produto});
  c.Grab();
  c.Click(det, "B_FecharPedido");
  c.Gone(det);
  return numero;
}

void AdicionaAoRomaneio(Clerk &c, const QString &numero) {
  c.Type(Ped, "Word_Search", numero);
  c.Click(Ped, "B_Localiza");
  c.Click(Ped, "B_Carregamento");
  c.Window(Rom);
  // Before the first order is added the caption has no number; RomaneioEnviado reads the number
  // from it afterwards.
  EXPECT_EQ(c.Text(Rom, "GroupBox2"), "Romaneio");
  c.ClickCell(Rom, "DBGrid1", "Pedido", numero, "Pedido");
  c.Click(Rom, "b_Adiciona");
}

// For host lists whose action takes the row off the list: after the message is answered, chave
// must no longer be in the column.
void NaTelaDoHost(Clerk &c, const QString &menu, const QString &tela, const QString &coluna, const QString &chave,
                  const QString &botao, const QString &mensagem) {
  c.Menu(menu);
  c.Window(tela);
  c.ClickCell(tela, "DBGrid1", coluna, chave, coluna);
  c.Grab();
  c.Click(tela, botao);
  c.Answer(mensagem, "OK");
  EXPECT_FALSE(c.Column(tela, "DBGrid1", coluna).contains(chave));
  c.Close(tela);
  c.Gone(tela);
}

// Puts the order on a load list, sends it and returns the list's number, closing both the load
// list and the order windows. peso is compared with the label as text, so it must be formatted as
// the screen shows it.
QString RomaneioEnviado(Clerk &c, const QString &numero, const QString &peso) {
  AdicionaAoRomaneio(c, numero);
  c.SeeInGrid(Rom, "DBGrid2", "Pedido", numero);
  // The number follows the first hyphen of the caption: "Romaneio - 57" gives "57". It is read
  // only once the order is seen in the second grid.
  const QString romaneio = c.Text(Rom, "GroupBox2").section('-', 1).trimmed();
  EXPECT_EQ(c.Text(Rom, "Label5").toStdString(), peso.toStdString());
  c.Grab();
  c.Click(Rom, "b_enviar");
  c.Answer("Romaneio " + romaneio + " enviado para a expedição!", "OK");
  c.Click(Rom, "B_Sair");
  c.Gone(Rom);
  c.Close(Ped);
  c.Gone(Ped);
  return romaneio;
}

void Carrega(Clerk &c, const QString &romaneio) {
  NaTelaDoHost(c, "carregamento_romaneio", "F_CarregamentoRomaneio", "Romaneio", romaneio, "b_Carregar",
               "Romaneio(s) " + romaneio + " carregado(s).");
}

// Clears all four filters before ticking the ones asked for, so the list does not depend on how
// the boxes stood. The window stays open for the closing, invoicing and document steps.
void Faturamento(Clerk &c, std::initializer_list<const char *> situacoes) {
  c.Menu("executa_faturamento");
  c.Window(Fat);
  for (const char *caixa : {"cbPendentes", "cbAptosFaturar", "cbFaturados", "cbAutorizados"}) c.Check(Fat, caixa, false);
  for (const char *caixa : situacoes) c.Check(Fat, caixa, true);
  c.Click(Fat, "B_Localiza");
}

// Closes a load list with a typed plate from GO, where FechaNoVeiculo uses a registered vehicle.
// The invoicing list must already show the romaneio.
void FechaRomaneio(Clerk &c, const QString &romaneio, const QString &placa, const QString &horario) {
  c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
  c.ClickCell(Fat, Grade, "Romaneio", romaneio, "");
  c.Click(Fat, "b_fechamento");
  const QString detalhe = "F_Faturamento_Detalhe_Romaneio";
  c.Window(detalhe);
  c.Type(detalhe, "cmbUF", "GO");
  c.Type(detalhe, "DBEdit1", placa);
  c.Type(detalhe, "DBEdit6", "L-" + romaneio);
  c.Type(detalhe, "DBEdit2", "1");
  // a load list for the home market leaves no simple-remittance time to type
  EXPECT_FALSE(c.Visible(detalhe, "edtHorarioSaidaRemessa"));
  c.Type(detalhe, "edtHorarioSaida", horario);
  c.Grab();
  c.Click(detalhe, "btnEncerrar");
  c.Answer("Deseja fechar o Romaneio?", "Sim");
  c.Click(detalhe, "B_Grava");
  c.Gone(detalhe);
}

void MarcaSo(Clerk &c, const QString &romaneio) {
  c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
  // A click flips a tick, so only rows in the wrong state are clicked. With 57 wanted and 56
  // ticked, both are clicked; if 57 alone is ticked already, nothing is.
  for (const QString &outro : c.Column(Fat, Grade, "Romaneio"))
    if (c.Ticked(Fat, Grade, "Romaneio", outro) != (outro == romaneio)) c.ClickCell(Fat, Grade, "Romaneio", outro, "");
}

// Invoicing works on the ticked rows, so MarcaSo runs first to keep other load lists out of the
// run.
void Fatura(Clerk &c, const QString &romaneio) {
  MarcaSo(c, romaneio);
  c.Click(Fat, "b_faturar");
  c.Answer("Confirma a geração do Faturamento ?", "Sim");
  // the run makes the slips' typed lines, and warns that the bank's range of slip numbers nears
  // its end once, however many titles it numbers there
  EXPECT_LE(PassaAvisosDaFaixa(c, "Processamento Concluído!"), 1);
  c.Answer("Processamento Concluído!", "OK");
}

// Opens the document manager for this load list alone and leaves it open for the caller.
void Gerenciador(Clerk &c, const QString &romaneio) {
  MarcaSo(c, romaneio);
  c.Click(Fat, "b_eDoc");
  c.Window(Edoc);
  c.SeeInGrid(Edoc, Notas, "Romaneio", romaneio);
}

// The plate typed below is fixed, so veiculo must be the code of the truck that
// RegistraTransportadoraEVeiculo creates. An empty carreta means a load without a trailer, and its
// field is then left untouched.
void FechaNoVeiculo(Clerk &c, const QString &romaneio, const QString &veiculo, const QString &transportadora,
                    const QString &carreta) {
  const QString detalhe = "F_Faturamento_Detalhe_Romaneio";
  c.SeeInGrid(Fat, Grade, "Romaneio", romaneio);
  c.ClickCell(Fat, Grade, "Romaneio", romaneio, "");
  c.Click(Fat, "b_fechamento");
  c.Window(detalhe);
  c.Type(detalhe, "DBEdit7", veiculo);
  c.Type(detalhe, "cmbUF", "SP");
  c.Type(detalhe, "DBEdit1", "VNV1A23");
  if (!carreta.isEmpty()) c.Type(detalhe, "DBEdit17", carreta);
  c.Type(detalhe, "DBEdit6", "L-" + romaneio);
  c.Type(detalhe, "DBEdit2", transportadora);
  c.Type(detalhe, "edtHorarioSaida", "10:00");
  c.Grab();
  c.Click(detalhe, "btnEncerrar");
  c.Answer("Deseja fechar o Romaneio?", "Sim");
  c.Click(detalhe, "B_Grava");
  c.Gone(detalhe);
}

// Builds the query and does not run it, so callers can repeat it while waiting. romaneio is joined
// on without quotes and must be a plain number; an empty one would leave the condition incomplete.
QString SituacaoDaNFe(const QString &romaneio) {
  return "select n.situacao from kovra_nfe.nota_fiscal n join kovra_mat.nota_saida s on"
         " s.sequencial_nota_saida = n.sequencial_nota_saida where s.sequencial_romaneio = " + romaneio;
}

}  // namespace venda
