// Dalvora's sanitary certificate on a loose sheet: eleven item lines from line 12, rows of 130,
// "CONTINUA..." on line 25 when the observation breaks it; the consignee's first 34 characters.
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_ContextoImpressao.h"

namespace {

const FolhaAcolchoada::TBlocoAvulso Totais{
    {24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120}, {26, 25}, {26, 87}, {27, 23}, {27, 89}, {28, 32}, {28, 88},
    {29, 25}, {29, 84}, {30, 32}, {30, 87}, {31, 64}, {0, 0}, {34, 87}, {34, 95}, {34, 132},
    true};

}  // namespace

void impressao_certificado_sanitario_dalvora(TComponent **F) {
  ContextoCertificadoNota(**F).VerificaProdutoComestivelNaoComestivel();
  FolhaAcolchoada::TMembro grade{12, 11, 7, 75, 95, 120, 130, 7, 125, 25};
  grade.corteConsignatario = 34;
  FolhaAcolchoada::ImprimeAvulso(F, grade, Totais, true);
}
