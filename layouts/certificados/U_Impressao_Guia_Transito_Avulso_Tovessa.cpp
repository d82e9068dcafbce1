// Tovessa's transit guide on the Vantero sheet, its own page of 48 lines at eight lines per
// inch (the date on line 49): fourteen item lines from line 17, every column seven to the left
// of the form's base, rows of 131, "CORBESTA" in the firm's place, series as typed.
#include "U_Impressao_Certificado_Avulso_Vantero.h"

#include <RDprint.h>

namespace {

FolhaVantero::TMembro Tovessa() {
  constexpr short d = -7;
  FolhaVantero::TVariante pagina{
      17, 14, 75 + d, 93 + d, 115 + d,
      {33, 25 + d}, {33, 48 + d}, {33, 75 + d}, {33, 93 + d}, {33, 122 + d}, {36, 29 + d}, {36, 90 + d}, {38, 29 + d},
      {38, 90 + d}, {40, 39 + d}, {40, 90 + d}, {42, 32 + d}, {42, 90 + d}, {44, 49 + d}, {44, 90 + d}, {46, 88 + d},
      {49, 40 + d}, {49, 80 + d}, {49, 90 + d}, {49, 130 + d}};
  pagina.colunaDescricao = pagina.colunaRisco = pagina.colunaObservacao = 8 + d;
  FolhaVantero::TMembro m{pagina, pagina, FolhaVantero::TObservacao::Guia};
  m.peca = 131;
  m.firma = "CORBESTA";
  m.linhasPagina = 48;
  m.lppPagina = Oito;
  return m;
}

}  // namespace

void impressao_guia_transito_tovessa(TComponent **F) {
  static const FolhaVantero::TMembro tovessa = Tovessa();
  FolhaVantero::Imprime(F, tovessa);
}
