// Osmira's sanitary certificate on RDprint1: ten item lines from line 12, "FINALIZADO" beside
// the last row of a run of ten or more, a separator of asterisks and up to three pieces of 126
// of the memo, every sheet closed by the certificate form's own Osmira block. The selected
// orders' batches are stamped once; under METODO_C every item column moves ten to the left.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_QuadroGuiaTransito.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <Classes.h>
#include <DBTables.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace LayoutsVendix {

void impressao_certificado_sanitario_osmira(TComponent **F) {
  constexpr int LinIni = 12, Corpo = 10, Largura = 126;
  TContextoCertificado &f = ContextoCertificado(**F);
  TQuery *r = f.Q_Relatorio;
  TRDprint *p = f.RDprint1;
  const int c = MetodoC() ? -10 : 0;
  const TTabela item{
      {0, short(c + 20), orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, short(c + 98), orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, short(c + 117), orCampo, "QUANTIDADE", nullptr, ",0.00", 12, 0, "", comp17, true},
      {0, short(c + 137), orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
  r->First();
  TGuia g{f, LinIni, 0, 0, r->FieldByName("CONSIGNATARIO")->AsString(), r->FieldByName("DESTINO")->AsString()};
  if (!r->IsEmpty()) CarimbaPedidos(f);
  int ultima = LinIni, linhas = 0;
  const auto quebra = [&] {
    if (g.Lin == LinIni + Corpo) g.Quebra([&f] { f.ImprimeTotaisCertificadoSanitarioOsmira(); }, c + 140, LinIni, ultima);
  };
  while (!r->Eof()) {
    quebra();
    g.ImprimeItem(item);
    r->Next();
    ultima = g.Lin++;
    ++linhas;
    AnotaLinha(f, g);
  }
  if (linhas >= 10) p->ImpF(ultima, c + 140, "FINALIZADO   ", comp17);
  if (f.Memo1->Lines()->Count() > 0 || g.Lin < LinIni + Corpo) {
    quebra();
    if (g.Lin != LinIni) p->ImpF(g.Lin++, c + 15, ReplicaCaractere(u'*', 89), normal);
  }
  const QString memo = f.Memo1->Text();
  const int tamanho = int(Trim(memo).size());
  for (int peca = 0; peca < 3 && tamanho > peca * Largura; ++peca) {
    quebra();
    p->ImpF(g.Lin++, c + 15, f.RemoveQuebraLinha(Trim(memo.mid(peca * Largura, Largura))), comp17);
  }
  f.ImprimeTotaisCertificadoSanitarioOsmira();
}

}  // namespace LayoutsVendix
