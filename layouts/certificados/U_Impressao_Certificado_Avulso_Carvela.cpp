// Carvela's certificate: ten product lines from line 14 on Lumaris's sheet, no totals; the
// brand in the blocks of the breaks before a product, the cross-out line or the first
// observation piece.
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

#include "U_ContextoImpressao.h"

#include <DBTables.h>
#include <RDprint.h>
#include <StdCtrls.h>

namespace {

void Fecha(TContextoCertificadoNota &F, const FolhaLumaris::TSituacao &S) {
  using FolhaLumaris::TAntes;
  TRDprint *p = F.RDprint1;
  TQuery *r = F.Q_Relatorio;
  const auto imp = [p](int Linha, int Coluna, const QString &Texto) { p->ImpF(Linha, Coluna, Texto, comp17); };
  const auto campo = [r](const char *Nome) { return r->FieldByName(Nome)->AsString(); };
  imp(24, 22, S.notas);
  imp(24, 52, F.edSerie->Text());
  imp(24, 110, "Temp.: " + F.edGrau1->Text() + " " + F.edGrau2->Text());
  imp(26, 90, campo("REMETENTE"));
  if (S.antes == TAntes::Produto || S.antes == TAntes::Risco || S.antes == TAntes::Peca1) imp(27, 35, campo("MARCA"));
  imp(27, 90, S.consignatario);
  imp(28, 90, campo("EMBARCADOR"));
  imp(29, 50, F.edPlaca->Text());
  imp(29, 90, campo("DESTINO"));
  imp(30, 35, FolhaLumaris::HoraLacre(F));
  imp(30, 90, F.edNumeroLacre->Text());
  p->ImpF(34, 55, campo("CIDADE") + ",", normal);
  FolhaLumaris::ImprimeData(F, 34, 88, 102, 129);
}

}  // namespace

void impressao_certificado_sanitario_carvela(TComponent **F) {
  FolhaLumaris::TMembro m{14, 10, 6, 70, 83, 102};
  m.colunaRisco = m.colunaPeca = 6;
  m.fecha = Fecha;
  FolhaLumaris::Imprime(F, m);
}
