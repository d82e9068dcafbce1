// Lumaris's certificate and the Lumaris sheet its north plant, Calvisa, Carvela, Pradela and
// Osmira run.
#include "U_Impressao_Certificado_Avulso_Lumaris.h"

#include "FloatFormat.h"
#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace FolhaLumaris {
namespace {

constexpr int LarguraBloco = 126;  // Calvisa's observation block

// The name of company 3, which sends for "SORVANHA"; empty when there is none.
QString EmpresaTres(TContextoCertificadoNota &F) {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT RAZAO_SOCIAL FROM KOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3");
  q.Open();
  return q.IsEmpty() ? QString() : q.FieldByName("RAZAO_SOCIAL")->AsString();
}

void Texto(TRDprint *P, int Linha, int Coluna, const QString &Texto, bool FonteDaPagina, TFonte Fonte = comp17) {
  if (FonteDaPagina) P->Imp(Linha, Coluna, Texto);
  else P->ImpF(Linha, Coluna, Texto, Fonte);
}

}  // namespace

QString HoraLacre(TContextoCertificadoNota &F) {
  const QTime hora = F.ZoruzoDateTimeEdit3->Time();
  return hora.isValid() ? TimeToStr(EncodeTime(hora.hour(), hora.minute(), 0, 0)) : TimeToStr(EncodeTime(0, 0, 0, 0));
}

void ImprimeData(TContextoCertificadoNota &F, int Linha, int Dia, int Mes, int Ano, bool FonteDaPagina,
                 const char *MascaraAno) {
  // one look at the clock (and the time zone) for the three
  const TDateTime agora = Date();
  Texto(F.RDprint1, Linha, Dia, FormatDateTime("DD", agora), FonteDaPagina, normal);
  Texto(F.RDprint1, Linha, Mes, RetornaMesExtenso(DateTimeToQDateTime(agora).date().month()), FonteDaPagina, normal);
  Texto(F.RDprint1, Linha, Ano, FormatDateTime(MascaraAno, agora), FonteDaPagina, normal);
}

namespace {

void Fecha(TContextoCertificadoNota &F, const TSituacao &S, bool Norte) {
  TRDprint *p = F.RDprint1;
  TQuery *r = F.Q_Relatorio;
  const auto imp = [p](int Linha, int Coluna, const QString &Texto) { p->ImpF(Linha, Coluna, Texto, comp17); };
  imp(24, 22, S.notas);
  imp(24, 52, F.edSerie->Text());
  if (!Norte) {
    imp(24, 76, AlinhaDireita(FormatFloat(",0.000", S.peso), 15));
    imp(24, 97, AlinhaDireita(FormatFloat(",0.00", S.quantidade), 10));
  }
  imp(24, 116, F.edGrau1->Text() + " " + F.edGrau2->Text());
  imp(26, 86, Norte ? QString("VELASTRE DISTRIBUIDORA LTDA") : S.remetente);
  imp(27, 86, S.consignatario);
  imp(28, 86, Norte ? r->FieldByName("EMBARCADOR")->AsString() : S.embarcador);
  imp(29, 29, F.edMeioTransporte->Text() + " - " + F.edPlaca->Text());
  imp(29, 86, r->FieldByName("DESTINO")->AsString());
  imp(30, 30, HoraLacre(F));
  imp(30, 86, F.edNumeroLacre->Text());
  imp(31, 61, FormatFloat("00", F.edVias->Value()));
  ImprimeData(F, 34, 76, 86, 126);
}

}  // namespace

void FechaLumaris(TContextoCertificadoNota &F, const TSituacao &S) { Fecha(F, S, false); }
void FechaLumarisNorte(TContextoCertificadoNota &F, const TSituacao &S) { Fecha(F, S, true); }

TMembro TresLinhas(TMembro Grade, short Asteriscos, short ColunaRisco, short Peca, short ColunaPeca) {
  Grade.asteriscos = Asteriscos;
  Grade.colunaRisco = ColunaRisco;
  Grade.peca = Peca;
  Grade.colunaPeca = ColunaPeca;
  Grade.inicioPrimeiraPeca = 0;
  Grade.inicioTerceiraPeca = short(2 * Peca);
  Grade.totaisNoDialogo = true;
  return Grade;
}

