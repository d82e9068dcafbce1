/*
 * Creates the two certificate forms on the session's framework and either shows them modally or
 * fills them from arguments and prints without a window. Both ways share the same form factories,
 * which give each form a callback for finding its layout by name in the Vendix module. The
 * windowless prints fill the form first, then call its own print method and turn the result into
 * an exit code. A bad argument ends the run before anything is printed.
 */
#include "ImpressaoCertificado.h"

#include "FrameworkDaSessao.h"
#include "ImpressaoPorNome.h"

#include <ComCtrls.h>
#include <DBGrids.h>
#include <DBTables.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <StdCtrls.h>
#include <cxEdits.h>

#include <QTextStream>

namespace {

// Compares only the file name of each module's path, then asks for the kind of argument the export
// takes before casting it to F. The result is nullptr when the module is not loaded, the export is
// not recognised or it takes another form; calling a layout with the wrong form type would be
// undefined behaviour.
template <class F>
F *LayoutVendix(HostSession &session, const QString &Nome, TArgumentoImpressao Argumento) {
  TArgumentoImpressao tipo{};
  for (const auto &m : session.Modules())
    if (m->Path().section('/', -1) == QLatin1String("libvendix.so"))
      return ArgumentoImpressao(*m, Nome, tipo) && tipo == Argumento ? m->Function<F>(Nome) : nullptr;
  return nullptr;
}

// The callback keeps a reference to the session, so the session must outlive the form.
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

// A template because the result type belongs to the form that printed; it needs the three
// enumerators used here. Falhou leaves the switch and ends as code 3 with the form's own message.
template <class R>
int Codigo(R Resultado, const QString &Erro) {
  switch (Resultado) {
    case R::Impresso: return 0;
    case R::NadaImpresso: return Falha("Nada foi impresso.", 4);
    case R::Falhou: break;
  }
  return Falha(Erro);
}

// One "name=value" into the form's field of that name; false for no such field or a value
// it cannot take.
bool PreencheCampo(TF_CertificadoInspecao &F, const QString &Campo) {
  // Splits at the first '=' only, so "edObsGeral=a=b" puts "a=b" into edObsGeral.
  const QString nome = Campo.section('=', 0, 0), valor = Campo.section('=', 1);
  if (!Campo.contains('=')) return false;
  using T = TF_CertificadoInspecao;
  // Maps field names to member pointers, so a further text edit needs just a row here. Names are
  // compared with case: "EdtSIF" matches, "edtSIF" does not.
  static const struct {
    const char *nome;
    TEdit *T::*edit;
  } edits[] = {
      {"edSerie", &T::edSerie}, {"edGrau1", &T::edGrau1}, {"edGrau2", &T::edGrau2},
      {"edit_notas", &T::edit_notas}, {"edit_consignatario", &T::edit_consignatario},
      {"edit_destino", &T::edit_destino}, {"edit_embarcador", &T::edit_embarcador},
      {"edit_remetente", &T::edit_remetente}, {"edtPontoEmbarque", &T::edtPontoEmbarque}, {"edtMarca", &T::edtMarca},
      {"edtEstabelecimentoOrigem", &T::edtEstabelecimentoOrigem}, {"edtRemetente", &T::edtRemetente},
      {"edtEmbarcador", &T::edtEmbarcador}, {"EdtSIF", &T::EdtSIF}, {"edObsGeral", &T::edObsGeral},
  };
  for (const auto &e : edits)
    if (nome == QLatin1String(e.nome)) {
      (F.*e.edit)->SetText(valor);
      return true;
    }
  // From here a value can be refused. Some fields are set before the result is known, such as a
  // checkbox given "2", which is unchecked while ok turns false; the caller then gives up before
  // printing.
  bool ok = true;
  if (nome == "Memo1") F.Memo1->SetText(valor);
  else if (nome == "edVias") F.edVias->SetValue(valor.toDouble(&ok));
  else if (nome == "CheckBox1" || nome == "CheckBox2") {
    ok = valor == "0" || valor == "1";
    (nome == "CheckBox1" ? F.CheckBox1 : F.CheckBox2)->SetChecked(valor == "1");
  } else if (nome == "ZoruzoDateTimeEdit3") {
    // A text that does not parse, such as "25:00", gives an invalid time and so a refusal.
    const QTime hora = QTime::fromString(valor, "hh:mm");
    ok = hora.isValid();
    F.ZoruzoDateTimeEdit3->SetTime(hora);
  } else if (nome == "edit_data_emissao") {
    const QDate data = QDate::fromString(valor, "dd/MM/yyyy");
    ok = data.isValid();
    F.edit_data_emissao->SetDate(data);
  } else ok = false;
  return ok;
}

// A loose sheet's text edit or Memo1 of that name takes the text.
bool PreencheCampoAvulso(TF_CertificadoInspecaoAvulsa &F, const QString &Campo) {
  if (!Campo.contains('=')) return false;
  const QString nome = Campo.section('=', 0, 0), valor = Campo.section('=', 1);
  using T = TF_CertificadoInspecaoAvulsa;
  // Here the fields take plain text, so only an unknown name or a missing '=' can fail.
  static const struct {
    const char *nome;
    TEdit *T::*edit;
  } edits[] = {
      {"Edit1", &T::Edit1},   {"Edit2", &T::Edit2},   {"Edit3", &T::Edit3},   {"Edit4", &T::Edit4},
      {"Edit5", &T::Edit5},   {"Edit6", &T::Edit6},   {"Edit7", &T::Edit7},   {"Edit8", &T::Edit8},
      {"Edit9", &T::Edit9},   {"Edit10", &T::Edit10}, {"Edit11", &T::Edit11}, {"Edit12", &T::Edit12},
      {"Edit13", &T::Edit13}, {"Edit14", &T::Edit14}, {"Edit15", &T::Edit15},
  };
  for (const auto &e : edits)
    if (nome == QLatin1String(e.nome)) {
      (F.*e.edit)->SetText(valor);
      return true;
    }
  if (nome != "Memo1") return false;
  F.Memo1->SetText(valor);
  return true;
}

}  // namespace

