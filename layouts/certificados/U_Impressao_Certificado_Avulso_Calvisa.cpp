// Calvisa's certificate: Lumaris's sheet and closing block, always previewed, a certificate
// for every note number, "CONTINUA..." below the region, and the observation as a block
// padded with "X" at the region's foot.
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

void impressao_certificado_sanitario_calvisa(TComponent **F) {
  FolhaLumaris::TMembro m{11, 12, 9, 76, 97, 110};
  m.linhaContinua = -1;
  m.observacao = FolhaLumaris::TObservacao::Bloco;
  m.remetenteSorvanha = m.quebraPorNota = m.visualiza = true;
  m.fecha = FolhaLumaris::FechaLumaris;
  FolhaLumaris::Imprime(F, m);
}
