// The fiscal-notes module as the host loads it: what it exports, what its start creates
// and LibExit frees, the browser modal and modeless, the print exports handing on their
// address, and the placeholder layouts' message reaching the host.
#include "KitConfig.h"
#include "ModuleFixture.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>

namespace {

const QString Bin = KOVRA_BUILD_BIN_DIR;

// The print procedures of the module, spelled as the host looks them up.
const QStringList Impressoes = {
    "ex_impressao_certificado_sanitario_avulso_calvisa", "ex_impressao_certificado_sanitario_lumaris",
    "ex_impressao_certificado_sanitario_lumarisnorte", "ex_impressao_certificado_sanitario_calvisa",
    "ex_impressao_certificado_sanitario_tesmoro", "ex_impressao_certificado_sanitario_vantero",
    "ex_impressao_certificado_sanitario_vantero_felgana", "ex_impressao_certificado_sanitario_vantero_corimba",
    "ex_ImpressaoCertificadoSanitarioVanteroAstura", "ex_impressao_certificado_sanitario_carvela",
    "ex_impressao_certificado_sanitario_carvela_para", "ex_impressao_certificado_sanitario_pradela",
    "ex_impressao_certificado_sanitario_quiroz", "ex_impressao_certificado_sanitario_benvira",
    "ex_impressao_certificado_sanitario_ulmora", "ex_impressao_certificado_sanitario_osmira",
    "ex_impressao_certificado_sanitario_murtello", "ex_impressao_certificado_sanitario_dalvora",
    "ex_impressao_guia_transito_avulso_calvisa", "ex_impressao_guia_transito_lumaris",
    "ex_impressao_guia_transito_lumarisnorte", "ex_impressao_guia_transito_tovessa",
    "ex_impressao_guia_transito_calvisavisa", "ex_ImpressaoGuiaTransitoTesmoro",
    "ex_impressao_guia_transito_roscalia", "ex_impressao_guia_transito_vantero",
    "ex_impressao_guia_transito_vantero_felgana", "ex_ImpressaoGuiaTransitoVanteroAstura",
    "ex_impressao_guia_transito_hestane", "ex_impressao_guia_transito_carvela",
    "ex_impressao_guia_transito_carvela_para", "ex_ImpressaoGuiaTransitoGanfiro",
    "ex_impressao_guia_transito_ganfiro_perendo", "ex_impressao_guia_transito_astura",
    "ex_impressao_guia_transito_benvira", "ex_impressao_guia_transito_osmira",
    "ex_impressao_guia_transito_murtello", "ex_impressao_guia_transito_dalvora"};

QString Executa(const QString &programa, const QStringList &argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  p.waitForFinished(120000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The defined names of an object's dynamic or whole symbol table, demangled.
QSet<QString> Simbolos(const QString &arquivo, bool dinamicos) {
  QStringList args{"--defined-only", "-C", "--format=just-symbols"};
  if (dinamicos) args << "-D";
  const QStringList linhas = Executa("nm", args << arquivo).split('\n', Qt::SkipEmptyParts);
  return QSet<QString>(linhas.begin(), linhas.end());
}

TEST(VendixModule, ExportsTheEntryPointsAndThePrintProceduresAndNoClassOfFaturixsSubsystems) {
  QSet<QString> esperados{"DBSync", "LibExit", "Ex_F_NotasFiscais"};
  // each print beside the argument kind it declares for the host
  for (const QString &nome : Impressoes) esperados << nome << "kovra_argumento_" + nome;
  ASSERT_EQ(esperados.size(), 3 + 2 * 38);
  EXPECT_EQ(Simbolos(Bin + "/libvendix.so", true), esperados);

  // Every class of invoicing, finance, stand-alone notes and Faturix's layouts stays out (the
  // framework's, which their objects carry too, are Vendix's own).
  const QSet<QString> vendix = Simbolos(Bin + "/libvendix.so", false);
  const auto classesDe = [](std::initializer_list<const char *> bibliotecas) {
    QSet<QString> classes;
    for (const char *biblioteca : bibliotecas) {
      const QString arquivo = Bin + "/../" + biblioteca;
      if (!QFile::exists(arquivo)) continue;
      for (const QString &s : Simbolos(arquivo, false))
        if (auto m = QRegularExpression("^(TF_\\w+)::").match(s); m.hasMatch()) classes << m.captured(1);
    }
    return classes;
  };
  const QSet<QString> classes =
      classesDe({"invoicing/libkovra_invoicing.a", "finance/libkovra_finance.a", "notes/libkovra_notes.a",
                 "layouts/libkovra_layouts.a"}) -
      classesDe({"framework/libkovra_framework.a", "edoc/libkovra_edoc.a", "services/libkovra_services.a"});
  EXPECT_TRUE(classes.contains("TF_Faturamento"));
  for (const QString &s : vendix)
    if (auto m = QRegularExpression("^(TF_\\w+)::").match(s); m.hasMatch())
      EXPECT_FALSE(classes.contains(m.captured(1))) << m.captured(1).toStdString();
}

// The probe build loaded into this process as the host loads a module.
class Sonda : public ::testing::Test {
protected:
  void SetUp() override {
    host = ConectaComoHost(db);
    modulo = dlopen(QFile::encodeName(Bin + "/libvendix_probe.so").constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(modulo) << dlerror();
    reinterpret_cast<void (*)(void *, void *, void *)>(dlsym(modulo, "DBSync"))(nullptr, host, nullptr);
  }
  void TearDown() override {
    if (modulo) {
      Chama<void (*)()>("LibExit")();
      dlclose(modulo);
    }
    PQfinish(host);
  }
  template <class F>
  F Chama(const char *nome) {
    void *f = dlsym(modulo, nome);
    EXPECT_TRUE(f) << nome;
    return reinterpret_cast<F>(f);
  }
  QString Globais() {
    char texto[16];
    Chama<void (*)(char *)>("ex_probe_globais")(texto);
    return texto;
  }
  static QWidget *Janela(const QString &nome) {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->objectName() == nome) return w;
    return nullptr;
  }
  TestDatabase db;
  PGconn *host = nullptr;
  void *modulo = nullptr;
};

TEST_F(Sonda, TheStartCreatesSixObjectsAndLibExitFreesThemAll) {
  EXPECT_EQ(Globais(), "1111110");
  Chama<void (*)()>("LibExit")();
  EXPECT_EQ(Globais(), "0000000");
  dlclose(modulo);
  modulo = nullptr;
}

TEST_F(Sonda, AModalBrowserReturnsClosedAndFreedAModelessOneStaysOpenUntilUnload) {
  auto abre = Chama<void (*)(void *, unsigned char)>("Ex_F_NotasFiscais");
  abre(nullptr, 0);
  QWidget *modeless = Janela("F_NotasFiscais");
  ASSERT_TRUE(modeless);
  EXPECT_TRUE(modeless->isVisible());
  EXPECT_EQ(Globais().right(1), "1");

  bool visto = false;
  QTimer::singleShot(200, [&visto] {
    QWidget *modal = QApplication::activeModalWidget();
    visto = modal && modal->objectName() == "F_NotasFiscais";
    if (modal) modal->close();
  });
  abre(nullptr, 1);
  EXPECT_TRUE(visto);
  EXPECT_EQ(Globais().right(1), "0");
  // Closing the modeless browser only hides it: LibExit frees it at unload.
  modeless->close();
  EXPECT_EQ(Janela("F_NotasFiscais"), modeless);
  EXPECT_FALSE(modeless->isVisible());
}

// Unloading with the modeless browser open frees it before the module's connection goes: no
// widget of the module is left, and nothing it posted runs once the library is gone.
TEST_F(Sonda, UnloadingWithAModelessBrowserOpenFreesItAndLeavesNoWidget) {
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const qsizetype antes = QApplication::allWidgets().size();
  Chama<void (*)(void *, unsigned char)>("Ex_F_NotasFiscais")(nullptr, 0);
  QPointer<QWidget> navegador = Janela("F_NotasFiscais");
  ASSERT_TRUE(navegador);
  EXPECT_GT(QApplication::allWidgets().size(), antes);
  Chama<void (*)()>("LibExit")();
  EXPECT_TRUE(navegador.isNull());
  EXPECT_EQ(Globais(), "0000000");
  dlclose(modulo);
  modulo = nullptr;
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(navegador.isNull());
  // the test program has no widget of its own: every one was the module's
  EXPECT_EQ(QApplication::allWidgets().size(), 0);
}

TEST_F(Sonda, EachPrintExportHandsItsLayoutTheVeryAddressAndReadsNothing) {
  auto ultimo = Chama<const char *(*)(const void **)>("ex_probe_ultimo_layout");
  for (const QString &nome : Impressoes) {
    // The form behind the address is no form: reading it would fail.
    void *formulario = reinterpret_cast<void *>(uintptr_t(0x10));
    Chama<void (*)(void **)>(nome.toLatin1().constData())(&formulario);
    const void *recebido = nullptr;
    EXPECT_EQ(QString(ultimo(&recebido)), nome.mid(3)) << nome.toStdString();
    EXPECT_EQ(recebido, &formulario) << nome.toStdString();
  }
}

TEST(VendixModule, RegistersTheSameSoapInterfacesAsFaturix) {
  QString faturix, vendix;
  for (auto [arquivo, nomes] : {std::pair{"/libfaturix_probe.so", &faturix}, std::pair{"/libvendix_probe.so", &vendix}}) {
    void *modulo = dlopen(QFile::encodeName(Bin + arquivo).constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(modulo) << dlerror();
    reinterpret_cast<void (*)(QString *)>(dlsym(modulo, "ex_probe_interfaces"))(nomes);
    dlclose(modulo);
  }
  EXPECT_FALSE(vendix.isEmpty());
  EXPECT_EQ(vendix, faturix);
}

TEST(VendixInHost, TheBrowserOpensFromTheHostsMenuEntry) {
  TestDatabase db;
  QTemporaryDir pasta;
  QProcess host;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KOVRA_PASSWORD", "faturista");
  host.setProcessEnvironment(env);
  const QStringList login{"--headless", "--server", "127.0.0.1", "--port", QString::number(TestDatabase::Port()),
                          "--database", db.Name(), "--user", "faturista"};
  // Modal, and modeless: the host then unloads the module with the browser open.
  for (const QStringList &modo : {QStringList{"--modal"}, QStringList{}}) {
    host.start(Bin + "/kovra-host", login + QStringList{"--call", "Ex_F_NotasFiscais", "--grab", pasta.path()} + modo);
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString out = QString::fromUtf8(host.readAllStandardOutput() + host.readAllStandardError());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("grab: .*Notas_Fiscais\\.png"))) << out.toStdString();
  }
}

}  // namespace
