// Pradela's certificate: its own page (44 x 94, 10 cpi) on Lumaris's sheet, ten product lines
// from line 12, the description cut to 50 characters, pieces of 86 and a closing block in the
// page's font with "DIVERSOS" as the dialog decides it.
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

#include "U_ContextoImpressao.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>

namespace {

void Fecha(TContextoCertificadoNota &F, const FolhaLumaris::TSituacao &S) {
  TRDprint *p = F.RDprint1;
  TQuery *r = F.Q_Relatorio;
  const auto campo = [r](const char *Nome) { return r->FieldByName(Nome)->AsString(); };
  p->Imp(24, 12, S.notas);
  p->Imp(24, 45, F.edSerie->Text());
  p->Imp(24, 75, F.edGrau1->Text() + " " + F.edGrau2->Text());
  p->Imp(26, 18, campo("REMETENTE"));
  p->Imp(26, 56, F.ImprimeDiversos ? QString("DIVERSOS") : campo("CONSIGNATARIO"));
  p->Imp(27, 17, "PRADELA - SIF " + campo("SIF"));
  p->Imp(28, 23, "PRADELA");
  p->Imp(28, 56, campo("REMETENTE"));
  p->Imp(29, 18, F.edPlaca->Text());
  p->Imp(29, 53, F.ImprimeDiversos ? QString("DIVERSOS") : campo("DESTINO"));
  const QTime hora = F.ZoruzoDateTimeEdit3->Time();
  if (hora.isValid() && (hora.hour() || hora.minute())) p->Imp(30, 24, FolhaLumaris::HoraLacre(F));
  p->Imp(31, 13, F.edNumeroLacre->Text());
  p->Imp(32, 55, F.edVias->Text());
  p->ImpF(34, 47, campo("PONTO_EMBARQUE").left(21), comp17);
  FolhaLumaris::ImprimeData(F, 34, 66, 71, 89, true);
}

}  // namespace

void impressao_certificado_sanitario_pradela(TComponent **F) {
  TRDprint *p = ContextoCertificadoNota(**F).RDprint1;
  TPaginaGuardada guardada(p);
  p->SetTamanhoQteLinhas(44);
  p->SetTamanhoQteColunas(94);
  p->SetFonteTamanhoPadrao(S10cpp);
  FolhaLumaris::TMembro m{12, 10, 4, 55, 66, 78};
  m.larguraPeso = 10;
  m.larguraQuantidade = 7;
  m.corteDescricao = 50;
  m.numerosNaFonteDaPagina = m.continuaNaFonteDaPagina = m.riscoNaFonteDaPagina = m.pecaNaFonteDaPagina = true;
  m.colunaContinua = 4;
  m.linhaContinua = 1;
  m.asteriscos = 90;
  m.colunaRisco = 3;
  m.peca = 86;
  m.colunaPeca = 4;
  m.inicioTerceiraPeca = 173;
  m.fecha = Fecha;
  FolhaLumaris::Imprime(F, m);
}
