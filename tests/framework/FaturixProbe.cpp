// A test build of the invoicing module: its own exports plus one entry point whose
// screen fails as soon as it is activated, to follow the failure from the host.
#include "Biblioteca.h"
#include "ModuleExport.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "U_KOVRA.h"

#include <DBTables.h>
#include <InvokeRegistry.h>

#include <QTextStream>

namespace {

class TF_TesteErro : public TForm {
public:
  explicit TF_TesteErro(TComponent *AOwner) : TForm(AOwner) {
    SetName("F_TesteErro");
    SetCaption("Teste de erro");
    SetPosition(poScreenCenter);
    SetBounds(0, 0, 320, 120);
    OnActivate = [this](TComponent *) {
      if (falhou) return;  // the form is activated again once the error form closes
      falhou = true;
      TQuery query(nullptr);
      query.SetDatabaseName("Data_Base");
      query.SQL()->Add("insert into kovra.preferencia_usuario (id_preferencia_usuario, username, form) "
                       "select id_preferencia_usuario, username, form from kovra.preferencia_usuario");
      query.ExecSQL();
    };
  }
  bool falhou = false;
};

TF_TesteErro *F_TesteErro = nullptr;

}  // namespace

KOVRA_EXPORT void ex_teste_erro(void *, unsigned char modal) {
  QTextStream out(stdout);
  out << "idioma=" << DataModule_Library->siLangDispatcher_Main->ActiveLanguage()
      << " DEFAULT COMPANY=" << DataModule_Library->Database1->Params()->Values("DEFAULT COMPANY")
      << " empresa=" << RetornaEmpresa() << Qt::endl;
  Application->CreateForm(F_TesteErro);
  ExibeFormulario(F_TesteErro, modal != 0);
  out << "F_Erro: " << F_Erro->Memo1->Text() << Qt::endl;
}

// The SOAP interfaces the module's units registered when it was loaded.
KOVRA_EXPORT void ex_probe_interfaces(QString *Nomes) { *Nomes = InvRegistry().InterfaceNames().join(','); }
