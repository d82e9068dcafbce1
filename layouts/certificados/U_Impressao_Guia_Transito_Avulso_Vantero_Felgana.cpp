// The Felgana plant's transit guide: twelve item lines from line 17, edible or not; series
// "1" prints "3".
#include "U_Impressao_Certificado_Avulso_Vantero.h"

namespace {

constexpr FolhaVantero::TVariante Felgana{
    17, 12, 85, 106, 130,
    {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107}, {37, 40}, {37, 107},
    {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 62}, {47, 101}, {47, 117}, {47, 150}};

}  // namespace

void impressao_guia_transito_vantero_felgana(TComponent **F) {
  FolhaVantero::Imprime(F, {Felgana, Felgana, FolhaVantero::TObservacao::Guia, true});
}
