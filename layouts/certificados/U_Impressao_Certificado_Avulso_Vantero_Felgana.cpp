// The Felgana plant's certificate: twelve product lines from line 17, edible or not.
#include "U_Impressao_Certificado_Avulso_Vantero.h"

namespace {

constexpr FolhaVantero::TVariante Felgana{
    17, 12, 85, 106, 130,
    {29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106}, {37, 40}, {37, 106},
    {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 62}, {47, 101}, {47, 117}, {47, 150}};

}  // namespace

void impressao_certificado_sanitario_vantero_felgana(TComponent **F) {
  FolhaVantero::Imprime(F, {Felgana, Felgana, FolhaVantero::TObservacao::Certificado});
}
