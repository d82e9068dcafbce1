// The closing blocks of the certificate and guide sheets: one table of positions per form,
// read by one printer of items. A block reads the dialog's current row, edits and fields
// and moves nothing.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "U_KOVRA.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

// A position of a block: line and column under the weighing method "METODO_C" and under any
// other (column 0: not printed in that arrangement), its content and condition, and whether
// it prints in normal type (else compressed).
struct TItemBlocoCertificado {
  // A value added here needs its own case in TextoItem; without one the item still prints, but as
  // an empty text.
  enum TConteudo {
    Notas, Serie, Peso, Quantidade, Graus, PontoEmbarque, Remetente, Embarcador, Origem, EstabelecimentoDigitado,
    CidadeDocumento, EmpresaDocumento, TextoGanfiro, TextoDiversos, ConsignatarioIni, Consignatario, RegistroGanfiro,
    RegistroBenvira, RegistroHestane, CabecalhoHestane, MeioTransporte, Rodoviario, Transporte, DestinoLinha, Destino,
    HoraLacre, NumeroLacre, Vias, Cidade, Dia, Mes, Ano, DiaEmissao, MesEmissao, AnoEmissao
  };
  // ImprimeBloco tests these once per item. The pairs exclude each other, so two items with
  // opposite conditions can hold alternatives for one place on the form and just one of them
  // prints.
  enum TCondicao { Sempre, ComDados, SemDados, ComDiversos, SemDiversos, ComEstabelecimento, SemEstabelecimento };
  short linhaC, colunaC, linha, coluna;
  TConteudo conteudo;
  TCondicao condicao;
  bool normal;
};

