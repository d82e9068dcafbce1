// Tesmoro's certificate and the padded sheet Benvira's runs too.
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace FolhaAcolchoada {

void Imprime(TComponent **Form, const TMembro &M) {
  TContextoCertificadoNota &f = ContextoCertificadoNota(**Form);
  TRDprint *p = f.RDprint1;
  TQuery *r = f.Q_Relatorio;
  const auto campo = [r](const char *Nome) { return r->FieldByName(Nome)->AsString(); };
  const auto imp = [p](int Linha, int Coluna, const QString &Texto) { p->ImpF(Linha, Coluna, Texto, comp17); };
  const int primeira = M.primeiraLinha, fora = primeira + M.linhasRegiao;

  r->First();
  f.Consignatario_Ini = M.corteConsignatario ? campo("CONSIGNATARIO").left(M.corteConsignatario) : campo("CONSIGNATARIO");
  f.Destino_Ini = campo("DESTINO");
  int linha = primeira, ultimoProduto = primeira;
  double peso = 0, quantidade = 0;
  const auto novaFolha = [&] {
    linha = primeira;
    p->Novapagina();
    peso = quantidade = 0;
    if (M.zeraTotais) f.Total_Peso = f.Total_Quantidade = 0;
  };

  while (!r->Eof()) {
    if (linha == fora) {
      M.fechaProdutos();
      imp(ultimoProduto, M.colunaContinua, "CONTINUA...");
      novaFolha();
    }
    imp(linha, M.colunaDescricao, campo("DESCRICAO"));
    imp(linha, M.colunaPeso, AlinhaDireita(FormatFloat(",0.000", r->FieldByName("PESO")->AsFloat()), 15));
    imp(linha, M.colunaQuantidade,
        AlinhaDireita(FormatFloat(",0.00", r->FieldByName("QUANTIDADE")->AsFloat()), M.larguraQuantidade));
    imp(linha, M.colunaEmbalagem, campo("NATUREZA_VOLUME"));
    quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    peso += r->FieldByName("PESO")->AsFloat();
    r->Next();
    ultimoProduto = linha++;
    f.Total_Quantidade = quantidade;
    f.Total_Peso = peso;
    f.VerificaDiversos();
  }

  if (M.quebraAntesDaObservacao && f.Memo1->Lines()->Count() > 0 && linha == fora) {
    M.fechaProdutos();
    imp(ultimoProduto, M.colunaContinua, "CONTINUA...");
    novaFolha();
  }
  QString observacao = JuntaLinhas(Trim(f.Memo1->Text()));
  if (!Trim(observacao).isEmpty()) observacao = "OBS: " + observacao;
  else observacao.clear();
  while (!observacao.isEmpty()) {
    if (linha == fora) {
      M.fechaObservacao();
      if (M.linhaContinuaObservacao) imp(M.linhaContinuaObservacao, M.colunaContinua, "CONTINUA...");
      novaFolha();
    }
    QString linhaObs = observacao.left(M.largura);
    linhaObs += ReplicaCaractere('*', M.largura - int(linhaObs.length()));
    observacao.remove(0, M.largura);
    imp(linha++, M.colunaObservacao, linhaObs);
  }
  for (; linha < fora; ++linha) imp(linha, M.colunaObservacao, ReplicaCaractere('*', M.largura));
  M.fechaFim();
}

namespace {

bool ImprimeDados(TContextoCertificadoNota &F) {
  return F.Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1;
}

}  // namespace

QString OrigemTesmoro(TContextoCertificadoNota &F) {
  const auto campo = [&F](const char *Nome) { return F.Q_Relatorio->FieldByName(Nome)->AsString(); };
  return ImprimeDados(F) ? campo("MARCA") + " - S.I.F " + campo("SIF")
                         : campo("ESTABELECIMENTO_ORIGEM") + "- S.I.F " + F.EdtSif->Text();
}

QString TransporteTesmoro(TContextoCertificadoNota &F) {
  const QString meio = Trim(F.edMeioTransporte->Text()), placa = Trim(F.edPlaca->Text());
  QString transporte;
  if (ImprimeDados(F)) {
    transporte = "RODOVIARIO";
    if (!meio.isEmpty()) transporte += " - " + F.edMeioTransporte->Text();
    if (!placa.isEmpty()) transporte += " - " + F.edPlaca->Text();
  } else {
    transporte = meio.isEmpty() ? QString() : F.edMeioTransporte->Text();
    if (!placa.isEmpty()) transporte = (transporte.isEmpty() ? QString("RODOVIARIO") : transporte) + " - " + F.edPlaca->Text();
  }
  return transporte;
}

void ImprimeTotais(TContextoCertificadoNota &F, const TBlocoAvulso &B) {
  TRDprint *p = F.RDprint1;
  const auto campo = [&F](const char *Nome) { return F.Q_Relatorio->FieldByName(Nome)->AsString(); };
  const auto imp = [p](const TLugar &l, const QString &Texto, TFonte Fonte = comp17) {
    if (l.linha) p->ImpF(l.linha, l.coluna, Texto, Fonte);
  };
  imp(B.notas, campo("NOTAS"));
  imp(B.serie, F.edSerie->Text());
  imp(B.peso, AlinhaDireita(FormatFloat(",0.000", F.Total_Peso), 15));
  imp(B.quantidade, B.quantidadeTresCasas ? AlinhaDireita(FormatFloat(",0.000", F.Total_Quantidade), 9)
                                          : AlinhaDireita(FormatFloat(",0.00", F.Total_Quantidade), 10));
  imp(B.graus, F.edGrau1->Text() + " " + F.edGrau2->Text());
  imp(B.pontoEmbarque, campo("PONTO_EMBARQUE"));
  imp(B.remetente, campo("REMETENTE"));
  const bool semMarca = Trim(campo("MARCA")).isEmpty();
  imp(B.marca, semMarca && B.sifPlanta ? "SIF " + RetornaConfiguracao(B.sifPlanta).toString().trimmed() : campo("MARCA"));
  imp(B.consignatario, F.Consignatario_Ini);
  imp(B.origem, OrigemTesmoro(F));
  imp(B.embarcador, campo("EMBARCADOR"));
  imp(B.transporte, TransporteTesmoro(F));
  imp(B.destino, campo("DESTINO"));
  const QTime hora = F.ZoruzoDateTimeEdit3->Time();
  if (hora.isValid() && (hora.hour() || hora.minute()))
    imp(B.horaLacre, TimeToStr(EncodeTime(hora.hour(), hora.minute(), 0, 0)));
  imp(B.numeroLacre, F.edNumeroLacre->Text());
  imp(B.vias, FormatFloat("00", F.edVias->Value()));
  imp(B.cidade, AlinhaDireita(campo("CIDADE"), 24) + ",", normal);
  const QDate hoje = DateTimeToQDateTime(Date()).date();
  imp(B.dia, FormatDateTime("DD", Date()), normal);
  imp(B.mes, RetornaMesExtenso(hoje.month()), normal);
  imp(B.ano, FormatDateTime("YY", Date()), normal);
}

void ImprimeAvulso(TComponent **F, TMembro Grade, const TBlocoAvulso &Bloco, bool Certificado) {
  TContextoCertificadoNota &f = ContextoCertificadoNota(**F);
  Grade.fechaProdutos = Grade.fechaObservacao = Grade.fechaFim = [&f, &Bloco] { ImprimeTotais(f, Bloco); };
  Grade.zeraTotais = Certificado;
  Grade.quebraAntesDaObservacao = !Certificado;
  if (!Certificado) Grade.linhaContinuaObservacao = 0;
  Imprime(F, Grade);
}

}  // namespace FolhaAcolchoada

