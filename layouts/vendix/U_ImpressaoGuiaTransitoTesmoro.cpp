// Tesmoro's transit guide: the frame as it stands, ten body lines from line 15, the closing
// block on the line after the body.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_KOVRA.h"
#include "U_QuadroGuiaTransito.h"

#include <DBTables.h>
#include <SysUtils.h>
#include <StdCtrls.h>

namespace LayoutsVendix {

// Describes the guide as constant tables and leaves the walk through the report to
// ImprimeQuadroGuia, which receives the body's table and a callback for the closing block. The
// callback takes the running TGuia, steps its line once, collects the values into one map and
// prints two tables from that same line, with Q_SIF run again between them.
void ImpressaoGuiaTransitoTesmoro(TComponent **F) {
  using T = TContextoCertificado;
  // Built on the first call and kept. The tables can be shared between forms because an entry such
  // as &T::edSerie is a pointer to a member, tied to no form until the table is printed with f.
  static const TQuadroGuia quadro{
      15,
      10,
      5,
      132,
      {
          {0, 5, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
          {0, 77, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
          {0, 97, orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
          {0, 114, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
      },
      125,
  };
  // from the line after the body; Q_SIF is opened anew between the consignee and the shipper
  static const TTabela antesDoSif{
      {0, 20, orEditOu, "NOTAS", &T::edit_notas, "", 0, 0, "", comp17, true},
      {0, 53, orEdit, "", &T::edSerie, "", 0, 0, "", comp17, true},
      {0, 77, orCampo, "@PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, 97, orCampo, "@QUANTIDADE", nullptr, ",0.000", 9, 0, "", comp17, true},
      {0, 114, orCampo, "@GRAUS", nullptr, "", 0, 0, "", comp17, true},
      {2, 34, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque, "", 0, 0, "", comp17, true},
      {3, 34, orDivisao, "MARCA", &T::edtMarca, "", 0, 0, "", comp17, true},
      {4, 34, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem, "", 0, 0, "", comp17, true},
      {5, 34, orCampo, "PLACA_VEICULO", nullptr, "", 0, 0, "RODOVIARIO - ", comp17, true},
      {6, 34, orCampo, "@HORA", nullptr, "", 0, 0, "", comp17, true},
      {6, 90, orCampo, "NUMERO_LACRE", nullptr, "", 0, 0, "", comp17, true},
      {2, 90, orDivisao, "REMETENTE", &T::edtRemetente, "", 0, 0, "", comp17, true},
      {3, 90, orDiversos, "@CONSIGNATARIO", &T::edit_consignatario, "", 0, 0, "", comp17, true},
  };
  // Rows 4 and 5 continue column 90 of the table above, so both tables must be printed from the
  // same line.
  static const TTabela depoisDoSif{
      {4, 90, orDivisao, "EMBARCADOR", &T::edtEmbarcador, "", 0, 0, "", comp17, true},
      {5, 90, orDiversos, "DESTINO", &T::edit_destino, "", 0, 0, "", comp17, true},
      {8, 70, orCampo, "@VIAS", nullptr, "", 0, 0, "", comp17, true},
      {10, 95, orCampo, "@DIA", nullptr, "", 0, 0, "", normal, true},
      {10, 108, orCampo, "@MES", nullptr, "", 0, 0, "", normal, true},
      {10, 131, orCampo, "@ANO", nullptr, "", 0, 0, "", normal, true},
  };
  T &f = ContextoCertificado(**F);
  ImprimeQuadroGuia(f, quadro, [&f](TGuia &G) {
    // Has to come before both tables, as their row 0 is the line reached here. G is a reference,
    // so the step stays in the caller's TGuia.
    ++G.Lin;
    TValores valores = G.Valores();
    // The day of printing, not a date from the form or the report, with a two-digit year.
    AnotaData(valores, DateTimeToQDateTime(Date()).date(), "yy");
    ImprimeTabela(f, antesDoSif, valores, G.Lin);
    // Open does nothing on a query that is already open, so it is closed first to make it run
    // again.
    f.Q_SIF->Close();
    f.Q_SIF->Open();
    ImprimeTabela(f, depoisDoSif, valores, G.Lin);
  });
}

}  // namespace LayoutsVendix