namespace {

constexpr bool N = true;  // normal type

using B = TItemBlocoCertificado;
using enum B::TConteudo;
using enum B::TCondicao;

// PontoEmbarque, Remetente and Embarcador have column 0 in the second pair, so they print under
// "METODO_C" alone. A sheet marked as diverse replaces both consignee and destination by
// "DIVERSOS", through the paired ComDiversos and SemDiversos items.
const B Certificado[] = {
    {23, 24, 23, 32, Notas, Sempre, false},          {23, 44, 23, 60, Serie, Sempre, false},
    {23, 66, 23, 76, Peso, Sempre, false},           {23, 87, 23, 97, Quantidade, Sempre, false},
    {23, 103, 23, 113, Graus, Sempre, false},        {26, 31, 0, 0, PontoEmbarque, Sempre, false},
    {26, 95, 0, 0, Remetente, Sempre, false},        {28, 97, 0, 0, Embarcador, Sempre, false},
    {26, 37, 26, 37, CidadeDocumento, ComDados, false}, {26, 103, 26, 103, EmpresaDocumento, ComDados, false},
    {27, 25, 27, 33, TextoGanfiro, Sempre, false},   {27, 89, 27, 103, TextoDiversos, ComDiversos, false},
    {27, 99, 26, 95, ConsignatarioIni, SemDiversos, false}, {28, 47, 28, 47, RegistroGanfiro, ComDados, false},
    {28, 103, 28, 103, EmpresaDocumento, ComDados, false}, {29, 28, 29, 35, MeioTransporte, SemDados, false},
    {29, 39, 29, 39, Rodoviario, ComDados, false},   {29, 92, 29, 96, DestinoLinha, SemDiversos, false},
    {29, 96, 29, 96, TextoDiversos, ComDiversos, false}, {30, 38, 30, 47, HoraLacre, Sempre, false},
    {30, 89, 30, 100, NumeroLacre, Sempre, false},   {31, 79, 31, 87, Vias, Sempre, false},
    {34, 87, 34, 94, Dia, Sempre, N},                {34, 97, 34, 106, Mes, Sempre, N},
    {34, 122, 34, 135, Ano, Sempre, N},
};

// Here the consignee is a single Sempre item, because the content Consignatario chooses "DIVERSOS"
// by itself. Origem and Cidade belong to the "METODO_C" arrangement only, whose date line is 32
// instead of 34.
const B GuiaGanfiro[] = {
    {23, 25, 23, 32, Notas, Sempre, false},          {23, 55, 23, 60, Serie, Sempre, false},
    {23, 71, 23, 76, Peso, Sempre, false},           {23, 92, 23, 97, Quantidade, Sempre, false},
    {23, 107, 23, 113, Graus, Sempre, false},        {24, 31, 0, 0, PontoEmbarque, Sempre, false},
    {24, 95, 0, 0, Remetente, Sempre, false},        {26, 97, 0, 0, Embarcador, Sempre, false},
    {26, 41, 0, 0, Origem, Sempre, false},           {26, 37, 26, 37, CidadeDocumento, ComDados, false},
    {26, 103, 26, 103, EmpresaDocumento, ComDados, false}, {25, 28, 27, 33, TextoGanfiro, Sempre, false},
    {25, 98, 27, 103, Consignatario, Sempre, false}, {28, 47, 28, 47, RegistroGanfiro, ComDados, false},
    {28, 103, 28, 103, EmpresaDocumento, ComDados, false}, {27, 30, 28, 35, MeioTransporte, SemDados, false},
    {29, 39, 29, 39, Rodoviario, ComDados, false},   {27, 92, 29, 96, DestinoLinha, SemDiversos, false},
    {27, 92, 27, 92, TextoDiversos, ComDiversos, false}, {28, 40, 30, 47, HoraLacre, Sempre, false},
    {28, 96, 30, 100, NumeroLacre, Sempre, false},   {29, 80, 31, 87, Vias, Sempre, false},
    {32, 25, 0, 0, Cidade, Sempre, N},               {32, 77, 34, 94, Dia, Sempre, N},
    {32, 95, 34, 106, Mes, Sempre, N},               {32, 126, 34, 135, Ano, Sempre, N},
};

// One arrangement whatever the weighing method: both positions alike.
#define F(l, c) l, c, l, c
// Both the certificate and the guide of this form print from this table, so a position moved for
// one moves for the other. It has no Peso or Quantidade item: the totals are not part of this
// closing block.
const B Benvira[] = {
    {F(38, 25), Notas, Sempre, false},          {F(38, 83), Serie, Sempre, false},
    {F(38, 135), Graus, Sempre, false},         {F(41, 34), PontoEmbarque, Sempre, false},
    {F(41, 101), Remetente, Sempre, false},     {F(42, 103), Consignatario, Sempre, false},
    {F(43, 41), Origem, SemDados, false},       {F(43, 41), RegistroBenvira, ComDados, false},
    {F(43, 41), EmpresaDocumento, ComDados, false}, {F(43, 100), Embarcador, Sempre, false},
    {F(44, 33), Transporte, Sempre, false},     {F(44, 98), Destino, Sempre, false},
    {F(45, 48), HoraLacre, Sempre, false},      {F(46, 30), NumeroLacre, Sempre, false},
    {F(47, 99), Vias, Sempre, false},           {F(51, 68), Cidade, Sempre, N},
    {F(51, 114), Dia, Sempre, N},               {F(51, 125), Mes, Sempre, N},
    {F(51, 151), Ano, Sempre, N},
};

const B Hestane[] = {
    {F(24, 25), Notas, Sempre, false},          {F(24, 55), Serie, Sempre, false},
    {F(24, 71), Peso, Sempre, false},           {F(24, 89), Quantidade, Sempre, false},
    {F(24, 107), Graus, Sempre, false},         {F(27, 28), PontoEmbarque, Sempre, false},
    {F(27, 88), Remetente, Sempre, false},      {F(29, 90), Embarcador, Sempre, false},
    {F(29, 36), EstabelecimentoDigitado, ComEstabelecimento, false},
    {F(29, 36), Origem, SemEstabelecimento, false},
    {F(29, 37), CidadeDocumento, ComDados, false}, {F(29, 103), EmpresaDocumento, ComDados, false},
    {F(28, 26), CabecalhoHestane, Sempre, false}, {F(28, 90), Consignatario, Sempre, false},
    {F(29, 47), RegistroHestane, ComDados, false}, {F(29, 103), EmpresaDocumento, ComDados, false},
    {F(30, 27), Transporte, SemDados, false},   {F(30, 39), Transporte, ComDados, false},
    {F(30, 87), Destino, Sempre, false},        {F(31, 38), HoraLacre, Sempre, false},
    {F(31, 89), NumeroLacre, Sempre, false},    {F(32, 78), Vias, Sempre, false},
    {F(35, 28), Cidade, Sempre, N},             {F(35, 73), DiaEmissao, Sempre, N},
    {F(35, 96), MesEmissao, Sempre, N},         {F(35, 121), AnoEmissao, Sempre, N},
};
#undef F

}  // namespace

