#pragma once
// The stand-alone notes' pre-printed forms called by name with a component and a text
// printer as the host calls them, printed to a spool that keeps every job; the set-up's and
// the preview's answers are the test's.
#include "Golden.h"
#include "ProcedimentoExportado.h"
#include "TelaFixture.h"
#include "U_Nota_Avulsa.h"

#include <PrintPreview.h>
#include <Printers.h>
#include <RDprint.h>

#include <QRegularExpression>
#include <QToolButton>

#include <vector>

// The departure time is the server's clock: the goldens hold it as "hh:mm:ss".
inline QByteArray SemHoraAvulsa(QString texto) {
  return texto.replace(QRegularExpression("\\b\\d\\d:\\d\\d:\\d\\d\\b"), "hh:mm:ss").toUtf8();
}

// Row n of a page of the job, without the grid's margin.
inline QString Linha(const textprint::Job &job, int pagina, int n) { return job.PageGrid(pagina).split('\n').value(n).mid(4); }

class NotaAvulsaFixture : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    TRDprint::SetSetupHook([this](TRDprint &p) {
      p.OpcoesPreview()->SetPreview(preview);
      return confirma;
    });
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) {
      if (falhaImpressora) throw EPrinterError("impressora LPT1 desligada");
      jobs.push_back(job);
    });
  }
  void TearDown() override {
    SetPreviewHook(nullptr);
    delete F_Nota_Avulsa;
    F_Nota_Avulsa = nullptr;
    TRDprint::SetSetupHook(nullptr);
    TRDprint::SetSpoolHook(nullptr);
    TelaFixture::TearDown();
  }
  // The stand-alone list open (its print dialog the test answers), the preview printed.
  void ListaAberta() {
    if (!F_Nota_Avulsa) F_Nota_Avulsa = new TF_Nota_Avulsa(Application);
    SetPreviewHook([](TPrintPreviewDialog &d) { d.PrintButton()->click(); });
  }
  void Imprime(const QString &layout, std::initializer_list<int> notas) {
    if (!acumula) jobs.clear();
    LimpaClausulaIn(0);
    for (int n : notas) InsereClausulaIn(0, n);
    TComponent chamador(nullptr);
    TRDprint impressora(&chamador);
    Application->Invoke(&chamador, [&] { ChamaProcedimentoExportado(layout, &chamador, &impressora); });
  }
  // Situation and number of the note, then its titles' numbers.
  QString Nota(int sequencial) const {
    return db.Scalar(QString("select n.situacao || ' ' || n.nota_saida || coalesce(' ' || (select string_agg(t.numero_titulo, ' ' "
                             "order by t.sequencial_titulo_receber) from kovra_fin.titulo_receber t where "
                             "t.sequencial_nota_saida = n.sequencial_nota_saida), '') from kovra_mat.nota_saida n "
                             "where n.sequencial_nota_saida = %1")
                         .arg(sequencial));
  }
  // Items "<Descricao> k" of 10,00 (k from 1) added to a note, of the kind given.
  void Itens(int nota, int n, const QString &descricao = "DIANTEIRO BOVINO", const char *tipo = "P") {
    db.Exec(QString("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
                    "codigo_produto, codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, "
                    "codigo_natureza_operacao, codigo_situacao_tributaria, icms, ipi, ipi_valor, irrf, iss) select %1 + g + "
                    "(select count(*) from kovra_mat.item_nota_servico where sequencial_nota_saida = %2), %2, '%5', 1001, "
                    "'KG', 1, 1, '%4 ' || g, 10, 10, 5101, '000', 12, 0, 0, 0, 0 from generate_series(1, %3) g")
                .arg(2010000 + nota % 1000 * 100)
                .arg(nota)
                .arg(n)
                .arg(descricao, tipo));
  }
  // The note back to not printed; the NF-e that closing a note for issue writes is not this
  // test's (the trigger is off in the test's own database).
  void Reimprimivel(int nota) {
    db.Exec("alter table kovra_mat.nota_saida disable trigger nota_avulsa_gera_nfe");
    db.Exec(QString("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = %1").arg(nota));
  }
  bool preview = false, confirma = true, falhaImpressora = false;
  bool acumula = false;  // each run's job added to those before it
  std::vector<textprint::Job> jobs;
};
