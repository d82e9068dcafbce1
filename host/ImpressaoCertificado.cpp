/*
 * Opens the two inspection certificate forms for the clerk, or fills and prints them without one.
 * Either way a form is created with a lookup that turns a layout name into a function of the
 * Vendix module, and it lives inside a FrameworkDaSessao made for the call. The headless functions
 * drive the form's own methods in the order a clerk would: load, select, fill in, print. They turn
 * the outcome into an exit code: 0 printed, 4 nothing printed, 3 failed, with the reason on
 * stderr.
 */
#include "ImpressaoCertificado.h"

#include "FrameworkDaSessao.h"
#include "ImpressaoPorNome.h"

#include <DBGrids.h>
#include <DBTables.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxEdits.h>

#include <QTextStream>

namespace {

// The name's registered argument kind is compared before the export is looked up, because the
// pointer is given the type F without a further check: a layout expecting another argument would
// be called with the wrong signature. Null means an unknown name, another kind, or no Vendix
// module loaded.
template <class F>
F *LayoutVendix(HostSession &session, const QString &Nome, TArgumentoImpressao Argumento) {
  TArgumentoImpressao tipo{};
  if (!ArgumentoImpressao(Nome, tipo) || tipo != Argumento) return nullptr;
  // Only the file name counts, so the folder the module was loaded from does not matter.
  for (const auto &m : session.Modules())
    if (m->Path().section('/', -1) == QLatin1String("libvendix.so")) return m->Function<F>(Nome);
  return nullptr;
}

// The lookup keeps a reference to the session, so the session must outlive the form. The caller
// takes charge of the form's release.
TF_CertificadoInspecao *CriaCertificado(HostSession &session) {
  auto *f = CreateForm<TF_CertificadoInspecao>(Application);
  f->ProcuraLayout = [&session](const QString &nome) { return LayoutCertificado(session, nome); };
  return f;
}

TF_CertificadoInspecaoAvulsa *CriaAvulso(HostSession &session) {
  auto *f = CreateForm<TF_CertificadoInspecaoAvulsa>(Application);
  f->ProcuraLayout = [&session](const QString &nome) { return LayoutCertificadoAvulso(session, nome); };
  return f;
}

int Falha(const QString &Mensagem, int Codigo = 3) {
  QTextStream(stderr) << Mensagem << "\n";
  return Codigo;
}

// A template because each form has its own result enumeration with the same three names. Falhou
// leaves the switch and reports Erro with code 3.
template <class R>
int Codigo(R Resultado, const QString &Erro) {
  switch (Resultado) {
    case R::Impresso: return 0;
    case R::NadaImpresso: return Falha("Nada foi impresso.", 4);
    case R::Falhou: break;
  }
  return Falha(Erro);
}

}  // namespace

TLayoutCertificado LayoutCertificado(HostSession &session, const QString &Nome) {
  return LayoutVendix<std::remove_pointer_t<TLayoutCertificado>>(session, Nome, TArgumentoImpressao::CertificadoInspecao);
}

TLayoutCertificadoAvulsa LayoutCertificadoAvulso(HostSession &session, const QString &Nome) {
  return LayoutVendix<std::remove_pointer_t<TLayoutCertificadoAvulsa>>(session, Nome,
                                                                     TArgumentoImpressao::CertificadoInspecaoAvulsa);
}

// The framework is declared before the form is shown and stays until the modal form returns.
void AbreCertificadoInspecao(HostSession &session) {
  FrameworkDaSessao framework(session);
  ExibeFormulario(CriaCertificado(session), true);
}

void AbreCertificadoInspecaoAvulsa(HostSession &session) {
  FrameworkDaSessao framework(session);
  ExibeFormulario(CriaAvulso(session), true);
}

// An empty Pedidos prints the whole load list; otherwise just the orders named, and one that is
// not on the list ends the run before printing. The form is declared after the framework, so it is
// destroyed first.
int ImprimeCertificadoHeadless(HostSession &session, double Romaneio, const QList<double> &Pedidos, int Tipo,
                               int NumeroDocumento, const QString &Pasta, const QString &Layout) {
  qputenv("KOVRA_PRINT_TO", Pasta.toLocal8Bit());
  FrameworkDaSessao framework(session);
  TScopedForm<TF_CertificadoInspecao> f(CriaCertificado(session));
  try {
    // The cast to qint64 keeps large numbers readable in the message: as a double, 1234567 would
    // come out as 1.23457e+06.
    if (!f->MostraRomaneio(Romaneio)) return Falha(QString("O romaneio %1 não existe.").arg(qint64(Romaneio)));
    if (Pedidos.isEmpty()) {
      f->SelecionaTodos();
    } else {
      for (double pedido : Pedidos) {
        // Locate does more than test: it moves the query to the order's row, and the next line
        // marks whichever row is current. Without the move the wrong order would be selected.
        if (!f->Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", pedido))
          return Falha(QString("O pedido %1 não é do romaneio %2.").arg(qint64(pedido)).arg(qint64(Romaneio)));
        f->DBGrid2->SelectedRows()->SetCurrentRowSelected(true);
      }
    }
    f->ZoruzoRadioGroup1->SetItemIndex(Tipo);
    f->edNumeroDocumento->SetValue(NumeroDocumento);
    f->Exportacao = Layout;
    QString erro;
    const auto resultado = f->Imprime(false, erro);
    return Codigo(resultado, erro);
  } catch (const Exception &e) {
    return Falha(QString("O romaneio %1 não foi impresso: %2").arg(qint64(Romaneio)).arg(e.Message()));
  }
}

int ImprimeCertificadoAvulsoHeadless(HostSession &session, const QString &Export, const QList<TProdutoAvulso> &Produtos,
                                     const QString &Observacao, const QString &Pasta) {
  qputenv("KOVRA_PRINT_TO", Pasta.toLocal8Bit());
  FrameworkDaSessao framework(session);
  TScopedForm<TF_CertificadoInspecaoAvulsa> f(CriaAvulso(session));
  try {
    // The form is never shown here, so its show handler is called by hand before products are
    // added.
    f->FormShow(f.get());
    for (const TProdutoAvulso &p : Produtos) {
      QString erro;
      // The first refused product ends the run, so a partial document is not printed.
      if (!f->AdicionaProduto(p.produto, p.peso, p.volume, p.natureza, erro)) return Falha(erro);
    }
    f->Memo1->SetText(Observacao);
    QString erro;
    const auto resultado = f->Imprime(Export, false, erro);
    return Codigo(resultado, erro);
  } catch (const Exception &e) {
    return Falha(QString("O documento avulso não foi impresso: %1").arg(e.Message()));
  }
}
