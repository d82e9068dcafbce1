// Carvela's main plant; and the sheet both Carvela plants print.
#include "U_Impressao_Certificado_Sanitario_Carvela.h"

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
#include <cxEdits.h>

namespace LayoutsVendix {
namespace {

// One class prints both plants, with the differences held in a TFolhaCarvela and the flag para.
// Imprime takes the names and the date from the first row, prints the items, then the asterisks,
// the observation and the temperature, and ends with the footer. linha, ultimaItem, peso and
// quantidade describe the open sheet; QuebraSeCheia closes it when its lines are used up and is
// called before an item, the asterisks or an observation piece is printed.
constexpr int PrimeiraLinha = 15, Largura = 126;
using T = TContextoCertificado;

// The item table is printed at the current line, so its rows are 0, whereas the rows of rodape are
// absolute lines of the sheet. impressora is a pointer to a member and becomes a printer only when
// joined to a form.
struct TFolhaCarvela {
  TRDprint *T::*impressora;
  int linhasItens, coluna, colunaContinua;
  bool totaisEmTodas;  // the main plant totals its last sheet only
  TTabela item, rodape;
};

const TFolhaCarvela FolhaPrincipal{
    &T::RDprint1, 10, 6, 124, false,
    {
        {0, 6, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
        {0, 68, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
        {0, 92, orCampo, "QUANTIDADE", nullptr, ",0.00", 10, 0, "", comp17, true},
        {0, 110, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
    },
    {
        {25, 22, orCampo, "NOTAS"},
        {25, 52, orEdit, "", &T::edSerie},
        {25, 68, orCampo, "@PESO", nullptr, ",0.000", 15},
        {25, 92, orCampo, "@QUANTIDADE", nullptr, ",0.00", 10},
        {27, 90, orDivisao, "@REMETENTE", &T::edtRemetente},
        {28, 28, orDivisao, "@MARCA", &T::edtMarca},
        {28, 90, orCampo, "@CONSIGNATARIO"},
        {29, 35, orDivisao, "ESTABELECIMENTO_ORIGEM", &T::edtEstabelecimentoOrigem},
        {29, 90, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
        {30, 52, orCampo, "PLACA_VEICULO"},
        {30, 90, orCampo, "DESTINO"},
        {31, 35, orCampo, "@HORA"},
        {31, 90, orCampo, "NUMERO_LACRE"},
        {33, 71, orCampo, "@VIAS", nullptr, "", 0, 0, "", comp17, false, false, true},
        {35, 54, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque, "", 0, 21, "", normal},
        {35, 92, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
        {35, 102, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
        {35, 132, orCampo, "@ANO2", nullptr, "", 0, 0, "", normal},
    }};

const TFolhaCarvela FolhaPara{
    &T::RDprint2, 14, 4, 122, true,
    {
        {0, 4, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
        {0, 66, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
        {0, 85, orCampo, "QUANTIDADE", nullptr, ",0.00", 10, 0, "", comp17, true},
        {0, 108, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
    },
    {
        {30, 23, orCampo, "NOTAS"},
        {30, 53, orEdit, "", &T::edSerie},
        {30, 66, orCampo, "@PESO", nullptr, ",0.000", 15},
        {30, 85, orCampo, "@QUANTIDADE", nullptr, ",0.00", 10},
        {32, 88, orDivisao, "@REMETENTE", &T::edtRemetente},
        {33, 88, orCampo, "@CONSIGNATARIO"},
        {34, 36, orDivisao, "ESTABELECIMENTO_ORIGEM", &T::edtEstabelecimentoOrigem},
        {34, 88, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
        {35, 50, orCampo, "PLACA_VEICULO"},
        {35, 88, orCampo, "DESTINO"},
        {36, 35, orCampo, "@HORA"},
        {36, 88, orCampo, "NUMERO_LACRE"},
        {40, 75, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
        {40, 98, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
        {40, 125, orCampo, "@ANO4", nullptr, "", 0, 0, "", normal},
    }};

class TCertificadoCarvela {
public:
  // The sheet is kept by reference, so it must outlive the object, as the two constants above do.
  // The printer is taken from the parameter Folha because the member folha is initialised after p.
  TCertificadoCarvela(TContextoCertificado &F, const TFolhaCarvela &Folha, bool Para)
      : f(F), r(F.Q_Relatorio), p(F.*Folha.impressora), folha(Folha), para(Para) {}

  void Imprime() {
    if (para) p->SetFonteTamanhoPadrao(S17cpp);
    r->First();
    const QString sif = r->FieldByName("SIF_EMPRESA")->AsString();
    valores["@REMETENTE"] = sif + " - " + DigitadoOu(f, f.edit_remetente, "REMETENTE");
    valores["@EMBARCADOR"] = sif + " - " + DigitadoOu(f, f.edit_embarcador, "REMETENTE");
    valores["@CONSIGNATARIO"] = Trim(f.edit_consignatario->Text()).isEmpty() ? r->FieldByName("CONSIGNATARIO")->AsString()
                                                                            : Trim(f.edit_consignatario->Text());
    const QDate data = DataEmissaoOu(f, r->FieldByName("DATA_EMISSAO")->AsDateTime().date());
    valores["@DIA"] = data.toString("dd");
    valores["@MES"] = RetornaMesExtenso(data.month());
    // Both year forms are stored: the main plant's footer names @ANO2 and the other names @ANO4.
    valores["@ANO2"] = data.toString("yy");
    valores["@ANO4"] = data.toString("yyyy");
    const QString memo = f.Memo1->Text(), observacaoPedido = f.Q_Pedidos->FieldByName("OBSERVACAO_CERTIFICADO")->AsString();
    QString observacao = Trim(memo + " " + observacaoPedido);

    while (!r->Eof()) {
      QuebraSeCheia();
      ImprimeTabela(f, folha.item, {}, linha, p);
      quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
      peso += r->FieldByName("PESO")->AsFloat();
      r->Next();
      // Remembers the line just printed for the continuation mark, then moves on.
      ultimaItem = linha++;
    }
    // A full sheet with nothing more to say fails this test, so no extra sheet is opened for the
    // asterisks. When there is text and the sheet is full, the break puts linha back at the top,
    // where the inner test leaves the asterisks out. For the main plant a memo with a single blank
    // line already counts as text.
    if ((para ? !observacao.isEmpty() : f.Memo1->Lines()->Count() > 0) || linha - PrimeiraLinha < folha.linhasItens) {
      QuebraSeCheia();
      if (linha != PrimeiraLinha) p->ImpF(linha++, folha.coluna, ReplicaCaractere('*', 73), normal);
    }
    const QString temperatura = f.edGrau1->Text() + " " + f.edGrau2->Text();
    if (para) {
      // Piece 0 needs more than 1 character, piece 1 more than 126 and piece 2 more than 252. A
      // text of 300 characters prints as 126, 126 and 48, and at most 378 characters are printed.
      for (int peca = 0; peca < 3 && observacao.size() > (peca == 0 ? 1 : Largura * peca); ++peca) {
        QuebraSeCheia();
        p->ImpF(linha++, folha.coluna, RemoveQuebraLinha(f, Trim(observacao.mid(Largura * peca, Largura))), comp17);
        if (peca == 2) p->ImpF(linha++, folha.coluna, temperatura, comp17);
      }
    } else {
      // Here the number of pieces has no limit. A memo and an order text of 100 characters each
      // join to 201 with the blank between them and print as 126 and 75; a rest of one character
      // or none ends the loop.
      for (int n = int((Trim(memo) + Trim(observacaoPedido)).size()); n > 1; n = int(Trim(observacao).size())) {
        QuebraSeCheia();
        p->ImpF(linha++, folha.coluna, RemoveQuebraLinha(f, Trim(observacao.left(Largura))), comp17);
        observacao.remove(0, Largura);
      }
    }
    p->ImpF(linha, folha.coluna, "Temp.: " + temperatura, comp17);
    // The closing sheet gets its totals on both plants, whatever totaisEmTodas says.
    Rodape(true);
  }

private:
  // The footer must be printed before the totals are cleared, and the continuation mark before
  // Novapagina, since both belong to the sheet that ends. The mark uses ultimaItem, so resetting
  // linha ahead of it does no harm. After the break the totals count the new sheet alone.
  void QuebraSeCheia() {
    if (linha - PrimeiraLinha != folha.linhasItens) return;
    Rodape(folha.totaisEmTodas);
    linha = PrimeiraLinha;
    p->ImpF(ultimaItem, folha.colunaContinua, "CONTINUA...", comp17);
    p->Novapagina();
    peso = quantidade = 0;
  }
  void Rodape(bool Totais) {
    // An invalid QVariant means no value. It is stored rather than skipped because the map lives
    // on between sheets and would otherwise keep an earlier one.
    valores["@PESO"] = Totais ? QVariant(peso) : QVariant();
    valores["@QUANTIDADE"] = Totais ? QVariant(quantidade) : QVariant();
    valores["@MARCA"] = r->FieldByName("NOME_FANTASIA")->AsString() + " - S.I.F.: " + r->FieldByName("SIF_EMPRESA")->AsString();
    valores["@HORA"] = HoraLacre(f);
    // Three copies give "03"; a count of 0 gives no value instead of "00".
    valores["@VIAS"] = f.edVias->Value() > 0 ? QVariant(FormatFloat("00", f.edVias->Value())) : QVariant();
    ImprimeTabela(f, folha.rodape, valores, 0, p);
  }

  TContextoCertificado &f;
  TQuery *r;
  TRDprint *p;
  const TFolhaCarvela &folha;
  const bool para;
  TValores valores;
  int linha = PrimeiraLinha, ultimaItem = 0;
  double peso = 0, quantidade = 0;
};

}  // namespace

void ImprimeCertificadoCarvela(TContextoCertificado &F, bool Para) {
  // The sheet and the flag are chosen from the same argument and must agree, as the flag also
  // decides how the observation is cut.
  TCertificadoCarvela(F, Para ? FolhaPara : FolhaPrincipal, Para).Imprime();
}

void impressao_certificado_sanitario_carvela(TComponent **F) { ImprimeCertificadoCarvela(ContextoCertificado(**F), false); }

}  // namespace LayoutsVendix
