// Murtello's certificate and transit guide on the frame: the certificate ten body lines from
// line 14 after its edible check; the guide, by the host's edibility of its products, twelve
// from line 16 under a tall closing block, or nine from line 15. The blocks leave the line
// "CONTINUA..." prints on one or two lines below the body.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_QuadroGuiaTransito.h"

namespace LayoutsVendix {
namespace {

TTabela ItemMurtello(short Descricao, short Peso, short Quantidade, short Natureza) {
  return {
      {0, Descricao, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, Peso, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, Quantidade, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
      {0, Natureza, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
}

void ImprimeMurtello(TContextoCertificado &F, TQuadroGuia Quadro, const TTabela &Fecho, int Avanco) {
  // Quadro is a copy, so the caller's frame is left as it was. The flag makes the frame keep the
  // sender and shipper; without it @REMETENTE and @EMBARCADOR would be empty strings.
  Quadro.digitados = true;
  ImprimeQuadroGuia(F, Quadro, [&F, &Fecho, Avanco](TGuia &G) {
    // The values are built again at each call, so every sheet shows its own totals. Quebra sets
    // them back to 0 only after this block has run.
    ImprimeTabela(F, Fecho, G.ValoresEmissao("yy"));
    G.Lin += Avanco;
  });
}

}  // namespace

void impressao_certificado_sanitario_murtello(TComponent **F) {
  using T = TContextoCertificado;
  TQuadroGuia quadro{14, 10, 5, 132, ItemMurtello(5, 78, 95, 111), 125};
  // The edible answer changes nothing on the certificate. The frame runs the query only for its
  // other effect, which is to abort when the selected orders have no products.
  quadro.marcaComestivel = "8936";
  // The three observation texts are trimmed before they are joined, so without this space the end
  // of one would touch the start of the next.
  quadro.juncao = " ";
  static const TTabela ImprimeTotais{
      {24, 20, orEditOu, "NOTAS", &T::edit_notas},
      {24, 54, orEdit, "", &T::edSerie},
      {24, 78, orCampo, "@PESO", nullptr, ",0.000", 15},
      {24, 95, orCampo, "@QUANTIDADE", nullptr, ",0.000", 9},
      {24, 111, orCampo, "@GRAUS"},
      {26, 25, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {26, 93, orDivisao, "@REMETENTE", &T::edtRemetente},
      {27, 24, orDivisao, "MARCA", &T::edtMarca},
      {27, 94, orDiversos, "@CONSIGNATARIO", &T::edit_consignatario},
      {28, 28, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
      {28, 93, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
      {29, 25, orCampo, "PLACA_VEICULO", nullptr, "", 0, 0, "RODOVIARIO - "},
      {29, 92, orDiversos, "DESTINO", &T::edit_destino},
      {30, 29, orCampo, "@HORA"},
      {30, 93, orCampo, "NUMERO_LACRE"},
      {31, 61, orCampo, "@VIAS"},
      {33, 95, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {33, 105, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {33, 134, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  ImprimeMurtello(ContextoCertificado(**F), quadro, ImprimeTotais, 1);
}

void impressao_guia_transito_murtello(TComponent **F) {
  using T = TContextoCertificado;
  static const TTabela ImprimeTotaisComestivel{
      {29, 32, orEditOu, "NOTAS", &T::edit_notas},
      {29, 63, orEdit, "", &T::edSerie},
      {29, 70, orCampo, "@PESO", nullptr, ",0.000", 15},
      {29, 90, orCampo, "@QUANTIDADE", nullptr, ",0.000", 9},
      {29, 114, orCampo, "@GRAUS"},
      {31, 27, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {31, 98, orDivisao, "@REMETENTE", &T::edtRemetente},
      {33, 26, orDivisao, "MARCA", &T::edtMarca},
      {33, 103, orDiversos, "@CONSIGNATARIO", &T::edit_consignatario},
      {35, 35, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
      {35, 102, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
      {37, 28, orCampo, "PLACA_VEICULO", nullptr, "", 0, 0, "RODOVIARIO - "},
      {37, 97, orDiversos, "DESTINO", &T::edit_destino},
      {39, 36, orCampo, "@HORA"},
      {39, 100, orCampo, "NUMERO_LACRE"},
      {41, 75, orCampo, "@VIAS"},
      {49, 50, orCampo, "@CIDADE", nullptr, "", 24, 0, "", normal},
      {49, 92, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {49, 103, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {49, 134, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  static const TTabela ImprimeTotaisNaoComestivel{
      {25, 25, orEditOu, "NOTAS", &T::edit_notas},
      {25, 57, orEdit, "", &T::edSerie},
      {25, 70, orCampo, "@PESO", nullptr, ",0.000", 15},
      {25, 90, orCampo, "@QUANTIDADE", nullptr, ",0.000", 9},
      {25, 110, orCampo, "@GRAUS"},
      {27, 32, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {27, 92, orDivisao, "@REMETENTE", &T::edtRemetente},
      {28, 30, orDivisao, "MARCA", &T::edtMarca},
      {28, 97, orDiversos, "@CONSIGNATARIO", &T::edit_consignatario},
      {29, 37, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
      {29, 95, orDivisao, "EMBARCADOR", &T::edtEmbarcador},
      {30, 30, orTexto, "RODOVIARIO"},
      {30, 55, orCampo, "@EMBARCADOR"},
      {30, 90, orDiversos, "DESTINO", &T::edit_destino},
      {31, 39, orCampo, "@HORA"},
      {31, 92, orCampo, "NUMERO_LACRE"},
      {33, 78, orCampo, "@VIAS"},
      {35, 50, orCampo, "@CIDADE", nullptr, "", 24, 0, "", normal},
      {35, 95, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {35, 108, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {35, 134, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  TContextoCertificado &f = ContextoCertificado(**F);
  const bool comestivel = f.layout_comestivel != 0;
  TQuadroGuia quadro = comestivel ? TQuadroGuia{16, 12, 8, 128, ItemMurtello(8, 70, 90, 114), 125}
                                  : TQuadroGuia{15, 9, 8, 128, ItemMurtello(8, 70, 90, 110), 125};
  // The form's flag has already decided edibility. Left at its default mark, the frame would run
  // the query and could abort the print.
  quadro.marcaComestivel = nullptr;
  ImprimeMurtello(f, quadro, comestivel ? ImprimeTotaisComestivel : ImprimeTotaisNaoComestivel, 2);
}

}  // namespace LayoutsVendix
