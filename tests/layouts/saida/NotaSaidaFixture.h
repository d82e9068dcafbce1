#pragma once
// The outbound-note layouts called by their configured names as the invoiced-notes screen
// calls them, printed to a spool that keeps every job.
#include "FaturamentoFixture.h"
#include "Golden.h"
#include "ProcedimentoExportado.h"
#include "SalvaPdf.h"
#include "SegundoUsuario.h"
#include "U_Nota_Faturada.h"

#include <PrintPreview.h>
#include <Printers.h>

#include <QDir>
#include <QRegularExpression>

#include <thread>

namespace {

// The departure time is the server's clock, to the second: the goldens hold it as "hh:mm:ss", and
// two runs compared may straddle a second.
QByteArray SemHora(const QString &texto) {
  return QString(texto).replace(QRegularExpression("\\b\\d\\d:\\d\\d:\\d\\d\\b"), "hh:mm:ss").toUtf8();
}

// The text of a sheet's line, from the page grid.
QString LinhaDaFolha(const textprint::Job &job, int folha, int linha) {
  return job.PageGrid(folha - 1).split('\n').value(linha).mid(4);
}

class NotaSaidaTest : public FaturamentoFixture {
protected:
  void SetUp() override {
    FaturamentoFixture::SetUp();
    db.Exec("update kovra_ven.parametros set utiliza_nfe = 0");
    TRDprint::SetSetupHook([this](TRDprint &p) {
      p.OpcoesPreview()->SetPreview(preview);
      return confirma;
    });
    TRDprint::SetSpoolHook([this](const TRDprint &p, const textprint::Job &job) {
      if (falhaImpressora) throw EPrinterError("impressora LPT1 desligada");
      jobs.push_back(job);
      portas << p.PortaComunicacao();
    });
    F_Nota_Faturada = new TF_Nota_Faturada(Application);
  }
  void TearDown() override {
    TRDprint::SetSetupHook(nullptr);
    TRDprint::SetSpoolHook(nullptr);
    delete F_Nota_Faturada;
    F_Nota_Faturada = nullptr;
    FaturamentoFixture::TearDown();
  }
  // Key list 0 as the screen's note action fills it, then the configured layout.
  void Imprime(std::initializer_list<int> notas, const QString &layout = "ex_impressao_nota_saida_vantero") {
    LimpaClausulaIn(0);
    for (int n : notas) InsereClausulaIn(0, n);
    Application->Invoke(F_Nota_Faturada, [&] { ChamaProcedimentoExportado(layout, &F_Nota_Faturada); });
  }
  // While the note is at the printer, a second connection asks for the company's next number
  // the way the layouts do: it must wait for the marking, and reads the number after it.
  QString NumeroLidoPorOutroUsuario(int empresa, const std::function<void()> &Imprime) {
    std::unique_ptr<TSegundoUsuario> outro;
    TRDprint::SetSpoolHook([&](const TRDprint &, const textprint::Job &job) {
      jobs.push_back(job);
      outro = std::make_unique<TSegundoUsuario>(db, empresa);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      EXPECT_FALSE(outro->Leu()) << "the number was not reserved";
    });
    Imprime();
    return outro ? outro->Proximo() : QString();
  }
  QString Nota(int sequencial) const {
    return db.Scalar(QString("select situacao || ' ' || nota_saida from kovra_mat.nota_saida where sequencial_nota_saida = %1")
                         .arg(sequencial));
  }
  bool preview = false, confirma = true, falhaImpressora = false;
  std::vector<textprint::Job> jobs;
  QStringList portas;  // of each job taken
};

// The continuous forms shown in preview, as the layouts set it (the set-up dialog leaves it);
// the clerk prints from the preview unless imprimeDaVisualizacao is off.
class NotaVisualizadaTest : public NotaSaidaTest {
protected:
  void SetUp() override {
    NotaSaidaTest::SetUp();
    preview = true;
    SetPreviewHook([this](TPrintPreviewDialog &d) {
      ++previews;
      if (imprimeDaVisualizacao) d.OnPrint();
    });
  }
  void TearDown() override {
    SetPreviewHook(nullptr);
    NotaSaidaTest::TearDown();
  }
  QString Marcada(int nota) const {
    return db.Scalar(QString("select situacao || ' ' || coalesce(serie, '-') from kovra_mat.nota_saida "
                             "where sequencial_nota_saida = %1").arg(nota));
  }
  int previews = 0;
  bool imprimeDaVisualizacao = true;
};

}  // namespace
