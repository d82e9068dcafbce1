// Murtello's sanitary certificate on a loose sheet: ten item lines from line 14, rows of 132,
// its closing block right under the grid, "CONTINUA..." on line 25 when the observation breaks
// it.
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_ContextoImpressao.h"

namespace {

const FolhaAcolchoada::TBlocoAvulso Totais{
    {24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111}, {26, 25}, {26, 93}, {27, 24}, {27, 94}, {28, 28}, {28, 93},
    {29, 25}, {29, 92}, {30, 29}, {30, 93}, {31, 61}, {0, 0}, {33, 95}, {33, 105}, {33, 134},
    true};

}  // namespace

void impressao_certificado_sanitario_avulso_murtello(TComponent **F) {
  ContextoCertificadoNota(**F).VerificaProdutoComestivelNaoComestivel();
  FolhaAcolchoada::ImprimeAvulso(F, {14, 10, 5, 78, 95, 111, 132, 5, 125, 25}, Totais, true);
}
