// The closing blocks of the certificate form's sheets: one table of positions per block,
// read by one printer of items. Columns count from the form's Col; values of Q_Relatorio
// come from its current row.
#include "U_CertificadoInspecao.h"

#include "U_KOVRA.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

#include <optional>

namespace {

// Prints the lower part of the form's sheets from tables of line, column and content. Each
// ImprimeTotais method builds a TBlocoCertificado, which fixes the billing method, the company's
// flag, the split box and the dates for that block, and lets it walk one table; three of them
// first copy the running totals. A row is dropped by its condition, turned into one text by
// TextoDe, or printed in several pieces by ImprimeSifs or ImprimeObservacao. The queries must be
// open, with Q_Relatorio on the row to print. A kind added here prints nothing until TextoDe or
// Imprime has a case for it.
enum TConteudo {
  Texto,          // the row's fixed text
  Notas,          // edit_notas when not empty, else NOTAS
  Serie, Graus, Vias, ViasPositivas,
  Peso15, Qtde9, Qtde10, Qtde12,  // Total_Formulario_* right-aligned
  Consignatario,  // edit_consignatario, else "DIVERSOS", else Consignatario_Ini
  Destino,        // edit_destino, else "DIVERSOS", else DESTINO
  PontoEmbarque, Remetente, Embarcador, Marca, Origem,  // the row's own
  PontoEmbarqueSplit, RemetenteSplit, EmbarcadorSplit, MarcaSplit, OrigemSplit,  // CheckBox2: the typed ones
  MarcaOsmiraSplit,      // CheckBox2: edtMarca, else "OSMIRA"
  RemetenteCertificado,  // CheckBox2: edtRemetente, else edit_remetente when not empty, else REMETENTE
  OrigemGanfiro,  // CheckBox2: edtEstabelecimentoOrigem; else under METODO_C the origin or MARCA and SIF
  OrigemOsmira,   // the same, outside METODO_C
  OrigemOuSif,    // ESTABELECIMENTO_ORIGEM when not empty, else the row's text followed by SIF
  MeioTransporte, Rodoviario, NumeroLacre, HoraLacre, LacreSif,
  HoraSelo,  // the seal time typed, not when 00:00
  SifDados,  // "S.I.F. " and SIF
  CidadeEmpresa, NomeEmpresa,  // of Q_Empresa
  Cidade24,  // CIDADE right-aligned in 24
  Dia, Mes, Ano, Ano2,       // today
  DiaEmissao, MesEmissao, AnoEmissao,  // edit_data_emissao, else DATA_EMISSAO
  ListaSif,                  // Q_SIF reopened, each number after the row's text, 5 columns apart
  ListaSifRotulada,          // the same after "S.I.F." printed at the column, from 6 further, when it has rows
  Observacao,                // OBSERVACAO_CERTIFICADO in two slices of 82, on this line and the next
  ObsGeral,
};

// Arrangements: M only under METODO_C, O only outside; D only when the company's own data
// print, ND only when not.
enum TCondicao : unsigned { Sempre = 0, M = 1, O = 2, D = 4, ND = 8 };

struct TItemBloco {
  short linha, coluna;
  TConteudo conteudo;
  // Combined bits must all hold; Sempre is 0 and so passes every test.
  unsigned condicao = Sempre;
  TFonte fonte = comp17;
  // The whole text for Texto, a prefix for the SIF lists and for the fallback of OrigemOuSif; the
  // other kinds ignore it. Only the pointer is kept, so it should be a literal.
  const char *texto = "";
};

const TItemBloco GuiaGanfiro[] = {
    {23, 25, Notas}, {23, 55, Serie}, {23, 71, Peso15}, {23, 92, Qtde9}, {23, 107, Graus},
    {24, 31, PontoEmbarqueSplit}, {24, 95, RemetenteSplit},
    {25, 28, MarcaSplit}, {25, 98, Consignatario},
    {26, 39, OrigemGanfiro},
    {26, 52, ListaSif, M, comp17, ","},
    {26, 45, Texto, O, comp17, "S.I.F."}, {26, 50, ListaSif, O, comp17, " "},
    {26, 97, EmbarcadorSplit},
    {27, 30, MeioTransporte}, {27, 92, Destino},
    {28, 96, NumeroLacre}, {28, 40, HoraSelo},
    {29, 80, Vias, M}, {29, 75, Vias, O},
    {30, 15, Observacao, M},
    {32, 25, Cidade24, M, normal}, {32, 77, Dia, M, normal}, {32, 95, Mes, M, normal}, {32, 126, Ano, M, normal},
    {33, 45, Cidade24, O, normal}, {33, 86, Dia, O, normal}, {33, 96, Mes, O, normal}, {34, 125, Ano, O, normal},
};

// The SIF arrangement is the reverse of GuiaGanfiro's: the comma list belongs to the case outside
// METODO_C. Under METODO_C the label stands at 52 and the numbers follow from 58.
const TItemBloco GuiaOsmira[] = {
    {23, 25, Notas}, {23, 49, Serie}, {23, 71, Peso15}, {23, 92, Qtde9}, {23, 107, Graus},
    {26, 31, PontoEmbarqueSplit}, {26, 95, RemetenteSplit},
    {27, 28, MarcaSplit}, {27, 98, Consignatario},
    {28, 39, OrigemOsmira},
    {28, 52, ListaSif, O, comp17, ","}, {28, 52, ListaSifRotulada, M, comp17, " "},
    {28, 97, EmbarcadorSplit},
    {29, 30, MeioTransporte}, {29, 92, Destino},
    {30, 96, NumeroLacre}, {31, 40, HoraSelo},
    {31, 80, Vias, M}, {32, 75, Vias, O},
    {32, 15, Observacao, M},
    {34, 45, Cidade24, M, normal}, {34, 90, Dia, M, normal}, {34, 100, Mes, M, normal}, {34, 130, Ano, M, normal},
    {33, 45, Cidade24, O, normal}, {33, 86, Dia, O, normal}, {33, 96, Mes, O, normal}, {34, 125, Ano, O, normal},
};

const TItemBloco CertificadoOsmira[] = {
    {22, 80, Texto, M, comp17, "Totais"}, {22, 88, Peso15, M}, {22, 107, Qtde12, M},
    {23, 25, Notas, M}, {23, 75, Serie, M}, {23, 129, Graus, M},
    {24, 5, ObsGeral, M, expandido},
    {25, 28, PontoEmbarqueSplit, M}, {25, 92, RemetenteCertificado, M},
    {23, 30, Notas, O}, {23, 60, Serie, O}, {23, 77, Peso15, O}, {23, 97, Qtde10, O}, {23, 113, Graus, O},
    {25, 15, ObsGeral, O, expandido},
    {26, 37, CidadeEmpresa, D}, {26, 103, NomeEmpresa, D | O},
    {26, 27, MarcaOsmiraSplit, M}, {26, 96, Consignatario, M}, {27, 36, OrigemSplit, M}, {27, 93, EmbarcadorSplit, M},
    {27, 33, MarcaSplit, O}, {27, 103, Consignatario, O},
    {28, 47, SifDados, D}, {28, 103, NomeEmpresa, D | O},
    {27, 52, Texto, M, comp17, "S.I.F."}, {27, 58, ListaSif, M, comp17, " "}, {28, 52, ListaSif, O, comp17, " "},
    {28, 27, MeioTransporte, M}, {29, 39, Rodoviario, O | D}, {29, 35, MeioTransporte, O | ND},
    {28, 88, Destino, M}, {29, 96, Destino, O},
    {29, 74, Observacao, M},
    {29, 39, HoraSelo, M}, {30, 20, NumeroLacre, M}, {31, 93, ViasPositivas, M},
    {30, 47, HoraSelo, O}, {30, 100, NumeroLacre, O}, {31, 87, ViasPositivas, O},
    {34, 84, DiaEmissao, M | D, normal}, {34, 96, MesEmissao, M | D, normal}, {34, 125, AnoEmissao, M | D, normal},
    {34, 94, DiaEmissao, O | D, normal}, {34, 106, MesEmissao, O | D, normal}, {34, 135, AnoEmissao, O | D, normal},
    {33, 71, CidadeEmpresa, M | ND, normal}, {33, 109, DiaEmissao, M | ND, normal},
    {33, 121, MesEmissao, M | ND, normal}, {33, 150, AnoEmissao, M | ND, normal},
    {34, 55, CidadeEmpresa, O | ND, normal}, {34, 94, DiaEmissao, O | ND, normal},
    {34, 106, MesEmissao, O | ND, normal}, {34, 135, AnoEmissao, O | ND, normal},
};

// One arrangement for all cases: neither METODO_C, the company's flag nor CheckBox2 changes it. An
// empty origin with SIF 123 prints "OSMIRA - S.I.F 123".
const TItemBloco FormularioGuia[] = {
    {22, 25, Notas}, {22, 49, Serie}, {22, 71, Peso15}, {22, 92, Qtde9}, {22, 107, Graus},
    {25, 31, PontoEmbarque}, {25, 95, Remetente},
    {26, 31, Texto, Sempre, comp17, "OSMIRA"}, {26, 95, Consignatario},
    {28, 31, OrigemOuSif, Sempre, comp17, "OSMIRA - S.I.F "}, {28, 95, Embarcador},
    {29, 30, MeioTransporte}, {29, 95, Destino},
    {30, 40, HoraLacre},
    {31, 40, HoraSelo}, {31, 96, LacreSif},
    {33, 71, Vias},
    {36, 48, Cidade24, Sempre, normal}, {36, 92, Dia, Sempre, normal}, {36, 104, Mes, Sempre, normal},
    {36, 134, Ano2, Sempre, normal},
};

// MarcaSplit is the one row here that follows CheckBox2. HoraLacre and HoraSelo share a position:
// the stored time is written first, the typed one after it, and at 00:00 the typed one gives no
// text.
const TItemBloco GuiaAstura[] = {
    {27, 26, Notas}, {27, 53, Serie}, {27, 80, Peso15}, {27, 101, Qtde9}, {27, 116, Graus},
    {29, 40, PontoEmbarque}, {29, 104, Remetente},
    {30, 40, MarcaSplit}, {30, 104, Consignatario},
    {31, 40, OrigemOuSif, Sempre, comp17, " - S.I.F "}, {31, 104, Embarcador},
    {32, 39, MeioTransporte}, {32, 104, Destino},
    {33, 49, HoraLacre}, {33, 49, HoraSelo}, {33, 105, LacreSif},
    {34, 89, Vias},
    {40, 49, Cidade24, Sempre, normal}, {40, 99, Dia, Sempre, normal}, {40, 113, Mes, Sempre, normal},
    {40, 143, Ano2, Sempre, normal},
};

// Prints one table; the SIF lists and the observation print here, the rest is one text each.
class TBlocoCertificado {
public:
  // Reads the settings once, so all rows of a block agree on them. An empty edit_data_emissao
  // reads as day 0, which is 30/12/1899, so only a later date counts as typed; otherwise
  // DATA_EMISSAO of the current row is taken.
  explicit TBlocoCertificado(TF_CertificadoInspecao &f)
      : f(f), metodoC(f.MetodoC()),
        dados(f.Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1),
        divisao(f.CheckBox2->Checked()), hoje(DateTimeToQDateTime(Date()).date()),
        emissao(f.edit_data_emissao->Date() > QDate(1899, 12, 30)
                    ? f.edit_data_emissao->Date()
                    : f.Q_Relatorio->FieldByName("DATA_EMISSAO")->AsDateTime().date()) {}

