#pragma once
// The Vantero sheet of the stand-alone note's sanitary certificate and transit guide, printed
// on the dialog it is handed (the page set, the job open, Q_Relatorio on the note's rows):
// the products from the region's first line, the observation on lines kept at the region's
// foot (on the first sheet and again on the last), free lines crossed out with 120 "x", and
// one closing block with the sheet's own totals on every sheet. The note's edibility chooses
// the member's variant; a note without products shows "Não há produtos para imprimir!" and
// ends in the silent abort, nothing printed. Every member is a table of its places; the
// sheet writes nothing to the database.
#include <Classes.h>

class TContextoCertificadoNota;

namespace FolhaVantero {

struct TLugar {
  short linha, coluna;
};

// Where a closing block is printed: at a break among the items, at a break after them (the
// observation's own sheet), or as the last.
enum TBloco { QuebraItens, QuebraFim, Fim };

// What one of those blocks prints otherwise (0 or false: as the variant's places say).
struct TAjuste {
  short colunaSerieTres = 0;  // the "3" for series "1"
  short colunaVias = 0;
  bool dataComp17 = false;    // the place and date line in condensed type, else as the member says
};

// The places of one variant (edible or not) of a member.
struct TVariante {
  short primeiraLinha, linhasRegiao;
  short colunaPeso, colunaQuantidade, colunaEmbalagem;  // of a product line
  TLugar notas, serie, peso, quantidade, graus, pontoEmbarque, remetente, firma, consignatario, sif, embarcador,
      transporte, destino, horaLacre, numeroLacre, vias, local, dia, mes, ano;
  // The columns of the sender and the consignee in a block printed at a sheet break, where
  // they differ from the final block's (0: the same).
  short remetenteQuebra = 0, consignatarioQuebra = 0;
  // The item line's product code (0: none), description, cross-out and observation columns.
  short colunaCodigo = 0, colunaDescricao = 8, colunaRisco = 8, colunaObservacao = 8;
  // After the items the observation follows them, then one cross-out row (else: cross-out
  // rows down to the lines kept, the observation on them).
  bool umRisco = false;
  TAjuste ajustes[3] = {};
};

enum class TObservacao {
  Certificado,  // one line per started 120 characters, at most 960 of them (8 lines)
  Guia,         // one character, or more than 960, keeps no lines: its pieces follow the items
};

struct TMembro {
  TVariante comestivel, naoComestivel;
  TObservacao observacao;
  bool serieTres = false;                // series "1" prints "3"
  const char *lacreZero = nullptr;       // printed where the seal time is zero (else nothing)
  const char *mascaraAno = "YYYY";
  short peca = 120;                      // characters of an observation or cross-out row
  const char *firma = "VANTERO";         // printed at the firm's place
  const char *campoFirma = nullptr;      // else the row's field of that name
  bool sifDoDialogo = true;              // the SIF typed, when not blank, before the row's
  bool dataNormal = false;               // the place and date line in normal type
  // The page the member sets itself (0: the dialog's), put back when it returns.
  short linhasPagina = 0;
  short lppPagina = -1;
};

void Imprime(TComponent **F, const TMembro &Membro);

// Vantero's certificate, whose places its plants and Quiroz share in part.
extern const TMembro CertificadoVantero;

}  // namespace FolhaVantero

// The sheet's members.
void impressao_certificado_sanitario_vantero(TComponent **F);
void impressao_certificado_sanitario_vantero_felgana(TComponent **F);
void impressao_certificado_sanitario_vantero_corimba(TComponent **F);
void ImpressaoCertificadoSanitarioVanteroAstura(TComponent **F);
void impressao_certificado_sanitario_quiroz(TComponent **F);
void impressao_guia_transito_vantero(TComponent **F);
void impressao_guia_transito_vantero_felgana(TComponent **F);
void ImpressaoGuiaTransitoVanteroAstura(TComponent **F);
void impressao_guia_transito_astura(TComponent **F);
void impressao_guia_transito_tovessa(TComponent **F);
