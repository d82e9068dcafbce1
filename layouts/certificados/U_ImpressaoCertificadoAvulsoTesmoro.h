#pragma once
// The padded sheet of the stand-alone note's sanitary certificate, printed on the dialog it is
// handed (the page set, the job open, Q_Relatorio on the note's rows): a region of product
// lines with "CONTINUA..." on a sheet that goes on, then the observation ("OBS: " and the memo
// on one line) in rows padded with asterisks and rows of asterisks to the region's end, so the
// last sheet's region is always full; a closing block on every sheet. After every product line
// the dialog keeps the first row's consignee and destination and the sheet's sums, which the
// block prints (on a sheet of observation alone, the sums of the sheet before). Nothing is
// written to the database.
#include <QString>

#include <functional>

#include <Classes.h>

class TContextoCertificadoNota;

namespace FolhaAcolchoada {

struct TMembro {
  short primeiraLinha, linhasRegiao;
  short colunaDescricao, colunaPeso, colunaQuantidade, colunaEmbalagem;
  short largura, colunaObservacao;  // of an observation or asterisk row
  short colunaContinua;
  short linhaContinuaObservacao;    // "CONTINUA..." at a break among the observation rows (0: none)
  // The closing blocks: at a break among the products, among the observation rows, and the last.
  std::function<void()> fechaProdutos, fechaObservacao, fechaFim;
  short larguraQuantidade = 10;     // of a product line's quantity
  // A memo of any line breaks a full grid before the observation, "CONTINUA..." on the last
  // product line (a guide's rule).
  bool quebraAntesDaObservacao = false;
  // A new sheet's sums start at zero in the dialog too, so a sheet of observation alone shows
  // none (a certificate's rule).
  bool zeraTotais = false;
  short corteConsignatario = 0;     // the first consignee's first characters (0: all of it)
};

void Imprime(TComponent **F, const TMembro &Membro);

// Tesmoro's origin and transport boxes, which its certificate and its guide share: the brand
// and the row's SIF, and "RODOVIARIO" before the means and the plate, when the company prints
// its own data; else the origin with the SIF typed, and the means and the plate as typed.
QString OrigemTesmoro(TContextoCertificadoNota &F);
QString TransporteTesmoro(TContextoCertificadoNota &F);

struct TLugar {
  short linha, coluna;  // linha 0: not printed
};

// A loose sheet's closing block: the places of its boxes and its own rules. The totals are the
// dialog's (a certificate's layout zeroes them at each new sheet), the consignee the dialog's
// first; the date line in normal type.
struct TBlocoAvulso {
  TLugar notas, serie, peso, quantidade, graus, pontoEmbarque, remetente, marca, consignatario, origem, embarcador,
      transporte, destino, horaLacre, numeroLacre, vias, cidade, dia, mes, ano;
  bool quantidadeTresCasas = false;   // a certificate's: ",0.000" in 9, else ",0.00" in 10
  const char *sifPlanta = nullptr;    // a blank brand: "SIF " and this setting (else blank)
};
void ImprimeTotais(TContextoCertificadoNota &F, const TBlocoAvulso &Bloco);

// A loose sheet of a grid (its blocks unset) closed by that block: a certificate's zeroes the
// sums of a new sheet and puts "CONTINUA..." at the given line when the observation breaks it;
// a guide's breaks a full grid before the observation.
void ImprimeAvulso(TComponent **F, TMembro Grade, const TBlocoAvulso &Bloco, bool Certificado);


}  // namespace FolhaAcolchoada

// The sheet's members.
void impressao_certificado_sanitario_tesmoro(TComponent **F);
void impressao_certificado_sanitario_benvira(TComponent **F);
void ImpressaoGuiaTransitoTesmoro(TComponent **F);
void impressao_guia_transito_benvira(TComponent **F);
void impressao_certificado_sanitario_ferunda(TComponent **F);
void impressao_guia_transito_ferunda(TComponent **F);
void impressao_certificado_sanitario_avulso_murtello(TComponent **F);
void impressao_guia_transito_avulso_murtello(TComponent **F);
void impressao_certificado_sanitario_dalvora(TComponent **F);
void impressao_guia_transito_dalvora(TComponent **F);