  template <size_t N>
  void Imprime(const TItemBloco (&Itens)[N]) {
    // The table's size is deduced from the array, so rows can be added without keeping a count.
    for (const TItemBloco &item : Itens) {
      // Each bit can only veto. With METODO_C on and the company's data on, M | D passes, M | ND
      // falls at the last test and O | D at the second.
      if (((item.condicao & M) && !metodoC) || ((item.condicao & O) && metodoC) || ((item.condicao & D) && !dados) ||
          ((item.condicao & ND) && dados))
        continue;
      // These kinds need several print calls, or none, so they print for themselves instead of
      // returning one text.
      switch (item.conteudo) {
        case ListaSif: ImprimeSifs(item, false); break;
        case ListaSifRotulada: ImprimeSifs(item, true); break;
        case Observacao: ImprimeObservacao(item); break;
        default:
          // No value means no print call at all; an empty string still goes to ImpF.
          if (const std::optional<QString> texto = TextoDe(item))
            f.RDprint1->ImpF(item.linha, item.coluna + f.Col, *texto, item.fonte);
      }
    }
  }

private:
  QString Campo(const char *Nome) const { return f.Q_Relatorio->FieldByName(Nome)->AsString(); }
  // With CheckBox2 ticked the typed text counts even when empty: the position stays blank and the
  // report's value is not used.
  QString Dividido(TEdit *Digitado, const char *Nome) const { return divisao ? Digitado->Text() : Campo(Nome); }

