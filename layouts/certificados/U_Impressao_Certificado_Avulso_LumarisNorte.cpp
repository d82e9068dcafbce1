// The Lumaris north plant's certificate: Lumaris's sheet, its closing block without totals and
// with the distributor as sender.
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

void impressao_certificado_sanitario_lumarisnorte(TComponent **F) {
  FolhaLumaris::TMembro m{11, 12, 9, 76, 97, 110};
  m.fecha = FolhaLumaris::FechaLumarisNorte;
  FolhaLumaris::Imprime(F, m);
}
