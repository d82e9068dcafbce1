// Tesmoro's certificate and the padded sheet Benvira's runs too.
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_KOVRA.h"
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace FolhaAcolchoada {

// Prints one note as a run of sheets, all driven by a single row cursor: the product loop, the
// observation loop and the asterisk filler move the same row through the region that the layout
// description sets. Each loop tests for a full region before it prints, so a closing callback and
// a new page come only when another row is waiting. The callbacks take no arguments and read the
// sums and first-row values stored on the dialog, which is why those are written as the rows go
// by. Tesmoro's entry point at the end supplies the positions and its own closing block.
void Imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao **Form, const TMembro &M) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao &f = **Form;
  TRDprint *p = f.RDprint1;
  TQuery *r = f.Q_Relatorio;
  const auto campo = [r](const char *Nome) { return r->FieldByName(Nome)->AsString(); };
  const auto imp = [p](int Linha, int Coluna, const QString &Texto) { p->ImpF(Linha, Coluna, Texto, comp17); };
  // The first row below the region: 15 + 10 = 25 for an edible note, so rows 15 to 24 are filled;
  // 12 + 12 = 24 otherwise.
  const int primeira = M.primeiraLinha, fora = primeira + M.linhasRegiao;

  r->First();
  f.Consignatario_Ini = campo("CONSIGNATARIO");
  f.Destino_Ini = campo("DESTINO");
  int linha = primeira, ultimoProduto = primeira;
  double peso = 0, quantidade = 0;
  // Must run after the closing callback, which prints on the page still open. Only the local sums
  // go back to zero here; the dialog's totals change with the next product.
  const auto novaFolha = [&] {
    linha = primeira;
    p->Novapagina();
    peso = quantidade = 0;
  };

  while (!r->Eof()) {
    // Ten products on a ten-row region leave the loop without a break, since the test runs only
    // when an eleventh is waiting.
    if (linha == fora) {
      M.fechaProdutos();
      imp(ultimoProduto, M.colunaContinua, "CONTINUA...");
      novaFolha();
    }
    imp(linha, M.colunaDescricao, campo("DESCRICAO"));
    imp(linha, M.colunaPeso, AlinhaDireita(FormatFloat(",0.000", r->FieldByName("PESO")->AsFloat()), 15));
    imp(linha, M.colunaQuantidade, AlinhaDireita(FormatFloat(",0.00", r->FieldByName("QUANTIDADE")->AsFloat()), 10));
    imp(linha, M.colunaEmbalagem, campo("NATUREZA_VOLUME"));
    quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    peso += r->FieldByName("PESO")->AsFloat();
    r->Next();
    ultimoProduto = linha++;
    f.Total_Quantidade = quantidade;
    f.Total_Peso = peso;
    f.VerificaDiversos();
  }

  QString observacao = JuntaLinhas(Trim(f.Memo1->Text()));
  // A blank memo leaves the text empty, so no "OBS: " row appears and the region goes straight to
  // asterisks.
  if (!Trim(observacao).isEmpty()) observacao = "OBS: " + observacao;
  else observacao.clear();
  while (!observacao.isEmpty()) {
    if (linha == fora) {
      M.fechaObservacao();
      if (M.linhaContinuaObservacao) imp(M.linhaContinuaObservacao, M.colunaContinua, "CONTINUA...");
      novaFolha();
    }
    QString linhaObs = observacao.left(M.largura);
    // "OBS: FRAGIL" has 11 characters, so a width of 132 adds 121 asterisks. The width must be
    // above zero, or the text would never get shorter and the loop never end.
    linhaObs += ReplicaCaractere('*', M.largura - int(linhaObs.length()));
    observacao.remove(0, M.largura);
    imp(linha++, M.colunaObservacao, linhaObs);
  }
  for (; linha < fora; ++linha) imp(linha, M.colunaObservacao, ReplicaCaractere('*', M.largura));
  M.fechaFim();
}

}  // namespace FolhaAcolchoada