  // Q_SIF from its start; Col moves 5 columns per number and comes back. In a print run the
  // form opened it on the run's orders, whose plants cannot change until the run ends: it is
  // walked again, not asked again at every sheet.
  void ImprimeSifs(const TItemBloco &Item, bool Rotulada) {
    // Outside a print run the selected orders may have changed since the last opening, so the
    // query is asked again.
    if (!f.EmImpressao() || !f.Q_SIF->Active()) {
      f.Q_SIF->Close();
      f.Q_SIF->Open();
    }
    // Leaves before the label, so "S.I.F." does not stand without numbers after it.
    if (f.Q_SIF->IsEmpty()) return;
    int coluna = Item.coluna;
    if (Rotulada) {
      f.RDprint1->ImpF(Item.linha, coluna + f.Col, "S.I.F.", Item.fonte);
      coluna += 6;
    }
    // Col is the form's shared field, and the rows printed after this one add it too; left
    // advanced, it would shift the rest of the block. With Col 0 and column 52, three numbers go
    // to 52, 57 and 62, and the labelled list has them at 58, 63 and 68.
    const int col = f.Col;
    for (f.Q_SIF->First(); !f.Q_SIF->Eof(); f.Q_SIF->Next()) {
      f.RDprint1->ImpF(Item.linha, coluna + f.Col, Item.texto + f.Q_SIF->FieldByName("SIF")->AsString(), Item.fonte);
      f.Col += 5;
    }
    f.Col = col;
  }

