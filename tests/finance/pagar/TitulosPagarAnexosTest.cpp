// Attachments of a payable title on its detail's "Anexos" page, over the demo title 130000
// (a slip, a photograph, "nota fiscal.rev.pdf" and a shell script): files attached and
// refused, a new description that keeps the file, and opening: the cleaned name in the
// user's own temporary folder, the script refused, the copies gone when the detail closes.
#include "RegistroShell.h"
#include "TitulosPagarDetalheFixture.h"
#include "U_Titulo_Pagar_Detalhe_Anexos.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

class TitulosPagarAnexosTest : public TitulosPagarArquivosFixture {
protected:
  void NosAnexos(double titulo, const std::function<void(TF_Titulo_Pagar_Detalhe &)> &Faz) {
    NaPagina(titulo, &TF_Titulo_Pagar_Detalhe::tabAnexos, Faz);
  }
  QString Arquivo(const QString &nome, const QByteArray &conteudo) {
    const QString caminho = origem.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
  }
  // The attaching form: a file picked, a description typed, saved; a refused save shows
  // its message and the clerk gives up.
  void Anexa(TSpeedButton *botao, const QString &arquivo, const QString &descricao, const QString &recusa = {}) {
    dialogs.OnModal("F_Titulo_Pagar_Detalhe_Anexos", [=](TForm &form) {
      auto &a = static_cast<TF_Titulo_Pagar_Detalhe_Anexos &>(form);
      if (!arquivo.isEmpty()) {
        dialogs.AnswerFile(arquivo);
        Clica(a.B_Anexo);
      }
      a.edtDescricao->SetFocus();
      if (!descricao.isNull()) a.edtDescricao->SetText(descricao);
      Grab(&form, "titulo_pagar_anexo");
      if (!recusa.isEmpty()) dialogs.Answer(mrOk, recusa);
      Clica(a.B_Grava);
      if (!recusa.isEmpty()) {
        dialogs.Answer(mrNo, "Dados alterados");
        Clica(a.B_Sair);
      }
    });
    Clica(botao);
  }
  QString Anexos(double titulo) const {
    return Committed(QString("select string_agg(nome_arquivo || ':' || descricao || ':' || length(arquivo), ' | '"
                             " order by id_titulo_pagar_anexos) from kovra_fin.titulo_pagar_anexos"
                             " where sequencial_titulo_pagar = %1")
                         .arg(titulo, 0, 'f', 0));
  }

  QTemporaryDir origem;
};

TEST_F(TitulosPagarAnexosTest, FilesAreAttachedAndRefusedWithoutFileOrDescription) {
  NosAnexos(130011, [&](TF_Titulo_Pagar_Detalhe &d) {
    // a title without attachments has nothing to change or delete
    EXPECT_TRUE(d.B_AdicionaAnexos->Enabled());
    EXPECT_FALSE(d.B_ModificaAnexos->Enabled());
    EXPECT_FALSE(d.B_ExcluiAnexos->Enabled());
    Anexa(d.B_AdicionaAnexos, QString(), "sem arquivo", "É Obrigatório anexar um arquivo");
    Anexa(d.B_AdicionaAnexos, Arquivo("recibo.txt", "recibo"), "", "É Obrigatório informar a Descrição do Arquivo");
    EXPECT_EQ(Anexos(130011), "");
    Anexa(d.B_AdicionaAnexos, Arquivo("recibo.txt", "recibo da manutencao"), "Recibo da manutenção");
    EXPECT_EQ(Anexos(130011), "recibo.txt:Recibo da manutenção:20");
    EXPECT_TRUE(d.B_ModificaAnexos->Enabled());
    // a new description keeps the stored file; a new file replaces it
    Anexa(d.B_ModificaAnexos, QString(), "Recibo assinado");
    EXPECT_EQ(Anexos(130011), "recibo.txt:Recibo assinado:20");
    Anexa(d.B_ModificaAnexos, Arquivo("recibo2.txt", "outro"), QString());
    EXPECT_EQ(Anexos(130011), "recibo2.txt:Recibo assinado:5");
    Grab(&d, "titulo_pagar_detalhe_anexos");
    dialogs.Answer(mrYes, "Deseja excluir");
    Clica(d.B_ExcluiAnexos);
  });
  EXPECT_EQ(Anexos(130011), "");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(TitulosPagarAnexosTest, OpeningWritesTheCleanedNameAndNeverRunsAProgram) {
  RegistroShell shell;
  QString aberto;
  NosAnexos(130000, [&](TF_Titulo_Pagar_Detalhe &d) {
    TQuery *a = d.Q_TituloPagarAnexos;
    ASSERT_TRUE(a->Locate("NOME_ARQUIVO", "nota fiscal.rev.pdf"));
    aberto = d.AbreAnexo();
    EXPECT_EQ(QFileInfo(aberto).fileName(), "nota_fiscal_rev.pdf");
    EXPECT_EQ(QFileInfo(aberto).absolutePath(), QFileInfo(temporaria.path()).absoluteFilePath());
    EXPECT_TRUE(QFile::exists(aberto));
    ASSERT_TRUE(a->Locate("NOME_ARQUIVO", "atualiza.sh"));
    dialogs.Answer(mrOk, "O anexo atualiza.sh é um programa e não será aberto.");
    EXPECT_EQ(d.AbreAnexo(), "");
    EXPECT_FALSE(QFile::exists(temporaria.filePath("atualiza.sh")));
  });
  ASSERT_EQ(shell.chamadas.size(), 1);
  EXPECT_EQ(shell.chamadas[0].second, aberto);
  EXPECT_FALSE(QFile::exists(aberto)) << "removed when the detail closes";
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
