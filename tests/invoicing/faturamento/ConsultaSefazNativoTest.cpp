// The registry query of a company on the fiscal component's channel ("N"): the
// component asks the tax authority's stand-in with the company's certificate.
#include "NativoAutoridade.h"
#include "U_SEFAZ.h"

#include <Forms.h>

namespace {

class ConsultaSefazNativo : public NativoAutoridade {};

TEST_F(ConsultaSefazNativo, TheComponentAsksTheTaxAuthority) {
  authority.AddRegistry("61585865000151", "110042490114", "SUPERMERCADO BOA COMPRA LTDA", "SP");
  TF_SEFAZ sefaz(Application);
  EXPECT_EQ(sefaz.ConsultaCNPJ(1, "61.585.865/0001-51", "SP"), 0) << sefaz.XMLCadastro.MotivoRetorno.toStdString();
  EXPECT_EQ(sefaz.XMLCadastro.Nome, "SUPERMERCADO BOA COMPRA LTDA");
  EXPECT_EQ(sefaz.XMLCadastro.IE, "110042490114");
  // unknown to the registry: no usable answer
  EXPECT_EQ(sefaz.ConsultaCNPJ(1, "02.916.265/0001-60", "GO"), -1);
  EXPECT_EQ(sefaz.XMLCadastro.SituacaoRetorno, "259");
}

}  // namespace