namespace {

// Tesmoro's own closing block from line 25; an edible note's prints the shipping data too.
void ImprimeTotais(TContextoCertificadoNota &F, bool Comestivel) {
  TRDprint *p = F.RDprint1;
  TQuery *r = F.Q_Relatorio;
  const auto campo = [r](const char *Nome) { return r->FieldByName(Nome)->AsString(); };
  const auto imp = [p](int Linha, int Coluna, const QString &Texto) { p->ImpF(Linha, Coluna, Texto, comp17); };
  const int s = Comestivel ? -4 : 0;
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
    imp(29, 33, FolhaAcolchoada::OrigemTesmoro(F));
    imp(30, 33, FolhaAcolchoada::TransporteTesmoro(F));
    imp(33, 71, FormatFloat("00", F.edVias->Value()));
    imp(35, 62, AlinhaDireita(campo("CIDADE") + ",", 30));
  }
  imp(27, 89, campo("REMETENTE"));
  imp(28, 89, F.Consignatario_Ini);
  imp(29, 89, campo("EMBARCADOR"));
  imp(30, 89, campo("DESTINO"));
  const QTime hora = F.ZoruzoDateTimeEdit3->Time();
  if (hora.isValid() && (hora.hour() || hora.minute())) imp(31, 33, TimeToStr(EncodeTime(hora.hour(), hora.minute(), 0, 0)));
  imp(31, 89, F.edNumeroLacre->Text());
  const QDate hoje = DateTimeToQDateTime(Date()).date();
  p->ImpF(35, Comestivel ? 94 : 75, FormatDateTime("DD", Date()), normal);
  p->ImpF(35, Comestivel ? 107 : 103, RetornaMesExtenso(hoje.month()), normal);
  p->ImpF(35, Comestivel ? 130 : 121, FormatDateTime("YY", Date()), normal);
}

}  // namespace

void impressao_certificado_sanitario_tesmoro(TComponent **F) {
  TContextoCertificadoNota &f = ContextoCertificadoNota(**F);
  const bool comestivel = f.VerificaProdutoComestivelNaoComestivel() == 1;
  const short s = comestivel ? -4 : 0;
  const auto totais = [&f, comestivel] { ImprimeTotais(f, comestivel); };
  FolhaAcolchoada::Imprime(F, {short(comestivel ? 15 : 12), short(comestivel ? 10 : 12), 4, short(76 + s), short(96 + s),
                               short(113 + s), 132, 4, 124, 25, totais, totais, totais});
}
