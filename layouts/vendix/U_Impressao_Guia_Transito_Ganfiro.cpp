// Ganfiro's transit guides on RDprint1: twelve body lines from line 11 shared by the items, a
// row of asterisks and the memo's lines under "OBS : ", the batches stamped once, every sheet
// closed with a block: the Ganfiro guide's by the company's parameters from the form, the
// Perendo plant's its own, placed by the billing method.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_LinhasMemo.h"
#include "U_QuadroGuiaTransito.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

namespace LayoutsVendix {
namespace {

const int C = -5;

// Runs the guide from the first row the layout kept its values of; Fecha closes a sheet.
void ImprimeGuiaGanfiro(TContextoCertificado &F, TGuia &G, short ColunaDescricao, const TLinhasMemo &Memo,
                        const std::function<void()> &Fecha) {
  const TTabela item{
      {0, ColunaDescricao, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, C + 73, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, C + 97, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
      {0, C + 113, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
  TQuery *r = F.Q_Relatorio;
  if (!r->IsEmpty()) CarimbaPedidos(F);
  const auto quebra = [&](bool) {
    Fecha();
    G.Lin = 11;
    F.RDprint1->Novapagina();
    G.Peso = G.Quantidade = 0;
  };
  while (!r->Eof()) {
    if (G.Lin == 23) quebra(false);
    G.ImprimeItem(item);
    r->Next();
    ++G.Lin;
    AnotaLinha(F, G);
  }
  ImprimeLinhasMemo(F, F.RDprint1, Memo, G.Lin, quebra);
  Fecha();
}

}  // namespace

void ImpressaoGuiaTransitoGanfiro(TComponent **F) {
  TContextoCertificado &f = ContextoCertificado(**F);
  TQuery *r = f.Q_Relatorio;
  r->First();
  TGuia g{f, 11, 0, 0, r->FieldByName("CONSIGNATARIO")->AsString(), r->FieldByName("DESTINO")->AsString(), {}, {}};
  static const TLinhasMemo memo{11, 12, C + 13, 73, "OBS : ", C + 11, C + 11, 0, "      "};
  ImprimeGuiaGanfiro(f, g, C + 15, memo, [&f] {
    TQuery *d = f.Q_Verifica_Imprime_Dados;
    if (d->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1 && d->FieldByName("SOMA_FRETE_NOTA")->AsInteger() == 0)
      ImprimeTotaisFormularioGuia(f);
    else
      ImprimeTotaisGuiaTransitoGanfiro(f);
  });
}

void impressao_guia_transito_ganfiro_perendo(TComponent **F) {
  using T = TContextoCertificado;
  TContextoCertificado &f = ContextoCertificado(**F);
  TQuery *r = f.Q_Relatorio;
  r->First();
  TGuia g{f, 11, 0, 0, DigitadoOu(f, f.edit_consignatario, "CONSIGNATARIO"), r->FieldByName("DESTINO")->AsString(),
          DigitadoOu(f, f.edit_remetente, "REMETENTE"), DigitadoOu(f, f.edit_embarcador, "EMBARCADOR")};
  const QDate emissao = DataEmissaoOu(f, DateTimeToQDateTime(Date()).date());
  static const TLinhasMemo memo{11, 12, C + 7, 76, "OBS : ", C + 11, C + 11, 0, "      "};
  static const TTabela fecho{
      {24, C + 25, orEditOu, "NOTAS", &T::edit_notas},
      {24, C + 55, orEdit, "", &T::edSerie},
      {24, C + 73, orCampo, "@PESO", nullptr, ",0.000", 15},
      {24, C + 96, orCampo, "@QUANTIDADE", nullptr, ",0.00", 9},
      {24, C + 112, orCampo, "@GRAUS"},
      {26, C + 26, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {26, C + 89, orDivisao, "@REMETENTE", &T::edtRemetente},
      {27, C + 25, orDivisao, "MARCA", &T::edtMarca},
      {27, C + 90, orDiversos, "@CONSIGNATARIO", &T::edit_consignatario},
      {28, C + 27, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
      {28, C + 33, orCampo, "@ROTULO_SIF"},
  };
  // after the plants' numbers
  static const TTabela depoisDoSif{
      {28, C + 89, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
      {29, C + 25, orCampo, "MEIO_TRANSPORTE"},
      {29, C + 84, orDiversos, "DESTINO", &T::edit_destino},
      {30, C + 88, orCampo, "NUMERO_LACRE"},
      {30, C + 36, orCampo, "@HORA"},
  };
  ImprimeGuiaGanfiro(f, g, C + 7, memo, [&] {
    // under METODO_C the totals as the last item row left them on the form
    const bool m = MetodoC();
    if (m) {
      g.Quantidade = f.Total_Quantidade;
      g.Peso = f.Total_Peso;
    }
    TValores valores = g.Valores();
    if (!m) valores.remove("@ORIGEM");
    if (!m) valores["@ROTULO_SIF"] = "S.I.F.";
    if (f.edVias->Value() <= 0) valores.remove("@VIAS");
    AnotaData(valores, emissao, m ? "yy" : "yyyy");
    valores["@CIDADE"] = r->FieldByName("CIDADE")->AsString();
    const short ld = m ? 34 : 35;
    TTabela tabela = depoisDoSif;
    tabela.insert(tabela.end(), {
                                    {31, short(m ? C + 60 : C + 64), orCampo, "@VIAS"},
                                    {ld, short(m ? C + 25 : C + 45), orCampo, "@CIDADE", nullptr, "", 24, 0, "", normal},
                                    {ld, short(m ? C + 75 : C + 86), orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
                                    {ld, short(m ? C + 95 : C + 96), orCampo, "@MES", nullptr, "", 0, 0, "", normal},
                                    {short(m ? 34 : 36), short(m ? C + 120 : C + 125), orCampo, "@ANO", nullptr, "", 0,
                                     0, "", normal},
                                });
    ImprimeTabela(f, fecho, valores);
    ImprimeSifs(f, 28, m ? C + 52 : C + 38, m ? "," : " ");
    ImprimeTabela(f, tabela, valores);
    if (m) ImprimeObservacaoPedido(f, 32, C + 15);
  });
}

}  // namespace LayoutsVendix
