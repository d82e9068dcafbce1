// The Corimba plant's certificate: sixteen product lines from line 20, edible or not; "XXXXXX"
// where the seal time is zero, and the year in two digits.
#include "U_Impressao_Certificado_Avulso_Vantero.h"

namespace {

constexpr FolhaVantero::TVariante Corimba{
    20, 16, 77, 100, 130,
    {38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 130}, {40, 37}, {40, 115}, {42, 37}, {42, 115}, {44, 40}, {44, 115},
    {46, 34}, {46, 115}, {48, 49}, {48, 115}, {50, 90}, {53, 62}, {53, 101}, {53, 117}, {53, 150}};

}  // namespace

void impressao_certificado_sanitario_vantero_corimba(TComponent **F) {
  FolhaVantero::Imprime(F, {Corimba, Corimba, FolhaVantero::TObservacao::Certificado, false, "XXXXXX", "YY"});
}