namespace {

// Tesmoro's own closing block from line 25; an edible note's prints the shipping data too.
void ImprimeTotais(TF_Rel_Nota_Avulsa_Certificado_Inspecao &F, bool Comestivel) {
  TRDprint *p = F.RDprint1;
  TQuery *r = F.Q_Relatorio;
  const auto campo = [r](const char *Nome) { return r->FieldByName(Nome)->AsString(); };
  const auto imp = [p](int Linha, int Coluna, const QString &Texto) { p->ImpF(Linha, Coluna, Texto, comp17); };
  // Has to match the shift in the entry point below, so that the totals stand under their columns:
  // 76 becomes 72 for an edible note.
  const int s = Comestivel ? -4 : 0;
  const bool dados = F.Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1;
  imp(25, 22, campo("NOTAS"));
  imp(25, 55, F.edSerie->Text());
  imp(25, 76 + s, AlinhaDireita(FormatFloat(",0.000", F.Total_Peso), 15));
  imp(25, 96 + s, AlinhaDireita(FormatFloat(",0.000", F.Total_Quantidade), 9));
  imp(25, 113 + s, F.edGrau1->Text() + " " + F.edGrau2->Text());
  if (Comestivel) {
    imp(27, 33, campo("PONTO_EMBARQUE"));
    // an empty brand: the plant's inspection number, a setting
    const QString marca = Trim(campo("MARCA"));
    imp(28, 33, !marca.isEmpty() ? campo("MARCA") : RetornaConfiguracao("sif_planta_tesmoro").toString().trimmed());
    imp(29, 33, dados ? campo("MARCA") + " - S.I.F " + campo("SIF")
                      : campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + F.EdtSif->Text());
    const QString meio = Trim(F.edMeioTransporte->Text()), placa = Trim(F.edPlaca->Text());
    QString transporte;
    // With the flag set, vehicle "CAMINHAO" and plate "ABC1234" give "RODOVIARIO - CAMINHAO -
    // ABC1234". Without it they give "CAMINHAO - ABC1234", a plate alone gives "RODOVIARIO -
    // ABC1234", and two blanks print nothing.
    if (dados) {
      transporte = "RODOVIARIO";
      if (!meio.isEmpty()) transporte += " - " + F.edMeioTransporte->Text();
      if (!placa.isEmpty()) transporte += " - " + F.edPlaca->Text();
    } else {
      transporte = meio.isEmpty() ? QString() : F.edMeioTransporte->Text();
      if (!placa.isEmpty()) transporte = (transporte.isEmpty() ? QString("RODOVIARIO") : transporte) + " - " + F.edPlaca->Text();
    }
    imp(30, 33, transporte);
    imp(33, 71, FormatFloat("00", F.edVias->Value()));
    imp(35, 62, AlinhaDireita(campo("CIDADE") + ",", 30));
  }
  imp(27, 89, campo("REMETENTE"));
  imp(28, 89, F.Consignatario_Ini);
  imp(29, 89, campo("EMBARCADOR"));
  imp(30, 89, campo("DESTINO"));
  const QTime hora = F.ZoruzoDateTimeEdit3->Time();
  // Midnight counts as no time given and leaves the field blank; seconds are dropped.
  if (hora.isValid() && (hora.hour() || hora.minute())) imp(31, 33, TimeToStr(EncodeTime(hora.hour(), hora.minute(), 0, 0)));
  imp(31, 89, F.edNumeroLacre->Text());
  const QDate hoje = DateTimeToQDateTime(Date()).date();
  p->ImpF(35, Comestivel ? 94 : 75, FormatDateTime("DD", Date()), normal);
  p->ImpF(35, Comestivel ? 107 : 103, RetornaMesExtenso(hoje.month()), normal);
  p->ImpF(35, Comestivel ? 130 : 121, FormatDateTime("YY", Date()), normal);
}

}  // namespace

void impressao_certificado_sanitario_tesmoro(TF_Rel_Nota_Avulsa_Certificado_Inspecao **F) {
  TF_Rel_Nota_Avulsa_Certificado_Inspecao &f = **F;
  const bool comestivel = f.VerificaProdutoComestivelNaoComestivel() == 1;
  const short s = comestivel ? -4 : 0;
  const auto totais = [&f, comestivel] { ImprimeTotais(f, comestivel); };
  // Values go by position in TMembro. The same closure closes all three kinds of sheet and reads
  // the dialog's totals when called, not when built.
  FolhaAcolchoada::Imprime(F, {short(comestivel ? 15 : 12), short(comestivel ? 10 : 12), 4, short(76 + s), short(96 + s),
                               short(113 + s), 132, 4, 124, 25, totais, totais, totais});
}