// The alias is a pointer type, while the lookup wants the bare function type, hence
// remove_pointer_t.
TLayoutCertificado LayoutCertificado(HostSession &session, const QString &Nome) {
  return LayoutVendix<std::remove_pointer_t<TLayoutCertificado>>(session, Nome, TArgumentoImpressao::CertificadoInspecao);
}

TLayoutCertificadoAvulsa LayoutCertificadoAvulso(HostSession &session, const QString &Nome) {
  return LayoutVendix<std::remove_pointer_t<TLayoutCertificadoAvulsa>>(session, Nome,
                                                                     TArgumentoImpressao::CertificadoInspecaoAvulsa);
}

void AbreCertificadoInspecao(HostSession &session) {
  // Must be in place before the form is created and stay until it has closed.
  FrameworkDaSessao framework(session);
  ExibeFormulario(CriaCertificado(session), true);
}

void AbreCertificadoInspecaoAvulsa(HostSession &session) {
  FrameworkDaSessao framework(session);
  ExibeFormulario(CriaAvulso(session), true);
}

int ImprimeCertificadoHeadless(HostSession &session, double Romaneio, const QList<double> &Pedidos, int Tipo,
                               int NumeroDocumento, const QString &Pasta, const QString &Layout,
                               const QStringList &Campos) {
  qputenv("KOVRA_PRINT_TO", Pasta.toLocal8Bit());
  FrameworkDaSessao framework(session);
  // Declared after the framework so that it is released before it, on the early returns too.
  TScopedForm<TF_CertificadoInspecao> f(CriaCertificado(session));
  try {
    if (!f->MostraRomaneio(Romaneio)) return Falha(QString("O romaneio %1 não existe.").arg(qint64(Romaneio)));
    // The load list has to be shown first: both ways of selecting work on the orders it brought
    // into the form.
    if (Pedidos.isEmpty()) {
      f->SelecionaTodos();
    } else {
      for (double pedido : Pedidos) {
        // Locate moves the query to the order, and the next step marks the row the query stands
        // on. An order that is not in the list ends the run, even if others were already marked.
        if (!f->Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", pedido))
          return Falha(QString("O pedido %1 não é do romaneio %2.").arg(qint64(pedido)).arg(qint64(Romaneio)));
        f->DBGrid2->SelectedRows()->SetCurrentRowSelected(true);
      }
    }
    f->ZoruzoRadioGroup1->SetItemIndex(Tipo);
    f->edNumeroDocumento->SetValue(NumeroDocumento);
    for (const QString &campo : Campos)
      if (!PreencheCampo(*f, campo)) return Falha(QString("O campo \"%1\" não existe ou não aceita esse valor.").arg(campo));
    f->Exportacao = Layout;
    QString erro;
    const auto resultado = f->Imprime(false, erro);
    return Codigo(resultado, erro);
  } catch (const Exception &e) {
    return Falha(QString("O romaneio %1 não foi impresso: %2").arg(qint64(Romaneio)).arg(e.Message()));
  }
}

int ImprimeCertificadoAvulsoHeadless(HostSession &session, const QString &Export, const QList<TProdutoAvulso> &Produtos,
                                     const QString &Observacao, const QString &Pasta, const QStringList &Campos) {
  qputenv("KOVRA_PRINT_TO", Pasta.toLocal8Bit());
  FrameworkDaSessao framework(session);
  TScopedForm<TF_CertificadoInspecaoAvulsa> f(CriaAvulso(session));
  try {
    // The form is never shown here, so its show handler is called by hand before the products are
    // added.
    f->FormShow(f.get());
    for (const TProdutoAvulso &p : Produtos) {
      QString erro;
      // The first refused product ends the run with the form's message; the sheet is not printed
      // with the remaining ones.
      if (!f->AdicionaProduto(p.produto, p.peso, p.volume, p.natureza, erro)) return Falha(erro);
    }
    f->Memo1->SetText(Observacao);
    // Applied after the observation, so a "Memo1=..." among the fields replaces it.
    for (const QString &campo : Campos)
      if (!PreencheCampoAvulso(*f, campo))
        return Falha(QString("O campo \"%1\" não existe ou não aceita esse valor.").arg(campo));
    QString erro;
    const auto resultado = f->Imprime(Export, false, erro);
    return Codigo(resultado, erro);
  } catch (const Exception &e) {
    return Falha(QString("O documento avulso não foi impresso: %1").arg(e.Message()));
  }
}
