#include "ImpressaoNota.h"

#include "FrameworkDaSessao.h"
#include "ImpressaoPorNome.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"
#include "U_Nota_Avulsa.h"

#include <SysUtils.h>

#include <algorithm>

#include <QDir>
#include <QWidget>
#include <QTextStream>

namespace {

int Falha(const QString &mensagem, int codigo = 3) {
  QTextStream(stderr) << mensagem << "\n";
  return codigo;
}

double Numero(const QString &sql, double nota) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  q.ParamByName("nota")->SetValue(nota);
  q.Open();
  return q.Fields(0)->AsFloat();
}

}  // namespace

int ImprimeNotaHeadless(HostSession &session, const QString &Export, const QList<double> &Notas, const QString &Pasta,
                        double Propriedade) {
  ModuleLoader *modulo = session.ModuleExporting(Export);
  if (!modulo) return Falha(QString("Nenhum módulo carregado exporta %1.").arg(Export));
  const bool guia = TemArgumentoImpressao(session, Export, TArgumentoImpressao::GuiaNotaAvulsa);
  if (guia || TemArgumentoImpressao(session, Export, TArgumentoImpressao::CertificadoNotaAvulsa)) {
    if (Notas.size() != 1) return Falha(QString("%1 imprime uma nota por vez.").arg(Export));
    // the stand-alone note's print dialog, in the module that holds it, calls the module's own export
    const char *entrada = "ex_imprime_certificado_nota_avulsa";
    ModuleLoader *dialogo = session.ModuleExporting(entrada);
    if (!dialogo) return Falha(QString("Nenhum módulo carregado exporta %1.").arg(entrada));
    qputenv("KOVRA_PRINT_TO", Pasta.toLocal8Bit());
    // no window to show a preview in: it prints from itself
    qputenv("KOVRA_PREVIEW_PRINTS", "1");
    QString erro;
    const int codigo = dialogo->Function<int(double, int, const QString *, QString *)>(entrada)(Notas.first(), guia ? 0 : 1,
                                                                                                &Export, &erro);
    if (codigo == 3) return Falha(QString("A nota %1 não foi impressa: %2").arg(qint64(Notas.first())).arg(erro));
    if (codigo == 4) return Falha("Nada foi impresso.", 4);
    return codigo;
  }
  TArgumentoImpressao tipo{};
  if (!ArgumentoImpressao(*modulo, Export, tipo) || tipo == TArgumentoImpressao::NotaDevolucao ||
      tipo == TArgumentoImpressao::CertificadoInspecao || tipo == TArgumentoImpressao::CertificadoInspecaoAvulsa)
    return Falha(QString("%1 não é uma impressão de notas de saída.").arg(Export));
  const bool avulsa = tipo == TArgumentoImpressao::AvulsaServico || tipo == TArgumentoImpressao::NotaAvulsa;
  if (tipo != TArgumentoImpressao::NotaAvulsa && Notas.size() != 1)
    return Falha(QString("%1 imprime uma nota por vez.").arg(Export));
  const double Nota = Notas.first();
  const bool duplicata = tipo == TArgumentoImpressao::Duplicata;
  qputenv("KOVRA_PRINT_TO", Pasta.toLocal8Bit());
  FrameworkDaSessao framework(session);
  int codigo = 0;
  try {
    double inexistente = 0;
    for (double n : Notas)
      if (!inexistente && Numero("SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :nota", n) == 0)
        inexistente = n;
    if (inexistente) {
      codigo = Falha(QString("A nota %1 não existe.").arg(qint64(inexistente)));
    } else if (avulsa && std::none_of(Notas.begin(), Notas.end(), [](double n) {
                 return Numero("SELECT COUNT(*) FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :nota AND ORIGEM = 'M'", n) > 0;
               })) {
      // the layouts skip every other note: a run of none prints nothing
      Falha(QString("A nota %1 não é uma nota avulsa.").arg(qint64(Nota)));
      codigo = Falha("Nada foi impresso.", tipo == TArgumentoImpressao::NotaAvulsa ? 4 : 3);
    } else if (tipo == TArgumentoImpressao::NotaAvulsa) {
      // the module's own list opened modelessly, as a clerk leaves it, and closed again
      if (!session.CallEntryPoint("ex_nota_avulsa", false)) {
        codigo = Falha(session.Error());
      } else {
        QString erro;
        // no window to show a preview in: it prints from itself
        qputenv("KOVRA_PREVIEW_PRINTS", "1");
        if (ArquivoBrutoNotaAvulsa(session, Export)) {
          // "Nota.txt" in the current folder and the port PRN both in the folder, as for the trade bills
          QDir().mkpath(Pasta);
          QDir::setCurrent(QDir(Pasta).absolutePath());
        }
        const TResultadoImpressao r = ImprimeNotasAvulsas(session, Export, Notas, erro, Propriedade);
        if (QWidget *lista = ListaNotasAvulsas()) lista->close();
        if (r == TResultadoImpressao::Falhou) codigo = Falha(erro);
        else if (r == TResultadoImpressao::NadaImpresso) codigo = Falha("Nada foi impresso.", 4);
      }
    } else if (avulsa) {
      // as the stand-alone note screen would: the note under key 3, the form's own printer
      TF_Nota_Avulsa avulsa(nullptr);
      LimpaClausulaIn(3);
      InsereClausulaIn(3, Nota);
      modulo->Function<void(TF_Nota_Avulsa *, TRDprint *)>(Export)(&avulsa, avulsa.RDprint);
      if (!avulsa.RDprint->Impresso()) codigo = Falha("Nada foi impresso.", 4);
    } else if (duplicata) {
      // "Dup.txt" in the current folder, the folder standing for "C:\" and the port PRN all in the folder
      const QString pasta = QDir(Pasta).absolutePath();
      QDir().mkpath(pasta);
      QDir::setCurrent(pasta);
      qputenv("KOVRA_DRIVE_C", pasta.toLocal8Bit());
      F_Nota_Faturada = new TF_Nota_Faturada(nullptr);
      // as the browser's trade-bill action fills the key lists
      LimpaClausulaIn(1);
      LimpaClausulaIn(0);
      InsereClausulaIn(1, Nota);
      InsereClausulaIn(0, Nota);
      F_Nota_Faturada->VerificouCondEspeciais = false;
      TComponent *tela = F_Nota_Faturada;
      modulo->Function<void(TComponent **)>(Export)(&tela);
    } else {
      F_Nota_Faturada = new TF_Nota_Faturada(nullptr);
      // the browser as the clerk leaves it: its load list's notes, the cursor on this one
      F_Nota_Faturada->Ativa_Query(
          Numero("SELECT NVL(MAX(SEQUENCIAL_ROMANEIO),0) FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :nota", Nota));
      F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", Nota);
      // the sales parameters of the invoicing screen's company and the load list's two counts
      F_Nota_Faturada->Q_Parametros->Close();
      F_Nota_Faturada->Q_Parametros->ParamByName("empresa")->SetValue(
          Numero("SELECT CODIGO_EMPRESA FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :nota", Nota));
      F_Nota_Faturada->Q_Parametros->Open();
      for (TQuery *contagem : {F_Nota_Faturada->Q_VerificaZirevevi, F_Nota_Faturada->Q_VerificaDistribuicao}) {
        contagem->Close();
        contagem->ParamByName("romaneio")->SetValue(F_Nota_Faturada->romaneio);
        contagem->Open();
      }
      F_Nota_Faturada->controla_formulario = RetornaConfiguracao("controla_formulario").toDouble();
      // the number dialog confirmed with its proposal
      if (F_Nota_Faturada->controla_formulario > 0)
        F_Nota_Faturada->numero_nota_inicial =
            Numero("SELECT NVL(MAX(S.SEQUENCIA_NOTA),0) + 1 FROM KOVRA_MAT.NOTA_SAIDA_SEQUENCIA S, KOVRA_MAT.NOTA_SAIDA N\n"
                   "WHERE N.SEQUENCIAL_NOTA_SAIDA = :nota AND S.CODIGO_EMPRESA = N.CODIGO_EMPRESA",
                   Nota);
      LimpaClausulaIn(0);
      InsereClausulaIn(0, Nota);
      F_Nota_Faturada->clausula_in = QString::number(qint64(Nota));
      TComponent *tela = F_Nota_Faturada;
      modulo->Function<void(TComponent **)>(Export)(&tela);
      if (!F_Nota_Faturada->RDprint->Impresso() && !F_Nota_Faturada->RDprint1->Impresso() &&
          !F_Nota_Faturada->RDprint2->Impresso() && !F_Nota_Faturada->RDprint3->Impresso() &&
          !F_Nota_Faturada->RDprint4->Impresso())
        codigo = Falha("Nada foi impresso.", 4);
    }
  } catch (const EAbort &) {
    codigo = Falha("Impressão cancelada.", 4);
  } catch (const Exception &e) {
    codigo = Falha(QString("A nota %1 não foi impressa: %2").arg(qint64(Nota)).arg(e.Message()));
  } catch (const std::exception &e) {
    codigo = Falha(QString("A nota %1 não foi impressa: %2").arg(qint64(Nota)).arg(QString::fromUtf8(e.what())));
  }
  delete F_Nota_Faturada;
  F_Nota_Faturada = nullptr;
  return codigo;
}
