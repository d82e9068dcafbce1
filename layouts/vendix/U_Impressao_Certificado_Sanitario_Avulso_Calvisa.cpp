// Calvisa's loose sanitary certificate: twelve product lines from line 11, the observation to
// the twelfth, "CONTINUA..." beside the last product of a sheet that goes on.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_Impressao_Guia_Transito_Avulso_Calvisa.h"

namespace LayoutsVendix {

void impressao_certificado_sanitario_avulso_calvisa(TComponent **F) {
  using T = TContextoCertificadoAvulso;
  static const TFolhaAvulsa certificado{
      11, 12, 9, 76, 97, 10, 110, 9, 73, 9, 12,
      {
          {24, 22, &T::Edit8, ""},
          {24, 52, &T::Edit9, ""},
          {24, 76, nullptr, "@PESO"},
          {24, 97, nullptr, "@VOLUME"},
          {24, 116, nullptr, "@GRAUS"},
          {26, 86, &T::Edit13, ""},
          {27, 86, &T::Edit2, ""},
          {28, 36, &T::Edit14, ""},
          {28, 86, &T::Edit15, ""},
          {29, 29, &T::Edit3, ""},
          {29, 86, &T::Edit4, ""},
          {30, 30, &T::Edit5, ""},
          {30, 86, nullptr, "@LACRE"},
          {31, 61, &T::Edit7, ""},
          {34, 76, nullptr, "@DIA", normal},
          {34, 86, nullptr, "@MES", normal},
          {34, 126, nullptr, "@ANO", normal},
      },
      "yy",
      true,
  };
  ImprimeFolhaAvulsa(ContextoCertificadoAvulso(**F), certificado);
}

}  // namespace LayoutsVendix