void Imprime(TComponent **Form, const TMembro &M) {
  TContextoCertificadoNota &f = ContextoCertificadoNota(**Form);
  TRDprint *p = f.RDprint1;
  TQuery *r = f.Q_Relatorio;
  const auto campo = [r](const char *Nome) { return r->FieldByName(Nome)->AsString(); };
  if (M.visualiza) p->OpcoesPreview()->SetPreview(true);
  const int primeira = M.primeiraLinha, regiao = M.linhasRegiao, fora = primeira + regiao;

  r->First();
  TSituacao s{TAntes::Produto, 0, 0, {}, campo("CONSIGNATARIO"), campo("REMETENTE"), campo("EMBARCADOR")};
  // VerificaDiversos compares with these: left empty, a note of one customer would leave the
  // dialog deciding "DIVERSOS" for its later prints.
  f.Consignatario_Ini = s.consignatario;
  f.Destino_Ini = campo("DESTINO");
  if (M.remetenteSorvanha && s.remetente == "SORVANHA") {
    s.remetente = EmpresaTres(f);
    s.embarcador = "FRIGORIFICO LUMARIS LTDA";
  }
  QString nota = campo("NOTAS");
  int linha = primeira, ultimoProduto = primeira;

  const auto fecha = [&](TAntes Antes, const QString &Notas) {
    s.antes = Antes;
    s.notas = Notas;
    M.fecha(f, s);
  };
  const auto novaFolha = [&] {
    linha = primeira;
    p->Novapagina();
    s.peso = s.quantidade = 0;
  };
  const auto quebra = [&](TAntes Antes) {
    fecha(Antes, campo("NOTAS"));
    const int l = M.linhaContinua < 0 ? fora : ultimoProduto + M.linhaContinua;
    linha = primeira;
    const short propria = Antes == TAntes::Risco   ? M.colunaContinuaRisco
                          : Antes == TAntes::Peca1 ? M.colunaContinuaPeca1
                          : Antes == TAntes::Produto ? short(0)
                                                   : M.colunaContinuaPecas;
    if (const short coluna = propria ? propria : M.colunaContinua)
      Texto(p, l, coluna, "CONTINUA...", M.continuaNaFonteDaPagina);
    novaFolha();
  };

  // Calvisa's block: 126 asterisks, "Obs:" and the memo; the lines it fills, k.
  const QString memo = Trim(f.Memo1->Text());
  const auto bloco = [&] { return memo.isEmpty() ? QString() : ReplicaTexto("*", LarguraBloco) + "Obs:" + memo; };
  QString observacao = bloco();
  const int k = int((observacao.length() + LarguraBloco - 1) / LarguraBloco);
  const auto linhaBloco = [&] {
    if (observacao.length() < LarguraBloco) observacao += ReplicaCaractere('X', LarguraBloco - int(observacao.length()));
    p->ImpF(linha, M.colunaPeca, f.RemoveChar(Trim(observacao.left(LarguraBloco))), comp17);
    observacao.remove(0, LarguraBloco);
    ++linha;
  };

  TField *descricaoLinha = r->FieldByName("DESCRICAO"), *pesoLinha = r->FieldByName("PESO"),
         *quantidadeLinha = r->FieldByName("QUANTIDADE"), *embalagem = r->FieldByName("NATUREZA_VOLUME");
  int itens = 0;
  while (!r->Eof()) {
    if (M.quebraPorNota && campo("NOTAS").toDouble() != nota.toDouble()) {
      fecha(TAntes::OutraNota, FloatToStr(nota.toDouble()));
      novaFolha();
      nota = campo("NOTAS");
    }
    if (linha == fora) quebra(TAntes::Produto);
    const QString descricao = descricaoLinha->AsString();
    const double peso = pesoLinha->AsFloat(), quantidade = quantidadeLinha->AsFloat();
    p->ImpF(linha, M.colunaDescricao, M.corteDescricao ? descricao.left(M.corteDescricao) : descricao, comp17);
    Texto(p, linha, M.colunaPeso, FormatFloatRight(",0.000", peso, M.larguraPeso), M.numerosNaFonteDaPagina);
    Texto(p, linha, M.colunaQuantidade, FormatFloatRight(",0.00", quantidade, M.larguraQuantidade),
          M.numerosNaFonteDaPagina);
    Texto(p, linha, M.colunaEmbalagem, embalagem->AsString(), M.numerosNaFonteDaPagina);
    s.quantidade += quantidade;
    s.peso += peso;
    if (M.totaisNoDialogo) {
      f.Total_Peso = s.peso;
      f.Total_Quantidade = s.quantidade;
    }
    ultimoProduto = linha++;
    if (M.observacao == TObservacao::Bloco && k > 0 && linha - primeira == regiao - k) {
      while (observacao.length() > (M.blocoInteiro ? 0 : 1)) linhaBloco();
      observacao = bloco();
    }
    r->Next();
    // The dialog decides "DIVERSOS" at its first call and keeps the row of its last: the rows
    // between change neither.
    if (++itens == 1 || r->Eof()) f.VerificaDiversos();
  }

  if (M.observacao == TObservacao::Bloco) {
    // the region's free lines, without a break: what does not fit is not printed
    if (linha - primeira < regiao && linha != primeira) {
      if (memo.isEmpty()) p->ImpF(linha++, M.colunaPeca, ReplicaCaractere('*', LarguraBloco), comp17);
      else
        while (linha < fora) linhaBloco();
    }
  } else {
    if (f.Memo1->Lines()->Count() > 0 || linha < fora) {
      if (linha == fora) quebra(TAntes::Risco);
      if (linha != primeira) {
        Texto(p, linha, M.colunaRisco, ReplicaCaractere('*', M.asteriscos), M.riscoNaFonteDaPagina, normal);
        ++linha;
      }
    }
    // pieces of the memo as typed, each while the trimmed memo runs past its start
    const QString texto = f.Memo1->Text();
    const int limiares[] = {M.inicioPrimeiraPeca, M.peca, M.inicioTerceiraPeca};
    const TAntes antes[] = {TAntes::Peca1, TAntes::Peca2, TAntes::Peca3};
    for (int i = 0; i < 3; ++i) {
      if (memo.length() <= limiares[i]) break;
      if (linha == fora) quebra(antes[i]);
      const QString peca = f.RemoveChar(Trim(texto.mid(i * M.peca, M.peca)));
      if (!peca.isEmpty()) Texto(p, linha, M.colunaPeca, peca, M.pecaNaFonteDaPagina);
      ++linha;
    }
  }
  fecha(TAntes::Fim, campo("NOTAS"));
}

}  // namespace FolhaLumaris

void impressao_certificado_sanitario_lumaris(TComponent **F) {
  FolhaLumaris::TMembro m{11, 12, 9, 76, 97, 110};
  m.remetenteSorvanha = true;
  m.fecha = FolhaLumaris::FechaLumaris;
  FolhaLumaris::Imprime(F, m);
}
