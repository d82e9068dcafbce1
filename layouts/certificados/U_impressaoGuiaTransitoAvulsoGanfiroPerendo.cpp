// The transit guide of Ganfiro's Perendo plant on the Lumaris sheet: twelve item lines from
// line 11, one asterisk line and up to three pieces of 126 after the items, and its own
// closing block from line 24 ("DIVERSOS" as the dialog decides; the company's own city and
// name when it prints its data).
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace {

void ImprimeTotais(TContextoCertificadoNota &F, const FolhaLumaris::TSituacao &) {
  TRDprint *p = F.RDprint1;
  const auto campo = [&F](const char *Nome) { return F.Q_Relatorio->FieldByName(Nome)->AsString(); };
  const auto imp = [p](int Linha, int Coluna, const QString &Texto) { p->ImpF(Linha, Coluna, Texto, comp17); };
  const bool dados = F.Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1;
  imp(24, 20, campo("NOTAS"));
  imp(24, 50, F.edSerie->Text());
  imp(24, 68, AlinhaDireita(FormatFloat(",0.000", F.Total_Peso), 15));
  imp(24, 91, AlinhaDireita(FormatFloat(",0.00", F.Total_Quantidade), 10));
  imp(24, 107, F.edGrau1->Text() + " " + F.edGrau2->Text());
  imp(26, 21, campo("PONTO_EMBARQUE"));
  imp(26, 84, campo("REMETENTE"));
  imp(27, 20, "GANFIRO");
  imp(27, 85, F.ImprimeDiversos ? QString("DIVERSOS") : F.Consignatario_Ini);
  imp(28, 22, campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + F.EdtSif->Text());
  if (dados) {
    TQuery *empresa = F.Q_EmpresaNota;
    imp(28, 32, empresa->FieldByName("CIDADE")->AsString());
    imp(28, 22, empresa->FieldByName("NOME_EMPRESA")->AsString().left(35));
  }
  imp(28, 84, campo("EMBARCADOR").left(35));
  imp(29, 21, dados ? "Rodoviário - " + F.edPlaca->Text() : F.edMeioTransporte->Text());
  imp(29, 82, F.ImprimeDiversos ? QString("DIVERSOS") : campo("DESTINO"));
  imp(30, 31, FolhaLumaris::HoraLacre(F));
  imp(30, 82, F.edNumeroLacre->Text());
  imp(31, 55, FormatFloat("00", F.edVias->Value()));
  p->ImpF(34, 20, AlinhaDireita(campo("CIDADE"), 24) + ",", normal);
  FolhaLumaris::ImprimeData(F, 34, 70, 90, 115);
}

}  // namespace

void impressao_guia_transito_ganfiro_perendo(TComponent **F) {
  FolhaLumaris::TMembro m = FolhaLumaris::TresLinhas({11, 12, 2, 68, 92, 108}, 70, 3, 126, 10);
  m.colunaContinua = 120;
  m.fecha = ImprimeTotais;
  FolhaLumaris::Imprime(F, m);
}
