// Lumaris' main plant, on the form's report; and the sheet both Lumaris plants print.
#include "U_Impressao_Certificado_Sanitario_Lumaris.h"

#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Mask.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace LayoutsVendix {
namespace {

// Holds the item table, the footer table and the footer values of this sheet, which Calvisa's
// certificate uses as well, and the class that prints both Lumaris plants with them. Imprime puts
// the names into the map valores before the first row, since a footer may be needed as soon as a
// sheet fills. Fecha then has ValoresFechoLumaris add the sheet's own values and prints the table
// from FechoLumaris. linha, peso and quantidade belong to the open sheet and are reset after its
// footer.
constexpr int PrimeiraLinha = 11, LinhasItens = 12;

}  // namespace

const TTabela ItemLumaris = {
    {0, 9, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
    {0, 76, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
    {0, 97, orCampo, "QUANTIDADE", nullptr, ",0.00", 10, 0, "", comp17, true},
    {0, 110, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
};

// Remetente is used as an index into both arrays, so their entries must keep the order of the
// enumeration's values. The variants differ in where the names come from: edits combined with the
// map, the report's sender with the company's name, or the map alone.
TTabela FechoLumaris(TRemetenteLumaris Remetente, int ColunaQuantidade) {
  using T = TContextoCertificado;
  const TCelula remetente[] = {{26, 86, orDivisao, "@REMETENTE", &T::edtRemetente}, {26, 86, orCampo, "REMETENTE"},
                               {26, 86, orCampo, "@REMETENTE"}};
  const TCelula embarcador[] = {{28, 86, orDivisao, "@EMBARCADOR", &T::edtEmbarcador}, {28, 86, orCampo, "@EMPRESA"},
                                {28, 86, orCampo, "@EMBARCADOR"}};
  return {
      {24, 22, orCampo, "@NOTAS"},
      {24, 52, orEdit, "", &T::edSerie},
      {24, 76, orCampo, "@PESO", nullptr, ",0.000", 15},
      {24, short(ColunaQuantidade), orCampo, "@QUANTIDADE", nullptr, ",0.00", 10},
      {24, 116, orCampo, "@GRAUS"},
      remetente[Remetente],
      {27, 86, orCampo, "@CONSIGNATARIO"},
      embarcador[Remetente],
      {29, 29, orCampo, "MEIO_TRANSPORTE"},
      {29, 86, orCampo, "DESTINO"},
      {30, 30, orCampo, "@HORA"},
      {30, 86, orCampo, "NUMERO_LACRE"},
      {31, 61, orCampo, "@VIAS"},
      {34, 76, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {34, 86, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {34, 126, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
}

// Overwrites the values that change from sheet to sheet and leaves the sender, shipper, consignee
// and company in the map as they are; the caller has to set those that its table variant names.
void ValoresFechoLumaris(TContextoCertificado &F, TValores &Valores, const QString &Notas, double Peso,
                         double Quantidade, const QDate &Data) {
  // a seal time left at 0 prints as midnight
  const QTime hora = F.ZoruzoDateTimeEdit3->Time().isValid() ? F.ZoruzoDateTimeEdit3->Time() : QTime(0, 0);
  Valores["@NOTAS"] = Notas;
  Valores["@PESO"] = Peso;
  Valores["@QUANTIDADE"] = Quantidade;
  Valores["@GRAUS"] = F.edGrau1->Text() + " " + F.edGrau2->Text();
  // Seconds are dropped, so 14:35:50 becomes 14:35:00. The fallback above matters here, as an
  // invalid QTime reports -1 for its hour and minute.
  Valores["@HORA"] = TimeToStr(EncodeTime(hora.hour(), hora.minute(), 0, 0));
  // A count of 3 gives "03", and 0 is printed as "00".
  Valores["@VIAS"] = FormatFloat("00", F.edVias->Value());
  Valores["@DIA"] = Data.toString("dd");
  Valores["@MES"] = RetornaMesExtenso(Data.month());
  Valores["@ANO"] = Data.toString("yy");
}

// Looks at the report's current row, so the cursor must be placed first. On true both names have
// been set; on false the map is untouched and the caller must fill them in. The comparison is
// exact, including case and blanks.
bool RemetenteSorvanha(TContextoCertificado &F, TValores &Valores) {
  if (F.Q_Relatorio->FieldByName("REMETENTE")->AsString() != "SORVANHA") return false;
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add("Select Razao_Social");
  q.SQL()->Add("  from kovra_fis.empresa");
  q.SQL()->Add(" where codigo_empresa = 3");
  q.Open();
  Valores["@REMETENTE"] = q.FieldByName("Razao_Social")->AsString();
  Valores["@EMBARCADOR"] = QString("FRIGORIFICO LUMARIS LTDA");
  return true;
}

namespace {

// With norte set, a change of note starts a new sheet; without it the notes follow one another on
// the same sheet and nota is not used.
class TCertificadoLumaris {
public:
  TCertificadoLumaris(TContextoCertificado &F, bool Norte) : f(F), r(F.Q_Relatorio), p(F.RDprint2), norte(Norte) {}

  void Imprime() {
    r->First();
    valores["@CONSIGNATARIO"] = r->FieldByName("CONSIGNATARIO")->AsString();
    if (norte) {
      valores["@EMPRESA"] = f.Q_Empresa->FieldByName("NOME_EMPRESA")->AsString();
      // Starting from the first row's note keeps the first pass from closing a sheet that has no
      // items.
      nota = r->FieldByName("NOTAS")->AsFloat();
    } else {
      RemetenteEmbarcador();
    }
    while (!r->Eof()) {
      if (norte && r->FieldByName("NOTAS")->AsFloat() != nota) {
        // each note is a certificate of its own, its number as the note in progress
        Fecha(FloatToStr(nota));
        linha = PrimeiraLinha;
        p->Novapagina();
        peso = quantidade = 0;
        nota = r->FieldByName("NOTAS")->AsFloat();
      }
      // After a change of note linha is back at 11, so the two kinds of break cannot both happen
      // for one item.
      QuebraSeCheia();
      ImprimeTabela(f, ItemLumaris, {}, linha, p);
      quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
      peso += r->FieldByName("PESO")->AsFloat();
      r->Next();
      ultimaItem = linha++;
    }
    Observacao();
    // Moving past the end leaves the query on its last row, so this is the number of the last note
    // printed.
    Fecha(r->FieldByName("NOTAS")->AsString());
  }

private:
  void RemetenteEmbarcador() {
    if (RemetenteSorvanha(f, valores)) return;
    valores["@REMETENTE"] = r->FieldByName("REMETENTE")->AsString();
    valores["@EMBARCADOR"] = r->FieldByName("EMBARCADOR")->AsString();
  }
  bool Cheia() const { return linha - PrimeiraLinha == LinhasItens; }
  // The order matters: footer while the totals hold, mark beside the last item, then the new page,
  // and last the totals back to zero.
  void QuebraSeCheia() {
    if (!Cheia()) return;
    Fecha(r->FieldByName("NOTAS")->AsString());
    linha = PrimeiraLinha;
    p->ImpF(ultimaItem, 124, "CONTINUA...", comp17);
    p->Novapagina();
    peso = quantidade = 0;
  }
  void Observacao() {
    const QString memo = f.Memo1->Text();
    // A memo without lines on a full sheet prints nothing and opens no further sheet. If a break
    // happens here, linha is at the top of the new sheet and the asterisks are left out.
    if (f.Memo1->Lines()->Count() > 0 || linha - PrimeiraLinha < LinhasItens) {
      QuebraSeCheia();
      if (linha != PrimeiraLinha) p->ImpF(linha++, 9, ReplicaCaractere('*', 73), normal);
    }
    const int n = int(Trim(memo).size());
    for (int peca = 0; peca < 3; ++peca) {
      // The limits are 1, 126 and 252, so 300 characters without outer blanks print as 126, 126
      // and 48, and a fourth piece is not printed.
      if (n <= (peca == 0 ? 1 : 126 * peca)) break;
      QuebraSeCheia();
      p->ImpF(linha++, 9, RemoveQuebraLinha(f, Trim(memo.mid(126 * peca, 126))), comp17);
    }
  }
  void Fecha(const QString &Notas) {
    // Both plants are dated with the day of printing; a typed issue date is not read here.
    ValoresFechoLumaris(f, valores, Notas, peso, quantidade, DateTimeToQDateTime(Date()).date());
    ImprimeTabela(f, FechoLumaris(norte ? rlNorte : rlDivisao, norte ? 96 : 97), valores, 0, p);
  }

  TContextoCertificado &f;
  TQuery *r;
  TRDprint *p;
  const bool norte;
  TValores valores;
  int linha = PrimeiraLinha, ultimaItem = 0;
  double peso = 0, quantidade = 0, nota = 0;
};

}  // namespace

void ImprimeCertificadoLumaris(TContextoCertificado &F, bool Norte) { TCertificadoLumaris(F, Norte).Imprime(); }

void impressao_certificado_sanitario_lumaris(TComponent **F) { ImprimeCertificadoLumaris(ContextoCertificado(**F), false); }

}  // namespace LayoutsVendix
