// Lumaris's transit guide on the Lumaris sheet: the report re-sorted by product, fifteen item
// lines from line 12, the observation as a block (126 asterisks, "Obs:" and the memo, padded
// with "X") at the foot of every sheet it fills and after the last items, "CARIMBO OFICIAL"
// in its closing block; "SORVANHA" sends as company 3.
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace {

// The same rows by product code; the wrapped text stays on the dialog's query.
void OrdenaRelatorioPorProduto(TQuery *Q) {
  Q->Close();
  Q->SQL()->SetText("SELECT * FROM ( " + Q->SQL()->Text() + " ) ORDER BY PRODUTO");
  Q->Open();
}

void Fecha(TContextoCertificadoNota &F, const FolhaLumaris::TSituacao &S) {
  TRDprint *p = F.RDprint1;
  TQuery *r = F.Q_Relatorio;
  const auto campo = [r](const char *Nome) { return r->FieldByName(Nome)->AsString(); };
  const auto imp = [p](int Linha, int Coluna, const QString &Texto) { p->ImpF(Linha, Coluna, Texto, comp17); };
  imp(27, 18, S.notas);
  imp(27, 58, F.edSerie->Text());
  imp(27, 76, AlinhaDireita(FormatFloat(",0.000", S.peso), 15));
  imp(27, 96, AlinhaDireita(FormatFloat(",0.00", S.quantidade), 9));
  imp(27, 122, F.edGrau1->Text() + " " + F.edGrau2->Text());
  imp(29, 28, campo("PONTO_EMBARQUE"));
  imp(29, 84, S.remetente);
  imp(31, 28, "CARIMBO OFICIAL");
  imp(31, 84, S.consignatario);
  const QString origem = campo("ESTABELECIMENTO_ORIGEM");
  imp(32, 35, !origem.isEmpty() ? origem : "S.I.F " + campo("SIF"));
  imp(32, 86, S.embarcador);
  imp(34, 33, F.edMeioTransporte->Text());
  imp(34, 84, campo("DESTINO"));
  imp(35, 35, FolhaLumaris::HoraLacre(F));
  imp(35, 84, F.edNumeroLacre->Text() + " / S.I.F " + campo("SIF"));
  imp(37, 74, FormatFloat("00", F.edVias->Value()));
  imp(39, 72, campo("CIDADE"));
  FolhaLumaris::ImprimeData(F, 39, 98, 110, 128, false, "YYYY");
}

}  // namespace

void impressao_guia_transito_lumaris(TComponent **F) {
  OrdenaRelatorioPorProduto(ContextoCertificadoNota(**F).Q_Relatorio);
  FolhaLumaris::TMembro m{12, 15, 5, 76, 96, 115};
  m.larguraQuantidade = 9;
  m.colunaContinua = 0;
  m.colunaPeca = 5;
  m.observacao = FolhaLumaris::TObservacao::Bloco;
  m.blocoInteiro = true;
  m.remetenteSorvanha = true;
  m.fecha = Fecha;
  FolhaLumaris::Imprime(F, m);
}
