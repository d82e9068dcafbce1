#pragma once
// The padded sheet of the stand-alone note's sanitary certificate, printed on the dialog it is
// handed (the page set, the job open, Q_Relatorio on the note's rows): a region of product
// lines with "CONTINUA..." on a sheet that goes on, then the observation ("OBS: " and the memo
// on one line) in rows padded with asterisks and rows of asterisks to the region's end, so the
// last sheet's region is always full; a closing block on every sheet. After every product line
// the dialog keeps the first row's consignee and destination and the sheet's sums, which the
// block prints (on a sheet of observation alone, the sums of the sheet before). Nothing is
// written to the database.
#include <functional>

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

namespace FolhaAcolchoada {

struct TMembro {
  short primeiraLinha, linhasRegiao;
  short colunaDescricao, colunaPeso, colunaQuantidade, colunaEmbalagem;
  short largura, colunaObservacao;  // of an observation or asterisk row
  short colunaContinua;
  short linhaContinuaObservacao;    // "CONTINUA..." at a break among the observation rows (0: none)
  // The closing blocks: at a break among the products, among the observation rows, and the last.
  std::function<void()> fechaProdutos, fechaObservacao, fechaFim;
};

void Imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F, const TMembro &Membro);

}  // namespace FolhaAcolchoada

// The sheet's members.
void impressao_certificado_sanitario_tesmoro(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F);
void impressao_certificado_sanitario_benvira(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F);
