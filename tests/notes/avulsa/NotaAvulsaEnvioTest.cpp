// A stand-alone note of company 1 closed on its list and sent from "e&Doc" to the tax
// authority's stand-in: its slips after the send, and "Documentos" of a note with no titles.
#include "ListaNotaAvulsa.h"
#include "NativoAutoridade.h"
#include "TelaFixture.h"
#include "U_Nota_Avulsa_Detalhe.h"
#include "U_eDoc_Nativo.h"

#include <QDir>
#include <algorithm>
#include <QTemporaryDir>

namespace {

class NotaAvulsaEnvio : public ListaNotaAvulsaSobre<NativoAutoridadeSobre<TelaFixture>> {
protected:
  void SetUp() override {
    ListaNotaAvulsaSobre::SetUp();
    db.Exec("UPDATE kovra_nfe.parametros SET servidor_smtp = NULL WHERE codigo_empresa = 1");
  }
  // Closes the demo's open note 90001 (one item of 250,00) through its editor.
  void Fecha() {
    ASSERT_TRUE(lista->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 90001));
    dialogs.OnModal("F_Nota_Avulsa_Detalhe", [](TForm &f) { Clica(static_cast<TF_Nota_Avulsa_Detalhe &>(f).b_conferir_nota); });
    Clica(lista->B_Altera);
    ASSERT_TRUE(lista->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 90001));
  }
  // "e&Doc" on the note, "Envia" in the manager, then what the test does there; the log.
  QString Envia(const std::function<void(TF_eDoc_Nativo &)> &depois = {}) {
    QString log;
    dialogs.OnModal("F_eDoc_Nativo", [&](TForm &tela) {
      auto &edoc = dynamic_cast<TF_eDoc_Nativo &>(tela);
      edoc.Aguarda = [](int) {};
      Clica(edoc.btnEnvia);
      log = edoc.RichProgresso->Lines()->Text();
      if (depois) depois(edoc);
      tela.SetModalResult(mrCancel);
    });
    Clica(lista->b_eDoc);
    return log;
  }
};

TEST_F(NotaAvulsaEnvio, TheSendMakesTheSlipsOfTheNotesTitles) {
  db.Exec("select kovra_mat.\"pkg_nota_saida.gerar_titulo_nota_saida_avulsa\"(90001)");
  // Bradesco's slips are approved for the demo's collection kind 22001
  db.Exec("update kovra_fin.titulo_receber set codigo_banco = 237, id_especie_cobranca = 22001 where sequencial_nota_saida = 90001");
  db.Exec("update kovra_fin.banco set numero_boleto = 1000 where codigo_banco = 237");
  QTemporaryDir impressora;
  qputenv("KOVRA_PRINT_TO", impressora.path().toUtf8());
  Fecha();
  const QString log = Envia();
  qunsetenv("KOVRA_PRINT_TO");
  // the slip printed with the send
  EXPECT_EQ(QDir(impressora.path()).entryList(QDir::Files).size(), 1) << QDir(impressora.path()).entryList().join(",").toStdString();
  EXPECT_EQ(Committed("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 90001"), "I") << log.toStdString();
  EXPECT_TRUE(log.contains("Geração dos Boletos Concluída...")) << log.toStdString();
  EXPECT_FALSE(log.contains("does not exist")) << log.toStdString();
  EXPECT_EQ(Committed("select count(*) || ' ' || count(t.numero_titulo_banco) from kovra_fin.titulo_receber t"
                      " join kovra_fin.titulo_receber_boleto b using (sequencial_titulo_receber)"
                      " where t.sequencial_nota_saida = 90001"),
            "1 1");
}

TEST_F(NotaAvulsaEnvio, DocumentosOnANoteWithoutTitlesSaysItHasNone) {
  ASSERT_EQ(db.Scalar("select count(*) from kovra_fin.titulo_receber where sequencial_nota_saida = 90001"), "0");
  Fecha();
  // the note has no slip to make: the good send says so as information, not as an error
  dialogs.Answer(mrOk, "Não há boletos a serem impressos !");
  Envia([&](TF_eDoc_Nativo &edoc) {
    const auto semBoleto = std::find_if(dialogs.Calls().begin(), dialogs.Calls().end(), [](const auto &c) {
      return c.Request.Text.contains("Não há boletos a serem impressos");
    });
    ASSERT_NE(semBoleto, dialogs.Calls().end());
    EXPECT_EQ(semBoleto->Request.Type, mtInformation);
    EXPECT_EQ(std::count_if(dialogs.Calls().begin(), dialogs.Calls().end(),
                            [](const auto &c) { return c.Request.Text.contains("boletos a serem impressos"); }),
              1);
    edoc.b_SelecionarTodos->Click();
    dialogs.Answer(mrOk, "A nota não possui Títulos a Receber: não há boletos a imprimir.");
    Clica(edoc.btnDocumentos);
  });
  EXPECT_EQ(Committed("select situacao from kovra_mat.nota_saida where sequencial_nota_saida = 90001"), "I");
}

}  // namespace
