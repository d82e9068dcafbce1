// Dalvora's certificate and transit guide: the frame from line 12, the certificate eleven
// body lines a sheet after its edible check, the guide twelve; every sheet closed with its
// own totals, "CONTINUA..." on a fixed line of the block.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_QuadroGuiaTransito.h"

#include <StdCtrls.h>

namespace LayoutsVendix {

void impressao_certificado_sanitario_dalvora(TComponent **F) {
  using T = TContextoCertificado;
  TQuadroGuia quadro{
      12,
      11,
      7,
      130,
      {
          {0, 7, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
          {0, 75, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
          {0, 95, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
          {0, 120, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
      },
      125,
  };
  quadro.linhaContinua = 25;
  quadro.marcaComestivel = "8992";
  quadro.juncao = " ";
  quadro.digitados = true;
  quadro.corteConsignatario = 34;
  static const TTabela fecho{
      {24, 25, orEditOu, "NOTAS", &T::edit_notas},
      {24, 55, orEdit, "", &T::edSerie},
      {24, 75, orCampo, "@PESO", nullptr, ",0.000", 15},
      {24, 95, orCampo, "@QUANTIDADE", nullptr, ",0.000", 9},
      {24, 120, orCampo, "@GRAUS"},
      {26, 25, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {26, 87, orDivisao, "@REMETENTE", &T::edtRemetente},
      {27, 23, orDivisao, "MARCA", &T::edtMarca},
      {27, 89, orDiversos, "@CONSIGNATARIO", &T::edit_consignatario, "", 0, 34},
      {28, 32, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
      {28, 88, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
      {29, 25, orCampo, "PLACA_VEICULO", nullptr, "", 0, 0, "RODOVIARIO - "},
      {29, 84, orDiversos, "DESTINO", &T::edit_destino},
      {30, 32, orCampo, "@HORA"},
      {30, 87, orCampo, "NUMERO_LACRE"},
      {31, 64, orCampo, "@VIAS"},
      {34, 87, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {34, 95, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {34, 132, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  T &f = ContextoCertificado(**F);
  ImprimeQuadroGuia(f, quadro, [&f](TGuia &G) { ImprimeTabela(f, fecho, G.ValoresEmissao("yy")); });
}

void impressao_guia_transito_dalvora(TComponent **F) {
  using T = TContextoCertificado;
  TQuadroGuia quadro{
      12,
      12,
      13,
      125,
      {
          {0, 13, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
          {0, 75, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
          {0, 95, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
          {0, 119, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
      },
      125,
  };
  quadro.linhaContinua = 24;
  quadro.marcaComestivel = nullptr;
  quadro.digitados = true;
  static const TTabela fecho{
      {24, 33, orEditOu, "NOTAS", &T::edit_notas},
      {24, 64, orEdit, "", &T::edSerie},
      {24, 75, orCampo, "@PESO", nullptr, ",0.000", 15},
      {24, 95, orCampo, "@QUANTIDADE", nullptr, ",0.000", 9},
      {24, 119, orCampo, "@GRAUS"},
      {25, 36, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {25, 100, orDivisao, "@REMETENTE", &T::edtRemetente},
      {27, 44, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
      {27, 102, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
      {28, 36, orCampo, "PLACA_VEICULO", nullptr, "", 0, 0, "RODOVIARIO - "},
      {28, 97, orDiversos, "DESTINO", &T::edit_destino},
      {29, 45, orCampo, "@HORA"},
      {29, 101, orCampo, "NUMERO_LACRE"},
      {30, 87, orCampo, "@VIAS"},
      {33, 38, orCampo, "@CIDADE", nullptr, "", 24, 0, "", normal},
      {33, 84, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {33, 95, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {33, 132, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  T &f = ContextoCertificado(**F);
  ImprimeQuadroGuia(f, quadro, [&f](TGuia &G) {
    TValores valores = G.ValoresEmissao("yy");
    // the split's brand stands four columns left of the row's; a typed consignee is cut at 34,
    // the row's prints whole
    ImprimeTabela(f, {{26, short(f.CheckBox2->Checked() ? 30 : 34), orDivisao, "MARCA", &T::edtMarca}}, valores);
    const QString consignatario = f.edit_consignatario->Text();
    if (!consignatario.isEmpty()) valores["@CONSIGNATARIO"] = consignatario.left(34);
    ImprimeTabela(f, {{26, 104, consignatario.isEmpty() ? orDiversos : orCampo, "@CONSIGNATARIO"}}, valores);
    ImprimeTabela(f, fecho, valores);
  });
}

}  // namespace LayoutsVendix