  // Cuts by character count, not by word. Of 200 characters, the first 82 go on the row's line,
  // the next 82 on the line below, and the last 36 are not printed. It stops early once only
  // blanks remain.
  void ImprimeObservacao(const TItemBloco &Item) {
    QString texto = Campo("OBSERVACAO_CERTIFICADO");
    for (int linha = Item.linha; linha <= Item.linha + 1 && !Trim(texto).isEmpty(); ++linha) {
      // Line breaks typed in the note are made blanks first, so that they cannot disturb the fixed
      // positions.
      f.RDprint1->ImpF(linha, Item.coluna + f.Col, f.RemoveQuebraLinha(Trim(texto.left(82))), Item.fonte);
      // Removes the full 82 even when trimming made the printed piece shorter, so the second slice
      // starts at the 83rd character.
      texto.remove(0, 82);
    }
  }

  // Gives the text of one row, or no value when the position is to be left alone.
  std::optional<QString> TextoDe(const TItemBloco &Item) const {
    // Falls back to the report only for a truly empty field: a single typed blank counts as text
    // and hides the report's value.
    const auto ouCampo = [this](TEdit *e, const char *nome) { return e->Text().isEmpty() ? Campo(nome) : e->Text(); };
    switch (Item.conteudo) {
      case Texto: return QString(Item.texto);
      case Notas: return ouCampo(f.edit_notas, "NOTAS");
      case Serie: return f.edSerie->Text();
      case Graus: return f.edGrau1->Text() + " " + f.edGrau2->Text();
      // Always two digits at least: 3 gives "03" and 0 gives "00", while ViasPositivas prints
      // nothing for 0.
      case Vias: return FormatFloat("00", f.edVias->Value());
      case ViasPositivas:
        if (f.edVias->Value() <= 0) return std::nullopt;
        return FormatFloat("00", f.edVias->Value());
      // Padding to a fixed width keeps the last digit in place: in GuiaGanfiro the weight starts
      // at 71 and ends at column 85 plus Col, whatever its size up to 15 characters.
      case Peso15: return AlinhaDireita(FormatFloat(",0.000", f.Total_Formulario_Peso), 15);
      case Qtde9: return AlinhaDireita(FormatFloat(",0.00", f.Total_Formulario_Qtde), 9);
      case Qtde10: return AlinhaDireita(FormatFloat(",0.00", f.Total_Formulario_Qtde), 10);
      case Qtde12: return AlinhaDireita(FormatFloat(",0.00", f.Total_Formulario_Qtde), 12);
      // What the clerk typed wins even over "DIVERSOS". The last choice differs from Destino
      // below: the consignee comes from the print state's Consignatario_Ini, the destination from
      // the current report row.
      case Consignatario:
        if (!f.edit_consignatario->Text().isEmpty()) return f.edit_consignatario->Text();
        return f.ImprimeDiversos ? QString("DIVERSOS") : f.Consignatario_Ini;
      case Destino:
        if (!f.edit_destino->Text().isEmpty()) return f.edit_destino->Text();
        return f.ImprimeDiversos ? QString("DIVERSOS") : Campo("DESTINO");
      case PontoEmbarque: return Campo("PONTO_EMBARQUE");
      case Remetente: return Campo("REMETENTE");
      case Embarcador: return Campo("EMBARCADOR");
      case Marca: return Campo("MARCA");
      case Origem: return Campo("ESTABELECIMENTO_ORIGEM");
      case PontoEmbarqueSplit: return Dividido(f.edtPontoEmbarque, "PONTO_EMBARQUE");
      case RemetenteSplit: return Dividido(f.edtRemetente, "REMETENTE");
      case EmbarcadorSplit: return Dividido(f.edtEmbarcador, "EMBARCADOR");
      case MarcaSplit: return Dividido(f.edtMarca, "MARCA");
      case OrigemSplit: return Dividido(f.edtEstabelecimentoOrigem, "ESTABELECIMENTO_ORIGEM");
      case MarcaOsmiraSplit: return divisao ? f.edtMarca->Text() : QString("OSMIRA");
      case RemetenteCertificado: return divisao ? f.edtRemetente->Text() : ouCampo(f.edit_remetente, "REMETENTE");
      case OrigemGanfiro:
      case OrigemOsmira:
        // Tested before the billing method, so a typed origin prints under both.
        if (divisao) return f.edtEstabelecimentoOrigem->Text();
        // One comparison serves both kinds. With METODO_C on, OrigemGanfiro compares true with
        // true and goes on, while OrigemOsmira compares true with false and prints nothing; with
        // it off the two swap.
        if (metodoC != (Item.conteudo == OrigemGanfiro)) return std::nullopt;
        if (!Campo("ESTABELECIMENTO_ORIGEM").isEmpty()) return Campo("ESTABELECIMENTO_ORIGEM");
        return Campo("MARCA") + " - S.I.F " + Campo("SIF");
      // Same fallback idea as above, but the words before the SIF number come from the table row,
      // so each sheet sets its own.
      case OrigemOuSif:
        if (!Campo("ESTABELECIMENTO_ORIGEM").isEmpty()) return Campo("ESTABELECIMENTO_ORIGEM");
        return Item.texto + Campo("SIF");
      case MeioTransporte: return Campo("MEIO_TRANSPORTE");
      case Rodoviario: return "Rodoviário - " + Campo("MEIO_TRANSPORTE");
      case NumeroLacre: return Campo("NUMERO_LACRE");
      case HoraLacre: return Campo("HORA_LACRE");
      case LacreSif: return Campo("NUMERO_LACRE") + " / S.I.F " + Campo("SIF");
      case HoraSelo: {
        const QTime hora = f.ZoruzoDateTimeEdit3->Time();
        // Seconds are ignored: 00:00:30 counts as no time, and 14:35:20 is printed as 14:35 with
        // zero seconds.
        if (!hora.isValid() || (hora.hour() == 0 && hora.minute() == 0)) return std::nullopt;
        return TimeToStr(EncodeTime(hora.hour(), hora.minute(), 0, 0));
      }
      case SifDados: return "S.I.F. " + Campo("SIF");
      case CidadeEmpresa: return f.Q_Empresa->FieldByName("CIDADE")->AsString();
      case NomeEmpresa: return f.Q_Empresa->FieldByName("NOME_EMPRESA")->AsString();
      case Cidade24: return AlinhaDireita(Campo("CIDADE"), 24);
      case Dia: return hoje.toString("dd");
      case Mes: return RetornaMesExtenso(hoje.month());
      case Ano: return hoje.toString("yyyy");
      case Ano2: return hoje.toString("yy");
      case DiaEmissao: return emissao.toString("dd");
      case MesEmissao: return RetornaMesExtenso(emissao.month());
      case AnoEmissao: return emissao.toString("yyyy");
      case ObsGeral: return f.edObsGeral->Text();
      // Handled in Imprime and named here so the switch covers every kind; without a default, a
      // compiler can warn about a kind that has no case.
      case ListaSif:
      case ListaSifRotulada:
      case Observacao: break;
    }
    return std::nullopt;
  }

