// The transit guides of Astura and Osmira on RDprint1, closed by the certificate form's own
// blocks: the rows, a separator of asterisks and the memo's lines under "OBS : ", the
// selected orders' batches stamped once. Astura's body has nine lines and its block starts
// at line 27; Osmira's has nine from line 13, its block chosen by the company's parameters.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_LinhasMemo.h"
#include "U_QuadroGuiaTransito.h"
#include "U_TabelaCertificado.h"

#include <DBTables.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

#include <optional>

namespace LayoutsVendix {
namespace {

struct TGuiaDoFormulario {
  TLinhasMemo memo;
  TTabela item;
};

// Rows from the first body line, a sheet ended by Fecha before a row or a memo line that
// would pass the body; Memo1 holds the order's observation while Astura's guide prints.
void ImprimeGuiaDoFormulario(TContextoCertificado &F, const TGuiaDoFormulario &G, bool ObservacaoDoPedido,
                             const std::function<void()> &Fecha) {
  TQuery *r = F.Q_Relatorio;
  TRDprint *p = F.RDprint1;
  r->First();
  TGuia g{F, G.memo.linhaInicial, 0, 0, {}, r->FieldByName("DESTINO")->AsString()};
  g.Consignatario =
      Trim(F.edit_consignatario->Text()).isEmpty() ? r->FieldByName("CONSIGNATARIO")->AsString() : Trim(F.edit_consignatario->Text());
  std::optional<TMemoDevolvido> devolvido;
  if (ObservacaoDoPedido) devolvido.emplace(F.Memo1, true);
  const QString observacao = r->FieldByName("OBSERVACAO_CERTIFICADO")->AsString();
  if (ObservacaoDoPedido && !Trim(observacao).isEmpty()) F.Memo1->SetText(Trim(Trim(F.Memo1->Text()) + " " + observacao));
  if (!r->IsEmpty()) CarimbaPedidos(F);
  const auto quebra = [&](bool) {
    Fecha();
    p->Novapagina();
    g.Peso = g.Quantidade = 0;
    g.Lin = G.memo.linhaInicial;
  };
  while (!r->Eof()) {
    if (g.Lin - G.memo.linhaInicial >= G.memo.linhasCorpo) quebra(false);
    g.ImprimeItem(G.item);
    r->Next();
    ++g.Lin;
    AnotaLinha(F, g);
  }
  ImprimeLinhasMemo(F, p, G.memo, g.Lin, quebra);
  Fecha();
}

}  // namespace

void impressao_guia_transito_astura(TComponent **F) {
  static const TGuiaDoFormulario astura{
      {15, 12, 6, 73, "OBS : ", 6, 6, 0, "      ", 9},
      {
          {0, 7, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
          {0, 80, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
          {0, 101, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
          {0, 117, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
      }};
  TContextoCertificado &f = ContextoCertificado(**F);
  ImprimeGuiaDoFormulario(f, astura, true, [&f] { f.ImprimeTotaisGuiaTransitoAstura(); });
}

void impressao_guia_transito_osmira(TComponent **F) {
  static const TGuiaDoFormulario osmira{
      {13, 9, 8, 73, "OBS : ", 6, 6, 0, "      "},
      {
          {0, 10, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
          {0, 71, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
          {0, 92, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
          {0, 108, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
      }};
  TContextoCertificado &f = ContextoCertificado(**F);
  ImprimeGuiaDoFormulario(f, osmira, false, [&f] {
    // chosen anew at every sheet: the firm's own block only with its data and no freight
    TQuery *d = f.Q_Verifica_Imprime_Dados;
    if (d->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1 && d->FieldByName("SOMA_FRETE_NOTA")->AsFloat() == 0)
      f.ImprimeTotaisFormularioGuia();
    else
      f.ImprimeTotaisGuiaTransitoOsmira();
  });
}

}  // namespace LayoutsVendix
