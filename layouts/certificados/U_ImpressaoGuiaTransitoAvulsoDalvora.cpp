// Dalvora's transit guide on a loose sheet: twelve item lines from line 12, rows of 125 from
// column 13, its closing block right under the grid, the same page for edible products and
// others; the consignee's first 34 characters.
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_ContextoImpressao.h"

namespace {

const FolhaAcolchoada::TBlocoAvulso Totais{
    {24, 33}, {24, 64}, {24, 75}, {24, 95}, {24, 119}, {25, 36}, {25, 100}, {26, 34}, {26, 104}, {27, 44}, {27, 102},
    {28, 36}, {28, 97}, {29, 45}, {29, 101}, {30, 87}, {33, 38}, {33, 84}, {33, 95}, {33, 132}};

}  // namespace

void impressao_guia_transito_dalvora(TComponent **F) {
  FolhaAcolchoada::TMembro grade{12, 12, 13, 75, 95, 119, 125, 13, 125, 0};
  grade.corteConsignatario = 34;
  FolhaAcolchoada::ImprimeAvulso(F, grade, Totais, false);
}