// The array is taken by reference so that its length is deduced and a table can grow without a
// count to maintain. The template can be defined here because the methods at the end of this file
// are what instantiates it.
template <size_t Quantidade>
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeBloco(const TItemBlocoCertificado (&Itens)[Quantidade]) {
  // The three switches are read once, before the loop, so the whole block follows the same
  // arrangement.
  const bool metodoC = Configuracao("calculo_faturamento") == "METODO_C";
  // Only the value 1 turns the company's own data on; any other number leaves the SemDados items
  // in force.
  const bool dados = Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1;
  // The text is not trimmed: a single blank counts as typed and suppresses the Origem item of the
  // Hestane table.
  const bool estabelecimento = !edtEstabelecimentoOrigem->Text().isEmpty();
  using enum TItemBlocoCertificado::TCondicao;
  for (const TItemBlocoCertificado &item : Itens) {
    const int linha = metodoC ? item.linhaC : item.linha, coluna = metodoC ? item.colunaC : item.coluna;
    // Tested after the arrangement is chosen and before Col is added, so an offset cannot bring a
    // suppressed item back. {26, 31, 0, 0, PontoEmbarque} prints at 26, 31 under "METODO_C" and is
    // skipped otherwise.
    if (coluna == 0) continue;
    // In this switch, continue goes on to the next item of the table, while break only leaves the
    // switch and reaches the print below.
    switch (item.condicao) {
      case Sempre: break;
      case ComDados: if (!dados) continue; break;
      case SemDados: if (dados) continue; break;
      // The flag has to be settled by VerificaDiversos before the block is printed, since it also
      // changes the texts of Consignatario and Destino.
      case ComDiversos: if (!ImprimeDiversos) continue; break;
      case SemDiversos: if (ImprimeDiversos) continue; break;
      case ComEstabelecimento: if (!estabelecimento) continue; break;
      case SemEstabelecimento: if (estabelecimento) continue; break;
    }
    // The text is built only for items that passed the tests, so a skipped item reads no field and
    // no setting.
    RDprint1->ImpF(linha, coluna + Col, TextoItem(item), item.normal ? normal : comp17);
  }
}

