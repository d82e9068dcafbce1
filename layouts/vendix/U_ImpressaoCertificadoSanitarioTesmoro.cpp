// Tesmoro's sanitary certificate on RDprint1: the selected orders' edible check chooses the
// sheet (ten item lines from line 15, four columns to the left, or twelve from line 12), their
// batches are stamped once, then the rows, the observation in asterisk-filled pieces of 132,
// asterisk lines to the end of the item area and the firm's closing block on every sheet.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_QuadroGuiaTransito.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <DBCtrls.h>
#include <DBTables.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace LayoutsVendix {

// Lays out the sheet as two tables, one for an item row and one for the closing block, then walks
// Q_Relatorio once from its first row. The TGuia g carries the current line and the running weight
// and quantity, and the lambdas fecha and quebra both work on it by reference. quebra has to run
// before a row or an observation piece is printed, since it is what closes a full sheet and takes
// g.Lin back to the first line. The asterisk lines need no such call because their loop stops at
// the limit, and the last fecha closes whatever sheet is then open.
void impressao_certificado_sanitario_tesmoro(TComponent **F) {
  using T = TContextoCertificado;
  constexpr int Largura = 132;
  T &f = ContextoCertificado(**F);
  TQuery *r = f.Q_Relatorio;
  TRDprint *p = f.RDprint1;
  const bool comestivel = PedidosComestiveis(f, "8641");
  // The two shapes end so that the closing block starts on the same line: 15 + 10 = 25 on the
  // edible sheet, and 12 + 12 = 24 on the other, which fecha moves down by one. Changing one of
  // these numbers moves the block unless the other follows.
  const int primeira = comestivel ? 15 : 12, linhas = comestivel ? 10 : 12;
  // With s at -4 the weight goes from column 76 to 72 and the volume from 113 to 109. The casts
  // are there because 76 + s is an int known only at run time, which braces refuse to narrow to a
  // short.
  const short s = comestivel ? -4 : 0;
  const TTabela item{
      {0, 4, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, short(76 + s), orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, short(96 + s), orCampo, "QUANTIDADE", nullptr, ",0.00", 9, 0, "", comp17, true},
      {0, short(113 + s), orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
  // from the block's first line
  TTabela fecho{
      {0, 22, orEditOu, "NOTAS", &T::edit_notas, "", 0, 0, "", comp17, true},
      {0, 55, orEdit, "", &T::edSerie, "", 0, 0, "", comp17, true},
      {0, short(76 + s), orCampo, "@PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, short(96 + s), orCampo, "@QUANTIDADE", nullptr, ",0.000", 9, 0, "", comp17, true},
      {0, short(113 + s), orCampo, "@GRAUS", nullptr, "", 0, 0, "", comp17, true},
  };
  if (comestivel)
    fecho.insert(fecho.end(), {
                                  {2, 33, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque, "", 0, 0, "", comp17, true},
                                  {3, 33, orDivisao, "MARCA", &T::edtMarca, "", 0, 0, "", comp17, true},
                                  {4, 33, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem, "", 0, 0, "", comp17, true},
                                  {5, 33, orCampo, "placa_veiculo", nullptr, "", 0, 0, "RODOVIARIO - ", comp17, true},
                              });
  fecho.insert(fecho.end(), {
                                {6, 33, orCampo, "@HORA", nullptr, "", 0, 0, "", comp17, true},
                                {6, 89, orCampo, "NUMERO_LACRE", nullptr, "", 0, 0, "", comp17, true},
                                {2, 89, orDivisao, "REMETENTE", &T::edtRemetente, "", 0, 0, "", comp17, true},
                                {3, 89, orEditOu, "@CONSIGNATARIO", &T::edit_consignatario, "", 0, 0, "", comp17, true},
                                {4, 89, orDivisao, "EMBARCADOR", &T::edtEmbarcador, "", 0, 0, "", comp17, true},
                                {5, 89, orEditOu, "DESTINO", &T::edit_destino, "", 0, 0, "", comp17, true},
                            });
  if (comestivel)
    fecho.insert(fecho.end(), {
                                  {8, 71, orCampo, "@VIAS", nullptr, "", 0, 0, "", comp17, true},
                                  {10, 62, orCampo, "@CIDADE", nullptr, "", 30, 0, "", comp17, true},
                              });
  // the day of printing: on the inedible sheet further to the left
  fecho.insert(fecho.end(), {
                                {10, short(comestivel ? 94 : 75), orCampo, "@DIA", nullptr, "", 0, 0, "", normal, true},
                                {10, short(comestivel ? 107 : 103), orCampo, "@MES", nullptr, "", 0, 0, "", normal, true},
                                {10, short(comestivel ? 130 : 121), orCampo, "@ANO", nullptr, "", 0, 0, "", normal, true},
                            });
  r->First();
  // Needs the cursor on the first row, because the consignee and destination kept in g are that
  // row's.
  TGuia g{f, primeira, 0, 0, r->FieldByName("CONSIGNATARIO")->AsString(), r->FieldByName("DESTINO")->AsString()};
  // Stands outside the row loop, so further sheets do not stamp again, and an empty report stamps
  // nothing.
  if (!r->IsEmpty()) CarimbaPedidos(f);

  const auto fecha = [&] {
    // This moves the shared line for good, which is why whatever prints after fecha on the same
    // sheet finds it one lower.
    if (!comestivel) ++g.Lin;
    TValores valores = g.Valores();
    const QDate hoje = DateTimeToQDateTime(Date()).date();
    valores["@CIDADE"] = f.Q_Empresa->FieldByName("CIDADE")->AsString() + ",";
    valores["@DIA"] = hoje.toString("dd");
    valores["@MES"] = RetornaMesExtenso(hoje.month());
    valores["@ANO"] = hoje.toString("yy");
    ImprimeTabela(f, fecho, valores, g.Lin);
  };
  // "CONTINUA..." on the block's first line, which the inedible sheet moves down
  const auto quebra = [&] {
    // The test is an equality, so it relies on g.Lin growing by one between two calls; on the
    // edible sheet it fires at 25 - 15 = 10.
    if (g.Lin - primeira == linhas) g.Quebra(fecha, 124, primeira);
  };
  while (!r->Eof()) {
    quebra();
    g.ImprimeItem(item);
    r->Next();
    ++g.Lin;
    // The form's fields get g's first consignee, destination and totals before
    // VerificaDiversosImpressao is called. As Next has already run, that call looks at the row
    // after the one just printed.
    f.Consignatario_Primeiro = g.Consignatario;
    f.Destino_Primeiro = g.Destino;
    f.Total_Formulario_Qtde = g.Quantidade;
    f.Total_Formulario_Peso = g.Peso;
    VerificaDiversosImpressao(f);
  }
  QString observacao = JuntaLinhas(Trim(f.edObsGeral->Text()) + Trim(f.Memo1->Text()) + Trim(f.DBMemo1->Text()));
  if (!Trim(observacao).isEmpty()) observacao = "OBS: " + observacao;
  while (!observacao.isEmpty()) {
    quebra();
    // A text of 305 characters, prefix included, gives pieces of 132, 132 and 41, the last filled
    // up with 91 asterisks. An empty text skips the loop.
    const QString peca = observacao.left(Largura);
    observacao.remove(0, Largura);
    p->ImpF(g.Lin++, 4, peca + ReplicaCaractere(u'*', Largura - int(peca.size())), comp17);
  }
  while (g.Lin - primeira < linhas) p->ImpF(g.Lin++, 4, ReplicaCaractere(u'*', Largura), comp17);
  // Runs for an empty report too, after a body made up of asterisk lines.
  fecha();
}

}  // namespace LayoutsVendix
