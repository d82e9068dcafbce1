#pragma once
// The Lumaris sheet of the stand-alone note's sanitary certificate, printed on the dialog it is
// handed (the page set, the job open, Q_Relatorio on the note's rows): a fixed region of
// product lines, "CONTINUA..." on a sheet that goes on, after the products at most one
// cross-out line of asterisks and up to three observation pieces (or, Calvisa, a block of the
// observation padded with "X" at the region's foot), and a closing block with the sheet's own
// totals on every sheet. No edible check; nothing is written to the database.
#include <QString>

#include <Classes.h>

class TContextoCertificadoNota;

namespace FolhaLumaris {

// What a closing block comes before: a product line, the cross-out line, an observation
// piece (1 to 3), another note's first product (Calvisa), or the end of the run.
enum class TAntes { Produto, Risco, Peca1, Peca2, Peca3, OutraNota, Fim };

// What a closing block prints besides the dialog's edits and the current row.
struct TSituacao {
  TAntes antes;
  double peso, quantidade;             // the sheet's
  QString notas;                       // the note-number place
  QString consignatario;               // the first row's
  QString remetente, embarcador;       // of the run (Lumaris: company 3's when "SORVANHA" sends)
};

enum class TObservacao {
  Pecas,  // a cross-out line, then pieces of the memo as typed while its trimmed length passes their start
  Bloco,  // Calvisa's: 126 asterisks, "Obs:" and the memo, padded with "X", at the region's foot
};

struct TMembro {
  short primeiraLinha, linhasRegiao;
  short colunaDescricao, colunaPeso, colunaQuantidade, colunaEmbalagem;
  short larguraPeso = 15, larguraQuantidade = 10;
  short corteDescricao = 0;        // the description's first characters (0: all of it)
  bool numerosNaFonteDaPagina = false;  // weight, quantity and packing in the page's font (Imp)
  // "CONTINUA..." at a break among the products: its column, and its line counted from the
  // last product line printed (0 that line, 1 the next, -1 the line below the region)
  // (column 0: none); at a break before the cross-out line, the first piece or the others
  // (0: that column too)
  short colunaContinua = 124, linhaContinua = 0;
  short colunaContinuaRisco = 0, colunaContinuaPeca1 = 0, colunaContinuaPecas = 0;
  bool continuaNaFonteDaPagina = false;
  short asteriscos = 73, colunaRisco = 9;
  bool riscoNaFonteDaPagina = false;  // else in normal type
  short peca = 126, colunaPeca = 9;
  bool pecaNaFonteDaPagina = false;
  short inicioPrimeiraPeca = 1, inicioTerceiraPeca = 253;  // the trimmed length a piece needs to pass
  TObservacao observacao = TObservacao::Pecas;
  bool blocoInteiro = false;       // a block's last line of one character prints too
  bool remetenteSorvanha = false;  // "SORVANHA" sends: company 3 and "FRIGORIFICO LUMARIS LTDA"
  bool quebraPorNota = false;      // every note number starts a certificate of its own
  bool visualiza = false;          // the preview switched on, whichever button printed
  bool totaisNoDialogo = false;    // the sheet's sums into Total_Peso and Total_Quantidade
  void (*fecha)(TContextoCertificadoNota &F, const TSituacao &S);
};

void Imprime(TComponent **F, const TMembro &Membro);

// A guide's three-line finish on that grid: one line of asterisks after the items, then the
// memo as typed in up to three pieces from its first character; the sheet's sums in the dialog.
TMembro TresLinhas(TMembro Grade, short Asteriscos, short ColunaRisco, short Peca, short ColunaPeca);

// Lumaris's closing block, which Calvisa prints too; the north plant's has no totals, the
// distributor as sender and the current row's shipper.
void FechaLumaris(TContextoCertificadoNota &F, const TSituacao &S);
void FechaLumarisNorte(TContextoCertificadoNota &F, const TSituacao &S);
// The seal time in the long time format, also midnight.
QString HoraLacre(TContextoCertificadoNota &F);
// Today's day ("DD"), month name and year ("YY" unless the mask says) on a line, in normal
// type (else the page's font).
void ImprimeData(TContextoCertificadoNota &F, int Linha, int Dia, int Mes, int Ano, bool FonteDaPagina = false,
                 const char *MascaraAno = "YY");

}  // namespace FolhaLumaris

// The sheet's members.
void impressao_certificado_sanitario_lumaris(TComponent **F);
void impressao_certificado_sanitario_lumarisnorte(TComponent **F);
void impressao_certificado_sanitario_calvisa(TComponent **F);
void impressao_certificado_sanitario_carvela(TComponent **F);
void impressao_certificado_sanitario_pradela(TComponent **F);
void impressao_certificado_sanitario_osmira(TComponent **F);
void impressao_guia_transito_lumaris(TComponent **F);
void impressao_guia_transito_hestane(TComponent **F);
void impressaoGuiaTransitoGanfiro(TComponent **F);
void impressao_guia_transito_ganfiro_perendo(TComponent **F);
