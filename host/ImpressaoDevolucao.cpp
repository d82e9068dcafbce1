/*
 * Opens the customer return screen for the clerk, or prints one return through it without a
 * display. Both ways create the screen with a lookup that resolves layout names in the Faturix
 * module, and keep a FrameworkDaSessao alive around it. The headless way gathers message and code
 * first and reports them at one place.
 */
#include "ImpressaoDevolucao.h"

#include "FrameworkDaSessao.h"
#include "ImpressaoPorNome.h"

#include <QTextStream>

namespace {

// The lookup refers to the session, which therefore has to outlive the screen.
TF_Devolucao_Nota_Saida *CriaTela(HostSession &session) {
  auto *tela = CreateForm<TF_Devolucao_Nota_Saida>(Application);
  tela->ProcuraLayout = [&session](const QString &nome) { return LayoutNotaDevolucao(session, nome); };
  return tela;
}

}  // namespace

// The kind is checked first because the export is then used as a TLayoutNotaDevolucao without
// further proof of its signature. Null covers an unknown name, another kind and a missing module.
TLayoutNotaDevolucao LayoutNotaDevolucao(HostSession &session, const QString &Nome) {
  TArgumentoImpressao tipo{};
  if (!ArgumentoImpressao(Nome, tipo) || tipo != TArgumentoImpressao::NotaDevolucao) return nullptr;
  for (const auto &m : session.Modules())
    if (m->Path().section('/', -1) == QLatin1String("libfaturix.so"))
      return m->Function<std::remove_pointer_t<TLayoutNotaDevolucao>>(Nome);
  return nullptr;
}

void AbreDevolucoesNotasSaida(HostSession &session) {
  FrameworkDaSessao framework(session);
  ExibeFormulario(CriaTela(session), true);
}

// Returns 0 when printed, 4 when the layout printed nothing, and 3 when the return does not exist,
// printing failed or an exception was caught.
int ImprimeDevolucaoHeadless(HostSession &session, const QString &Export, double Devolucao, const QString &Pasta) {
  qputenv("KOVRA_PRINT_TO", Pasta.toLocal8Bit());
  FrameworkDaSessao framework(session);
  TScopedForm<TF_Devolucao_Nota_Saida> tela(CriaTela(session));
  QString erro;
  int codigo = 0;
  try {
    if (!tela->MostraDevolucao(Devolucao)) {
      erro = QString("A devolução %1 não existe.").arg(qint64(Devolucao));
      codigo = 3;
    } else {
      // Imprime takes a list; here it holds the single return just loaded.
      switch (tela->Imprime(Export, {Devolucao}, false, erro)) {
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
