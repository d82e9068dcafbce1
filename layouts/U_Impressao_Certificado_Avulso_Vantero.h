#pragma once
// The Vantero sheet of the stand-alone note's sanitary certificate and transit guide, printed
// on the dialog it is handed (the page set, the job open, Q_Relatorio on the note's rows):
// the products from the region's first line, the observation on lines kept at the region's
// foot (on the first sheet and again on the last), free lines crossed out with 120 "x", and
// one closing block with the sheet's own totals on every sheet. The note's edibility chooses
// the member's variant; a note without products shows "Não há produtos para imprimir!" and
// ends in the silent abort, nothing printed. Every member is a table of its places; the
// sheet writes nothing to the database.
class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

namespace FolhaVantero {

struct TLugar {
  short linha, coluna;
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
};

void Imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F, const TMembro &Membro);

// Vantero's certificate, whose places its plants and Quiroz share in part.
extern const TMembro CertificadoVantero;

}  // namespace FolhaVantero

// The sheet's members.
void impressao_certificado_sanitario_vantero(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F);
void impressao_certificado_sanitario_vantero_felgana(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F);
void impressao_certificado_sanitario_vantero_corimba(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F);
void ImpressaoCertificadoSanitarioVanteroAstura(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F);
void impressao_certificado_sanitario_quiroz(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F);
void impressao_guia_transito_vantero(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F);
void impressao_guia_transito_vantero_felgana(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F);
void ImpressaoGuiaTransitoVanteroAstura(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F);
