/*
 * Runs the returns form either modally or unseen, for a print that ends in an exit code. Both ways
 * build it through CriaTela, which plugs in the layout lookup over the session's modules, and both
 * keep a FrameworkDaSessao alive around the form.
 */
#include "ImpressaoDevolucao.h"

#include "FrameworkDaSessao.h"
#include "ImpressaoPorNome.h"

#include <DBCtrls.h>

#include <QTextStream>

namespace {

TF_Devolucao_Nota_Saida *CriaTela(HostSession &session) {
  auto *tela = CreateForm<TF_Devolucao_Nota_Saida>(Application);
  // The lambda holds the session by reference, so the session must outlive the form.
  tela->ProcuraLayout = [&session](const QString &nome) { return LayoutNotaDevolucao(session, nome); };
  return tela;
}

}  // namespace

TLayoutNotaDevolucao LayoutNotaDevolucao(HostSession &session, const QString &Nome) {
  TArgumentoImpressao tipo{};
  // Settled by the first module whose file name matches. The kind is compared before the cast, so
  // an export with another signature yields nullptr, not a wrongly typed pointer.
  for (const auto &m : session.Modules())
    if (m->Path().section('/', -1) == QLatin1String("libfaturix.so"))
      return ArgumentoImpressao(*m, Nome, tipo) && tipo == TArgumentoImpressao::NotaDevolucao
                 ? m->Function<std::remove_pointer_t<TLayoutNotaDevolucao>>(Nome)
                 : nullptr;
  return nullptr;
}

void AbreDevolucoesNotasSaida(HostSession &session) {
  FrameworkDaSessao framework(session);
  ExibeFormulario(CriaTela(session), true);
}

int ImprimeDevolucaoHeadless(HostSession &session, const QString &Export, const QList<double> &Devolucoes,
                             double Propriedade, const QString &Pasta) {
  qputenv("KOVRA_PRINT_TO", Pasta.toLocal8Bit());
  // a preview the layout forces prints from itself when its print button may
  qputenv("KOVRA_PREVIEW_PRINTS", "1");
  FrameworkDaSessao framework(session);
  // Declared after framework and so destroyed before it: the form is gone by the time the library
  // may be shut down.
  TScopedForm<TF_Devolucao_Nota_Saida> tela(CriaTela(session));
  QString erro;
  int codigo = 0;
  // value(0) yields 0 for an empty list, where first() would need an element.
  const double Devolucao = Devolucoes.value(0);
  try {
    if (!tela->MostraDevolucao(Devolucao)) {
      erro = QString("A devolução %1 não existe.").arg(qint64(Devolucao));
      codigo = 3;
    } else {
      tela->combo_propriedade->SetKeyValue(Propriedade);
      switch (tela->Imprime(Export, Devolucoes, false, erro)) {
        case TF_Devolucao_Nota_Saida::TResultado::Impresso: break;
        case TF_Devolucao_Nota_Saida::TResultado::NadaImpresso: erro = "Nada foi impresso."; codigo = 4; break;
        case TF_Devolucao_Nota_Saida::TResultado::Falhou: codigo = 3; break;
      }
    }
  } catch (const Exception &e) {
    erro = QString("A devolução %1 não foi impressa: %2").arg(qint64(Devolucao)).arg(e.Message());
    codigo = 3;
  }
  if (codigo != 0) QTextStream(stderr) << erro << "\n";
  return codigo;
}