  TF_CertificadoInspecao &f;
  const bool metodoC, dados, divisao;
  const QDate hoje, emissao;  // the issue date: the one typed, else the row's
};

// Under METODO_C the Ganfiro and Osmira blocks print the layout's running totals.
void CopiaTotais(TF_CertificadoInspecao &f) {
  // Has to run before the block, whose weight and quantity rows read the Total_Formulario_ fields.
  // Outside METODO_C those fields print as they stand; under it the copied values remain in the
  // form afterwards.
  if (!f.MetodoC()) return;
  f.Total_Formulario_Qtde = f.Total_Quantidade;
  f.Total_Formulario_Peso = f.Total_Peso;
}
}  // namespace

void TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoGanfiro() {
  CopiaTotais(*this);
  // A new printer for each call, so each sheet takes the settings and the report row of that
  // moment.
  TBlocoCertificado(*this).Imprime(GuiaGanfiro);
}

void TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoOsmira() {
  CopiaTotais(*this);
  TBlocoCertificado(*this).Imprime(GuiaOsmira);
}

void TF_CertificadoInspecao::ImprimeTotaisCertificadoSanitarioOsmira() {
  CopiaTotais(*this);
  TBlocoCertificado(*this).Imprime(CertificadoOsmira);
}

// No copy of the running totals here, nor in the Astura block: under METODO_C too, these print
// whatever the Total_Formulario_ fields hold.
void TF_CertificadoInspecao::ImprimeTotaisFormularioGuia() { TBlocoCertificado(*this).Imprime(FormularioGuia); }

void TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoAstura() { TBlocoCertificado(*this).Imprime(GuiaAstura); }
