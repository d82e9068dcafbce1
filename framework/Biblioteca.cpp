#include "Biblioteca.h"

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <QtGlobal>

namespace {

bool iniciada = false;
TQuartaPesquisa quarta;

// More than three hours (0.125 day) apart, counted in whole milliseconds so that a
// difference of exactly three hours is not taken for more.
bool RelogiosDistantes(TDateTime servidor, TDateTime local) {
  const qint64 diferenca = qRound64((servidor - local) * 86400000.0);
  return qAbs(diferenca) > qint64(3) * 3600 * 1000;
}

}  // namespace

bool BibliotecaIniciada() { return iniciada; }

TQuartaPesquisa PesquisaGlobal5Report() { return QuartaPesquisa(F_PesquisaGlobal5Report, false); }

void IniciaBiblioteca(const TQuartaPesquisa &Quarta) {
  if (iniciada) return;
  quarta = Quarta;
  try {
    Application->CreateForm(F_PesquisaGlobal);
    Application->CreateForm(F_PesquisaGlobal2);
    Application->CreateForm(F_PesquisaGlobal5);
    quarta.Cria();
    Application->CreateForm(F_Erro);
    Application->CreateForm(DataModule_Library);
  } catch (...) {
    // Half a start would leave later calls on missing objects: undo it, so that the
    // failure reaches the host and the next DBSync starts again.
    Libera(F_PesquisaGlobal);
    Libera(F_PesquisaGlobal2);
    Libera(F_PesquisaGlobal5);
    quarta.Libera();
    Libera(F_Erro);
    Libera(DataModule_Library);
    throw;
  }
  FormatSettings.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  iniciada = true;
}

void SincronizaBanco(void *Handle) {
  // The look is the whole host's: set once per load, never reset under the host's feet.
  static bool aparenciaIniciada = false;
  if (!aparenciaIniciada) {
    Application->Initialize();
    aparenciaIniciada = true;
  }
  Application->OnException = [](TComponent *Sender, const Exception &E) {
    if (F_Erro) F_Erro->Translate(Sender, E);
    else Application->ShowException(E);
  };
  TDatabase *banco = DataModule_Library->Database1;
  DataModule_Library->LiberaConexaoAuditoria();
  banco->CloseDataSets();
  banco->Close();
  PGconn *conexao = static_cast<PGconn *>(Handle);
  banco->SetHandle(conexao);
  const QString parametros = RetornaParametrosSessaoBDE();
  banco->SetHandle(nullptr);
  banco->Params()->SetText(parametros);
  banco->SetHandle(conexao);
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(StrToIntDef(banco->Params()->Values("LANGUAGE"), 1));
}

void FinalizaBiblioteca() {
  if (!iniciada) return;
  iniciada = false;
  Application->OnException = nullptr;
  Libera(F_PesquisaGlobal);
  Libera(F_PesquisaGlobal2);
  Libera(F_PesquisaGlobal5);
  // Faturix's stays: the application, its owner, frees it at unload.
  if (quarta.LiberaNoFim) quarta.Libera();
  Libera(F_Erro);
  Libera(DataModule_Library);
}

void ExibeFormulario(TForm *Formulario, bool Modal) {
  TDateTime servidor = 0, local = 0;
  try {
    servidor = RetornaDataHoraServidor();
    local = Now();
  } catch (...) {
    Formulario->Free();
    throw;
  }
  if (!Modal) {
    Formulario->Show();
    return;
  }
  struct LiberaAoFim {
    TForm *formulario;
    ~LiberaAoFim() { formulario->Free(); }
  } liberaAoFim{Formulario};
  if (RelogiosDistantes(servidor, local)) {
    MessageDlg(QString::fromUtf8("Data/hora do servidor é muito diferente do computador local."), mtWarning, {mbOK});
    return;
  }
  Formulario->ShowModal();
}
