#pragma once
// The returns screen "Devoluções Notas Saída" calling its return-note layouts by name, printed
// to a spool that keeps every job (or failing as the printer does); the returns' marks and the
// company's sequence as the run left them; the pages against their goldens.
#include "Golden.h"
#include "SalvaPdf.h"
#include "TelaFixture.h"
#include "U_Devolucao_Nota_Saida.h"

#include <Printers.h>
#include <ProcedimentoExportado.h>

#include <QRegularExpression>

// The entry time is the server's clock and the demo's dates are those of its load day.
inline QString SemDataHoraTexto(const QString &texto) {
  return QString(texto)
      .replace(QRegularExpression("\\b\\d\\d:\\d\\d:\\d\\d\\b"), "hh:mm:ss")
      .replace(QRegularExpression("\\b\\d\\d/\\d\\d/\\d\\d\\d\\d\\b"), "dd/mm/aaaa");
}
inline QByteArray SemDataHora(const QString &texto) { return SemDataHoraTexto(texto).toUtf8(); }

// Line n of the sheet, without the grid's margin; the column of a text is its index + 1.
inline QString Linha(const textprint::Job &job, int folha, int n) { return job.PageGrid(folha).split('\n').value(n).mid(4); }

class NotaDevolucaoFixture : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    TRDprint::SetSetupHook([this](TRDprint &) { return true; });
    TRDprint::SetSpoolHook([this](const TRDprint &p, const textprint::Job &job) {
      if (falhaImpressora) throw EPrinterError("impressora " + p.PortaComunicacao() + " desligada");
      jobs.push_back(job);
    });
    tela = CreateForm<TF_Devolucao_Nota_Saida>(Application);
    tela->ProcuraLayout = [](const QString &nome) -> TLayoutNotaDevolucao {
      try {
        return reinterpret_cast<TLayoutNotaDevolucao>(ProcedimentoExportado(nome));
      } catch (const ErroCarregandoDll &) {
        return nullptr;
      }
    };
  }
  void TearDown() override {
    tela->Free();
    TRDprint::SetSetupHook(nullptr);
    TRDprint::SetSpoolHook(nullptr);
    TelaFixture::TearDown();
  }
  // As "&Imprime" (or "&Visualiza") prints them, the screen's current row on the first one.
  TF_Devolucao_Nota_Saida::TResultado Imprime(const QString &layout, const QList<double> &devolucoes,
                                               double propriedade = 0, bool visualiza = false) {
    EXPECT_TRUE(tela->MostraDevolucao(devolucoes.value(0, 211001)));
    tela->combo_propriedade->SetKeyValue(propriedade);
    erro.clear();
    return tela->Imprime(layout, devolucoes, visualiza, erro);
  }
  QString Devolucao(int id) const {
    return db.Scalar(QString("select situacao || ' ' || coalesce(numero_nota_entrada::text, '-') "
                             "from kovra_ven.devolucao_cliente where id_devolucao_cliente = %1")
                         .arg(id));
  }
  QString Sequencia(int empresa) const {
    return db.Scalar(QString("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = %1").arg(empresa));
  }
  // EscP: also the printer's bytes (one job for each page geometry).
  void ExpectGoldens(const textprint::Job &job, const QString &nome, bool EscP = false) {
    ExpectGolden(SemDataHora(job.Record()), nome + ".record.txt");
    ExpectGolden(SemDataHora(job.Grid()), nome + ".grid.txt");
    if (EscP) {
      TRDprint p;
      const_cast<textprint::Job &>(p.Job()) = job;
      ExpectGolden(SemDataHoraTexto(QString::fromLatin1(p.EscP())).toLatin1(), nome + ".escp");
    }
    SalvaPdf(job, nome);
  }

  // The return open again, without number.
  void Reabre(int devolucao) {
    db.Exec(QString("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null "
                    "where id_devolucao_cliente = %1").arg(devolucao));
  }
  // Printed as the clerk confirms the screen's print dialog.
  TF_Devolucao_Nota_Saida::TResultado Confirma(const QString &layout, int devolucao) {
    dialogs.AnswerPrint(true);
    return Imprime(layout, {devolucao});
  }
  // Text from column c of line n of sheet f of the last job.
  QString Em(int f, int n, int c, int tamanho) const { return Linha(jobs.back(), f, n).mid(c - 1, tamanho); }

  TF_Devolucao_Nota_Saida *tela = nullptr;
  std::vector<textprint::Job> jobs;
  QString erro;
  bool falhaImpressora = false;
};

using R = TF_Devolucao_Nota_Saida::TResultado;