// Field contents come from the row Q_Relatorio stands on at the moment of the call, so the
// position the layout leaves the query in decides what is printed.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::TextoItem(const TItemBlocoCertificado &Item) const {
  const auto campo = [this](const char *nome) { return Q_Relatorio->FieldByName(nome)->AsString(); };
  // the federal inspection number of a customer's plant, a setting of its installation
  const auto SifPlanta = [this](const char *Coluna) { return Configuracao(Coluna).trimmed(); };
  // read only by the items that print them: the clock and the note's date cost a look at the
  // time zone each
  const auto dados = [this] { return Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1; };
  // The day of printing, not of the note: a note issued on 30 April and printed on 2 May shows 02
  // as its day.
  const auto hoje = [] { return DateTimeToQDateTime(Date()).date(); };
  const auto emissao = [this] { return Q_Relatorio->FieldByName("DATA_EMISSAO")->AsDateTime().date(); };
  using enum TItemBlocoCertificado::TConteudo;
  switch (Item.conteudo) {
    case Notas: return campo("NOTAS");
    case Serie: return edSerie->Text();
    // The weight has three decimals and the quantity below two, both with thousands separators, so
    // 1234.5 has the digits 1 234 500 as weight and 1 234 50 as quantity.
    case Peso: return AlinhaDireita(FormatFloat(",0.000", Total_Peso), 15);
    case Quantidade: return AlinhaDireita(FormatFloat(",0.00", Total_Quantidade), 10);
    case Graus: return edGrau1->Text() + " " + edGrau2->Text();
    case PontoEmbarque: return campo("PONTO_EMBARQUE");
    case Remetente: return campo("REMETENTE");
    case Embarcador: return campo("EMBARCADOR");
    // The "- S.I.F " label is printed even when EdtSif is empty.
    case Origem: return campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + EdtSif->Text();
    case EstabelecimentoDigitado: return edtEstabelecimentoOrigem->Text();
    case CidadeDocumento: return cidadeDocumento;
    case EmpresaDocumento: return empresaDocumento;
    case TextoGanfiro: return "GANFIRO";
    case TextoDiversos: return "DIVERSOS";
    case ConsignatarioIni: return Consignatario_Ini;
    // Choosing here lets a table use one unconditional item; ConsignatarioIni above makes no
    // choice and needs a SemDiversos condition in its table.
    case Consignatario: return ImprimeDiversos ? QString("DIVERSOS") : Consignatario_Ini;
    case RegistroGanfiro: return "S.I.F. " + SifPlanta("sif_planta_ganfiro");
    case RegistroBenvira: return "S.I.F. " + SifPlanta("sif_planta_benvira");
    case RegistroHestane: return "S.I.F. " + SifPlanta("sif_planta_hestane");
    case CabecalhoHestane: return "HESTANE - S.I.F.: " + SifPlanta("sif_planta_hestane");
    case MeioTransporte: return edMeioTransporte->Text();
    case Rodoviario: return "Rodoviário - " + edMeioTransporte->Text();
    // Rodoviario adds the prefix unconditionally and relies on the table's condition. This one
    // looks at the company's switch itself: "Caminhão" becomes "Rodoviário - Caminhão" only when
    // that is 1.
    case Transporte: return dados() ? "Rodoviário - " + edMeioTransporte->Text() : edMeioTransporte->Text();
    case DestinoLinha: return campo("DESTINO");
    case Destino: return ImprimeDiversos ? QString("DIVERSOS") : campo("DESTINO");
    case HoraLacre:
      // The time is rebuilt from hour and minute, which drops the seconds: 14:35:48 prints as
      // 14:35:00 in the system's time format.
      return TimeToStr(EncodeTime(ZoruzoDateTimeEdit3->Time().hour(), ZoruzoDateTimeEdit3->Time().minute(), 0, 0));
    case NumeroLacre: return edNumeroLacre->Text();
    // At least two digits: 3 copies print as 03, 12 as 12.
    case Vias: return FormatFloat("00", edVias->Value());
    // The comma joins the city to the day, month and year, which are separate items further along
    // the same line.
    case Cidade: return AlinhaDireita(campo("CIDADE"), 24) + ",";
    case Dia: return hoje().toString("dd");
    case Mes: return RetornaNomeMes(hoje().month());
    case Ano: return hoje().toString("yyyy");
    case DiaEmissao: return emissao().toString("dd");
    case MesEmissao: return RetornaNomeMes(emissao().month());
    case AnoEmissao: return emissao().toString("yyyy");
  }
  return QString();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() { ImprimeBloco(Certificado); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoGanfiro() { ImprimeBloco(GuiaGanfiro); }

// Kept apart from ImprimeTotaisGuiaTransitoBenvira so that each layout has its own operation,
// though both print the same table.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioBenvira() { ImprimeBloco(Benvira); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoBenvira() { ImprimeBloco(Benvira); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoHestane() { ImprimeBloco(Hestane); }
