#pragma once
#include "U_Impressao_Nota_Avulsa.h"

// The Lumaris forms (the main plant's and the north plant's) and Calvisa's: 66 lines at the
// caller's lines per inch, after the stand-alone list's print dialog; the note's items in one
// list, carried over further sheets; each note not yet printed takes its company's next
// number when it prints. The number prints at the head and at the foot; the Lumaris forms
// print the server's time at (14, 86) of every sheet.
struct TFormularioLumaris {
  int colunas;
  TTransporteA transporte;
  int primeiraLinha;          // the row of the first item line
  TNumeracaoAvulsa numeracao;
  bool seisUltimos;           // a number of more than six digits prints its last six, else "000000"
  TFonteSet fonteNumero;
  int linhaNumero, colunaNumero;  // at the head
  TBanda cabecalho;           // on every sheet
  TCampoNota natureza;        // code, "-", description, cut to its width
  TCampoNota inscricao;       // as KOVRA.FORMATA_RG_INSCRICAO gives it
  TFonteSet fonteItem;        // of the product code (column 1) and the description's pieces of 40 (column 7)
  TBanda item;
  TBanda totais, asteriscos;
  TCampoNota adicionais;      // first row, column and font of the additional data's pieces of 42
  // Where the forms differ further (the defaults are the Lumaris plants').
  const char *colunasNota = ", ENTIDADE.NOME NOME_ENTIDADE";  // the note query's further columns
  bool naturezaComCodigo = true;  // the nature printed after its code and "-"
  int linhaObservacao = 34;       // the body observation's first row, at column 7
  int linhaPe = 61;               // of the number at the foot, column 86
  bool horaServidor = true;
};
void ImprimeFormularioLumaris(TComponent *Chamador, TRDprint *RDprint, const TFormularioLumaris &Layout);
// A field of the forms' tables in a font.
TCampoNota CampoLumaris(int linha, int coluna, const char *campo, TFonteSet fonte, const char *formato = "", int largura = 0,
                        TAjuste ajuste = ajTexto);
// The item line: CST, unit, quantity, weight, unit value, total and ICMS rate at the columns
// both forms share.
TBanda ItemLumaris(TFonteSet Fonte);
// The masks of a sheet left: "******" over the totals of rows l1 and l2 at their columns;
// carrier (rows l3, l4), freight type and state, and volumes (row l5) at the columns given
// or those both forms share.
TBanda AsteriscosLumaris(int l1, int l2, int l3, int l4, int l5, const std::vector<int> &Totais, int Transportadora, int Frete,
                         int Uf);

// The main plant's: 96 columns, 14 item lines a sheet, six zeros passed over.
void impressao_nota_avulsa_lumaris(TComponent *Chamador, TRDprint *RDprint);
