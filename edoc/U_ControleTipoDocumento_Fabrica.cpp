// The factory of the e-document managers. It alone sees both back ends, so it sits above
// nativo/ and gerenciador/, which see only comum/.
#include "Forms.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc.h"
#include "U_eDoc_Nativo.h"

IImplementsEdoc *CriaGerenciadorEdoc(unsigned char, double CodigoEmpresa) {
  CarregaParametrosEdocEmpresa(CodigoEmpresa);
  if (ParametrosEdocEmpresa().MENSAGEIRO == "M") {
    Application->CreateForm(F_eDoc);
    return F_eDoc;
  }
  Application->CreateForm(F_eDoc_Nativo);
  ConfiguraComponenteNFe(*F_eDoc_Nativo->spdNFe);
  ConfiguraComponenteCTe(*F_eDoc_Nativo->spdCTe);
  ConfiguraComponenteMDFe(*F_eDoc_Nativo->spdMDFe);
  return F_eDoc_Nativo;
}
